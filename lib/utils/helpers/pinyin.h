#pragma once

#include <QString>

// First letters of the pinyin readings of Chinese text, so that Chinese names
// can be searched by their initials.
namespace ZELStudio {

// first <= code <= last as unsigned 16-bit values.
bool In(wchar_t first, wchar_t last, wchar_t code);

// Pinyin initial of a GB2312 code (first byte high); 0 outside the table.
char convert(int code);

// ASCII characters kept, each Chinese character replaced by its initial
// (e.g. "PID控制" gives "PIDkz"); characters without one give U+0000.
QString getChineseSpell(const QString& text);

} // namespace ZELStudio
