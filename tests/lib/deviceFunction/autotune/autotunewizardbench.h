#pragma once

// The auto-tune wizards against the simulated servo: the wizard servos
// (AT-WIZARD on registers, AT-WIZARD-LC on text commands) bound as new
// project devices, their tuning run driven by data (the start item begins
// a sequence of states on the state item), the function installed in the
// catalogue at several versions, and the requests the drive received.

#include "dbgtestsupport.h"
#include "devicelistmanager.h"
#include "devicesimulator.h"
#include "drivefunctiontestsupport.h"
#include "qsingleton.h"
#include "simprocedure.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace AutoTuneWizard {

using TarselMonitor::DeviceBase;

constexpr uint16_t kStartRegister = 0x3010;
constexpr uint16_t kServoStatusRegister = 0x1000;
constexpr uint16_t kShowListRegister = 0x4100;
constexpr uint16_t kTestRegister = 0x4180;
constexpr uint16_t kStateRegister = 0x6000;
constexpr uint16_t kFirstMonitorRegister = 0x6001;   // code 20; codes 22.. from 0x6010
constexpr uint16_t kInertiaRegister = 0x6010;
constexpr uint16_t kDownloadRegister = 0x4300;
constexpr uint16_t kDownloadOtherRegister = 0x4301;

inline QString servoPath(const QString& model)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/Servo/") + model + QStringLiteral("/1.0/device.xml");
}

// The auto tuning function "AT-TUNE" in the catalogue at each version, once
// per process.
inline bool installTuneFunctions()
{
    static QTemporaryDir folder;
    static const bool installed = [] {
        auto* catalogue = ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance();
        const QString source = QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/Functions/AT-TUNE/device.xml");
        for (const char* version : {"0", "1", "2", "3", "-1", "abc"}) {
            const QString path = DriveTest::writeFixtureVariant(
                source, {{QStringLiteral("VERSION"), QLatin1String(version)}},
                folder.filePath(QStringLiteral("AT-TUNE-%1.xml").arg(QLatin1String(version))));
            if (path.isEmpty() || !catalogue->parseDeviceDescribeFile(path))
                return false;
        }
        return true;
    }();
    return installed;
}

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> registers;
    QString device;
    std::shared_ptr<ZELStudio::HardwareConfiguration> hw;
    QTemporaryDir scratch;
    uint8_t unit = 1;

    Bench() { registers = std::make_unique<DeviceSim::SimStationRegisters>(sim.device()); }

    // A fixture with texts replaced, written to a scratch file.
    QString variant(const QString& model, const QList<QPair<QString, QString>>& replacements)
    {
        static int serial = 0;
        return DriveTest::writeFixtureVariant(
            servoPath(model), replacements,
            scratch.filePath(model + QString::number(++serial) + QStringLiteral(".xml")));
    }

    // The register servo over Modbus TCP, its servo ready.
    bool overTcp(const QString& path = servoPath(QStringLiteral("AT-WIZARD")))
    {
        hw = DriveTest::bindOverTcp(sim, path, device, unit, DeviceBase::MODBUS_TCP);
        if (hw)
            registers->setRegister(unit, kServoStatusRegister, 1);
        return bool(hw);
    }

    // The text-command servo on loopback.
    bool overText(const QString& path = servoPath(QStringLiteral("AT-WIZARD-LC")))
    {
        unit = 0;
        hw = DriveTest::bindOverTcp(sim, path, device, unit, DeviceBase::MODBUS_ASCII);
        return bool(hw);
    }

    // The drive's tuning on its registers: writing 1 to the start item
    // begins the states.
    std::unique_ptr<DeviceSim::SimRegisterProcedure> tuning(const QVector<uint16_t>& states)
    {
        auto procedure =
            std::make_unique<DeviceSim::SimRegisterProcedure>(*registers, unit, kStartRegister, kStateRegister);
        procedure->setSequence(1, states);
        return procedure;
    }

    // The same on the text channel: "ATGO 1" begins the state texts.
    std::unique_ptr<DeviceSim::SimTextProcedure> textTuning(const QList<QByteArray>& states)
    {
        auto procedure = std::make_unique<DeviceSim::SimTextProcedure>(sim.device(), "ATGO", "ATSTATE");
        procedure->setSequence("1", states);
        return procedure;
    }

    template <typename Window>
    std::unique_ptr<Window> window()
    {
        auto made = std::make_unique<Window>(device, hw);
        made->setAxisIndex();
        return made;
    }

    QList<DeviceSim::SimStationRegisters::Request> requests(uint8_t function) const
    {
        return DriveTest::requestsOf(*registers, function);
    }

    QList<uint16_t> writesTo(uint16_t address) const { return DriveTest::writesTo(*registers, address); }
    QList<DeviceSim::SimStationRegisters::Request> readsOf(uint16_t address) const
    {
        return DriveTest::readsOf(*registers, address);
    }

    // Every register written (function 6 or 16), in order.
    int writeCount() const { return requests(6).size() + requests(16).size(); }
};

using DriveTest::recordTextSetting;

} // namespace AutoTuneWizard
