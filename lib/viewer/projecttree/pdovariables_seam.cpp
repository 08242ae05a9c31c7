#include "pdovariables_seam.h"

#include "parameterset.h"

namespace ZELStudio {

PdoVariablesViewer::PdoVariablesViewer(QWidget* parent)
    : QTableWidget(0, 7, parent)
{
    setHorizontalHeaderLabels({tr("Name"), tr("Data type"), tr("Size"), tr("Address"), tr("Channel"), tr("Comment"),
                               tr("Variable")});
}

void PdoVariablesViewer::insertRowData(int row, std::shared_ptr<MappingVariable> variable)
{
    if (!variable)
        return;
    row = std::max(0, std::min(row, rowCount()));
    insertRow(row);
    fillRow(row, *variable);
}

void PdoVariablesViewer::updateRowData(int row, std::shared_ptr<MappingVariable> variable)
{
    if (variable && row >= 0 && row < rowCount())
        fillRow(row, *variable);
}

void PdoVariablesViewer::fillRow(int row, const MappingVariable& variable)
{
    const QStringList texts{variable.name,    variable.dataType, variable.size,          variable.address,
                            variable.channel, variable.comment,  variable.linkedVariable};
    for (int column = 0; column < texts.size(); ++column)
        setItem(row, column, new QTableWidgetItem(texts.at(column)));
}

SingleVariableEditor::SingleVariableEditor(QWidget* parent, QTreeWidgetItem* item, int index,
                                           std::shared_ptr<MappingVariable> variable,
                                           std::shared_ptr<Parameter> parameter)
    : QWidget(parent)
    , m_item(item)
    , m_index(index)
    , m_variable(std::move(variable))
    , m_parameter(std::move(parameter))
{
}

void SingleVariableEditor::linkVariable(const QString& name)
{
    if (!m_variable)
        return;
    m_variable->linkedVariable = name;
    if (m_parameter)
        m_parameter->mapping = name;
    emit modifyParamMapping(m_item, m_index, m_variable);
}

} // namespace ZELStudio
