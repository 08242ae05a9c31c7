// Tokens of IEC 61131-3 structured text.
#pragma once

#include "diagnostics.h"

#include <string>
#include <vector>

namespace orbit {

enum class Tok {
    Identifier,   // text upper-cased in `text`, as written in `raw`
    Integer,      // value in `text` (digits, base prefix removed), base in `base`
    Real,
    String,       // decoded bytes in `text`
    WString,
    TypedLiteral, // TYPE#value: type in `prefix`, value text in `text`
    Address,      // %IX0.0 upper-cased in `text`
    Symbol,       // operators and punctuation in `text`
    End,
};

struct Token {
    Tok kind = Tok::End;
    std::string text;
    std::string raw;
    std::string prefix;
    int base = 10;
    SourceRange range;
};

class Lexer {
public:
    // allowReserved admits identifiers with "__", which only the built-in
    // prelude may use.
    Lexer(const std::string &source, Diagnostics &diagnostics, bool allowReserved = false);
    std::vector<Token> tokenize();

private:
    char peek(std::size_t ahead = 0) const;
    char get();
    SourceRange here() const;
    void skipBlanksAndComments();
    bool lexNumber(Token &t);
    void lexString(Token &t, char quote);
    bool fail() const { return m_failed; }

    std::string m_src;
    Diagnostics &m_diag;
    bool m_allowReserved;
    std::size_t m_pos = 0;
    int m_line = 1;
    int m_column = 1;
    bool m_failed = false;
};

std::string upper(const std::string &s);

} // namespace orbit
