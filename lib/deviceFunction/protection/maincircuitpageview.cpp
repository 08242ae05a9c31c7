#include "maincircuitpageview.h"

#include "devicefunctionasyncparameterreader.h"
#include "inputLineEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
const QString kSection = QStringLiteral("MainCircuitValueParameter");
const QString kDicont = QStringLiteral("DICONT");
const QString kDipeak = QStringLiteral("DIPEAK");
const QString kDriveTemp = QStringLiteral("DRIVETEMP");
const QString kVbus = QStringLiteral("VBUS");
const QString kOvThresh = QStringLiteral("OVTHRESH");
const QString kVbusReadout = QStringLiteral("VBUSREADOUT");
const QString kUvTime = QStringLiteral("UVTIME");
const QString kUvMode = QStringLiteral("UVMODE");
const QString kUvRecover = QStringLiteral("UVRECOVER");
const QString kUvThresh = QStringLiteral("UVTHRESH");

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}
} // namespace

MainCircuitPageView::MainCircuitPageView(QWidget* parent)
    : ProtectionStepPage(kSection, parent)
    , m_reader(new DeviceFunctionAsyncParameterReader(this))
{
    setupUi();
    for (const QString& identifier : {kDicont, kDipeak, kDriveTemp, kVbus, kOvThresh, kVbusReadout})
        lineEdit(identifier)->setEnabled(false);
    connect(lineEdit(kUvTime), &QLineEdit::editingFinished, this, &MainCircuitPageView::onUvTimeEditingFinished);
    connect(lineEdit(kUvThresh), &QLineEdit::editingFinished, this, &MainCircuitPageView::onUvThreshEditingFinished);
    connect(comboBoxUvMode, QOverload<int>::of(&QComboBox::activated), this, &MainCircuitPageView::onUvModeChanged);
    connect(radioButtonUvRecoverReEnable, &QRadioButton::clicked, this,
            &MainCircuitPageView::onUvRecoverReEnableClicked);
    connect(radioButtonUvRecoverAuto, &QRadioButton::clicked, this, &MainCircuitPageView::onUvRecoverAutoClicked);
    installCtrlEventFilter();
    connect(m_reader, &DeviceFunctionAsyncParameterReader::identifierRead, this,
            &MainCircuitPageView::onRealtimeIdentifierRead);
    initLanguageText();
}

MainCircuitPageView::~MainCircuitPageView()
{
    releaseEditors();
    m_reader->stopPolling();
}

void MainCircuitPageView::setupUi()
{
    setObjectName(QStringLiteral("MainCircuitPageView"));
    resize(461, 537);
    auto* root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayoutRoot"));
    root->setSpacing(0);
    root->setContentsMargins(15, 15, 15, 15);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameContent"));
    root->addWidget(frame);
    root->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayoutRoot"));
    grid->setSpacing(15);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const char* name : {"groupBoxRatedCurrent", "groupBoxTemperatureFeedback", "groupBoxVoltageSettings",
                             "groupBoxBusVoltageLimits"}) {
        auto* group = new QGroupBox(frame);
        group->setObjectName(QLatin1String(name));
        grid->addWidget(group, m_groups.size(), 0);
        m_groups.append(group);
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);

    QGridLayout* rated = groupGrid(m_groups[0], "gridLayoutRatedCurrent");
    QGridLayout* temperature = groupGrid(m_groups[1], "gridLayoutTemperature");
    QGridLayout* voltage = groupGrid(m_groups[2], "gridLayoutVoltageSettings");
    QGridLayout* limits = groupGrid(m_groups[3], "gridLayoutBusVoltageLimits");
    m_rows = {addEditRow(rated, 0, kDicont, "Dicont", "A", false),
              addEditRow(rated, 1, kDipeak, "Dipeak", "A", false),
              addEditRow(temperature, 0, kDriveTemp, "DriveTemp", "\xE2\x84\x83", false),
              addEditRow(voltage, 0, kVbus, "Vbus", "V", false),
              addEditRow(voltage, 1, kUvTime, "UvTime", "ms", true),
              addEditRow(limits, 0, kOvThresh, "OvThresh", "V", false),
              addEditRow(limits, 1, kVbusReadout, "VbusReadout", "V", false),
              addEditRow(limits, 2, kUvThresh, "UvThresh", "V", true)};

    m_labelUvMode = new QLabel(m_groups[2]);
    m_labelUvMode->setObjectName(QStringLiteral("labelUvMode"));
    comboBoxUvMode = new QComboBox(m_groups[2]);
    comboBoxUvMode->setObjectName(QStringLiteral("comboBoxUvMode"));
    comboBoxUvMode->setMinimumSize(150, 25);
    voltage->addWidget(m_labelUvMode, 2, 0);
    voltage->addWidget(comboBoxUvMode, 2, 1);
    m_labelUvRecover = new QLabel(m_groups[2]);
    m_labelUvRecover->setObjectName(QStringLiteral("labelUvRecover"));
    auto* recover = new QWidget(m_groups[2]);
    recover->setObjectName(QStringLiteral("widgetUvRecoverGroup"));
    auto* recoverLayout = new QHBoxLayout(recover);
    recoverLayout->setObjectName(QStringLiteral("horizontalLayoutUvRecover"));
    recoverLayout->setSpacing(10);
    recoverLayout->setContentsMargins(0, 0, 0, 0);
    radioButtonUvRecoverReEnable = new QRadioButton(recover);
    radioButtonUvRecoverReEnable->setObjectName(QStringLiteral("radioButtonUvRecoverReEnable"));
    radioButtonUvRecoverReEnable->setChecked(true);
    radioButtonUvRecoverAuto = new QRadioButton(recover);
    radioButtonUvRecoverAuto->setObjectName(QStringLiteral("radioButtonUvRecoverAuto"));
    recoverLayout->addWidget(radioButtonUvRecoverReEnable);
    recoverLayout->addWidget(radioButtonUvRecoverAuto);
    voltage->addWidget(m_labelUvRecover, 3, 0);
    voltage->addWidget(recover, 3, 1);
}

void MainCircuitPageView::initLanguageText()
{
    m_groups[0]->setTitle(tr("Rated current"));
    m_groups[1]->setTitle(tr("Temperature feedback"));
    m_groups[2]->setTitle(tr("Voltage settings"));
    m_groups[3]->setTitle(tr("Bus voltage limits"));
    const QString colon = QStringLiteral(":");
    m_rows[0].label->setText(tr("Drive continuous current") + colon);
    m_rows[1].label->setText(tr("Drive peak current") + colon);
    m_rows[2].label->setText(tr("Power board") + colon);
    m_rows[3].label->setText(tr("Bus voltage (DC)") + colon);
    m_rows[4].label->setText(tr("Undervoltage alarm time") + colon);
    m_rows[5].label->setText(tr("Overvoltage value") + colon);
    m_rows[6].label->setText(tr("Bus voltage measured value") + colon);
    m_rows[7].label->setText(tr("Undervoltage detection value") + colon);
    m_labelUvMode->setText(tr("Undervoltage mode") + colon);
    m_labelUvRecover->setText(tr("Undervoltage recovery") + colon);
    radioButtonUvRecoverReEnable->setText(tr("Re-enable"));
    radioButtonUvRecoverAuto->setText(tr("Auto recovery"));
}

const ProtectionStepPage::SEditRow* MainCircuitPageView::rowOf(const QString& identifier) const
{
    return findRow(m_rows, identifier);
}

InputLineEdit* MainCircuitPageView::lineEdit(const QString& identifier) const
{
    const SEditRow* row = rowOf(identifier);
    return row ? row->edit : nullptr;
}

QString MainCircuitPageView::parseDriveTempFieldValue(const QString& text, const QString& fieldName)
{
    if (text.trimmed().isEmpty() || fieldName.trimmed().isEmpty())
        return QString();
    const QRegularExpression pattern(
        QStringLiteral("(?:^|\\s)%1\\s*:\\s*([^\\s\\[]+)").arg(QRegularExpression::escape(fieldName.trimmed())),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QString();
    const QString value = match.captured(1).trimmed();
    if (value.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 || !isNumber(value))
        return QString();
    return value;
}

QString MainCircuitPageView::parseDriveTempDisplay(const QString& text)
{
    const QString power = parseDriveTempFieldValue(text, QStringLiteral("Power"));
    if (!power.isEmpty())
        return power;
    const QString trimmed = text.trimmed();
    return isNumber(trimmed) ? trimmed : QString();
}

void MainCircuitPageView::loadData()
{
    for (const SEditRow& row : m_rows)
        fillRangeLabel(row.range, row.identifier);
    for (const SEditRow& row : m_rows) {
        if (row.identifier == kDriveTemp)
            row.edit->setText(parseDriveTempDisplay(getParameterValue(kSection, kDriveTemp)));
        else
            setLineEditValue(row.edit, kSection, row.identifier);
    }
    fillComboBox(comboBoxUvMode, kSection, kUvMode);
    dynamicResizeComboBoxWidth(comboBoxUvMode);
    syncUvRecoverRadioFromCache();
    QVector<DeviceFunctionAddressTipBinding> tips;
    for (const SEditRow& row : m_rows)
        tips.append({row.edit, kSection, row.identifier});
    tips.append({comboBoxUvMode, kSection, kUvMode});
    tips.append({radioButtonUvRecoverReEnable, kSection, kUvRecover});
    tips.append({radioButtonUvRecoverAuto, kSection, kUvRecover});
    applyAddressToolTips(tips);
}

void MainCircuitPageView::refreshFromCache()
{
    for (const QString& identifier :
         {kDicont, kDipeak, kDriveTemp, kVbus, kUvTime, kUvMode, kUvRecover, kOvThresh, kVbusReadout, kUvThresh})
        refreshIdentifierFromCache(identifier);
}

void MainCircuitPageView::refreshIdentifierFromCache(const QString& identifier)
{
    if (identifier.compare(kUvMode, Qt::CaseInsensitive) == 0) {
        syncComboBoxFromCache(comboBoxUvMode, kSection, kUvMode);
        return;
    }
    if (identifier.compare(kUvRecover, Qt::CaseInsensitive) == 0) {
        syncUvRecoverRadioFromCache();
        return;
    }
    const SEditRow* row = rowOf(identifier);
    if (!row)
        return;
    if (row->identifier == kDriveTemp)
        row->edit->setText(parseDriveTempDisplay(getParameterValue(kSection, kDriveTemp)));
    else
        syncLineEditFromCache(row->edit, kSection, row->identifier);
}

void MainCircuitPageView::syncUvRecoverRadioFromCache()
{
    const bool automatic = getParameterValue(kSection, kUvRecover).trimmed() == QLatin1String("1");
    radioButtonUvRecoverAuto->setChecked(automatic);
    radioButtonUvRecoverReEnable->setChecked(!automatic);
}

void MainCircuitPageView::offlineState()
{
    m_reader->stopPolling();
    ProtectionStepPage::offlineState();
}

void MainCircuitPageView::onEnterStep()
{
    if (isOnline() && isVisible())
        startLivePolling(m_reader, {kDicont, kDipeak, kDriveTemp, kVbus, kOvThresh, kVbusReadout});
}

void MainCircuitPageView::onLeaveStep()
{
    m_reader->stopPolling();
}

void MainCircuitPageView::onRealtimeIdentifierRead(const QString& parameterName, const QString& identifier)
{
    if (parameterName.compare(kSection, Qt::CaseInsensitive) == 0)
        refreshIdentifierFromCache(identifier);
}

void MainCircuitPageView::onUvTimeEditingFinished()
{
    downloadBoundLineEdit(lineEdit(kUvTime), kSection, kUvTime, rowOf(kUvTime)->label->text());
}

void MainCircuitPageView::onUvThreshEditingFinished()
{
    downloadBoundLineEdit(lineEdit(kUvThresh), kSection, kUvThresh, rowOf(kUvThresh)->label->text());
}

void MainCircuitPageView::onUvModeChanged(int index)
{
    downloadBoundComboBox(comboBoxUvMode, kSection, kUvMode, m_labelUvMode->text(), index);
}

void MainCircuitPageView::writeUvRecover(const QString& value)
{
    QPointer<MainCircuitPageView> self(this);
    downloadBoundParameterValue(kSection, kUvRecover, value, m_labelUvRecover->text(), true, [self]() {
        if (self)
            self->syncUvRecoverRadioFromCache();
    });
}

void MainCircuitPageView::onUvRecoverReEnableClicked()
{
    writeUvRecover(QStringLiteral("0"));
}

void MainCircuitPageView::onUvRecoverAutoClicked()
{
    writeUvRecover(QStringLiteral("1"));
}

bool MainCircuitPageView::uploadStepData(bool showErrors, bool readAll)
{
    QVector<DeviceFunctionParamOpDesc> ops;
    if (readAll) {
        for (const QString& identifier : {kDicont, kDipeak, kDriveTemp, kVbus, kOvThresh, kVbusReadout})
            ops.append(DeviceFunctionParamOpDesc(identifier, rowOf(identifier)->label->text()));
    }
    ops.append(DeviceFunctionParamOpDesc(kUvTime, rowOf(kUvTime)->label->text()));
    ops.append(DeviceFunctionParamOpDesc(kUvMode, m_labelUvMode->text()));
    ops.append(DeviceFunctionParamOpDesc(kUvRecover, m_labelUvRecover->text()));
    ops.append(DeviceFunctionParamOpDesc(kUvThresh, rowOf(kUvThresh)->label->text()));
    return uploadIdentifiers(ops, showErrors);
}

bool MainCircuitPageView::downloadStepData()
{
    if (!isOnline())
        return false;
    QStringList errors;
    for (const QString& identifier : {kUvTime, kUvThresh}) {
        const QString line = rangeErrorLine(*rowOf(identifier), true);
        if (!line.isEmpty())
            errors << line;
    }
    if (warnInvalidRanges(errors)) {
        refreshFromCache();
        return false;
    }
    SPlannedWrite mode{kUvMode, labelName(m_labelUvMode), QString()};
    mode.hasValue = comboValue(comboBoxUvMode, mode.value);
    return downloadPlanned(
        {{kUvTime, labelName(rowOf(kUvTime)->label), lineEdit(kUvTime)->text()},
         mode,
         {kUvRecover, labelName(m_labelUvRecover),
          radioButtonUvRecoverAuto->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
         {kUvThresh, labelName(rowOf(kUvThresh)->label), lineEdit(kUvThresh)->text()}});
}

} // namespace ZELStudio
