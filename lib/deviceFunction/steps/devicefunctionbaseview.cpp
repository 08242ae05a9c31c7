#include "devicefunctionbaseview.h"

#include "connector.h"
#include "customProgressDialog.h"
#include "devicefunctionmoduleregistry.h"
#include "fixedfunctionfactories.h"
#include "qsingleton.h"
#include "toastTipWidget.h"
#include "store/zelparsermanager.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace ZELStudio {

namespace {

using FixedFactory = DeviceFunctionBaseView* (*)(const QString&, const QString&, const QString&, const QString&,
                                                 QWidget*);

struct FixedFunction {
    const char* id;
    FixedFactory factory;
    const char* icon;
};

const FixedFunction kFixedFunctions[] = {
    {"60021", &TerminalFunctionFactory::createTerminalFunctionView, ":/resource/images/table.png"},
    {"60024", &ScriptFunctionFactory::createScriptFunctionView, ":/resource/images/script.png"},
};

} // namespace

DeviceFunctionBaseView::DeviceFunctionBaseView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                               QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(hw)
{
    m_deviceName = deviceName;
    connect(this, &DeviceFunctionBaseView::showTimerMessageTipsSignal, this,
            &DeviceFunctionBaseView::showTimerMessageTipsSlot);
    connect(this, &DeviceFunctionBaseView::showProgressBarSignal, this, &DeviceFunctionBaseView::showProgressBarSlot);
    connect(&m_futureWatcher, &QFutureWatcher<void>::finished, this, &DeviceFunctionBaseView::subThreadFinished);
    if (ZELDebugger::StateMachine::sm_pInstance)
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &DeviceFunctionBaseView::machineEventChangedSlot);
}

DeviceFunctionBaseView::~DeviceFunctionBaseView()
{
    // The worker polls the flag; wait for it so that it never touches a
    // view that is gone. Its queued progress texts die with the view.
    m_bBreakProcess = true;
    m_futureWatcher.disconnect(this);
    m_futureWatcher.waitForFinished();
}

DeviceFunctionBaseView* DeviceFunctionBaseView::createFunctionView(const QString& deviceName,
                                                                   std::shared_ptr<HardwareConfiguration> hw,
                                                                   std::shared_ptr<Connector> connector,
                                                                   QWidget* parent)
{
    if (!hw || !connector)
        return nullptr;
    const SlotStructure slot = connector->slotData ? *connector->slotData : SlotStructure();
    DeviceFunctionBaseView* view = nullptr;
    QString icon;
    bool fixed = false;
    for (const FixedFunction& row : kFixedFunctions) {
        if (connector->moduleType == QLatin1String(row.id)) {
            fixed = true;
            view = row.factory(deviceName, slot.type, slot.id, slot.version, parent);
            icon = QLatin1String(row.icon);
            break;
        }
    }
    if (!fixed) {
        const int id = connector->moduleType.toInt(nullptr, 10);
        const DeviceFunctionModuleRegistry& registry = DeviceFunctionModuleRegistry::instance();
        if (!registry.isRegistered(id))
            return nullptr;
        view = registry.tryCreate(SDeviceFunctionCreateContext{deviceName, connector, parent});
        icon = registry.iconPath(id);
    }
    if (!view)
        return nullptr;
    if (!icon.isEmpty())
        view->setTreeNodeIcon(icon);
    view->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty())
        view->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(hw, slot.slotName, slot.slotName));
    view->initLanguageText();
    view->loadData();
    return view;
}

int DeviceFunctionBaseView::getModuleType() const
{
    const auto hw = getHardwareConfiguration();
    if (!hw)
        return -1;
    return hw->device.identification.type.toInt(nullptr, 10);
}

void DeviceFunctionBaseView::showContentError(const QString& text)
{
    if (!m_contentErrorLabel) {
        m_contentErrorLabel = new QLabel(this);
        m_contentErrorLabel->setObjectName(QStringLiteral("labelDeviceFunctionContentError"));
        m_contentErrorLabel->setAlignment(Qt::AlignCenter);
        m_contentErrorLabel->setWordWrap(true);
        m_contentErrorLabel->setMargin(24);
        m_contentErrorLabel->setAutoFillBackground(true);
        m_contentErrorLabel->setAttribute(Qt::WA_StyledBackground);
        m_contentErrorLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QPalette palette = m_contentErrorLabel->palette();
        palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
        palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
        m_contentErrorLabel->setPalette(palette);
        m_contentErrorLabel->hide();
    }
    m_contentErrorMessage = text;
    m_contentErrorLabel->setText(text);
    m_contentErrorLabel->setVisible(true);
    layContentErrorOver();
}

void DeviceFunctionBaseView::clearContentError()
{
    m_contentErrorMessage.clear();
    if (m_contentErrorLabel) {
        m_contentErrorLabel->clear();
        m_contentErrorLabel->hide();
    }
}

bool DeviceFunctionBaseView::hasContentError() const
{
    return m_contentErrorLabel && m_contentErrorLabel->isVisibleTo(const_cast<DeviceFunctionBaseView*>(this))
        && !m_contentErrorMessage.isEmpty();
}

void DeviceFunctionBaseView::layContentErrorOver()
{
    if (!m_contentErrorLabel || m_contentErrorLabel->isHidden() || width() < 2 || height() < 2)
        return;
    m_contentErrorLabel->setGeometry(rect());
    m_contentErrorLabel->raise();
}

void DeviceFunctionBaseView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layContentErrorOver();
}

void DeviceFunctionBaseView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_contentErrorLabel && !m_contentErrorLabel->isHidden())
        QTimer::singleShot(0, this, [this]() { layContentErrorOver(); });
}

void DeviceFunctionBaseView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice()) {
        clearCommFunctionCode();
        onlineState();
    } else {
        offlineState();
    }
}

void DeviceFunctionBaseView::showTimerMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

void DeviceFunctionBaseView::stopAutoTuneSlot(const QString& deviceName)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        stopCollect();
}

void DeviceFunctionBaseView::onBreakProcessBar()
{
    m_bBreakProcess = true;
}

void DeviceFunctionBaseView::showProgressBarSlot(const QString& tips, bool show)
{
    if (!show) {
        if (m_progressDialog)
            m_progressDialog->done(1);
        return;
    }
    m_bBreakProcess = false;
    if (!m_progressDialog) {
        m_progressDialog = new CustomProgressDialog(this);
        m_progressDialog->setTips(tips);
        // Queued, never blocking: a worker must not wait for a GUI thread
        // that may itself be waiting for the worker.
        connect(this, &DeviceFunctionBaseView::updateProgressBarValueSignal, m_progressDialog.data(),
                &CustomProgressDialog::updateProgressValueSlot, Qt::QueuedConnection);
        connect(m_progressDialog.data(), &CustomProgressDialog::interruptProcess, this,
                &DeviceFunctionBaseView::onBreakProcessBar);
    }
    CustomProgressDialog::execOver(this, m_progressDialog);
}

} // namespace ZELStudio
