#include "treemodel.h"

#include "base/haldenuimanager.h"
#include "dataTypeConversion.h"

#include <QColor>

namespace ZELStudio {

namespace {

QString title(const char* key)
{
    return QObject::tr(key);
}

bool isStringType(const QString& dataType)
{
    return dataType == QLatin1String("STRING");
}

int decimalsOf(const QString& text)
{
    return text.toInt();
}

enum class NumberMatch { Equal, Different, NotANumber };

// Two value texts compared as numbers of the row's type: as single-precision
// floats when the value has decimals (a text that is no number counts as
// 0), else as integers ("0x" hexadecimal allowed) with the second text's
// conversion deciding whether they were numbers.
NumberMatch compareNumbers(const QString& a, const QString& b, const QString& dataType, int decimalPoint)
{
    if (decimalPoint != 0)
        return a.toFloat() == b.toFloat() ? NumberMatch::Equal : NumberMatch::Different;
    bool ok = false;
    const QVariant first = strValueToIntValue(a, dataType, ok);
    const QVariant second = strValueToIntValue(b, dataType, ok);
    if (!ok)
        return NumberMatch::NotANumber;
    return isValueEqual(first, second) ? NumberMatch::Equal : NumberMatch::Different;
}

} // namespace

TreeModel::TreeModel(const QStringList& headers, const QStringList& data, const ParameterComboItems& comboItems,
                     QObject* parent)
    : QAbstractItemModel(parent), checkBoxShown(true), mapComboItems(comboItems)
{
    QVector<QVariant> rootData;
    for (const QString& header : headers)
        rootData << header;
    rootItem = new TreeItem(rootData);
    setupModelData(data, rootItem);
}

TreeModel::TreeModel(const QStringList& headers, const QString& data, const ParameterComboItems& comboItems,
                     QObject* parent)
    : TreeModel(headers, data.split(QLatin1Char('\n')), comboItems, parent)
{
}

TreeModel::~TreeModel()
{
    delete rootItem;
}

TreeItem* TreeModel::getItem(const QModelIndex& index) const
{
    if (index.isValid()) {
        if (auto* item = static_cast<TreeItem*>(index.internalPointer()))
            return item;
    }
    return rootItem;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.model() != this)
        return QModelIndex();
    TreeItem* parentItem = getItem(parent);
    TreeItem* childItem = parentItem->child(row);
    if (!childItem)
        return QModelIndex();
    return createIndex(row, column, childItem);
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    TreeItem* parentItem = getItem(index)->parent();
    if (!parentItem || parentItem == rootItem)
        return QModelIndex();
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    return getItem(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return rootItem->columnCount();
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
    if (index.column() == checkColumn && checkBoxShown)
        result |= Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return result;
}

bool TreeModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    TreeItem* parentItem = getItem(parent);
    if (!parentItem || position < 0 || position > parentItem->childCount() || rows <= 0)
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    const bool done = parentItem->insertChildren(position, rows, rootItem->columnCount());
    endInsertRows();
    return done;
}

bool TreeModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    TreeItem* parentItem = getItem(parent);
    if (!parentItem || position < 0 || rows <= 0 || position + rows > parentItem->childCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool done = parentItem->removeChildren(position, rows);
    endRemoveRows();
    return done;
}

void TreeModel::setupModelData(const QStringList& lines, TreeItem* parent)
{
    QList<TreeItem*> parents{parent};
    QList<int> indentations{0};
    const int columns = rootItem->columnCount();
    for (const QString& line : lines) {
        int position = 0;
        while (position < line.size() && line.at(position) == QLatin1Char(' '))
            ++position;
        const QString rest = line.mid(position);
        if (rest.isEmpty())
            continue;
        const QStringList cells = rest.split(QLatin1Char('\t'));
        if (position > indentations.last()) {
            if (parents.last()->childCount() > 0) {
                parents << parents.last()->child(parents.last()->childCount() - 1);
                indentations << position;
            }
        } else {
            while (position < indentations.last() && parents.size() > 1) {
                parents.pop_back();
                indentations.pop_back();
            }
        }
        TreeItem* owner = parents.last();
        owner->insertChildren(owner->childCount(), 1, columns);
        TreeItem* row = owner->child(owner->childCount() - 1);
        for (int column = 0; column < cells.size() && column < columns; ++column)
            row->setData(column, getShowValueText(row, column, cells.at(column)));
    }
}

int TreeModel::findIndexByName(const QString& name) const
{
    for (int column = 0; column < rootItem->columnCount(); ++column) {
        if (rootItem->data(column).toString() == name)
            return column;
    }
    return -1;
}

int TreeModel::findIndexBySourceName(const QString& name) const
{
    return findIndexByName(name);
}

QString TreeModel::valueCode(const QString& text)
{
    const int bracket = text.indexOf(QLatin1Char('['));
    return bracket < 0 ? text : text.left(bracket);
}

QString TreeModel::cellText(const TreeItem* item, const QString& columnTitle) const
{
    const int column = findIndexByName(columnTitle);
    return column < 0 || !item ? QString() : item->data(column).toString();
}

QString TreeModel::optionNameOf(const TreeItem* item) const
{
    if (findIndexByName(title("AsciiName")) >= 0)
        return cellText(item, title("AsciiName"));
    return cellText(item, title("DisplayName"));
}

QString TreeModel::optionName(const TreeModel& model, const QModelIndex& rowIndex)
{
    return model.optionNameOf(model.getItem(rowIndex));
}

QVariant TreeModel::getShowValueText(TreeItem* item, int column, const QVariant& value) const
{
    if (!item || column != findIndexByName(title("Value")))
        return value;
    const auto options = mapComboItems.constFind(optionNameOf(item).toUpper());
    if (options == mapComboItems.cend())
        return value;
    const QString code = valueCode(value.toString());
    for (const auto& option : options.value()) {
        if (option.first == code)
            return QStringLiteral("%1%2%3]").arg(option.first, QStringLiteral("["), option.second);
    }
    return value;
}

QVariant TreeModel::getShowValueBindText(TreeItem* item, int column, const QVariant& value) const
{
    if (!item || column != findIndexByName(title("Value")) || value.toString().isEmpty())
        return value;
    return valueCode(value.toString());
}

bool TreeModel::valueDiffersFromDefault(const TreeItem* item) const
{
    const QString dataType = cellText(item, title("DataType"));
    const QString value = cellText(item, title("Value"));
    const QString defaultValue = cellText(item, title("DefaultValue"));
    if (isStringType(dataType))
        return value.trimmed() != defaultValue.trimmed();
    return compareNumbers(valueCode(value), defaultValue, dataType,
                          decimalsOf(cellText(item, title("DecimalPoint"))))
           == NumberMatch::Different;
}

bool TreeModel::valueChanged(const TreeItem* item, const QVariant& newValue) const
{
    const QString dataType = cellText(item, title("DataType"));
    const QString old = cellText(item, title("Value"));
    const QString text = newValue.toString();
    if (isStringType(dataType))
        return text.trimmed() != old.trimmed();
    return compareNumbers(valueCode(old), valueCode(text), dataType,
                          decimalsOf(cellText(item, title("DecimalPoint"))))
           != NumberMatch::Equal;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    TreeItem* item = getItem(index);
    const bool topLevelValue =
        index.column() == findIndexByName(title("Value")) && !index.parent().isValid();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::CheckStateRole:
        if (checkBoxShown && index.column() == checkColumn)
            return isChecked(index) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::ForegroundRole:
        if (topLevelValue && valueDiffersFromDefault(item))
            return QColor(Qt::red);
        return QVariant();
    case Qt::BackgroundRole:
        if (topLevelValue) {
            const int flag = cellText(item, title("ErrorFlag")).toInt();
            if (flag == 1 || item->data(index.column(), true).toBool())
                return QColor(HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_YELLOW_COLOR")));
            if (flag == 2)
                return QColor(184, 187, 138);
            return QVariant();
        }
        return data(index, DiffFlagRole);
    case DiffFlagRole:
        return item->data(index.column(), true).toBool() ? QColor(255, 255, 0) : QColor(255, 255, 255);
    default:
        return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    TreeItem* item = getItem(index);
    if (role == Qt::CheckStateRole) {
        if (!checkBoxShown || index.column() != checkColumn)
            return false;
        const int state = value.toInt();
        if (state == Qt::Unchecked) {
            checkedIndexes.removeAll(QPersistentModelIndex(index));
            emit dataChanged(index, index);
        } else if (state == Qt::Checked) {
            if (isChecked(index))
                return false;
            checkedIndexes << QPersistentModelIndex(index);
            emit dataChanged(index, index);
        }
        for (int row = 0; row < item->childCount(); ++row)
            setData(this->index(row, checkColumn, index), value, role);
        return false;
    }
    if (role == DiffFlagRole) {
        if (!item->setData(index.column(), value, true))
            return false;
        emit dataChanged(index, index);
        return true;
    }
    if (role != Qt::EditRole)
        return false;

    const int valueColumn = findIndexByName(title("Value"));
    bool changed = false;
    if (index.column() == valueColumn)
        changed = valueChanged(item, value);
    else
        // Other cells (the "ErrorFlag" mark above all) change the row's
        // look whenever their text changes, whatever the value does.
        changed = item->data(index.column()).toString() != value.toString();
    const QVariant stored = isStringType(cellText(item, title("DataType")))
                                ? value
                                : getShowValueText(item, index.column(), value);
    if (!item->setData(index.column(), stored))
        return false;
    if (changed) {
        emit dataChanged(index, index);
        if (index.column() == findIndexByName(title("ErrorFlag")) && valueColumn >= 0) {
            const QModelIndex valueIndex = index.siblingAtColumn(valueColumn);
            emit dataChanged(valueIndex, valueIndex);
        }
    }
    return true;
}

void TreeModel::setDataDiffFlag(const QModelIndex& index, bool flag)
{
    setData(index, flag, DiffFlagRole);
}

QStringList TreeModel::getData() const
{
    QStringList lines;
    for (int row = 0; row < rootItem->childCount(); ++row) {
        const TreeItem* item = rootItem->child(row);
        QStringList cells;
        bool empty = true;
        for (const QVariant& cell : item->dataAll()) {
            cells << cell.toString();
            empty = empty && cells.last().isEmpty();
        }
        if (!empty)
            lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

QStringList TreeModel::getHeader() const
{
    QStringList headers;
    for (const QVariant& cell : rootItem->dataAll())
        headers << cell.toString();
    return headers;
}

void TreeModel::showCheckBox(bool show)
{
    checkBoxShown = show;
}

void TreeModel::setCheckColumn(int column)
{
    if (column < 0 || column >= columnCount() || column == checkColumn)
        return;
    beginResetModel();
    checkColumn = column;
    checkedIndexes.clear();
    endResetModel();
}

bool TreeModel::isChecked(const QModelIndex& index) const
{
    return checkedIndexes.contains(QPersistentModelIndex(index));
}

void TreeModel::setMapComboItems(const ParameterComboItems& comboItems)
{
    mapComboItems = comboItems;
}

} // namespace ZELStudio
