#include "localidset.h"

#include "modelstream.h"

namespace ZELStudio {
namespace LocalIds {

void write(QDataStream& stream, const LocalIdSet& ids)
{
    ModelStream::writeCount(stream, static_cast<qsizetype>(ids.size()));
    for (unsigned long long id : ids)
        stream << static_cast<qint64>(id);
}

void read(QDataStream& stream, LocalIdSet& ids)
{
    const int count = ModelStream::readCount(stream, 8);
    for (int i = 0; i < count && ModelStream::isOk(stream); ++i) {
        qint64 id = 0;
        stream >> id;
        if (!ModelStream::isOk(stream))
            break;
        ids.insert(static_cast<unsigned long long>(id));
    }
}

} // namespace LocalIds
} // namespace ZELStudio
