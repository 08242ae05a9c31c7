// Coded messages of the IEC compiler.
//
// Every message is written as the untranslated catalogue text followed by its
// arguments in brackets, separated by "#&#", and ended by "\r\n", so that the
// build output pane can translate and count it. Arguments are cleaned so that
// they can never break that line format.
#pragma once

#include <string>
#include <vector>

namespace orbit {

struct SourceRange {
    int firstLine = 0;
    int firstColumn = 0;
    int lastLine = 0;
    int lastColumn = 0;
};

SourceRange joinRanges(const SourceRange &a, const SourceRange &b);

class Diagnostics {
public:
    // code: "C0046"; message: the catalogue message with its own "%s" placeholders.
    void error(const SourceRange &at, const char *code, const char *message,
               const std::vector<std::string> &args = {});
    void warning(const SourceRange &at, const char *code, const char *message,
                 const std::vector<std::string> &args = {});

    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }
    bool tooMany() const { return m_errors >= kMaxErrors; }

    // All lines written so far, in order, each ended by "\r\n".
    const std::string &text() const { return m_text; }
    // The closing line after a failed run.
    std::string bailOutLine() const;

    // Keeps an argument on one coded line: no line breaks, no control characters,
    // no argument separator, and a bounded length.
    static std::string cleanArgument(const std::string &text);

    static constexpr int kMaxErrors = 100;

private:
    void add(const SourceRange &at, const char *kind, const char *code, const char *message,
             const std::vector<std::string> &args);

    std::string m_text;
    int m_errors = 0;
    int m_warnings = 0;
};

} // namespace orbit
