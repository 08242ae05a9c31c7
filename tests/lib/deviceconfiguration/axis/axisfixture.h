#pragma once

// A controller of the project with what the axis and bus pages read: its
// tasks, an EtherCAT master bus with its master description and drives on
// it (axis connectors, PDO mapping sets, channel parameters), and
// motion-control axes. Each page is built as the configuration window
// builds it: the device's parameter access, initText, the controller's
// name, then loadData.

#include "configfixture.h"
#include "dbgtestsupport.h"
#include "devicecommmanage.h"
#include "deviceparsemanage.h"
#include "pagefixture.h"
#include "simconfigmemory.h"

#include "configuration.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "pou.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTimer>

#include <memory>

namespace AxisFixture {

using namespace ZELStudio;

using Values = QList<QPair<QString, QString>>;

using ConfigFixture::description;
using ConfigFixture::store;
using PageFixture::addRange;
using PageFixture::addSet;
using PageFixture::uniqueName;

// A set whose parameter has a type ("local:RXPDOMAPPINGSET", ...).
inline std::shared_ptr<Parameter> addTypedSet(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                              const Values& values, const QString& type)
{
    auto p = addSet(d, name, values);
    p->type = type;
    return p;
}

// An enumeration type of the description.
inline void addEnum(const std::shared_ptr<HardwareConfiguration>& d, const QString& name, const Values& options)
{
    PageFixture::enumerate(d, QString(), QString(), name, options);
}

inline QString value(const std::shared_ptr<HardwareConfiguration>& d, const QString& set, const QString& identifier)
{
    return store()->getIdentifierValue(d, QString(), set, identifier);
}

// Answers the next message boxes with a button and keeps their titles and
// texts.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            titles << box->windowTitle();
            texts << box->text();
            if (QAbstractButton* button = box->button(m_answer))
                button->click();
            else
                box->done(m_answer);
        });
        m_timer.start(10);
    }
    QStringList titles;
    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// The controller with its EtherCAT master bus.
struct Plc
{
    explicit Plc(const char* stem)
        : name(uniqueName(stem)),
          main(DbgTest::projectDevice(name, QStringLiteral("PLC"),
                                      {{"CommunicationType", "0"}, {"IpAddr", "127.0.0.1"}, {"Port", "502"}})),
          memory(DeviceSim::SimConfigMemory::install(sim.device()))
    {
        DbgTest::addToProject(main);
        device = store()->getDevice(name);
    }

    void bindToSimulator() { DbgTest::bindLanDevice(name, sim.host(), sim.startUdapTcp()); }

    std::shared_ptr<Task> addTask(const QString& taskName, int kind, const QString& interval)
    {
        auto task = std::make_shared<Task>();
        task->name = taskName;
        task->kind = kind;
        task->interval = interval;
        device->taskConfig.addTask(task);
        return task;
    }

    // The EtherCAT master (50301) with its bus cycle choice and its
    // distributed-clock section: items downloadable at their addresses.
    std::shared_ptr<HardwareConfiguration> addMaster(const QString& busCycleTask, const Values& master)
    {
        auto d = description(QStringLiteral("EtherCAT_Master"), QStringLiteral("50301"));
        addSet(d, QStringLiteral("BusCycleTaskConfigParameter"), {{"BusCycleTask", busCycleTask}});
        auto structure = std::make_shared<StructExtendType>();
        structure->name = QStringLiteral("MasterStationConfigStruct");
        int address = 0x5000;
        for (const auto& item : master) {
            auto member = std::make_shared<StructValueDesc>();
            member->identifier = item.first;
            member->type = QStringLiteral("std:DINT");
            member->defaultValue = item.second;
            member->modbusAddress = QStringLiteral("0x%1").arg(address, 0, 16);
            member->dataDownload = QStringLiteral("true");
            structure->structValues.append(member);
            address += 4;
        }
        d->typeNode.addBaseExtendType(structure);
        addTypedSet(d, QStringLiteral("MasterStationConfigParameter"), master,
                    QStringLiteral("local:MasterStationConfigStruct"));
        auto bus = std::make_shared<NetWorkConfiguration>();
        bus->protocolName = QStringLiteral("EtherCAT");
        bus->role = QStringLiteral("Master");
        bus->hardwareConfiguration = d;
        device->netWorkConfigurations.push_back(bus);
        masterBus = bus;
        return d;
    }

    // A drive on the master bus: its model name, one axis connector per
    // entry of axisTypes.
    std::shared_ptr<HardwareConfiguration> addDrive(const QString& slave, const QString& model,
                                                    const QList<QString>& axisTypes)
    {
        auto d = description(slave, QStringLiteral("50302"));
        d->device.info.name = model;
        int n = 0;
        for (const QString& type : axisTypes) {
            auto axisConnector = std::make_shared<Connector>();
            axisConnector->moduleType = type;
            axisConnector->connectorInterface = QStringLiteral("Axis%1").arg(++n);
            d->device.addConnector(axisConnector);
        }
        if (!masterBus)
            addMaster(QString(), {});
        masterBus->addSlaveStation(d);
        return d;
    }

    // A motion-control axis (51402) with its sections, the types its base
    // page reads, and (when given) the process-data mapping structure.
    std::shared_ptr<HardwareConfiguration> addAxis(const QString& axisName, const QString& number,
                                                   const QString& link, const QString& axisType = QStringLiteral("51501"),
                                                   bool mappingType = true, const QString& autoMapping = QStringLiteral("1"))
    {
        auto d = description(axisName, QStringLiteral("51402"));
        addSet(d, QStringLiteral("AxisConfigParameter"),
               {{"AxisNumber", number}, {"AxisType", axisType}, {"AxisSubType", "0"}, {"AxisLinkDevice", link},
                {"VirtualAxisMode", "0"}, {"AutoMapping", autoMapping}, {"Unit", "3"}, {"MaxSpeed", "12.345"}});
        addSet(d, QStringLiteral("BusCycleTaskConfigParameter"), {{"BusCycleTask", ""}});
        PageFixture::enumerate(d, QStringLiteral("AxisConfigParameter"), QStringLiteral("AxisType"),
                               QStringLiteral("AxisType"), {{"51501", "Servo axis"}, {"51502", "Linear axis"}});
        addEnum(d, QStringLiteral("OutputMappingOption"), {{"24640", "Control word"}, {"24698", "Target position"}});
        addEnum(d, QStringLiteral("InputMappingOption"), {{"24641", "Status word"}, {"24676", "Actual position"}});
        if (mappingType) {
            auto structure = std::make_shared<StructExtendType>();
            structure->name = QStringLiteral("PROCESSDATAMAPPINGSET");
            for (const char* component :
                 {"ObjIndex", "ProcessDataMainIndex", "ProcessDataSubIndex", "ChannelName", "Address", "DataType", "Remark"}) {
                auto member = std::make_shared<StructValueDesc>();
                member->identifier = QLatin1String(component);
                member->visibleName = QLatin1String(component) + QStringLiteral(" shown");
                member->type = QStringLiteral("std:STRING");
                member->defaultValue = QStringLiteral("default-") + QLatin1String(component);
                structure->structValues.append(member);
            }
            d->typeNode.addBaseExtendType(structure);
        }
        store()->addAxis(name, d);
        return d;
    }

    QString name;
    std::shared_ptr<HardwareConfiguration> main;
    std::shared_ptr<Configuration> device;
    std::shared_ptr<NetWorkConfiguration> masterBus;
    DeviceSim::DeviceSimulator sim;
    std::shared_ptr<DeviceSim::SimConfigMemory> memory;
};

// A page over one description of the controller.
template <typename Page>
struct PageOf
{
    PageOf(Plc& plc, std::shared_ptr<HardwareConfiguration> d, const QString& key)
        : parse(std::make_unique<DeviceParseManage>(d, QString())), page(std::make_unique<Page>(key))
    {
        page->setDeviceParseManage(parse.get());
        page->setDeviceCommManage(&comm);
        page->initText();
        page->setDeviceName(plc.name);
    }
    Page* operator->() { return page.get(); }

    DeviceCommManage comm;
    std::unique_ptr<DeviceParseManage> parse;
    std::unique_ptr<Page> page;
};

} // namespace AxisFixture
