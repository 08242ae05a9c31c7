#pragma once

// Small text rules shared by the parts of the parameter facade.

#include <QString>
#include <QStringList>

namespace ZELStudio {
namespace ParseText {

// Names of the configuration framework compare without regard to case.
// (Letter case is folded one character for one, so texts of different
// lengths never match; the length test spares the folding.)
inline bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The type name of a type text ("local:Name", "std:INT"): the second part
// when the text splits at ':' into at least two parts (empty parts kept);
// a null text when it has no type name.
inline QString typeNameOf(const QString& typeText)
{
    const QStringList parts = typeText.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    return parts.size() >= 2 ? parts.at(1) : QString();
}

inline bool hasTypeName(const QString& typeText)
{
    return typeText.split(QLatin1Char(':'), Qt::KeepEmptyParts).size() >= 2;
}

// A number text of a description: hexadecimal after "0x" in either case,
// else decimal; 0 when it cannot be read.
inline qint64 readNumber(const QString& text)
{
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

inline qint64 readDecimal(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

// A device type code text as a number; 0 when it is none.
inline int typeCodeOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace ParseText
} // namespace ZELStudio
