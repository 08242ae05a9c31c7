#include "faulttestsupport.h"

#include "debugmanager.h"
#include "qsingleton.h"
#include "uploadpackagemanager.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace FaultTest {

using namespace ZELStudio;

std::shared_ptr<HardwareConfiguration> loadM1(const QString& folder, const QList<QPair<QString, QString>>& replace)
{
    const QString path = QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/") + folder + QStringLiteral("/device.xml");
    if (replace.isEmpty())
        return DriveTest::loadDescription(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QString text = QString::fromUtf8(file.readAll());
    for (const auto& pair : replace)
        text.replace(pair.first, pair.second);
    static QTemporaryDir dir;
    static int counter = 0;
    const QString copy = dir.filePath(QStringLiteral("device%1.xml").arg(++counter));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly))
        return nullptr;
    out.write(text.toUtf8());
    out.close();
    return DriveTest::loadDescription(copy);
}

namespace {

class TestPackageSource : public PackageDeviceSource
{
public:
    QString serialNumber(const QString& deviceName) const override { return QStringLiteral("SN-") + deviceName; }
    QString deviceModel(const QString&) const override { return QStringLiteral("M1"); }
    bool deviceInfoText(const QString&, QString& text) const override
    {
        text.clear();
        return true;
    }
};

} // namespace

void installPackageSource()
{
    QSingleton<UploadPackageManager>::getInstance()->setDeviceSource(std::make_shared<TestPackageSource>());
}

QString packageText(const QString& deviceName, int category)
{
    auto* manager = QSingleton<UploadPackageManager>::getInstance();
    const auto source = manager->deviceSource();
    const QString path = manager->getRootPath() + QLatin1Char('/')
                         + UploadPackageManager::deviceFolderName(source->serialNumber(deviceName),
                                                                  source->deviceModel(deviceName))
                         + QLatin1Char('/') + UploadPackageManager::categoryFolder(category) + QLatin1Char('/')
                         + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Bench::Bench()
{
    registers = std::make_unique<DeviceSim::SimStationRegisters>(sim.device());
}

Bench::~Bench()
{
    page.reset();
}

bool Bench::overTcp(std::shared_ptr<HardwareConfiguration> description, quint8 axis)
{
    if (!description)
        return false;
    device = DriveTest::uniqueName("faultservo");
    description->name = device;
    description->axisIndex = axis;
    // The drive answers the unit of its axis.
    sim.device().addUnit(axis);
    hw = description;
    DbgTest::addToProject(description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(device.toStdString());
    DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(),
                           TarselMonitor::DeviceBase::MODBUS_TCP);
    return createPage();
}

bool Bench::overSerial(std::shared_ptr<HardwareConfiguration> description, uint8_t station)
{
    if (!description)
        return false;
    device = DriveTest::uniqueName("faultservo");
    description->name = device;
    hw = description;
    DbgTest::addToProject(description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(device.toStdString());
    sim.device().setStationAddress(station);
    const QString path = sim.openSerial();
    if (path.isEmpty())
        return false;
    DbgTest::bindSerialDevice(device, DriveTest::uniqueName("COM"), path, 115200, station);
    return createPage();
}

bool Bench::createPage()
{
    page = std::make_unique<FaultManagementFunctionView>(device, hw, nullptr);
    page->initLanguageText();
    page->loadData();
    return true;
}

QList<DeviceSim::SimStationRegisters::Request> Bench::reads() const
{
    return DriveTest::requestsOf(*registers, 3);
}

QByteArray Bench::readOf(uint16_t address)
{
    QByteArray data;
    data.append(char(address >> 8)).append(char(address & 0xFF)).append('\0').append('\x01');
    return data;
}

QByteArray faultRecord(quint16 code, quint32 time, qint16 u, qint16 v, qint16 q, quint16 dc, quint16 in,
                       quint16 out, quint16 encoder, float velocity)
{
    QByteArray bytes;
    const auto le = [&bytes](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    le(code, 2);
    le(time, 4);
    le(quint16(u), 2);
    le(quint16(v), 2);
    le(quint16(q), 2);
    le(dc, 2);
    le(in, 2);
    le(out, 2);
    le(encoder, 2);
    quint32 bits = 0;
    std::memcpy(&bits, &velocity, sizeof bits);
    le(bits, 4);
    return bytes;
}

} // namespace FaultTest
