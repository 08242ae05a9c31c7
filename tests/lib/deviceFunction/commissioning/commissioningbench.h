#pragma once

// A simulated servo (Modbus TCP or text commands on loopback, Modbus RTU on
// a pseudo-terminal) bound to a new project device made from one of the
// commissioning fixtures, the drive's load estimation procedure driven by
// data, and the answers to the wizards' questions and error boxes.

#include "commissioningprompt.h"
#include "dbgtestsupport.h"
#include "devicesimulator.h"
#include "drivefunctiontestsupport.h"
#include "simprocedure.h"

#include <QList>
#include <QTemporaryDir>

#include <memory>

namespace CommissioningFixture {

using TarselMonitor::DeviceBase;

// Register fixture addresses.
constexpr uint16_t kStartRegister = 0x3100;
constexpr uint16_t kHomeRegister = 0x3101;
constexpr uint16_t kServoStatusRegister = 0x1000;
constexpr uint16_t kStateRegister = 0x3300;
constexpr uint16_t kResultRegister = 0x3301;

inline QString fixturePath(const QString& model)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/Servo/") + model + QStringLiteral("/1.0/device.xml");
}

using DriveTest::recordTextSetting;

struct Prompt {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Records every box and answers with the queued answers (Yes when none).
struct PromptRecorder {
    QList<Prompt> shown;
    QList<QMessageBox::StandardButton> answers;

    PromptRecorder()
    {
        ZELStudio::CommissioningPrompt::setHandler(
            [this](QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons) {
                shown.append({icon, title, text});
                return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
            });
    }
    ~PromptRecorder() { ZELStudio::CommissioningPrompt::setHandler(nullptr); }
    QStringList texts() const
    {
        QStringList out;
        for (const Prompt& p : shown)
            out << p.text;
        return out;
    }
};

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
            fixturePath(model), replacements,
            scratch.filePath(model + QString::number(++serial) + QStringLiteral(".xml")));
    }

    bool overTcp(const QString& path, quint8 axis = 1, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP)
    {
        unit = axis;
        hw = DriveTest::bindOverTcp(sim, path, device, axis, protocol);
        return bool(hw);
    }

    bool overSerial(const QString& path, uint8_t station)
    {
        unit = station;
        hw = DriveTest::bindOverSerial(sim, path, device, station);
        return bool(hw);
    }

    // The drive's load estimation on its registers: the start value 4
    // begins states on the state register.
    std::unique_ptr<DeviceSim::SimRegisterProcedure> loadEstimation(const QVector<uint16_t>& states)
    {
        auto procedure =
            std::make_unique<DeviceSim::SimRegisterProcedure>(*registers, unit, kStartRegister, kStateRegister);
        procedure->setSequence(4, states);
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

    // Values written with function 6 to one register, in order.
    QList<uint16_t> writesTo(uint16_t address) const
    {
        QList<uint16_t> out;
        for (const auto& r : requests(6)) {
            if (r.data.size() >= 4 && DeviceSim::be16(r.data, 0) == address)
                out << DeviceSim::be16(r.data, 2);
        }
        return out;
    }

    QList<DeviceSim::SimStationRegisters::Request> readsOf(uint16_t address) const
    {
        QList<DeviceSim::SimStationRegisters::Request> out;
        for (const auto& r : requests(3)) {
            if (r.data.size() >= 4 && DeviceSim::be16(r.data, 0) == address)
                out << r;
        }
        return out;
    }
};

} // namespace CommissioningFixture
