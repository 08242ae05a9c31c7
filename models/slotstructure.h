#pragma once

// The slot of a modular device's connector: the slot's name and the
// identification of the module that fills it by default. Streamed as a
// key-tagged record.

#include <QDataStream>
#include <QMap>
#include <QString>

namespace ZELStudio {

class SlotStructure
{
public:
    SlotStructure();
    // Builds its own field map and copies the four texts.
    SlotStructure(const SlotStructure& other);
    SlotStructure& operator=(const SlotStructure& other);

    QString slotName;
    QString type;
    QString id;
    QString version;
    // Field key to type name; built by every constructor, never changed.
    QMap<QString, QString> fieldTypes;
};

QDataStream& operator<<(QDataStream& stream, const SlotStructure& slot);
QDataStream& operator>>(QDataStream& stream, SlotStructure& slot);

} // namespace ZELStudio
