#include "loopbackMemory.h"

namespace ZELStudio {

namespace {
constexpr int kRingSize = 65536;

int wrapOnce(int index)
{
    return index >= kRingSize ? index - kRingSize : index;
}
} // namespace

void calcLoopbackMemoryReqInfo(int windowFirst, int windowCount, int deviceFirst, int deviceCount,
                               int& startIndex, int& count)
{
    if (deviceFirst < windowFirst)
        deviceFirst += kRingSize;
    const int gap = deviceFirst - windowFirst;
    if (gap > windowCount) {
        // The device dropped entries that were never read.
        startIndex = deviceFirst;
        count = deviceCount;
        return;
    }
    startIndex = wrapOnce(windowFirst + windowCount);
    count = deviceCount - windowCount + gap;
}

void calcLoopLoopbackMemoryLastIndexAndLastCount(int& windowFirst, int& windowCount, int entriesRead,
                                                 int windowSize)
{
    if (windowCount == windowSize) {
        windowFirst += entriesRead;
    } else {
        windowCount += entriesRead;
        if (windowCount > windowSize) {
            windowFirst += windowCount - windowSize;
            windowCount = windowSize;
        }
    }
    if (windowFirst > kRingSize - 1)
        windowFirst -= kRingSize;
}

QList<std::pair<int, int>> getLoopbackMemorySplitReqInfo(int start, int count, int chunk)
{
    QList<std::pair<int, int>> requests;
    if (chunk <= 0 || count <= 0)
        return requests;
    const int full = count / chunk;
    for (int j = 0; j < full; ++j)
        requests.append({wrapOnce(start + j * chunk), chunk});
    if (count % chunk > 0)
        requests.append({wrapOnce(start + full * chunk), count % chunk});
    return requests;
}

} // namespace ZELStudio
