#pragma once

// Every field of the ESI records as text, one "path = value" line each, so
// two readings can be compared whole and a difference names its field.

#include "esirecords.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace EsiDump {

inline void put(QStringList& out, const QString& path, const QString& value)
{
    out << path + QStringLiteral(" = ") + (value.isNull() ? QStringLiteral("<null>") : value);
}

inline void putFields(QStringList& out, const QString& path,
                      std::initializer_list<std::pair<const char*, QString>> fields)
{
    for (const auto& field : fields)
        put(out, path + QLatin1Char('.') + QLatin1String(field.first), field.second);
}

inline void names(QStringList& out, const QString& path, const ESIParser::NameTable& table)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        put(out, path + QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value());
}

inline void flags(QStringList& out, const QString& path, const ESIParser::Flags& f)
{
    putFields(out, path,
              {{"access", f.access},
               {"category", f.category},
               {"pdoMapping", f.pdoMapping}});
}

inline void object(QStringList& out, const QString& path, const ESIParser::Object& o)
{
    putFields(out, path,
              {{"index", o.index},
               {"subIndex", o.subIndex},
               {"name", o.name},
               {"type", o.type},
               {"bitSize", o.bitSize},
               {"defaultData", o.defaultData}});
    for (int i = 0; i < o.infoSubItems.size(); ++i) {
        const QString p = path + QStringLiteral(".info%1").arg(i);
        putFields(out, p,
                  {{"name", o.infoSubItems[i].name},
                   {"defaultData", o.infoSubItems[i].defaultData},
                   {"minData", o.infoSubItems[i].minData},
                   {"maxData", o.infoSubItems[i].maxData}});
    }
    flags(out, path + QStringLiteral(".flags"), o.flags);
    for (int i = 0; i < o.subObjects.size(); ++i)
        object(out, path + QStringLiteral(".sub%1").arg(i), o.subObjects[i]);
}

inline void pdos(QStringList& out, const QString& path, const QList<ESIParser::Pdo>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        const ESIParser::Pdo& pdo = list[i];
        const QString p = path + QString::number(i);
        putFields(out, p,
                  {{"mandatory", pdo.mandatory},
                   {"fixed", pdo.fixed},
                   {"sm", pdo.sm},
                   {"index", pdo.index},
                   {"name", pdo.name},
                   {"excludes", pdo.excludes.join(QLatin1Char('|'))}});
        for (int e = 0; e < pdo.entries.size(); ++e) {
            const ESIParser::Entry& entry = pdo.entries[e];
            const QString q = p + QStringLiteral(".entry%1").arg(e);
            putFields(out, q,
                      {{"index", entry.index},
                       {"subIndex", entry.subIndex},
                       {"bitLen", entry.bitLen},
                       {"name", entry.name},
                       {"dataType", entry.dataType}});
        }
    }
}

inline void device(QStringList& out, const QString& path, const ESIParser::Device& d)
{
    putFields(out, path,
              {{"productCode", d.productCode},
               {"revisionNo", d.revisionNo},
               {"type", d.type},
               {"moduleIdent", d.moduleIdent},
               {"moduleClass", d.moduleClass},
               {"profileNo", d.profile.profileNo},
               {"channelCount", d.profile.channelCount}});
    for (int i = 0; i < d.profile.dictionary.dataTypes.size(); ++i) {
        const ESIParser::DataType& t = d.profile.dictionary.dataTypes[i];
        const QString p = path + QStringLiteral(".dataType%1").arg(i);
        putFields(out, p,
                  {{"name", t.name},
                   {"baseType", t.baseType},
                   {"type", t.type},
                   {"comment", t.comment},
                   {"bitSize", t.bitSize},
                   {"arrayLBound", t.arrayLBound},
                   {"arrayElements", t.arrayElements}});
        for (const ESIParser::EnumInfo& info : t.enumInfos)
            put(out, p + QStringLiteral(".enum"), info.text + QLatin1Char('|') + info.enumValue);
        for (int s = 0; s < t.subItems.size(); ++s) {
            const ESIParser::DataTypeSubItem& item = t.subItems[s];
            const QString q = p + QStringLiteral(".sub%1").arg(s);
            putFields(out, q,
                      {{"subIdx", item.subIdx},
                       {"name", item.name},
                       {"type", item.type},
                       {"bitSize", item.bitSize},
                       {"bitOffs", item.bitOffs}});
            flags(out, q + QStringLiteral(".flags"), item.flags);
        }
    }
    for (int i = 0; i < d.profile.dictionary.objects.size(); ++i)
        object(out, path + QStringLiteral(".object%1").arg(i), d.profile.dictionary.objects[i]);
    put(out, path + QStringLiteral(".fmmus"), d.fmmus.join(QLatin1Char('|')));
    for (int i = 0; i < d.sms.size(); ++i) {
        const ESIParser::Sm& sm = d.sms[i];
        put(out, path + QStringLiteral(".sm%1").arg(i),
            QStringList{sm.enable, sm.startAddress, sm.controlByte, sm.minSize, sm.defaultSize, sm.maxSize, sm.text}
                .join(QLatin1Char('|')));
    }
    pdos(out, path + QStringLiteral(".rxPdo"), d.rxPdos);
    pdos(out, path + QStringLiteral(".txPdo"), d.txPdos);
    put(out, path + QStringLiteral(".groupType"), d.groupType);
    names(out, path + QStringLiteral(".names"), d.names);
    const ESIParser::DeviceSlots& slots = d.deviceSlots;
    put(out, path + QStringLiteral(".slots"),
        QStringList{slots.slotIndexIncrement, slots.slotPdoIncrement, slots.identifyModuleBy, slots.slotCount}
            .join(QLatin1Char('|')));
    for (int i = 0; i < slots.slotList.size(); ++i) {
        const ESIParser::DeviceSlot& slot = slots.slotList[i];
        const QString p = path + QStringLiteral(".slot%1").arg(i);
        put(out, p, QStringList{slot.minInstances, slot.maxInstances, slot.name}.join(QLatin1Char('|')));
        for (const auto& ident : slot.moduleIdents)
            put(out, p + QStringLiteral(".ident"), ident.ident + QLatin1Char('|') + ident.defaultFlag);
        for (const auto& moduleClass : slot.moduleClasses)
            put(out, p + QStringLiteral(".class"), moduleClass.moduleClass + QLatin1Char('|') + moduleClass.name);
    }
    const ESIParser::DeviceMailboxCoE& coe = d.mailboxCoE;
    put(out, path + QStringLiteral(".coe"),
        QStringList{coe.sdoInfo, coe.pdoAssign, coe.pdoUpload, coe.pdoConfig, coe.completeAccess}.join(QLatin1Char('|')));
    for (const auto& cmd : coe.initCmds)
        put(out, path + QStringLiteral(".initCmd"),
            QStringList{cmd.transition, cmd.index, cmd.subIndex, cmd.data, cmd.comment}.join(QLatin1Char('|')));
    for (const auto& mode : d.opModes)
        put(out, path + QStringLiteral(".opMode"),
            QStringList{mode.name, mode.desc, mode.assignActivate, mode.cycleTimeSync0, mode.shiftTimeSync0,
                        mode.cycleTimeSync1, mode.shiftTimeSync1}
                .join(QLatin1Char('|')));
}

inline QStringList lines(const ESIParser::EtherCATInfo& info)
{
    QStringList out;
    put(out, QStringLiteral("vendor.id"), info.vendor.id);
    put(out, QStringLiteral("vendor.name"), info.vendor.name);
    names(out, QStringLiteral("vendor.names"), info.vendor.names);
    put(out, QStringLiteral("vendor.image"), info.vendor.imageData16x14);
    put(out, QStringLiteral("fileName"), info.fileName);
    for (int i = 0; i < info.descriptions.groups.size(); ++i) {
        const auto& group = info.descriptions.groups[i];
        put(out, QStringLiteral("group%1").arg(i), group.sortOrder + QLatin1Char('|') + group.type);
        names(out, QStringLiteral("group%1.names").arg(i), group.names);
    }
    for (int i = 0; i < info.descriptions.devices.size(); ++i)
        device(out, QStringLiteral("device%1").arg(i), info.descriptions.devices[i]);
    for (int i = 0; i < info.descriptions.modules.size(); ++i)
        device(out, QStringLiteral("module%1").arg(i), info.descriptions.modules[i]);
    return out;
}

} // namespace EsiDump
