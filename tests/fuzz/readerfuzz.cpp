// libFuzzer entry for one reader of outside files, chosen when the target
// is built (VELMORA_FUZZ_READER: "xlsx", "esi", "eds", "plcopen" or
// "devicexml").

#include "readerinput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ReaderFuzz::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReaderFuzz::read(QStringLiteral(VELMORA_FUZZ_READER),
                     QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
