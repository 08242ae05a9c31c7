#include "xlsxformat.h"

#include <QHash>

namespace QXlsx {

bool Format::isEmpty() const
{
    return !hasFont() && m_horizontalAlignment == AlignHGeneral && m_numberFormat.isEmpty();
}

bool Format::operator==(const Format &other) const
{
    return m_fontColor == other.m_fontColor && m_fontSize == other.m_fontSize
        && m_horizontalAlignment == other.m_horizontalAlignment
        && m_numberFormat == other.m_numberFormat;
}

uint qHash(const Format &format, uint seed)
{
    const QColor color = format.fontColor();
    const uint colorKey = color.isValid() ? uint(color.rgba()) : 0u;
    return ::qHash(format.numberFormat(), seed) ^ ::qHash(colorKey, seed)
        ^ ::qHash(format.fontSize() * 31 + int(format.horizontalAlignment()), seed);
}

} // namespace QXlsx
