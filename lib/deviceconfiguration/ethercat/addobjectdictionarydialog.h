#pragma once

// Picks one entry (index and sub-index) of a slave's object dictionary from
// its object tree, shows its data type, bit length and default value, and
// takes a unique name and, for start-up parameters (kind 2), a value. The
// dialog only edits the record it hands back; callers write it into the
// device model. The tree model belongs to the device's parameter facade.

#include <QDialog>
#include <QSet>
#include <QString>

#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTreeView;

namespace ZELStudio {

// One object dictionary entry; an empty one has an empty name and all numbers 0.
struct PDOObjectDictionary {
    QString name;
    int index = 0;
    int subIndex = 0;
    int bitLength = 0;
    int dataType = 0;
    qint64 value = 0;
};

class AddObjectDictionaryDialog : public QDialog
{
    Q_OBJECT
public:
    // kind: 0 receive-PDO objects, 1 send-PDO objects, 2 SDO objects (value shown, data type hidden).
    AddObjectDictionaryDialog(int kind, const PDOObjectDictionary& entry,
                              const std::vector<std::pair<int, QString>>& options, QStandardItemModel* model,
                              QWidget* parent = nullptr);

    // Names already in use, upper case; an edited entry's own name is left out by the caller.
    void setExitChannelName(const QSet<QString>& names) { m_usedNames = names; }
    PDOObjectDictionary getObjectDictionary() const { return m_result; }

    // The decimal text a value shows as for a type ("std:INT" etc.).
    static QString getConverValueByteDataType(const QString& type, qint64 value);
    // The value as typed must lie in the range of the type ("std:" + its name).
    bool checkValueValidRange(const QString& type, qint64 value) const;

    QTreeView* treeView() const { return m_tree; }

public slots:
    void treeItemClicked(const QModelIndex& index);
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked() { reject(); }

private:
    void initTreeView(QStandardItemModel* model);
    void updateData(const PDOObjectDictionary& entry);
    void showError(const QString& text);

    QTreeView* m_tree = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_dataType = nullptr;
    QSpinBox* m_index = nullptr;
    QSpinBox* m_subIndex = nullptr;
    QSpinBox* m_bitLength = nullptr;
    QLineEdit* m_value = nullptr;
    QLabel* m_dataTypeLabel = nullptr;
    QLabel* m_valueLabel = nullptr;
    PDOObjectDictionary m_result;
    QSet<QString> m_usedNames;
};

} // namespace ZELStudio
