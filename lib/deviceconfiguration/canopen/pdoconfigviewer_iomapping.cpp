// The I/O mapping entries of ticked mapping rows: creation, update,
// removal and their fixed order among the device's parameters.

#include "pdoconfigviewer.h"

#include "log.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <map>

namespace ZELStudio {

namespace {

ParameterIoValueElement bitChild(const BitfieldValueDesc& bit)
{
    ParameterIoValueElement child(bit.visibleName, bit.visibleName, QStringLiteral("FALSE"));
    child.dataType = bit.type;
    return child;
}

} // namespace

ParameterList PDOConfigViewer::getParameterByIOType(const QString& ioType) const
{
    ParameterList result;
    for (const auto& p : getParametersByChannel())
        if (p->attributes.channel.compare(ioType, Qt::CaseInsensitive) == 0)
            result.push_back(p);
    return result;
}

bool PDOConfigViewer::addIoParameter(int type, std::shared_ptr<Parameter> mapping, bool sort)
{
    auto entry = std::make_shared<Parameter>();
    modifyIoParameter(type, mapping, entry, 0);
    addParameter(QStringLiteral("DeviceIOMapping"), entry);
    if (sort)
        sortIoParameter();
    return true;
}

void PDOConfigViewer::modifyIoParameter(int type, std::shared_ptr<Parameter> mapping, std::shared_ptr<Parameter> entry,
                                        int oldBits)
{
    if (!mapping || !entry)
        return;
    const int bits = pdoNumber(getParameterValue(mapping, QStringLiteral("DictLength")));
    // An unknown code is a byte here whatever its length: the I/O entry
    // then never claims more of the image than one byte.
    const QString shown = getShowTypeByDataTypeOption(getParameterValue(mapping, QStringLiteral("DataType")), 8);
    const auto extendType = getBaseExtendType(shown + QStringLiteral("Type"));
    const auto bitfield = extendTypeCast<BitfieldExtendType>(extendType);
    const QString elementType = extendType ? extendType->baseType : shown;
    const QString name = getParameterValue(mapping, QStringLiteral("ChannelName"));

    entry->name = name;
    entry->type = QStringLiteral("local:") + shown + QStringLiteral("Type");
    entry->parameterId = QString::number(mapping->parameterId.trimmed().toLongLong() + 1);

    if (entry->ioValueElements.empty()) {
        entry->attributes.channel = type ? QStringLiteral("input") : QStringLiteral("output");
        ParameterIoValueElement element(name, name, QStringLiteral("0"));
        element.description = type ? tr("Send PDO") : tr("Receive PDO");
        element.dataType = elementType;
        if (bitfield)
            for (const auto& bit : bitfield->bitfieldValues)
                if (bit)
                    element.elements.push_back(bitChild(*bit));
        entry->addParameterIoValueElement(element);
        return;
    }
    ParameterIoValueElement& element = entry->ioValueElements.back();
    element.identifier = name;
    element.visibleName = name;
    element.dataType = elementType;
    if (bits > oldBits) {
        if (bitfield)
            for (int i = oldBits; i < bitfield->bitfieldValues.size(); ++i)
                if (bitfield->bitfieldValues.at(i))
                    element.elements.push_back(bitChild(*bitfield->bitfieldValues.at(i)));
    } else if (bits < oldBits) {
        const size_t remove = std::min<size_t>(size_t(oldBits - bits), element.elements.size());
        element.elements.resize(element.elements.size() - remove);
        quint64 value = 0;
        for (size_t i = 0; i < element.elements.size() && i < 64; ++i)
            if (element.elements.at(i).value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
                value |= quint64(1) << i;
        element.value = QString::number(value);
    }
}

bool PDOConfigViewer::deleteIoParameter(const QString& name)
{
    if (const auto entry = getIoParameter(name))
        deleteParameter(QStringLiteral("DeviceIOMapping"), entry);
    return true;
}

void PDOConfigViewer::sortIoParameter()
{
    const ParameterList entries = getParametersByChannel();
    // One name index per pass: a look-up per mapping entry over all
    // parameters would make ticking many entries quadratic.
    QHash<QString, std::shared_ptr<Parameter>> byName;
    for (const auto& entry : entries)
        if (!byName.contains(entry->name.toUpper()))
            byName.insert(entry->name.toUpper(), entry);
    QList<std::shared_ptr<Parameter>> ordered;
    QSet<Parameter*> kept;
    for (int type : {int(Receive), int(Send)}) {
        std::map<int, QList<std::shared_ptr<Parameter>>> byPdo;
        for (const auto& mapping : getParametersByType(mappingSet(type))) {
            const QString name = getParameterValue(mapping, QStringLiteral("ChannelName"));
            const auto entry = byName.value(name.toUpper());
            if (!entry || kept.contains(entry.get()))
                continue;
            kept.insert(entry.get());
            byPdo[pdoNumber(getParameterValue(mapping, QStringLiteral("PDOMainIndex")))].append(entry);
        }
        for (const auto& group : byPdo)
            ordered += group.second;
    }
    // Two mapping entries whose names differ only in case share one I/O
    // entry; say so, as the second one can never be ticked on its own.
    for (int type : {int(Receive), int(Send)}) {
        QSet<QString> seen;
        for (const auto& mapping : getParametersByType(mappingSet(type))) {
            const QString name = getParameterValue(mapping, QStringLiteral("ChannelName"));
            if (seen.contains(name.toUpper()))
                ZELLogger::writeLogInfo(
                    2, QStringLiteral("PDO mapping names differ only in case: %1 (%2)").arg(name, deviceName()), false);
            seen.insert(name.toUpper());
        }
    }
    for (const auto& entry : entries) {
        if (!kept.contains(entry.get())) {
            QStringList variables;
            for (const auto& element : entry->ioValueElements)
                if (!element.extraText.isEmpty())
                    variables << element.extraText;
            ZELLogger::writeLogInfo(2,
                                    QStringLiteral("I/O mapping entry %1 of %2 has no PDO mapping entry and is removed; "
                                                   "bound variable: %3")
                                        .arg(entry->name, deviceName(), variables.join(QLatin1Char(','))),
                                    false);
        }
        deleteParameter(QStringLiteral("DeviceIOMapping"), entry);
    }
    for (const auto& entry : ordered)
        addParameter(QStringLiteral("DeviceIOMapping"), entry);
}

void PDOConfigViewer::on_treeWidgetReceive_itemChanged(QTreeWidgetItem* item, int column)
{
    if (column == 0)
        treeItemChanged(Receive, item);
}

void PDOConfigViewer::on_treeWidgetSend_itemChanged(QTreeWidgetItem* item, int column)
{
    if (column == 0)
        treeItemChanged(Send, item);
}

void PDOConfigViewer::treeItemChanged(int type, QTreeWidgetItem* item)
{
    if (!item)
        return;
    {
        const QSignalBlocker blocker(tree(type));
        const Qt::CheckState state = item->checkState(0);
        bool ok = false;
        const int kind = item->data(0, Qt::UserRole).toInt(&ok);
        if (ok && kind == MappingRow) {
            if (state == Qt::Checked)
                addIOMappingByItemChanged(type, item);
            else
                deleteIOMappingByItemChanged(type, item);
            setPDOItemCheckState(item->parent());
        } else {
            // Ticking a whole PDO orders the I/O entries once, not once per
            // entry (each ordering pass walks every entry of the page),
            // and finds each entry's mapping through one name index.
            bool added = false;
            QHash<QString, std::shared_ptr<Parameter>> mappings;
            if (state == Qt::Checked) {
                for (const auto& mapping : getParametersByType(mappingSet(type))) {
                    const QString key = getParameterValue(mapping, QStringLiteral("ChannelName")).toUpper();
                    if (!mappings.contains(key))
                        mappings.insert(key, mapping);
                }
            }
            for (int i = 0; i < item->childCount(); ++i) {
                QTreeWidgetItem* child = item->child(i);
                if (state == Qt::Checked && child->checkState(0) != Qt::Checked) {
                    child->setCheckState(0, Qt::Checked);
                    if (const auto mapping = mappings.value(child->text(0).toUpper()))
                        addIoParameter(type, mapping, false);
                    added = true;
                } else if (state != Qt::Checked && child->checkState(0) != state) {
                    child->setCheckState(0, state);
                    deleteIOMappingByItemChanged(type, child);
                }
            }
            if (added)
                sortIoParameter();
        }
    }
    showIoMappingPage();
    emit calcuIoAddressSignals();
}

void PDOConfigViewer::addIOMappingByItemChanged(int type, QTreeWidgetItem* row)
{
    if (!row)
        return;
    if (const auto mapping = getPDOMappingParameterByChannelName(type, row->text(0)))
        addIoParameter(type, mapping);
}

void PDOConfigViewer::deleteIOMappingByItemChanged(int, QTreeWidgetItem* row)
{
    if (row)
        deleteIoParameter(row->text(0));
}

} // namespace ZELStudio
