#include "runawaylimitpageview.h"

#include "devicefunctionrangeformat.h"
#include "inputLineEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace ZELStudio {

namespace {
const QString kSection = QStringLiteral("CommutationLimitValueParameter");
const QString kMode = QStringLiteral("COMMERRMODE");
const QString kPosition = QStringLiteral("COMMERRPTHRESH");
const QString kTime = QStringLiteral("COMMERRTTHRESH");
const QString kVelocity = QStringLiteral("COMMERRVTHRESH");
const QString kCurrent = QStringLiteral("COMMERRITHRESH");
} // namespace

RunawayLimitPageView::RunawayLimitPageView(QWidget* parent)
    : ProtectionStepPage(kSection, parent)
{
    setupUi();
    connect(comboBoxRunawayDetectMode, QOverload<int>::of(&QComboBox::activated), this,
            &RunawayLimitPageView::onRunawayDetectModeActivated);
    connect(lineEditRunawayCurrentFactor, &QLineEdit::editingFinished, this,
            &RunawayLimitPageView::onRunawayCurrentFactorEditingFinished);
    connect(lineEditRunawayPositionThreshold, &QLineEdit::editingFinished, this,
            &RunawayLimitPageView::onRunawayPositionThresholdEditingFinished);
    connect(lineEditRunawayTimeThreshold, &QLineEdit::editingFinished, this,
            &RunawayLimitPageView::onRunawayTimeThresholdEditingFinished);
    connect(lineEditRunawayVelocityDeviation, &QLineEdit::editingFinished, this,
            &RunawayLimitPageView::onRunawayVelocityDeviationEditingFinished);
    installCtrlEventFilter();
    initLanguageText();
}

RunawayLimitPageView::~RunawayLimitPageView()
{
    releaseEditors();
}

void RunawayLimitPageView::setupUi()
{
    setObjectName(QStringLiteral("RunawayLimitPageView"));
    resize(780, 420);
    QGridLayout* grid = setupSingleGroupForm("groupBoxRunawayLimit", "gridLayoutRunawayLimit", m_group);

    m_labelMode = new QLabel(m_group);
    m_labelMode->setObjectName(QStringLiteral("labelRunawayDetectMode"));
    comboBoxRunawayDetectMode = new QComboBox(m_group);
    comboBoxRunawayDetectMode->setObjectName(QStringLiteral("comboBoxRunawayDetectMode"));
    comboBoxRunawayDetectMode->setMinimumSize(150, 25);
    comboBoxRunawayDetectMode->setMaximumHeight(25);
    grid->addWidget(m_labelMode, 0, 0);
    grid->addWidget(comboBoxRunawayDetectMode, 0, 1);

    m_rows = {addEditRow(grid, 1, kPosition, "RunawayPositionThreshold", "rev", true),
              addEditRow(grid, 2, kTime, "RunawayTimeThreshold", "ms", true),
              addEditRow(grid, 3, kVelocity, "RunawayVelocityDeviation", "rpm", true),
              addEditRow(grid, 4, kCurrent, "RunawayCurrentFactor", nullptr, true)};
    lineEditRunawayPositionThreshold = m_rows[0].edit;
    lineEditRunawayTimeThreshold = m_rows[1].edit;
    lineEditRunawayVelocityDeviation = m_rows[2].edit;
    lineEditRunawayCurrentFactor = m_rows[3].edit;
}

void RunawayLimitPageView::initLanguageText()
{
    setStepText(tr("Runaway limit"));
    m_group->setTitle(tr("Runaway protection"));
    m_labelMode->setText(tr("Runaway fault detection mode") + QLatin1Char(':'));
    m_rows[0].label->setText(tr("Runaway fault position threshold") + QLatin1Char(':'));
    m_rows[1].label->setText(tr("Runaway fault time threshold") + QLatin1Char(':'));
    m_rows[2].label->setText(tr("Runaway fault velocity deviation") + QLatin1Char(':'));
    m_rows[3].label->setText(tr("Runaway fault current factor") + QLatin1Char(':'));
}

const ProtectionStepPage::SEditRow* RunawayLimitPageView::rowOf(const QString& identifier) const
{
    return findRow(m_rows, identifier);
}

bool RunawayLimitPageView::isTimeOverrunDetectMode() const
{
    return comboBoxRunawayDetectMode->currentData(Qt::UserRole).toString() == QLatin1String("0");
}

void RunawayLimitPageView::updateThresholdEditorsByMode()
{
    const bool timeMode = isTimeOverrunDetectMode();
    lineEditRunawayPositionThreshold->setEnabled(!timeMode);
    lineEditRunawayTimeThreshold->setEnabled(timeMode);
}

void RunawayLimitPageView::loadData()
{
    for (const SEditRow& row : m_rows)
        fillRangeLabel(row.range, row.identifier);
    refreshFromCache();
    applyAddressToolTips({{comboBoxRunawayDetectMode, kSection, kMode},
                          {lineEditRunawayCurrentFactor, kSection, kCurrent},
                          {lineEditRunawayPositionThreshold, kSection, kPosition},
                          {lineEditRunawayTimeThreshold, kSection, kTime},
                          {lineEditRunawayVelocityDeviation, kSection, kVelocity}});
}

void RunawayLimitPageView::refreshFromCache()
{
    for (const QString& identifier : {kMode, kCurrent, kPosition, kTime, kVelocity})
        refreshIdentifierFromCache(identifier);
    updateThresholdEditorsByMode();
}

void RunawayLimitPageView::refreshIdentifierFromCache(const QString& identifier)
{
    if (identifier.compare(kMode, Qt::CaseInsensitive) == 0) {
        fillComboBox(comboBoxRunawayDetectMode, kSection, kMode);
        dynamicResizeComboBoxWidth(comboBoxRunawayDetectMode);
        updateThresholdEditorsByMode();
        return;
    }
    if (const SEditRow* row = rowOf(identifier))
        setLineEditValue(row->edit, kSection, row->identifier);
}

void RunawayLimitPageView::onRunawayDetectModeActivated(int index)
{
    updateThresholdEditorsByMode();
    if (!isOnline())
        return;
    const QString old = getParameterValue(kSection, kMode);
    const QString chosen = comboBoxRunawayDetectMode->itemData(index, Qt::UserRole).toString();
    if (chosen == old)
        return;
    modifyParameterValue(kSection, kMode, chosen);
    QString error;
    QPointer<RunawayLimitPageView> self(this);
    if (downloadParameters(kSection, {kMode}, error) || !self)
        return;
    modifyParameterValue(kSection, kMode, old);
    const int found = getComboBoxIndex(comboBoxRunawayDetectMode, old);
    if (found >= 0)
        comboBoxRunawayDetectMode->setCurrentIndex(found);
    updateThresholdEditorsByMode();
    QMessageBox::critical(this, tr("Error"), deviceFunctionFormatParamErrorMessage(m_labelMode->text(), error));
}

void RunawayLimitPageView::editFinished(InputLineEdit* edit, bool onlyWhenEnabled)
{
    if (onlyWhenEnabled && !edit->isEnabled())
        return;
    for (const SEditRow& row : m_rows) {
        if (row.edit == edit)
            downloadBoundLineEdit(edit, kSection, row.identifier, row.label->text());
    }
}

void RunawayLimitPageView::onRunawayCurrentFactorEditingFinished()
{
    editFinished(lineEditRunawayCurrentFactor, false);
}

void RunawayLimitPageView::onRunawayPositionThresholdEditingFinished()
{
    editFinished(lineEditRunawayPositionThreshold, true);
}

void RunawayLimitPageView::onRunawayTimeThresholdEditingFinished()
{
    editFinished(lineEditRunawayTimeThreshold, true);
}

void RunawayLimitPageView::onRunawayVelocityDeviationEditingFinished()
{
    editFinished(lineEditRunawayVelocityDeviation, false);
}

bool RunawayLimitPageView::uploadStepData(bool showErrors, bool)
{
    QVector<DeviceFunctionParamOpDesc> ops{DeviceFunctionParamOpDesc(kMode, m_labelMode->text())};
    for (const SEditRow& row : m_rows)
        ops.append(DeviceFunctionParamOpDesc(row.identifier, row.label->text()));
    return uploadIdentifiers(ops, showErrors);
}

bool RunawayLimitPageView::downloadStepData()
{
    if (!isOnline())
        return false;
    QStringList errors;
    for (const QString& identifier : {kCurrent, kPosition, kTime, kVelocity}) {
        const SEditRow* row = rowOf(identifier);
        if (row->edit->isEnabled() && !row->edit->valueIsValid())
            errors << rangeErrorLine(*row);
    }
    if (warnInvalidRanges(errors)) {
        refreshFromCache();
        return false;
    }
    SPlannedWrite mode{kMode, labelName(m_labelMode), QString()};
    mode.hasValue = comboValue(comboBoxRunawayDetectMode, mode.value);
    QVector<SPlannedWrite> writes{mode};
    for (const QString& identifier : {kPosition, kTime, kVelocity, kCurrent}) {
        const SEditRow* row = rowOf(identifier);
        if (row->edit->isEnabled())
            writes.append({identifier, labelName(row->label), row->edit->text()});
    }
    return downloadPlanned(writes);
}

} // namespace ZELStudio
