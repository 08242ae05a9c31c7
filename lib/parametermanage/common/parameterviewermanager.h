#pragma once

// The synchronous parameter channel of a parameter table: one value read or
// written per request, over Modbus RTU, Modbus TCP or the drive's text
// commands, each exchange waiting for its reply.

#include "groupunpackbase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ZELStudio {

class ParameterViewerManager : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    using Frame = TarselMonitor::DeviceBase::CommandBaseFrame;

    // viewer: the table page, told of every value through its signal
    // modifyParamValueSignal(QByteArray value, QByteArray address); may be
    // null.
    explicit ParameterViewerManager(QObject* viewer, QObject* parent = nullptr);
    ~ParameterViewerManager() override;

    void setDeviceName(const QString& deviceName);
    void setDeviceBaseInfo(TarselMonitor::DeviceBase::DeviceBaseInfo info);

    // Reads (function 3) or writes (6, 16) one value. Modbus: address is the
    // register (2 bytes), data the register count (read) or the value,
    // most significant register first (write); result comes back in that
    // order. Text commands: address is the mnemonic, data the value text.
    bool readParameterValue(char functionCode, QByteArray address, QByteArray data, int station,
                            QString& errorMessage, QByteArray& result, const QString& dataType);
    bool updateParamerValue(char functionCode, QByteArray address, QByteArray data, int station,
                            QString& errorMessage, const QString& dataType);

    // Value and unit of a text read reply: echo, value line, prompt.
    bool splitModbusASCIIReadData(const QString& command, const QString& reply, QByteArray& value,
                                  QByteArray& unit, QString& errorMessage, bool numeric);
    // A text write reply: the echo and the prompt, or the drive's message.
    bool splitModbusASCIIWriteData(const QString& command, const QString& reply, QByteArray& value,
                                   QString& errorMessage);

    bool commandOperat(const Frame& request, Frame& reply, QString& errorMessage);
    QString getErrorMessage(int error, const Frame& reply) const;

    static void reverseRegisterByteArray(QByteArray& data);
    static void EndianSwap(char* buffer, int length);

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id, const Frame& reply) override;

private:
    bool readModbus(char functionCode, const QByteArray& address, const QByteArray& data, int station,
                    QString& errorMessage, QByteArray& result);
    bool readText(char functionCode, const QByteArray& address, const QByteArray& data, QString& errorMessage,
                  QByteArray& result, const QString& dataType);

    QPointer<QObject> viewer;
    // Recursive: a second request entered from the GUI thread while the
    // first one waits must reach the dispatch, which refuses it, instead
    // of waiting for itself.
    QRecursiveMutex exchangeLock;
    QString deviceName;
    TarselMonitor::DeviceBase::DeviceBaseInfo linkInfo;
    qint64 awaitedId = -1;
    qint64 lastAnsweredId = -1;
    Frame answerFrame;
};

} // namespace ZELStudio
