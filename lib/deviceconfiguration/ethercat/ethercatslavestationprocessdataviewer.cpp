#include "ethercatslavestationprocessdataviewer.h"

#include "ethercatsyncmanager.h"

#include "devicecommmanage.h"
#include "log.h"
#include "pagehelpers.h"

#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const char* const kNames[2] = {"Receive", "Send"};

QString indexCell(const QString& decimal, int digits)
{
    return QStringLiteral("16#") + QStringLiteral("%1").arg(decimal.trimmed().toInt(), digits, 16, QLatin1Char('0')).toUpper();
}

// Assigned PDOs name their sync manager: 2 or 3 on most slaves, the
// declared one (0 on a single sync manager terminal) where the slave's
// description says so.
bool isAssigned(const QString& sm)
{
    return EtherCatSyncManager::number(sm) >= 0;
}

} // namespace

EtherCatSlaveStationProcessDataViewer::EtherCatSlaveStationProcessDataViewer(const QString& key, QWidget* parent)
    : BaseDeviceViewer(key, parent)
{
    setObjectName(QStringLiteral("EtherCatSlaveStationProcessDataViewer"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    outer->addWidget(splitter);
    const QStringList headers{tr("Name"), tr("Index"), tr("Sub index"), tr("Bit length"), tr("Sign"), tr("SM"),
                              tr("Data type")};
    for (int direction = 0; direction < 2; ++direction) {
        const QString stem = QLatin1String(kNames[direction]);
        m_groups[direction] = new QGroupBox(splitter);
        m_groups[direction]->setObjectName(QStringLiteral("groupBox") + stem);
        auto* box = new QVBoxLayout(m_groups[direction]);
        m_trees[direction] = new QTreeView(m_groups[direction]);
        m_trees[direction]->setObjectName(QStringLiteral("treeView") + stem);
        m_models[direction] = new QStandardItemModel(this);
        m_models[direction]->setHorizontalHeaderLabels(headers);
        QTreeView* tree = m_trees[direction];
        tree->setModel(m_models[direction]);
        tree->header()->setStretchLastSection(true);
        tree->header()->setSectionsMovable(false);
        tree->header()->setDefaultSectionSize(150);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setExpandsOnDoubleClick(false);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        box->addWidget(tree);
        m_buttonRows[direction] = new QWidget(m_groups[direction]);
        m_buttonRows[direction]->setObjectName(direction == 0 ? QStringLiteral("frame_5") : QStringLiteral("frame_3"));
        auto* row = new QHBoxLayout(m_buttonRows[direction]);
        const QStringList suffixes{QStringLiteral("AddMapping"), QStringLiteral("Delete"), QStringLiteral("Edit")};
        for (int i = 0; i < 3; ++i) {
            m_buttons[direction][i] = new QPushButton(m_buttonRows[direction]);
            m_buttons[direction][i]->setObjectName(QStringLiteral("pushButton") + stem + suffixes.at(i));
            m_buttons[direction][i]->setMinimumSize(75, 23);
            row->addWidget(m_buttons[direction][i]);
        }
        row->addStretch();
        box->addWidget(m_buttonRows[direction]);
    }
    connect(m_trees[0], &QTreeView::clicked, this, &EtherCatSlaveStationProcessDataViewer::RXtreeItemClicked);
    connect(m_trees[1], &QTreeView::clicked, this, &EtherCatSlaveStationProcessDataViewer::TXtreeItemClicked);
    connect(m_trees[0], &QTreeView::doubleClicked, this, &EtherCatSlaveStationProcessDataViewer::RXtreeItemDoubleClicked);
    connect(m_trees[1], &QTreeView::doubleClicked, this, &EtherCatSlaveStationProcessDataViewer::TXtreeItemDoubleClicked);
    for (int direction = 0; direction < 2; ++direction) {
        connect(m_buttons[direction][0], &QPushButton::clicked, this,
                [this, direction] { addPdoMapping(direction, m_trees[direction]->currentIndex()); });
        connect(m_buttons[direction][1], &QPushButton::clicked, this,
                [this, direction] { deletePdoMapping(direction, m_trees[direction]->currentIndex()); });
        connect(m_buttons[direction][2], &QPushButton::clicked, this,
                [this, direction] { editPdoMapping(direction, m_trees[direction]->currentIndex()); });
    }
    connectTreeSignalSlot(true);
    initText();
}

void EtherCatSlaveStationProcessDataViewer::initText()
{
    setWindowTitle(tr("Form"));
    m_groups[0]->setTitle(tr("Receive PDO"));
    m_groups[1]->setTitle(tr("Send PDO"));
    for (auto& buttons : m_buttons) {
        buttons[0]->setText(tr("Add mapping"));
        buttons[1]->setText(tr("Delete"));
        buttons[2]->setText(tr("Edit"));
    }
}

// ---- direction constants ----

QString EtherCatSlaveStationProcessDataViewer::getPDOStructTypeNameByType(int direction)
{
    return direction == 1 ? QStringLiteral("TXPDOSET") : QStringLiteral("RXPDOSET");
}

QString EtherCatSlaveStationProcessDataViewer::getPDOMappingStructTypeNameByType(int direction)
{
    return direction == 1 ? QStringLiteral("TXPDOMAPPINGSET") : QStringLiteral("RXPDOMAPPINGSET");
}

QString EtherCatSlaveStationProcessDataViewer::getPDOConfigStructTypeNameByType(int direction)
{
    return direction == 1 ? QStringLiteral("TXPDOConfigStruct") : QStringLiteral("RXPDOConfigStruct");
}

QString EtherCatSlaveStationProcessDataViewer::getSM(int direction)
{
    return EtherCatSyncManager::forAssignment(QString(), direction);
}

int EtherCatSlaveStationProcessDataViewer::getPDOMasterIndexMapping(int direction)
{
    return direction == 1 ? 0x1C13 : 0x1C12;
}

QString EtherCatSlaveStationProcessDataViewer::getIOMappingType(int direction)
{
    return direction == 1 ? QStringLiteral("input") : QStringLiteral("output");
}

QStandardItemModel* EtherCatSlaveStationProcessDataViewer::getModelByType(int direction) const
{
    return m_models[direction == 1 ? 1 : 0];
}

QTreeView* EtherCatSlaveStationProcessDataViewer::getTreeViewByType(int direction) const
{
    return m_trees[direction == 1 ? 1 : 0];
}

// ---- look-ups ----

int EtherCatSlaveStationProcessDataViewer::intValue(const std::shared_ptr<Parameter>& parameter,
                                                    const QString& identifier) const
{
    return getParameterValue(parameter, identifier).trimmed().toInt();
}

std::shared_ptr<Parameter> EtherCatSlaveStationProcessDataViewer::findByChannelName(const QString& type,
                                                                                      const QString& name) const
{
    for (const auto& parameter : getParametersByType(type)) {
        if (getParameterValue(parameter, QStringLiteral("ChannelName")).compare(name, Qt::CaseInsensitive) == 0)
            return parameter;
    }
    return nullptr;
}

std::shared_ptr<Parameter> EtherCatSlaveStationProcessDataViewer::getPDOParameterByChannelName(
    int direction, const QString& name) const
{
    return findByChannelName(getPDOStructTypeNameByType(direction), name);
}

std::shared_ptr<Parameter> EtherCatSlaveStationProcessDataViewer::getPDOMappingParameterByChannelName(
    int direction, const QString& name) const
{
    return findByChannelName(getPDOMappingStructTypeNameByType(direction), name);
}

std::shared_ptr<Parameter> EtherCatSlaveStationProcessDataViewer::getPDOParameterByMasterIndex(int direction,
                                                                                                 int index) const
{
    for (const auto& pdo : getParametersByType(getPDOStructTypeNameByType(direction))) {
        if (intValue(pdo, QStringLiteral("MainIndex")) == index)
            return pdo;
    }
    return nullptr;
}

bool EtherCatSlaveStationProcessDataViewer::hasIoParameters() const
{
    return !getParametersByChannel().empty();
}

QString EtherCatSlaveStationProcessDataViewer::getShowDataTypeByDataTypeOption(const QString& code) const
{
    const int value = code.trimmed().toInt();
    for (const auto& option : m_dataTypeOptions) {
        if (option.first == value)
            return option.second;
    }
    // Stored in type names: must not depend on the UI language.
    return QStringLiteral("unknown");
}

bool EtherCatSlaveStationProcessDataViewer::isCouplerModuleIOMapping(int direction, int pdoIndex) const
{
    const auto pdo = getPDOParameterByMasterIndex(direction, pdoIndex);
    return pdo && isCouplerModulePDO(getParameterValue(pdo, QStringLiteral("ChannelName"))) > 0;
}

ParameterList EtherCatSlaveStationProcessDataViewer::mappingsOfPdo(int direction, int pdoIndex) const
{
    ParameterList result;
    for (const auto& mapping : getParametersByType(getPDOMappingStructTypeNameByType(direction))) {
        if (intValue(mapping, QStringLiteral("PDOMainIndex")) == pdoIndex)
            result.push_back(mapping);
    }
    return result;
}

// ---- loading and trees ----

bool EtherCatSlaveStationProcessDataViewer::loadData()
{
    m_dataTypeOptions = getEnumOption(QStringLiteral("DataTypeOption"));
    for (int direction = 0; direction < 2; ++direction) {
        const auto structs = getParametersByType(getPDOConfigStructTypeNameByType(direction));
        if (!structs.empty() && structs.front())
            m_configAddress[direction] = structs.front()->addressOffset;
    }
    updateCouplerPDOData();
    return true;
}

void EtherCatSlaveStationProcessDataViewer::updateCouplerPDOData()
{
    connectTreeSignalSlot(false);
    for (auto* model : m_models)
        model->removeRows(0, model->rowCount());
    initCouplerModulePDO();
    initPDOData(0);
    initPDOData(1);
    sortIoParameter(0);
    sortIoParameter(1);
    connectTreeSignalSlot(true);
    emit setEnableItemSignals(QStringLiteral("DeviceIOMapping"), hasIoParameters());
    setEnableBtn(0, false);
    setEnableBtn(1, false);
}

void EtherCatSlaveStationProcessDataViewer::initPDOData(int direction)
{
    QStandardItemModel* model = getModelByType(direction);
    for (const auto& pdo : getParametersByType(getPDOStructTypeNameByType(direction))) {
        QStandardItem* name = addOnePDOItem(model, pdo);
        int sum = 0;
        for (const auto& mapping : mappingsOfPdo(direction, intValue(pdo, QStringLiteral("MainIndex")))) {
            addOnePDOMappingItem(name, mapping);
            sum += getParameterValue(mapping, QStringLiteral("DictLength")).toInt();
        }
        model->item(name->row(), 3)->setText(QString::number(sum));
    }
}

QStandardItem* EtherCatSlaveStationProcessDataViewer::addOnePDOItem(QStandardItemModel* model,
                                                                   std::shared_ptr<Parameter> pdo)
{
    if (!model || !pdo)
        return nullptr;
    const QString fixed = getParameterValue(pdo, QStringLiteral("Fixed"));
    const QString mandatory = getParameterValue(pdo, QStringLiteral("Mandatory"));
    const QString sm = getParameterValue(pdo, QStringLiteral("Sm"));
    auto* name = new QStandardItem(getParameterValue(pdo, QStringLiteral("ChannelName")));
    name->setCheckable(m_bEnableModify);
    name->setCheckState(isAssigned(sm) ? Qt::Checked : Qt::Unchecked);
    name->setData(fixed, Qt::UserRole);
    auto* index = new QStandardItem(indexCell(getParameterValue(pdo, QStringLiteral("MainIndex")), 4));
    index->setData(QString(), Qt::UserRole);
    QString sign;
    if (fixed == QLatin1String("1"))
        sign += QLatin1Char('F');
    if (mandatory == QLatin1String("1"))
        sign += QLatin1Char('M');
    if (sign.isEmpty())
        sign = tr("Editable");
    model->appendRow({name, index, new QStandardItem(indexCell(getParameterValue(pdo, QStringLiteral("SubIndex")), 2)),
                      new QStandardItem(QStringLiteral("0")), new QStandardItem(sign),
                      new QStandardItem(isAssigned(sm) ? sm : QString()), new QStandardItem()});
    return name;
}

QStandardItem* EtherCatSlaveStationProcessDataViewer::addOnePDOMappingItem(QStandardItem* pdoRowNameCell,
                                                                          std::shared_ptr<Parameter> mapping)
{
    if (!pdoRowNameCell || !mapping)
        return nullptr;
    auto* name = new QStandardItem;
    name->setData(pdoRowNameCell->data(Qt::UserRole), Qt::UserRole);
    pdoRowNameCell->appendRow({name, new QStandardItem, new QStandardItem, new QStandardItem, new QStandardItem,
                               new QStandardItem, new QStandardItem});
    fillMappingRow(name, mapping);
    return name;
}

void EtherCatSlaveStationProcessDataViewer::fillMappingRow(QStandardItem* name, std::shared_ptr<Parameter> mapping)
{
    QStandardItem* parent = name->parent();
    const int row = name->row();
    name->setText(getParameterValue(mapping, QStringLiteral("ChannelName")));
    parent->child(row, 1)->setText(indexCell(getParameterValue(mapping, QStringLiteral("MainIndex")), 4));
    parent->child(row, 1)->setData(QString(), Qt::UserRole);
    parent->child(row, 2)->setText(indexCell(getParameterValue(mapping, QStringLiteral("SubIndex")), 2));
    parent->child(row, 3)->setText(getParameterValue(mapping, QStringLiteral("DictLength")));
    const QString code = getParameterValue(mapping, QStringLiteral("DataType"));
    parent->child(row, 6)->setText(getShowDataTypeByDataTypeOption(code));
    parent->child(row, 6)->setData(code, Qt::UserRole);
}

void EtherCatSlaveStationProcessDataViewer::connectTreeSignalSlot(bool on)
{
    if (on) {
        connect(m_models[0], &QStandardItemModel::itemChanged, this,
                &EtherCatSlaveStationProcessDataViewer::RXtreeItemChanged, Qt::UniqueConnection);
        connect(m_models[1], &QStandardItemModel::itemChanged, this,
                &EtherCatSlaveStationProcessDataViewer::TXtreeItemChanged, Qt::UniqueConnection);
    } else {
        disconnect(m_models[0], &QStandardItemModel::itemChanged, this,
                   &EtherCatSlaveStationProcessDataViewer::RXtreeItemChanged);
        disconnect(m_models[1], &QStandardItemModel::itemChanged, this,
                   &EtherCatSlaveStationProcessDataViewer::TXtreeItemChanged);
    }
}

void EtherCatSlaveStationProcessDataViewer::setEnableModify(bool enable)
{
    connectTreeSignalSlot(false);
    m_bEnableModify = enable;
    for (int direction = 0; direction < 2; ++direction) {
        m_buttonRows[direction]->setEnabled(enable);
        QStandardItemModel* model = m_models[direction];
        for (int row = 0; row < model->rowCount(); ++row)
            model->item(row, 0)->setCheckable(enable);
    }
    connectTreeSignalSlot(true);
}

void EtherCatSlaveStationProcessDataViewer::setEnableBtn(int direction, bool enable)
{
    for (auto* button : m_buttons[direction == 1 ? 1 : 0])
        button->setEnabled(enable);
}

void EtherCatSlaveStationProcessDataViewer::itemClick(int direction, const QModelIndex& index)
{
    const auto* model = getModelByType(direction);
    QStandardItem* name = nullptr;
    if (index.isValid())
        name = model->itemFromIndex(index.sibling(index.row(), 0));
    setEnableBtn(direction, name && name->data(Qt::UserRole).toString() != QLatin1String("1"));
}

bool EtherCatSlaveStationProcessDataViewer::pdoMappingIsCanOperator(int direction, const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    QStandardItem* name = getModelByType(direction)->itemFromIndex(index.sibling(index.row(), 0));
    if (!name)
        return false;
    if (!name->parent())
        return true;
    return name->data(Qt::UserRole).toString() != QLatin1String("1");
}

ParameterList EtherCatSlaveStationProcessDataViewer::getAllChannelParameter() const
{
    ParameterList all = getParametersByType(getPDOMappingStructTypeNameByType(0));
    for (const auto& mapping : getParametersByType(getPDOMappingStructTypeNameByType(1)))
        all.push_back(mapping);
    return all;
}

bool EtherCatSlaveStationProcessDataViewer::runEntryDialog(int direction, PDOObjectDictionary& entry,
                                                           const QString& ownName)
{
    // Channel names are unique over both directions.
    QSet<QString> names;
    for (const auto& mapping : getAllChannelParameter())
        names.insert(getParameterValue(mapping, QStringLiteral("ChannelName")).toUpper());
    names.remove(ownName.toUpper());
    AddObjectDictionaryDialog dialog(direction, entry, m_dataTypeOptions, getRxTxObjDicModel(direction), this);
    dialog.setExitChannelName(names);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    entry = dialog.getObjectDictionary();
    return true;
}

void EtherCatSlaveStationProcessDataViewer::addPdoMapping(int direction, const QModelIndex& index)
{
    if (!pdoMappingIsCanOperator(direction, index))
        return;
    QStandardItemModel* model = getModelByType(direction);
    // The dialog runs modally: the trees may be rebuilt meanwhile.
    const QPersistentModelIndex row0(index.sibling(index.row(), 0));
    PDOObjectDictionary entry;
    if (!runEntryDialog(direction, entry, QString()) || !row0.isValid())
        return;
    QStandardItem* selected = model->itemFromIndex(row0);
    if (!selected)
        return;
    QStandardItem* pdoRow = selected->parent() ? selected->parent() : selected;
    const QString mappingType = getPDOMappingStructTypeNameByType(direction);
    const auto extendType = getBaseExtendType(mappingType);
    if (!extendType || extendType->classKind() != StructKind)
        return;
    const auto structure = std::static_pointer_cast<StructExtendType>(extendType);
    auto mapping = std::make_shared<Parameter>();
    mapping->name = mappingType + entry.name;
    mapping->type = QStringLiteral("local:") + mappingType;
    mapping->parameterId = calcParameterID();
    const QString pdoIndexText = model->item(pdoRow->row(), 1)->text();
    const int pdoIndex = QString(pdoIndexText).replace(QStringLiteral("16#"), QStringLiteral("0x")).toInt(nullptr, 16);
    const QMap<QString, QString> values{{QStringLiteral("MAININDEX"), QString::number(entry.index)},
                                        {QStringLiteral("SUBINDEX"), QString::number(entry.subIndex)},
                                        {QStringLiteral("DICTLENGTH"), QString::number(entry.bitLength)},
                                        {QStringLiteral("CHANNELNAME"), entry.name},
                                        {QStringLiteral("PDOMAININDEX"), QString::number(pdoIndex)},
                                        {QStringLiteral("DATATYPE"), QString::number(entry.dataType)}};
    for (const auto& component : structure->structValues) {
        ParameterValueElement element(component->identifier, component->visibleName,
                                      values.value(component->identifier.toUpper(), component->defaultValue));
        element.dataType = component->type;
        mapping->addParameterValueElement(element);
    }
    if (!addParameter(mapping))
        return;
    connectTreeSignalSlot(false);
    QStandardItem* row = addOnePDOMappingItem(pdoRow, mapping);
    QTreeView* tree = getTreeViewByType(direction);
    tree->clearSelection();
    tree->setCurrentIndex(row->index());
    QStandardItem* sum = model->item(pdoRow->row(), 3);
    sum->setText(QString::number(sum->text().toInt() + entry.bitLength));
    connectTreeSignalSlot(true);
    if (pdoRow->checkState() == Qt::Checked) {
        addIoParameter(direction, mapping);
        emit setEnableItemSignals(QStringLiteral("DeviceIOMapping"), hasIoParameters());
        emit calcuIoAddressSignals();
    }
    emit modifyCacheSignals();
}

void EtherCatSlaveStationProcessDataViewer::editPdoMapping(int direction, const QModelIndex& index)
{
    if (!m_bEnableModify || !pdoMappingIsCanOperator(direction, index))
        return;
    QStandardItemModel* model = getModelByType(direction);
    QStandardItem* name = model->itemFromIndex(index.sibling(index.row(), 0));
    QStandardItem* pdoRow = name ? name->parent() : nullptr;
    if (!pdoRow)
        return;
    auto cell = [&](int column) { return pdoRow->child(name->row(), column); };
    const QString oldName = name->text();
    const int oldBits = cell(3)->text().toInt();
    PDOObjectDictionary entry;
    entry.name = oldName;
    entry.index = QString(cell(1)->text()).remove(QStringLiteral("16#")).toInt(nullptr, 16);
    entry.subIndex = QString(cell(2)->text()).remove(QStringLiteral("16#")).toInt(nullptr, 16);
    entry.bitLength = oldBits;
    entry.dataType = cell(6)->data(Qt::UserRole).toString().toInt();
    const QPersistentModelIndex row0(name->index());
    if (!runEntryDialog(direction, entry, oldName) || !row0.isValid() || model->itemFromIndex(row0) != name)
        return;
    const auto mapping = getPDOMappingParameterByChannelName(direction, oldName);
    if (!mapping)
        return;
    modifyParameterValue(mapping, QStringLiteral("MainIndex"), QString::number(entry.index));
    modifyParameterValue(mapping, QStringLiteral("SubIndex"), QString::number(entry.subIndex));
    modifyParameterValue(mapping, QStringLiteral("DictLength"), QString::number(entry.bitLength));
    modifyParameterValue(mapping, QStringLiteral("ChannelName"), entry.name);
    modifyParameterValue(mapping, QStringLiteral("DataType"), QString::number(entry.dataType));
    connectTreeSignalSlot(false);
    fillMappingRow(name, mapping);
    if (const auto io = getIoParameter(oldName))
        modifyIoParameter(direction, mapping, io, oldBits);
    QStandardItem* sum = model->item(pdoRow->row(), 3);
    sum->setText(QString::number(entry.bitLength + sum->text().toInt() - oldBits));
    connectTreeSignalSlot(true);
    emit calcuIoAddressSignals();
}

void EtherCatSlaveStationProcessDataViewer::deletePdoMapping(int direction, const QModelIndex& index)
{
    if (!pdoMappingIsCanOperator(direction, index))
        return;
    QStandardItem* name = getModelByType(direction)->itemFromIndex(index.sibling(index.row(), 0));
    QStandardItem* pdoRow = name ? name->parent() : nullptr;
    if (!pdoRow)
        return;
    if (QMessageBox::question(nullptr, tr("Tips"), tr("Are you sure you want to delete this object?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString channel = name->text();
    const auto mapping = getPDOMappingParameterByChannelName(direction, channel);
    if (!mapping || !deleteParameter(mapping))
        return;
    deleteIoParameter(channel);
    connectTreeSignalSlot(false);
    const int bits = pdoRow->child(name->row(), 3) ? pdoRow->child(name->row(), 3)->text().toInt() : 0;
    if (QStandardItem* sum = getModelByType(direction)->item(pdoRow->row(), 3))
        sum->setText(QString::number(sum->text().toInt() - bits));
    pdoRow->removeRow(name->row());
    connectTreeSignalSlot(true);
    emit setEnableItemSignals(QStringLiteral("DeviceIOMapping"), hasIoParameters());
    emit calcuIoAddressSignals();
}

// ---- assignment ----

void EtherCatSlaveStationProcessDataViewer::itemChanged(int direction, QStandardItem* item)
{
    if (!item || item->column() != 0 || item->parent())
        return;
    connectTreeSignalSlot(false);
    const bool checked = item->checkState() == Qt::Checked;
    const auto pdo = getPDOParameterByChannelName(direction, item->text());
    const QString sm = !checked ? QString()
                       : pdo        ? EtherCatSyncManager::forAssignment(
                                   getParameterValue(pdo, QStringLiteral("DeclaredSm")), direction)
                                    : getSM(direction);
    if (pdo) {
        modifyParameterValue(pdo, QStringLiteral("Mandatory"), checked ? QStringLiteral("1") : QStringLiteral("0"));
        modifyParameterValue(pdo, QStringLiteral("Sm"), sm);
    }
    for (int row = 0; row < item->rowCount(); ++row) {
        const QString name = item->child(row, 0)->text();
        if (checked) {
            const auto mapping = getPDOMappingParameterByChannelName(direction, name);
            if (mapping && !getIoParameter(name))
                appendIoParameter(direction, mapping);
        } else {
            deleteIoParameter(name);
        }
    }
    // One ordering for the whole PDO: ordering after each entry made
    // ticking a large PDO quadratic.
    if (checked)
        sortIoParameter(direction);
    if (QStandardItem* smCell = getModelByType(direction)->item(item->row(), 5))
        smCell->setText(sm);
    if (item->rowCount() > 0) {
        emit setEnableItemSignals(QStringLiteral("DeviceIOMapping"), hasIoParameters());
        emit calcuIoAddressSignals();
    }
    connectTreeSignalSlot(true);
}

// ---- I/O parameters ----

bool EtherCatSlaveStationProcessDataViewer::addIoParameter(int direction, std::shared_ptr<Parameter> mapping)
{
    if (!appendIoParameter(direction, mapping))
        return false;
    sortIoParameter(direction);
    return true;
}

bool EtherCatSlaveStationProcessDataViewer::appendIoParameter(int direction, std::shared_ptr<Parameter> mapping)
{
    auto io = std::make_shared<Parameter>();
    modifyIoParameter(direction, mapping, io, 0);
    return addParameter(QStringLiteral("DeviceIOMapping"), io);
}

bool EtherCatSlaveStationProcessDataViewer::modifyIoParameter(int direction, std::shared_ptr<Parameter> mapping,
                                                              std::shared_ptr<Parameter> io, int oldBitLength)
{
    if (!mapping || !io)
        return true;
    const int bits = getParameterValue(mapping, QStringLiteral("DictLength")).toInt();
    const QString typeName = getShowDataTypeByDataTypeOption(getParameterValue(mapping, QStringLiteral("DataType")));
    const auto extendType = getBaseExtendType(typeName + QStringLiteral("Type"));
    const auto bitField = extendType && extendType->classKind() == BitfieldKind
                              ? std::static_pointer_cast<BitfieldExtendType>(extendType)
                              : nullptr;
    const QString elementType = extendType && !extendType->baseType.isEmpty() ? extendType->baseType : typeName;

    io->name = getParameterValue(mapping, QStringLiteral("ChannelName"));
    io->type = QStringLiteral("local:") + typeName + QStringLiteral("Type");
    io->parameterId = QString::number(mapping->parameterId.trimmed().toLongLong() + 1);

    auto makeChild = [](const std::shared_ptr<BitfieldValueDesc>& component) {
        ParameterIoValueElement child(component->visibleName, component->visibleName, QStringLiteral("FALSE"));
        child.dataType = component->type;
        return child;
    };
    if (io->ioValueElements.empty()) {
        io->attributes.channel = getIOMappingType(direction);
        ParameterIoValueElement element(io->name, io->name, QStringLiteral("0"));
        element.description = direction == 1 ? tr("Send PDO") : tr("Receive PDO");
        element.dataType = elementType;
        if (bitField) {
            for (const auto& component : bitField->bitfieldValues)
                element.elements.push_back(makeChild(component));
        }
        io->addParameterIoValueElement(element);
        return true;
    }
    ParameterIoValueElement& element = io->ioValueElements.back();
    element.identifier = io->name;
    element.visibleName = io->name;
    element.dataType = elementType;
    if (bits > oldBitLength && bitField) {
        for (int i = oldBitLength; i < int(bitField->bitfieldValues.size()); ++i)
            element.elements.push_back(makeChild(bitField->bitfieldValues.at(i)));
    } else if (bits < oldBitLength) {
        // Types without bit field have fewer children than bits: remove only those that exist.
        const int remove = qMin(oldBitLength - bits, int(element.elements.size()));
        element.elements.erase(element.elements.end() - remove, element.elements.end());
        quint64 value = 0;
        for (int i = 0; i < int(element.elements.size()) && i < 64; ++i) {
            if (element.elements.at(i).value == QLatin1String("TRUE"))
                value |= quint64(1) << i;
        }
        element.value = QString::number(value);
    }
    return true;
}

bool EtherCatSlaveStationProcessDataViewer::deleteIoParameter(const QString& name)
{
    const auto io = getIoParameter(name);
    return io ? deleteParameter(io) : true;
}

void EtherCatSlaveStationProcessDataViewer::sortIoParameter(int direction)
{
    // Indexes built once per ordering; the first I/O parameter of a name counts.
    QHash<QString, std::shared_ptr<Parameter>> ioByName;
    for (const auto& io : getParametersByChannel()) {
        if (io && !ioByName.contains(io->name.toUpper()))
            ioByName.insert(io->name.toUpper(), io);
    }
    QHash<int, bool> moduleByPdo;
    QMap<int, QVector<std::shared_ptr<Parameter>>> groups[2];
    for (const auto& mapping : getParametersByType(getPDOMappingStructTypeNameByType(direction))) {
        const auto io = ioByName.value(getParameterValue(mapping, QStringLiteral("ChannelName")).toUpper());
        if (!io)
            continue;
        const int pdoIndex = intValue(mapping, QStringLiteral("PDOMainIndex"));
        if (!moduleByPdo.contains(pdoIndex))
            moduleByPdo.insert(pdoIndex, isCouplerModuleIOMapping(direction, pdoIndex));
        groups[moduleByPdo.value(pdoIndex) ? 1 : 0][pdoIndex].append(io);
    }
    for (const auto& group : groups) {
        for (const auto& ios : group) {
            for (const auto& io : ios) {
                deleteParameter(io);
                addParameter(QStringLiteral("DeviceIOMapping"), io);
            }
        }
    }
}

// ---- download ----

bool EtherCatSlaveStationProcessDataViewer::download()
{
    const QString station = QStringLiteral("SlaveStationConfigParameter");
    const int inputSize = getParameterValue(station, QStringLiteral("ISectionDataLength")).toInt();
    const int outputSize = getParameterValue(station, QStringLiteral("QSectionDataLength")).toInt();
    if (outputSize > 0 && !downloadPDOData(0))
        return false;
    if (inputSize >= 1)
        return downloadPDOData(1);
    return true;
}

void EtherCatSlaveStationProcessDataViewer::appendField(const std::shared_ptr<Parameter>& block,
                                                        const QString& identifier, const QString& type, qint64 value)
{
    ParameterValueElement element(identifier, identifier, QString::number(value));
    element.dataType = type;
    block->addParameterValueElement(element);
    insertCommParameterItem(block, identifier);
}

bool EtherCatSlaveStationProcessDataViewer::downloadPDOData(int direction)
{
    if (m_configAddress[direction == 1 ? 1 : 0].isEmpty()) {
        // Without a configuration struct there is no block address; writing item by item would scatter it.
        ZELLogger::writeLogInfo(2, QStringLiteral("EtherCAT slave %1: no %2 address, process data not downloaded")
                        .arg(m_strDeviceName, getPDOConfigStructTypeNameByType(direction)),
                                false);
        return false;
    }
    clearCommParameterItem();
    auto block = std::make_shared<Parameter>();
    block->name = QStringLiteral("tempParameter");
    const QString word = QStringLiteral("std:WORD");
    appendField(block, QStringLiteral("SlotIndex"), word,
                getParameterValue(QStringLiteral("SlaveStationConfigParameter"), QStringLiteral("StationNumber")).toInt());
    appendField(block, QStringLiteral("PdoAccess"), QStringLiteral("std:BYTE"),
                getPDOAccess(getPDOMasterIndexMapping(direction)));
    appendField(block, QStringLiteral("ConfigDataItem"), word, 0);
    const int count = packPDOItem(direction, block);
    for (auto& element : block->valueElements) {
        if (element.identifier == QLatin1String("ConfigDataItem"))
            element.value = QString::number(count);
    }
    block->addressOffset = m_configAddress[direction == 1 ? 1 : 0];
    // The address is the block's key: a block over one write cannot be
    // split, and the link refuses a frame longer than it carries.
    const int size = queuedBlockSize(block);
    const int limit = maxWriteData();
    if (size > limit) {
        const QString text =
            (direction == 1 ? tr("The send process data block of EtherCAT slave %1 is %2 bytes long; one "
                                 "configuration write on its link holds at most %3 bytes.")
                            : tr("The receive process data block of EtherCAT slave %1 is %2 bytes long; one "
                                 "configuration write on its link holds at most %3 bytes."))
                .arg(m_strDeviceName)
                .arg(size)
                .arg(limit);
        ZELLogger::writeLogInfo(2, text, false);
        showPageMessage(this, true, text);
        return false;
    }
    return downloadData(block);
}

int EtherCatSlaveStationProcessDataViewer::packPDOItem(int direction, std::shared_ptr<Parameter> block)
{
    QMap<int, QVector<std::shared_ptr<Parameter>>> own;
    QMap<int, QVector<std::shared_ptr<Parameter>>> modules;
    for (const auto& mapping : getParametersByType(getPDOMappingStructTypeNameByType(direction))) {
        if (!getIoParameter(getParameterValue(mapping, QStringLiteral("ChannelName"))))
            continue;
        const int pdoIndex = intValue(mapping, QStringLiteral("PDOMainIndex"));
        (isCouplerModuleIOMapping(direction, pdoIndex) ? modules : own)[pdoIndex].append(mapping);
    }
    return packPDOItem(direction, block, own) + packPDOItem(direction, block, modules);
}

int EtherCatSlaveStationProcessDataViewer::assignmentObject(int direction, int pdoIndex) const
{
    // The PDO goes into the assignment object of the sync manager it is
    // assigned to; a PDO without one (a slot module's) into the direction's.
    const int sm = EtherCatSyncManager::number(
        getParameterValue(getPDOParameterByMasterIndex(direction, pdoIndex), QStringLiteral("Sm")));
    return sm >= 0 ? EtherCatSyncManager::assignmentObject(sm) : getPDOMasterIndexMapping(direction);
}

int EtherCatSlaveStationProcessDataViewer::packPDOItem(int direction, std::shared_ptr<Parameter> block,
                                                       const QMap<int, QVector<std::shared_ptr<Parameter>>>& entriesByPdoIndex)
{
    const QString word = QStringLiteral("std:WORD");
    const QString byte = QStringLiteral("std:BYTE");
    int count = 0;
    for (auto it = entriesByPdoIndex.cbegin(); it != entriesByPdoIndex.cend(); ++it) {
        const int pdoIndex = it.key();
        const auto& entries = it.value();
        const int length = entries.size();
        count += length;
        for (int n = 1; n <= length; ++n) {
            const QString suffix = QString::number(n);
            if (n == 1) {
                appendField(block, QStringLiteral("SDOMainLength1"), word, 5);
                appendField(block, QStringLiteral("SDOMainIndex1"), word, assignmentObject(direction, pdoIndex));
                appendField(block, QStringLiteral("SDOSubIndex1"), byte, 0);
                appendField(block, QStringLiteral("SDOData1"), word, pdoIndex);
                appendField(block, QStringLiteral("SDOMainMappingLength1"), word, 4);
                appendField(block, QStringLiteral("SDOMainMappingIndex1"), word, pdoIndex);
                appendField(block, QStringLiteral("SDOSubMappingIndex1"), byte, 0);
                appendField(block, QStringLiteral("SDOMappingData1"), byte, 0);
                count += 2;
            }
            const auto& entry = entries.at(n - 1);
            appendField(block, QStringLiteral("DicMappingLength") + suffix, word, 7);
            appendField(block, QStringLiteral("DicMainMappingIndex") + suffix, word, pdoIndex);
            appendField(block, QStringLiteral("DicSubMappingIndex") + suffix, byte, n);
            appendField(block, QStringLiteral("dataLength") + suffix, byte, intValue(entry, QStringLiteral("DictLength")));
            appendField(block, QStringLiteral("dataSubIndex") + suffix, byte, intValue(entry, QStringLiteral("SubIndex")));
            appendField(block, QStringLiteral("dataMainIndex") + suffix, word, intValue(entry, QStringLiteral("MainIndex")));
            if (n == length) {
                const QString last = QString::number(length);
                appendField(block, QStringLiteral("SDOMainMappingLengthEnd") + last, word, 4);
                appendField(block, QStringLiteral("SDOMainMappingIndexEnd") + last, word, pdoIndex);
                appendField(block, QStringLiteral("SDOSubMappingIndexEnd") + last, byte, 0);
                appendField(block, QStringLiteral("SDOMappingDataEnd") + last, byte, length);
                count += 1;
            }
        }
    }
    return count;
}

} // namespace ZELStudio
