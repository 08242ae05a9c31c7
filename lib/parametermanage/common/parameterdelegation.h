#pragma once

#include "treemodel.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace ZELStudio {

// The cell delegate of every parameter table. Only value cells of "RW" rows
// are edited (an option list or a line edit); what the user typed is
// checked against the row's limits and type and handed on as
// modifyParamValue, never written into the model. Rows with an empty
// "ReadOnly" cell show a "Send" button in their value cell instead.
class ParameterDelegation : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ParameterDelegation(QObject* parent = nullptr);
    ~ParameterDelegation() override;

    void setMapComboItems(const ParameterComboItems& comboItems);
    bool isShowPushButton(QAbstractItemModel* model, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // A value typed with decimals, rounded half away from zero to that many
    // places, as the text that is sent.
    static QString roundedText(double value, int decimalPoint);

signals:
    void modifyParamValue(const QModelIndex& index, const QString& value);
    void parameterSendClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void showError(const QString& text) const;
    void commitLineEdit(const QString& text, const TreeModel& model, const QModelIndex& valueIndex) const;

    ParameterComboItems mapComboItems;
    QPersistentModelIndex pressedIndex;
};

} // namespace ZELStudio
