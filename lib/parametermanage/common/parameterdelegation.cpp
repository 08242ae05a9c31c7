#include "parameterdelegation.h"

#include "base/haldenuimanager.h"
#include "dataTypeConversion.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace ZELStudio {

namespace {

QString title(const char* key)
{
    return QObject::tr(key);
}

QString rowCell(const TreeModel& model, const QModelIndex& index, const char* key)
{
    const int column = model.findIndexByName(title(key));
    if (column < 0)
        return QString();
    return model.data(model.index(index.row(), column, index.parent()), Qt::EditRole).toString();
}

const TreeModel* treeModelOf(const QModelIndex& index)
{
    return qobject_cast<const TreeModel*>(index.model());
}

} // namespace

ParameterDelegation::ParameterDelegation(QObject* parent) : QStyledItemDelegate(parent) {}

ParameterDelegation::~ParameterDelegation() = default;

void ParameterDelegation::setMapComboItems(const ParameterComboItems& comboItems)
{
    mapComboItems = comboItems;
}

bool ParameterDelegation::isShowPushButton(QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* tree = qobject_cast<TreeModel*>(model);
    if (!tree || index.parent().isValid())
        return false;
    const int valueColumn = tree->findIndexByName(title("Value"));
    if (valueColumn < 0 || index.column() != valueColumn || tree->findIndexByName(title("ReadOnly")) < 0)
        return false;
    return rowCell(*tree, index, "ReadOnly").isEmpty();
}

QWidget* ParameterDelegation::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const
{
    const TreeModel* model = treeModelOf(index);
    if (!model || index.parent().isValid() || index.column() != model->findIndexByName(title("Value")))
        return nullptr;
    if (rowCell(*model, index, "ReadOnly") != QLatin1String("RW"))
        return nullptr;
    const auto options = mapComboItems.value(TreeModel::optionName(*model, index).toUpper());
    if (options.isEmpty())
        return new QLineEdit(parent);
    auto* combo = new QComboBox(parent);
    for (const auto& option : options) {
        const QString text = QStringLiteral("%1%2%3]").arg(option.first, QStringLiteral("["), option.second);
        combo->addItem(text, option.first);
        combo->setItemData(combo->count() - 1, text, Qt::ToolTipRole);
    }
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo](int) {
        auto* self = const_cast<ParameterDelegation*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    return combo;
}

void ParameterDelegation::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.model() ? index.model()->data(index, Qt::EditRole).toString() : QString();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    int current = combo->findText(text, Qt::MatchFixedString);
    if (current < 0)
        current = combo->findData(text, Qt::UserRole, Qt::MatchFixedString);
    combo->setCurrentIndex(current);
    QTimer::singleShot(150, combo, [combo] { combo->showPopup(); });
}

QString ParameterDelegation::roundedText(double value, int decimalPoint)
{
    const qint64 scale = qint64(std::pow(10.0, decimalPoint));
    const double bias = value >= 0 ? 1e-7 : -1e-7;
    const qint64 rounded = qRound64((value + bias) * double(scale));
    return QString::number(double(rounded) / double(scale), 'f', decimalPoint);
}

void ParameterDelegation::commitLineEdit(const QString& text, const TreeModel& model,
                                         const QModelIndex& valueIndex) const
{
    const QString old = model.data(valueIndex, Qt::EditRole).toString();
    const QString dataType = rowCell(model, valueIndex, "DataType");
    const QString maxText = rowCell(model, valueIndex, "MaxValue");
    const QString minText = rowCell(model, valueIndex, "MinValue");
    auto* self = const_cast<ParameterDelegation*>(this);
    if (dataType == QLatin1String("STRING")) {
        // The channel refuses control characters before anything is sent.
        if (text.trimmed() != old.trimmed())
            emit self->modifyParamValue(valueIndex, text.trimmed());
        return;
    }
    const int decimalPoint = rowCell(model, valueIndex, "DecimalPoint").toInt();
    if (decimalPoint != 0) {
        bool ok = false;
        const double typed = text.toDouble(&ok);
        if (!ok) {
            showError(tr("invalid parameter"));
            return;
        }
        const QString rounded = roundedText(typed, decimalPoint);
        const double value = rounded.toDouble();
        if (minText.toDouble() <= value && value <= maxText.toDouble()) {
            if (value != old.toDouble())
                emit self->modifyParamValue(valueIndex, rounded);
        } else {
            showError(tr("Parameter is not in valid range"));
        }
        return;
    }
    bool ok = false;
    const QVariant oldValue = strValueToIntValue(old, dataType, ok);
    const QVariant maximum = strValueToIntValue(maxText, dataType, ok);
    const QVariant minimum = strValueToIntValue(minText, dataType, ok);
    const QVariant value = strValueToIntValue(text, dataType, ok);
    if (!ok) {
        showError(tr("invalid parameter"));
        return;
    }
    if (!isValueInRange(value, minimum, maximum)) {
        showError(tr("Parameter is not in valid range"));
        return;
    }
    if (!isValueEqual(value, oldValue))
        emit self->modifyParamValue(valueIndex, text);
}

void ParameterDelegation::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* tree = qobject_cast<TreeModel*>(model);
    if (!tree)
        return;
    const QModelIndex valueIndex = tree->index(index.row(), tree->findIndexByName(title("Value")));
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QString chosen = TreeModel::valueCode(combo->currentText());
        if (combo->findData(chosen, Qt::UserRole, Qt::MatchFixedString) < 0) {
            showError(tr("Parameter is not in valid range"));
            return;
        }
        const QString old = tree->data(valueIndex, Qt::EditRole).toString();
        if (chosen != TreeModel::valueCode(old))
            emit const_cast<ParameterDelegation*>(this)->modifyParamValue(valueIndex, chosen);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        commitLineEdit(line->text(), *tree, valueIndex);
}

void ParameterDelegation::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void ParameterDelegation::showError(const QString& text) const
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Ok);
    box.exec();
}

void ParameterDelegation::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (!isShowPushButton(const_cast<QAbstractItemModel*>(index.model()), index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    const QRect button = option.rect.adjusted(2, 2, -2, -2);
    HaldenUIManager* theme = HaldenUIManager::instance();
    const QColor background(theme->getColorValue(QStringLiteral("MAIN_FRAME_COLOR")));
    const QColor text(theme->getColorValue(pressedIndex == index ? QStringLiteral("QPUSHBUTTON_FONT_BKGROUND_NORMAL")
                                                                  : QStringLiteral("QTABBAR_FONT_COLOR_NORMAL")));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRoundedRect(button, 0, 0);
    painter->setFont(option.font);
    painter->setPen(text);
    painter->drawText(button, Qt::AlignCenter, tr("Send"));
    painter->restore();
}

bool ParameterDelegation::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool inside = option.rect.contains(mouse->pos());
            if (event->type() == QEvent::MouseButtonPress) {
                if (inside && view && isShowPushButton(model, index)) {
                    pressedIndex = index;
                    view->update(index);
                    return true;
                }
            } else if (pressedIndex.isValid()) {
                const QModelIndex pressed = pressedIndex;
                pressedIndex = QPersistentModelIndex();
                if (view)
                    view->update(pressed);
                if (pressed == index && isShowPushButton(model, index) && inside) {
                    qDebug() << "editorEvent : " << index.row();
                    emit parameterSendClicked(index);
                    return true;
                }
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace ZELStudio
