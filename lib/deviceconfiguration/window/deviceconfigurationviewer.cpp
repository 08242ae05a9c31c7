#include "deviceconfigurationviewer.h"

#include "basedeviceviewer.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicecommmanage.h"
#include "devicefactory.h"
#include "deviceparsemanage.h"
#include "ibasedevice.h"
#include "communicationsetting.h"
#include "placeholderpages.h"
#include "qsingleton.h"
#include "zelundomanager.h"
#include "wizarditem.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

void markChanged()
{
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

} // namespace

DeviceConfigurationViewer::DeviceConfigurationViewer(std::shared_ptr<HardwareConfiguration> configuration,
                                                     ZELLibManage::LibManagerViewer* libManagerViewer,
                                                     const QString& deviceName, QWidget* parent,
                                                     const QString& deviceType, const QString& interfaceName,
                                                     bool refactorState)
    : QWidget(parent)
    , m_deviceName(deviceName)
    , m_deviceType(deviceType)
    , m_interfaceName(interfaceName)
    , m_refactorState(refactorState)
    , m_libManagerViewer(libManagerViewer)
{
    setObjectName(QStringLiteral("DeviceConfigurationViewer"));
    resize(755, 486);
    setWindowTitle(QCoreApplication::translate("DeviceConfigurationViewer", "Form"));
    m_configuration = configuration;
    m_parseManage = new DeviceParseManage(configuration, interfaceName);
    m_commManage = new DeviceCommManage(this);
    // The debugger tells when it goes online with a device; the signal is
    // joined by name so a debug module without it leaves the pages editable.
    if (auto* module = QSingleton<DebugManager>::getInstance()->getDebugModule()) {
        if (module->metaObject()->indexOfSignal("inOutConnect(bool)") >= 0)
            connect(module, SIGNAL(inOutConnect(bool)), this, SLOT(handleConnect(bool)));
    }
    // The keys and whether an address pass needs the pages come from the
    // device object alone; the pages wait for their first use.
    if (const auto device = deviceObject()) {
        m_pageKeys = device->getParameterViewOption();
        m_addressing = device->hasAddressingPage(m_pageKeys);
    }
    // A refactoring window shows its I/O mapping at once.
    if (m_refactorState)
        ensurePages();
}

DeviceConfigurationViewer::~DeviceConfigurationViewer()
{
    // The pages hold the parameter access object by plain pointer: they go
    // first.
    for (const auto& view : m_pages)
        delete view->page;
    m_pages.clear();
    delete m_parseManage;
}

void DeviceConfigurationViewer::buildForm()
{
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    auto* horizontal = new QHBoxLayout(m_frame);
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    horizontal->setContentsMargins(9, 9, 9, 9);
    m_listWidget = new QListWidget(m_frame);
    m_listWidget->setObjectName(QStringLiteral("listWidget"));
    m_listWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_listWidget->setMaximumWidth(210);
    horizontal->addWidget(m_listWidget);
    m_tabWidget = new QTabWidget(m_frame);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_tabWidget->tabBar()->hide();
    horizontal->addWidget(m_tabWidget);
    vertical->addWidget(m_frame);

    m_frame2 = new QFrame(this);
    m_frame2->setObjectName(QStringLiteral("frame_2"));
    m_frame2->setFrameShape(QFrame::StyledPanel);
    m_frame2->setFrameShadow(QFrame::Raised);
    m_frame2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout(m_frame2);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pushButtonSave = new QPushButton(QCoreApplication::translate("DeviceConfigurationViewer", "save"), m_frame2);
    m_pushButtonSave->setObjectName(QStringLiteral("pushButtonSave"));
    m_pushButtonSave->setMinimumSize(75, 23);
    buttons->addWidget(m_pushButtonSave);
    m_pushButtonDownLoad =
        new QPushButton(QCoreApplication::translate("DeviceConfigurationViewer", "dowmload"), m_frame2);
    m_pushButtonDownLoad->setObjectName(QStringLiteral("pushButtonDownLoad"));
    m_pushButtonDownLoad->setMinimumSize(75, 23);
    buttons->addWidget(m_pushButtonDownLoad);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addWidget(m_frame2);
    connect(m_pushButtonSave, &QPushButton::clicked, this, &DeviceConfigurationViewer::on_pushButtonSave_clicked);
    m_pushButtonDownLoad->hide();
    m_frame2->hide();
}

std::shared_ptr<IBaseDevice> DeviceConfigurationViewer::deviceObject() const
{
    if (!m_configuration)
        return nullptr;
    if (!m_deviceType.isEmpty()) {
        if (m_deviceType.compare(QLatin1String("HighSpeedIO"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return DeviceFactory::createDevice(50801);
    }
    return DeviceFactory::createDevice(m_configuration->device.identification.type.trimmed().toInt());
}

void DeviceConfigurationViewer::setVisible(bool visible)
{
    if (visible)
        ensurePages();
    QWidget::setVisible(visible);
}

void DeviceConfigurationViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Rows made while the window was being shown were measured before it
    // took the style of its place: measure them again as they are drawn.
    bool changed = false;
    for (int i = 0; m_listWidget && i < m_listWidget->count(); ++i) {
        QListWidgetItem* item = m_listWidget->item(i);
        QWidget* row = m_listWidget->itemWidget(item);
        if (row && item->sizeHint() != row->sizeHint()) {
            item->setSizeHint(row->sizeHint());
            changed = true;
        }
    }
    if (changed)
        m_listWidget->doItemsLayout();
}

QSize DeviceConfigurationViewer::sizeHint() const
{
    ensurePages();
    return QWidget::sizeHint();
}

QSize DeviceConfigurationViewer::minimumSizeHint() const
{
    ensurePages();
    return QWidget::minimumSizeHint();
}

void DeviceConfigurationViewer::ensurePages() const
{
    if (m_pagesBuilt)
        return;
    // Building on a lookup does not change what the window is: the pages
    // it answers with are the ones it would have had from the start.
    auto* self = const_cast<DeviceConfigurationViewer*>(this);
    // Marked first: a page that asks its window for a row while it loads
    // finds the build under way, not a second one.
    self->m_pagesBuilt = true;
    self->buildForm();
    self->buildPages();
}

bool DeviceConfigurationViewer::mayHavePage(const QString& key) const
{
    if (m_pagesBuilt)
        return true;
    for (const QString& own : m_pageKeys) {
        if (own.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void DeviceConfigurationViewer::buildPages()
{
    std::shared_ptr<IBaseDevice> device = deviceObject();
    if (!device)
        return;
    // What the pages say while they are made and loaded (a row chosen, a
    // cache touched) is part of building them, not a change to pass on:
    // the window's listeners hear nothing until the build is done.
    const QSignalBlocker quiet(this);
    device->buildDeviceParameterView(m_pageKeys);
    m_pages = device->pages;
    device.reset();

    for (const auto& view : m_pages) {
        BaseDeviceViewer* page = view->page;
        page->setDeviceParseManage(m_parseManage);
        page->setDeviceCommManage(m_commManage);
        page->initText();
        page->setDeviceName(m_deviceName);
        page->setRefactorState(m_refactorState);
        if (m_locked)
            page->setEnableModify(false);

        auto* item = new QListWidgetItem(m_listWidget);
        item->setData(Qt::UserRole, view->key);
        auto* row = new WizardItem(view->key, view->title, this);
        connect(row, &WizardItem::clickItem, this, &DeviceConfigurationViewer::clickItem);
        item->setSizeHint(row->sizeHint());
        m_listWidget->setItemWidget(item, row);
        m_tabWidget->addTab(page, view->key);
        connectPage(page);
    }
    setEnableItemSlots(QStringLiteral("DeviceDiagnose"), false);
    const bool slotPage = DeviceFactory::isEtherCATSlaveType(m_configuration->device.identification.type.trimmed().toInt()) &&
                       m_parseManage->getConnectorByModuleType(QStringLiteral("51801"));
    if (!slotPage)
        setEnableItemSlots(QStringLiteral("Slot Configuration"), false);
    for (const auto& view : m_pages) {
        view->page->setLibManagerViewer(m_libManagerViewer);
        view->page->loadData();
    }
    for (int i = 0; i < m_listWidget->count(); ++i) {
        if (!m_listWidget->item(i)->isHidden()) {
            clickItem(m_listWidget->item(i)->data(Qt::UserRole).toString());
            break;
        }
    }
    if (m_refactorState)
        showIoMappingView();
}

void DeviceConfigurationViewer::connectPage(BaseDeviceViewer* page)
{
    using Page = BaseDeviceViewer;
    using Window = DeviceConfigurationViewer;
    connect(page, &Page::clickItem, this, &Window::clickItem);
    connect(page, &Page::setEnableItemSignals, this, &Window::setEnableItemSlots);
    connect(page, &Page::calcuIoAddressSignals, this, &Window::calcuIoAddressSlots);
    connect(page, &Page::updateChildDeviceIOSignals, this, &Window::updateChildDeviceIOSlots);
    connect(page, &Page::modifyPdo, this, &Window::modifyPdoSlots);
    connect(page, &Page::modifyCacheSignals, this, &Window::modifyCacheSlots);
    connect(page, &Page::resetInputCaptureOptionsToTaskSignals, this, &Window::resetInputCaptureOptionsToTaskSignals);
    connect(page, &Page::refactorVarNameSignal, this, &Window::refactorVarNameSignal);
    connect(page, &Page::pulseOutputChangeSignals, this, &Window::pulseOutputChangeSignals);
    connect(page, &Page::pulseOutputEnableSignal, this, &Window::pulseOutputEnableSignal);
    connect(page, &Page::homeChangeSignal, this, &Window::homeChangeSignal);
    connect(page, &Page::updateAxisNumToProjectViewSignal, this, &Window::updateAxisNumToProjectViewSignal);
    connect(page, &Page::updateAxisLinkDeviceInstNameSignal, this, &Window::updateAxisLinkDeviceInstNameSignal);
    connect(page, &Page::deleteCouplerModuleSignal, this, &Window::deleteCouplerModuleSignal);
    connect(page, &Page::addCouplerModuleSignal, this, &Window::addCouplerModuleSignal);
    connect(page, &Page::updateCouplerSDODataSignal, this, &Window::updateCouplerSDODataSignal);
    connect(page, &Page::ecMasterChangeBusCycleTaskOptionSignal, this, &Window::ecMasterChangeBusCycleTaskOptionSignal);
    connect(page, &Page::ecMasterChangeCycleTimeSignal, this, &Window::ecMasterChangeCycleTimeSignal);
}

// ---- rows and entries ----

QList<std::shared_ptr<DeviceParameterView>> DeviceConfigurationViewer::pageViews() const
{
    ensurePages();
    return m_pages;
}

QStringList DeviceConfigurationViewer::rowKeys() const
{
    ensurePages();
    QStringList keys;
    for (int i = 0; i < m_listWidget->count(); ++i)
        keys << m_listWidget->item(i)->data(Qt::UserRole).toString();
    return keys;
}

int DeviceConfigurationViewer::rowOf(const QString& key) const
{
    ensurePages();
    for (int i = 0; i < m_listWidget->count(); ++i) {
        if (m_listWidget->item(i)->data(Qt::UserRole).toString().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool DeviceConfigurationViewer::isRowHidden(const QString& key) const
{
    const int row = rowOf(key);
    return row >= 0 && m_listWidget->item(row)->isHidden();
}

QString DeviceConfigurationViewer::currentRowKey() const
{
    ensurePages();
    const QListWidgetItem* item = m_listWidget->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

BaseDeviceViewer* DeviceConfigurationViewer::currentPage() const
{
    ensurePages();
    return qobject_cast<BaseDeviceViewer*>(m_tabWidget->currentWidget());
}

std::shared_ptr<DeviceParameterView> DeviceConfigurationViewer::entryOf(const QString& key) const
{
    // A key the device object does not list has no page: no build for it.
    if (!mayHavePage(key))
        return nullptr;
    ensurePages();
    for (const auto& view : m_pages) {
        if (view->key.compare(key, Qt::CaseInsensitive) == 0)
            return view;
    }
    return nullptr;
}

BaseDeviceViewer* DeviceConfigurationViewer::pageOf(const QString& key) const
{
    const auto view = entryOf(key);
    return view ? view->page : nullptr;
}

bool DeviceConfigurationViewer::gate(const QString& deviceName) const
{
    return deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0;
}

template <typename Call>
void DeviceConfigurationViewer::forAllPages(Call call)
{
    ensurePages();
    for (const auto& view : m_pages)
        call(view->page);
}

// ---- selection and visibility ----

void DeviceConfigurationViewer::clickItem(QString name)
{
    const int row = rowOf(name);
    if (row < 0)
        return;
    m_listWidget->setCurrentRow(row);
    emit clickItemString(m_listWidget->item(row)->data(Qt::UserRole).toString());
    if (BaseDeviceViewer* page = pageOf(name))
        m_tabWidget->setCurrentWidget(page);
}

void DeviceConfigurationViewer::setEnableItemSlots(const QString& name, bool enable)
{
    const int row = rowOf(name);
    if (row >= 0)
        m_listWidget->item(row)->setHidden(!enable);
}

void DeviceConfigurationViewer::showIoMappingView()
{
    ensurePages();
    m_listWidget->hide();
    if (BaseDeviceViewer* page = pageOf(QStringLiteral("DeviceIOMapping")))
        m_tabWidget->setCurrentWidget(page);
    else
        m_tabWidget->hide();
}

// ---- saving and downloading ----

void DeviceConfigurationViewer::on_pushButtonSave_clicked()
{
    for (const QString& key : rowKeys()) {
        if (BaseDeviceViewer* page = pageOf(key))
            page->saveData();
    }
}

bool DeviceConfigurationViewer::download()
{
    if (!m_commManage)
        return false;
    ensurePages();
    if (m_listWidget->count() == 0)
        return true;
    m_commManage->setDownloadFlag(true);
    on_pushButtonSave_clicked();
    QPointer<DeviceConfigurationViewer> self(this);
    m_downloading = true;
    for (const QString& key : rowKeys()) {
        BaseDeviceViewer* page = pageOf(key);
        if (!page)
            continue;
        const bool ok = page->download();
        // The window may have been closed while the page waited.
        if (!self)
            return false;
        if (!ok) {
            m_downloading = false;
            return false;
        }
    }
    m_downloading = false;
    return true;
}

QList<QPair<quint32, QByteArray>> DeviceConfigurationViewer::getDownloadInfo()
{
    // Collecting would switch the transfer object a download is sending
    // through: the rest of that download would be recorded, not written.
    if (!m_commManage || m_downloading)
        return {};
    ensurePages();
    if (m_listWidget->count() == 0)
        return {};
    m_commManage->setDownloadFlag(false);
    QPointer<DeviceConfigurationViewer> self(this);
    for (const QString& key : rowKeys()) {
        if (BaseDeviceViewer* page = pageOf(key))
            page->download();
        if (!self)
            return {};
    }
    return m_commManage->getDownloadInfo();
}

// ---- notifications ----

void DeviceConfigurationViewer::setDeviceName(const QString& name)
{
    m_deviceName = name;
    // Pages built later take the name when they are made.
    for (const auto& view : m_pages)
        view->page->setDeviceName(name);
}

void DeviceConfigurationViewer::refreshData()
{
    forAllPages([](BaseDeviceViewer* page) { page->refreshData(); });
}

void DeviceConfigurationViewer::updateLocalPluseAxisEnableState()
{
    forAllPages([](BaseDeviceViewer* page) { page->updateLocalPluseAxisEnableState(); });
}

void DeviceConfigurationViewer::updateCouplerSDOData()
{
    forAllPages([](BaseDeviceViewer* page) { page->updateCouplerSDOData(); });
}

void DeviceConfigurationViewer::updateCouplerPDOData()
{
    forAllPages([](BaseDeviceViewer* page) { page->updateCouplerPDOData(); });
}

void DeviceConfigurationViewer::loadAxisProcessDataMappingList()
{
    forAllPages([](BaseDeviceViewer* page) { page->loadAxisProcessDataMappingList(); });
}

void DeviceConfigurationViewer::initBusCycleTaskOption()
{
    forAllPages([](BaseDeviceViewer* page) { page->initBusCycleTaskOption(); });
}

void DeviceConfigurationViewer::loadAxisLinkDeviceList()
{
    forAllPages([](BaseDeviceViewer* page) {
        page->loadAxisLinkDeviceList();
        page->initBusCycleTaskOption();
    });
}

void DeviceConfigurationViewer::linkDevice(const QString& deviceName)
{
    if (gate(deviceName))
        forAllPages([](BaseDeviceViewer* page) { page->linkDevice(); });
}

void DeviceConfigurationViewer::unlinkDevice(const QString& deviceName)
{
    if (gate(deviceName))
        forAllPages([](BaseDeviceViewer* page) { page->unlinkDevice(); });
}

void DeviceConfigurationViewer::updateECSlaveCycleTime(const QString& deviceName)
{
    if (gate(deviceName))
        forAllPages([](BaseDeviceViewer* page) { page->synUpdateECSlaveCycleTime(); });
}

void DeviceConfigurationViewer::homeChangeToUpdateHsPortShow(const QString& deviceName)
{
    if (!gate(deviceName))
        return;
    if (BaseDeviceViewer* page = pageOf(QStringLiteral("HardwarePortConfig")))
        page->homeChangeToUpdateHsPortShow();
}

void DeviceConfigurationViewer::jumpToLibManager(const QString& deviceName, const QStringList& library)
{
    if (!gate(deviceName))
        return;
    if (const auto view = entryOf(QStringLiteral("LibManager"))) {
        clickItem(view->key);
        view->page->jumpToLibManager(library);
    }
}

void DeviceConfigurationViewer::jumpToSlaveStationBaseConfig(const QString& deviceName)
{
    if (!gate(deviceName))
        return;
    if (const auto view = entryOf(QStringLiteral("SlaveStationConfig")))
        clickItem(view->key);
}

void DeviceConfigurationViewer::jumpToIoMapping(const QString& deviceName, const QString& childDeviceName,
                                                const QString& varName, const QString& varAddress)
{
    if (!gate(deviceName) || !m_parseManage)
        return;
    const auto configuration = m_parseManage->getHardwareConfiguration();
    if (!configuration || configuration->name.compare(childDeviceName, Qt::CaseInsensitive) != 0)
        return;
    if (const auto view = entryOf(QStringLiteral("DeviceIOMapping"))) {
        clickItem(view->key);
        if (!varAddress.isEmpty())
            view->page->jumpToIoMapping(varName, varAddress);
    }
}

void DeviceConfigurationViewer::updateMacInfo()
{
    if (BaseDeviceViewer* page = pageOf(QStringLiteral("CommunicationSetting")))
        page->upload();
}

void DeviceConfigurationViewer::updateDeviceConnInfo()
{
    if (BaseDeviceViewer* page = pageOf(QStringLiteral("CommunicationSetting")))
        page->updateDeviceConnInfo();
}

void DeviceConfigurationViewer::modifyIP(const QString& text)
{
    if (auto* page = qobject_cast<CommunicationSetting*>(pageOf(QStringLiteral("CommunicationSetting"))))
        page->setIP(text);
}

void DeviceConfigurationViewer::updateLibInfo()
{
    if (BaseDeviceViewer* page = pageOf(QStringLiteral("LibManager"))) {
        page->loadData();
        markChanged();
    }
}

bool DeviceConfigurationViewer::searchForCrossReference(const QString& name, QList<CrossReferenceInfo>& references,
                                                        const QString& newName)
{
    BaseDeviceViewer* page = pageOf(QStringLiteral("DeviceIOMapping"));
    if (!page)
        return false;
    page->searchForCrossReference(name, references, newName);
    return true;
}

QMap<QString, QMap<int, QPair<QString, QString>>> DeviceConfigurationViewer::getAddressExceedInfo() const
{
    BaseDeviceViewer* page = pageOf(QStringLiteral("DeviceIOMapping"));
    return page ? page->getAddressExceedInfo() : QMap<QString, QMap<int, QPair<QString, QString>>>();
}

void DeviceConfigurationViewer::calcuIoAddress(QWidget* parent)
{
    // Pages that neither hand out nor record addresses do nothing in a
    // pass: a window of only such pages need not build them for it.
    if (!m_pagesBuilt && !m_addressing)
        return;
    ensurePages();
    if (m_listWidget->count() == 0)
        return;
    for (int row = 0; row < m_listWidget->count(); ++row) {
        const QString key = m_listWidget->item(row)->data(Qt::UserRole).toString();
        const bool hidden = m_listWidget->item(row)->isHidden();
        for (const auto& view : m_pages) {
            if (view->key.compare(key, Qt::CaseInsensitive) != 0)
                continue;
            view->page->clearAddressExceedInfo();
            if (!hidden)
                view->page->calcuIoAddress(parent);
        }
    }
    forAllPages([](BaseDeviceViewer* page) { page->calByteOffset(); });
}

void DeviceConfigurationViewer::calcuIoAddressSlots()
{
    markChanged();
    if (BaseDeviceViewer* page = pageOf(QStringLiteral("DeviceIOMapping")))
        emit calcuIoAddressSignals(m_deviceName, page);
}

void DeviceConfigurationViewer::updateChildDeviceIOSlots(const QString& outwardDeviceName)
{
    markChanged();
    emit updateChildDeviceIOSignals(m_deviceName, outwardDeviceName);
}

void DeviceConfigurationViewer::modifyPdoSlots(std::shared_ptr<HardwareConfiguration> pConfiguration,
                                               QStandardItemModel* pModel)
{
    emit modifyPdoSiganls(pConfiguration, pModel);
}

void DeviceConfigurationViewer::modifyCacheSlots()
{
    markChanged();
}

void DeviceConfigurationViewer::handleConnect(bool connect)
{
    const QString online = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    if (online.compare(m_deviceName, Qt::CaseInsensitive) != 0)
        return;
    // Pages built while online start read-only.
    m_locked = connect;
    for (const auto& view : m_pages)
        view->page->setEnableModify(!connect);
}

std::shared_ptr<HardwareConfiguration> DeviceConfigurationViewer::getHardwareConfiguration() const
{
    return m_parseManage ? m_parseManage->getHardwareConfiguration() : nullptr;
}

std::vector<std::shared_ptr<Parameter>> DeviceConfigurationViewer::getParametersByChannel() const
{
    return m_parseManage ? m_parseManage->getParametersByChannel(QStringLiteral("DeviceIOMapping"))
                         : std::vector<std::shared_ptr<Parameter>>();
}

} // namespace ZELStudio
