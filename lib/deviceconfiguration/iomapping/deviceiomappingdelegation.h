#pragma once

// The editors of the I/O mapping tree: the variable name (column 0), the
// default value (column 5) and the description (column 9). It checks what
// was typed and hands accepted texts to the page (updateIoTableValue); it
// never writes the model itself.

#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace ZELStudio {

class DeviceIoMappingDelegation : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Column : int {
        VariableColumn = 0,
        MappingColumn = 1,
        ChannelColumn = 2,
        AddressColumn = 3,
        TypeColumn = 4,
        DefaultColumn = 5,
        UnitColumn = 6,
        ModbusAddressColumn = 7,
        ModbusTypeColumn = 8,
        DescribeColumn = 9,
        ColumnCount = 10
    };

    explicit DeviceIoMappingDelegation(QObject* parent = nullptr);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Whether binding a variable to the row would map one output twice: a
    // row with children conflicts when a child is bound, a row without
    // children when its parent is.
    static bool mappingConflicts(const QModelIndex& index);
    // Whether text is an acceptable default value for the type (column 4).
    static bool isValidDefaultValue(const QString& type, const QString& text);

signals:
    void updateIoTableValue(int row, int col, const QString& value) const;

private:
    QRegularExpressionValidator m_validator;
    bool m_enabled = true;
};

} // namespace ZELStudio
