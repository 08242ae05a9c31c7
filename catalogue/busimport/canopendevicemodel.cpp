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

int SubIndex::accessFlags() const
{
    using namespace CanOpenAccessFlag;
    const QString access = m_accessType.trimmed().toLower();
    if (access == QLatin1String("const"))
        return Read | Const;
    if (access == QLatin1String("ro"))
        return m_pdoMapping ? Read | TxPdo : Read;
    if (access == QLatin1String("wo"))
        return m_pdoMapping ? Write | RxPdo : Write;
    if (access == QLatin1String("rw"))
        return m_pdoMapping ? Read | Write | TxPdo | RxPdo : Read | Write;
    if (access == QLatin1String("rwr"))
        return m_pdoMapping ? Read | Write | TxPdo : Read | Write;
    if (access == QLatin1String("rww"))
        return m_pdoMapping ? Read | Write | RxPdo : Read | Write;
    return 0;
}

int SubIndex::length() const
{
    switch (m_dataType) {
    case CanOpenDataType::Boolean:
    case CanOpenDataType::Integer8:
    case CanOpenDataType::Unsigned8:
        return 1;
    case CanOpenDataType::Integer16:
    case CanOpenDataType::Unsigned16:
        return 2;
    case CanOpenDataType::Integer24:
    case CanOpenDataType::Unsigned24:
        return 3;
    case CanOpenDataType::Integer32:
    case CanOpenDataType::Unsigned32:
    case CanOpenDataType::Real32:
        return 4;
    case CanOpenDataType::Integer40:
    case CanOpenDataType::Unsigned40:
        return 5;
    case CanOpenDataType::Integer48:
    case CanOpenDataType::Unsigned48:
    case CanOpenDataType::TimeOfDay:
    case CanOpenDataType::TimeDifference:
        return 6;
    case CanOpenDataType::Integer56:
    case CanOpenDataType::Unsigned56:
        return 7;
    case CanOpenDataType::Integer64:
    case CanOpenDataType::Unsigned64:
    case CanOpenDataType::Real64:
        return 8;
    case CanOpenDataType::VisibleString:
    case CanOpenDataType::OctetString:
        return m_defaultValue.toUtf8().size();
    case CanOpenDataType::UnicodeString:
        return 2 * m_defaultValue.size();
    default:
        return 0;
    }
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
    raw->m_index = this;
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
