#pragma once

// The serial-command servo of the version-2 jog page tests, bound over
// loopback TCP to the simulated drive that answers its jog command words,
// and a catcher for the message boxes the pages open.

#include "devicesimulator.h"
#include "jogfunctionview2.h"
#include "simjogdrive.h"
#include "simstationregisters.h"

#include <QByteArrayList>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace JogTest {

class JogDrive
{
public:
    JogDrive();
    ~JogDrive();

    // Binds the fixture (or a variant of it with texts replaced) and starts
    // the drive's command words with their default answers.
    bool start(const QList<QPair<QString, QString>>& replacements = {});
    // The jog page of the device as the project tree builds it.
    std::unique_ptr<ZELStudio::JogFunctionView2> openPage();

    // The text lines the drive received since the last clear.
    QByteArrayList lines() const;
    // Those of one command word (reads and writes).
    QByteArrayList linesOf(const QByteArray& word) const;
    void clear();

    mutable DeviceSim::DeviceSimulator sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> registers;
    std::unique_ptr<DeviceSim::SimJogDrive> jog;
    QString device;
    std::shared_ptr<ZELStudio::HardwareConfiguration> hw;
};

// Answers every message box that opens while it lives with the button
// given, and keeps the texts.
class BoxCatcher : public QObject
{
    Q_OBJECT
public:
    explicit BoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
    QStringList texts;
    QStringList titles;
    QMessageBox::StandardButton answer;
    // Runs before the box is answered (a release while the question is up).
    std::function<void()> beforeAnswer;

private:
    void poll();
    QTimer m_timer;
};

} // namespace JogTest
