#include "basedeviceviewer.h"

#include "devicecommmanage.h"
#include "deviceparsemanage.h"

#include <QCoreApplication>

namespace ZELStudio {

int BaseDeviceViewer::m_iInputMapAddr = 0;
int BaseDeviceViewer::m_iInputMapBitAddr = 7;
int BaseDeviceViewer::m_iOutputMapAddr = 0;
int BaseDeviceViewer::m_iOutputMapBitAddr = 7;
ParameterCopyList BaseDeviceViewer::m_sCopyListDataDicConfig;
ParameterCopyList BaseDeviceViewer::m_sCopyListSlaveCommunicationConfig;
ParameterCopyList BaseDeviceViewer::m_sCopyListMarsterCommunicationConfig;

BaseDeviceViewer::BaseDeviceViewer(const QString& sectionName, QWidget* parent)
    : QWidget(parent), m_strSectionName(sectionName)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseDeviceViewer"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("BaseDeviceViewer", "Form"));
}

BaseDeviceViewer::~BaseDeviceViewer() = default;

void BaseDeviceViewer::setDeviceCommManage(DeviceCommManage* manage)
{
    m_pDeviceCommManage = manage;
}

DeviceCommManage* BaseDeviceViewer::deviceCommManage() const
{
    return m_pDeviceCommManage.data();
}

void BaseDeviceViewer::setDeviceName(const QString& deviceName)
{
    m_strDeviceName = deviceName;
    getDefinedBaudrate();
}

int BaseDeviceViewer::deviceTypeCode() const
{
    const auto configuration = getHardwareConfiguration();
    return configuration ? configuration->device.identification.type.trimmed().toInt() : -1;
}

// ---- hooks ----

void BaseDeviceViewer::calcuIoAddress(QWidget*) {}
void BaseDeviceViewer::calByteOffset() {}
void BaseDeviceViewer::updateDeviceConnInfo() {}
void BaseDeviceViewer::refreshData() {}
void BaseDeviceViewer::jumpToIoMapping(const QString&, const QString&) {}
void BaseDeviceViewer::setRefactorState(bool state)
{
    m_bRefactorState = state;
}
bool BaseDeviceViewer::searchForCrossReference(const QString&, QList<CrossReferenceInfo>&, const QString&)
{
    return false;
}
void BaseDeviceViewer::setLibManagerViewer(ZELLibManage::LibManagerViewer* viewer)
{
    m_pLibManagerViewer = viewer;
}
void BaseDeviceViewer::jumpToLibManager(const QStringList&) {}
void BaseDeviceViewer::homeChangeToUpdateHsPortShow() {}
void BaseDeviceViewer::setEnableModify(bool enable)
{
    m_bEnableModify = enable;
    setEnabled(enable);
}
void BaseDeviceViewer::updateLocalPluseAxisEnableState() {}
void BaseDeviceViewer::loadAxisLinkDeviceList() {}
void BaseDeviceViewer::loadAxisProcessDataMappingList() {}
void BaseDeviceViewer::loadAxisLinkPLCList() {}
void BaseDeviceViewer::initBusCycleTaskOption() {}
void BaseDeviceViewer::updateCouplerSDOData() {}
void BaseDeviceViewer::updateCouplerPDOData() {}
void BaseDeviceViewer::synUpdateECSlaveCycleTime() {}
void BaseDeviceViewer::linkDevice() {}
void BaseDeviceViewer::unlinkDevice() {}

// ---- parameter access ----

QString BaseDeviceViewer::getParameterValue(const QString& section, const QString& name,
                                            const QString& identifier) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getIdentifierValue(section, name, identifier) : QString();
}

QString BaseDeviceViewer::getParameterValue(const QString& name, const QString& identifier) const
{
    return getParameterValue(m_strSectionName, name, identifier);
}

QString BaseDeviceViewer::getParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getIdentifierValue(parameter, identifier) : QString();
}

bool BaseDeviceViewer::modifyParameterValue(const QString& name, const QString& identifier, const QString& value)
{
    return m_pDeviceParseManage &&
           m_pDeviceParseManage->modifyIdentifierValue(m_strSectionName, name, identifier, value);
}

bool BaseDeviceViewer::modifyParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier,
                                            const QString& value)
{
    return m_pDeviceParseManage && m_pDeviceParseManage->modifyIdentifierValue(parameter, identifier, value);
}

std::shared_ptr<HardwareConfiguration> BaseDeviceViewer::getHardwareConfiguration() const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getHardwareConfiguration() : nullptr;
}

ParameterList BaseDeviceViewer::getParametersBySection(const QString& section) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getParametersBySection(section) : ParameterList();
}

ParameterList BaseDeviceViewer::getParametersByType(const QString& type) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getParametersByType(type) : ParameterList();
}

ParameterList BaseDeviceViewer::getParametersByType(const QString&, const QString& type) const
{
    return getParametersByType(type);
}

ParameterList BaseDeviceViewer::getParametersByChannel() const
{
    return getParametersByChannel(m_strSectionName);
}

ParameterList BaseDeviceViewer::getParametersByChannel(const QString& section) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getParametersByChannel(section) : ParameterList();
}

std::shared_ptr<Parameter> BaseDeviceViewer::getIoParameter(const QString& name) const
{
    for (const auto& io : getParametersByChannel()) {
        if (io && io->name.compare(name, Qt::CaseInsensitive) == 0)
            return io;
    }
    return nullptr;
}

std::shared_ptr<Parameter> BaseDeviceViewer::getParameter(const QString& section, const QString& name) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getParameter(section, name) : nullptr;
}

std::shared_ptr<Parameter> BaseDeviceViewer::getParameter(const QString& name) const
{
    return getParameter(m_strSectionName, name);
}

std::shared_ptr<Parameter> BaseDeviceViewer::getParameterByName(const QString& name) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getParameterByName(name) : nullptr;
}

bool BaseDeviceViewer::addParameter(const QString& section, std::shared_ptr<Parameter> parameter)
{
    if (!m_pDeviceParseManage || !parameter)
        return false;
    m_pDeviceParseManage->addParameter(section, parameter);
    return true;
}

bool BaseDeviceViewer::addParameter(std::shared_ptr<Parameter> parameter)
{
    return addParameter(m_strSectionName, parameter);
}

bool BaseDeviceViewer::deleteParameter(const QString& section, std::shared_ptr<Parameter> parameter)
{
    if (!m_pDeviceParseManage || !parameter)
        return false;
    m_pDeviceParseManage->deleteParameter(section, parameter);
    return true;
}

bool BaseDeviceViewer::deleteParameter(std::shared_ptr<Parameter> parameter)
{
    return deleteParameter(m_strSectionName, parameter);
}

QString BaseDeviceViewer::getIdentifierType(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getIdentifierType(parameter, identifier) : QString();
}

std::vector<std::pair<int, QString>> BaseDeviceViewer::getEnumOption(const QString& type) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getEnumOption(type) : std::vector<std::pair<int, QString>>();
}

QString BaseDeviceViewer::getValueByBaseExtendType(const QString& type, const QString& identifier) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getValueByBaseExtendType(type, identifier) : QString();
}

std::shared_ptr<BaseExtendType> BaseDeviceViewer::getBaseExtendType(const QString& name) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getBaseExtendType(name) : nullptr;
}

std::pair<QString, QString> BaseDeviceViewer::getRangeValue1(const QString& type) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getRangeValue1(type)
                                : std::make_pair(QStringLiteral("0"), QStringLiteral("0"));
}

QString BaseDeviceViewer::calcParameterID() const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->calcParameterID() : QStringLiteral("1");
}

QString BaseDeviceViewer::getLanguageString(const QString& key, const QString& fallback) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getLanguageString(key, fallback) : fallback;
}

QStandardItemModel* BaseDeviceViewer::getRxTxObjDicModel(int kind) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getRxTxObjDicModel(kind) : nullptr;
}

int BaseDeviceViewer::getPDOAccess(int index) const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getPDOAccess(index) : 0;
}

std::shared_ptr<ESIParser::EtherCATInfo> BaseDeviceViewer::getEtherCATInfo() const
{
    return m_pDeviceParseManage ? m_pDeviceParseManage->getEtherCATInfo() : nullptr;
}

} // namespace ZELStudio
