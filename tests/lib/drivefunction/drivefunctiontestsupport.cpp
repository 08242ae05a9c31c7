#include "drivefunctiontestsupport.h"

#include "debugmanager.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"

#include <QFile>
#include <QFileInfo>

namespace DriveTest {

using namespace ZELStudio;

std::shared_ptr<HardwareConfiguration> loadServo(const QString& model)
{
    return loadDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/Servo/") + model
                           + QStringLiteral("/1.0/device.xml"));
}

std::shared_ptr<HardwareConfiguration> loadDescription(const QString& path)
{
    XmlParser parser;
    auto description = std::make_shared<HardwareConfiguration>();
    if (!parser.open(path) || !parser.parse(description))
        return nullptr;
    description->devicePath = QFileInfo(path).path();
    return description;
}

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

QString writeFixtureVariant(const QString& source, const QList<QPair<QString, QString>>& replacements,
                            const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(in.readAll());
    for (const auto& replacement : replacements)
        text.replace(replacement.first, replacement.second);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(text.toUtf8());
    return target;
}

std::shared_ptr<HardwareConfiguration> addServo(const QString& model, QString& deviceName, quint8 axisIndex)
{
    return addDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/Servo/") + model
                              + QStringLiteral("/1.0/device.xml"),
                          deviceName, axisIndex);
}

std::shared_ptr<HardwareConfiguration> addDescription(const QString& path, QString& deviceName, quint8 axisIndex)
{
    auto description = loadDescription(path);
    if (!description)
        return nullptr;
    deviceName = uniqueName("servo");
    description->name = deviceName;
    description->axisIndex = axisIndex;
    DbgTest::addToProject(description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(deviceName.toStdString());
    return description;
}

void fillStationFromSection(DeviceSim::SimStationRegisters& station, uint8_t unit, DeviceFunctionBase& function,
                            const QString& section)
{
    function.insertCommParameterItems(section, true);
    const auto parameter = function.getParameter(section);
    FuncCommManage packer;
    for (const auto& element : parameter->valueElements) {
        const auto items = function.commParameterItems();
        const auto it = items.constFind(element.identifier);
        if (it == items.constEnd())
            continue;
        QByteArray bytes;
        int total = 0;
        if (!packer.packSingleData(items, element.identifier, element.value, bytes, total))
            continue;
        if (bytes.size() == 1)
            bytes.prepend('\0');
        const QByteArray wire = FuncCommManage::reverseRegisterByteArray(bytes);
        QVector<uint16_t> values;
        for (int i = 0; i + 1 < wire.size(); i += 2)
            values.append(uint16_t((uint8_t(wire.at(i)) << 8) | uint8_t(wire.at(i + 1))));
        uint address = 0;
        FuncCommManage::parseAddressText(it->address, address);
        station.setRegisters(unit, uint16_t(address), values);
    }
    function.clearCommParameterItem();
}

QList<DeviceSim::SimStationRegisters::Request> requestsOf(const DeviceSim::SimStationRegisters& station,
                                                          uint8_t function)
{
    QList<DeviceSim::SimStationRegisters::Request> out;
    for (const auto& request : station.requests()) {
        if (request.function == function)
            out.append(request);
    }
    return out;
}

QList<uint16_t> writesTo(const DeviceSim::SimStationRegisters& station, uint16_t address)
{
    QList<uint16_t> out;
    for (const auto& r : station.requests()) {
        if (r.function == 6 && r.data.size() >= 4 && DeviceSim::be16(r.data, 0) == address)
            out << DeviceSim::be16(r.data, 2);
        if (r.function != 16 || r.data.size() < 5)
            continue;
        const uint16_t start = DeviceSim::be16(r.data, 0);
        const int offset = 5 + 2 * (int(address) - int(start));
        if (address >= start && address < start + DeviceSim::be16(r.data, 2) && r.data.size() >= offset + 2)
            out << DeviceSim::be16(r.data, offset);
    }
    return out;
}

QList<DeviceSim::SimStationRegisters::Request> readsOf(const DeviceSim::SimStationRegisters& station,
                                                       uint16_t address)
{
    QList<DeviceSim::SimStationRegisters::Request> out;
    for (const auto& r : requestsOf(station, 3)) {
        if (r.data.size() < 4)
            continue;
        const uint16_t start = DeviceSim::be16(r.data, 0);
        if (address >= start && address < start + DeviceSim::be16(r.data, 2))
            out << r;
    }
    return out;
}

std::shared_ptr<QList<QByteArray>> recordTextSetting(DeviceSim::SimDevice& device, const QByteArray& word,
                                                     const QByteArray& value)
{
    auto lines = std::make_shared<QList<QByteArray>>();
    device.setTextCommand(word, [lines, value](const QByteArray& line) {
        lines->append(line);
        return line.contains(' ') ? QByteArray() : value;
    });
    return lines;
}

std::shared_ptr<HardwareConfiguration> bindOverTcp(DeviceSim::DeviceSimulator& sim, const QString& path,
                                                   QString& deviceName, quint8 axisIndex,
                                                   TarselMonitor::DeviceBase::PROTOCOLTYPE protocol)
{
    auto hw = addDescription(path, deviceName, axisIndex);
    // The drive answers the unit of its axis.
    sim.device().addUnit(axisIndex);
    if (hw)
        DbgTest::bindLanDevice(deviceName, sim.host(), sim.startUdapTcp(), sim.startLan(), protocol);
    return hw;
}

std::shared_ptr<HardwareConfiguration> bindOverSerial(DeviceSim::DeviceSimulator& sim, const QString& path,
                                                      QString& deviceName, uint8_t station)
{
    auto hw = addDescription(path, deviceName, 0);
    if (!hw)
        return nullptr;
    sim.device().setStationAddress(station);
    const QString tty = sim.openSerial();
    if (tty.isEmpty())
        return nullptr;
    DbgTest::bindSerialDevice(deviceName, uniqueName("COM"), tty, 115200, station);
    return hw;
}

} // namespace DriveTest
