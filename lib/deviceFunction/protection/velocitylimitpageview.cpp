#include "velocitylimitpageview.h"

#include "devicefunctionasyncparameterreader.h"
#include "inputLineEdit.h"
#include "log.h"
#include "menuactionmanager.h"
#include "qsingleton.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace ZELStudio {

namespace {
const QString kSection = QStringLiteral("SpeedLimitValueParameter");
const QString kMotorMax = QStringLiteral("MSPEED");
const QString kMax = QStringLiteral("VMAX");
const QString kUserLimit = QStringLiteral("VLIM");
const QString kDeviation = QStringLiteral("VEMAX");
const QString kDeviationTime = QStringLiteral("VETIME");
} // namespace

VelocityLimitPageView::VelocityLimitPageView(QWidget* parent)
    : ProtectionStepPage(kSection, parent)
    , m_reader(new DeviceFunctionAsyncParameterReader(this))
{
    setupUi();
    lineEditMaxVelocity->setEnabled(false);
    connect(lineEditMotorMaxVelocity, &QLineEdit::editingFinished, this,
            &VelocityLimitPageView::onMotorMaxVelocityEditingFinished);
    connect(lineEditUserVelocityLimit, &QLineEdit::editingFinished, this,
            &VelocityLimitPageView::onUserVelocityLimitEditingFinished);
    connect(lineEditVelocityOverDeviationThreshold, &QLineEdit::editingFinished, this,
            &VelocityLimitPageView::onVelocityOverDeviationThresholdEditingFinished);
    connect(lineEditVelocityOverDeviationTime, &QLineEdit::editingFinished, this,
            &VelocityLimitPageView::onVelocityOverDeviationTimeEditingFinished);
    installCtrlEventFilter();
    connect(m_reader, &DeviceFunctionAsyncParameterReader::identifierRead, this,
            &VelocityLimitPageView::onMaxVelocityIdentifierRead);
    initLanguageText();
}

VelocityLimitPageView::~VelocityLimitPageView()
{
    releaseEditors();
    stopMaxVelocityPolling();
}

void VelocityLimitPageView::setupUi()
{
    setObjectName(QStringLiteral("VelocityLimitPageView"));
    resize(780, 420);
    QGridLayout* grid = setupSingleGroupForm("groupBoxVelocityLimit", "gridLayoutVelocityLimit", m_group);
    m_rows = {addEditRow(grid, 0, kMotorMax, "MotorMaxVelocity", "rpm", true),
              addEditRow(grid, 1, kMax, "MaxVelocity", "rpm", false),
              addEditRow(grid, 2, kUserLimit, "UserVelocityLimit", "rpm", true),
              addEditRow(grid, 3, kDeviation, "VelocityOverDeviationThreshold", "rpm", true),
              addEditRow(grid, 4, kDeviationTime, "VelocityOverDeviationTime", "ms", true)};
    lineEditMotorMaxVelocity = m_rows[0].edit;
    lineEditMaxVelocity = m_rows[1].edit;
    lineEditUserVelocityLimit = m_rows[2].edit;
    lineEditVelocityOverDeviationThreshold = m_rows[3].edit;
    lineEditVelocityOverDeviationTime = m_rows[4].edit;
    for (int i = 2; i < m_rows.size(); ++i)
        m_rows[i].edit->setFixedSize(150, 25);
}

void VelocityLimitPageView::initLanguageText()
{
    setStepText(tr("Velocity limit"));
    m_group->setTitle(tr("Velocity settings"));
    m_rows[0].label->setText(tr("Motor maximum speed") + QLatin1Char(':'));
    m_rows[1].label->setText(tr("Maximum velocity") + QLatin1Char(':'));
    m_rows[2].label->setText(tr("User velocity limit") + QLatin1Char(':'));
    m_rows[3].label->setText(tr("Velocity over-deviation threshold") + QLatin1Char(':'));
    m_rows[4].label->setText(tr("Velocity over-deviation time") + QLatin1Char(':'));
}

const ProtectionStepPage::SEditRow* VelocityLimitPageView::rowOf(const QString& identifier) const
{
    return findRow(m_rows, identifier);
}

void VelocityLimitPageView::loadData()
{
    QVector<DeviceFunctionAddressTipBinding> tips;
    for (const SEditRow& row : m_rows) {
        fillRangeLabel(row.range, row.identifier);
        tips.append({row.edit, kSection, row.identifier});
    }
    refreshFromCache();
    applyAddressToolTips(tips);
}

void VelocityLimitPageView::refreshFromCache()
{
    for (const SEditRow& row : m_rows)
        refreshIdentifierFromCache(row.identifier);
}

void VelocityLimitPageView::refreshIdentifierFromCache(const QString& identifier)
{
    if (const SEditRow* row = rowOf(identifier))
        setLineEditValue(row->edit, kSection, row->identifier);
}

void VelocityLimitPageView::offlineState()
{
    stopMaxVelocityPolling();
    ProtectionStepPage::offlineState();
}

void VelocityLimitPageView::onEnterStep()
{
    if (isOnline() && isVisible())
        startMaxVelocityPolling();
}

void VelocityLimitPageView::onLeaveStep()
{
    stopMaxVelocityPolling();
}

void VelocityLimitPageView::startMaxVelocityPolling()
{
    startLivePolling(m_reader, {kMax});
}

void VelocityLimitPageView::stopMaxVelocityPolling()
{
    if (m_reader)
        m_reader->stopPolling();
}

void VelocityLimitPageView::onMaxVelocityIdentifierRead(const QString& parameterName, const QString& identifier)
{
    if (parameterName.compare(kSection, Qt::CaseInsensitive) == 0
        && identifier.compare(kMax, Qt::CaseInsensitive) == 0)
        setLineEditValue(lineEditMaxVelocity, kSection, kMax);
}

void VelocityLimitPageView::triggerDriveConfigAction()
{
    if (QAction* action = QSingleton<MenuActionManager>::getInstance()->getAction(MenuActionManager::DriveConfig))
        emit action->triggered(false);
}

bool VelocityLimitPageView::syncUploadUserVelocityIfNeeded()
{
    bool motorOk = false;
    bool userOk = false;
    const double motor = getParameterValue(kSection, kMotorMax).toDouble(&motorOk);
    const double user = getParameterValue(kSection, kUserLimit).toDouble(&userOk);
    if (!motorOk || !userOk || motor >= user)
        return true;
    // The drive clamps the user limit to the motor's maximum speed.
    QString error;
    QPointer<VelocityLimitPageView> self(this);
    const bool ok = uploadParameters(kSection, {kUserLimit}, error);
    if (!self)
        return ok;
    if (ok)
        setLineEditValue(lineEditUserVelocityLimit, kSection, kUserLimit);
    else
        ZELLogger::writeLogInfo(1, QStringLiteral("VelocityLimitPageView sync VLIM upload failed: %1").arg(error),
                                false);
    return ok;
}

void VelocityLimitPageView::afterWritten(const QString& identifier)
{
    if (identifier.compare(kMotorMax, Qt::CaseInsensitive) == 0)
        syncUploadUserVelocityIfNeeded();
    else if (identifier.compare(kUserLimit, Qt::CaseInsensitive) == 0)
        triggerDriveConfigAction();
}

void VelocityLimitPageView::onMotorMaxVelocityEditingFinished()
{
    QPointer<VelocityLimitPageView> self(this);
    downloadBoundLineEdit(lineEditMotorMaxVelocity, kSection, kMotorMax, m_rows[0].label->text(), [self]() {
        if (self)
            self->syncUploadUserVelocityIfNeeded();
    });
}

void VelocityLimitPageView::onUserVelocityLimitEditingFinished()
{
    QPointer<VelocityLimitPageView> self(this);
    downloadBoundLineEdit(lineEditUserVelocityLimit, kSection, kUserLimit, m_rows[2].label->text(), [self]() {
        if (self)
            self->triggerDriveConfigAction();
    });
}

void VelocityLimitPageView::onVelocityOverDeviationThresholdEditingFinished()
{
    downloadBoundLineEdit(lineEditVelocityOverDeviationThreshold, kSection, kDeviation, m_rows[3].label->text());
}

void VelocityLimitPageView::onVelocityOverDeviationTimeEditingFinished()
{
    downloadBoundLineEdit(lineEditVelocityOverDeviationTime, kSection, kDeviationTime, m_rows[4].label->text());
}

bool VelocityLimitPageView::uploadStepData(bool showErrors, bool readAll)
{
    QVector<DeviceFunctionParamOpDesc> ops;
    for (const SEditRow& row : m_rows) {
        if (row.identifier != kMax || readAll)
            ops.append(DeviceFunctionParamOpDesc(row.identifier, row.label->text()));
    }
    return uploadIdentifiers(ops, showErrors);
}

bool VelocityLimitPageView::downloadStepData()
{
    if (!isOnline())
        return false;
    QStringList errors;
    QVector<SPlannedWrite> writes;
    for (const SEditRow& row : m_rows) {
        if (row.identifier == kMax)
            continue;
        const QString line = rangeErrorLine(row);
        if (!line.isEmpty())
            errors << line;
        writes.append({row.identifier, labelName(row.label), row.edit->text()});
    }
    if (warnInvalidRanges(errors)) {
        refreshFromCache();
        return false;
    }
    QPointer<VelocityLimitPageView> self(this);
    return downloadPlanned(writes, [self](const QString& identifier) {
        if (self)
            self->afterWritten(identifier);
    });
}

} // namespace ZELStudio
