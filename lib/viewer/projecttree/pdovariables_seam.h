#pragma once

// STAND-INS of the EtherCAT configuration area's process-data views: the
// mapped variable of a PDO entry, the table of a PDO's variables and the
// editor of one variable. That area replaces them under the same names;
// until then the table shows the seven texts and the editor only reports
// a new link given to it.

#include <QTableWidget>
#include <QWidget>

#include <memory>

class QTreeWidgetItem;

namespace ZELStudio {

class Parameter;

// One PDO entry as the tree shows it; linkedVariable is empty when the
// entry is mapped to no variable.
struct MappingVariable
{
    QString name;
    QString dataType;
    QString size;
    QString address;
    QString channel;
    QString comment;
    QString linkedVariable;
};

class PdoVariablesViewer : public QTableWidget
{
    Q_OBJECT
public:
    explicit PdoVariablesViewer(QWidget* parent = nullptr);
    void insertRowData(int row, std::shared_ptr<MappingVariable> variable);

public slots:
    void updateRowData(int row, std::shared_ptr<MappingVariable> variable);

private:
    void fillRow(int row, const MappingVariable& variable);
};

class SingleVariableEditor : public QWidget
{
    Q_OBJECT
public:
    SingleVariableEditor(QWidget* parent, QTreeWidgetItem* item, int index, std::shared_ptr<MappingVariable> variable,
                         std::shared_ptr<Parameter> parameter);
    std::shared_ptr<MappingVariable> variable() const { return m_variable; }
    std::shared_ptr<Parameter> parameter() const { return m_parameter; }
    // Links the entry to another variable (empty: none) and reports it.
    void linkVariable(const QString& name);

signals:
    void modifyParamMapping(QTreeWidgetItem* item, int index, std::shared_ptr<ZELStudio::MappingVariable> variable);

private:
    QTreeWidgetItem* m_item = nullptr;
    int m_index = 0;
    std::shared_ptr<MappingVariable> m_variable;
    std::shared_ptr<Parameter> m_parameter;
};

} // namespace ZELStudio
