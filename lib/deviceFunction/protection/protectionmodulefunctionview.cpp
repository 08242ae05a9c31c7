#include "protectionmodulefunctionview.h"

#include "basedevicefunctionsteppageview.h"
#include "devicefunctionmoduleconfigparser.h"
#include "devicelistmanager.h"
#include "log.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace ZELStudio {

int protectionVersionNumber(const QString& version)
{
    bool ok = false;
    const int value = version.toInt(&ok, 10);
    return ok ? value : 0;
}

int protectionModuleVersion(const std::shared_ptr<HardwareConfiguration>& description)
{
    return description ? protectionVersionNumber(description->device.identification.version) : 0;
}

SDeviceFunctionModuleLayout builtinProtectionLayout(const QStringList& steps, EStepNavigationMode navigation)
{
    SDeviceFunctionModuleLayout layout;
    layout.navigationMode = navigation;
    layout.stepIds = steps;
    layout.showStepIndicator = false;
    layout.showPrevNextButtons = false;
    layout.showUploadButton = false;
    layout.showDownloadButton = false;
    layout.enforceSequential = false;
    layout.tabPosition = 0;
    layout.sideListMinWidth = 150;
    layout.footerButtonAlignment = EFooterButtonAlignment::Right;
    layout.stepIndicatorAlignment = EFooterButtonAlignment::Left;
    return layout;
}

SDeviceFunctionModuleLayout protectionLayoutFor(const std::shared_ptr<HardwareConfiguration>& description,
                                                const SProtectionModuleTraits& traits)
{
    if (!description)
        return builtinProtectionLayout(traits.builtinSteps, traits.navigationMode);
    const QString path = DeviceFunctionModuleConfigParser::moduleConfigFilePath(description);
    if (!path.isEmpty()) {
        SDeviceFunctionModuleLayout layout;
        if (DeviceFunctionModuleConfigParser::parseModuleConfig(path, layout, QLatin1String(traits.moduleKey)))
            return layout;
        // The parser gives no reason; the path lets a user find the file.
        if (QFileInfo::exists(path))
            ZELLogger::writeLogInfo(1,
                                    QStringLiteral("moduleLayout.xml not used for module %1, built-in layout applies: %2")
                                        .arg(QLatin1String(traits.moduleKey), path),
                                    false);
    }
    // Every version has the same built-in layout.
    return builtinProtectionLayout(traits.builtinSteps, traits.navigationMode);
}

std::shared_ptr<HardwareConfiguration> protectionModuleDescription(const QString& deviceName, const QString& type,
                                                                   const QString& id, const QString& version)
{
    if (version.isEmpty() || protectionVersionNumber(version) != 0)
        return nullptr;
    return projectFunctionDescription(deviceName, type, id, version);
}

ProtectionModuleFunctionView::ProtectionModuleFunctionView(const QString& deviceName,
                                                           std::shared_ptr<HardwareConfiguration> hw,
                                                           const SProtectionModuleTraits& traits, QWidget* parent)
    : DeviceFunctionBaseView(deviceName, hw, parent)
    , m_container(nullptr)
    , m_traits(traits)
{
}

ProtectionModuleFunctionView::~ProtectionModuleFunctionView() = default;

QString ProtectionModuleFunctionView::failureText()
{
    return tr("Failed to initialize module. Please check module layout and step registration.");
}

void ProtectionModuleFunctionView::setupModule(const SDeviceFunctionModuleLayout& layout)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(m_traits.objectName));
    resize(640, 480);
    setWindowTitle(QCoreApplication::translate(m_traits.objectName, m_traits.windowTitle));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(9, 9, 9, 9);
    m_pageHost = new QWidget(this);
    m_pageHost->setObjectName(QStringLiteral("widgetPageHost"));
    m_layout->addWidget(m_pageHost);
    QMetaObject::connectSlotsByName(this);
    initStepContainer(m_pageHost, layout);
}

bool ProtectionModuleFunctionView::initStepContainer(QWidget* host, const SDeviceFunctionModuleLayout& layout)
{
    if (m_container.init(this, host, layout)) {
        clearContentError();
        if (host)
            host->show();
        return true;
    }
    if (host)
        host->hide();
    showContentError(failureText());
    ZELLogger::writeLogInfo(2, QString::fromLatin1(m_traits.failureLog).arg(DeviceName()), false);
    return false;
}

void ProtectionModuleFunctionView::loadData()
{
    if (hasContentError())
        return;
    m_container.loadAllPages();
    if (isOnline())
        onlineState();
    else
        offlineState();
}

bool ProtectionModuleFunctionView::transferCurrentPage(bool upload)
{
    if (hasContentError())
        return false;
    if (!isOnline()) {
        QMessageBox::critical(this, tr("Error"), tr("Device not connected"), QMessageBox::Ok);
        return false;
    }
    // The page's sequence waits with events running; the view may be
    // closed meanwhile.
    QPointer<ProtectionModuleFunctionView> self(this);
    BaseDeviceFunctionStepPageView* page = m_container.currentStepPage();
    if (!page || m_transferring)
        return false;
    // No second Upload or Download while the first waits for the drive.
    m_transferring = true;
    m_container.setUploadDownloadEnabled(false);
    const bool ok = upload ? page->uploadStepData(true, false) : page->downloadStepData();
    if (!self)
        return false;
    m_transferring = false;
    m_container.setUploadDownloadEnabled(isOnline());
    if (!ok)
        return false;
    emit showTimerMessageTipsSignal(true, tr("Operator successful"));
    return true;
}

bool ProtectionModuleFunctionView::upload()
{
    return transferCurrentPage(true);
}

bool ProtectionModuleFunctionView::download()
{
    return transferCurrentPage(false);
}

void ProtectionModuleFunctionView::initLanguageText()
{
    if (hasContentError()) {
        showContentError(failureText());
        return;
    }
    m_container.initNavigationLanguageText();
    for (BaseDeviceFunctionStepPageView* page : m_container.stepPages()) {
        if (page)
            page->initLanguageText();
    }
}

void ProtectionModuleFunctionView::onlineState()
{
    if (!hasContentError())
        m_container.propagateOnlineState();
}

void ProtectionModuleFunctionView::offlineState()
{
    if (!hasContentError())
        m_container.propagateOfflineState();
}

void ProtectionModuleFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBaseView::setDeviceName(name);
    m_container.propagateDeviceNameToPages(name);
}

void ProtectionModuleFunctionView::showEvent(QShowEvent* event)
{
    DeviceFunctionBaseView::showEvent(event);
    if (hasContentError() || !isOnline())
        return;
    QTimer::singleShot(0, this, &ProtectionModuleFunctionView::enterShownPage);
}

void ProtectionModuleFunctionView::enterShownPage()
{
    if (hasContentError() || !isVisible() || !isOnline())
        return;
    if (BaseDeviceFunctionStepPageView* page = m_container.currentStepPage())
        page->onEnterStep();
}

void ProtectionModuleFunctionView::hideEvent(QHideEvent* event)
{
    if (!hasContentError()) {
        if (BaseDeviceFunctionStepPageView* page = m_container.currentStepPage())
            page->onLeaveStep();
    }
    DeviceFunctionBaseView::hideEvent(event);
}

} // namespace ZELStudio
