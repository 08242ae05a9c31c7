#include "autotunefunctionview1.h"

#include "autotunereadrequest.h"
#include "baseautotunesteppageview.h"
#include "customdatadesc.h"
#include "deviceparsemanage.h"
#include "funccommmanage.h"
#include "log.h"
#include "ui_autotunefunctionview1.h"

#include <QDebug>
#include <QMessageBox>
#include <QStackedWidget>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

const QString kStartSection = QStringLiteral("AutoTuneStartParameter");
const QString kStateSection = QStringLiteral("AutoTuneStateParameter");
const QString kMonitorSection = QStringLiteral("AutoTuneParameterMonitorListParameter");
const QString kSettingSection = QStringLiteral("AutoTuneParameterSettingParameter");
const QString kDownloadSection = QStringLiteral("DownloadAutoTuneParameter");
const QString kStatus = QStringLiteral("AutoTuneStatus");
const QString kShowList = QStringLiteral("ShowAutoTuneParameterList");
const QString kListType = QStringLiteral("AutoTuneParameterListStruct");
const QString kFineTuningListType = QStringLiteral("AutoTuneFinetuningModeParameterListStruct");

constexpr int kStatusFailed = 4;
constexpr int kStatusSucceeded = 5;
constexpr int kBusCommandInterface = 1;

struct CodeItem {
    int code;
    const QString& section;
    const char* identifier;
    ZELDebugger::CommandPriority priority;
};

// What each request code reads. The state and the iteration count go to
// the preferred queue, so they overtake monitor reads still queued.
const CodeItem kCodeItems[] = {
    {19, kStateSection, "AutoTuneStatus", ZELDebugger::AppendPrece},
    {20, kStateSection, "AutoTuneIterationCount", ZELDebugger::AppendPrece},
    {21, kStateSection, "AutoTuneMaxCurrent", ZELDebugger::AppendBehind},
    {22, kMonitorSection, "MotorLoadInertiaRatio", ZELDebugger::AppendBehind},
    {23, kMonitorSection, "PositionLoopProportional", ZELDebugger::AppendBehind},
    {24, kMonitorSection, "SpeedLoopBandwidth", ZELDebugger::AppendBehind},
    {25, kMonitorSection, "SpeedLoopTimeConstant", ZELDebugger::AppendBehind},
    {26, kMonitorSection, "TorqueCommandFilterFrequency", ZELDebugger::AppendBehind},
};

const CodeItem* codeItem(int code)
{
    for (const CodeItem& item : kCodeItems)
        if (item.code == code)
            return &item;
    return nullptr;
}

} // namespace

AutoTuneFunctionView1::AutoTuneFunctionView1(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                             QWidget* parent)
    : BaseAutoTuneFunctionView(deviceName, hw, parent)
    , ui(new Ui_AutoTuneFunctionView1)
{
    ui->setupUi(this);
    connect(ui->pushBtnUse, &QPushButton::clicked, this, &AutoTuneFunctionView1::onPushButtonUseClicked);
    connect(this, &BaseAutoTuneFunctionView::completeAutoTuneSignal, this,
            &AutoTuneFunctionView1::onCompleteAutoTune);
    hostPages(QString(), ui->stackedWidget, ui->horizontalLayout_3, ui->pushBtnPrevious, ui->pushBtnNext,
              ui->pushBtnUse, true);
}

AutoTuneFunctionView1::~AutoTuneFunctionView1()
{
    closeWizard();
    delete ui;
}

void AutoTuneFunctionView1::loadData()
{
    followLinkState();
}

void AutoTuneFunctionView1::initLanguageText()
{
    setWizardButtonTexts();
}

void AutoTuneFunctionView1::onlineState()
{
    if (!isRX7TLCDevice()) {
        haltAutoTune();
        emit stopedAutoTune();
        stopCollect();
    } else if (isRunning()) {
        // The text drive's run goes on through a lost link; its answers in
        // flight were withdrawn, so polling starts over.
        m_cycle.clear();
        startAutoTuneTimer(true, 0);
    }
    if (!m_listPageView.isEmpty())
        jumpPageView(0);
    updateBtnShow();
    ui->pushBtnUse->setEnabled(true);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void AutoTuneFunctionView1::offlineState()
{
    startAutoTuneTimer(false, 0);
    m_cycle.clear();
    ui->pushBtnUse->setEnabled(false);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    clearAllCommandByCaller(m_deviceName);
}

void AutoTuneFunctionView1::stopCollect()
{
    emit stopedCollect();
}

void AutoTuneFunctionView1::refuse(const QString& text)
{
    emit stopedAutoTune();
    QMessageBox::critical(this, tr("Error"), text);
}

bool AutoTuneFunctionView1::checkTextDrive()
{
    QString error;
    if (getServoBusCommInterface(error) == kBusCommandInterface) {
        const auto answer = QMessageBox::question(
            this, tr("Warning"),
            tr("Auto-tuning requires switching to serial command interface mode，do you want to continue?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            emit stopedAutoTune();
            return false;
        }
        if (!setServoBusCommInterface(0, error)) {
            refuse(error);
            return false;
        }
    }
    modifyParameterValue(kStartSection, QStringLiteral("PCMDType"), QStringLiteral("1"));
    if (!downloadParameters(kStartSection, {QStringLiteral("PCMDTYPE")}, error)) {
        refuse(error);
        return false;
    }
    return true;
}

bool AutoTuneFunctionView1::checkRegisterDrive()
{
    int status = -1;
    QString error;
    if (!isReadyToCompleteStateForServo(status, error)) {
        refuse(error);
        return false;
    }
    return true;
}

QSet<QString> AutoTuneFunctionView1::tunedTypes(const QString& mode) const
{
    if (mode == QLatin1String("1"))
        return {kListType, kFineTuningListType};
    return {kListType};
}

void AutoTuneFunctionView1::startAutoTune()
{
    if (isRunning())
        return;
    // Without the state's address no read could ever end the run: the
    // drive would tune on with nobody watching.
    if (getParamterItemCustomData(kStateSection, kStatus).modbusAddress.trimmed().isEmpty()) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Auto tune not started: %1 of %2 has no address")
                                       .arg(kStatus, kStateSection), false);
        refuse(tr("Auto tune cannot start: the item %1 has no address").arg(kStatus));
        return;
    }
    if (!(isRX7TLCDevice() ? checkTextDrive() : checkRegisterDrive()))
        return;
    const QString mode = getParameterValue(kSettingSection, QStringLiteral("AutoTuneModeSelection"));
    uploadAutoTuneParameter(tunedTypes(mode), {QStringLiteral("BEFORECHANGE")});
    if (!enableAutoTune(true)) {
        refuse(m_funcCommManage->getErrorMessage());
        return;
    }
    modifyParameterValue(kStartSection, kShowList, QStringLiteral("0"));
    emit updateAutoTuneParameterSignal(mode);
    emit startedAutoTune();
    m_cycle.clear();
    m_bStopAutoTune = false;
    startAutoTuneTimer(true, 0);
}

void AutoTuneFunctionView1::stopAutoTune()
{
    haltAutoTune();
    emit stopedAutoTune();
}

void AutoTuneFunctionView1::onAutoTuneTimeOut()
{
    if (!isRunning() || !m_cycle.isEmpty())
        return;
    const CustomDataDesc item = getParamterItemCustomData(kStateSection, kStatus);
    const qint64 id = readDataAsyn(kStatusCode, item.modbusAddress, item.byteSize.toInt(nullptr, 10),
                                   ZELDebugger::AppendPrece);
    if (id == -1) {
        // Not queued (link busy or going down): tried again next period.
        startAutoTuneTimer(true, kPollIntervalMs);
        return;
    }
    m_cycle.insert(id);
}

void AutoTuneFunctionView1::uploadAutoTuneMonitorParameterAsyn()
{
    for (int code = kFirstMonitorCode; code <= kLastMonitorCode; ++code) {
        const CodeItem* entry = codeItem(code);
        const CustomDataDesc item = getParamterItemCustomData(entry->section, QLatin1String(entry->identifier));
        const qint64 id =
            readDataAsyn(code, item.modbusAddress, item.byteSize.toInt(nullptr, 10), entry->priority);
        if (id != -1)
            m_cycle.insert(id);
    }
}

void AutoTuneFunctionView1::cycleReadDone(qint64 id)
{
    if (!m_cycle.remove(id))
        return;
    if (m_cycle.isEmpty() && isRunning())
        startAutoTuneTimer(true, kPollIntervalMs);
}

QString AutoTuneFunctionView1::getVarComSendData(int code) const
{
    const CodeItem* entry = codeItem(code);
    if (!entry)
        return QString();
    return getParamterItemCustomData(entry->section, QLatin1String(entry->identifier)).modbusAddress
           + QStringLiteral("\r\n");
}

void AutoTuneFunctionView1::getModbusSendData(int code, QString& dataType, QString& byteSize, int& decimals) const
{
    const CodeItem* entry = codeItem(code);
    if (!entry)
        return;
    const QString identifier = QLatin1String(entry->identifier);
    const CustomDataDesc item = getParamterItemCustomData(entry->section, identifier);
    dataType = m_deviceParseManage ? m_deviceParseManage->getIdentifierType(entry->section, identifier) : QString();
    const QString base = getDataBaseType(dataType);
    if (!base.isEmpty())
        dataType = base;
    byteSize = item.byteSize;
    decimals = item.decimalPoint.toInt();
}

void AutoTuneFunctionView1::handleData(DeviceBase::ErrorType error, qint64 id,
                                       const DeviceBase::CommandBaseFrame& reply)
{
    const int code = getCommFunctionCode(id);
    if (code == -1) {
        ZELLogger::writeLogInfo(2, QStringLiteral("自调整异步读取失败,功能码不存在"), false);
        return;
    }
    // Only the state read of the cycle under way may end the run; one of
    // an earlier run or a stopped one is not looked at.
    const bool currentStatus = code == kStatusCode && m_cycle.contains(id);
    const auto fail = [this, code, currentStatus](const QString& log) {
        ZELLogger::writeLogInfo(2, log, false);
        if (currentStatus && isRunning())
            stopAutoTuneThread(tr("Auto tune status error"));
    };
    if (error != 0) {
        deleteCommFunctionCode(id);
        fail(QStringLiteral("自调整异步读取失败，错误码[%1]，功能码[%2]").arg(int(error)).arg(code));
        cycleReadDone(id);
        return;
    }
    if (reply.rtuFunction == 3 || reply.tcpFunction == 3 || reply.commandCode == 3) {
        QString type;
        QString byteSize;
        int decimals = 0;
        getModbusSendData(code, type, byteSize, decimals);
        QString text;
        switch (decodeAutoTuneRegisterReply(reply.data, type, byteSize.toInt(), decimals, text)) {
        case AutoTuneRegisterReply::Decoded:
            if (code != kStatusCode || currentStatus)
                updateMonitorData(code, text);
            break;
        case AutoTuneRegisterReply::Empty:
            fail(QStringLiteral("自调整异步读取失败,返回数据长度为0,功能码[%1]").arg(code));
            break;
        case AutoTuneRegisterReply::WrongCount:
            fail(QStringLiteral("自调整异步读取失败,返回数据有误,功能码[%1]").arg(code));
            break;
        }
    } else if (reply.commandCode == DeviceBase::TEXT_COMMAND) {
        QString value;
        QString unit;
        const QString type = code == kStatusCode ? QStringLiteral("std:string") : QString();
        if (m_funcCommManage->uploadSplitModbusASCIIData(getVarComSendData(code), QString::fromLatin1(reply.data),
                                                         value, unit, type)) {
            if (code != kStatusCode || currentStatus)
                updateMonitorData(code, value);
        } else {
            fail(QStringLiteral("自调整异步读取失败,返回数据有误,功能码[%1],返回[%2]")
                     .arg(code)
                     .arg(m_funcCommManage->getErrorMessage().replace(QStringLiteral("\r\n"), QStringLiteral("###"))));
        }
    }
    deleteCommFunctionCode(id);
    cycleReadDone(id);
}

void AutoTuneFunctionView1::updateMonitorData(int code, const QString& value)
{
    const CodeItem* entry = codeItem(code);
    if (!entry)
        return;
    if (code != kStatusCode) {
        modifyParameterValue(entry->section, QLatin1String(entry->identifier), value);
        emit updateAutoTuneStateSignal();
        return;
    }
    // A state that comes in after the run has ended is dropped.
    if (!isRunning())
        return;
    modifyParameterValue(kStateSection, kStatus, value);
    emit updateAutoTuneStateSignal();
    uploadAutoTuneMonitorParameterAsyn();
    bool failed = false;
    bool succeeded = false;
    if (isRX7TLCDevice()) {
        succeeded = value.compare(QLatin1String("TUNE DONE"), Qt::CaseInsensitive) == 0;
        failed = value.startsWith(QLatin1String("TUNE ABORT"), Qt::CaseInsensitive);
    } else {
        const int status = value.toInt(nullptr, 10);
        succeeded = status == kStatusSucceeded;
        failed = status == kStatusFailed;
    }
    if (!failed && !succeeded)
        return;
    if (succeeded)
        modifyParameterValue(kStartSection, kShowList, QStringLiteral("1"));
    stopAutoTuneThread(succeeded ? QString() : tr("Auto tune failed"));
}

void AutoTuneFunctionView1::stopAutoTuneThread(const QString& message)
{
    m_bStopAutoTune = true;
    startAutoTuneTimer(false, 0);
    // Queued to this window: it runs after the answer being handled, and
    // never once the window is gone.
    QMetaObject::invokeMethod(
        this, [this, message]() { emit completeAutoTuneSignal(message); }, Qt::QueuedConnection);
}

void AutoTuneFunctionView1::onCompleteAutoTune(const QString& errorMessage)
{
    haltAutoTune();
    emit stopedAutoTune();
    if (errorMessage.isEmpty()) {
        const QString mode = getParameterValue(kSettingSection, QStringLiteral("AutoTuneModeSelection"));
        if (getParameterValue(kStartSection, kShowList) == QLatin1String("1")) {
            qDebug() << "Auto tune success";
            uploadAutoTuneParameter(tunedTypes(mode), {QStringLiteral("AFTERCHANGE")});
            emit updateAutoTuneParameterSignal(mode);
        }
        return;
    }
    if (isOnline())
        QMessageBox::critical(this, tr("Error"), errorMessage);
}

void AutoTuneFunctionView1::onPushButtonUseClicked()
{
    if (!isCanContinueExec(ui->stackedWidget->currentIndex()))
        return;
    insertCommParameterItems(kDownloadSection, {QStringLiteral("DOWNLOADAUTOTUNEPARAM")}, true);
    if (downloadData(kDownloadSection))
        QMessageBox::information(this, tr("Tips"), tr("Operator successful"));
    else
        QMessageBox::critical(this, tr("Error"), m_funcCommManage->getErrorMessage());
}

} // namespace ZELStudio
