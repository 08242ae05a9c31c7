#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>
#include <vector>

namespace ZELStudio {

// One quantity the drive's black box can record, as the model's channel
// workbook describes it.
struct ChannalItemStruct
{
    quint16 axis = 0;
    QString group;
    quint16 paramNo = 0;
    QString description;
    QString unit;
    QString dataType;
    quint8 byteSize = 0;
    QString accessLevel;
    qint32 sortIndex = -1;

    // Size, access level and ordering key do not make a channel different.
    bool operator==(const ChannalItemStruct& other) const
    {
        return axis == other.axis && group == other.group && paramNo == other.paramNo
               && description == other.description && unit == other.unit && dataType == other.dataType;
    }
    bool operator!=(const ChannalItemStruct& other) const { return !(*this == other); }
};

// Groups of channels in order: (group name, its channels).
using ChannalCatalogue = std::vector<std::pair<QString, QList<ChannalItemStruct>>>;

} // namespace ZELStudio

Q_DECLARE_METATYPE(ZELStudio::ChannalItemStruct)
