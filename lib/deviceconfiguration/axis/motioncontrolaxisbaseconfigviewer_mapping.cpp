// The axis's process-data mapping: entries rebuilt from the bound drive's
// PDO mapping sets, and the mapping table.

#include "motioncontrolaxisbaseconfigviewer.h"

#include "axisvalues.h"

#include "log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace ZELStudio {

namespace {

const QString kMappingSetType = QStringLiteral("PROCESSDATAMAPPINGSET");
const int kAxisIndexOffset = 2048;

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

int integerOf(const ZELParserManager& parser, const std::shared_ptr<Parameter>& parameter, const QString& identifier)
{
    return AxisValues::readInteger(parser.getParameterValue(parameter, identifier));
}

// "local:UINTType" -> "UINT".
QString mappedDataType(QString type)
{
    type.remove(QStringLiteral("local:"), Qt::CaseInsensitive);
    type.remove(QStringLiteral("Type"), Qt::CaseInsensitive);
    return type;
}

QString processDataText(int mainIndex, int subIndex, const QString& channel)
{
    return QStringLiteral("16#%1#%2:%3")
        .arg(QString::number(mainIndex, 16).toUpper(), 4, QLatin1Char('0'))
        .arg(QString::number(subIndex, 16).toUpper(), 2, QLatin1Char('0'))
        .arg(channel);
}

} // namespace

AxisLinkText MotionControlAxisBaseConfigViewer::splitString(const QString& link) const
{
    const QString device = m_strDeviceName;
    return AxisLinkText::parse(link, [device](const QString& slave, const QString& model) {
        return store()->getSlaveStationByName(device, slave, model) != nullptr;
    });
}

std::vector<std::shared_ptr<Parameter>> MotionControlAxisBaseConfigViewer::mappingEntries() const
{
    return getParametersByType(kMappingSetType);
}

void MotionControlAxisBaseConfigViewer::deleteMappingEntries()
{
    for (const auto& entry : mappingEntries())
        deleteParameter(entry);
}

void MotionControlAxisBaseConfigViewer::loadAxisProcessDataMappingList()
{
    m_model->removeRows(0, m_model->rowCount());
    auto entries = mappingEntries();
    const QString link = getParameterValue(AxisValues::axisConfigParameter(), QStringLiteral("AxisLinkDevice"));
    if (link.isEmpty()) {
        deleteMappingEntries();
        return;
    }

    const AxisLinkText parts = splitString(link);
    const auto drive = store()->getSlaveStationByName(m_strDeviceName, parts.slaveName, parts.modelName);
    if (getParameterValue(AxisValues::axisConfigParameter(), QStringLiteral("AutoMapping")) == QLatin1String("1")) {
        deleteMappingEntries();
        if (drive && !getBaseExtendType(kMappingSetType)) {
            const auto self = getHardwareConfiguration();
            ZELLogger::writeLogInfo(1,
                                    tr("The device description of axis [%1] lacks the type PROCESSDATAMAPPINGSET, no "
                                       "process data mapping can be made")
                                        .arg(self ? self->name : QString()),
                                    false);
        }
        const int offset = (parts.axisNumber - 1) * kAxisIndexOffset;
        fillAutoMappingData(m_outputOptions, offset, drive, QStringLiteral("RXPDOMAPPINGSET"));
        fillAutoMappingData(m_inputOptions, offset, drive, QStringLiteral("TXPDOMAPPINGSET"));
        entries = mappingEntries();
    }
    initViewData(entries);
}

void MotionControlAxisBaseConfigViewer::initViewData(const std::vector<std::shared_ptr<Parameter>>& entries)
{
    const auto addRoot = [this](const QString& text) {
        auto* root = new QStandardItem(text);
        root->setData(QString(), Qt::UserRole);
        m_model->appendRow({root, new QStandardItem, new QStandardItem, new QStandardItem});
        return root;
    };
    initMappingNode(addRoot(tr("Output (Controller to Device)")), m_outputOptions, entries);
    initMappingNode(addRoot(tr("Input (Device to Controller)")), m_inputOptions, entries);
    mappingView()->expandAll();
}

void MotionControlAxisBaseConfigViewer::initMappingNode(QStandardItem* root, const Options& options,
                                                        const std::vector<std::shared_ptr<Parameter>>& entries)
{
    if (!root || options.empty())
        return;
    const ZELParserManager& parser = *store();
    for (const auto& option : options) {
        auto* name = new QStandardItem(option.second);
        name->setData(QString::number(option.first), Qt::UserRole);
        auto* processData = new QStandardItem(tr("Unassigned"));
        auto* address = new QStandardItem;
        auto* dataType = new QStandardItem;
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const std::shared_ptr<Parameter>& e) {
            return integerOf(parser, e, QStringLiteral("ObjIndex")) == option.first;
        });
        if (entry != entries.end()) {
            address->setText(parser.getParameterValue(*entry, QStringLiteral("Address")));
            dataType->setText(parser.getParameterValue(*entry, QStringLiteral("DataType")));
            processData->setText(processDataText(integerOf(parser, *entry, QStringLiteral("ProcessDataMainIndex")),
                                                 integerOf(parser, *entry, QStringLiteral("ProcessDataSubIndex")),
                                                 parser.getParameterValue(*entry, QStringLiteral("ChannelName"))));
        }
        root->appendRow({name, processData, address, dataType});
    }
}

void MotionControlAxisBaseConfigViewer::fillAutoMappingData(const Options& options, int offset,
                                                            std::shared_ptr<HardwareConfiguration> drive,
                                                            const QString& setType)
{
    const auto structure = extendTypeCast<StructExtendType>(getBaseExtendType(kMappingSetType));
    if (!drive || !structure)
        return;
    const ZELParserManager& parser = *store();
    auto sets = parser.getParametersByType(drive, setType);
    // Entries of the lower PDO win; those of one PDO keep their order.
    std::stable_sort(sets.begin(), sets.end(), [&](const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b) {
        return integerOf(parser, a, QStringLiteral("PDOMainIndex")) < integerOf(parser, b, QStringLiteral("PDOMainIndex"));
    });

    for (const auto& option : options) {
        std::shared_ptr<Parameter> matched;
        std::shared_ptr<Parameter> channel;
        for (const auto& set : sets) {
            if (integerOf(parser, set, QStringLiteral("MainIndex")) != offset + option.first
                || integerOf(parser, set, QStringLiteral("SubIndex")) != 0)
                continue;
            channel = parser.getParameterByName(drive, parser.getParameterValue(set, QStringLiteral("ChannelName")));
            if (channel) {
                matched = set;
                break;
            }
        }
        if (!matched)
            continue;

        auto entry = std::make_shared<Parameter>();
        entry->parameterId = calcParameterID();
        entry->type = QStringLiteral("local:") + kMappingSetType;
        entry->name = kMappingSetType + QString::number(option.first);
        for (const auto& component : structure->structValues) {
            if (!component)
                continue;
            const QString id = component->identifier;
            const auto is = [&id](const char* name) { return id.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
            QString value = component->defaultValue;
            if (is("ObjIndex"))
                value = QString::number(option.first);
            else if (is("ProcessDataMainIndex"))
                value = QString::number(integerOf(parser, matched, QStringLiteral("MainIndex")));
            else if (is("ProcessDataSubIndex"))
                value = QStringLiteral("0");
            else if (is("ChannelName"))
                value = channel->name;
            else if (is("Address"))
                value = channel->ioAddress;
            else if (is("DataType"))
                value = mappedDataType(channel->type);
            ParameterValueElement element(id, component->visibleName, value);
            element.dataType = component->type;
            entry->addParameterValueElement(element);
        }
        addParameter(entry);
    }
}

} // namespace ZELStudio
