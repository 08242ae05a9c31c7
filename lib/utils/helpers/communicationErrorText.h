#pragma once

#include <QString>

namespace ZELStudio {

// The user's text for a communication result code (the communication
// library's DeviceBase::ErrorType, passed as a plain integer). Codes without
// a text of their own read "Error code:<code>". Translated in context QObject.
QString communicationErrorTypeToStringMesssage(int code);

} // namespace ZELStudio
