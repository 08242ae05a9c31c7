// The ESI builder's run, identity, texts and connectors. The structures
// are in ectfilebuildhardwareconfiguration_types.cpp, the parameters in
// ectfilebuildhardwareconfiguration_parameters.cpp.

#include "ectfilebuildhardwareconfiguration.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace ZELStudio {

ECTFileBuildHardwareConfiguration::ECTFileBuildHardwareConfiguration(std::shared_ptr<ESIParser::EtherCATInfo> info)
    : m_etherCATInfo(std::move(info))
{
}

ECTFileBuildHardwareConfiguration::~ECTFileBuildHardwareConfiguration() = default;

bool ECTFileBuildHardwareConfiguration::buildHardwareConfiguration()
{
    if (!m_etherCATInfo || m_etherCATInfo->descriptions.devices.isEmpty())
        return false;

    m_slaveHardwareInfos.clear();
    for (const ESIParser::Device& device : m_etherCATInfo->descriptions.devices) {
        m_hardwareConfiguration = std::make_shared<HardwareConfiguration>();
        m_device = device;
        m_isModule = false;
        if (!buildDeviceDescription())
            return false;
        m_slaveHardwareInfos.append(m_hardwareConfiguration);
    }

    m_moduleHardwareInfos.clear();
    for (const ESIParser::Device& module : m_etherCATInfo->descriptions.modules) {
        m_hardwareConfiguration = std::make_shared<HardwareConfiguration>();
        m_device = module;
        m_isModule = true;
        if (!buildDeviceDescription())
            return false;
        m_moduleHardwareInfos.append(m_hardwareConfiguration);
    }
    return !m_slaveHardwareInfos.isEmpty();
}

bool ECTFileBuildHardwareConfiguration::buildDeviceDescription()
{
    return buildLanguageStrings() && buildTypeNode() && buildDevice();
}

namespace {

QString descriptionText(bool isModule, const QString& fileName, const QString& type)
{
    const QString pattern = isModule ? QStringLiteral("EtherCAT Module imported from Slave XML: %1 Device: %2")
                                     : QStringLiteral("EtherCAT Slave imported from Slave XML: %1 Device: %2");
    return pattern.arg(fileName, type);
}

} // namespace

bool ECTFileBuildHardwareConfiguration::buildLanguageStrings()
{
    const std::map<QString, QString> strings = {
        {QStringLiteral("ModelName"), m_device.type},
        {QStringLiteral("DeviceDescription"), descriptionText(m_isModule, m_etherCATInfo->fileName, m_device.type)},
        {QStringLiteral("VendorName"), m_etherCATInfo->vendor.name},
    };
    m_hardwareConfiguration->languageStrings.insertLanguageType(0, strings);
    m_hardwareConfiguration->languageStrings.insertLanguageType(1, strings);
    return true;
}

QString ECTFileBuildHardwareConfiguration::moduleInterface(const ESIParser::Device& module) const
{
    const QString vendor = hexIdentityText(m_etherCATInfo ? m_etherCATInfo->vendor.id : QString());
    const QString kind = module.moduleClass.isEmpty() ? hexIdentityText(module.moduleIdent) : module.moduleClass;
    return QStringLiteral("Ethercat_%1_Module_%2").arg(vendor, kind);
}

bool ECTFileBuildHardwareConfiguration::buildDevice()
{
    Device& device = m_hardwareConfiguration->device;
    if (!m_isModule) {
        setIdentification(50302, m_etherCATInfo->vendor.id, m_device.productCode, m_device.revisionNo);
    } else {
        // A module has no revision of its own: its id ends in "0", its
        // version in ".0".
        device.identification.type = QString::number(51802);
        device.identification.id = QStringLiteral("%1_%2_%3")
                                       .arg(hexIdentityText(m_etherCATInfo->vendor.id),
                                            hexIdentityText(m_device.moduleIdent), QStringLiteral("0"))
                                       .toUpper();
        device.identification.version = QStringLiteral("1.%1.0.%2").arg(1).arg(QStringLiteral("0"));
    }
    setDeviceInfo(m_device.type, m_etherCATInfo->vendor.name,
                  descriptionText(m_isModule, m_etherCATInfo->fileName, m_device.type), m_etherCATInfo->fileName);

    if (!m_isModule) {
        buildConnectorMaster();
        buildConnectorSlave();
        buildConnectorAxis();
        buildConnectorCoupler();
    } else {
        device.addConnector(makeConnector(QStringLiteral("51801"), moduleInterface(m_device), QStringLiteral("child")));
        buildConnectorCouplerModule();
    }
    return true;
}

void ECTFileBuildHardwareConfiguration::buildConnectorMaster()
{
    m_hardwareConfiguration->device.addConnector(
        makeConnector(QStringLiteral("50301"), QStringLiteral("Common.Ethercat"), QStringLiteral("child")));
}

void ECTFileBuildHardwareConfiguration::buildConnectorSlave()
{
    auto connector =
        makeConnector(QStringLiteral("50302"), QStringLiteral("Common.Ethercat.Slave"), QStringLiteral("parent"));
    buildSlaveStationConfigParameter(connector);
    buildConfigListParameters(connector, QStringLiteral("0x7004"));
    buildObjDicParameter(connector);
    buildSDOParameter(connector);
    buildOnlineMonitorConfigParameter(connector);
    m_hardwareConfiguration->device.addConnector(connector);
}

void ECTFileBuildHardwareConfiguration::buildConnectorAxis()
{
    if (m_device.profile.profileNo != QLatin1String("402"))
        return;

    m_axisCount = 0;
    if (!m_device.profile.channelCount.isEmpty()) {
        bool ok = false;
        const int channels = m_device.profile.channelCount.toInt(&ok, 10);
        if (ok)
            m_axisCount = std::max(0, channels);
    }
    if (m_axisCount == 0) {
        QVector<int> indexes;
        for (const ESIParser::Object& object : m_device.profile.dictionary.objects) {
            QString text = object.index;
            bool ok = false;
            const int index = text.replace(QLatin1String("16#"), QLatin1String("0x")).toInt(&ok, 16);
            if (ok)
                indexes.append(index);
        }
        m_axisCount = cia402AxisCount(indexes);
    }
    m_axisCount = std::min(m_axisCount, MaxAxisCount);
    addAxisConnectors(m_axisCount, QStringLiteral("Common.Ethercat.DSP402"));
}

void ECTFileBuildHardwareConfiguration::buildConnectorCoupler()
{
    QSet<QString> interfaces;
    for (const ESIParser::Device& module : m_etherCATInfo->descriptions.modules) {
        const QString interfaceText = moduleInterface(module);
        if (interfaces.contains(interfaceText.toUpper()))
            continue;
        interfaces.insert(interfaceText.toUpper());
        m_hardwareConfiguration->device.addConnector(
            makeConnector(QStringLiteral("51801"), interfaceText, QStringLiteral("parent")));
    }
}

void ECTFileBuildHardwareConfiguration::buildConnectorCouplerModule()
{
    auto connector =
        makeConnector(QStringLiteral("51802"), QStringLiteral("Ethercat_Module"), QStringLiteral("parent"));
    buildCouplerModuleParameter(connector);
    buildObjDicParameter(connector);
    buildSDOParameter(connector);
    m_hardwareConfiguration->device.addConnector(connector);
}

} // namespace ZELStudio
