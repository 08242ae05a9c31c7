#include "droppayload.h"

#include <QGraphicsSceneDragDropEvent>
#include <QHash>
#include <QMimeData>

namespace ZELEditor {

const char* const DropPayload::mimeType = "application/x-qabstractitemmodeldatalist";

QString DropPayload::decodeName(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

DropPayload DropPayload::read(const QGraphicsSceneDragDropEvent* event)
{
    DropPayload payload;
    const QMimeData* data = event ? event->mimeData() : nullptr;
    // A drag from another application has no source widget of ours.
    if (!data || !event->source() || !data->hasFormat(QLatin1String(mimeType)))
        return payload;
    payload.valid = true;
    payload.name = decodeName(data->data(QLatin1String(mimeType)));
    payload.text = data->text().trimmed();
    return payload;
}

int DropPayload::dropKind(const QString& name, const LibManager::LibTypeData& entry, bool onLine, bool lineAtRung)
{
    if (!entry.funcName.isEmpty() && entry.funcName.toUpper() == name.toUpper())
        return 5;
    static const QHash<QString, int> keywords = {
        {QStringLiteral("BOOL"), 1},
        {QStringLiteral("contact"), 1},
        {QStringLiteral("closecontact"), 2},
        {QStringLiteral("coil"), 3},
        {QStringLiteral("closecoil"), 4},
        {QStringLiteral("section"), 7},
        {QStringLiteral("branch"), 8},
        {QStringLiteral("output"), 9},
        {QStringLiteral("risingedgecontact"), 10},
        {QStringLiteral("fallingedgecontact"), 11},
        {QStringLiteral("setcoil"), 12},
        {QStringLiteral("resetcoil"), 13},
    };
    const auto found = keywords.constFind(name);
    if (found != keywords.constEnd())
        return found.value();
    if (!onLine)
        return 0;
    if (name == QLatin1String("parallelcontact") && lineAtRung)
        return 14;
    return 6;
}

} // namespace ZELEditor
