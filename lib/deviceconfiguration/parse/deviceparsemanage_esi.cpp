// Object-dictionary models of EtherCAT devices (ESI records), the models
// of a coupler with its modules, and the PDO access of an ESI object.

#include "deviceparsemanage.h"

#include "devicefactory.h"
#include "log.h"
#include "objdicsources.h"
#include "parsetext.h"

#include <QStandardItemModel>

#include <map>
#include <QCoreApplication>

namespace ZELStudio {

namespace {

using Qualifies = bool (*)(const ESIParser::Object&);

bool rxQualifies(const ESIParser::Object& object)
{
    return object.flags.pdoMapping.contains(QLatin1Char('r'), Qt::CaseInsensitive);
}

bool txQualifies(const ESIParser::Object& object)
{
    return object.flags.pdoMapping.contains(QLatin1Char('t'), Qt::CaseInsensitive);
}

bool sdoQualifies(const ESIParser::Object& object)
{
    return object.flags.access.compare(QLatin1String("rw"), Qt::CaseInsensitive) == 0;
}

// An ESI index text ("16#6000") as a number; 0 when unreadable.
qint64 esiIndexOf(QString text)
{
    text.replace(QLatin1String("16#"), QLatin1String("0x"));
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text.remove(0, 2);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 16);
    return ok ? value : 0;
}

QString esiIndexText(qint64 index)
{
    return QStringLiteral("16#") + QString::number(index, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// 0 both, 1 read only, 2 write only, -1 neither.
int accessOf(const QString& access)
{
    const bool read = access.contains(QLatin1Char('r'), Qt::CaseInsensitive);
    const bool write = access.contains(QLatin1Char('w'), Qt::CaseInsensitive);
    if (read && write)
        return 0;
    if (read)
        return 1;
    if (write)
        return 2;
    return -1;
}

QList<QStandardItem*> emptyItems(int count)
{
    QList<QStandardItem*> items;
    for (int i = 0; i < count; ++i)
        items << new QStandardItem();
    return items;
}

} // namespace

QList<QStandardItem*> DeviceParseManage::createDicItems(const ESIParser::Object& object, const QString& prefix) const
{
    auto* key = new QStandardItem(prefix + object.subIndex);
    key->setData(object.index + QLatin1Char(':') + object.subIndex, Qt::UserRole);
    auto* type = new QStandardItem(object.type);
    type->setData(object.bitSize, Qt::UserRole);
    const QString defaultText = object.defaultData.isEmpty() ? QString() : QStringLiteral("16#") + object.defaultData;
    return {key, new QStandardItem(object.name), new QStandardItem(object.flags.access.toUpper()), type,
            new QStandardItem(defaultText)};
}

namespace {

QStandardItemModel* buildEsiModel(const DeviceParseManage& facade, const std::vector<ESIParser::Device>& devices,
                                  const QStringList& headers, Qualifies qualifies)
{
    auto* model = new QStandardItemModel();
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    for (const ESIParser::Device& device : devices) {
        for (const ESIParser::Object& object : device.profile.dictionary.objects) {
            if (object.subObjects.isEmpty()) {
                if (qualifies(object))
                    model->appendRow(facade.createDicItems(object, object.index + QLatin1Char(':')));
                continue;
            }
            auto* group = new QStandardItem(object.index + QLatin1Char(':') + object.subIndex);
            for (const ESIParser::Object& subObject : object.subObjects) {
                if (qualifies(subObject))
                    group->appendRow(facade.createDicItems(subObject, QString()));
            }
            if (!group->hasChildren()) {
                delete group;
                continue;
            }
            QList<QStandardItem*> row{group, new QStandardItem(object.name)};
            row << emptyItems(3);
            model->appendRow(row);
        }
    }
    return model;
}

} // namespace

QStandardItemModel* DeviceParseManage::initRxModel(const std::vector<ESIParser::Device>& devices,
                                                   const QStringList& headers) const
{
    return buildEsiModel(*this, devices, headers, &rxQualifies);
}

QStandardItemModel* DeviceParseManage::initTxModel(const std::vector<ESIParser::Device>& devices,
                                                   const QStringList& headers) const
{
    return buildEsiModel(*this, devices, headers, &txQualifies);
}

QStandardItemModel* DeviceParseManage::initSdoModel(const std::vector<ESIParser::Device>& devices,
                                                    const QStringList& headers) const
{
    return buildEsiModel(*this, devices, headers, &sdoQualifies);
}

QStandardItemModel* DeviceParseManage::getCouplerTypeRxTxObjDicModel(int kind) const
{
    if (!m_hardwareConfiguration || !onRegistryThread())
        return nullptr;
    if (m_hardwareConfiguration->childConfigurations.empty())
        return getRxTxObjDicModel(kind);
    if (kind != RxObjDic && kind != TxObjDic && kind != SdoObjDic)
        return nullptr;

    ESIParser::Device coupler;
    if (!ObjDicSources::esiDeviceOf(m_hardwareConfiguration, coupler))
        return nullptr;
    std::vector<ESIParser::Device> devices{coupler};

    qint64 increment = 16;
    if (DeviceFactory::isEtherCATSlaveType(ParseText::typeCodeOf(m_hardwareConfiguration->device.identification.type))) {
        const QString text =
            getValueByBaseExtendType(QStringLiteral("BasicConfigStruct"), QStringLiteral("SlotIndexIncrement"));
        if (!text.isEmpty())
            increment = ParseText::readDecimal(text);
    }

    std::map<qint64, ESIParser::Device> modules;
    for (const auto& child : m_hardwareConfiguration->childConfigurations) {
        ESIParser::Device module;
        if (!child || !ObjDicSources::esiDeviceOf(child, module))
            continue;
        const QString slotText = ObjDicSources::identifierValue(child, QStringLiteral("ModuleConfigParameter"),
                                                                QStringLiteral("SlotNum"));
        if (slotText.isEmpty())
            continue;
        const qint64 slot = ParseText::readDecimal(slotText);
        // Slots count from 1; a slot below that, or one that moves an
        // index outside the 16-bit dictionary, cannot be addressed.
        const qint64 offset = (slot - 1) * increment;
        bool addressable = slot >= 1 && slot <= 0xFFFF;
        for (ESIParser::Object& object : module.profile.dictionary.objects) {
            if (!addressable)
                break;
            const qint64 moved = esiIndexOf(object.index) + offset;
            if (moved < 0 || moved > 0xFFFF) {
                addressable = false;
                break;
            }
            object.index = esiIndexText(moved);
            for (ESIParser::Object& subObject : object.subObjects)
                subObject.index = object.index;
        }
        if (!addressable) {
            ZELLogger::writeLogInfo(1,
                                    QCoreApplication::translate("ZELStudio::DeviceParseManage",
                                                                "Slot number %2 of module %1 is invalid, skipped")
                                        .arg(child->name, slotText),
                                    false);
            continue;
        }
        modules[slot] = module;
    }
    for (const auto& module : modules)
        devices.push_back(module.second);

    const QStringList headers = objDicHeaderLabels();
    switch (kind) {
    case RxObjDic:
        return initRxModel(devices, headers);
    case TxObjDic:
        return initTxModel(devices, headers);
    default:
        return initSdoModel(devices, headers);
    }
}

int DeviceParseManage::getPDOAccess(int index) const
{
    ESIParser::Device device;
    if (!m_hardwareConfiguration || !onRegistryThread()
        || !ObjDicSources::esiDeviceOf(m_hardwareConfiguration, device))
        return 0;
    QString typeName = QStringLiteral("DT") + QString::number(index, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    const ESIParser::Dictionary& dictionary = device.profile.dictionary;
    for (const ESIParser::Object& object : dictionary.objects) {
        if (esiIndexOf(object.index) != index)
            continue;
        const int access = accessOf(object.flags.access);
        if (access >= 0)
            return access;
        typeName = object.type;
        break;
    }
    for (const ESIParser::DataType& dataType : dictionary.dataTypes) {
        if (dataType.name.compare(typeName, Qt::CaseInsensitive) != 0)
            continue;
        for (const ESIParser::DataTypeSubItem& item : dataType.subItems) {
            const int access = accessOf(item.flags.access);
            if (access >= 0)
                return access;
        }
        return 0;
    }
    return 0;
}

} // namespace ZELStudio
