#include "connector.h"

#include "keytaggedcodec.h"

namespace ZELStudio {

namespace {

const KeyTaggedCodec<Connector>& connectorCodec()
{
    static const KeyTaggedCodec<Connector> codec = [] {
        KeyTaggedCodec<Connector> c;
        c.text(QStringLiteral("moduleType"), &Connector::moduleType)
            .text(QStringLiteral("connectorInterface"), &Connector::connectorInterface)
            .text(QStringLiteral("role"), &Connector::role)
            .text(QStringLiteral("strexplicit"), &Connector::strexplicit)
            .text(QStringLiteral("name"), &Connector::name)
            .field(
                QStringLiteral("hostParameterSet"), QStringLiteral("HostParameterSet"),
                [](QDataStream& s, const Connector& r) { s << r.hostParameterSet; },
                [](QDataStream& s, Connector& r) { s >> r.hostParameterSet; })
            .text(QStringLiteral("interfaceName"), &Connector::interfaceName)
            .field(
                QStringLiteral("slotData"), QStringLiteral("SlotStructure"),
                [](QDataStream& s, const Connector& r) { ModelStream::writeHeld(s, r.slotData); },
                [](QDataStream& s, Connector& r) { ModelStream::readIntoHeld(s, r.slotData); });
        return c;
    }();
    return codec;
}

} // namespace

Connector::Connector()
    : slotData(std::make_shared<SlotStructure>())
    , fieldTypes(connectorCodec().fieldTypes())
{
}

Connector::Connector(const Connector& other)
    : moduleType(other.moduleType)
    , connectorInterface(other.connectorInterface)
    , role(other.role)
    , strexplicit(other.strexplicit)
    , name(other.name)
    , hostParameterSet(other.hostParameterSet)
    , interfaceName(other.interfaceName)
    , slotData(other.slotData ? std::make_shared<SlotStructure>(*other.slotData)
                              : std::make_shared<SlotStructure>())
    , fieldTypes(connectorCodec().fieldTypes())
{
}

Connector& Connector::operator=(const Connector& other)
{
    moduleType = other.moduleType;
    connectorInterface = other.connectorInterface;
    role = other.role;
    strexplicit = other.strexplicit;
    name = other.name;
    hostParameterSet = other.hostParameterSet;
    interfaceName = other.interfaceName;
    slotData = other.slotData ? other.slotData : std::make_shared<SlotStructure>();
    return *this;
}

void Connector::clearHostParameterSet()
{
    hostParameterSet.clearHostParameterSet();
}

QDataStream& operator<<(QDataStream& stream, const Connector& connector)
{
    connectorCodec().write(stream, connector, connector.fieldTypes);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Connector& connector)
{
    connectorCodec().read(stream, connector, connector.fieldTypes);
    return stream;
}

} // namespace ZELStudio
