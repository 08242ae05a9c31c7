// The download item queue of a page and the transfers that use it.

#include "basedeviceviewer.h"

#include "dataTypeConversion.h"
#include "devicecommmanage.h"
#include "deviceparsemanage.h"
#include "log.h"

namespace ZELStudio {

namespace {

bool isStringType(const QString& type)
{
    return type.compare(QLatin1String("std:string"), Qt::CaseInsensitive) == 0;
}

TarselMonitor::ParameterItemInfo makeItem(const DeviceParseManage& parse, QString type, const CustomDataDesc& custom)
{
    const QString base = parse.getDataBaseType(type);
    if (!base.isEmpty())
        type = base;
    TarselMonitor::ParameterItemInfo item;
    item.byteSize = getDataTypeByteSize(type);
    if (isStringType(type))
        item.byteSize = custom.byteSize.trimmed().isEmpty() ? 10 : custom.byteSize.trimmed().toInt();
    item.address = custom.modbusAddress;
    item.decimalPoint = custom.decimalPoint;
    return item;
}

} // namespace

void BaseDeviceViewer::clearCommParameterItem()
{
    m_mapCommParameterItem.clear();
}

void BaseDeviceViewer::insertCommParameterItems(std::shared_ptr<Parameter> parameter, bool clearFirst)
{
    if (clearFirst)
        clearCommParameterItem();
    if (!parameter || parameter->attributes.download.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return;
    if (parameter->valueElements.empty()) {
        insertCommParameter(parameter);
        return;
    }
    for (const auto& element : parameter->valueElements) {
        if (itemIsCanDownload(parameter, element.identifier))
            insertCommParameterItem(parameter, element.identifier);
    }
}

void BaseDeviceViewer::insertCommParameterItems(const QString& name, bool clearFirst)
{
    insertCommParameterItems(getParameter(m_strSectionName, name), clearFirst);
}

void BaseDeviceViewer::insertCommParameterItem(std::shared_ptr<Parameter> parameter, const QString& identifier)
{
    if (!m_pDeviceParseManage || !parameter)
        return;
    m_mapCommParameterItem.insert(
        identifier, makeItem(*m_pDeviceParseManage, m_pDeviceParseManage->getIdentifierType(parameter, identifier),
                             m_pDeviceParseManage->getParamterItemCustomData(parameter, identifier)));
}

void BaseDeviceViewer::insertCommParameterItem(const QString& name, const QString& identifier)
{
    if (!m_pDeviceParseManage)
        return;
    m_mapCommParameterItem.insert(
        identifier,
        makeItem(*m_pDeviceParseManage, m_pDeviceParseManage->getIdentifierType(m_strSectionName, name, identifier),
                 m_pDeviceParseManage->getParamterItemCustomData(m_strSectionName, name, identifier)));
}

void BaseDeviceViewer::insertCommParameter(std::shared_ptr<Parameter> parameter)
{
    if (!parameter || parameter->defaultValue.value.isEmpty())
        return;
    TarselMonitor::ParameterItemInfo item;
    item.byteSize = isStringType(parameter->type) ? 10 : getDataTypeByteSize(parameter->type);
    item.decimalPoint = QStringLiteral("0");
    m_mapCommParameterItem.insert(parameter->name, item);
}

bool BaseDeviceViewer::itemIsCanDownload(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    if (!m_pDeviceParseManage || !parameter)
        return false;
    return m_pDeviceParseManage->getParamterItemCustomData(parameter, identifier)
               .download.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

int BaseDeviceViewer::getParameterItemByteSize(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    if (!m_pDeviceParseManage || !parameter)
        return 0;
    const QString type = m_pDeviceParseManage->getIdentifierType(parameter, identifier);
    const QString base = m_pDeviceParseManage->getDataBaseType(type);
    return getDataTypeByteSize(base.isEmpty() ? type : base);
}

int BaseDeviceViewer::getParameterItemsByteSize(std::shared_ptr<Parameter> parameter, bool onlyDownloadable) const
{
    if (!m_pDeviceParseManage || !parameter)
        return 0;
    int total = 0;
    for (const auto& element : parameter->valueElements) {
        if (onlyDownloadable && !itemIsCanDownload(parameter, element.identifier))
            continue;
        total += getParameterItemByteSize(parameter, element.identifier);
    }
    return total;
}

bool BaseDeviceViewer::downloadData(const QString& name)
{
    if (!m_pDeviceParseManage || !m_pDeviceCommManage)
        return false;
    if (m_mapCommParameterItem.isEmpty())
        return true;
    return m_pDeviceCommManage->downloadData(getParameter(m_strSectionName, name), m_mapCommParameterItem,
                                             m_strDeviceName);
}

bool BaseDeviceViewer::downloadData(std::shared_ptr<Parameter> parameter)
{
    if (!m_pDeviceParseManage || !m_pDeviceCommManage)
        return false;
    if (m_mapCommParameterItem.isEmpty() || !parameter)
        return true;
    return m_pDeviceCommManage->downloadData(parameter, m_mapCommParameterItem, m_strDeviceName);
}

int BaseDeviceViewer::queuedBlockSize(const std::shared_ptr<Parameter>& block) const
{
    return block ? DeviceCommManage::blockLength(*block, m_mapCommParameterItem) : 0;
}

int BaseDeviceViewer::maxWriteData() const
{
    return DeviceCommManage::maxWriteData(m_strDeviceName);
}

bool BaseDeviceViewer::uploadData(const QString& name)
{
    if (!m_pDeviceParseManage || !m_pDeviceCommManage)
        return false;
    return uploadData(getParameter(m_strSectionName, name));
}

bool BaseDeviceViewer::uploadData(std::shared_ptr<Parameter> parameter)
{
    if (!m_pDeviceParseManage || !m_pDeviceCommManage)
        return false;
    if (m_mapCommParameterItem.isEmpty() || !parameter)
        return true;
    // The page may be closed while the exchange waits: hold it by QPointer.
    QPointer<BaseDeviceViewer> self(this);
    bool changed = false;
    const bool ok = m_pDeviceCommManage->uploadData(parameter, m_mapCommParameterItem, m_strDeviceName, changed);
    if (!ok)
        return false;
    if (changed && self)
        refreshData();
    return true;
}

bool BaseDeviceViewer::downloadCommProtocolData(std::shared_ptr<Parameter> parameter)
{
    if (!parameter || !m_pDeviceCommManage)
        return false;
    QByteArray block;
    for (const auto& element : parameter->valueElements) {
        bool ok = false;
        qint64 value = element.value.trimmed().toLongLong(&ok, 10);
        if (!ok)
            value = qint64(element.value.trimmed().toULongLong(&ok, 10));
        if (!ok)
            value = 0;
        if (value == -1)
            continue;
        const QString type = m_pDeviceParseManage ? m_pDeviceParseManage->getIdentifierType(parameter, element.identifier)
                                                  : element.dataType;
        const int size = qBound(0, getDataTypeByteSize(type), 8);
        for (int i = 0; i < size; ++i)
            block.append(char((quint64(value) >> (8 * i)) & 0xFF));
    }
    if (block.isEmpty())
        return true;
    quint32 address = 0;
    if (!parameter->addressOffset.trimmed().isEmpty() &&
        !DeviceCommManage::parseAddress(parameter->addressOffset, address)) {
        ZELLogger::writeLogInfo(2,
                                tr("Configuration download failed, invalid address [%1], parameter [%2]")
                                    .arg(parameter->addressOffset, parameter->name),
                                false);
        return false;
    }
    return m_pDeviceCommManage->downloadDeviceParameter(m_strDeviceName, address, block);
}

void BaseDeviceViewer::packSingleData(const QString& key, const QString& value, QByteArray& data, int& length) const
{
    if (!m_pDeviceParseManage || !m_pDeviceCommManage || m_mapCommParameterItem.isEmpty())
        return;
    DeviceCommManage::packSingleData(m_mapCommParameterItem, key, value, data, length);
}

} // namespace ZELStudio
