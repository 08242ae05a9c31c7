#include "basewizardviewer.h"

#include "basewizardviewerform.h"
#include "communicationmanage.h"
#include "descriptionaccess.h"
#include "hardwareconfiguration.h"
#include "helpers/dataTypeConversion.h"
#include "parameterset.h"
#include "qsingleton.h"
#include "zelundomanager.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace ZELStudio {

using namespace DescriptionAccess;

BaseWizardViewer::BaseWizardViewer(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_BaseWizardViewer)
{
    ui->setupUi(this);
    ui->pushBtnPrevious->setText(tr("Previous step"));
    ui->pushBtnNext->setText(tr("Next step"));
    ui->pushBtnUse->setText(tr("Use"));
    ui->pushBtnCancel->setText(tr("Cancel"));
    connect(ui->pushBtnPrevious, &QPushButton::clicked, this, &BaseWizardViewer::on_pushButtonPrevious_clicked);
    connect(ui->pushBtnNext, &QPushButton::clicked, this, &BaseWizardViewer::on_pushButtonNext_clicked);
    connect(ui->pushBtnUse, &QPushButton::clicked, this, &BaseWizardViewer::on_pushButtonUse_clicked);
    connect(ui->pushBtnCancel, &QPushButton::clicked, this, &BaseWizardViewer::on_pushButtonCancel_clicked);
}

BaseWizardViewer::~BaseWizardViewer()
{
    delete ui;
}

// ---------------------------------------------------------------- frame

void BaseWizardViewer::addTabWidget(QTabWidget* widget)
{
    initText();
    if (!widget)
        return;
    tabWidget = widget;
    tabWidget->tabBar()->hide();
    updateTabPage(0);
    ui->verticalLayoutPage->addWidget(tabWidget);
}

void BaseWizardViewer::updateTabPage(int index)
{
    if (!tabWidget || index < 0 || index >= tabWidget->count())
        return;
    QWidget* page = tabWidget->widget(index);
    if (!page)
        return;
    const auto stacks = page->findChildren<QStackedWidget*>();
    if (stacks.isEmpty())
        return;
    tabWidget->setCurrentIndex(index);
    updateStackedWidget(stacks.first());
}

void BaseWizardViewer::switchControlModeSlots(int mode)
{
    updateTabPage(mode);
}

void BaseWizardViewer::updateStackedWidget(QStackedWidget* stack)
{
    if (!stack)
        return;
    pageStack = stack;
    pageCount = stack->count();
    pageNumber = 1;
    pageStack->setCurrentIndex(0);
    updateBtnState();
}

void BaseWizardViewer::changePage(int index)
{
    if (!pageStack)
        return;
    pageStack->setCurrentIndex(index);
    updateBtnState();
}

void BaseWizardViewer::updateBtnState()
{
    ui->pushBtnPrevious->setVisible(pageCount > 1);
    ui->pushBtnPrevious->setEnabled(pageNumber != 1);
    ui->pushBtnNext->setVisible(pageCount >= 2 && pageNumber != pageCount);
    ui->pushBtnUse->setVisible(pageNumber == pageCount);
    if (!ui->pushBtnUse->isHidden())
        ui->pushBtnUse->setFocus(Qt::OtherFocusReason);
}

int BaseWizardViewer::nextPage()
{
    if (pageNumber == pageCount)
        return -1;
    return ++pageNumber - 1;
}

int BaseWizardViewer::previousPage()
{
    if (pageNumber == 1)
        return -1;
    return --pageNumber - 1;
}

void BaseWizardViewer::hideBtnRegion()
{
    ui->frame1->hide();
}

void BaseWizardViewer::setUseEnabled(bool enabled)
{
    ui->pushBtnUse->setEnabled(enabled);
}

bool BaseWizardViewer::isLoopPageName(const QString& name)
{
    return sameName(name, QStringLiteral("VelocityLoop")) || sameName(name, QStringLiteral("PostionLoop"));
}

void BaseWizardViewer::setName(const QString& name)
{
    pageName = name;
    if (isLoopPageName(name))
        ui->pushBtnCancel->hide();
}

void BaseWizardViewer::setDeviceName(const QString& name)
{
    deviceName = name;
    if (!isLoopPageName(pageName))
        return;
    if (!communicationManage)
        communicationManage = new CommunicationManage(name, QStringLiteral("InstallationWizard"), this);
    communicationManage->setDeviceName(name);
}

void BaseWizardViewer::markProjectChanged()
{
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

void BaseWizardViewer::showFirstStep()
{
    pageNumber = 1;
    if (pageStack) {
        pageStack->setCurrentIndex(0);
        updateBtnState();
    }
}

void BaseWizardViewer::on_pushButtonPrevious_clicked()
{
    if (pageNumber == 1)
        return;
    --pageNumber;
    if (pageStack)
        changePage(pageNumber - 1);
}

void BaseWizardViewer::on_pushButtonNext_clicked()
{
    if (pageNumber == pageCount)
        return;
    ++pageNumber;
    if (pageStack)
        changePage(pageNumber - 1);
}

void BaseWizardViewer::on_pushButtonUse_clicked()
{
    saveData();
    if (!ui->pushBtnCancel->isHidden())
        emit clickUseSignals(pageName);
    showFirstStep();
}

void BaseWizardViewer::on_pushButtonCancel_clicked()
{
    emit jumpHomePage();
    showFirstStep();
}

// ------------------------------------------------------- parameter access

bool BaseWizardViewer::getParameterSection(std::shared_ptr<HardwareConfiguration> configuration,
                                           const QString& section)
{
    if (!configuration)
        return parameterSection != nullptr;
    for (const auto& connector : configuration->device.connectors) {
        if (connector) {
            for (const auto& top : connector->hostParameterSet.sections) {
                if (top && sameName(top->name, section)) {
                    parameterSection = top;
                    break;
                }
            }
        }
        if (parameterSection)
            break;
    }
    return parameterSection != nullptr;
}

bool BaseWizardViewer::getParameterSection(std::shared_ptr<HardwareConfiguration> configuration,
                                           const QString& section, const QString& child)
{
    if (!configuration)
        return false;
    for (const auto& connector : configuration->device.connectors) {
        if (!connector)
            continue;
        for (const auto& top : connector->hostParameterSet.sections) {
            if (top && sameName(top->name, section)) {
                if (auto found = childSection(top, child))
                    parameterSection = found;
                return parameterSection != nullptr;
            }
        }
    }
    return false;
}

std::shared_ptr<Parameter> BaseWizardViewer::getParameter(const QString& name) const
{
    return parameterByName(parameterSection, name);
}

std::shared_ptr<Parameter> BaseWizardViewer::getParameter(const QString& child, const QString& name) const
{
    return parameterByName(childSection(parameterSection, child), name);
}

QString BaseWizardViewer::queryValue(const QString& element) const
{
    const auto* found = valueElement(parameterSection, element);
    return found ? found->value : QString();
}

QString BaseWizardViewer::queryValue(const QString& child, const QString& element) const
{
    const auto* found = valueElement(childSection(parameterSection, child), element);
    return found ? found->value : QString();
}

QString BaseWizardViewer::queryType(const QString& element) const
{
    const auto* found = valueElement(parameterSection, element);
    return found ? found->dataType : QString();
}

QString BaseWizardViewer::queryType(const QString& child, const QString& element) const
{
    const auto* found = valueElement(childSection(parameterSection, child), element);
    return found ? found->dataType : QString();
}

bool BaseWizardViewer::modifyValue(const QString& element, const QString& value)
{
    auto* found = valueElement(parameterSection, element);
    if (!found)
        return false;
    found->value = value;
    return true;
}

bool BaseWizardViewer::modifyValue(const QString& child, const QString& element, const QString& value)
{
    auto* found = valueElement(childSection(parameterSection, child), element);
    if (!found)
        return false;
    found->value = value;
    return true;
}

QMap<int, QString> BaseWizardViewer::getParamterOption(const QString& element,
                                                       std::shared_ptr<HardwareConfiguration> configuration) const
{
    return enumOptions(configuration, queryType(element));
}

QString BaseWizardViewer::getDataBaseType(QString type) const
{
    return baseType(deviceDescription(deviceName), type);
}

int BaseWizardViewer::getDataTypeByteSize(QString type) const
{
    const QString base = getDataBaseType(type);
    return ZELStudio::getDataTypeByteSize(base.isEmpty() ? type : base);
}

CustomDataDesc BaseWizardViewer::getParamterItemCustomData(std::shared_ptr<Parameter> parameter,
                                                           const QString& element) const
{
    if (!parameter)
        return CustomDataDesc();
    return memberCustomData(deviceDescription(deviceName), parameter, element);
}

void BaseWizardViewer::insertParameterItem(std::shared_ptr<Parameter> parameter, const QString& element,
                                           const QString& child)
{
    const CustomDataDesc custom = getParamterItemCustomData(parameter, element);
    const QString type = child.isEmpty() ? queryType(element) : queryType(child, element);
    TarselMonitor::ParameterItemInfo item;
    item.byteSize = getDataTypeByteSize(type);
    item.address = custom.modbusAddress;
    item.decimalPoint = custom.decimalPoint;
    itemInfoMap.insert(element, item);
    // The channel packs only what its own table holds: a page's record
    // must reach it, or a download would pack nothing.
    if (communicationManage)
        communicationManage->registerItem(element, item);
}

bool BaseWizardViewer::dowloadData(std::shared_ptr<Parameter> parameter)
{
    if (!parameter || !communicationManage)
        return false;
    // Records made before the channel came are handed over now.
    for (auto it = itemInfoMap.cbegin(); it != itemInfoMap.cend(); ++it)
        communicationManage->registerItem(it.key(), it.value());
    return parameter->addressOffset.isEmpty() ? communicationManage->downloadDiscontinuousAddressData(parameter)
                                              : communicationManage->downloadConsecutiveAddressData(parameter);
}

bool BaseWizardViewer::upLoadData(std::shared_ptr<Parameter> parameter)
{
    if (!parameter || !communicationManage)
        return false;
    return parameter->addressOffset.isEmpty() ? communicationManage->uploadDiscontinuousAddressData(parameter)
                                              : communicationManage->uploadConsecutiveAddressData(parameter);
}

} // namespace ZELStudio
