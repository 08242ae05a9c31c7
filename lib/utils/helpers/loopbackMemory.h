#pragma once

#include <QList>

#include <utility>

// Devices keep records (diagnostic entries, log lines, PLC messages) in a ring
// numbered 0 to 65535. A reader keeps a window (first index, count) of the
// newest entries it has read; these work out what to read next.
namespace ZELStudio {

// windowFirst/windowCount: the reader's window; deviceFirst/deviceCount: what
// the device reports. Out: the start index and count to read next (a count of
// 0 or less means nothing new).
void calcLoopbackMemoryReqInfo(int windowFirst, int windowCount, int deviceFirst, int deviceCount,
                               int& startIndex, int& count);

// Moves the window after entriesRead entries were read, capped at windowSize.
void calcLoopLoopbackMemoryLastIndexAndLastCount(int& windowFirst, int& windowCount, int entriesRead,
                                                 int windowSize);

// Cuts a read of count entries from start into requests of at most chunk
// entries, (start, count) each, wrapping past 65535. chunk must be above 0;
// otherwise the list is empty.
QList<std::pair<int, int>> getLoopbackMemorySplitReqInfo(int start, int count, int chunk);

} // namespace ZELStudio
