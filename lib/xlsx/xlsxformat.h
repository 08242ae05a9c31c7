#pragma once

#include <QColor>
#include <QString>

namespace QXlsx {

// The look of a cell as far as this library writes it: font colour, font
// size, horizontal alignment and number format. A default-constructed
// Format is empty and means "leave the cell's look as it is".
class Format
{
public:
    enum HorizontalAlignment {
        AlignHGeneral,
        AlignLeft,
        AlignHCenter,
        AlignRight,
        AlignHFill,
        AlignHJustify,
        AlignHMerge,
        AlignHDistributed
    };

    Format() = default;

    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color) { m_fontColor = color; }

    int fontSize() const { return m_fontSize; } // 0 when not set
    void setFontSize(int size) { m_fontSize = size > 0 ? qMin(size, 409) : 0; }

    HorizontalAlignment horizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(HorizontalAlignment alignment) { m_horizontalAlignment = alignment; }

    // A format code such as "0", "0.00" or "@"; empty when not set.
    QString numberFormat() const { return m_numberFormat; }
    void setNumberFormat(const QString &code) { m_numberFormat = code; }

    bool isEmpty() const;
    bool hasFont() const { return m_fontColor.isValid() || m_fontSize > 0; }

    bool operator==(const Format &other) const;
    bool operator!=(const Format &other) const { return !(*this == other); }

private:
    QColor m_fontColor;
    int m_fontSize = 0;
    HorizontalAlignment m_horizontalAlignment = AlignHGeneral;
    QString m_numberFormat;
};

uint qHash(const Format &format, uint seed = 0);

} // namespace QXlsx
