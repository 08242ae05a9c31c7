#include "deviceiomappingdelegation.h"

#include "dataTypeConversion.h"
#include "validationExpressions.h"

#include <QLineEdit>
#include <QMessageBox>

#include <limits>

namespace ZELStudio {

namespace {

QString cell(const QModelIndex& index, int column)
{
    return index.sibling(index.row(), column).data(Qt::DisplayRole).toString();
}

bool isBitOrArray(const QString& type)
{
    return type.compare(QLatin1String("BOOL"), Qt::CaseInsensitive) == 0 ||
           type.compare(QLatin1String("BIT"), Qt::CaseInsensitive) == 0 ||
           type.startsWith(QLatin1String("ARRAY"), Qt::CaseInsensitive);
}

} // namespace

DeviceIoMappingDelegation::DeviceIoMappingDelegation(QObject* parent)
    : QStyledItemDelegate(parent), m_validator(reValidVarName)
{
}

bool DeviceIoMappingDelegation::mappingConflicts(const QModelIndex& index)
{
    const QModelIndex first = index.sibling(index.row(), VariableColumn);
    const QAbstractItemModel* model = first.model();
    if (!model)
        return false;
    const int children = model->rowCount(first);
    if (children > 0) {
        for (int i = 0; i < children; ++i) {
            if (!model->index(i, VariableColumn, first).data().toString().isEmpty())
                return true;
        }
        return false;
    }
    const QModelIndex parent = first.parent();
    return parent.isValid() && !parent.sibling(parent.row(), VariableColumn).data().toString().isEmpty();
}

bool DeviceIoMappingDelegation::isValidDefaultValue(const QString& type, const QString& text)
{
    if (type.isEmpty())
        return false;
    bool ok = false;
    if (type.compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0) {
        const double value = text.toDouble(&ok);
        return ok && value >= 0 && value <= double(std::numeric_limits<float>::max());
    }
    if (type.compare(QLatin1String("LREAL"), Qt::CaseInsensitive) == 0) {
        const double value = text.toDouble(&ok);
        return ok && value >= 0 && value <= std::numeric_limits<double>::max();
    }
    const qint64 value = text.toLongLong(&ok, 10);
    return ok && value >= 0 && value <= getValueRangeByteDataType(QStringLiteral("std:") + type).second;
}

QWidget* DeviceIoMappingDelegation::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                 const QModelIndex& index) const
{
    if (!m_enabled || !index.isValid())
        return nullptr;
    const QString type = cell(index, TypeColumn);
    switch (index.column()) {
    case DescribeColumn:
        return new QLineEdit(parent);
    case DefaultColumn:
        if (cell(index, VariableColumn).isEmpty() || isBitOrArray(type))
            return nullptr;
        return new QLineEdit(parent);
    case VariableColumn:
        if (type.startsWith(QLatin1String("ARRAY"), Qt::CaseInsensitive))
            return nullptr;
        if (mappingConflicts(index)) {
            QMessageBox::critical(parent, tr("Error"), tr("Multiple mappings to output are not allowed"));
            return nullptr;
        }
        return new QLineEdit(parent);
    default:
        return nullptr;
    }
}

void DeviceIoMappingDelegation::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void DeviceIoMappingDelegation::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    QString text = line->text();
    if (index.column() == VariableColumn && !text.isEmpty()) {
        int position = 0;
        if (m_validator.validate(text, position) != QValidator::Acceptable) {
            QMessageBox::critical(editor, tr("Error"), tr("Illegal variable name"));
            return;
        }
    }
    if (index.column() == DefaultColumn && !isValidDefaultValue(cell(index, TypeColumn), text)) {
        QMessageBox::critical(editor, tr("Error"), tr("Illegal variable value"));
        return;
    }
    emit updateIoTableValue(index.row(), index.column(), text);
}

void DeviceIoMappingDelegation::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    QRect rect = option.rect;
    if (index.column() == VariableColumn)
        rect.setLeft(rect.left() + 25);
    editor->setGeometry(rect);
}

} // namespace ZELStudio
