#include "autotuneparameteruploadjob.h"

#include "devicefunctionbase.h"
#include "funccommmanage.h"
#include "parameterset.h"

#include <QDebug>

namespace ZELStudio {

std::shared_ptr<AutoTuneParameterUploadJob> AutoTuneParameterUploadJob::prepare(DeviceFunctionBase& source,
                                                                                 const QSet<QString>& typeNames,
                                                                                 const QSet<QString>& identifiers)
{
    auto job = std::make_shared<AutoTuneParameterUploadJob>();
    job->m_deviceName = source.DeviceName();
    job->m_station = source.getAxisIndex();
    DeviceParseManage* facade = source.getDeviceParseManage();
    if (!facade)
        return job;
    job->m_copy = std::make_unique<DeviceParseManage>(facade->detachedCopy());
    for (const QString& typeName : typeNames) {
        const auto lists = source.getParametersByStartWidthType(typeName);
        // The copy holds the same lists in the same order.
        const auto copies = job->m_copy->getParametersByStartWidthType(typeName);
        for (size_t i = 0; i < lists.size() && i < copies.size(); ++i) {
            List list;
            list.source = lists[i];
            list.copy = copies[i];
            for (const QString& identifier : identifiers)
                source.modifyParameterValue(list.source, identifier, QString());
            source.insertCommParameterItems(list.source, identifiers, true);
            list.items = source.commParameterItems();
            job->m_lists.append(list);
        }
    }
    source.clearCommParameterItem();
    return job;
}

void AutoTuneParameterUploadJob::run(const StopCheck& stop, const Progress& progress)
{
    FuncCommManage channel;
    const int total = m_lists.size();
    for (int i = 0; i < total; ++i) {
        if (!online.load() || stop())
            break;
        List& list = m_lists[i];
        list.read = list.items.isEmpty() || channel.uploadData(list.copy, list.items, m_deviceName, m_station);
        if (!list.read)
            qDebug() << channel.getErrorMessage();
        // An interruption during the read ends the upload without
        // reporting the list as done.
        if (!online.load() || stop())
            break;
        progress(i + 1, total);
    }
    channel.clearAllCommandByCaller(m_deviceName);
    channel.waitCommandQuit();
}

void AutoTuneParameterUploadJob::apply(DeviceFunctionBase& source) const
{
    for (const List& list : m_lists) {
        if (!list.read)
            continue;
        for (auto it = list.items.constBegin(); it != list.items.constEnd(); ++it)
            source.modifyParameterValue(list.source, it.key(), m_copy->getIdentifierValue(list.copy, it.key()));
    }
}

int AutoTuneParameterUploadJob::listsRead() const
{
    int read = 0;
    for (const List& list : m_lists)
        read += list.read ? 1 : 0;
    return read;
}

} // namespace ZELStudio
