#pragma once

// Where one digital input or output keeps its values on the drive: holding
// registers on register drives, text commands on text-command drives.

#include <QSize>
#include <QString>

namespace ZELStudio {

struct IOItemAddressStruct {
    unsigned short stateAddress = 0;    // state word of the whole list, bit n = row n
    unsigned short functionAddress = 0; // this row's function code
    unsigned short polarityAddress = 0; // this row's polarity
    unsigned short forceAddress = 0;    // force word of the whole list, bit n = row n
    QString stateCommand;
    QString functionCommand;
    QString polarityCommand;
};

// Which of a row's values a read or write concerns.
enum IOItemOperatorType {
    OperatorState = 0,
    OperatorFunction = 1,
    OperatorPolarity = 2,
    OperatorForce = 3,
};

// Row and header kinds.
enum IOItemKind {
    IOKindDI = 0,
    IOKindDO = 1,
    IOKindVDI = 2,
    IOKindVDO = 3,
};

// Column widths shared by the header and the rows, so that they line up.
struct IOColumnLook {
    static int width(int column);
    // Width and height of the force switch of a row of the type.
    static QSize forceSwitchSize(int type);
    static bool forceShown(int type) { return unsigned(type) <= 2; }
    static bool polarityShown(int type) { return unsigned(type) <= 1; }
};

} // namespace ZELStudio
