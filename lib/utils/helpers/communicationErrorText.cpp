#include "communicationErrorText.h"

#include <QCoreApplication>

namespace ZELStudio {

namespace {

struct ErrorText
{
    int code;
    const char* text;
};

// Codes 4, 6, 8 and 26 describe request-side faults that the library does
// not report today; their texts stay so that a library that does gets words.
constexpr ErrorText kErrorTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Device not connected")},
    {2, QT_TRANSLATE_NOOP("QObject", "Send failed")},
    {3, QT_TRANSLATE_NOOP("QObject", "Timeout error")},
    {4, QT_TRANSLATE_NOOP("QObject", "Request length error")},
    {5, QT_TRANSLATE_NOOP("QObject", "Reply length error")},
    {6, QT_TRANSLATE_NOOP("QObject", "Request CRC checksum error")},
    {7, QT_TRANSLATE_NOOP("QObject", "Reply CRC checksum error")},
    {8, QT_TRANSLATE_NOOP("QObject", "Request command error")},
    {9, QT_TRANSLATE_NOOP("QObject", "Reply command error")},
    {15, QT_TRANSLATE_NOOP("QObject", "Reply index error")},
    {17, QT_TRANSLATE_NOOP("QObject", "Request command length exceeded")},
    {18, QT_TRANSLATE_NOOP("QObject", "Reply command length exceeded")},
    {22, QT_TRANSLATE_NOOP("QObject", "Service code error in command structure")},
    {25, QT_TRANSLATE_NOOP("QObject", "Register address error")},
    {26, QT_TRANSLATE_NOOP("QObject", "Big data upload error")},
    {27, QT_TRANSLATE_NOOP("QObject", "Big data download error")},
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
