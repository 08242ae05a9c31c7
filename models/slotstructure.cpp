#include "slotstructure.h"

#include "keytaggedcodec.h"

namespace ZELStudio {

namespace {

const KeyTaggedCodec<SlotStructure>& slotCodec()
{
    static const KeyTaggedCodec<SlotStructure> codec = [] {
        KeyTaggedCodec<SlotStructure> c;
        c.text(QStringLiteral("slotName"), &SlotStructure::slotName)
            .text(QStringLiteral("type"), &SlotStructure::type)
            .text(QStringLiteral("id"), &SlotStructure::id)
            .text(QStringLiteral("version"), &SlotStructure::version);
        return c;
    }();
    return codec;
}

} // namespace

SlotStructure::SlotStructure()
    : fieldTypes(slotCodec().fieldTypes())
{
}

SlotStructure::SlotStructure(const SlotStructure& other)
    : slotName(other.slotName)
    , type(other.type)
    , id(other.id)
    , version(other.version)
    , fieldTypes(slotCodec().fieldTypes())
{
}

SlotStructure& SlotStructure::operator=(const SlotStructure& other)
{
    slotName = other.slotName;
    type = other.type;
    id = other.id;
    version = other.version;
    return *this;
}

QDataStream& operator<<(QDataStream& stream, const SlotStructure& slot)
{
    slotCodec().write(stream, slot, slot.fieldTypes);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, SlotStructure& slot)
{
    slotCodec().read(stream, slot, slot.fieldTypes);
    return stream;
}

} // namespace ZELStudio
