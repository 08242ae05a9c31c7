#include "droptreewidget.h"

#include "busmastersource.h"
#include "deviceconfigurationviewer.h"
#include "namedragformat.h"

#include "facade/zelprojectmanager.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "qsingleton.h"
#include "store/messagesink.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>

#include <algorithm>

namespace ZELCONFIG {

using ZELStudio::HardwareConfiguration;

namespace {

const int NodeRole = Qt::UserRole;

// The bus key asked for each interface name the palette offers; names are
// compared case-sensitively, any other name has none.
QString busKeyOf(const QString& name)
{
    if (name == QLatin1String("RS232"))
        return QStringLiteral("rs232");
    if (name == QLatin1String("RS485"))
        return QStringLiteral("rs485");
    if (name == QLatin1String("Ethernet"))
        return QStringLiteral("ethernet");
    return QString();
}

} // namespace

void DragNodeStruct::registerMetaType()
{
    static const int id = qRegisterMetaType<DragNodeStruct>("ZELCONFIG::DragNodeStruct");
    Q_UNUSED(id);
}

DropTreeWidget::DropTreeWidget(ZELStudio::ZELProjectTreeViewer* projectTree,
                               std::shared_ptr<HardwareConfiguration> configuration, QWidget* parent)
    : QTreeWidget(parent)
    , m_projectTree(projectTree)
    , m_configuration(std::move(configuration))
{
    DragNodeStruct::registerMetaType();
    setHeaderLabels({tr("当前硬件组态")});
    setDragDropMode(QAbstractItemView::InternalMove);
    setAcceptDrops(true);
    connect(this, &QTreeWidget::currentItemChanged, this, &DropTreeWidget::onCurrentItemChanged);
}

DropTreeWidget::~DropTreeWidget()
{
    // The tree empties itself before it goes: no current-item signal then.
    blockSignals(true);
    while (topLevelItemCount() > 0)
        deleteNode(takeTopLevelItem(0));
}

void DropTreeWidget::setBusMasterSource(std::shared_ptr<BusMasterSource> source)
{
    m_masters = std::move(source);
}

DragNodeStruct DropTreeWidget::nodeData(const QTreeWidgetItem* item)
{
    if (!item)
        return DragNodeStruct();
    const QVariant value = item->data(0, NodeRole);
    if (!value.canConvert<DragNodeStruct>())
        return DragNodeStruct();
    return value.value<DragNodeStruct>();
}

void DropTreeWidget::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/)
{
    // No current item (the tree emptied): nothing to show.
    if (!current)
        return;
    DragNodeStruct node = nodeData(current);
    emit projectTreeItemDoubleClicked(node);
}

void DropTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!NameDragFormat::hasName(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void DropTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The view's own move handling knows only its model's formats and
    // would refuse the palette's names.
    if (!NameDragFormat::hasName(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void DropTreeWidget::dropEvent(QDropEvent* event)
{
    if (!NameDragFormat::hasName(event->mimeData())) {
        event->ignore();
        return;
    }
    addNode(NameDragFormat::decode(event->mimeData()->data(NameDragFormat::mimeFormat())));
    event->acceptProposedAction();
}

QTreeWidgetItem* DropTreeWidget::addNode(const QString& name)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, name);

    const QString busKey = busKeyOf(name);
    if (busKey.isEmpty())
        return item;
    if (!m_masters)
        m_masters = std::make_shared<CatalogueBusMasterSource>();
    const std::shared_ptr<HardwareConfiguration> master =
        m_masters->getBusMasterConfiguration(busKey, QStringLiteral("Master"));
    if (!master) {
        // Without a master there is nothing to build a page from: the node
        // keeps its text only.
        ZELLogger::writeLogInfo(1, QStringLiteral("ConfigTool: no bus master for \"%1\"").arg(busKey), false);
        return item;
    }
    // The master's configuration window, with the pages of its type code.
    auto* page = new ZELStudio::DeviceConfigurationViewer(master, nullptr, master->device.info.name, this);
    page->hide();
    m_pages.append(page);
    DragNodeStruct node;
    node.page = page;
    node.configuration = *master;
    item->setData(0, NodeRole, QVariant::fromValue(node));
    return item;
}

bool DropTreeWidget::ownsPage(QWidget* page) const
{
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [page](const QPointer<QWidget>& owned) { return owned && owned.data() == page; });
}

void DropTreeWidget::deleteNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    while (item->childCount() > 0)
        deleteNode(item->takeChild(0));
    const DragNodeStruct node = nodeData(item);
    if (node.page && ownsPage(node.page)) {
        m_pages.removeAll(node.page);
        delete node.page;
    }
    delete item;
}

QString DropTreeWidget::askDeviceFilePath()
{
    return QFileDialog::getSaveFileName(nullptr, tr("Save to device file"), QStringLiteral("newDevice.xml"),
                                        QStringLiteral("*.xml"));
}

void DropTreeWidget::keepBusParameters(HardwareConfiguration& description, const QStringList& keptNames)
{
    for (const auto& connector : description.device.connectors) {
        if (!connector || connector->connectorInterface != QLatin1String("Common.PLC"))
            continue;
        for (const auto& section : connector->hostParameterSet.sections) {
            if (!section || section->name != QLatin1String("BusConfigInfo"))
                continue;
            QList<int> removed;
            for (int i = 0; i < int(section->parameters.size()); ++i) {
                const auto& parameter = section->parameters[size_t(i)];
                if (!parameter || !keptNames.contains(parameter->name))
                    removed.append(i);
            }
            for (int i = removed.size() - 1; i >= 0; --i)
                section->removeParameter(removed[i], 1);
            return;
        }
        return;
    }
}

void DropTreeWidget::deviceIntegrate()
{
    if (topLevelItemCount() == 0)
        return;
    if (!m_configuration) {
        ZELStudio::ProjectMessages::critical(
            QString(), tr("No standard device configuration is loaded; no device description file was written."));
        return;
    }
    QStringList keptNames;
    for (int i = 0; i < topLevelItemCount(); ++i)
        keptNames.append(topLevelItem(i)->text(0));

    const QString path = askDeviceFilePath();
    if (path.isEmpty())
        return;

    // Copy construction is deep: the tool's own configuration stays as it is.
    auto copy = std::make_shared<HardwareConfiguration>(*m_configuration);
    keepBusParameters(*copy, keptNames);
    if (!ZELStudio::QSingleton<ZELStudio::ZELProjectManager>::getInstance()->saveDeviceDescription(path, copy))
        ZELStudio::ProjectMessages::critical(QString(), tr("生成设备描述文件失败。"));
}

} // namespace ZELCONFIG
