#include "paths/apppaths.h"
#include "base/haldenuimanager.h"
#include "base/zelconfig.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>

#include <cmath>

// Theme colours, the common view style sheets and the themed templates.
class TestTheme : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;

    static QString readResource(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        return stream.readAll();
    }

    // Colour keys still standing in a sheet.
    static QStringList keysLeftIn(const QString& sheet)
    {
        QStringList left;
        const QRegularExpression token(QStringLiteral("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b"));
        auto it = token.globalMatch(sheet);
        while (it.hasNext())
            left.append(it.next().captured(0));
        left.removeDuplicates();
        return left;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        QVERIFY(ZELStudio::AppPaths::ensureAppdataPath());
    }

    void emptyStyleSettingGivesGreen()
    {
        // Nothing stored: the instance is built for style 0.
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("UIStyle/TypeId")), QString());
        HaldenUIManager* manager = HaldenUIManager::instance();
        QCOMPARE(manager->getColorValue(QStringLiteral("MAIN_FRAME_COLOR")), QStringLiteral("#11826c"));
        QCOMPARE(manager->getColorValue(QStringLiteral("QTREE_WIDGET_ITEM_BKGROUND_HOVER")), QStringLiteral("#C9E7E2"));
        QCOMPARE(HaldenUIManager::instance(), manager);
    }

    void styleTables_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("colour");
        QTest::newRow("green frame") << 0 << "MAIN_FRAME_COLOR" << "#11826c";
        QTest::newRow("blue table hover departs") << 1 << "QTABLEWIDGET_ITEM_BKGROUND_HOVER" << "#2966a7";
        QTest::newRow("blue tree hover follows rule") << 1 << "QTREE_WIDGET_ITEM_BKGROUND_HOVER" << "#c4e7fd";
        QTest::newRow("blue menu text departs") << 1 << "MAIN_WINDOWS_MENU_BAR_ITEM_FONT_BKGROUND_HOVER" << "white";
        QTest::newRow("blue separator") << 1 << "QMAINWINDOWS_SEPARATOR_BKGROUND" << "#264983";
        QTest::newRow("black frame") << 2 << "MAIN_FRAME_COLOR" << "#1A1A1A";
        QTest::newRow("black background") << 2 << "COMMON_NORMAL_BKGROUND" << "#242424";
        QTest::newRow("black scroll handle alpha") << 2 << "QSCROLLBAR_HANDLE_BKGROUND_NORMAL" << "#7f333333";
        QTest::newRow("unknown style") << 7 << "MAIN_FRAME_COLOR" << "";
    }

    void styleTables()
    {
        QFETCH(int, style);
        QFETCH(QString, key);
        QTEST(HaldenUIManager::colorsForStyle(style).value(key), "colour");
    }

    void blueFollowsExchangeRuleOutsideItsExceptions()
    {
        const QMap<QString, QString> green = HaldenUIManager::colorsForStyle(0);
        const QMap<QString, QString> blue = HaldenUIManager::colorsForStyle(1);
        const QMap<QString, QString> exchange = {{"#11826c", "#2966a7"}, {"#c9e7e2", "#c4e7fd"},
                                                 {"#055548", "#264983"}, {"#f2f9f7", "#daedfa"}};
        int departures = 0;
        for (auto it = green.cbegin(); it != green.cend(); ++it) {
            const QString expected = exchange.value(it.value().toLower(), it.value().toLower());
            if (blue.value(it.key()).toLower() != expected)
                ++departures;
        }
        // The 18 departures of the blue table, and the two dock tab labels
        // made light so that they stay readable on its accent-coloured tabs.
        QCOMPARE(departures, 18 + 2);
    }

    void tablesAreWellFormed()
    {
        const QStringList keys = HaldenUIManager::colorKeys();
        QCOMPARE(keys.size(), 208);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 208);
        for (const QString& a : keys) {
            for (const QString& b : keys)
                QVERIFY2(a == b || !b.contains(a), qPrintable(a + " inside " + b));
        }
        for (int style = 0; style < 3; ++style) {
            const QMap<QString, QString> colors = HaldenUIManager::colorsForStyle(style);
            QCOMPARE(colors.size(), 208);
            for (auto it = colors.cbegin(); it != colors.cend(); ++it)
                QVERIFY2(QColor::isValidColor(it.value()), qPrintable(it.key() + "=" + it.value()));
        }
        QVERIFY(HaldenUIManager::colorsForStyle(-1).isEmpty());
    }

    // Text against the background the style sheets put it on: at least the
    // 4.5 : 1 of WCAG for normal text, in every style.
    void textIsReadableOnItsBackground_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::newRow("dock tab") << "CDOCK_WIDGET_TAB_LABEL_BKGROUND_NORMAL" << "CDOCK_WIDGET_TAB_BKGROUND_NORMAL";
        QTest::newRow("active dock tab") << "CDOCK_WIDGET_TAB_LABEL_BKGROUND_ACTIVE" << "CDOCK_WIDGET_TAB_BKGROUND_ACTIVE";
        QTest::newRow("tool bar") << "QTOOLBUTTON_FONT_BKGROUND_NORMAL" << "QTOOLBAR_BKGROUND_NORMAL";
        QTest::newRow("central area") << "COMMON_FONT_COLOR_NORMAL" << "QTABWIDGET_BKGROUND";
        QTest::newRow("status bar") << "QSTATUSBAR_QLABEL_FONT_BKGROUND" << "QSTATUSBAR_BKGROUND";
        QTest::newRow("menu") << "QMENU_ITEM_FONT_BKGROUND_NORMAL" << "QMENU_BKGROUND";
    }

    void textIsReadableOnItsBackground()
    {
        QFETCH(QString, text);
        QFETCH(QString, background);
        const auto luminance = [](const QColor& c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        for (int style = 0; style < 3; ++style) {
            const QMap<QString, QString> colors = HaldenUIManager::colorsForStyle(style);
            const qreal a = luminance(QColor(colors.value(text)));
            const qreal b = luminance(QColor(colors.value(background)));
            const qreal ratio = (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("style %1: %2 on %3 is %4 : 1")
                                                  .arg(style)
                                                  .arg(colors.value(text), colors.value(background))
                                                  .arg(ratio, 0, 'f', 2)));
        }
    }

    void unknownKeyGivesEmptyColourTwice()
    {
        HaldenUIManager* manager = HaldenUIManager::instance();
        const int before = manager->getColorMap().size();
        QCOMPARE(manager->getColorValue(QStringLiteral("NO_SUCH_COLOUR")), QString());
        QCOMPARE(manager->getColorValue(QStringLiteral("NO_SUCH_COLOUR")), QString());
        // Looking up does not enter the unknown key into the map.
        QCOMPARE(manager->getColorMap().size(), before);
        QVERIFY(!manager->getColorMap().contains(QStringLiteral("NO_SUCH_COLOUR")));
    }

    void commonSheetsUseThemeColours()
    {
        const QString tree = HaldenUIManager::getCommonTreeViewQss();
        QCOMPARE(HaldenUIManager::getCommonTreeViewQss(), tree);
        QVERIFY(tree.contains(QStringLiteral("QTreeView{background: white;")));
        QVERIFY(tree.contains(QStringLiteral("QTreeView::item:disabled{color: gray;}")));
        const QString table = HaldenUIManager::getCommonTableViewQss();
        QVERIFY(table.contains(QStringLiteral("font-family:Microsoft YaHei;")));
        QVERIFY(table.contains(QStringLiteral("gridline-color:#C4CDD5;")));
        QVERIFY(table.contains(QStringLiteral("QTableView::item::selected{color: #11826C; background: #C9E7E2;}")));
        // An unknown style leaves the colours empty rather than failing.
        const QString empty = HaldenUIManager::buildTreeViewQss(HaldenUIManager::colorsForStyle(7));
        QVERIFY(empty.startsWith(QStringLiteral("QTreeView{background: ;")));
    }

    void templatesLeaveNoKeyUnreplaced_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("style");
        for (int style = 0; style < 3; ++style) {
            QTest::addRow("main %d", style) << ":/resource/skins/main.qss" << style;
            QTest::addRow("dock %d", style) << ":/resource/skins/dock_main.qss" << style;
        }
    }

    void templatesLeaveNoKeyUnreplaced()
    {
        QFETCH(QString, resource);
        QFETCH(int, style);
        const QString templ = readResource(resource);
        QVERIFY(!templ.isEmpty());
        QVERIFY(!keysLeftIn(templ).isEmpty());
        const QString sheet = ZELConfig::fillStyleSheet(templ, HaldenUIManager::colorsForStyle(style));
        QCOMPARE(keysLeftIn(sheet), QStringList());
    }

    // A selected row is one colour across: the indent before a child row
    // took the platform's highlight (blue) while the row itself was themed.
    void selectedRowIndentTakesTheRowColour_data()
    {
        QTest::addColumn<int>("style");
        for (int style = 0; style < 3; ++style)
            QTest::addRow("style %d", style) << style;
    }

    void selectedRowIndentTakesTheRowColour()
    {
        QFETCH(int, style);
        const QMap<QString, QString> colours = HaldenUIManager::colorsForStyle(style);
        QTreeWidget tree;
        tree.setHeaderHidden(true);
        tree.setStyleSheet(ZELConfig::fillStyleSheet(readResource(QStringLiteral(":/resource/skins/main.qss")), colours));
        QPalette palette = tree.palette();
        palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
        tree.setPalette(palette);
        auto* top = new QTreeWidgetItem(&tree, {QStringLiteral("device")});
        auto* child = new QTreeWidgetItem(top, {QStringLiteral("PLC logic")});
        tree.expandAll();
        tree.resize(300, 200);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.setFocus();
        tree.setCurrentItem(child);
        const QRect row = tree.visualItemRect(child);
        QVERIFY(row.left() > 4);
        const QImage picture = tree.viewport()->grab().toImage();
        const QColor selected(colours.value(QStringLiteral("QTREE_WIDGET_ITEM_BKGROUND_SELECTED")));
        const QColor indent = picture.pixelColor(2, row.center().y());
        QVERIFY2(indent != QColor(0, 0, 255), "the indent shows the platform highlight");
        QCOMPARE(indent.rgb(), selected.rgb());

        // The parent's expand arrow is still drawn on the themed indent.
        tree.setCurrentItem(top);
        const QRect topRow = tree.visualItemRect(top);
        const QImage parentPicture = tree.viewport()->grab().toImage();
        int arrowPixels = 0;
        for (int x = 0; x < topRow.left(); ++x) {
            for (int y = topRow.top(); y <= topRow.bottom(); ++y) {
                if (parentPicture.pixelColor(x, y).rgb() != selected.rgb())
                    ++arrowPixels;
            }
        }
        QVERIFY2(arrowPixels > 4, "the expand arrow vanished from the selected row");
    }

    void appliedSheetsCarryColours()
    {
        QWidget widget;
        ZELConfig::setQSS(nullptr);
        ZELConfig::setQSS(&widget);
        QVERIFY(widget.styleSheet().contains(QStringLiteral("#11826C")));
        QCOMPARE(keysLeftIn(widget.styleSheet()), QStringList());
        QWidget dock;
        ZELConfig::setDockQSS(&dock);
        QVERIFY(dock.styleSheet().contains(QStringLiteral("ads--CDockContainerWidget")));
        QCOMPARE(keysLeftIn(dock.styleSheet()), QStringList());
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
