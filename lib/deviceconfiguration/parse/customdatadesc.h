#pragma once

// The custom data of one member of a device-local structure type: where
// the member lives in the device's configuration memory and how it is
// scaled and transferred. Drive functions, configuration pages and the
// parameter facade share this record.

#include <QString>

namespace ZELStudio {

struct CustomDataDesc
{
    // Holding-register address of the member ("0x..." hexadecimal, or
    // decimal); on serial-command drives the member's command mnemonic.
    QString modbusAddress;
    // Decimal places by which the device's integer is scaled.
    QString decimalPoint;
    // Byte length of a text member.
    QString stringByteSize;
    // Whether the member is downloaded.
    QString dataDownload;

    bool isEmpty() const
    {
        return modbusAddress.isEmpty() && decimalPoint.isEmpty() && stringByteSize.isEmpty()
            && dataDownload.isEmpty();
    }
    bool operator==(const CustomDataDesc& other) const
    {
        return modbusAddress == other.modbusAddress && decimalPoint == other.decimalPoint
            && stringByteSize == other.stringByteSize && dataDownload == other.dataDownload;
    }
    bool operator!=(const CustomDataDesc& other) const { return !(*this == other); }
};

} // namespace ZELStudio
