#include "canopendevicemodel.h"

namespace {

QMap<QString, QString> lowerKeys(const QMap<QString, QString>& entries)
{
    QMap<QString, QString> result;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        result.insert(it.key().toLower(), it.value());
    return result;
}

} // namespace

SubIndex::SubIndex(quint8 subIndex)
    : m_subIndex(subIndex)
{
}

Index::Index(quint16 index)
    : m_index(index)
{
}

Index::~Index() = default;

SubIndex* Index::subIndex(quint8 subIndex) const
{
    const auto it = m_subIndexes.find(subIndex);
    return it == m_subIndexes.end() ? nullptr : it->second.get();
}

QMap<quint8, SubIndex*> Index::subIndexes() const
{
    QMap<quint8, SubIndex*> result;
    for (const auto& entry : m_subIndexes)
        result.insert(entry.first, entry.second.get());
    return result;
}

SubIndex* Index::addSubIndex(std::unique_ptr<SubIndex> subIndex)
{
    if (!subIndex)
        return nullptr;
    SubIndex* raw = subIndex.get();
    m_subIndexes[raw->subIndex()] = std::move(subIndex);
    return raw;
}

DeviceModel::DeviceModel() = default;

DeviceModel::~DeviceModel() = default;

Index* DeviceModel::index(quint16 index) const
{
    const auto it = m_indexes.find(index);
    return it == m_indexes.end() ? nullptr : it->second.get();
}

QMap<quint16, Index*> DeviceModel::indexes() const
{
    QMap<quint16, Index*> result;
    for (const auto& entry : m_indexes)
        result.insert(entry.first, entry.second.get());
    return result;
}

void DeviceModel::setFileInfo(const QMap<QString, QString>& entries)
{
    m_fileInfo = lowerKeys(entries);
}

Index* DeviceModel::addIndex(std::unique_ptr<Index> index)
{
    if (!index)
        return nullptr;
    Index* raw = index.get();
    m_indexes[raw->index()] = std::move(index);
    return raw;
}

void DeviceDescription::setDeviceInfo(const QMap<QString, QString>& entries)
{
    m_deviceInfo = lowerKeys(entries);
}
