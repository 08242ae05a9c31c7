#include "configuration.h"

#include "modelcontainer.h"
#include "modelstream.h"

#include <algorithm>

namespace ZELStudio {

namespace {

struct DescriptionName
{
    template <class Ptr>
    QString operator()(const Ptr& holder) const
    {
        return holder->hardwareConfiguration ? holder->hardwareConfiguration->name : QString();
    }
};

// The least bytes of a description in a stream.
constexpr qint64 kMinDescriptionBytes = 57;

} // namespace

void NetWorkConfiguration::addSlaveStation(std::shared_ptr<HardwareConfiguration> station)
{
    ModelContainer::append(slaveStations, std::move(station));
}

bool NetWorkConfiguration::insertSlaveStation(int index, std::shared_ptr<HardwareConfiguration> station)
{
    return ModelContainer::insertAt(slaveStations, index, std::move(station));
}

bool NetWorkConfiguration::deleteSlaveStation(const QString& stationName)
{
    return ModelContainer::removeByName(slaveStations, stationName);
}

bool NetWorkConfiguration::deleteSlaveStation(const std::shared_ptr<HardwareConfiguration>& station)
{
    return ModelContainer::removeObject(slaveStations, station);
}

Configuration::Configuration()
    : hardwareConfiguration(std::make_shared<HardwareConfiguration>())
    , busProtocolNames{QStringLiteral("canopen"), QStringLiteral("ethercat"), QStringLiteral("ethernet"),
                       QStringLiteral("rs232"), QStringLiteral("rs485")}
{
}

Configuration::~Configuration()
{
    taskConfig.clearTask();
    variableManage.clearGlobalVar();
    pouManage.clearPou();
    if (hardwareConfiguration)
        hardwareConfiguration->clearHardwareConfiguration();
    netWorkConfigurations.clear();
    childConfigurations.clear();
}

bool Configuration::addPou(std::shared_ptr<Pou> pou)
{
    return pouManage.addPou(std::move(pou));
}

bool Configuration::insertPou(int index, std::shared_ptr<Pou> pou)
{
    return pouManage.insertPou(index, std::move(pou));
}

bool Configuration::addTask(std::shared_ptr<Task> task)
{
    return taskConfig.addTask(std::move(task));
}

bool Configuration::addGlobalVar(std::shared_ptr<GlobalVars> list)
{
    return variableManage.addGlobalVar(std::move(list));
}

void Configuration::addChildConfiguration(std::shared_ptr<OutwardExpansionConfiguration> module)
{
    ModelContainer::append(childConfigurations, std::move(module));
}

bool Configuration::insertChildConfiguration(int index, std::shared_ptr<OutwardExpansionConfiguration> module)
{
    return ModelContainer::insertAt(childConfigurations, index, std::move(module));
}

bool Configuration::deleteChildConfiguration(const QString& moduleName)
{
    return ModelContainer::removeByName(childConfigurations, moduleName, DescriptionName());
}

bool Configuration::deleteChildConfiguration(const std::shared_ptr<HardwareConfiguration>& description)
{
    const auto found = std::find_if(childConfigurations.begin(), childConfigurations.end(),
                                    [&description](const auto& module) {
                                        return module && module->hardwareConfiguration.get() == description.get();
                                    });
    if (found != childConfigurations.end())
        childConfigurations.erase(found);
    return true;
}

bool Configurations::addConfiguration(std::shared_ptr<Configuration> configuration)
{
    return ModelContainer::append(configurations, std::move(configuration));
}

bool Configurations::insertConfiguration(int index, std::shared_ptr<Configuration> configuration)
{
    return ModelContainer::insertAt(configurations, index, std::move(configuration));
}

bool Configurations::deleteConfiguration(const std::shared_ptr<Configuration>& configuration)
{
    return ModelContainer::removeObject(configurations, configuration);
}

void Configurations::clearConfiguration()
{
    configurations.clear();
}

QDataStream& operator<<(QDataStream& s, const NetWorkConfiguration& bus)
{
    ModelStream::writeHeld(s, bus.hardwareConfiguration);
    s << bus.protocolName << bus.role;
    ModelStream::writeSequence(s, bus.slaveStations);
    return s;
}

QDataStream& operator>>(QDataStream& s, NetWorkConfiguration& bus)
{
    bus.hardwareConfiguration = std::make_shared<HardwareConfiguration>();
    s >> *bus.hardwareConfiguration >> bus.protocolName >> bus.role;
    ModelStream::readSequence<HardwareConfiguration>(s, bus.slaveStations, kMinDescriptionBytes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const OutwardExpansionConfiguration& module)
{
    ModelStream::writeHeld(s, module.hardwareConfiguration);
    ModelStream::writeSequence(s, module.netWorkConfigurations);
    return s;
}

QDataStream& operator>>(QDataStream& s, OutwardExpansionConfiguration& module)
{
    module.hardwareConfiguration = std::make_shared<HardwareConfiguration>();
    s >> *module.hardwareConfiguration;
    ModelStream::readSequence<NetWorkConfiguration>(s, module.netWorkConfigurations, kMinDescriptionBytes + 12);
    return s;
}

QDataStream& operator<<(QDataStream& s, const Configuration& c)
{
    s << c.name << c.taskConfig << c.variableManage << c.pouManage;
    ModelStream::writeHeld(s, c.hardwareConfiguration);
    ModelStream::writeSequence(s, c.netWorkConfigurations);
    ModelStream::writeSequence(s, c.childConfigurations);
    ModelStream::writeCount(s, static_cast<qsizetype>(c.folders.size()));
    for (const auto& category : c.folders) {
        s << qint32(category.first);
        ModelStream::writeSequence(s, category.second);
    }
    ModelStream::writeSequence(s, c.libraries);
    ModelStream::writeSequence(s, c.axes);
    ModelStream::writeSequence(s, c.cams);
    ModelStream::writeSequence(s, c.symbolConfigurations);
    return s;
}

QDataStream& operator>>(QDataStream& s, Configuration& c)
{
    s >> c.name >> c.taskConfig >> c.variableManage >> c.pouManage;
    ModelStream::readIntoHeld(s, c.hardwareConfiguration);
    ModelStream::readSequence<NetWorkConfiguration>(s, c.netWorkConfigurations, kMinDescriptionBytes + 12);
    ModelStream::readSequence<OutwardExpansionConfiguration>(s, c.childConfigurations, kMinDescriptionBytes + 4);
    const int categories = ModelStream::readCount(s, 2 * ModelStream::kMinElementBytes);
    for (int i = 0; i < categories && ModelStream::isOk(s); ++i) {
        qint32 category = 0;
        s >> category;
        std::vector<std::shared_ptr<FolderInfo>> list;
        ModelStream::readSequence<FolderInfo>(s, list, 13);
        // A category that comes twice keeps its first folder list.
        if (ModelStream::isOk(s))
            c.folders.emplace(category, std::move(list));
    }
    ModelStream::readSequence<LibraryInfo>(s, c.libraries, 9 * ModelStream::kMinElementBytes);
    ModelStream::readSequence<HardwareConfiguration>(s, c.axes, kMinDescriptionBytes);
    ModelStream::readSequence<CamDataStructure>(s, c.cams);
    ModelStream::readSequence<SymbolConfigStructure>(s, c.symbolConfigurations, 3 * ModelStream::kMinElementBytes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const Configurations& c)
{
    ModelStream::writeSequence(s, c.configurations);
    return s;
}

QDataStream& operator>>(QDataStream& s, Configurations& c)
{
    ModelStream::readSequence<Configuration>(s, c.configurations);
    return s;
}

} // namespace ZELStudio
