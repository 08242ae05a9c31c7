#include "diagnostics.h"

#include <algorithm>

namespace orbit {

SourceRange joinRanges(const SourceRange &a, const SourceRange &b)
{
    SourceRange r = a;
    r.lastLine = b.lastLine;
    r.lastColumn = b.lastColumn;
    return r;
}

std::string Diagnostics::cleanArgument(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch == 0x7f)
            out += ' ';
        else
            out += static_cast<char>(ch);
    }
    // "#&#" separates arguments; break every occurrence up.
    std::string::size_type pos = 0;
    while ((pos = out.find("#&#", pos)) != std::string::npos) {
        out.replace(pos, 3, "#& #");
        pos += 3;
    }
    constexpr std::size_t kMaxLength = 80;
    if (out.size() > kMaxLength) {
        out.resize(kMaxLength);
        // Never leave half of a UTF-8 sequence behind.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
            out.pop_back();
        if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80))
            out.pop_back();
        out += "...";
    }
    return out;
}

void Diagnostics::add(const SourceRange &at, const char *kind, const char *code,
                      const char *message, const std::vector<std::string> &args)
{
    std::string line = "%s-%s..%s-%s: ";
    line += kind;
    line += ": ";
    line += code;
    line += ": ";
    line += message;
    line += '[';
    std::vector<std::string> all = {std::to_string(at.firstLine), std::to_string(at.firstColumn),
                                    std::to_string(at.lastLine), std::to_string(at.lastColumn)};
    for (const std::string &a : args)
        all.push_back(cleanArgument(a));
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i)
            line += "#&#";
        line += all[i];
    }
    line += "]\r\n";
    m_text += line;
}

void Diagnostics::error(const SourceRange &at, const char *code, const char *message,
                        const std::vector<std::string> &args)
{
    if (m_errors >= kMaxErrors)
        return;
    ++m_errors;
    add(at, "error", code, message, args);
}

void Diagnostics::warning(const SourceRange &at, const char *code, const char *message,
                          const std::vector<std::string> &args)
{
    ++m_warnings;
    add(at, "warning", code, message, args);
}

std::string Diagnostics::bailOutLine() const
{
    return std::to_string(m_errors) + " error(s) found. Bailing out!\r\n";
}

} // namespace orbit
