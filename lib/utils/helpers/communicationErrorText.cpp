#include "communicationErrorText.h"

#include "devicebase.h"

#include <QCoreApplication>

namespace ZELStudio {

namespace {

struct ErrorText
{
    int code;
    const char* text;
};

using Code = TarselMonitor::DeviceBase::ErrorType;

// Codes 4, 6, 8 and 26 have no name in the library: they describe faults it
// does not report today. Their texts stay so that a library that does gets
// words for them.
constexpr ErrorText kErrorTexts[] = {
    {Code::ERR_NOT_CONNECTED, QT_TRANSLATE_NOOP("QObject", "Device not connected")},
    {Code::ERR_SEND_FAILED, QT_TRANSLATE_NOOP("QObject", "Send failed")},
    {Code::ERR_TIMEOUT, QT_TRANSLATE_NOOP("QObject", "Timeout error")},
    {4, QT_TRANSLATE_NOOP("QObject", "Request length error")},
    {Code::ERR_REPLY_LENGTH, QT_TRANSLATE_NOOP("QObject", "Reply length error")},
    {6, QT_TRANSLATE_NOOP("QObject", "Request CRC checksum error")},
    {Code::ERR_REPLY_CRC, QT_TRANSLATE_NOOP("QObject", "Reply CRC checksum error")},
    {8, QT_TRANSLATE_NOOP("QObject", "Request command error")},
    {Code::ERR_REPLY_COMMAND, QT_TRANSLATE_NOOP("QObject", "Reply command error")},
    {Code::ERR_REPLY_INDEX, QT_TRANSLATE_NOOP("QObject", "Reply index error")},
    {Code::ERR_REQUEST_TOO_LONG, QT_TRANSLATE_NOOP("QObject", "Request command length exceeded")},
    {Code::ERR_REPLY_TOO_LONG, QT_TRANSLATE_NOOP("QObject", "Reply command length exceeded")},
    {Code::ERR_SERVICE_CODE, QT_TRANSLATE_NOOP("QObject", "Service code error in command structure")},
    {Code::ERR_REGISTER_ADDRESS, QT_TRANSLATE_NOOP("QObject", "Register address error")},
    {26, QT_TRANSLATE_NOOP("QObject", "Big data upload error")},
    {Code::ERR_BIG_DATA_DOWNLOAD, QT_TRANSLATE_NOOP("QObject", "Big data download error")},
};

} // namespace

QString communicationErrorTypeToStringMesssage(int code)
{
    QString result = QStringLiteral("%1:%2").arg(QCoreApplication::translate("QObject", "Error code"),
                                                  QString::number(code));
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code) {
            result = QCoreApplication::translate("QObject", entry.text);
            break;
        }
    }
    return result;
}

} // namespace ZELStudio
