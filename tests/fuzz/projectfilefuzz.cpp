// libFuzzer entry: every input is a project file for the store.

#include "projectfileinput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ProjectFileFuzz::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProjectFileFuzz::openBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
