#include "edsparser.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>
#include <limits>

namespace {

using Entries = QMap<QString, QString>; // keys in lower case
using Sections = QMap<QString, Entries>; // section names in lower case

constexpr int kMaxCompactElements = 254;

QString decode(const QByteArray& content)
{
    // CiA 306 files are ASCII; tools write the texts in UTF-8 or Latin-1.
    const QString utf8 = QString::fromUtf8(content);
    if (utf8.contains(QChar::ReplacementCharacter) && !content.contains("\xEF\xBF\xBD"))
        return QString::fromLatin1(content);
    return utf8;
}

Sections readSections(const QString& text)
{
    Sections sections;
    Entries* current = nullptr;
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (const QStringRef& rawLine : lines) {
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int end = line.indexOf(QLatin1Char(']'));
            if (end < 0)
                continue;
            // A section written twice adds to the first; later keys win.
            current = &sections[line.mid(1, end - 1).trimmed().toLower()];
            continue;
        }
        if (!current)
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        current->insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    return sections;
}

// One term of a number text; false when it is none.
bool parseTerm(const QString& term, quint8 nodeId, quint64& magnitude, bool& negative)
{
    negative = false;
    QString digits = term;
    if (digits.compare(QLatin1String("$NODEID"), Qt::CaseInsensitive) == 0) {
        magnitude = nodeId;
        return true;
    }
    if (digits.startsWith(QLatin1Char('-'))) {
        negative = true;
        digits.remove(0, 1);
    }
    if (digits.isEmpty() || !digits.at(0).isDigit())
        return false;
    bool ok = false;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        magnitude = digits.length() > 2 ? digits.mid(2).toULongLong(&ok, 16) : 0;
    else if (digits.length() > 1 && digits.startsWith(QLatin1Char('0')))
        magnitude = digits.mid(1).toULongLong(&ok, 8);
    else
        magnitude = digits.toULongLong(&ok, 10);
    return ok;
}

QStringList termsOf(const QString& text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    if (compact.isEmpty())
        return {};
    return compact.split(QLatin1Char('+'));
}

bool isUnsignedType(quint16 type)
{
    using namespace CanOpenDataType;
    switch (type) {
    case Boolean:
    case Unsigned8:
    case Unsigned16:
    case Unsigned24:
    case Unsigned32:
    case Unsigned40:
    case Unsigned48:
    case Unsigned56:
    case Unsigned64:
        return true;
    default:
        return false;
    }
}

bool isSignedType(quint16 type)
{
    using namespace CanOpenDataType;
    switch (type) {
    case Integer8:
    case Integer16:
    case Integer24:
    case Integer32:
    case Integer40:
    case Integer48:
    case Integer56:
    case Integer64:
        return true;
    default:
        return false;
    }
}

quint64 unsignedEntry(const Entries& entries, const QString& key, quint64 fallback)
{
    bool ok = false;
    const quint64 value = EdsParser::parseUnsigned(entries.value(key), 0, &ok);
    return ok ? value : fallback;
}

// The fields of one object or sub-index section.
void readFields(const Entries& entries, SubIndex& subIndex, quint8 nodeId)
{
    subIndex.setName(entries.value(QStringLiteral("parametername")));
    subIndex.setObjectType(quint8(qMin<quint64>(unsignedEntry(entries, QStringLiteral("objecttype"),
                                                              CanOpenObjectType::Var), 0xFF)));
    subIndex.setDataType(quint16(qMin<quint64>(unsignedEntry(entries, QStringLiteral("datatype"), 0), 0xFFFF)));
    subIndex.setAccessType(entries.value(QStringLiteral("accesstype")).toLower());
    subIndex.setPdoMapping(unsignedEntry(entries, QStringLiteral("pdomapping"), 0) != 0);
    subIndex.setLowLimit(entries.value(QStringLiteral("lowlimit")));
    subIndex.setHighLimit(entries.value(QStringLiteral("highlimit")));
    subIndex.setDefaultValueText(entries.value(QStringLiteral("defaultvalue")));
    subIndex.setParameterValueText(entries.value(QStringLiteral("parametervalue")));
    const QString used = subIndex.parameterValueText().isEmpty() ? subIndex.defaultValueText()
                                                                 : subIndex.parameterValueText();
    subIndex.setValue(EdsParser::convertValue(used, subIndex.dataType(), nodeId));
}

quint8 commissionedNodeId(const Sections& sections)
{
    Entries commissioning = sections.value(QStringLiteral("devicecomissioning"));
    if (commissioning.isEmpty())
        commissioning = sections.value(QStringLiteral("devicecommissioning"));
    bool ok = false;
    const quint64 nodeId = EdsParser::parseUnsigned(commissioning.value(QStringLiteral("nodeid")), 0, &ok);
    return ok && nodeId >= 1 && nodeId <= 127 ? quint8(nodeId) : 0;
}

void addCompactArray(Index& index, const SubIndex& object, int count, const Entries& names, const Entries& values,
                     quint8 nodeId)
{
    auto countEntry = std::make_unique<SubIndex>(0);
    countEntry->setName(QStringLiteral("NrOfObjects"));
    countEntry->setDataType(CanOpenDataType::Unsigned8);
    countEntry->setAccessType(QStringLiteral("ro"));
    countEntry->setDefaultValueText(QString::number(count));
    countEntry->setValue(QVariant(qulonglong(count)));
    index.addSubIndex(std::move(countEntry));
    for (int i = 1; i <= count; ++i) {
        auto element = std::make_unique<SubIndex>(quint8(i));
        const QString key = QString::number(i);
        element->setName(names.value(key, QStringLiteral("%1%2").arg(object.name()).arg(i)));
        element->setDataType(object.dataType());
        element->setAccessType(object.accessType());
        element->setPdoMapping(object.pdoMapping());
        element->setLowLimit(object.lowLimit());
        element->setHighLimit(object.highLimit());
        element->setDefaultValueText(values.value(key, object.defaultValueText()));
        element->setValue(EdsParser::convertValue(element->defaultValueText(), element->dataType(), nodeId));
        index.addSubIndex(std::move(element));
    }
}

} // namespace

DeviceDescription* EdsParser::parse(const QString& filePath) const
{
    QFile file(filePath);
    if (QFileInfo(filePath).size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray content = file.read(MaxFileSize + 1);
    if (content.size() > MaxFileSize)
        return nullptr;
    return parseContent(content);
}

DeviceDescription* EdsParser::parseContent(const QByteArray& content) const
{
    const Sections sections = readSections(decode(content));
    if (sections.isEmpty())
        return nullptr;

    auto description = std::make_unique<DeviceDescription>();
    description->setFileInfo(sections.value(QStringLiteral("fileinfo")));
    description->setDeviceInfo(sections.value(QStringLiteral("deviceinfo")));
    const quint8 nodeId = commissionedNodeId(sections);
    description->setNodeId(nodeId);

    static const QRegularExpression objectName(QStringLiteral("^[0-9a-f]{1,4}$"));
    static const QRegularExpression subName(QStringLiteral("^([0-9a-f]{1,4})sub([0-9a-f]{1,2})$"));

    // Every section may ask for up to 255 sub-objects; the total is held to
    // what one dictionary can address, so a small file cannot ask for
    // gigabytes of entries.
    int subObjects = 0;
    const auto within = [&subObjects](int more) {
        subObjects += more;
        return subObjects <= MaxSubObjects;
    };

    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!objectName.match(it.key()).hasMatch())
            continue;
        const quint16 number = quint16(it.key().toUInt(nullptr, 16));
        const quint64 compactCount = unsignedEntry(it.value(), QStringLiteral("compactsubobj"), 0);
        if (!within(1 + int(qMin<quint64>(compactCount, kMaxCompactElements))))
            return nullptr;
        SubIndex fields(0);
        readFields(it.value(), fields, nodeId);

        auto index = std::make_unique<Index>(number);
        index->setName(fields.name());
        index->setObjectType(fields.objectType());
        const bool structured = fields.objectType() == CanOpenObjectType::Array
                                || fields.objectType() == CanOpenObjectType::Record;
        if (!structured) {
            auto only = std::make_unique<SubIndex>(0);
            readFields(it.value(), *only, nodeId);
            index->addSubIndex(std::move(only));
        } else {
            if (compactCount > 0) {
                addCompactArray(*index, fields, int(qMin<quint64>(compactCount, kMaxCompactElements)),
                                sections.value(it.key() + QStringLiteral("name")),
                                sections.value(it.key() + QStringLiteral("value")), nodeId);
            }
        }
        description->addIndex(std::move(index));
    }

    // Sub-index sections of structured objects; those of unknown objects,
    // and those of simple variables, are passed over.
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        const QRegularExpressionMatch match = subName.match(it.key());
        if (!match.hasMatch())
            continue;
        Index* index = description->index(quint16(match.captured(1).toUInt(nullptr, 16)));
        if (!index || (index->objectType() != CanOpenObjectType::Array
                       && index->objectType() != CanOpenObjectType::Record))
            continue;
        if (!within(1))
            return nullptr;
        auto subIndex = std::make_unique<SubIndex>(quint8(match.captured(2).toUInt(nullptr, 16)));
        readFields(it.value(), *subIndex, nodeId);
        index->addSubIndex(std::move(subIndex));
    }
    return description.release();
}

quint64 EdsParser::parseUnsigned(const QString& text, quint8 nodeId, bool* ok)
{
    if (ok)
        *ok = false;
    const QStringList terms = termsOf(text);
    if (terms.isEmpty())
        return 0;
    quint64 sum = 0;
    for (const QString& term : terms) {
        quint64 magnitude = 0;
        bool negative = false;
        if (!parseTerm(term, nodeId, magnitude, negative) || (negative && magnitude != 0))
            return 0;
        if (__builtin_add_overflow(sum, magnitude, &sum))
            return 0;
    }
    if (ok)
        *ok = true;
    return sum;
}

qint64 EdsParser::parseInteger(const QString& text, quint8 nodeId, bool* ok)
{
    if (ok)
        *ok = false;
    const QStringList terms = termsOf(text);
    if (terms.isEmpty())
        return 0;
    qint64 sum = 0;
    for (const QString& term : terms) {
        quint64 magnitude = 0;
        bool negative = false;
        if (!parseTerm(term, nodeId, magnitude, negative))
            return 0;
        qint64 value = 0;
        if (negative) {
            if (magnitude > quint64(std::numeric_limits<qint64>::max()) + 1)
                return 0;
            value = magnitude == quint64(std::numeric_limits<qint64>::max()) + 1 ? std::numeric_limits<qint64>::min()
                                                                                : -qint64(magnitude);
        } else {
            if (magnitude > quint64(std::numeric_limits<qint64>::max()))
                return 0;
            value = qint64(magnitude);
        }
        if (__builtin_add_overflow(sum, value, &sum))
            return 0;
    }
    if (ok)
        *ok = true;
    return sum;
}

QVariant EdsParser::convertValue(const QString& text, quint16 dataType, quint8 nodeId)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return QVariant();
    bool ok = false;
    if (isUnsignedType(dataType)) {
        const quint64 number = parseUnsigned(value, nodeId, &ok);
        return ok ? QVariant(qulonglong(number)) : QVariant();
    }
    if (isSignedType(dataType)) {
        const qint64 number = parseInteger(value, nodeId, &ok);
        return ok ? QVariant(qlonglong(number)) : QVariant();
    }
    if (dataType == CanOpenDataType::Real32 || dataType == CanOpenDataType::Real64) {
        // A real may be written as the bit pattern of the number.
        if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            const quint64 bits = parseUnsigned(value, 0, &ok);
            if (!ok)
                return QVariant();
            if (dataType == CanOpenDataType::Real32) {
                const quint32 narrow = quint32(bits);
                float f = 0;
                std::memcpy(&f, &narrow, sizeof f);
                return QVariant(double(f));
            }
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            return QVariant(d);
        }
        const double number = value.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    if (dataType == 0) {
        const qint64 number = parseInteger(value, nodeId, &ok);
        if (ok)
            return QVariant(qlonglong(number));
    }
    return QVariant(value);
}
