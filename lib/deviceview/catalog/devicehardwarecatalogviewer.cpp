#include "devicehardwarecatalogviewer.h"

#include "devicefactory.h"
#include "devicelistdialog.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace ZELStudio {

namespace {

const QString kDido = QStringLiteral("dido");
const QString kAiao = QStringLiteral("aiao");
const QString kBoard = QStringLiteral("communicationboard");
const QString kAnalogBoard = QStringLiteral("analogboard");

} // namespace

DeviceHardwareCatalogViewer::DeviceHardwareCatalogViewer(QWidget* parent)
    : QTreeWidget(parent)
{
    DeviceListDialog::setUpModuleTree(this);
    setDragEnabled(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &DeviceHardwareCatalogViewer::treeItemDoubleClicked);
}

void DeviceHardwareCatalogViewer::loadOutwardExpansionConfiguration()
{
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    m_modules.clear();
    m_modules.insert(kDido, catalogue->getLastDIDOTypeDevices(nullptr));
    m_modules.insert(kAiao, catalogue->getLastAIAOTypeDevices(nullptr));
    m_modules.insert(kBoard, catalogue->getLastCommunicationBoardTypeDevices(nullptr));
    m_modules.insert(kAnalogBoard, catalogue->getLastAnalogBoardTypeDevices(nullptr));
}

std::shared_ptr<HardwareConfiguration> DeviceHardwareCatalogViewer::getHardwareConfiguration(
    const QString& category, const QString& deviceName) const
{
    const auto group = m_modules.constFind(category.toLower());
    if (group == m_modules.constEnd())
        return nullptr;
    return group->value(deviceName);
}

std::shared_ptr<HardwareConfiguration> DeviceHardwareCatalogViewer::getHardwareConfiguration() const
{
    const QString text = getSelectedDeviceInfo();
    if (text.isEmpty())
        return nullptr;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return getHardwareConfiguration(QString(), QString());
    return getHardwareConfiguration(parts.at(0), parts.at(1));
}

QString DeviceHardwareCatalogViewer::getSelectedDeviceInfo() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem* DeviceHardwareCatalogViewer::addTopNode(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setIcon(0, ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/project_node.png")));
    item->setData(0, Qt::UserRole, QString());
    return item;
}

void DeviceHardwareCatalogViewer::initOutwardExpansionConfigurationTree(const QString& deviceName)
{
    if (deviceName.isEmpty())
        return;
    clearTreeNode();
    const auto controller = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName);
    if (!controller || !DeviceFactory::isPLCType(controller->device.identification.type.trimmed().toInt()))
        return;
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    const DescriptionMap digital = catalogue->getLastDIDOTypeDevices(controller);
    const DescriptionMap analogue = catalogue->getLastAIAOTypeDevices(controller);
    const DescriptionMap boards = catalogue->getLastCommunicationBoardTypeDevices(controller);
    const DescriptionMap analogBoards = catalogue->getLastAnalogBoardTypeDevices(controller);

    QTreeWidgetItem* modules = addTopNode(tr("Expansion module"));
    if (!digital.isEmpty())
        createDeviceNode(modules, kDido, tr("Digital module"), digital);
    if (!analogue.isEmpty())
        createDeviceNode(modules, kAiao, tr("Analogue module"), analogue);
    QTreeWidgetItem* extended = addTopNode(tr("Extended board"));
    if (!boards.isEmpty())
        createDeviceNode(extended, kBoard, tr("Communication board"), boards);
    if (!analogBoards.isEmpty())
        createDeviceNode(extended, kAnalogBoard, tr("Analog board"), analogBoards);
    expandAll();
}

void DeviceHardwareCatalogViewer::createDeviceNode(QTreeWidgetItem* parent, const QString& category,
                                                   const QString& text, const DescriptionMap& modules)
{
    // The module picker builds the same category, direction group and
    // device nodes.
    DeviceListDialog::createDeviceNode(parent, category, text, modules);
}

void DeviceHardwareCatalogViewer::createDeviceNode(QTreeWidgetItem* parent, const QString& category,
                                                   const QString& text, const QString& interfaceName)
{
    const auto group = m_modules.constFind(category);
    if (group == m_modules.constEnd())
        return;
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    DescriptionMap fitting;
    for (auto it = group->constBegin(); it != group->constEnd(); ++it) {
        const QStringList interfaces = store->getConnectorInterface(it.value(), QStringLiteral("child"));
        if (interfaces.contains(interfaceName, Qt::CaseInsensitive))
            fitting.insert(it.key(), it.value());
    }
    createDeviceNode(parent, category, text, fitting);
}

bool DeviceHardwareCatalogViewer::parseValidDevices(const QString& folder, DescriptionMap& modules, const QString& key)
{
    const QDir directory(QCoreApplication::applicationDirPath() + QLatin1Char('/') + folder);
    const QFileInfoList entries =
        directory.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || entry.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0
            || entry.fileName().section(QLatin1Char('.'), 0, 0).compare(QLatin1String("device"), Qt::CaseInsensitive)
                   != 0)
            continue;
        XmlParser parser;
        if (parser.open(entry.filePath())) {
            auto description = std::make_shared<HardwareConfiguration>();
            if (parser.parse(description)) {
                description->devicePath = folder;
                modules.insert(key.isEmpty() ? description->device.info.name : key, description);
            }
        }
        break;
    }
    return true;
}

void DeviceHardwareCatalogViewer::clearTreeNode()
{
    clear();
}

void DeviceHardwareCatalogViewer::deleteNode(QTreeWidgetItem* item)
{
    // An item takes its children with it.
    delete item;
}

void DeviceHardwareCatalogViewer::treeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item || !item->parent())
        return;
    const QString text = item->data(0, Qt::UserRole).toString();
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() >= 2)
        emit addDeviceViewSignals(parts.at(0), parts.at(1));
    else
        emit addDeviceViewSignals(text, item->text(0));
}

void DeviceHardwareCatalogViewer::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    m_dragArmed = false;
    m_pressX = 0;
    m_pressY = 0;
    m_dragText.clear();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    QTreeWidgetItem* item = itemAt(event->pos());
    if (!item)
        return;
    m_dragText = item->data(0, Qt::UserRole).toString();
    if (!m_dragText.isEmpty()) {
        m_dragArmed = true;
        m_pressX = event->pos().x();
        m_pressY = event->pos().y();
    }
}

void DeviceHardwareCatalogViewer::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
}

void DeviceHardwareCatalogViewer::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton) || !m_dragArmed || m_dragText.isEmpty())
        return;
    if ((event->pos() - QPoint(m_pressX, m_pressY)).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragArmed = false;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("Data/deviceInfo"), m_dragText.toUtf8());
    runDrag(data);
}

void DeviceHardwareCatalogViewer::runDrag(QMimeData* data)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

} // namespace ZELStudio
