#pragma once

// A simulated servo (Modbus TCP or text commands on loopback, Modbus RTU on
// a pseudo-terminal) bound to a new project device made from one of the
// auto tuning fixtures, with an auto-tune window and a step page on it.

#include "baseautotunefunctionview.h"
#include "baseautotunesteppageview.h"
#include "dbgtestsupport.h"
#include "devicesimulator.h"
#include "drivefunctiontestsupport.h"

#include <QList>
#include <QTemporaryDir>

#include <memory>

namespace AutoTuneFixture {

using TarselMonitor::DeviceBase;

inline QString fixturePath(const QString& model)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/Servo/") + model + QStringLiteral("/1.0/device.xml");
}

struct Reply {
    DeviceBase::ErrorType error;
    qint64 id;
    int code;
    DeviceBase::CommandBaseFrame frame;
};

// A window with no generation of its own: it records the replies to its
// reads with the codes they were queued with.
class RecordingView : public ZELStudio::BaseAutoTuneFunctionView
{
    Q_OBJECT
public:
    using BaseAutoTuneFunctionView::BaseAutoTuneFunctionView;
    void initLanguageText() override {}
    void onlineState() override {}
    void offlineState() override {}
    void handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& frame) override
    {
        replies.append({error, id, getCommFunctionCode(id), frame});
        deleteCommFunctionCode(id);
    }
    void armTimer(bool start, int interval) { startAutoTuneTimer(start, interval); }
    int timeouts = 0;
    QList<Reply> replies;

protected slots:
    void onAutoTuneTimeOut() override { ++timeouts; }
};

class TestPage : public ZELStudio::BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    using BaseAutoTuneStepPageView::BaseAutoTuneStepPageView;
    void loadData() override {}
};

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> registers;
    QString device;
    std::shared_ptr<ZELStudio::HardwareConfiguration> hw;
    QTemporaryDir scratch;

    Bench() { registers = std::make_unique<DeviceSim::SimStationRegisters>(sim.device()); }

    // A fixture with one text replaced, written to a scratch file.
    QString variant(const QString& model, const QString& from, const QString& to)
    {
        return DriveTest::writeFixtureVariant(fixturePath(model), {{from, to}},
                                              scratch.filePath(model + QStringLiteral(".xml")));
    }

    bool overTcp(const QString& path, quint8 axis = 1, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP)
    {
        hw = DriveTest::bindOverTcp(sim, path, device, axis, protocol);
        return bool(hw);
    }

    bool overSerial(const QString& path, uint8_t station, unsigned pacing = 0)
    {
        hw = DriveTest::bindOverSerial(sim, path, device, station);
        if (hw && pacing)
            sim.setSerialPacing(pacing);
        return bool(hw);
    }

    std::unique_ptr<RecordingView> view()
    {
        auto made = std::make_unique<RecordingView>(device, hw);
        made->setAxisIndex();
        return made;
    }

    template <typename Page = TestPage>
    std::unique_ptr<Page> page()
    {
        auto made = std::make_unique<Page>();
        made->setHardwareConfiguration(hw, true);
        made->setDeviceName(device);
        made->setAxisIndex();
        return made;
    }

    QList<DeviceSim::SimStationRegisters::Request> requests(uint8_t function) const
    {
        return DriveTest::requestsOf(*registers, function);
    }
};

} // namespace AutoTuneFixture
