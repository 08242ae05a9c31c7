#pragma once

// The custom data of one member of a device-local structure type, four
// texts in this order: the member's address in the device's configuration
// memory (its holding-register address; on serial-command drives the
// member's command mnemonic), its decimal places, the byte length of a
// text member, and its download flag. Four empty texts mean "none".
//
// One record for the whole program: the project store, the parameter
// facade, the drive functions and the configuration pages all hand it
// out. It lives here, below every one of them, and needs nothing but
// QString.

#include <QString>

namespace ZELStudio {

class CustomDataDesc
{
public:
    QString modbusAddress;
    QString decimalPoint;
    QString byteSize;
    QString download;
};

} // namespace ZELStudio
