// The cam tables and symbol configurations of a device: their items, and
// the commands that add, copy, paste, rename, delete and set up cams and
// add symbol configurations.

#include "zelprojecttreeviewer.h"

#include "camstructure.h"
#include "camviewer.h"
#include "configuration.h"
#include "projecttreeshared.h"
#include "qsingleton.h"
#include "symbolconfig.h"
#include "symbolconfigviewer.h"

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::enableSave;

std::function<bool(QWidget*, ZELProjectTreeViewer::CamPropertyRequest&)> ZELProjectTreeViewer::camPropertyDialog;

namespace {

const QString kChildIcon = QStringLiteral(":/resource/images/ProjectTree/device_config_child.png");

} // namespace

// ---- cams -----------------------------------------------------------------------------------

void ZELProjectTreeViewer::initCamDataSetNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration || getDeviceType(configuration->name) != 3)
        return;
    auto* settings = new QTreeWidgetItem(device);
    settings->setText(0, tr("CAM Settings"));
    settings->setIcon(0, treeIcon(kChildIcon));
    setDataByTreeWidgetItem(settings, CamDataSetNode, tr("CAM Settings"), nullptr);
    for (const auto& cam : configuration->cams)
        initCamNode(settings, cam);
}

QTreeWidgetItem* ZELProjectTreeViewer::initCamNode(QTreeWidgetItem* parent, std::shared_ptr<CamDataStructure> cam)
{
    if (!parent || !cam)
        return nullptr;
    const QString deviceName = nodeInfo(parent).deviceName;
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, cam->name);
    item->setIcon(0, treeIcon(kChildIcon));
    setDataByTreeWidgetItem(item, CamNode, cam->name, new CamViewer(deviceName, cam, this));
    return item;
}

void ZELProjectTreeViewer::addCamForm()
{
    QTreeWidgetItem* settings = currentItem();
    if (!settings || nodeInfo(settings).nodeType != CamDataSetNode)
        return;
    addCamToDevice(settings, std::make_shared<CamDataStructure>());
}

void ZELProjectTreeViewer::addCamToDevice(QTreeWidgetItem* settings, std::shared_ptr<CamDataStructure> cam)
{
    QList<QTreeWidgetItem*> cams;
    getItemsByType(settings, CamNode, cams);
    QSet<QString> names;
    for (QTreeWidgetItem* item : cams)
        names.insert(nodeInfo(item).nodeName.toUpper());
    int number = 1;
    while (names.contains(QStringLiteral("CAM_%1").arg(number)))
        ++number;
    cam->name = QStringLiteral("Cam_%1").arg(number);
    const QString deviceName = nodeInfo(settings).deviceName;
    if (!store()->addCamData(deviceName, cam))
        return;
    QTreeWidgetItem* item = initCamNode(settings, cam);
    settings->setExpanded(true);
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
    onGlobalVarListChanged(deviceName, nullptr);
    enableSave();
}

void ZELProjectTreeViewer::copyCamForm()
{
    const ProjectTreeNodeInfo info = nodeInfo(currentItem());
    if (info.nodeType != CamNode)
        return;
    if (const auto cam = store()->getCamData(info.deviceName, info.nodeName))
        m_copiedCam = std::make_shared<CamDataStructure>(*cam);
}

void ZELProjectTreeViewer::pasteCamForm()
{
    QTreeWidgetItem* settings = currentItem();
    if (!m_copiedCam || !settings || nodeInfo(settings).nodeType != CamDataSetNode)
        return;
    // The new cam starts from the copied table, under the next free name.
    addCamToDevice(settings, std::make_shared<CamDataStructure>(*m_copiedCam));
}

void ZELProjectTreeViewer::renameCamForm()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    QString newName;
    if (!askSiblingName(item, tr("Rename"), newName)
        || !store()->renameCamData(info.deviceName, info.nodeName, newName))
        return;
    renameNode(item, newName);
    onGlobalVarListChanged(info.deviceName, nullptr);
    enableSave();
}

void ZELProjectTreeViewer::deleteCamForm()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!store()->deleteCamData(info.deviceName, info.nodeName))
        return;
    closeNodeWidgetOther(item);
    deleteNode(item);
    onGlobalVarListChanged(info.deviceName, nullptr);
    enableSave();
}

void ZELProjectTreeViewer::setCamProperty()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    CamPropertyRequest request;
    request.deviceName = info.deviceName;
    request.camName = info.nodeName;
    if (!camPropertyDialog || !camPropertyDialog(nullptr, request))
        return;
    if (request.changed)
        enableSave();
    if (auto* editor = qobject_cast<CamViewer*>(info.bindWidget); editor && request.updateCam)
        editor->updateData();
}

// ---- symbol configurations ----------------------------------------------------------------------

void ZELProjectTreeViewer::initSymbolConfigurationNode(QTreeWidgetItem* device,
                                                       std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration)
        return;
    for (const auto& symbols : configuration->symbolConfigurations)
        initSymbolConfigurationNode(device, symbols);
}

QTreeWidgetItem* ZELProjectTreeViewer::initSymbolConfigurationNode(QTreeWidgetItem* parent,
                                                                   std::shared_ptr<SymbolConfigStructure> symbols)
{
    if (!parent || !symbols)
        return nullptr;
    // Symbol configurations come right before the task configuration.
    QTreeWidgetItem* tasks = getNodeByType(parent, TaskManageNode);
    const int position = tasks ? parent->indexOfChild(tasks) : parent->childCount();
    auto* item = new QTreeWidgetItem;
    item->setText(0, symbols->name);
    item->setIcon(0, treeIcon(kChildIcon));
    parent->insertChild(position, item);
    auto* page = new symbolConfigViewer(nodeInfo(parent).deviceName, symbols, this);
    setDataByTreeWidgetItem(item, SymbolConfigNode, symbols->name, page);
    return item;
}

void ZELProjectTreeViewer::addSymbolConfiguration()
{
    QTreeWidgetItem* device = currentItem();
    if (!device)
        return;
    QList<QTreeWidgetItem*> present;
    getItemsByType(device, SymbolConfigNode, present);
    QSet<QString> names;
    for (QTreeWidgetItem* item : present)
        names.insert(nodeInfo(item).nodeName.toUpper());
    const QString base = tr("Symbol configuration");
    QString name = base;
    for (int number = 1; names.contains(name.toUpper()); ++number)
        name = base + QString::number(number);
    auto symbols = std::make_shared<SymbolConfigStructure>();
    symbols->name = name;
    symbols->reserved = QStringLiteral("1");
    if (!store()->addSymbolConfiguration(nodeInfo(device).deviceName, symbols))
        return;
    QTreeWidgetItem* item = initSymbolConfigurationNode(device, symbols);
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
    enableSave();
}

} // namespace ZELStudio
