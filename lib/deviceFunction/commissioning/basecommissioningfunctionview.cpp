#include "basecommissioningfunctionview.h"

#include "baseautotunesteppageview.h"
#include "customdatadesc.h"
#include "dataTypeConversion.h"
#include "funccommmanage.h"
#include "log.h"
#include "stepinfowidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

BaseCommissioningFunctionView::BaseCommissioningFunctionView(const QString& deviceName,
                                                             std::shared_ptr<HardwareConfiguration> hw,
                                                             QWidget* parent)
    : BaseAutoTuneFunctionView(deviceName, hw, parent)
{
    buildForm();
}

BaseCommissioningFunctionView::~BaseCommissioningFunctionView() = default;

void BaseCommissioningFunctionView::buildForm()
{
    resize(768, 559);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    m_frameBtn = new QFrame(this);
    m_frameBtn->setObjectName(QStringLiteral("frameBtn"));
    m_frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frameBtn->setMinimumSize(0, 40);
    m_frameBtn->setFrameShape(QFrame::StyledPanel);
    m_frameBtn->setFrameShadow(QFrame::Raised);
    auto* horizontalLayout = new QHBoxLayout(m_frameBtn);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    const QMargins margins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(9, 6, margins.right(), 6);
    m_horizontalLayout_3 = new QHBoxLayout();
    m_horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout->addLayout(m_horizontalLayout_3);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(m_frameBtn);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 748, 448);
    auto* verticalLayout_2 = new QVBoxLayout(contents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(contents);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    verticalLayout_2->addWidget(m_stackedWidget);
    scrollArea->setWidget(contents);
    verticalLayout->addWidget(scrollArea);

    m_frameBtn_2 = new QFrame(this);
    m_frameBtn_2->setObjectName(QStringLiteral("frameBtn_2"));
    m_frameBtn_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frameBtn_2->setFrameShape(QFrame::StyledPanel);
    m_frameBtn_2->setFrameShadow(QFrame::Raised);
    auto* horizontalLayout_2 = new QHBoxLayout(m_frameBtn_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(0, 6, 0, 6);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pushBtnPrevious = new QPushButton(m_frameBtn_2);
    m_pushBtnPrevious->setObjectName(QStringLiteral("pushBtnPrevious"));
    m_pushBtnPrevious->setMinimumSize(100, 25);
    horizontalLayout_2->addWidget(m_pushBtnPrevious);
    m_pushBtnNext = new QPushButton(m_frameBtn_2);
    m_pushBtnNext->setObjectName(QStringLiteral("pushBtnNext"));
    m_pushBtnNext->setMinimumSize(100, 25);
    horizontalLayout_2->addWidget(m_pushBtnNext);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(m_frameBtn_2);

    initLanguageText();
    connect(m_pushBtnPrevious, &QPushButton::clicked, this, &BaseCommissioningFunctionView::onPushButtonPreviousClicked);
    connect(m_pushBtnNext, &QPushButton::clicked, this, &BaseCommissioningFunctionView::onPushButtonNextClicked);
}

void BaseCommissioningFunctionView::initLanguageText()
{
    m_pushBtnPrevious->setText(tr("Previous step"));
    m_pushBtnNext->setText(tr("Next step"));
}

void BaseCommissioningFunctionView::initPageWidget()
{
    // Pages of an earlier call stay children of the window.
    m_listPageView = createPages();
    buildStepIndicators();
}

void BaseCommissioningFunctionView::addStackWidget()
{
    initPageWidget();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView)) {
        page->setDeviceName(m_deviceName);
        page->setHardwareConfiguration(getHardwareConfiguration(), true);
        page->setAxisIndex();
        page->loadData();
        m_stackedWidget->addWidget(page);
        connectPage(page);
    }
    for (StepInfoWidget* step : qAsConst(m_listStepInfoWidget))
        m_horizontalLayout_3->addWidget(step);
    if (m_stackedWidget->count() > 0)
        jumpPageView(0);
    updateBtnShow();
}

void BaseCommissioningFunctionView::jumpPageView(int index)
{
    if (index < 0 || index >= m_stackedWidget->count())
        return;
    m_stackedWidget->setCurrentIndex(index);
    for (int i = 0; i < m_listStepInfoWidget.size(); ++i)
        m_listStepInfoWidget.at(i)->setStepEnable(i <= index);
}

void BaseCommissioningFunctionView::updateBtnShow()
{
    const int count = m_stackedWidget->count();
    const int current = m_stackedWidget->currentIndex();
    m_pushBtnPrevious->setEnabled(current > 0);
    m_pushBtnNext->setEnabled(current >= 0 && current < count - 1);
}

void BaseCommissioningFunctionView::onPushButtonPreviousClicked()
{
    jumpPageView(m_stackedWidget->currentIndex() - 1);
    updateBtnShow();
}

void BaseCommissioningFunctionView::onPushButtonNextClicked()
{
    const int current = m_stackedWidget->currentIndex();
    if (!isCanContinueExec(current))
        return;
    jumpPageView(current + 1);
    updateBtnShow();
}

void BaseCommissioningFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->setDeviceName(name);
}

BaseCommissioningFunctionView::PollResult BaseCommissioningFunctionView::pollState(int code,
                                                                                   const CustomDataDesc& item)
{
    if (m_pollId != -1 && m_pollGeneration == m_runGeneration && m_pollSent.elapsed() <= m_pollExpiryMs)
        return PollResult::Skipped;
    if (m_pollId != -1) {
        ZELLogger::writeLogInfo(
            2, tr("State read timed out without reply, request [%1], function code [%2]").arg(m_pollId).arg(code),
            false);
        deleteCommFunctionCode(m_pollId);
        m_pollId = -1;
    }
    const qint64 id = readDataAsyn(code, item.modbusAddress, item.byteSize.toInt(nullptr, 10),
                                   ZELDebugger::AppendPrece);
    if (id == -1)
        return PollResult::Refused;
    m_pollId = id;
    m_pollGeneration = m_runGeneration;
    m_pollExpiryMs = lastReadBudgetMs();
    m_pollSent.start();
    return PollResult::Queued;
}

bool BaseCommissioningFunctionView::takePollReply(qint64 id)
{
    if (id != m_pollId || m_pollId == -1)
        return false;
    m_pollId = -1;
    return m_pollGeneration == m_runGeneration;
}

void BaseCommissioningFunctionView::forgetPoll()
{
    if (m_pollId != -1)
        deleteCommFunctionCode(m_pollId);
    m_pollId = -1;
}

void BaseCommissioningFunctionView::withdrawRequests()
{
    forgetPoll();
    clearAllCommandByCaller(m_deviceName);
}

QString BaseCommissioningFunctionView::withoutLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("###"));
}

void BaseCommissioningFunctionView::handleData(DeviceBase::ErrorType error, qint64 requestId,
                                               const DeviceBase::CommandBaseFrame& reply)
{
    const QString subject = logSubject();
    const int code = getCommFunctionCode(requestId);
    if (code == -1) {
        ZELLogger::writeLogInfo(2, tr("%1异步读取失败,功能码不存在").arg(subject), false);
        return;
    }
    // A reply to a read of an earlier run, or one that came after the run
    // ended, must not end or complete anything.
    if (!isCurrentReply(code, requestId)) {
        deleteCommFunctionCode(requestId);
        ZELLogger::writeLogInfo(
            2, tr("%1过期回复已忽略,错误码[%2],功能码[%3]").arg(subject).arg(int(error)).arg(code), false);
        return;
    }
    const auto fail = [this, code](const QString& log) {
        ZELLogger::writeLogInfo(2, log, false);
        runReadFailed(code);
    };
    if (error != 0) {
        deleteCommFunctionCode(requestId);
        fail(tr("%1异步读取失败，错误码[%2]，功能码[%3]").arg(subject).arg(int(error)).arg(code));
        return;
    }
    QString section;
    QString identifier;
    readItem(code, section, identifier);
    QString value;
    QString detail;
    switch (decodeItemReply(reply, section, identifier, value, detail)) {
    case ReplyValue::Decoded:
        updateMonitorData(code, value);
        break;
    case ReplyValue::Empty:
        fail(tr("%1异步读取失败,返回数据长度为0,功能码[%2]").arg(subject).arg(code));
        break;
    case ReplyValue::Malformed:
        fail(reply.commandCode == DeviceBase::TEXT_COMMAND
                 ? tr("%1异步读取失败,返回数据有误,功能码[%2],返回[%3]").arg(subject).arg(code).arg(withoutLineBreaks(detail))
                 : tr("%1异步读取失败,返回数据有误,功能码[%2]").arg(subject).arg(code));
        break;
    case ReplyValue::NotARead:
        break;
    }
    deleteCommFunctionCode(requestId);
}

QString BaseCommissioningFunctionView::itemDataType(const QString& section, const QString& identifier) const
{
    QString type = m_deviceParseManage ? m_deviceParseManage->getIdentifierType(section, identifier) : QString();
    const QString base = getDataBaseType(type);
    return base.isEmpty() ? type : base;
}

BaseCommissioningFunctionView::ReplyValue BaseCommissioningFunctionView::decodeItemReply(
    const TarselMonitor::DeviceBase::CommandBaseFrame& reply, const QString& section, const QString& identifier,
    QString& value, QString& detail) const
{
    using TarselMonitor::DeviceBase;
    constexpr int kModbusReadHolding = 3;
    const CustomDataDesc item = getParamterItemCustomData(section, identifier);
    if (reply.commandCode == DeviceBase::TEXT_COMMAND) {
        QString rest;
        if (m_funcCommManage->uploadSplitModbusASCIIData(item.modbusAddress + QStringLiteral("\r\n"),
                                                         QString::fromLatin1(reply.data), value, rest,
                                                         itemDataType(section, identifier)))
            return ReplyValue::Decoded;
        detail = m_funcCommManage->getErrorMessage();
        return ReplyValue::Malformed;
    }
    if (reply.rtuFunction != kModbusReadHolding && reply.tcpFunction != kModbusReadHolding
        && reply.commandCode != kModbusReadHolding)
        return ReplyValue::NotARead;
    const QByteArray& payload = reply.data;
    if (payload.isEmpty())
        return ReplyValue::Empty;
    if (int(qint8(payload.at(0))) != payload.size() - 1)
        return ReplyValue::Malformed;
    // The first register is the least significant word, each register
    // high byte first.
    QByteArray bytes = reverseModbusRegisterByteArray(payload.mid(1));
    EndianSwap(bytes.data(), bytes.size());
    bool ok = false;
    QVariant number = byteArrayToValue(bytes, itemDataType(section, identifier), ok);
    if (!ok)
        number = byteArrayToValue(bytes, item.byteSize.toInt(), ok);
    value = number.toString();
    const int decimals = item.decimalPoint.toInt();
    if (decimals > 0)
        value = QString::number(number.toDouble() / std::pow(10.0, decimals), 'f', decimals);
    return ReplyValue::Decoded;
}

} // namespace ZELStudio
