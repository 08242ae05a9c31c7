#include "lexer.h"

#include "messages.h"

#include <algorithm>
#include <cctype>

namespace orbit {

std::string upper(const std::string &s)
{
    std::string r = s;
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

namespace {
bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isDatePrefix(const std::string &p)
{
    return p == "D" || p == "DATE" || p == "DT" || p == "DATE_AND_TIME";
}
} // namespace

Lexer::Lexer(const std::string &source, Diagnostics &diagnostics, bool allowReserved)
    : m_src(source), m_diag(diagnostics), m_allowReserved(allowReserved)
{
}

char Lexer::peek(std::size_t ahead) const
{
    return m_pos + ahead < m_src.size() ? m_src[m_pos + ahead] : '\0';
}

char Lexer::get()
{
    if (m_pos >= m_src.size())
        return '\0';
    char c = m_src[m_pos++];
    if (c == '\n') {
        ++m_line;
        m_column = 1;
    } else {
        ++m_column;
    }
    return c;
}

SourceRange Lexer::here() const
{
    return {m_line, m_column, m_line, m_column};
}

void Lexer::skipBlanksAndComments()
{
    for (;;) {
        char c = peek();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            get();
        } else if (c == '(' && peek(1) == '*') {
            SourceRange start = here();
            get();
            get();
            int depth = 1;
            while (depth > 0) {
                if (m_pos >= m_src.size()) {
                    m_diag.error(start, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"(*"});
                    m_failed = true;
                    return;
                }
                if (peek() == '(' && peek(1) == '*') {
                    get();
                    get();
                    ++depth;
                } else if (peek() == '*' && peek(1) == ')') {
                    get();
                    get();
                    --depth;
                } else {
                    get();
                }
            }
        } else if (c == '/' && peek(1) == '*') {
            SourceRange start = here();
            get();
            get();
            while (!(peek() == '*' && peek(1) == '/')) {
                if (m_pos >= m_src.size()) {
                    m_diag.error(start, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"/*"});
                    m_failed = true;
                    return;
                }
                get();
            }
            get();
            get();
        } else if (c == '/' && peek(1) == '/') {
            while (m_pos < m_src.size() && peek() != '\n')
                get();
        } else if (c == '{') {
            SourceRange start = here();
            while (m_pos < m_src.size() && peek() != '}')
                get();
            SourceRange end = here();
            if (m_pos >= m_src.size()) {
                m_diag.error(start, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"{"});
                m_failed = true;
                return;
            }
            get();
            m_diag.warning(joinRanges(start, end), msg::UnrecognizedPragma.code,
                           msg::UnrecognizedPragma.text);
        } else {
            return;
        }
    }
}

bool Lexer::lexNumber(Token &t)
{
    std::string digits;
    while (isDigit(peek()) || peek() == '_') {
        char c = get();
        if (c != '_')
            digits += c;
    }
    if (peek() == '#') {
        // Based integer: 2#, 8#, 16#.
        get();
        int base = 0;
        try {
            base = std::stoi(digits);
        } catch (...) {
            base = 0;
        }
        std::string value;
        while (isIdentChar(peek())) {
            char c = get();
            if (c != '_')
                value += c;
        }
        bool ok = base == 2 || base == 8 || base == 16;
        for (char c : value) {
            int d = isDigit(c) ? c - '0' : (std::isalpha(static_cast<unsigned char>(c)) ? std::toupper(c) - 'A' + 10 : 99);
            if (d >= base)
                ok = false;
        }
        if (!ok || value.empty()) {
            t.range.lastColumn = m_column - 1;
            m_diag.error(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {digits + "#" + value});
            m_failed = true;
            return false;
        }
        t.kind = Tok::Integer;
        t.text = upper(value);
        t.base = base;
        return true;
    }
    bool real = false;
    if (peek() == '.' && isDigit(peek(1))) {
        real = true;
        digits += get();
        while (isDigit(peek()) || peek() == '_') {
            char c = get();
            if (c != '_')
                digits += c;
        }
    }
    if ((peek() == 'E' || peek() == 'e') &&
        (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
        real = true;
        digits += 'E';
        get();
        if (peek() == '+' || peek() == '-')
            digits += get();
        while (isDigit(peek()))
            digits += get();
    }
    t.kind = real ? Tok::Real : Tok::Integer;
    t.text = digits;
    t.base = 10;
    return true;
}

void Lexer::lexString(Token &t, char quote)
{
    get(); // opening quote
    std::string value;
    for (;;) {
        char c = peek();
        if (c == '\0' || c == '\n' || c == '\r') {
            m_diag.error(t.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text,
                         {std::string(1, quote)});
            m_failed = true;
            return;
        }
        get();
        if (c == quote)
            break;
        if (c != '$') {
            value += c;
            continue;
        }
        char e = get();
        switch (std::toupper(static_cast<unsigned char>(e))) {
        case '$': value += '$'; break;
        case '\'': value += '\''; break;
        case '"': value += '"'; break;
        case 'L':
        case 'N': value += '\n'; break;
        case 'P': value += '\f'; break;
        case 'R': value += '\r'; break;
        case 'T': value += '\t'; break;
        default:
            if (std::isxdigit(static_cast<unsigned char>(e)) && std::isxdigit(static_cast<unsigned char>(peek()))) {
                std::string hex{e, get()};
                value += static_cast<char>(std::stoi(hex, nullptr, 16));
            } else {
                SourceRange r = here();
                m_diag.error(r, msg::InvalidValue.code, msg::InvalidValue.text, {std::string("$") + e});
                m_failed = true;
                return;
            }
        }
    }
    t.kind = quote == '"' ? Tok::WString : Tok::String;
    t.text = value;
}

std::vector<Token> Lexer::tokenize()
{
    std::vector<Token> out;
    for (;;) {
        skipBlanksAndComments();
        if (m_failed)
            break;
        Token t;
        t.range = here();
        std::size_t start = m_pos;
        char c = peek();
        if (c == '\0' && m_pos < m_src.size()) {
            t.range.lastColumn = t.range.firstColumn;
            m_diag.error(t.range, msg::UnexpectedToken.code, msg::UnexpectedToken.text, {"NUL"});
            m_failed = true;
            break;
        }
        if (c == '\0') {
            t.kind = Tok::End;
            t.text = "END_OF_FILE";
            out.push_back(t);
            return out;
        }
        if (isIdentStart(c)) {
            std::string word;
            while (isIdentChar(peek()))
                word += get();
            // Names with "__" are the generated code's own; a few others are
            // macros the C compilers predefine.
            static const char *const predefined[] = {"_LP64", "_ILP32", "_STDC_PREDEF_H"};
            bool clash = false;
            for (const char *p : predefined)
                clash = clash || upper(word) == p;
            if (!m_allowReserved && (word.find("__") != std::string::npos || clash)) {
                t.range.lastColumn = m_column - 1;
                m_diag.error(t.range, msg::IdentifierExpected.code, msg::IdentifierExpected.text, {word});
                m_failed = true;
                break;
            }
            if (peek() == '#' && !(word.size() > 0 && isDigit(word[0]))) {
                // Typed literal: TYPE#value.
                get();
                std::string value;
                const std::string prefix = upper(word);
                if (peek() == '-' || peek() == '+')
                    value += get();
                for (;;) {
                    char v = peek();
                    // TYPE#base#digits: the base is a decimal number before a second '#'.
                    const bool baseMark = v == '#' && !value.empty() &&
                                          std::all_of(value.begin(), value.end(), [](char d) { return isDigit(d); });
                    if (isIdentChar(v) || v == '.' || v == ':' || baseMark ||
                        (v == '-' && isDatePrefix(prefix)) ||
                        ((v == '+' || v == '-') && (value.size() && (value.back() == 'E' || value.back() == 'e')) &&
                         prefix.find("REAL") != std::string::npos)) {
                        value += get();
                    } else if (v == '\'' && value.empty()) {
                        Token s;
                        s.range = here();
                        lexString(s, '\'');
                        if (m_failed)
                            return out;
                        value = s.text;
                        t.base = -1; // string payload
                        break;
                    } else {
                        break;
                    }
                }
                t.kind = Tok::TypedLiteral;
                t.prefix = prefix;
                t.text = value;
            } else {
                t.kind = Tok::Identifier;
                t.text = upper(word);
            }
        } else if (isDigit(c)) {
            if (!lexNumber(t))
                break;
        } else if (c == '\'' || c == '"') {
            lexString(t, c);
            if (m_failed)
                break;
        } else if (c == '%') {
            get();
            std::string addr = "%";
            while (isIdentChar(peek()) || (peek() == '.' && isDigit(peek(1))))
                addr += get();
            t.kind = Tok::Address;
            t.text = upper(addr);
        } else {
            static const char *const twoChar[] = {":=", "=>", "<=", ">=", "<>", "**", ".."};
            std::string sym;
            for (const char *s : twoChar)
                if (peek() == s[0] && peek(1) == s[1])
                    sym = s;
            if (sym.empty()) {
                static const std::string single = "+-*/=<>()[],;:.^&#";
                if (single.find(c) == std::string::npos) {
                    t.range.lastColumn = t.range.firstColumn;
                    std::string shown(1, c);
                    if (static_cast<unsigned char>(c) >= 0x80 || c < 0x20)
                        shown = "?";
                    m_diag.error(t.range, msg::UnexpectedToken.code, msg::UnexpectedToken.text, {shown});
                    m_failed = true;
                    break;
                }
                sym = std::string(1, c);
            }
            for (std::size_t i = 0; i < sym.size(); ++i)
                get();
            t.kind = Tok::Symbol;
            t.text = sym;
        }
        t.raw = m_src.substr(start, m_pos - start);
        t.range.lastLine = m_line;
        t.range.lastColumn = m_column - 1;
        out.push_back(t);
    }
    Token end;
    end.kind = Tok::End;
    end.text = "END_OF_FILE";
    end.range = here();
    out.push_back(end);
    return out;
}

} // namespace orbit
