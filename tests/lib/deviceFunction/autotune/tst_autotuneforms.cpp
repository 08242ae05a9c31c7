// The auto-tune forms as their pages and windows set them up: object names,
// kinds, layout cells and form texts; the table delegate's marking of
// changed values; the records of the recipe preservation page.

#include "autotunebench.h"

#include "autotuneparametercomparedialog.h"
#include "autotuneparameterconfigview1.h"
#include "autotuneparameterlistdelegate.h"
#include "autotuneparametersaveview.h"
#include "autotunepositionsettingview.h"
#include "autotunestart.h"
#include "autotunestart1.h"
#include "autotunetest.h"
#include "autotunetest1.h"
#include "switchButton.h"
#include "ui_autotunefunctionview.h"
#include "ui_autotunefunctionview1.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace ZELStudio;
using namespace AutoTuneFixture;

namespace {

std::unique_ptr<QWidget> makeForm(const QString& form)
{
    if (form == "AutoTuneFunctionView" || form == "AutoTuneFunctionView1") {
        auto top = std::make_unique<QWidget>();
        // The window deletes its form object; the widgets stay with it.
        if (form == "AutoTuneFunctionView")
            std::make_unique<Ui_AutoTuneFunctionView>()->setupUi(top.get());
        else
            std::make_unique<Ui_AutoTuneFunctionView1>()->setupUi(top.get());
        return top;
    }
    if (form == "AutoTuneStart")
        return std::make_unique<AutoTuneStart>();
    if (form == "AutoTuneTest")
        return std::make_unique<AutoTuneTest>();
    if (form == "AutoTunePositionSettingView")
        return std::make_unique<AutoTunePositionSettingView>();
    if (form == "AutoTuneParameterConfigView1")
        return std::make_unique<AutoTuneParameterConfigView1>();
    if (form == "AutoTuneStart1")
        return std::make_unique<AutoTuneStart1>();
    if (form == "AutoTuneTest1")
        return std::make_unique<AutoTuneTest1>();
    return std::make_unique<AutoTuneParameterSaveView>();
}

// The text a control shows: button and label text, group box title.
QString shownText(QObject* object)
{
    for (const char* property : {"text", "title"}) {
        const QVariant value = object->property(property);
        if (value.isValid())
            return value.toString();
    }
    return QString();
}

// Whether the widget sits in the named layout at (row, column); a row of
// -1 means any place of a box layout.
bool sitsIn(QWidget* top, QWidget* widget, const QString& layoutName, int row, int column)
{
    auto* layout = top->findChild<QLayout*>(layoutName);
    if (!layout)
        return false;
    const int index = layout->indexOf(widget);
    if (index < 0)
        return false;
    if (row < 0)
        return true;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (!grid)
        return false;
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    return r == row && c == column;
}

QColor paintedTextColour(const QImage& image, const QRect& cell)
{
    // The most saturated pixel of the cell tells red text from black.
    QColor best(Qt::white);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() - colour.green() > best.red() - best.green())
                best = colour;
        }
    return best;
}

} // namespace

class TestAutoTuneForms : public QObject
{
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void topWidgetsAndTitles_data();
    void topWidgetsAndTitles();
    void namedTopWidgetKeepsItsName();
    void delegateComparison_data();
    void delegateComparison();
    void delegatePaintsOnlyChangedAfterValues();
    void saveRecordsSortNaturally();
    void saveTableShowsTheRecords();
    void compareDialogRows();
};

void TestAutoTuneForms::controls_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* form, const char* object, const char* kind, const char* layout, int r, int c,
                        const QString& text) {
        QTest::addRow("%s/%s", form, object) << form << object << kind << layout << r << c << text;
    };
    for (const char* host : {"AutoTuneFunctionView", "AutoTuneFunctionView1"}) {
        row(host, "frameBtn", "QFrame", "verticalLayout", -1, -1, QString());
        row(host, "horizontalLayout_3", "QHBoxLayout", "horizontalLayout", -1, -1, QString());
        row(host, "stackedWidget", "QStackedWidget", "verticalLayout_2", -1, -1, QString());
        row(host, "pushBtnPrevious", "QPushButton", "horizontalLayout_2", -1, -1, "上一步");
        row(host, "pushBtnNext", "QPushButton", "horizontalLayout_2", -1, -1, "下一步");
        row(host, "pushBtnUse", "QPushButton", "horizontalLayout_2", -1, -1, "保存");
    }
    row("AutoTuneStart", "comboBoxAutoTuneDirection", "QComboBox", "gridLayout_2", 0, 1, QString());
    row("AutoTuneStart", "doubleSpinBoxAutoTuneDistance", "QDoubleSpinBox", "gridLayout_2", 1, 1, QString());
    row("AutoTuneStart", "labellAutoTuneAcceTimeRange", "QLabel", "gridLayout_2", 3, 3, "");
    row("AutoTuneStart", "checkBoxEnableLoadInertiaIdentification", "QCheckBox", "gridLayout_2", 4, 0,
        "自调整时进行负载惯量辨识");
    row("AutoTuneStart", "labelMinInputPosUnit", "QLabel", "gridLayout_2", 7, 2, "p");
    row("AutoTuneStart", "doubleSpinBoxNoiseLevel", "QDoubleSpinBox", "gridLayout_2", 8, 1, QString());
    row("AutoTuneStart", "pushButtonAutoTuneParameterList", "QPushButton", "horizontalLayout_2", -1, -1,
        "自调整前后参数对比");
    row("AutoTuneStart", "progressBarAutoTune", "QProgressBar", "verticalLayout_3", -1, -1, QString());
    row("AutoTuneStart", "labelAutoTuneMaxCurrentUnit", "QLabel", "gridLayout_5", 2, 2, "A");
    row("AutoTuneStart", "doubleSpinBoxDefaultLMJR", "QDoubleSpinBox", "gridLayout_4", 2, 1, QString());
    row("AutoTuneStart", "verticalLayout_5", "QVBoxLayout", "verticalLayout_6", -1, -1, QString());
    row("AutoTuneTest", "comboBoxRunMode", "QComboBox", "gridLayout", 0, 1, QString());
    row("AutoTuneTest", "labelVelUnit", "QLabel", "gridLayout", 2, 2, "rpm");
    row("AutoTuneTest", "doubleSpinBoxAcceTime", "QDoubleSpinBox", "gridLayout", 3, 1, QString());
    row("AutoTuneTest", "pushButtonRun", "QPushButton", "horizontalLayout_2", -1, -1, "运行");
    row("AutoTuneTest", "pushButtonStop", "QPushButton", "horizontalLayout_2", -1, -1, "停止");
    row("AutoTuneTest", "verticalLayout_4", "QVBoxLayout", "verticalLayout_3", -1, -1, QString());
    row("AutoTunePositionSettingView", "labelRotateSpeedRange", "QLabel", "gridLayout_6", 0, 3, "(0～6000)");
    row("AutoTunePositionSettingView", "labelAccDecRange", "QLabel", "gridLayout_6", 1, 3, "(0～1000000)");
    row("AutoTunePositionSettingView", "labelAccDecUnit", "QLabel", "gridLayout_6", 1, 2, "rps/s");
    row("AutoTunePositionSettingView", "frameEnable", "SwitchButton", "horizontalLayout_7", -1, -1, QString());
    row("AutoTunePositionSettingView", "pushButtonPositive", "QPushButton", "gridLayout_5", 0, 0, "");
    row("AutoTunePositionSettingView", "frameCurrentPos", "QFrame", "gridLayout", 0, 1, QString());
    row("AutoTunePositionSettingView", "lineEditCurrentDistance", "QLineEdit", "gridLayout_8", 1, 0, "");
    row("AutoTunePositionSettingView", "frameNegativeBtn", "QFrame", "gridLayout", 0, 2, QString());
    row("AutoTunePositionSettingView", "labelRev", "QLabel", "gridLayout", 1, 1, "0.000 rev");
    row("AutoTunePositionSettingView", "lineEditNegativePos", "QLineEdit", "gridLayout", 2, 2, "");
    row("AutoTunePositionSettingView", "labelPositiveUnit", "QLabel", "gridLayout", 3, 0, "count");
    row("AutoTunePositionSettingView", "labelWarningIcon", "QLabel", "horizontalLayout", -1, -1, "");
    row("AutoTuneParameterConfigView1", "comboBoxModeSelection", "QComboBox", "gridLayout_6", 0, 1, QString());
    row("AutoTuneParameterConfigView1", "checkBoxReverse", "QCheckBox", "gridLayout_3", 0, 0, "反转");
    row("AutoTuneParameterConfigView1", "labelAutoTuneAcceUnit", "QLabel", "gridLayout_3", 4, 2, "rpm/s");
    row("AutoTuneParameterConfigView1", "groupBoxInertiaRatio", "QGroupBox", "gridLayout_5", 2, 0, "惯量比设置");
    row("AutoTuneParameterConfigView1", "labelMotorLoadInertiaRatioUnitRange", "QLabel", "gridLayout_4", 1, 3,
        "(最小值～最大值)");
    row("AutoTuneParameterConfigView1", "doubleSpinBoxDefaultKVBW", "QDoubleSpinBox", "gridLayout_2", 4, 1,
        QString());
    row("AutoTuneParameterConfigView1", "labelDefaultVELFILTRQ", "QLabel", "gridLayout_2", 6, 0,
        "默认反馈速度滤波频率：");
    row("AutoTuneParameterConfigView1", "checkBoxEnableSpeedDisturbanceObserver", "QCheckBox", "gridLayout_2", 9, 0,
        "启用速度扰动观察器");
    row("AutoTuneParameterConfigView1", "frame_2", "QFrame", "horizontalLayout", -1, -1, QString());
    row("AutoTuneStart1", "checkBoxManuallySetPositionThreshold", "QCheckBox", "gridLayout_2", 0, 0,
        "手动设置定位完成阈值");
    row("AutoTuneStart1", "doubleSpinBoxPosCompleteThreshold", "QDoubleSpinBox", "gridLayout_2", 1, 1, QString());
    row("AutoTuneStart1", "lineEditInertiaValue", "QLineEdit", "gridLayout_4", 0, 1, "");
    row("AutoTuneStart1", "lineEditCompletionTime", "QLineEdit", "gridLayout_3", 4, 1, "");
    row("AutoTuneStart1", "labelTorqueCommandFilterFrequencyUnit", "QLabel", "gridLayout_3", 3, 2, "Hz");
    row("AutoTuneStart1", "pushButtonStopAutoTune", "QPushButton", "horizontalLayout_2", -1, -1, "停止自调整");
    row("AutoTuneStart1", "labelAutoTuneMaxCurrentValue", "QLabel", "gridLayout_5", 2, 1, "");
    row("AutoTuneTest1", "checkBoxReciprocation", "QCheckBox", "gridLayout", 0, 0, "往复");
    row("AutoTuneTest1", "lineEditPositiveLimitPos", "QLineEdit", "gridLayout", 2, 1, "");
    row("AutoTuneTest1", "labelNegativeLimitPosIcon", "QLabel", "gridLayout", 3, 3, "");
    row("AutoTuneTest1", "doubleSpinBoxAcceDec", "QDoubleSpinBox", "gridLayout", 5, 1, QString());
    row("AutoTuneTest1", "labelAcceDecRange", "QLabel", "gridLayout", 5, 3, "(最小值～最大值)");
    row("AutoTuneTest1", "groupBoxMotion", "QGroupBox", "verticalLayout_2", -1, -1, "运动");
    row("AutoTuneParameterSaveView", "btnExportParameter", "QPushButton", "horizontalLayout_3", -1, -1, "Export");
    row("AutoTuneParameterSaveView", "tableView", "QTableView", "verticalLayout_8", -1, -1, QString());
    row("AutoTuneParameterSaveView", "groupBoxParameterSave", "QGroupBox", "verticalLayout", -1, -1,
        "Recipe preservation");
}

void TestAutoTuneForms::controls()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, layout);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    const auto top = makeForm(form);
    QObject* found = top->findChild<QObject*>(object);
    QVERIFY2(found, qPrintable(object));
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), kind);
    if (auto* widget = qobject_cast<QWidget*>(found)) {
        QVERIFY2(sitsIn(top.get(), widget, layout, row, column), qPrintable(layout));
    } else {
        auto* parentLayout = top->findChild<QLayout*>(layout);
        QVERIFY(parentLayout);
        QCOMPARE(found->parent(), parentLayout);
    }
    if (!text.isNull())
        QCOMPARE(shownText(found), text);
}

void TestAutoTuneForms::topWidgetsAndTitles_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("stepText");
    QTest::newRow("host 0") << "AutoTuneFunctionView" << QSize(1083, 673) << QString();
    QTest::newRow("host 1") << "AutoTuneFunctionView1" << QSize(785, 626) << QString();
    QTest::newRow("start") << "AutoTuneStart" << QSize(846, 667) << "Tuning";
    QTest::newRow("test") << "AutoTuneTest" << QSize(748, 471) << "Test";
    QTest::newRow("position") << "AutoTunePositionSettingView" << QSize(651, 622) << "Position setting";
    QTest::newRow("parameters") << "AutoTuneParameterConfigView1" << QSize(907, 660) << "Parameter configuration";
    QTest::newRow("start 1") << "AutoTuneStart1" << QSize(875, 694) << "Tuning";
    QTest::newRow("test 1") << "AutoTuneTest1" << QSize(761, 542) << "Test";
    QTest::newRow("save") << "AutoTuneParameterSaveView" << QSize(600, 492) << "Recipe preservation";
}

void TestAutoTuneForms::topWidgetsAndTitles()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(QString, stepText);
    const auto top = makeForm(form);
    QCOMPARE(top->objectName(), form);
    QCOMPARE(top->size(), size);
    QCOMPARE(top->windowTitle(), QStringLiteral("Form"));
    if (auto* page = qobject_cast<BaseAutoTuneStepPageView*>(top.get()))
        QCOMPARE(page->getStepText(), stepText);
}

void TestAutoTuneForms::namedTopWidgetKeepsItsName()
{
    QWidget top;
    top.setObjectName(QStringLiteral("hostWindow"));
    std::make_unique<Ui_AutoTuneFunctionView1>()->setupUi(&top);
    QCOMPARE(top.objectName(), QStringLiteral("hostWindow"));
    // The switch's own default name gives way to the form's.
    const auto position = makeForm("AutoTunePositionSettingView");
    QVERIFY(position->findChild<SwitchButton*>(QStringLiteral("frameEnable")));
    QCOMPARE(position->findChildren<SwitchButton*>().size(), 1);
}

void TestAutoTuneForms::delegateComparison_data()
{
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("same text") << QVariant("7") << QVariant("7") << true;
    QTest::newRow("point after") << QVariant("1.0") << QVariant("1") << true;
    QTest::newRow("point before only") << QVariant("1") << QVariant("1.0") << false;
    QTest::newRow("doubles differ") << QVariant("1.5") << QVariant("1.25") << false;
    QTest::newRow("texts differ") << QVariant("abc") << QVariant("abd") << false;
    QTest::newRow("texts same") << QVariant("abc") << QVariant("abc") << true;
    QTest::newRow("after empty") << QVariant() << QVariant("1") << false;
    QTest::newRow("before empty") << QVariant("1") << QVariant() << false;
}

void TestAutoTuneForms::delegateComparison()
{
    QFETCH(QVariant, after);
    QFETCH(QVariant, before);
    QFETCH(bool, unchanged);
    QCOMPARE(AutoTuneParameterListDelegate::isUnchanged(after, before), unchanged);
}

void TestAutoTuneForms::delegatePaintsOnlyChangedAfterValues()
{
    // Before and after: unchanged, changed, changed, no before value,
    // unchanged (the point in the after text compares as numbers).
    const QList<QStringList> rows{{"8888", "8888"}, {"1.0", "1"}, {"abc", "abd"}, {"", "888"}, {"1", "1.0"}};
    QStandardItemModel model(rows.size(), 6);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("888")));
        if (!rows[r][0].isEmpty())
            model.setItem(r, 3, new QStandardItem(rows[r][0]));
        model.setItem(r, 4, new QStandardItem(rows[r][1]));
        model.setItem(r, 5, new QStandardItem(QStringLiteral("888")));
    }
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new AutoTuneParameterListDelegate(&view));
    view.resize(700, 300);
    for (int c = 0; c < 6; ++c)
        view.setColumnWidth(c, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    const auto isRed = [](const QColor& colour) { return colour.red() > 150 && colour.green() < 100 && colour.blue() < 100; };
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 6; ++c) {
            const QColor colour = paintedTextColour(image, view.visualRect(model.index(r, c)));
            const bool red = c == 4 && r >= 1 && r <= 3;
            QVERIFY2(isRed(colour) == red, qPrintable(QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(colour.name())));
        }
    }
}

void TestAutoTuneForms::saveRecordsSortNaturally()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto page = bench.page<AutoTuneParameterSaveView>();
    const auto records = page->collectAutoTuneParameterInfo(QStringLiteral("0"));
    QStringList names;
    QStringList axes;
    for (const auto& record : records) {
        names << record.parameterName;
        axes << record.axisNumber;
    }
    QCOMPARE(names, (QStringList{"Gain2", "gain2", "Gain3", "Gain10"}));
    QCOMPARE(axes, (QStringList{"2", "0", "3", "1"}));
    QCOMPARE(records.first().parameterDescription, QStringLiteral("First gain"));
}

void TestAutoTuneForms::saveTableShowsTheRecords()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto page = bench.page<AutoTuneParameterSaveView>();
    QVERIFY(page->modifyParameterValue("AutoTuneParameterList4", "AfterChange", "12"));
    auto* table = page->findChild<QTableView*>("tableView");
    QVERIFY(table->isColumnHidden(1));
    QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("After change"));
    QVERIFY(qobject_cast<AutoTuneParameterListDelegate*>(table->itemDelegate()));

    // Hidden while the drive does not show the list.
    QVERIFY(page->modifyParameterValue("AutoTuneStartParameter", "ShowAutoTuneParameterList", "0"));
    page->updateAutoTuneParameterSlot(QStringLiteral("0"));
    QCOMPARE(page->model()->rowCount(), 0);

    QVERIFY(page->modifyParameterValue("AutoTuneStartParameter", "ShowAutoTuneParameterList", "1"));
    page->updateAutoTuneParameterSlot(QStringLiteral("0"));
    page->updateAutoTuneParameterSlot(QStringLiteral("0"));   // refilled, not appended
    QCOMPARE(page->model()->rowCount(), 4);
    QCOMPARE(page->model()->item(2, 0)->text(), QStringLiteral("3"));
    QCOMPARE(page->model()->item(2, 2)->text(), QStringLiteral("Gain3"));
    QCOMPARE(page->model()->item(2, 4)->text(), QStringLiteral("12"));
    QCOMPARE(page->model()->item(2, 5)->text(), QStringLiteral("Third gain"));
}

void TestAutoTuneForms::compareDialogRows()
{
    AutoTuneParameterCompareDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Parameters changed by auto tuning"));
    dialog.setParameterInfos({{"Gain2", "First gain", "1", "2"}, {"Gain3", "Third gain", "3", "3"}});
    QCOMPARE(dialog.model()->rowCount(), 2);
    QCOMPARE(dialog.model()->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(dialog.model()->item(0, 2)->text(), QStringLiteral("2"));
    QCOMPARE(dialog.model()->item(1, 3)->text(), QStringLiteral("Third gain"));
    QCOMPARE(dialog.table()->model(), dialog.model());
    QCOMPARE(dialog.downloadButton()->text(), QStringLiteral("Download"));
}

QTEST_MAIN(TestAutoTuneForms)
#include "tst_autotuneforms.moc"
