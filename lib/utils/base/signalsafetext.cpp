#include "signalsafetext.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace ZELStudio {

SignalSafeText::SignalSafeText(char* buffer, std::size_t capacity)
    : m_buffer(buffer), m_capacity(capacity)
{
    if (m_capacity > 0)
        m_buffer[0] = '\0';
}

void SignalSafeText::append(const char* text, std::size_t length)
{
    if (!text || m_capacity == 0)
        return;
    const std::size_t room = m_capacity - 1 - m_length;
    const std::size_t n = length < room ? length : room;
    std::memcpy(m_buffer + m_length, text, n);
    m_length += n;
    m_buffer[m_length] = '\0';
}

void SignalSafeText::append(const char* text)
{
    if (text)
        append(text, std::strlen(text));
}

void SignalSafeText::appendHex(std::uint64_t value, int minDigits)
{
    static const char digits[] = "0123456789ABCDEF";
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0 && n < 16);
    while (n < minDigits && n < 16)
        tmp[n++] = '0';
    char out[20] = {'0', 'x'};
    for (int i = 0; i < n; ++i)
        out[2 + i] = tmp[n - 1 - i];
    append(out, std::size_t(n + 2));
}

void SignalSafeText::appendDecimal(std::int64_t value)
{
    char tmp[24];
    int n = 0;
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    do {
        tmp[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        tmp[n++] = '-';
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = tmp[n - 1 - i];
    append(out, std::size_t(n));
}

void SignalSafeText::appendPadded(unsigned value, int digits)
{
    char out[16];
    if (digits > 15)
        digits = 15;
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    append(out, std::size_t(digits));
}

void SignalSafeText::appendWithArgs(const char* templateText, const char* arg1, const char* arg2)
{
    if (!templateText)
        return;
    const char* p = templateText;
    while (*p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            const char* arg = p[1] == '1' ? arg1 : arg2;
            if (arg) {
                append(arg);
                p += 2;
                continue;
            }
        }
        append(p, 1);
        ++p;
    }
}

void copyText(char* dst, std::size_t size, const char* src)
{
    if (size == 0)
        return;
    SignalSafeText text(dst, size);
    text.append(src);
}

bool writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        length -= std::size_t(n);
    }
    return true;
}

} // namespace ZELStudio
