// The object-dictionary registry of the facade: device and object keys,
// the program-wide models and the entry-name cache.

#include "deviceparsemanage.h"

#include "devicefactory.h"
#include "objdicsources.h"
#include "parsetext.h"

#include "log.h"

#include <QCoreApplication>
#include <QThread>
#include <QFileInfo>
#include <QStandardItemModel>

namespace ZELStudio {

QMap<QString, QMap<int, QStandardItemModel*>> DeviceParseManage::m_sMapRxTxObjDicModel;
QMap<QString, QHash<uint, QString>> DeviceParseManage::m_sMapRxTxObjDicNameCache;

bool DeviceParseManage::onRegistryThread()
{
    // The registry, the name cache and the catalogue have no lock: only the
    // application's own thread may use them. A task elsewhere gets the
    // neutral answer instead of a race.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return true;
    ZELLogger::writeLogInfo(1,
                            QCoreApplication::translate("ZELStudio::DeviceParseManage",
                                                        "The object dictionary can only be used on the GUI thread"),
                            false);
    return false;
}

QStringList DeviceParseManage::objDicHeaderLabels()
{
    return {QCoreApplication::translate("QObject", "Index:Sub index"), QCoreApplication::translate("QObject", "Name"),
            QCoreApplication::translate("QObject", "Sign"), QCoreApplication::translate("QObject", "Data type"),
            QCoreApplication::translate("QObject", "Default value")};
}

void DeviceParseManage::resetRxTxObjDicRegistry()
{
    if (!onRegistryThread())
        return;
    for (const auto& models : qAsConst(m_sMapRxTxObjDicModel))
        qDeleteAll(models);
    m_sMapRxTxObjDicModel.clear();
    m_sMapRxTxObjDicNameCache.clear();
}

QString DeviceParseManage::firstAdditionalFileSuffix() const
{
    if (!m_hardwareConfiguration || m_hardwareConfiguration->device.info.additionalFiles.files.empty())
        return QString();
    const QString& file = m_hardwareConfiguration->device.info.additionalFiles.files.front();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : file.mid(dot + 1);
}

bool DeviceParseManage::isObjDicByESI() const
{
    return firstAdditionalFileSuffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0;
}

bool DeviceParseManage::isObjDicByEDS() const
{
    return firstAdditionalFileSuffix().compare(QLatin1String("eds"), Qt::CaseInsensitive) == 0;
}

QString DeviceParseManage::makeRxTxObjDicDeviceKey(std::shared_ptr<HardwareConfiguration> configuration)
{
    if (!configuration)
        return QString();
    const DeviceIdentification& identification = configuration->device.identification;
    return identification.type.toUpper() + QLatin1Char('_') + identification.id.toUpper();
}

uint DeviceParseManage::makeObjDicKey(int index, int subIndex)
{
    return (static_cast<uint>(index) << 16) | (static_cast<uint>(subIndex) & 0xFFFFu);
}

bool DeviceParseManage::parseObjDicUserRole(const QString& text, int& index, int& subIndex)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    auto read = [](QString part, bool& ok) {
        part = part.trimmed();
        part.remove(QLatin1String("16#"), Qt::CaseInsensitive);
        part.remove(QLatin1String("#x"), Qt::CaseInsensitive);
        part.remove(QLatin1String("0x"), Qt::CaseInsensitive);
        const int value = part.toInt(&ok, 16);
        return ok ? value : 0;
    };
    bool indexOk = false;
    bool subIndexOk = false;
    index = read(parts.at(0), indexOk);
    subIndex = read(parts.at(1), subIndexOk);
    return indexOk && subIndexOk;
}

namespace {

void collectRow(QStandardItem* column0, QStandardItem* column1, QHash<uint, QString>& names, bool overwrite)
{
    int index = 0;
    int subIndex = 0;
    if (!DeviceParseManage::parseObjDicUserRole(column0->data(Qt::UserRole).toString(), index, subIndex))
        return;
    const QString name = column1 ? column1->text().trimmed() : QString();
    if (name.isEmpty())
        return;
    const uint key = DeviceParseManage::makeObjDicKey(index, subIndex);
    if (!overwrite && !names.value(key).isEmpty())
        return;
    names.insert(key, name);
}

// A row before its children, depth first; a row without a column-0 item is
// passed over with its children.
void collectChildren(QStandardItem* parent, QHash<uint, QString>& names, bool overwrite)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* column0 = parent->child(row, 0);
        if (!column0)
            continue;
        collectRow(column0, parent->child(row, 1), names, overwrite);
        collectChildren(column0, names, overwrite);
    }
}

} // namespace

void DeviceParseManage::collectObjDicNamesFromModel(QStandardItemModel* model, QHash<uint, QString>& names,
                                                    bool overwrite)
{
    if (!model)
        return;
    collectChildren(model->invisibleRootItem(), names, overwrite);
}

void DeviceParseManage::buildRxTxObjDicNameCache(const QString& deviceKey, QStandardItemModel* rx,
                                                 QStandardItemModel* tx, QStandardItemModel* sdo)
{
    if (deviceKey.isEmpty() || !onRegistryThread())
        return;
    QHash<uint, QString> names;
    collectObjDicNamesFromModel(sdo, names, false);
    collectObjDicNamesFromModel(rx, names, true);
    collectObjDicNamesFromModel(tx, names, true);
    m_sMapRxTxObjDicNameCache.insert(deviceKey, names);
}

QString DeviceParseManage::getRxTxObjDicName(const QString& deviceKey, int index, int subIndex) const
{
    if (!onRegistryThread())
        return QString();
    const QString key = deviceKey.isEmpty() ? makeRxTxObjDicDeviceKey(m_hardwareConfiguration) : deviceKey;
    if (!m_sMapRxTxObjDicNameCache.contains(key) && m_sMapRxTxObjDicModel.contains(key)) {
        const auto models = m_sMapRxTxObjDicModel.value(key);
        buildRxTxObjDicNameCache(key, models.value(RxObjDic), models.value(TxObjDic), models.value(SdoObjDic));
    }
    const auto cache = m_sMapRxTxObjDicNameCache.constFind(key);
    if (cache == m_sMapRxTxObjDicNameCache.constEnd())
        return QString();
    return cache->value(makeObjDicKey(index, subIndex));
}

QString DeviceParseManage::edsDataTypeToIecDataType(int dataType)
{
    switch (dataType) {
    case 1:
        return QStringLiteral("BOOL");
    case 2:
        return QStringLiteral("SINT");
    case 3:
        return QStringLiteral("INT");
    case 4:
        return QStringLiteral("DINT");
    case 5:
        return QStringLiteral("USINT");
    case 6:
        return QStringLiteral("UINT");
    case 7:
        return QStringLiteral("UDINT");
    case 8:
        return QStringLiteral("REAL");
    case 17:
        return QStringLiteral("LREAL");
    case 21:
        return QStringLiteral("LINT");
    case 27:
        return QStringLiteral("ULINT");
    default:
        return QString();
    }
}

void DeviceParseManage::initRxTxObjDicModel()
{
    if (!m_hardwareConfiguration || !onRegistryThread())
        return;
    const QString deviceKey = makeRxTxObjDicDeviceKey(m_hardwareConfiguration);
    if (m_sMapRxTxObjDicModel.contains(deviceKey))
        return;
    const QStringList headers = objDicHeaderLabels();

    QMap<int, QStandardItemModel*> models;
    if (isObjDicByESI()) {
        ESIParser::Device device;
        if (!ObjDicSources::esiDeviceOf(m_hardwareConfiguration, device))
            return;
        const std::vector<ESIParser::Device> devices{device};
        models.insert(RxObjDic, initRxModel(devices, headers));
        models.insert(TxObjDic, initTxModel(devices, headers));
        models.insert(SdoObjDic, initSdoModel(devices, headers));
    } else if (isObjDicByEDS()) {
        const auto eds = ObjDicSources::edsOf(m_hardwareConfiguration);
        if (!eds)
            return;
        models.insert(RxObjDic, initRxModel(eds, headers));
        models.insert(TxObjDic, initTxModel(eds, headers));
        models.insert(SdoObjDic, initSdoModel(eds, headers));
    } else {
        return;
    }
    m_sMapRxTxObjDicModel.insert(deviceKey, models);
    buildRxTxObjDicNameCache(deviceKey, models.value(RxObjDic), models.value(TxObjDic), models.value(SdoObjDic));
}

QStandardItemModel* DeviceParseManage::getRxTxObjDicModel(int kind) const
{
    if (!m_hardwareConfiguration || !onRegistryThread())
        return nullptr;
    // A coupler's modules change below it: its models are made per request.
    if (DeviceFactory::isEtherCATSlaveType(ParseText::typeCodeOf(m_hardwareConfiguration->device.identification.type))
        && !m_hardwareConfiguration->childConfigurations.empty())
        return getCouplerTypeRxTxObjDicModel(kind);
    const auto models = m_sMapRxTxObjDicModel.constFind(makeRxTxObjDicDeviceKey(m_hardwareConfiguration));
    if (models == m_sMapRxTxObjDicModel.constEnd())
        return nullptr;
    return models->value(kind);
}

} // namespace ZELStudio
