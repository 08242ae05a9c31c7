#pragma once

// The key-tagged record form: a record that carries a map from field key
// to type name (its fieldTypes) is streamed field by field under those
// keys, so that a reader meets fields it does not know and still stays in
// step as long as they are texts.
//
//   qint32 count
//   count times: QString key, QString type name, then the member's own form
//
// The writer walks the record's map in key order. The reader looks each
// key up exactly; when the type names agree (letter case ignored) it reads
// the member, otherwise it skips one QString when the type read is "STRING"
// and reads nothing for any other type.

#include "modelstream.h"

#include <QMap>
#include <QString>

#include <functional>

namespace ZELStudio {

namespace KeyTagged {

// The type name of every text field.
QString stringTypeName();

// Skips an entry whose key the record does not know or whose type name
// differs from the record's: one QString when the type read is "STRING"
// (letter case ignored), nothing otherwise.
void skipUnknownEntry(QDataStream& stream, const QString& typeNameRead);

// Whether a type name read from a stream names the record's own type.
bool typeNamesMatch(const QString& own, const QString& read);

} // namespace KeyTagged

template <class Record>
class KeyTaggedCodec
{
public:
    using Writer = std::function<void(QDataStream&, const Record&)>;
    using Reader = std::function<void(QDataStream&, Record&)>;

    // A text member written as a QString under the type name "STRING".
    KeyTaggedCodec& text(const QString& key, QString Record::*member)
    {
        return field(
            key, KeyTagged::stringTypeName(),
            [member](QDataStream& s, const Record& r) { s << r.*member; },
            [member](QDataStream& s, Record& r) { s >> r.*member; });
    }

    // Any other member, written and read by the given functions.
    KeyTaggedCodec& field(const QString& key, const QString& typeName,
                          Writer writer, Reader reader)
    {
        m_fields.insert(key, Field{typeName, std::move(writer), std::move(reader)});
        return *this;
    }

    // The key to type name map that every constructor of the record
    // builds afresh.
    QMap<QString, QString> fieldTypes() const
    {
        QMap<QString, QString> types;
        for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
            types.insert(it.key(), it.value().typeName);
        return types;
    }

    void write(QDataStream& stream, const Record& record,
               const QMap<QString, QString>& fieldTypes) const
    {
        ModelStream::writeCount(stream, fieldTypes.size());
        for (auto it = fieldTypes.cbegin(); it != fieldTypes.cend(); ++it) {
            stream << it.key() << it.value();
            const auto field = m_fields.constFind(it.key());
            if (field != m_fields.cend())
                field.value().write(stream, record);
        }
    }

    void read(QDataStream& stream, Record& record,
              const QMap<QString, QString>& fieldTypes) const
    {
        // Every entry holds at least its key and type name.
        const int count = ModelStream::readCount(stream, 2 * ModelStream::kMinElementBytes);
        for (int i = 0; i < count && ModelStream::isOk(stream); ++i) {
            QString key;
            QString typeName;
            stream >> key >> typeName;
            if (!ModelStream::isOk(stream))
                break;
            const auto own = fieldTypes.constFind(key);
            const auto field = m_fields.constFind(key);
            if (own != fieldTypes.cend() && field != m_fields.cend()
                && KeyTagged::typeNamesMatch(own.value(), typeName)) {
                field.value().read(stream, record);
            } else {
                KeyTagged::skipUnknownEntry(stream, typeName);
            }
        }
    }

private:
    struct Field
    {
        QString typeName;
        Writer write;
        Reader read;
    };
    QMap<QString, Field> m_fields;
};

} // namespace ZELStudio
