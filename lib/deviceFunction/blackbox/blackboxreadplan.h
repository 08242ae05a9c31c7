#pragma once

namespace ZELStudio {

// How a record of 1024 rows of width bytes is read out: whole rows per
// request, at most 512 bytes each. A width of 0 or above 512 has no plan
// (valid() false) so nothing is sent.
struct BlackboxReadPlan
{
    explicit BlackboxReadPlan(int rowWidth);

    bool valid() const { return chunkLength > 0; }
    int chunkCount() const;
    int lastChunkLength() const;

    int rowWidth = 0;
    int totalLength = 0; // L
    int chunkLength = 0; // K
};

} // namespace ZELStudio
