#include "pinyin.h"

#include <QTextCodec>

namespace ZELStudio {

namespace {

struct InitialRange
{
    char initial;
    quint16 first;
    quint16 last;
};

// First-level GB2312 characters are ordered by reading, so each initial
// covers one range of codes.
constexpr InitialRange kInitials[] = {
    {'a', 0xB0A1, 0xB0C4}, {'b', 0xB0C5, 0xB2C0}, {'c', 0xB2C1, 0xB4ED}, {'d', 0xB4EE, 0xB6E9},
    {'e', 0xB6EA, 0xB7A1}, {'f', 0xB7A2, 0xB8C0}, {'g', 0xB8C1, 0xB9FD}, {'h', 0xB9FE, 0xBBF6},
    {'j', 0xBBF7, 0xBFA5}, {'k', 0xBFA6, 0xC0AB}, {'l', 0xC0AC, 0xC2E7}, {'m', 0xC2E8, 0xC4C2},
    {'n', 0xC4C3, 0xC5B5}, {'o', 0xC5B6, 0xC5BD}, {'p', 0xC5BE, 0xC6D9}, {'q', 0xC6DA, 0xC8BA},
    {'r', 0xC8BB, 0xC8F5}, {'s', 0xC8F6, 0xCBF0}, {'t', 0xCBFA, 0xCDD9}, {'w', 0xCDDA, 0xCEF3},
    {'x', 0xCEF4, 0xD188}, {'y', 0xD1B9, 0xD4D0}, {'z', 0xD4D1, 0xD7F9},
};

} // namespace

bool In(wchar_t first, wchar_t last, wchar_t code)
{
    const quint16 f = static_cast<quint16>(first);
    const quint16 l = static_cast<quint16>(last);
    const quint16 c = static_cast<quint16>(code);
    return f <= c && c <= l;
}

char convert(int code)
{
    for (const InitialRange& range : kInitials)
        if (In(range.first, range.last, static_cast<wchar_t>(code & 0xFFFF)) && code >= 0 && code <= 0xFFFF)
            return range.initial;
    return 0;
}

QString getChineseSpell(const QString& text)
{
    if (text.isEmpty())
        return text;
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    if (!codec)
        return QString();
    const QByteArray bytes = codec->fromUnicode(text);
    QString result;
    for (int i = 0; i < bytes.size(); ++i) {
        const quint8 byte = static_cast<quint8>(bytes.at(i));
        if (byte < 0x80) {
            result.append(QChar(byte));
            continue;
        }
        const quint8 next = (i + 1 < bytes.size()) ? static_cast<quint8>(bytes.at(i + 1)) : 0;
        ++i;
        const int code = (byte << 8) | next;
        result.append(QChar(static_cast<ushort>(static_cast<quint8>(convert(code)))));
    }
    return result;
}

} // namespace ZELStudio
