// Building the I/O mapping tree: channel types, addresses, Modbus columns,
// and writing rows back into the description.

#include "deviceiomappingviewer.h"

#include "dataTypeConversion.h"
#include "devicefactory.h"
#include "deviceiomappingdelegation.h"

#include <QRegularExpression>
#include <QTreeWidget>

namespace ZELStudio {

using Column = DeviceIoMappingDelegation::Column;

namespace {

QString afterColon(const QString& text)
{
    return text.section(QLatin1Char(':'), 1);
}

bool isInput(const Parameter& parameter)
{
    return parameter.attributes.channel.compare(QLatin1String("input"), Qt::CaseInsensitive) == 0;
}

ParameterIoValueElement* findElement(std::vector<ParameterIoValueElement>& elements, const QString& name)
{
    for (auto& element : elements) {
        if (element.identifier.compare(name, Qt::CaseInsensitive) == 0)
            return &element;
    }
    return nullptr;
}

} // namespace

QString DeviceIoMappingViewer::channelBaseType(const Parameter& parameter) const
{
    const QStringList parts = parameter.type.split(QLatin1Char(':'));
    if (parts.size() < 2 || parameter.ioValueElements.empty())
        return QString();
    if (getDataTypeBitCount(parameter.type) > 0)
        return parts.at(1);
    const QString name = afterColon(parameter.type);
    auto type = getBaseExtendType(name);
    if (!type && name.startsWith(QLatin1String("ARRAY[0.."), Qt::CaseInsensitive)) {
        QString compact = name;
        compact.remove(QRegularExpression(QStringLiteral("\\s")));
        const int of = compact.indexOf(QLatin1String("]OF"), 0, Qt::CaseInsensitive);
        if (of >= 0)
            type = getBaseExtendType(compact.mid(of + 3));
    }
    if (!type)
        return QString();
    return type->baseType.contains(QLatin1Char(':')) ? afterColon(type->baseType) : type->baseType;
}

bool DeviceIoMappingViewer::isArrayParameter(const Parameter& parameter) const
{
    if (parameter.ioValueElements.size() > 1)
        return true;
    const QString name = afterColon(parameter.type);
    if (name.startsWith(QLatin1String("ARRAY[0.."), Qt::CaseInsensitive))
        return true;
    const auto type = getBaseExtendType(name);
    return type && type->classKind() == ArrayExtendType::Kind;
}

std::vector<std::pair<std::shared_ptr<Parameter>, QString>> DeviceIoMappingViewer::shownChannels() const
{
    std::vector<std::pair<std::shared_ptr<Parameter>, QString>> channels;
    for (const auto& parameter : getParametersByChannel()) {
        if (!parameter)
            continue;
        const QString base = channelBaseType(*parameter);
        if (!base.isEmpty())
            channels.emplace_back(parameter, base);
    }
    return channels;
}

void DeviceIoMappingViewer::calcAddress()
{
    for (const auto& [parameter, base] : shownChannels()) {
        const bool input = isInput(*parameter);
        const QString type = QStringLiteral("std:") + base;
        const int bits = getDataTypeBitCount(type);
        const QString area = input ? QStringLiteral("I") : QStringLiteral("Q");
        bool first = true;
        for (auto& element : parameter->ioValueElements) {
            if (!m_bRefactorState) {
                element.ioAddress = getIoAddress(input, type, bits);
                checkAddressExceed(area, element.ioAddress, element.extraText);
            }
            element.dataType = type;
            if (first)
                parameter->ioAddress = element.ioAddress;
            first = false;
            int byte = getAddressOffsetByteSize(element.ioAddress);
            int bit = 0;
            for (auto& bitElement : element.elements) {
                if (!m_bRefactorState) {
                    bitElement.ioAddress = QStringLiteral("%%1X%2.%3").arg(area).arg(byte).arg(bit);
                    if (++bit > 7) {
                        bit = 0;
                        ++byte;
                    }
                }
                bitElement.dataType = QStringLiteral("std:BOOL");
            }
        }
    }
}

QString DeviceIoMappingViewer::registerKind(const QString& channel) const
{
    const bool input = channel.compare(QLatin1String("input"), Qt::CaseInsensitive) == 0;
    const bool output = channel.compare(QLatin1String("output"), Qt::CaseInsensitive) == 0;
    if (DeviceFactory::isAnalogType(m_iDeviceType)) {
        if (input)
            return tr("Input register");
        if (output)
            return tr("Holding register");
    } else if (DeviceFactory::isDigitalType(m_iDeviceType)) {
        if (input)
            return tr("Discrete input");
        if (output)
            return tr("Coil");
    }
    return QString();
}

int DeviceIoMappingViewer::registerAddress(const QString& channel, const QString& address) const
{
    if (!DeviceFactory::isAnalogType(m_iDeviceType))
        return 0;
    const int size = getByteSizeByDes(address);
    const int registerIndex = size > 0 ? getAddressOffsetByteSize(address) / size : 0;
    if (channel.compare(QLatin1String("input"), Qt::CaseInsensitive) == 0)
        return registerIndex;
    if (channel.compare(QLatin1String("output"), Qt::CaseInsensitive) == 0)
        return 0xf000 + registerIndex;
    return 0;
}

void DeviceIoMappingViewer::setModbusColumns(QTreeWidgetItem* item, const QString& channel, const QString& address,
                                             bool bitRow) const
{
    const int number = bitRow ? getAddressByteIndex(address) * 8 + getAddressBitIndex(address)
                              : registerAddress(channel, address);
    item->setText(Column::ModbusAddressColumn, QString::number(number));
    item->setText(Column::ModbusTypeColumn, registerKind(channel));
}

void DeviceIoMappingViewer::setRecord(QTreeWidgetItem* item, const IoChannelDataInfo& info)
{
    item->setData(Column::DefaultColumn, Qt::UserRole, QVariant::fromValue(info));
}

IoChannelDataInfo DeviceIoMappingViewer::record(const QTreeWidgetItem* item)
{
    return item ? item->data(Column::DefaultColumn, Qt::UserRole).value<IoChannelDataInfo>() : IoChannelDataInfo();
}

QTreeWidgetItem* DeviceIoMappingViewer::addRow(QTreeWidgetItem* parent, const QStringList& texts,
                                               const IoChannelDataInfo& info)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    for (int column = 0; column < texts.size(); ++column)
        item->setText(column, texts.at(column));
    if (!item->text(Column::VariableColumn).isEmpty())
        item->setText(Column::MappingColumn, tr("New variable"));
    item->setIcon(Column::VariableColumn, QIcon(QStringLiteral(":/resource/images/ProjectTree/pou.png")));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    setRecord(item, info);
    return item;
}

void DeviceIoMappingViewer::initTreeNode()
{
    m_tree->clear();
    for (const auto& [parameter, base] : shownChannels()) {
        const QString channel = parameter->attributes.channel;
        QTreeWidgetItem* arrayRow = nullptr;
        if (isArrayParameter(*parameter)) {
            const QString type = QStringLiteral("ARRAY[0..%1] OF %2").arg(int(parameter->ioValueElements.size()) - 1).arg(base);
            arrayRow = addRow(nullptr,
                              {parameter->mapping, QString(), parameter->name, parameter->ioAddress, type, QString(),
                               QString(), QString(), QString(), parameter->description},
                              {QString(), parameter->name, QString(), QString()});
            setModbusColumns(arrayRow, channel, parameter->ioAddress, false);
            arrayRow->setExpanded(true);
        }
        for (const auto& element : parameter->ioValueElements) {
            const QString key = arrayRow ? parameter->name : element.identifier;
            auto* row = addRow(arrayRow,
                               {element.extraText, QString(), element.identifier, element.ioAddress, base,
                                element.extraText.isEmpty() ? QString() : element.value, QString(), QString(), QString(),
                                element.description},
                               {element.value, key, element.identifier, QString()});
            if (arrayRow)
                setModbusColumns(row, channel, element.ioAddress, false);
            for (const auto& bit : element.elements) {
                const QString bitType = bit.dataType.contains(QLatin1Char(':')) ? afterColon(bit.dataType)
                                                                                : QStringLiteral("BOOL");
                const bool shown = !element.extraText.isEmpty() || !bit.extraText.isEmpty();
                auto* bitRow = addRow(row,
                                      {bit.extraText, QString(), bit.identifier, bit.ioAddress, bitType,
                                       shown ? bit.value : QString(), QString(), QString(), QString(), bit.description},
                                      {bit.value, key, element.identifier, bit.identifier});
                setModbusColumns(bitRow, channel, bit.ioAddress, true);
            }
        }
    }
}

std::shared_ptr<Parameter> DeviceIoMappingViewer::parameterOf(const IoChannelDataInfo& info) const
{
    if (auto parameter = getIoParameter(info.parameterKey))
        return parameter;
    // A channel without an array row is keyed by its element's name.
    for (const auto& parameter : getParametersByChannel()) {
        if (parameter && !info.ioElementName.isEmpty() &&
            findElement(parameter->ioValueElements, info.ioElementName) &&
            info.parameterKey.compare(info.ioElementName, Qt::CaseInsensitive) == 0)
            return parameter;
    }
    return nullptr;
}

void DeviceIoMappingViewer::saveData(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const IoChannelDataInfo info = record(item);
    const auto parameter = parameterOf(info);
    if (!parameter)
        return;
    const QString text = item->text(column);
    if (info.ioElementName.isEmpty()) {
        if (column == Column::DescribeColumn)
            parameter->description = text;
    } else {
        ParameterIoValueElement* element = findElement(parameter->ioValueElements, info.ioElementName);
        if (element && !info.bitElementName.isEmpty())
            element = findElement(element->elements, info.bitElementName);
        if (!element)
            return;
        if (column == Column::DescribeColumn)
            element->description = text;
        else if (column == Column::VariableColumn)
            element->extraText = text;
        else if (column == Column::DefaultColumn)
            element->value = info.defaultValue;
    }
    emit modifyCacheSignals();
    if (column == Column::VariableColumn) {
        const auto description = getHardwareConfiguration();
        emit updateChildDeviceIOSignals(description ? description->name : QString());
    }
}

void DeviceIoMappingViewer::showValue(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const bool bound = !item->text(Column::VariableColumn).isEmpty();
    item->setText(Column::DefaultColumn, bound ? record(item).defaultValue : QString());
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        child->setText(Column::DefaultColumn, bound ? record(child).defaultValue : QString());
    }
}

void DeviceIoMappingViewer::refreshAddresses()
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        rows << m_tree->topLevelItem(i);
    for (int r = 0; r < rows.size(); ++r) {
        QTreeWidgetItem* row = rows.at(r);
        for (int c = 0; c < row->childCount(); ++c)
            rows << row->child(c);
        const IoChannelDataInfo info = record(row);
        const auto parameter = parameterOf(info);
        if (!parameter)
            continue;
        if (info.ioElementName.isEmpty()) {
            row->setText(Column::AddressColumn, parameter->ioAddress);
            continue;
        }
        ParameterIoValueElement* element = findElement(parameter->ioValueElements, info.ioElementName);
        if (element && !info.bitElementName.isEmpty())
            element = findElement(element->elements, info.bitElementName);
        if (element)
            row->setText(Column::AddressColumn, element->ioAddress);
    }
}

} // namespace ZELStudio
