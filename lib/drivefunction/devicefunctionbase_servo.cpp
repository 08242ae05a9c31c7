// Servo state operations: the few pieces of drive state that many drive
// functions need, reached through the members of the description's
// "ParameterFunctionStruct".

#include "devicefunctionbase.h"

#include "funccommmanage.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDebug>
#include <QObject>
#include <QThread>

#include <cmath>

namespace ZELStudio {

namespace {

constexpr int kSwitchPauseMs = 100;

} // namespace

CustomDataDesc DeviceFunctionBase::functionMember(const QString& member) const
{
    auto* parser = QSingleton<ZELParserManager>::getInstance();
    return parser->getStructItemCustomData(parser->getMainConfiguration(m_deviceName),
                                           QStringLiteral("ParameterFunctionStruct"), member);
}

bool DeviceFunctionBase::functionRegister(const QString& member, uint& address) const
{
    // The function members' addresses are hexadecimal with or without "0x".
    const QString text = functionMember(member).modbusAddress.trimmed();
    bool ok = false;
    address = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toUInt(&ok, 16)
                                                                         : text.toUInt(&ok, 16);
    return !text.isEmpty() && ok && address <= 0xFFFF && m_funcCommManage;
}

qint64 DeviceFunctionBase::readFunctionRegisters(const QString& member, int count)
{
    uint start = 0;
    if (!functionRegister(member, start))
        return -1;
    QByteArray reply;
    if (!m_funcCommManage->uploadParameter(m_deviceName, start, FuncCommManage::registerBytes(uint(count)), reply, m_axisIndex))
        return -1;
    quint64 value = 0;
    for (int i = 0; i < reply.size() && i < 8; ++i)
        value = (value << 8) | uchar(reply.at(i));
    return qint64(value);
}

bool DeviceFunctionBase::writeFunctionRegister(const QString& member, int state)
{
    uint start = 0;
    if (!functionRegister(member, start))
        return false;
    return m_funcCommManage->downloadParameter(m_deviceName, start, FuncCommManage::registerBytes(uint(state) & 0xFFFF), m_axisIndex);
}

bool DeviceFunctionBase::switchJog(const QString& member, bool enable)
{
    if (!writeFunctionRegister(member, enable ? 1 : 3))
        return false;
    QThread::msleep(kSwitchPauseMs);
    return writeFunctionRegister(member, enable ? 2 : 0);
}

int DeviceFunctionBase::getServoOnStatus()
{
    const QString address = functionMember(QStringLiteral("ServoOnStatus")).modbusAddress.trimmed();
    if (address.isEmpty() || !m_funcCommManage)
        return -1;
    if (isRX7TLCDevice()) {
        QString value;
        QString unit;
        if (!m_funcCommManage->uploadModbusASCIIData(m_deviceName, address + QStringLiteral("\r\n"), value, unit,
                                                     QString()))
            return -1;
        return value.toInt();
    }
    uint start = 0;
    if (!functionRegister(QStringLiteral("ServoOnStatus"), start))
        return -1;
    QByteArray reply;
    if (m_funcCommManage->readHoldRegisters(m_deviceName, FuncCommManage::registerBytes(start), FuncCommManage::registerBytes(1), reply, m_axisIndex) != 0
        || reply.size() < 2)
        return -1;
    return int((uint(uchar(reply.at(0))) << 8) | uchar(reply.at(1)));
}

bool DeviceFunctionBase::isReadyToCompleteStateForServo(int& status, QString& error)
{
    status = getServoOnStatus();
    switch (status) {
    case 1:
        return true;
    case 0:
        error = QObject::tr("The servo is in an unprepared state");
        return false;
    case 3:
        error = QObject::tr("The servo is in a running error state");
        return false;
    case -1:
        error = QObject::tr("Failed to obtain servo operation status");
        return false;
    default:
        error = QObject::tr("Already in servo running state");
        return false;
    }
}

bool DeviceFunctionBase::sendFunctionCommand(const QString& member, QString& mnemonic, QByteArray& reply)
{
    mnemonic = functionMember(member).modbusAddress.trimmed();
    if (mnemonic.isEmpty() || !m_funcCommManage)
        return false;
    const QString command = mnemonic + QStringLiteral("\r\n");
    qDebug() << command;
    return m_funcCommManage->sendModbusASCIIData(m_deviceName, command, reply);
}

bool DeviceFunctionBase::setServoEnableState(bool enable)
{
    if (!isRX7TLCDevice())
        return true;
    QString mnemonic;
    QByteArray reply;
    if (!sendFunctionCommand(enable ? QStringLiteral("ServoEnable") : QStringLiteral("ServoDisable"), mnemonic,
                             reply))
        return false;
    QThread::msleep(kSwitchPauseMs);
    return getServoOnStatus() == (enable ? 1 : 0);
}

qint64 DeviceFunctionBase::getPositionJogState()
{
    return readFunctionRegisters(QStringLiteral("PositionJogActivate"), 1);
}

bool DeviceFunctionBase::setPositionJogState(int state)
{
    return writeFunctionRegister(QStringLiteral("PositionJogActivate"), state);
}

bool DeviceFunctionBase::setPositionJogEnable(bool enable)
{
    return switchJog(QStringLiteral("PositionJogActivate"), enable);
}

qint64 DeviceFunctionBase::getSpeedJogState()
{
    return readFunctionRegisters(QStringLiteral("SpeedJogActivate"), 1);
}

bool DeviceFunctionBase::setSpeedJogState(int state)
{
    return writeFunctionRegister(QStringLiteral("SpeedJogActivate"), state);
}

bool DeviceFunctionBase::setSpeedJogEnable(bool enable)
{
    return switchJog(QStringLiteral("SpeedJogActivate"), enable);
}

int DeviceFunctionBase::getServoBusCommInterface(QString& error)
{
    error.clear();
    const QString mnemonic = functionMember(QStringLiteral("BusCommInterface")).modbusAddress.trimmed();
    if (mnemonic.isEmpty() || !m_funcCommManage)
        return -1;
    QString value;
    QString unit;
    if (!m_funcCommManage->uploadModbusASCIIData(m_deviceName, mnemonic + QStringLiteral("\r\n"), value, unit,
                                                 QString())) {
        error = m_funcCommManage->getErrorMessage();
        return -1;
    }
    return value.toInt();
}

bool DeviceFunctionBase::setServoBusCommInterface(int mode, QString& error)
{
    error.clear();
    const QString mnemonic = functionMember(QStringLiteral("BusCommInterface")).modbusAddress.trimmed();
    if (mnemonic.isEmpty() || !m_funcCommManage)
        return false;
    const QString command = mnemonic + QLatin1Char(' ') + QString::number(mode);
    qDebug() << command + QStringLiteral("\r\n");
    if (!m_funcCommManage->downloadModbusASCIIData(m_deviceName, command + QStringLiteral("\r\n"))) {
        error = m_funcCommManage->getErrorMessage();
        return false;
    }
    return true;
}

qint64 DeviceFunctionBase::getMinimumRegenerativeResistanceValue()
{
    return readFunctionRegisters(QStringLiteral("MinResistanceValue"), 1);
}

qint64 DeviceFunctionBase::getPositionCommandNumber()
{
    if (!isOnline())
        return -1;
    return readFunctionRegisters(QStringLiteral("PositionCommandNumber"), 2);
}

void DeviceFunctionBase::adjustTrapezoidalAccAndDecParams(double& a, double& d, double& c, double& v, double s)
{
    const double ramp = (a != 0.0 ? v * a / 2.0 : 0.0) + (d != 0.0 ? v * d / 2.0 : 0.0);
    if (s < ramp) {
        if (ramp > 0.0 && s >= 0.0) {
            const double k = std::sqrt(s / ramp);
            v *= k;
            a *= k;
            d *= k;
        }
        c = 0.0;
        return;
    }
    if (v != 0.0)
        c = (s - ramp) / v;
}

} // namespace ZELStudio
