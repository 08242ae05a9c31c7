#include "parser/opcuadebugsource.h"

#include <mutex>

namespace ZELStudio {

namespace {
std::mutex g_sourceMutex;
std::shared_ptr<OpcUaDebugSource> g_source;
} // namespace

std::shared_ptr<OpcUaDebugSource> OpcUaDebugSource::installed()
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    return g_source;
}

void OpcUaDebugSource::install(std::shared_ptr<OpcUaDebugSource> source)
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = std::move(source);
}

} // namespace ZELStudio
