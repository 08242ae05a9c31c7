#pragma once

// Probe pages for the window and download tests: every page of a window is
// a probe that records saveData and download in one shared log and writes
// one 2-byte block (its number) through the window's transfer object at
// 0x100 times its number; a page key can be set to fail.

#include "basedeviceviewer.h"
#include "devicecommmanage.h"
#include "pagecreators.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct ProbeLog {
    QStringList calls;          // "save:<key>", "download:<key>"
    QStringList failing;        // keys whose download fails
    std::function<void(const QString& key)> duringDownload;
    int created = 0;
};

class ProbePage : public ZELStudio::BaseDeviceViewer
{
public:
    ProbePage(const QString& key, std::shared_ptr<ProbeLog> log, int number)
        : BaseDeviceViewer(key), m_log(std::move(log)), m_number(number)
    {
    }
    // A page may still ask its parameter access object while it goes: the
    // window must delete its pages before that object.
    ~ProbePage() override { getParameterValue(QStringLiteral("Any"), QStringLiteral("Value")); }
    bool loadData() override { return true; }
    bool saveData() override
    {
        m_log->calls << QStringLiteral("save:") + getSectionName();
        return true;
    }
    void initText() override {}
    bool download() override
    {
        m_log->calls << QStringLiteral("download:") + getSectionName();
        if (m_log->duringDownload)
            m_log->duringDownload(getSectionName());
        if (m_log->failing.contains(getSectionName()))
            return false;
        auto* comm = deviceCommManage();
        return comm && comm->downloadDeviceParameter(deviceName(), quint32(0x100 * m_number),
                                                     QByteArray(2, char(m_number)));
    }
    bool upload() override { return true; }

private:
    std::shared_ptr<ProbeLog> m_log;
    int m_number;
};

// Puts probes in place of every page of the creator table while it lives.
class ProbeScope
{
public:
    ProbeScope() : log(std::make_shared<ProbeLog>())
    {
        auto& table = ZELStudio::pageCreators();
        for (const auto& creator : table)
            m_saved.push_back(creator.create);
        auto shared = log;
        for (auto& creator : table) {
            creator.create = [shared](const QString& key, int) -> ZELStudio::BaseDeviceViewer* {
                return new ProbePage(key, shared, ++shared->created);
            };
        }
    }
    ~ProbeScope()
    {
        auto& table = ZELStudio::pageCreators();
        for (size_t i = 0; i < table.size(); ++i)
            table[i].create = m_saved[i];
    }
    std::shared_ptr<ProbeLog> log;

private:
    std::vector<std::function<ZELStudio::BaseDeviceViewer*(const QString&, int)>> m_saved;
};
