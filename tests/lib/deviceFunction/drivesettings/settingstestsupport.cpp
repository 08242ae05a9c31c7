#include "settingstestsupport.h"

#include "devicelistmanager.h"
#include "qsingleton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSet>

namespace SettingsTest {

bool installFunction(int type, const QString& version, const QString& id, const QString& file)
{
    static QSet<QString> installed;
    static QDir out(QDir::temp().filePath(QStringLiteral("velmora-settings-%1").arg(QCoreApplication::applicationPid())));
    const QString key = QStringLiteral("%1-%2-%3").arg(type).arg(id, version);
    if (installed.contains(key))
        return true;
    QFile source(QStringLiteral(VELMORA_SETTINGS_DATA_DIR "/") + file);
    if (!source.open(QIODevice::ReadOnly) || !out.mkpath(QStringLiteral(".")))
        return false;
    QByteArray text = source.readAll();
    text.replace("@TYPE@", QByteArray::number(type));
    text.replace("@ID@", id.toUtf8());
    text.replace("@VERSION@", version.toUtf8());
    QFile target(out.filePath(key + QStringLiteral(".xml")));
    if (!target.open(QIODevice::WriteOnly) || target.write(text) != text.size())
        return false;
    target.close();
    if (!ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance()->parseDeviceDescribeFile(
            target.fileName()))
        return false;
    installed.insert(key);
    return true;
}

std::shared_ptr<ZELStudio::Connector> connector(const QString& moduleType, const QString& version, const QString& id,
                                                const QString& slotName, const QString& strexplicit)
{
    auto result = std::make_shared<ZELStudio::Connector>();
    result->moduleType = moduleType;
    result->strexplicit = strexplicit;
    result->slotData->slotName = slotName;
    result->slotData->type = moduleType.trimmed();
    result->slotData->id = id;
    result->slotData->version = version;
    return result;
}

MessageCloser::MessageCloser()
{
    connect(&timer, &QTimer::timeout, this, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.append(box->text());
            box->accept();
        }
    });
    timer.start(10);
}

Bench::Bench(const QString& functionFile)
{
    registers = std::make_unique<DeviceSim::SimStationRegisters>(sim.device());
    servo = DriveTest::addServo(QStringLiteral("VT-SERVO"), device);
    const auto settings = DriveTest::loadDescription(QStringLiteral(VELMORA_SETTINGS_DATA_DIR "/") + functionFile);
    if (!servo || !settings || settings->device.connectors.empty() || servo->device.connectors.empty()) {
        servo.reset();
        return;
    }
    for (auto it = settings->typeNode.extendTypes.cbegin(); it != settings->typeNode.extendTypes.cend(); ++it)
        servo->typeNode.extendTypes.insert(it.key(), it.value());
    for (const auto& parameter : settings->device.connectors.front()->hostParameterSet.parameters)
        servo->device.connectors.front()->hostParameterSet.addParameter(parameter);
    for (const auto& language : settings->languageStrings.languages)
        for (const auto& text : language.second)
            servo->languageStrings.languages[language.first][text.first] = text.second;
}

bool Bench::online()
{
    if (!servo)
        return false;
    DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(),
                           TarselMonitor::DeviceBase::MODBUS_TCP);
    DbgTest::goOnline();
    return true;
}

int Bench::addressOf(const DeviceSim::SimStationRegisters::Request& request)
{
    if (request.data.size() < 2)
        return -1;
    return (int(uchar(request.data.at(0))) << 8) | uchar(request.data.at(1));
}

} // namespace SettingsTest
