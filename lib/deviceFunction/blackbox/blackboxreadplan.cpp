#include "blackboxreadplan.h"

#include "blackboxrecord.h"

namespace ZELStudio {

BlackboxReadPlan::BlackboxReadPlan(int width)
    : rowWidth(width)
{
    if (width <= 0 || width > BlackboxRecord::kMaxChunk)
        return;
    totalLength = width * BlackboxRecord::kRows;
    chunkLength = (BlackboxRecord::kMaxChunk / width) * width;
}

int BlackboxReadPlan::chunkCount() const
{
    if (!valid())
        return 0;
    return totalLength / chunkLength + (totalLength % chunkLength ? 1 : 0);
}

int BlackboxReadPlan::lastChunkLength() const
{
    if (!valid())
        return 0;
    const int rest = totalLength % chunkLength;
    return rest ? rest : chunkLength;
}

} // namespace ZELStudio
