#include "e2eservodrive.h"

#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "e2eprogram.h"
#include "e2esteps.h"
#include "devicesimulator.h"
#include "simservomodel.h"
#include "simstationregisters.h"
#include "zelstudiodockviewer.h"

#include <QTest>

namespace E2E {

SimServoDrive::SimServoDrive()
    : m_sim(std::make_unique<DeviceSim::DeviceSimulator>())
    , m_registers(std::make_unique<DeviceSim::SimStationRegisters>(m_sim->device()))
    , m_model(std::make_unique<DeviceSim::SimServoModel>(m_sim->device(), *m_registers, 0))
{
}

SimServoDrive::~SimServoDrive() = default;

void SimServoDrive::bind(const QString& device)
{
    DbgTest::bindLanDevice(device, m_sim->host(), m_sim->startUdapTcp(), m_sim->startLan(),
                           TarselMonitor::DeviceBase::MODBUS_TCP);
}

QString openServoProject(const QString& folder, QString* why)
{
    if (!QTest::qWaitFor([] { return window() && window()->isVisible(); }, 20000)) {
        *why = QStringLiteral("the main window did not show");
        return QString();
    }
    return openModelProject(folder, QStringLiteral("servo"), QStringLiteral("RX7T-MQ"), why);
}

void leaveOnline()
{
    DbgTest::goOffline();
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

} // namespace E2E
