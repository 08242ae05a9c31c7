#pragma once

#include <cstddef>
#include <cstdint>

namespace ZELStudio {

// A fixed-size text buffer that can be filled inside a signal handler: no
// allocation, no locale, no stdio. Text that does not fit is cut off.
class SignalSafeText
{
public:
    SignalSafeText(char* buffer, std::size_t capacity);

    void append(const char* text);
    void append(const char* text, std::size_t length);
    // "0x" followed by at least minDigits upper-case hexadecimal digits.
    void appendHex(std::uint64_t value, int minDigits = 8);
    void appendDecimal(std::int64_t value);
    void appendPadded(unsigned value, int digits);
    // Appends templateText with "%1" and "%2" replaced by arg1 and arg2.
    void appendWithArgs(const char* templateText, const char* arg1, const char* arg2 = nullptr);

    const char* text() const { return m_buffer; }
    std::size_t length() const { return m_length; }

private:
    char* m_buffer;
    std::size_t m_capacity;
    std::size_t m_length = 0;
};

// Copies src into dst (size bytes, always terminated). Async-signal-safe.
void copyText(char* dst, std::size_t size, const char* src);
// Writes the whole buffer to fd, retrying on partial writes. Returns false on error.
bool writeAll(int fd, const char* data, std::size_t length);

} // namespace ZELStudio
