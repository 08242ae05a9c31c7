#include "scanhandover.h"

#include "commcontroller.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "scanthread.h"
#include "serialportmap.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTextCodec>
#include <QTimer>

namespace TarselMonitor {

namespace ScanHandover {

namespace {

ZELDebugger::ScanThread* scanThread()
{
    ZELDebugger::CommController* controller = ZELDebugger::CommController::sm_pInstance;
    return controller ? controller->scanThread() : nullptr;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("DeviceScanDialog", text);
}

int fieldLength(const char* field, int size)
{
    int length = 0;
    while (length < size && field[length] != '\0')
        ++length;
    return length;
}

} // namespace

void pauseEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool scanThreadBusy()
{
    ZELDebugger::ScanThread* thread = scanThread();
    return thread && thread->isRunning();
}

void waitForScanThreadIdle(int ms)
{
    // The scan thread takes a new configuration only while no scan runs; a
    // replaced scan still ends its current probe first.
    if (!scanThreadBusy())
        return;
    QElapsedTimer timer;
    timer.start();
    while (scanThreadBusy() && timer.elapsed() < ms)
        pauseEvents(20);
    // Deliver the replaced scan's end notice while the stop is still noted.
    QCoreApplication::processEvents();
}

QString fieldText(const char* field, int size)
{
    return DeviceBase::deviceText(field, size);
}

QByteArray fieldBytes(const char* field, int size)
{
    return QByteArray(field, fieldLength(field, size));
}

bool linkAvailable(const DeviceBase::DeviceBaseInfo& info, DeviceBase::LINKTYPEDEF linkType, QString& message)
{
    if (linkType == DeviceBase::LINK_UART) {
        const QString port = QString::fromStdString(info.portName);
        if (port.isEmpty() || SerialPortMap::devicePath(port).isEmpty()) {
            message = translated(QT_TRANSLATE_NOOP("DeviceScanDialog", "The serial port [%1] of the online device is no longer available.")).arg(port);
            return false;
        }
        return true;
    }
    QHostAddress address;
    if (!address.setAddress(QString::fromStdString(info.ipAddress))
        || address.protocol() != QAbstractSocket::IPv4Protocol) {
        message = translated(QT_TRANSLATE_NOOP("DeviceScanDialog", "The IP address [%1] of the online device is not valid."))
                      .arg(QString::fromStdString(info.ipAddress));
        return false;
    }
    return true;
}

QString comPortNumber(const QString& portName)
{
    QString number = portName;
    if (number.startsWith(QLatin1String("com"), Qt::CaseInsensitive))
        number.remove(0, 3);
    return number;
}

void writeLinkIdentifier(const std::shared_ptr<ZELStudio::HardwareConfiguration>& description,
                         const QString& identifier, const QString& value)
{
    ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->modifyIdentifierValue(
        description, QStringLiteral("CommunicationSetting"), QStringLiteral("CommunicationSettingParameter"),
        identifier, value);
}

void writeSerialSettings(const std::shared_ptr<ZELStudio::HardwareConfiguration>& description,
                         const DeviceBase::DeviceBaseInfo& info)
{
    if (!description)
        return;
    // Each setting is written right after its identifier: writing an
    // identifier may refresh the connection settings from the parameters.
    ZELStudio::DeviceConnectInfo& connect = description->connectInfo;
    const QString port = QString::fromStdString(info.portName);
    connect.connectMode = ZELStudio::DeviceConnectInfo::Serial;
    connect.portName = port;
    writeLinkIdentifier(description, QStringLiteral("ComPort"), comPortNumber(port));
    connect.baudRate = QString::number(info.baudRate);
    writeLinkIdentifier(description, QStringLiteral("Baudrate"), connect.baudRate);
    connect.parity = QString::number(info.parity);
    writeLinkIdentifier(description, QStringLiteral("Parity"), connect.parity);
    connect.dataBits = QString::number(info.dataBits);
    writeLinkIdentifier(description, QStringLiteral("DataBits"), connect.dataBits);
    connect.stopBits = QString::number(info.stopBits);
    writeLinkIdentifier(description, QStringLiteral("StopBits"), connect.stopBits);
    connect.stationNumber = QString::number(unsigned(info.slaveAddress));
    writeLinkIdentifier(description, QStringLiteral("SlaveStationNumber"), connect.stationNumber);
}

} // namespace ScanHandover

} // namespace TarselMonitor
