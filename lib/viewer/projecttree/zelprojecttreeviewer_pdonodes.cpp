// The process data of an EtherCAT slave: one node per PDO assigned to a
// sync manager, bound to the table of its variables, and one node per PDO
// entry, bound to the editor of that variable. The slave's
// "Common.Ethercat" connector holds one parameter per entry of the
// assigned PDOs, in PDO order.

#include "zelprojecttreeviewer.h"

#include "connector.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "pdovariables_seam.h"
#include "projecttreeshared.h"

#include <QStandardItemModel>

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

const char* const kPdoIcon = ":/resource/images/ProjectTree/device_config.png";

QString variableText(const MappingVariable& variable)
{
    return variable.linkedVariable.isEmpty() ? variable.name
                                             : QStringLiteral("%1(%2)").arg(variable.name, variable.linkedVariable);
}

} // namespace

QTreeWidgetItem* ZELProjectTreeViewer::initPdoList(QTreeWidgetItem* slave, std::shared_ptr<HardwareConfiguration> station,
                                                   QStandardItemModel* pdoList)
{
    if (!slave || !station || !pdoList)
        return slave;
    const auto connector = store()->getConnector(station, QStringLiteral("Common.Ethercat"));
    int counter = 0;
    for (int row = 0; row < pdoList->rowCount(); ++row)
        initPdoNode(slave, pdoList, connector, row, counter);
    return slave;
}

QTreeWidgetItem* ZELProjectTreeViewer::initPdoNode(QTreeWidgetItem* slave, QStandardItemModel* pdoList,
                                                   std::shared_ptr<Connector> connector, int row, int& counter)
{
    const QStandardItem* first = pdoList ? pdoList->item(row, 0) : nullptr;
    if (!slave || !first || !first->data(256).canConvert<ParameterSection>())
        return nullptr;
    auto section = std::make_shared<ParameterSection>(first->data(256).value<ParameterSection>());
    // A PDO assigned to no sync manager is not exchanged: no node, and its
    // entries take no connector parameters.
    if (store()->loadRxTxPdo(section).value(QStringLiteral("Sm")) == QLatin1String("-1"))
        return nullptr;
    auto* table = new PdoVariablesViewer(this);
    const QStandardItem* title = pdoList->item(row, 2);
    const QString text = title ? title->text() : QString();
    QTreeWidgetItem* item = newItem(slave, text, QString::fromLatin1(kPdoIcon));
    const std::vector<std::shared_ptr<Parameter>> parameters =
        connector ? connector->hostParameterSet.parameters : std::vector<std::shared_ptr<Parameter>>();
    int n = 0;
    for (const auto& entry : section->sections) {
        auto variable = std::make_shared<MappingVariable>();
        // A description with fewer parameters than entries leaves the rest
        // without address and mapping.
        const auto parameter =
            counter >= 0 && counter < int(parameters.size()) ? parameters.at(size_t(counter)) : nullptr;
        initSingleVariableNode(item, n, entry, variable, parameter);
        table->insertRowData(n, variable);
        ++counter;
        ++n;
    }
    setDataByTreeWidgetItem(item, PdoNode, text, table);
    item->setExpanded(true);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::initSingleVariableNode(QTreeWidgetItem* pdo, int index,
                                                              std::shared_ptr<ParameterSection> entry,
                                                              std::shared_ptr<MappingVariable> variable,
                                                              std::shared_ptr<Parameter> parameter)
{
    if (!pdo || !variable)
        return nullptr;
    const QMap<QString, QString> information = store()->loadPdoInformation(entry);
    variable->name = information.value(QStringLiteral("Name"));
    variable->dataType = information.value(QStringLiteral("DataType"));
    variable->comment = information.value(QStringLiteral("Comment"));
    variable->size = store()->loadEntry(entry).value(QStringLiteral("Size"));
    if (parameter) {
        variable->address = parameter->ioAddress;
        variable->channel = parameter->attributes.channel;
        variable->linkedVariable = parameter->mapping;
    }
    QTreeWidgetItem* item = newItem(pdo, variableText(*variable), QString::fromLatin1(kPdoIcon));
    auto* editor = new SingleVariableEditor(this, item, index, variable, parameter);
    connect(editor, &SingleVariableEditor::modifyParamMapping, this, &ZELProjectTreeViewer::handleModifyParamMapping);
    setDataByTreeWidgetItem(item, SingleVariableNode, variable->name, editor);
    return item;
}

void ZELProjectTreeViewer::handleModifyParamMapping(QTreeWidgetItem* pItem, int index,
                                                    std::shared_ptr<MappingVariable> mapVar)
{
    if (!pItem || !mapVar)
        return;
    pItem->setText(0, variableText(*mapVar));
    // Only the table of the entry's own PDO shows its row: the row number
    // alone would rewrite that row in every PDO of every slave.
    if (auto* table = qobject_cast<PdoVariablesViewer*>(nodeInfo(pItem->parent()).bindWidget))
        table->updateRowData(index, mapVar);
    emit updateParamMapping(index, mapVar);
}

} // namespace ZELStudio
