#include "deviceiomappingviewer.h"

#include "devicefactory.h"
#include "deviceiomappingdelegation.h"
#include "haldenuimanager.h"
#include "log.h"
#include "qsingleton.h"
#include "refactordialog.h"
#include "store/zelparsermanager.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QTreeWidget>

namespace ZELStudio {

using Column = DeviceIoMappingDelegation::Column;

namespace {

DeviceIoMappingViewer::CrossReferenceSearch& crossReferenceSearch()
{
    static DeviceIoMappingViewer::CrossReferenceSearch search;
    return search;
}

// Rows in tree order (parents before their children).
QList<QTreeWidgetItem*> rowsInOrder(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> rows;
    std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
        rows << item;
        for (int i = 0; i < item->childCount(); ++i)
            visit(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        visit(tree->topLevelItem(i));
    return rows;
}

} // namespace

DeviceIoMappingViewer::DeviceIoMappingViewer(const QString& sectionName, QWidget* parent)
    : BaseDeviceViewer(sectionName, parent)
{
    setObjectName(QStringLiteral("DeviceIoMappingViewer"));
    resize(619, 467);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    layout->addWidget(m_tree);

    m_tree->setColumnCount(Column::ColumnCount);
    m_tree->setHeaderLabels({tr("Variable"), tr("Mapping"), tr("Channal"), tr("Address"), tr("Type"),
                             tr("Default Value"), tr("Unit"), tr("Modbus address"), tr("Modbus variable type"),
                             tr("Describe")});
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setFrameShape(QFrame::NoFrame);
    for (int column : {int(Column::VariableColumn), int(Column::TypeColumn), int(Column::DefaultColumn)})
        m_tree->setColumnWidth(column, 150);
    m_tree->header()->setSectionResizeMode(Column::ModbusAddressColumn, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(Column::ModbusTypeColumn, QHeaderView::ResizeToContents);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_delegation = new DeviceIoMappingDelegation(this);
    m_tree->setItemDelegate(m_delegation);
    connect(m_delegation, &DeviceIoMappingDelegation::updateIoTableValue, this,
            &DeviceIoMappingViewer::updateIoTableValue);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &DeviceIoMappingViewer::showTreeRightMenu);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &DeviceIoMappingViewer::on_treeWidget_itemDoubleClicked);
}

DeviceIoMappingViewer::~DeviceIoMappingViewer() = default;

void DeviceIoMappingViewer::setCrossReferenceSearch(CrossReferenceSearch search)
{
    crossReferenceSearch() = std::move(search);
}

bool DeviceIoMappingViewer::loadData()
{
    m_tree->clear();
    const auto description = getHardwareConfiguration();
    if (!description)
        return false;
    m_iDeviceType = description->device.identification.type.trimmed().toInt();
    const bool modbus = DeviceFactory::isDigitalType(m_iDeviceType) || DeviceFactory::isAnalogType(m_iDeviceType) ||
                        DeviceFactory::isPLCType(m_iDeviceType);
    m_tree->setColumnHidden(Column::ModbusAddressColumn, !modbus);
    m_tree->setColumnHidden(Column::ModbusTypeColumn, !modbus);
    m_tree->setEditTriggers(m_bRefactorState ? QAbstractItemView::NoEditTriggers
                                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                   QAbstractItemView::SelectedClicked);
    if (m_bRefactorState)
        initTreeNode();
    return true;
}

void DeviceIoMappingViewer::showEvent(QShowEvent* event)
{
    if (int(getParametersByChannel().size()) != m_tree->topLevelItemCount())
        initTreeNode();
    BaseDeviceViewer::showEvent(event);
}

void DeviceIoMappingViewer::calcuIoAddress(QWidget* changed)
{
    calcAddress();
    if (changed == this)
        initTreeNode();
    else
        refreshAddresses();
}

void DeviceIoMappingViewer::setEnableModify(bool enable)
{
    m_bEnableModify = enable;
    m_delegation->setEnabled(enable);
}

void DeviceIoMappingViewer::jumpToIoMapping(const QString& name, const QString& address)
{
    for (QTreeWidgetItem* row : rowsInOrder(m_tree)) {
        if (row->text(Column::VariableColumn).compare(name, Qt::CaseInsensitive) != 0 ||
            row->text(Column::AddressColumn).compare(address, Qt::CaseInsensitive) != 0)
            continue;
        for (QTreeWidgetItem* parent = row->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        m_tree->setCurrentItem(row);
        m_tree->scrollToItem(row);
        return;
    }
}

QString DeviceIoMappingViewer::categoryText() const
{
    const auto description = getHardwareConfiguration();
    return description ? description->deviceCategory : QString();
}

bool DeviceIoMappingViewer::searchForCrossReference(const QString& name, QList<CrossReferenceInfo>& references,
                                                    const QString& newName)
{
    const QList<QTreeWidgetItem*> rows = rowsInOrder(m_tree);
    for (int i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* row = rows.at(i);
        if (row->text(Column::VariableColumn).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const int number = i + 1;
        CrossReferenceInfo info;
        info.objectName = categoryText();
        info.deviceName = m_strDeviceName;
        info.kind = 2;
        info.positionText = tr("Variable table") + QStringLiteral(": ") + tr("Row") + QLatin1Char(' ') + QString::number(number);
        info.line = number;
        references.append(info);
        if (m_bRefactorState) {
            row->setText(Column::VariableColumn, newName);
            row->setBackground(Column::VariableColumn,
                               QColor(HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_YELLOW_COLOR"))));
        }
        return true;
    }
    return false;
}

void DeviceIoMappingViewer::updateIoTableValue(int, int col, const QString& value)
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return;
    const QString old = item->text(col);
    item->setText(col, value);
    if (col == Column::DefaultColumn) {
        IoChannelDataInfo info = record(item);
        info.defaultValue = value;
        setRecord(item, info);
        saveData(item, Column::DefaultColumn);
        const qulonglong bits = value.trimmed().toULongLong();
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            const QString bit = (i < 64 && (bits >> i) & 1ULL) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            IoChannelDataInfo childInfo = record(child);
            childInfo.defaultValue = bit;
            setRecord(child, childInfo);
            child->setText(Column::DefaultColumn, bit);
            saveData(child, Column::DefaultColumn);
        }
        return;
    }
    if (col == Column::DescribeColumn) {
        saveData(item, Column::DescribeColumn);
        return;
    }
    if (col != Column::VariableColumn)
        return;
    if (value.isEmpty()) {
        item->setText(Column::MappingColumn, QString());
    } else if (value.compare(old, Qt::CaseInsensitive) != 0) {
        const auto used = QSingleton<ZELParserManager>::getInstance()->getAllIoMappingVariable(m_strDeviceName);
        if (used.contains(value.toLower())) {
            QMessageBox::warning(this, tr("Warning"), tr("Variable has been used"));
            item->setText(Column::VariableColumn, old);
            return;
        }
        if (!old.isEmpty()) {
            QString category = categoryText();
            QPointer<DeviceIoMappingViewer> self(this);
            RefactorDialog dialog(QSingleton<ZELParserManager>::getInstance()->getProjectNode(), m_pLibManagerViewer,
                                  m_strDeviceName, category, old, value, REFACTOR_IO_VARIABLE, this);
            const int answer = dialog.exec();
            if (!self)
                return;
            if (answer != 1) {
                item->setText(Column::VariableColumn, old);
                return;
            }
            RefactorInfoMap references;
            dialog.getRefactorInfoMap(references);
            emit refactorVarNameSignal(m_strDeviceName, category, old, value, references, REFACTOR_IO_VARIABLE);
        }
        item->setText(Column::MappingColumn, tr("New variable"));
    }
    showValue(item);
    saveData(item, Column::VariableColumn);
}

void DeviceIoMappingViewer::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item || !m_bEnableModify || column != Column::DefaultColumn)
        return;
    const QString text = item->text(Column::DefaultColumn);
    QString toggled;
    if (text == QLatin1String("TRUE"))
        toggled = QStringLiteral("FALSE");
    else if (text == QLatin1String("FALSE"))
        toggled = QStringLiteral("TRUE");
    else
        return;
    item->setText(Column::DefaultColumn, toggled);
    IoChannelDataInfo info = record(item);
    info.defaultValue = toggled;
    setRecord(item, info);
    saveData(item, Column::DefaultColumn);
    QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return;
    qulonglong value = 0;
    for (int i = 0; i < parent->childCount() && i < 64; ++i) {
        if (parent->child(i)->text(Column::DefaultColumn) != QLatin1String("FALSE"))
            value |= 1ULL << i;
    }
    const QString number = QString::number(value);
    if (!parent->text(Column::DefaultColumn).isEmpty())
        parent->setText(Column::DefaultColumn, number);
    IoChannelDataInfo parentInfo = record(parent);
    parentInfo.defaultValue = number;
    setRecord(parent, parentInfo);
    saveData(parent, Column::DefaultColumn);
}

void DeviceIoMappingViewer::handleCrossReference(const QString& text)
{
    QElapsedTimer timer;
    timer.start();
    const QString name = text.trimmed();
    if (crossReferenceSearch())
        crossReferenceSearch()(name, QStringLiteral("_Default__"), m_strDeviceName);
    ZELLogger::writeLogInfo(quint64(timer.elapsed()),
                            QStringLiteral("search CrossReference(fileName:%1, varname:%2)").arg(QStringLiteral("_Default"), name),
                            1);
}

void DeviceIoMappingViewer::showTreeRightMenu(const QPoint& point)
{
    if (m_bRefactorState)
        return;
    QTreeWidgetItem* item = m_tree->itemAt(point);
    if (!item || m_tree->columnAt(point.x()) != Column::VariableColumn)
        return;
    const QString name = item->text(Column::VariableColumn);
    QMenu menu(this);
    menu.addAction(tr("Browse for cross references"), this, [this, name] { handleCrossReference(name); });
    menu.exec(m_tree->viewport()->mapToGlobal(point));
}

} // namespace ZELStudio
