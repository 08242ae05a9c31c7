#include "installwizardfunctionview.h"

#include "baseinstallwizardview.h"
#include "connector.h"
#include "log.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "wizardformparts.h"
#include "wizarditem.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ZELStudio {

namespace {

const QString kPageKeySection = QStringLiteral("InstallWizardParameterSection");
constexpr int kMinimumListWidth = 150;
constexpr int kListWidthMargin = 20;

} // namespace

// ---- base ----

BaseInstallWizardFunctionView::BaseInstallWizardFunctionView(std::shared_ptr<HardwareConfiguration> configuration,
                                                             QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(configuration)
{
    if (ZELDebugger::StateMachine::sm_pInstance) {
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &BaseInstallWizardFunctionView::machineEventChangedSlot);
    }
}

BaseInstallWizardFunctionView::~BaseInstallWizardFunctionView() = default;

BaseInstallWizardFunctionView* BaseInstallWizardFunctionView::getInstallWizardFunctionView(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> device, std::shared_ptr<Connector> connector,
    QWidget* parent)
{
    if (!device || !connector || !connector->slotData)
        return nullptr;
    if (connector->moduleType != QString::number(kInstallWizardFunctionId))
        return nullptr;
    const SlotStructure& slot = *connector->slotData;
    InstallWizardFunctionView* view =
        InstallWizardFunctionFactory::createInstallWizardFunctionView(deviceName, slot.type, slot.id, slot.version, parent);
    if (!view)
        return nullptr;
    view->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty()) {
        view->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(device, slot.slotName, slot.slotName));
    }
    view->loadData();
    return view;
}

QList<QString> BaseInstallWizardFunctionView::getWizardPageOption() const
{
    QList<QString> keys;
    const auto section = getParameterSection(kPageKeySection);
    if (!section)
        return keys;
    for (const auto& parameter : section->parameters) {
        if (parameter)
            keys.append(parameter->parameterId);
    }
    return keys;
}

void BaseInstallWizardFunctionView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice())
        onlineState();
    else
        offlineState();
}

// ---- form ----

void Ui_InstallWizardFunctionView::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("InstallWizardFunctionView"));
    form->resize(648, 422);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameMain = new QFrame(form);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::StyledPanel);
    frameMain->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(frameMain);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    listWidget = new QListWidget(frameMain);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    tabWidget = new QTabWidget(frameMain);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    horizontalLayout_2->addWidget(listWidget);
    horizontalLayout_2->addWidget(tabWidget);
    verticalLayout->addWidget(frameMain);

    frameBtn = WizardForm::buttonFrame(form, horizontalLayout);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    pushButtonSave = new QPushButton(frameBtn);
    pushButtonSave->setObjectName(QStringLiteral("pushButtonSave"));
    pushButtonSave->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pushButtonWrite = new QPushButton(frameBtn);
    pushButtonWrite->setObjectName(QStringLiteral("pushButtonWrite"));
    horizontalLayout->addWidget(pushButtonSave);
    horizontalLayout->addWidget(pushButtonWrite);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(frameBtn);
}

// ---- window ----

InstallWizardFunctionView::InstallWizardFunctionView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> configuration,
                                                     QWidget* parent)
    : BaseInstallWizardFunctionView(configuration, parent)
    , ui(new Ui_InstallWizardFunctionView)
{
    ui->setupUi(this);
    DeviceFunctionBase::setDeviceName(deviceName);
    ui->tabWidget->tabBar()->hide();
    ui->tabWidget->clear();
    ui->frameBtn->hide();
    initView();
}

InstallWizardFunctionView::~InstallWizardFunctionView()
{
    delete ui;
}

void InstallWizardFunctionView::initView()
{
    const auto configuration = getHardwareConfiguration();
    if (!configuration)
        return;
    const QList<QString> keys = getWizardPageOption();
    if (keys.isEmpty())
        return;
    const auto family = InstallWizardFactory::createDeviceWizard(DeviceName());
    if (!family)
        return;
    family->buildWizardView(keys, configuration->device.identification.version.toInt());
    m_pages = family->pages();

    for (const auto& entry : qAsConst(m_pages)) {
        BaseInstallWizardView* page = entry->view;
        if (!page)
            continue;
        page->setHardwareConfiguration(configuration, false);
        page->setDeviceName(DeviceName());
        page->initLanguageText();
        page->setGroupTitle(entry->title);
        auto* item = new QListWidgetItem();
        item->setData(Qt::UserRole, entry->key);
        auto* row = new WizardItem(entry->key, entry->title, this);
        connect(row, &WizardItem::clickItem, this, &InstallWizardFunctionView::clickItem);
        ui->listWidget->addItem(item);
        ui->listWidget->setItemWidget(item, row);
        ui->tabWidget->addTab(page, entry->key);
        connect(page, &BaseInstallWizardView::clickUseSignals, this, &InstallWizardFunctionView::clickUseSlots);
    }
    calcListWidgetMinWidth();
    for (const auto& entry : qAsConst(m_pages)) {
        if (entry->view)
            entry->view->loadData();
    }
    clickFirstShownFrom(0);
}

int InstallWizardFunctionView::calcListWidgetMinWidth()
{
    int width = kMinimumListWidth;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (auto* entry = qobject_cast<WizardItem*>(ui->listWidget->itemWidget(ui->listWidget->item(row))))
            width = std::max(width, entry->getVisibleNameWidth() + kListWidthMargin);
    }
    ui->listWidget->setFixedWidth(width);
    return width;
}

int InstallWizardFunctionView::rowOfKey(const QString& name) const
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (ui->listWidget->item(row)->data(Qt::UserRole).toString().compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void InstallWizardFunctionView::clickFirstShownFrom(int first)
{
    for (int row = first; row < ui->listWidget->count(); ++row) {
        QListWidgetItem* item = ui->listWidget->item(row);
        if (!item->isHidden()) {
            clickItem(item->data(Qt::UserRole).toString());
            return;
        }
    }
}

void InstallWizardFunctionView::clickItem(QString name)
{
    const int row = rowOfKey(name);
    if (row < 0)
        return;
    ui->listWidget->setCurrentRow(row);
    for (const auto& entry : qAsConst(m_pages)) {
        if (entry->key.compare(name, Qt::CaseInsensitive) == 0) {
            if (entry->view)
                ui->tabWidget->setCurrentWidget(entry->view);
            break;
        }
    }
}

void InstallWizardFunctionView::clickUseSlots(QString name)
{
    const int row = rowOfKey(name);
    if (row >= 0)
        clickFirstShownFrom(row + 1);
}

void InstallWizardFunctionView::loadData()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void InstallWizardFunctionView::onlineState()
{
    // Transfers wait for the drive inside a local event loop, so a second
    // state change can arrive from within this chain: it is not started
    // again, and the window may be gone when a transfer returns.
    if (m_uploading)
        return;
    m_uploading = true;
    QPointer<InstallWizardFunctionView> self(this);
    const int offlineCount = m_offlineCount;
    bool reading = true;
    QStringList unread;
    for (const auto& entry : QList<std::shared_ptr<WizardPageView>>(m_pages)) {
        QPointer<BaseInstallWizardView> page(entry->view);
        if (!page)
            continue;
        bool read = false;
        if (reading) {
            read = page->upload();
            if (!self)
                return;
            if (m_offlineCount != offlineCount) {
                m_uploading = false;
                return;
            }
            reading = read;
        }
        if (!page)
            continue;
        page->onlineState();
        page->setReadSinceOnline(read);
        if (!read)
            unread.append(entry->key);
    }
    m_uploading = false;
    if (!unread.isEmpty()) {
        ZELLogger::writeLogInfo(
            1, QStringLiteral("Configuration wizard of %1: not read on going online: %2").arg(DeviceName(), unread.join(QStringLiteral(", "))),
            false);
    }
}

void InstallWizardFunctionView::offlineState()
{
    ++m_offlineCount;
    for (const auto& entry : qAsConst(m_pages)) {
        if (entry->view)
            entry->view->offlineState();
    }
}

void InstallWizardFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    for (const auto& entry : qAsConst(m_pages)) {
        if (entry->view)
            entry->view->setDeviceName(name);
    }
}

// ---- factory ----

InstallWizardFunctionView* InstallWizardFunctionFactory::createInstallWizardFunctionView(const QString& deviceName,
                                                                                        const QString& deviceType,
                                                                                        const QString& deviceId,
                                                                                        const QString& version,
                                                                                        QWidget* parent)
{
    // The device's own description, shared with its other pages: what a
    // wizard page writes is what the parameter table shows, and it is saved
    // with the project rather than kept in the catalogue for every drive of
    // the model.
    const std::shared_ptr<HardwareConfiguration> description =
        projectFunctionDescription(deviceName, deviceType, deviceId, version);
    if (!description)
        return nullptr;
    const int number = version.toInt();
    if (number != 0 && number != 1)
        return nullptr;
    return new InstallWizardFunctionView(deviceName, description, parent);
}

} // namespace ZELStudio
