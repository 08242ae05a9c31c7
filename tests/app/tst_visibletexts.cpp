// What a user reads in each language: with the English translation loaded,
// the dialogs show no Chinese; with the Chinese one, the version dialog
// shows no text that is English only.

#include "configtoolmainwindow.h"
#include "accountmanagedialog.h"
#include "hardwareconfiguration.h"
#include "systemsettingsdialog.h"
#include "versiondialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Every text a widget tree puts on the screen, as "object: text".
QStringList visibleTexts(QWidget* root, const QSet<QString>& skippedObjects = {})
{
    QStringList texts;
    auto add = [&texts](const QObject* owner, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts << owner->objectName() + QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (skippedObjects.contains(w->objectName()))
            continue;
        if (w->isWindow())
            add(w, w->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group, group->title());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabText(i));
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                add(tree, tree->headerItem()->text(i));
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (table->horizontalHeaderItem(i))
                    add(table, table->horizontalHeaderItem(i)->text());
        for (QAction* action : w->actions())
            add(action, action->text());
    }
    return texts;
}

bool hasChinese(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return cjk.match(text).hasMatch();
}

bool englishOnly(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return letters.match(text).hasMatch() && !hasChinese(text);
}

} // namespace

class TestVisibleTexts : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> m_translators;

    // The program's texts and Qt's own (standard buttons), as the program
    // loads them.
    void useLanguage(const QStringList& files)
    {
        for (const auto& translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
        m_translators.clear();
        for (const QString& file : files) {
            m_translators.push_back(std::make_unique<QTranslator>());
            QVERIFY2(m_translators.back()->load(QStringLiteral(VELMORA_PROGRAM_DIR "/language/") + file),
                     qPrintable(file));
            QCoreApplication::installTranslator(m_translators.back().get());
        }
    }

private slots:
    void englishShowsNoChinese_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("options") << "options";
        QTest::newRow("version") << "version";
        QTest::newRow("accounts") << "accounts";
        QTest::newRow("description tool") << "description tool";
    }

    void englishShowsNoChinese()
    {
        QFETCH(QString, dialog);
        useLanguage({QStringLiteral("orbitDesk_en.qm"), QStringLiteral("qtbase_en.qm")});
        std::unique_ptr<QWidget> widget;
        if (dialog == QLatin1String("options")) {
            widget = std::make_unique<ZELStudio::SystemSettingsDialog>();
        } else if (dialog == QLatin1String("version")) {
            widget = std::make_unique<ZELStudio::VersionDialog>();
        } else if (dialog == QLatin1String("accounts")) {
            widget = std::make_unique<ZELStudio::AccountManageDialog>();
        } else {
            widget = std::make_unique<ZELCONFIG::ConfigToolMainWindow>(
                nullptr, std::make_shared<ZELStudio::HardwareConfiguration>());
        }
        // The release notes are the shipped file's content, not a text of the program.
        const QStringList texts = visibleTexts(widget.get(), {QStringLiteral("plainTextEdit")});
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts)
            QVERIFY2(!hasChinese(text), qPrintable(text));
    }

    void accountsDialogShowsEveryColumn_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::newRow("English") << QStringList{QStringLiteral("orbitDesk_en.qm"), QStringLiteral("qtbase_en.qm")};
        QTest::newRow("Chinese") << QStringList{QStringLiteral("orbitDesk_zh.qm"), QStringLiteral("qtbase_zh_CN.qm")};
    }

    // At its own size the table shows all three columns: no scroll bar, no
    // header cut short.
    void accountsDialogShowsEveryColumn()
    {
        QFETCH(QStringList, language);
        useLanguage(language);
        ZELStudio::AccountManageDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetAccounts"));
        QVERIFY(table);
        QTRY_VERIFY_WITH_TIMEOUT(table->viewport()->width() > 0, 5000);
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY2(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column),
                     qPrintable(table->horizontalHeaderItem(column)->text()));
    }

    void chineseVersionDialogHasNoEnglishOnlyText()
    {
        useLanguage({QStringLiteral("orbitDesk_zh.qm"), QStringLiteral("qtbase_zh_CN.qm")});
        ZELStudio::VersionDialog dialog;
        // The values (version numbers, company and product names) are data.
        const QStringList texts =
            visibleTexts(&dialog, {QStringLiteral("plainTextEdit"), QStringLiteral("productVersion"),
                                   QStringLiteral("fileVersion"), QStringLiteral("companyName"),
                                   QStringLiteral("legalCopyright"), QStringLiteral("fileDescription"),
                                   QStringLiteral("productName"), QStringLiteral("comboBoxVersion")});
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts)
            QVERIFY2(!englishOnly(text.section(QStringLiteral(": "), 1)), qPrintable(text));
    }
};

QTEST_MAIN(TestVisibleTexts)
#include "tst_visibletexts.moc"
