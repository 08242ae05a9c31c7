#pragma once

// Descriptions of the Modbus devices for the station page tests: a section
// of downloadable items (each with its data type and, for the TCP pages,
// its own configuration address), the baud and parity options, the slot
// addresses of the left expansion side and the station number range.

#include "pagefixture.h"

#include <QList>
#include <QString>

namespace ModbusPageFixture {

using namespace ZELStudio;

struct Item {
    QString identifier;
    QString type;
    QString value;
    QString address;
};

inline std::shared_ptr<Parameter> addSection(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                             const QList<Item>& items, const QString& offset = {})
{
    auto structure = std::make_shared<StructExtendType>();
    structure->name = name + QStringLiteral("Struct");
    auto parameter = std::make_shared<Parameter>();
    parameter->name = name;
    parameter->type = QStringLiteral("local:") + structure->name;
    parameter->addressOffset = offset;
    for (const Item& item : items) {
        auto member = std::make_shared<StructValueDesc>();
        member->identifier = item.identifier;
        member->type = item.type;
        member->defaultValue = item.value;
        member->modbusAddress = item.address;
        member->dataDownload = QStringLiteral("true");
        structure->structValues.append(member);
        ParameterValueElement element(item.identifier, item.identifier, item.value);
        element.dataType = item.type;
        parameter->addParameterValueElement(element);
    }
    d->typeNode.addBaseExtendType(structure);
    d->device.connectors.front()->hostParameterSet.addParameter(parameter);
    return parameter;
}

// An enumeration of (value, text) options stored as base.
inline void addEnum(const std::shared_ptr<HardwareConfiguration>& d, const QString& name, const QString& base,
                    const QList<QPair<QString, QString>>& options)
{
    PageFixture::enumerate(d, QString(), QString(), name, options);
    extendTypeCast<EnumExtendType>(d->typeNode.extendTypes.value(name))->baseType = base;
}

using PageFixture::addRange;

// The line setting types, the slot addresses ("1" → 0x1000, "2" → 0x1100)
// and the device's slot number.
inline void addSerialTypes(const std::shared_ptr<HardwareConfiguration>& d, const QString& slot)
{
    addEnum(d, QStringLiteral("BaudEnum"), QStringLiteral("std:UDINT"),
            {{"1200", "1200"}, {"2400", "2400"}, {"9600", "9600"}, {"19200", "19200"}, {"38400", "38400"},
             {"57600", "57600"}, {"115200", "115200"}});
    addEnum(d, QStringLiteral("ParityEnum"), QStringLiteral("std:USINT"), {{"0", "None"}, {"1", "Odd"}, {"2", "Even"}});
    addEnum(d, QStringLiteral("LeftExpansionAddressOption"), QStringLiteral("std:UDINT"),
            {{"0x1000", "1"}, {"0x1100", "2"}});
    PageFixture::addSet(d, QStringLiteral("BasicConfigParameter"), {{"SlotNum", slot}});
}

// The master's section in element order: Baudrate (4 bytes), Parity,
// transMode, DataBit, StopBit (1 byte each), FrameIntervalTime (2 bytes).
inline QList<Item> serialLine(const QString& baud, const QString& parity, const QString& mode,
                              const QString& dataBits, const QString& stopBits)
{
    return {{"Baudrate", "local:BaudEnum", baud, ""},
            {"Parity", "local:ParityEnum", parity, ""},
            {"transMode", "std:USINT", mode, ""},
            {"DataBit", "std:USINT", dataBits, ""},
            {"StopBit", "std:USINT", stopBits, ""}};
}

inline QList<QPair<QString, QString>> lanLink()
{
    return {{"CommunicationType", "1"}, {"IpAddr", "127.0.0.1"}, {"Port", "502"},
            {"SubnetMask", "255.255.255.0"}, {"DefaultGateway", "127.0.0.254"}};
}

} // namespace ModbusPageFixture
