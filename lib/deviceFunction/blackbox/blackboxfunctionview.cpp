#include "blackboxfunctionview.h"

#include "blackboxblocks.h"
#include "blackboxfunctionplot.h"
#include "blackboxreadplan.h"
#include "blackboxrecord.h"
#include "blackboxsettingframe.h"
#include "funccommmanage.h"
#include "globalsignalmanager.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "recordingchunkreader.h"
#include "store/zelparsermanager.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace ZELStudio {

namespace {

// Function 16 carries at most this many registers; the channel list takes
// two per channel.
constexpr int kMaxChannalLimit = FuncCommManage::kMaxWriteRegisters / 2;

QByteArray be16(quint16 value)
{
    return BlackboxBlocks::getByteArrayFromInt(value);
}

QPushButton* commandButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(100, 30);
    return button;
}

QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

BlackBoxFunctionView::BlackBoxFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                           QWidget* parent)
    : BaseBlackBoxFunctionView(hw, parent)
{
    setupForm();
    setObjectName(QStringLiteral("TarselBlackBoxFunctionView"));
    initView();
    setDeviceName(deviceName);
    setAxisIndex();
    frameTitle->hide();
}

BlackBoxFunctionView::~BlackBoxFunctionView()
{
    // The worker reads through this page; it must end before the page goes.
    m_stopReading = true;
    m_reading.waitForFinished();
}

void BlackBoxFunctionView::setupForm()
{
    setObjectName(QStringLiteral("BlackBoxFunctionView"));
    resize(1190, 822);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    frameTitle = panel(this, "frameTitle");
    frameTitle->setMinimumHeight(30);
    auto* title = new QHBoxLayout(frameTitle);
    title->setSpacing(10);
    labelMain = new QLabel(frameTitle);
    labelMain->setObjectName(QStringLiteral("labelMain"));
    auto* point = new QLabel(QStringLiteral(">"), frameTitle);
    point->setObjectName(QStringLiteral("labelPoint"));
    labelSub = new QLabel(frameTitle);
    labelSub->setObjectName(QStringLiteral("labelSub"));
    title->addWidget(labelMain);
    title->addWidget(point);
    title->addWidget(labelSub);
    title->addStretch();
    layout->addWidget(frameTitle);

    frameBtn = panel(this, "frameBtn");
    auto* buttons = new QHBoxLayout(frameBtn);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(-1, 6, -1, -1);
    btnReadBlackBoxData = commandButton(frameBtn, "btnReadBlackBoxData");
    btnCleanBlackBoxData = commandButton(frameBtn, "btnCleanBlackBoxData");
    btnGetBlackBoxState = commandButton(frameBtn, "btnGetBlackBoxState");
    btnParamSetting = commandButton(frameBtn, "btnParamSetting");
    btnReadPreviousSetting = commandButton(frameBtn, "btnReadPreviousSetting");
    buttons->addWidget(btnReadBlackBoxData);
    buttons->addWidget(btnCleanBlackBoxData);
    buttons->addWidget(btnGetBlackBoxState);
    buttons->addSpacing(20);
    buttons->addWidget(btnParamSetting);
    buttons->addWidget(btnReadPreviousSetting);
    buttons->addStretch(1);
    layout->addWidget(frameBtn);

    frameMain = panel(this, "frameMain");
    auto* main = new QVBoxLayout(frameMain);
    main->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frameMain, 1);
    QMetaObject::connectSlotsByName(this);
}

void BlackBoxFunctionView::initView()
{
    btnReadBlackBoxData->setText(tr("Read data"));
    btnGetBlackBoxState->setText(tr("Read state"));
    btnCleanBlackBoxData->setText(tr("Clean black box data"));
    btnParamSetting->setText(tr("Write parameter configuration"));
    btnReadPreviousSetting->setText(tr("Read configuration"));
    labelSub->setText(tr("Black box"));
    m_splitter = new QSplitter(Qt::Vertical, frameMain);
    m_splitter->setChildrenCollapsible(true);
    m_settingFrame = new BlackboxSettingFrame(m_splitter, this);
    m_plot = new BlackboxFunctionPlot(m_splitter, nullptr);
    m_splitter->addWidget(m_settingFrame);
    m_splitter->addWidget(m_plot);
    m_splitter->setSizes({50000, 50000});
    frameMain->layout()->addWidget(m_splitter);
    connect(m_settingFrame, &BlackboxSettingFrame::sendToastMsg, this, &BlackBoxFunctionView::showMessageTipsSlot);
}

void BlackBoxFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    if (m_settingFrame)
        m_settingFrame->setDeviceName(name);
}

void BlackBoxFunctionView::loadData()
{
    labelMain->setText(getTreeNodeShowText());
    m_settingFrame->setDeviceName(m_deviceName);
    m_settingFrame->initDeviceFromDescribe();
    m_channalNumLimit = getChannalNumLimit();
    m_settingFrame->setChannalNumLimit(m_channalNumLimit);
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void BlackBoxFunctionView::onlineState()
{
    QSingleton<GlobalSignalManager>::getInstance()->setBlackBoxStartState(false);
    frameBtn->setEnabled(true);
    if (getDeviceConfigChannals() && getBlackboxConfiguration())
        getBlackBoxState();
}

void BlackBoxFunctionView::offlineState()
{
    frameBtn->setEnabled(false);
}

void BlackBoxFunctionView::updateChannelParameterOptionSlot(const QString&)
{
    m_settingFrame->updateChannelListItem();
    m_settingFrame->updateTriggerParamItem();
}

// ---- registers ----

quint16 BlackBoxFunctionView::getChannalNumLimit() const
{
    auto* parser = QSingleton<ZELParserManager>::getInstance();
    const auto description = parser->getMainConfiguration(m_deviceName);
    if (!description)
        return 16;
    return quint16(parser->getDeviceBaseInfo(description->typeNode, QStringLiteral("BlackBoxChannalNumber"),
                                             QStringLiteral("BlackBoxChannalNumberLimit"))
                       .toUInt(nullptr, 10));
}

bool BlackBoxFunctionView::structBlock(const QString& type, Block& block) const
{
    block.members = getStructParameterByIdentifier(type);
    if (block.members.isEmpty())
        return false;
    bool ok = false;
    const uint address = block.members.first().modbusAddress.trimmed().toUInt(&ok, 16);
    if (!ok || address > 0xFFFF)
        return false;
    block.address = be16(quint16(address));
    return true;
}

bool BlackBoxFunctionView::readRegisters(const Block& block, quint16 count, QByteArray& data)
{
    if (!m_funcCommManage)
        return false;
    return m_funcCommManage->readHoldRegisters(m_deviceName, block.address, be16(count), data, 0) == 0;
}

bool BlackBoxFunctionView::writeRegisters(const Block& block, const QByteArray& bytes)
{
    if (!m_funcCommManage)
        return false;
    QByteArray reply;
    return m_funcCommManage->writeMultipleHoldRegister(m_deviceName, block.address, be16(quint16(bytes.size() / 2)),
                                                       bytes, reply, 0)
           == 0;
}

bool BlackBoxFunctionView::getBlackboxDataState()
{
    Block block;
    QByteArray data;
    if (!structBlock(QStringLiteral("BlackBoxStateStruct"), block) || !readRegisters(block, 1, data)
        || data.size() < 2) {
        toast(false, tr("Operator failed"));
        return false;
    }
    if (BlackboxBlocks::getInt16ListFromByteArray(data).first() == 0) {
        m_plot->removeGraphsData();
        toast(false, tr("Black box has no record"));
        return false;
    }
    return true;
}

bool BlackBoxFunctionView::getDeviceConfigChannals()
{
    Block block;
    if (m_channalNumLimit > kMaxChannalLimit || !structBlock(QStringLiteral("BlackBoxChannalStruct"), block))
        return false;
    QByteArray data;
    if (!readRegisters(block, quint16(m_channalNumLimit * 2), data))
        return false;
    m_settingFrame->setChannalValue(data);
    return true;
}

bool BlackBoxFunctionView::setDeviceConfigChannals()
{
    QByteArray bytes = m_settingFrame->getConfigChannalValue();
    if (bytes.isEmpty()) {
        toast(false, tr("Please config channal first"));
        return false;
    }
    Block block;
    if (m_channalNumLimit > kMaxChannalLimit || !structBlock(QStringLiteral("BlackBoxChannalStruct"), block))
        return false;
    const int count = m_settingFrame->getConfigChannalCount();
    if (m_channalNumLimit < count)
        bytes = bytes.left(m_channalNumLimit * 4);
    else
        bytes.append(QByteArray((m_channalNumLimit - count) * 4, '\0'));
    return writeRegisters(block, bytes);
}

bool BlackBoxFunctionView::getBlackboxConfiguration()
{
    Block block;
    if (!structBlock(QStringLiteral("BlackBoxStruct"), block))
        return false;
    int bytes = 0;
    for (const StructValueDesc& member : block.members)
        bytes += member.stringByteSize.toInt(nullptr, 10);
    QByteArray data;
    if (!readRegisters(block, quint16(bytes / 2), data))
        return false;
    m_settingFrame->setConfigValue(data);
    return true;
}

bool BlackBoxFunctionView::setBlackboxConfiguration()
{
    Block block;
    if (!structBlock(QStringLiteral("BlackBoxStruct"), block))
        return false;
    return writeRegisters(block, m_settingFrame->getConfigValue());
}

bool BlackBoxFunctionView::getBlackBoxState()
{
    Block block;
    if (!structBlock(QStringLiteral("BlackBoxStateStruct"), block))
        return false;
    QByteArray data;
    if (!readRegisters(block, quint16(block.members.size()), data))
        return false;
    m_settingFrame->setStateValue(data);
    return true;
}

// ---- buttons ----

bool BlackBoxFunctionView::busyWarning()
{
    if (!m_bIsReadingData)
        return false;
    QMessageBox::warning(this, tr("Warning"), tr("The black box data is being read，Please try again later"),
                         QMessageBox::Ok);
    return true;
}

void BlackBoxFunctionView::on_btnGetBlackBoxState_clicked()
{
    if (busyWarning())
        return;
    const bool ok = getBlackBoxState();
    toast(ok, ok ? tr("Operator successful") : tr("Operator failed"));
}

void BlackBoxFunctionView::on_btnReadPreviousSetting_clicked()
{
    if (busyWarning())
        return;
    const bool ok = getDeviceConfigChannals() && getBlackboxConfiguration();
    toast(ok, ok ? tr("Operator successful") : tr("Operator failed"));
}

void BlackBoxFunctionView::on_btnParamSetting_clicked()
{
    if (busyWarning())
        return;
    if (!m_settingFrame->isValidTriggerParam()) {
        toast(false, tr("Please select a valid trigger parameter"));
        return;
    }
    const bool ok = setDeviceConfigChannals() && setBlackboxConfiguration();
    if (ok)
        getBlackBoxState();
    toast(ok, ok ? tr("Operator successful") : tr("Operator failed"));
}

void BlackBoxFunctionView::on_btnCleanBlackBoxData_clicked()
{
    if (busyWarning())
        return;
    // Without the enable register there is nothing safe to write: register
    // 0 is some other setting of the drive.
    const StructValueDesc member =
        getComponentParameterByIdentifier(QStringLiteral("BlackBoxStruct"), QStringLiteral("BlackboxSimpleEnable"));
    bool ok = false;
    const uint address = member.modbusAddress.trimmed().toUInt(&ok, 16);
    if (ok && address <= 0xFFFF && m_funcCommManage) {
        QByteArray reply;
        ok = m_funcCommManage->writeSingleHoldRegister(m_deviceName, be16(quint16(address)), be16(2), reply,
                                                       getAxisIndex())
             == 0;
    } else {
        ok = false;
    }
    if (ok) {
        getBlackBoxState();
        m_settingFrame->cleanRecord();
    }
    toast(ok, ok ? tr("Operator successful") : tr("Operator failed"));
}

void BlackBoxFunctionView::finishReadOut(const QString& failure)
{
    m_bIsReadingData = false;
    btnReadBlackBoxData->setText(tr("Read data"));
    if (!failure.isEmpty())
        toast(false, failure);
}

void BlackBoxFunctionView::on_btnReadBlackBoxData_clicked()
{
    if (busyWarning())
        return;
    m_bIsReadingData = true;
    btnReadBlackBoxData->setText(tr("Data reading") + QStringLiteral("..."));
    if (!getBlackboxDataState()) {
        finishReadOut(QString());
        return;
    }
    if (!getDeviceConfigChannals()) {
        finishReadOut(tr("Operator failed"));
        return;
    }
    m_channalList = m_settingFrame->getConfChannalList();
    m_plot->setChannalsInfo(m_channalList);
    // The record's rows as the plot decodes them; no channels, or a list
    // from the drive wider than one request, leave nothing to read.
    const BlackboxReadPlan plan(BlackboxRecord::rowWidth(m_channalList));
    const QVector<StructValueDesc> address = getStructParameterByIdentifier(QStringLiteral("BlackBoxDataAddressStruct"));
    if (!plan.valid() || address.isEmpty()) {
        finishReadOut(tr("Operator failed"));
        return;
    }
    const unsigned start = address.first().defaultValue.trimmed().toUInt(nullptr, 16);
    const int expected = plan.totalLength;
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, expected] {
        finishReadOut(QString());
        if (watcher->isCanceled()) {
            watcher->deleteLater();
            return;
        }
        const QByteArray bytes = watcher->result();
        if (bytes.size() == expected) {
            m_plot->setFrequency(m_settingFrame->getFrequency());
            m_plot->setScopeData(bytes);
            toast(true, tr("Operator successful"));
        } else {
            toast(false, tr("Operator failed"));
        }
        watcher->deleteLater();
    });
    m_stopReading = false;
    const int chunk = plan.chunkLength;
    m_reading = QtConcurrent::run([this, expected, chunk, start] {
        return readBlackBoxScopeData(expected, chunk, start);
    });
    watcher->setFuture(m_reading);
}

QByteArray BlackBoxFunctionView::readBlackBoxScopeData(int totalLength, int chunkLength, unsigned startAddress)
{
    QByteArray data;
    RecordingChunkOptions options;
    options.startOffset = int(startAddress);
    options.totalLength = totalLength;
    options.chunkLength = chunkLength;
    options.stopFlag = &m_stopReading;
    options.requestErrorLog = tr("Black box data read failed, error %1");
    options.lengthErrorLog = tr("Black box data reply too short: %1 bytes");
    RecordingChunkReader::read(*this, m_deviceName, options, data);
    return data;
}

} // namespace ZELStudio
