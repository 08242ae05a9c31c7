#include "parser.h"

#include "messages.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orbit {

namespace {

const std::set<std::string> &reservedWords()
{
    static const std::set<std::string> words = {
        "IF", "THEN", "ELSIF", "ELSE", "END_IF", "CASE", "OF", "END_CASE", "FOR", "TO", "BY", "DO",
        "END_FOR", "WHILE", "END_WHILE", "REPEAT", "UNTIL", "END_REPEAT", "EXIT", "RETURN",
        "VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_INOUT", "VAR_TEMP", "VAR_EXTERNAL",
        "VAR_GLOBAL", "END_VAR", "CONSTANT", "RETAIN", "PERSISTENT", "NON_RETAIN", "AT",
        "FUNCTION", "END_FUNCTION", "FUNCTION_BLOCK", "END_FUNCTION_BLOCK", "PROGRAM",
        "END_PROGRAM", "TYPE", "END_TYPE", "STRUCT", "END_STRUCT", "ARRAY", "CONFIGURATION",
        "END_CONFIGURATION", "RESOURCE", "END_RESOURCE", "ON", "TASK", "WITH", "NAMESPACE",
        "END_NAMESPACE", "AND", "OR", "XOR", "NOT", "MOD", "TRUE", "FALSE", "REF_TO", "INITIAL_STEP", "END_STEP",
        "TRANSITION", "END_TRANSITION", "END_ACTION"};
    return words;
}

// IL operators that may open an instruction-list line.
const std::set<std::string> &ilOperators()
{
    static const std::set<std::string> ops = {
        "LD", "LDN", "ST", "STN", "S", "R", "AND", "ANDN", "OR", "ORN", "XOR", "XORN", "ADD", "SUB",
        "MUL", "DIV", "MOD", "GT", "GE", "EQ", "NE", "LE", "LT", "JMP", "JMPC", "JMPCN", "CAL",
        "CALC", "CALCN", "RET", "RETC", "RETCN", "NOT"};
    return ops;
}

long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool readUnsigned(const std::string &s, long long &out)
{
    if (s.empty() || s.size() > 12)
        return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool readClock(const std::string &text, long long &seconds, long long &nanos)
{
    // hh:mm:ss[.fraction]
    std::size_t c1 = text.find(':');
    std::size_t c2 = c1 == std::string::npos ? c1 : text.find(':', c1 + 1);
    if (c2 == std::string::npos)
        return false;
    long long h = 0, m = 0, s = 0;
    std::string secText = text.substr(c2 + 1);
    std::string frac;
    std::size_t dot = secText.find('.');
    if (dot != std::string::npos) {
        frac = secText.substr(dot + 1);
        secText = secText.substr(0, dot);
    }
    if (!readUnsigned(text.substr(0, c1), h) || !readUnsigned(text.substr(c1 + 1, c2 - c1 - 1), m) ||
        !readUnsigned(secText, s) || h > 23 || m > 59 || s > 59)
        return false;
    nanos = 0;
    if (!frac.empty()) {
        if (frac.size() > 9)
            frac.resize(9);
        long long f = 0;
        if (!readUnsigned(frac, f))
            return false;
        for (std::size_t i = frac.size(); i < 9; ++i)
            f *= 10;
        nanos = f;
    }
    seconds = h * 3600 + m * 60 + s;
    return true;
}

} // namespace

bool parseTimeLiteral(const std::string &textIn, long long &seconds, long long &nanos)
{
    std::string text = upper(textIn);
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size())
        return false;
    long double total = 0; // nanoseconds
    while (i < text.size()) {
        std::size_t start = i;
        while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
            ++i;
        if (start == i)
            return false;
        long double number = 0;
        try {
            number = std::stold(text.substr(start, i - start));
        } catch (...) {
            return false;
        }
        std::size_t unitStart = i;
        while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z')
            ++i;
        std::string unit = text.substr(unitStart, i - unitStart);
        long double scale = 0;
        if (unit == "D") scale = 86400e9L;
        else if (unit == "H") scale = 3600e9L;
        else if (unit == "M") scale = 60e9L;
        else if (unit == "S") scale = 1e9L;
        else if (unit == "MS") scale = 1e6L;
        else if (unit == "US") scale = 1e3L;
        else if (unit == "NS") scale = 1;
        else return false;
        total += number * scale;
    }
    if (total > 9.2e18L)
        return false;
    long long ns = static_cast<long long>(std::llround(total));
    if (negative)
        ns = -ns;
    seconds = ns / 1000000000LL;
    nanos = ns % 1000000000LL;
    if (nanos < 0) {
        nanos += 1000000000LL;
        seconds -= 1;
    }
    return true;
}

bool parseTimeOfDay(const std::string &text, long long &seconds, long long &nanos)
{
    return readClock(text, seconds, nanos);
}

bool parseDate(const std::string &text, long long &seconds)
{
    std::size_t d1 = text.find('-');
    std::size_t d2 = d1 == std::string::npos ? d1 : text.find('-', d1 + 1);
    if (d2 == std::string::npos)
        return false;
    long long y = 0, m = 0, d = 0;
    if (!readUnsigned(text.substr(0, d1), y) || !readUnsigned(text.substr(d1 + 1, d2 - d1 - 1), m) ||
        !readUnsigned(text.substr(d2 + 1), d) || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    static const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > monthDays[m - 1] || (m == 2 && d == 29 && !leap))
        return false;
    seconds = daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400LL;
    return true;
}

bool parseDateAndTime(const std::string &text, long long &seconds, long long &nanos)
{
    // yyyy-mm-dd-hh:mm:ss[.f]
    std::size_t d1 = text.find('-');
    std::size_t d2 = d1 == std::string::npos ? d1 : text.find('-', d1 + 1);
    std::size_t d3 = d2 == std::string::npos ? d2 : text.find('-', d2 + 1);
    if (d3 == std::string::npos)
        return false;
    long long day = 0, clock = 0;
    if (!parseDate(text.substr(0, d3), day) || !readClock(text.substr(d3 + 1), clock, nanos))
        return false;
    seconds = day + clock;
    return true;
}

Parser::Parser(std::vector<Token> tokens, Program &program, Diagnostics &diagnostics, bool prelude, bool library)
    : m_tokens(std::move(tokens)), m_program(program), m_diag(diagnostics), m_prelude(prelude), m_library(library)
{
    if (m_tokens.empty() || m_tokens.back().kind != Tok::End) {
        Token end;
        end.kind = Tok::End;
        end.text = "END_OF_FILE";
        m_tokens.push_back(end);
    }
}

const Token &Parser::peek(std::size_t ahead) const
{
    std::size_t i = std::min(m_pos + ahead, m_tokens.size() - 1);
    return m_tokens[i];
}

const Token &Parser::next()
{
    const Token &t = m_tokens[std::min(m_pos, m_tokens.size() - 1)];
    if (m_pos < m_tokens.size() - 1)
        ++m_pos;
    return t;
}

bool Parser::isSymbol(const char *s, std::size_t ahead) const
{
    const Token &t = peek(ahead);
    return t.kind == Tok::Symbol && t.text == s;
}

bool Parser::isKeyword(const char *k, std::size_t ahead) const
{
    const Token &t = peek(ahead);
    return t.kind == Tok::Identifier && t.text == k;
}

bool Parser::acceptSymbol(const char *s)
{
    if (!isSymbol(s))
        return false;
    next();
    return true;
}

bool Parser::acceptKeyword(const char *k)
{
    if (!isKeyword(k))
        return false;
    next();
    return true;
}

std::string Parser::shown(const Token &t)
{
    if (t.kind == Tok::End)
        return "END_OF_FILE";
    if (t.kind == Tok::String || t.kind == Tok::WString)
        return t.raw;
    return t.raw.empty() ? t.text : t.raw;
}

void Parser::fail(const SourceRange &at, const char *code, const char *text, std::vector<std::string> args)
{
    m_diag.error(at, code, text, args);
    throw Failure{};
}

void Parser::failSyntax(const Token &at)
{
    if (at.kind == Tok::End)
        fail(at.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_OF_FILE"});
    fail(at.range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
}

void Parser::expectSymbol(const char *s)
{
    if (acceptSymbol(s))
        return;
    const Token &t = peek();
    if (std::string(s) == ";")
        fail(t.range, msg::SemicolonExpected.code, msg::SemicolonExpected.text, {shown(t)});
    fail(t.range, msg::Expected.code, msg::Expected.text, {s, shown(t)});
}

void Parser::expectKeyword(const char *k)
{
    if (acceptKeyword(k))
        return;
    const Token &t = peek();
    if (t.kind == Tok::End)
        fail(t.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {k});
    fail(t.range, msg::Expected.code, msg::Expected.text, {k, shown(t)});
}

bool Parser::isReservedWord(const std::string &w) const
{
    return reservedWords().count(w) > 0;
}

std::string Parser::expectIdentifier()
{
    const Token &t = peek();
    if (t.kind != Tok::Identifier || isReservedWord(t.text))
        fail(t.range, msg::IdentifierExpected.code, msg::IdentifierExpected.text, {shown(t)});
    next();
    return t.text;
}

bool Parser::parse()
{
    try {
        while (peek().kind != Tok::End) {
            const Token &t = peek();
            if (acceptKeyword("TYPE")) {
                parseTypeBlock();
            } else if (acceptKeyword("FUNCTION")) {
                parsePou(Pou::Function);
            } else if (acceptKeyword("FUNCTION_BLOCK")) {
                parsePou(Pou::FunctionBlock);
            } else if (acceptKeyword("PROGRAM")) {
                parsePou(Pou::Program);
            } else if (acceptKeyword("CONFIGURATION")) {
                parseConfiguration();
            } else {
                failSyntax(t);
            }
        }
    } catch (const Failure &) {
        return false;
    }
    return true;
}

// ---- declarations -------------------------------------------------------------------

void Parser::parseTypeBlock()
{
    while (!isKeyword("END_TYPE")) {
        if (peek().kind == Tok::End)
            fail(peek().range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_TYPE"});
        auto *decl = m_program.make<TypeDecl>();
        decl->range = peek().range;
        decl->name = expectIdentifier();
        decl->prelude = m_prelude;
        expectSymbol(":");
        decl->spec = parseTypeSpec();
        if (acceptSymbol(":="))
            decl->init = parseInitializer();
        expectSymbol(";");
        m_program.types.push_back(decl);
    }
    next();
}

TypeSpec *Parser::parseEnumSpec()
{
    auto *spec = m_program.make<TypeSpec>();
    spec->kind = TypeSpec::Enum;
    spec->range = peek().range;
    expectSymbol("(");
    do {
        if (isSymbol(")") && !spec->enumerators.empty())
            break; // a trailing comma, as library declarations write it
        SourceRange r = peek().range;
        std::string label = expectIdentifier();
        Expr *value = nullptr;
        if (acceptSymbol(":="))
            value = parseExpression();
        spec->enumerators.emplace_back(label, value);
        spec->enumeratorRanges.push_back(r);
    } while (acceptSymbol(","));
    spec->range = joinRanges(spec->range, peek().range);
    expectSymbol(")");
    return spec;
}

TypeSpec *Parser::parseTypeSpec()
{
    if (++m_nesting > kMaxNesting)
        fail(peek().range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};

    const Token &t = peek();
    auto *spec = m_program.make<TypeSpec>();
    spec->range = t.range;
    if (isSymbol("("))
        return parseEnumSpec();
    if (acceptKeyword("STRUCT")) {
        spec->kind = TypeSpec::Struct;
        while (!isKeyword("END_STRUCT")) {
            if (peek().kind == Tok::End)
                fail(peek().range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_STRUCT"});
            std::vector<std::pair<std::string, SourceRange>> names;
            do {
                SourceRange r = peek().range;
                names.emplace_back(expectIdentifier(), r);
            } while (acceptSymbol(","));
            expectSymbol(":");
            TypeSpec *memberSpec = parseTypeSpec();
            Expr *init = nullptr;
            if (acceptSymbol(":="))
                init = parseInitializer();
            expectSymbol(";");
            for (auto &n : names) {
                auto *v = m_program.make<VarDecl>();
                v->name = n.first;
                v->range = n.second;
                v->spec = memberSpec;
                v->init = init;
                spec->members.push_back(v);
            }
        }
        next();
        return spec;
    }
    if (acceptKeyword("ARRAY")) {
        spec->kind = TypeSpec::Array;
        expectSymbol("[");
        do {
            Expr *low = parseExpression();
            expectSymbol("..");
            Expr *high = parseExpression();
            spec->dims.emplace_back(low, high);
        } while (acceptSymbol(","));
        expectSymbol("]");
        expectKeyword("OF");
        spec->element = parseTypeSpec();
        spec->range = joinRanges(spec->range, spec->element->range);
        return spec;
    }
    if (acceptKeyword("REF_TO")) {
        spec->kind = TypeSpec::Ref;
        spec->element = parseTypeSpec();
        return spec;
    }
    if (isKeyword("POINTER") && isKeyword("TO", 1)) {
        next();
        next();
        spec->kind = TypeSpec::Ref;
        spec->element = parseTypeSpec();
        return spec;
    }
    if (t.kind != Tok::Identifier || isReservedWord(t.text))
        fail(t.range, msg::TypeExpected.code, msg::TypeExpected.text, {shown(t)});
    next();
    spec->name = t.text;
    if ((t.text == "STRING" || t.text == "WSTRING") && (isSymbol("(") || isSymbol("["))) {
        const bool round = isSymbol("(");
        next();
        Expr *size = parseExpression();
        // The checks give the string type its length.
        spec->dims.emplace_back(size, nullptr);
        expectSymbol(round ? ")" : "]");
        return spec;
    }
    if (isSymbol("(") && t.text != "STRING") {
        // Subrange: INT (0..100)
        next();
        Expr *low = parseExpression();
        expectSymbol("..");
        Expr *high = parseExpression();
        expectSymbol(")");
        auto *base = m_program.make<TypeSpec>();
        *base = *spec;
        spec->kind = TypeSpec::Subrange;
        spec->element = base;
        spec->dims.emplace_back(low, high);
    }
    return spec;
}

Expr *Parser::parseInitializer()
{
    if (++m_nesting > kMaxNesting)
        fail(peek().range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};

    if (isSymbol("[")) {
        auto *e = m_program.make<Expr>();
        e->kind = Expr::ArrayInit;
        e->range = next().range;
        if (!isSymbol("]")) {
            do {
                if (peek().kind == Tok::Integer && isSymbol("(", 1)) {
                    auto *rep = m_program.make<Expr>();
                    rep->kind = Expr::Repeat;
                    rep->range = peek().range;
                    Expr *count = parseLiteral(next());
                    rep->intValue = count->intValue;
                    next(); // (
                    rep->base = isSymbol(")") ? nullptr : parseInitializer();
                    rep->range = joinRanges(rep->range, peek().range);
                    expectSymbol(")");
                    e->indexes.push_back(rep);
                } else {
                    e->indexes.push_back(parseInitializer());
                }
            } while (acceptSymbol(","));
        }
        e->range = joinRanges(e->range, peek().range);
        expectSymbol("]");
        return e;
    }
    if (isSymbol("(") && peek(1).kind == Tok::Identifier && isSymbol(":=", 2)) {
        auto *e = m_program.make<Expr>();
        e->kind = Expr::StructInit;
        e->range = next().range;
        do {
            CallArg a;
            a.nameRange = peek().range;
            a.name = expectIdentifier();
            expectSymbol(":=");
            a.value = parseInitializer();
            e->args.push_back(a);
        } while (acceptSymbol(","));
        e->range = joinRanges(e->range, peek().range);
        expectSymbol(")");
        return e;
    }
    return parseExpression();
}

void Parser::parseVarBlock(std::vector<VarDecl *> &into)
{
    const Token &head = next();
    VarKind kind = VarKind::Local;
    if (head.text == "VAR_INPUT") kind = VarKind::Input;
    else if (head.text == "VAR_OUTPUT") kind = VarKind::Output;
    else if (head.text == "VAR_IN_OUT" || head.text == "VAR_INOUT") kind = VarKind::InOut;
    else if (head.text == "VAR_TEMP") kind = VarKind::Temp;
    else if (head.text == "VAR_EXTERNAL") kind = VarKind::External;
    else if (head.text == "VAR_GLOBAL") kind = VarKind::Global;
    bool constant = false, retain = false;
    for (;;) {
        if (acceptKeyword("CONSTANT"))
            constant = true;
        else if (acceptKeyword("RETAIN") || acceptKeyword("PERSISTENT"))
            retain = true;
        else if (acceptKeyword("NON_RETAIN"))
            retain = false;
        else
            break;
    }
    while (!isKeyword("END_VAR")) {
        const Token &first = peek();
        if (first.kind == Tok::End)
            fail(first.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_VAR"});
        std::vector<VarDecl *> group;
        do {
            auto *v = m_program.make<VarDecl>();
            v->range = peek().range;
            v->name = expectIdentifier();
            if (kind == VarKind::External && isSymbol(".")) {
                next();
                v->qualifier = v->name;
                SourceRange last = peek().range;
                v->name = expectIdentifier();
                v->range = joinRanges(v->range, last);
            }
            v->kind = kind;
            v->constant = constant;
            v->retain = retain;
            group.push_back(v);
        } while (acceptSymbol(","));
        if (acceptKeyword("AT")) {
            const Token &a = peek();
            if (a.kind != Tok::Address)
                fail(a.range, msg::AddressMalformed.code, msg::AddressMalformed.text, {shown(a)});
            next();
            for (VarDecl *v : group) {
                v->located = true;
                v->location.text = a.text;
            }
        }
        expectSymbol(":");
        TypeSpec *spec = parseTypeSpec();
        if (isKeyword("R_EDGE") || isKeyword("F_EDGE"))
            next();
        Expr *init = nullptr;
        if (acceptSymbol(":="))
            init = parseInitializer();
        expectSymbol(";");
        for (VarDecl *v : group) {
            v->spec = spec;
            v->init = init;
            into.push_back(v);
        }
    }
    next(); // END_VAR
}

void Parser::parseVarBlocks(std::vector<VarDecl *> &into, bool globalsOnly)
{
    static const char *const heads[] = {"VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_INOUT",
                                        "VAR_TEMP", "VAR_EXTERNAL", "VAR_GLOBAL"};
    for (;;) {
        bool found = false;
        for (const char *h : heads)
            if (isKeyword(h) && (!globalsOnly || std::string(h) == "VAR_GLOBAL"))
                found = true;
        if (!found)
            return;
        parseVarBlock(into);
    }
}

void Parser::parsePou(Pou::Kind kind)
{
    auto *pou = m_program.make<Pou>();
    pou->kind = kind;
    pou->prelude = m_prelude;
    pou->library = m_library;
    pou->range = m_tokens[m_pos - 1].range;
    static const std::set<std::string> modifiers = {"ABSTRACT", "FINAL", "PUBLIC", "PRIVATE", "PROTECTED", "INTERNAL"};
    if (kind == Pou::FunctionBlock && peek().kind == Tok::Identifier && modifiers.count(peek().text) &&
        peek(1).kind == Tok::Identifier)
        next(); // an access or inheritance modifier: no meaning without methods
    pou->nameRange = peek().range;
    pou->name = expectIdentifier();
    if (kind == Pou::FunctionBlock && acceptKeyword("EXTENDS")) {
        pou->extendsRange = peek().range;
        pou->extends = expectIdentifier();
    }
    if (kind == Pou::FunctionBlock && isKeyword("IMPLEMENTS"))
        failSyntax(peek()); // interfaces and methods are not part of this subset
    if (kind == Pou::Function) {
        expectSymbol(":");
        pou->returnSpec = parseTypeSpec();
    }
    m_currentPou = pou;
    parseVarBlocks(pou->vars, false);
    for (VarDecl *v : pou->vars)
        if (v->kind == VarKind::Global)
            fail(v->range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    const char *end = kind == Pou::Function ? "END_FUNCTION"
                      : kind == Pou::FunctionBlock ? "END_FUNCTION_BLOCK" : "END_PROGRAM";
    pou->bodyFirstLine = peek().range.firstLine;
    if (kind != Pou::Function && atChartElement())
        parseChart(pou, end);
    else
        pou->body = parseStatements({end});
    pou->range = joinRanges(pou->range, peek().range);
    expectKeyword(end);
    m_program.pous.push_back(pou);
    m_currentPou = nullptr;
}

// ---- sequential function charts -----------------------------------------------------

bool Parser::atChartElement() const
{
    // STEP and ACTION may also be names of variables: a chart element is
    // "STEP name :" or "ACTION name :".
    const bool named = peek(1).kind == Tok::Identifier && isSymbol(":", 2);
    return isKeyword("INITIAL_STEP") || isKeyword("TRANSITION") || ((isKeyword("STEP") || isKeyword("ACTION")) && named);
}

std::vector<std::pair<std::string, SourceRange>> Parser::parseStepList()
{
    std::vector<std::pair<std::string, SourceRange>> names;
    if (acceptSymbol("(")) {
        do {
            SourceRange r = peek().range;
            names.emplace_back(expectIdentifier(), r);
        } while (acceptSymbol(","));
        expectSymbol(")");
    } else {
        SourceRange r = peek().range;
        names.emplace_back(expectIdentifier(), r);
    }
    return names;
}

void Parser::parseChart(Pou *pou, const char *end)
{
    pou->sfc = true;
    while (!isKeyword(end)) {
        const Token &t = peek();
        if (t.kind == Tok::End)
            fail(t.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {end});
        if (isKeyword("INITIAL_STEP") || isKeyword("STEP")) {
            auto *step = m_program.make<SfcStep>();
            step->initial = next().text == "INITIAL_STEP";
            step->range = peek().range;
            step->spelled = peek().raw;
            step->name = expectIdentifier();
            expectSymbol(":");
            while (!isKeyword("END_STEP")) {
                SfcAssociation a;
                a.range = peek().range;
                a.action = expectIdentifier();
                expectSymbol("(");
                if (!isSymbol(")")) {
                    const Token &q = peek();
                    if (q.kind == Tok::Identifier) {
                        a.qualifier = q.text;
                        next();
                        if (acceptSymbol(","))
                            a.time = parseExpression();
                    } else {
                        a.time = parseExpression();
                    }
                }
                expectSymbol(")");
                expectSymbol(";");
                static const std::set<std::string> qualifiers = {"", "N", "S", "R", "P", "P0", "P1", "L", "D", "SD", "DS", "SL"};
                if (!qualifiers.count(a.qualifier))
                    fail(a.range, "C0412", "'%s' is not a valid action association list.", {a.qualifier});
                step->associations.push_back(a);
            }
            next();
            pou->steps.push_back(step);
        } else if (acceptKeyword("TRANSITION")) {
            auto *tr = m_program.make<SfcTransition>();
            tr->range = t.range;
            if (peek().kind == Tok::Identifier && !isKeyword("FROM"))
                expectIdentifier(); // an optional transition name
            if (acceptSymbol("(")) {
                // (PRIORITY := n): the text order decides here.
                expectIdentifier();
                expectSymbol(":=");
                parseExpression();
                expectSymbol(")");
            }
            expectKeyword("FROM");
            tr->from = parseStepList();
            expectKeyword("TO");
            tr->to = parseStepList();
            expectSymbol(":=");
            tr->condition = parseExpression();
            expectSymbol(";");
            tr->range = joinRanges(tr->range, peek().range);
            expectKeyword("END_TRANSITION");
            pou->transitions.push_back(tr);
        } else if (acceptKeyword("ACTION")) {
            auto *action = m_program.make<SfcAction>();
            action->range = peek().range;
            action->name = expectIdentifier();
            expectSymbol(":");
            action->body = parseStatements({"END_ACTION"});
            next();
            pou->actions.push_back(action);
        } else {
            failSyntax(t);
        }
    }
}

// ---- configuration ------------------------------------------------------------------

void Parser::parseConfiguration()
{
    Configuration &c = m_program.config;
    if (c.present)
        failSyntax(m_tokens[m_pos - 1]);
    c.present = true;
    c.range = m_tokens[m_pos - 1].range;
    c.name = expectIdentifier();
    for (;;) {
        if (acceptKeyword("NAMESPACE")) {
            SourceRange r = peek().range;
            const Token &nameTok = peek();
            std::string ns;
            if (nameTok.kind == Tok::Identifier && !isReservedWord(nameTok.text)) {
                ns = nameTok.text;
                next();
            } else {
                fail(r, msg::IdentifierExpected.code, msg::IdentifierExpected.text, {shown(nameTok)});
            }
            std::vector<VarDecl *> vars;
            parseVarBlocks(vars, true);
            expectKeyword("END_NAMESPACE");
            for (VarDecl *v : vars) {
                v->nameSpace = ns;
                c.globals.push_back(v);
            }
        } else if (isKeyword("VAR_GLOBAL")) {
            parseVarBlocks(c.globals, true);
        } else if (acceptKeyword("RESOURCE")) {
            parseResource();
        } else if (isKeyword("TASK")) {
            parseTask();
        } else if (isKeyword("PROGRAM")) {
            parseProgramInstance();
        } else {
            break;
        }
    }
    expectKeyword("END_CONFIGURATION");
}

void Parser::parseResource()
{
    Configuration &c = m_program.config;
    c.resourceName = expectIdentifier();
    if (acceptKeyword("ON"))
        expectIdentifier();
    for (;;) {
        if (isKeyword("VAR_GLOBAL"))
            parseVarBlocks(c.globals, true);
        else if (isKeyword("TASK"))
            parseTask();
        else if (isKeyword("PROGRAM"))
            parseProgramInstance();
        else
            break;
    }
    expectKeyword("END_RESOURCE");
    acceptSymbol(";");
}

void Parser::parseTask()
{
    Task task;
    task.range = next().range;
    const Token &nameTok = peek();
    task.name = expectIdentifier();
    task.displayName = nameTok.raw;
    expectSymbol("(");
    bool haveInterval = false, haveSingle = false;
    if (!isSymbol(")")) {
        do {
            const Token &p = peek();
            std::string param = expectIdentifier();
            expectSymbol(":=");
            if (param == "SINGLE" && (isSymbol(",") || isSymbol(")"))) {
                haveSingle = true; // an event task whose signal is not set
                continue;
            }
            Expr *value = parseExpression();
            if (param == "INTERVAL") {
                haveInterval = true;
                if (value->kind != Expr::TimeLit)
                    fail(value->range, msg::InvalidValue.code, msg::InvalidValue.text, {"INTERVAL"});
                task.intervalNanos = value->timeSeconds * 1000000000LL + value->timeNanos;
            } else if (param == "PRIORITY" || param == "SINGLE") {
                if (value->kind != Expr::IntLit)
                    fail(value->range, msg::InvalidValue.code, msg::InvalidValue.text, {param});
                if (param == "PRIORITY") {
                    task.priority = static_cast<long long>(value->intValue);
                } else {
                    haveSingle = true;
                    task.event = static_cast<long long>(value->intValue);
                }
            } else {
                fail(p.range, msg::InvalidParameter.code, msg::InvalidParameter.text, {param, "TASK", task.name});
            }
        } while (acceptSymbol(","));
    }
    expectSymbol(")");
    expectSymbol(";");
    task.kind = haveSingle ? Task::Event : haveInterval ? Task::Cyclic : Task::Freewheeling;
    task.range = joinRanges(task.range, m_tokens[m_pos - 1].range);
    m_program.config.tasks.push_back(task);
}

void Parser::parseProgramInstance()
{
    ProgramInstance inst;
    inst.range = next().range;
    acceptKeyword("RETAIN") || acceptKeyword("NON_RETAIN");
    inst.name = expectIdentifier();
    if (acceptKeyword("WITH"))
        inst.task = expectIdentifier();
    expectSymbol(":");
    inst.pouName = expectIdentifier();
    if (isSymbol("(")) {
        // Parameter connections are not part of this subset.
        failSyntax(peek());
    }
    inst.range = joinRanges(inst.range, peek().range);
    expectSymbol(";");
    m_program.config.instances.push_back(inst);
}

// ---- statements ---------------------------------------------------------------------

bool Parser::atCaseLabel() const
{
    const Token &t = peek();
    if (t.kind == Tok::Integer || t.kind == Tok::TypedLiteral || (t.kind == Tok::Symbol && t.text == "-"))
        return true;
    if (t.kind != Tok::Identifier || isReservedWord(t.text))
        return false;
    return isSymbol(":", 1) || isSymbol(",", 1) || isSymbol("..", 1);
}

std::vector<Stmt *> Parser::parseStatements(std::initializer_list<const char *> terminators, bool caseBody)
{
    std::vector<Stmt *> out;
    for (;;) {
        for (const char *t : terminators)
            if (isKeyword(t))
                return out;
        if (caseBody && atCaseLabel())
            return out;
        if (peek().kind == Tok::End)
            fail(peek().range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {*terminators.begin()});
        out.push_back(parseStatement());
    }
}

void Parser::checkForInstructionList()
{
    const Token &t = peek();
    if (t.kind != Tok::Identifier)
        return;
    const Token &n = peek(1);
    // A label "name:" at the start of a statement belongs to IL.
    if (n.kind == Tok::Symbol && n.text == ":" && !isReservedWord(t.text))
        fail(joinRanges(t.range, n.range), msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    if (!ilOperators().count(t.text))
        return;
    if (n.range.firstLine != t.range.lastLine)
        return;
    const bool operand = (n.kind == Tok::Identifier && !isReservedWord(n.text)) || n.kind == Tok::Integer ||
                         n.kind == Tok::Real || n.kind == Tok::TypedLiteral || n.kind == Tok::String ||
                         n.kind == Tok::Address || (n.kind == Tok::Identifier && (n.text == "TRUE" || n.text == "FALSE"));
    if (operand)
        fail(joinRanges(t.range, n.range), msg::UnknownSyntax.code, msg::UnknownSyntax.text);
}

Stmt *Parser::parseStatement()
{
    if (++m_nesting > kMaxNesting)
        fail(peek().range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};

    checkForInstructionList();
    const Token &t = peek();
    if (isSymbol(";")) {
        auto *s = m_program.make<Stmt>();
        s->kind = Stmt::Empty;
        s->range = next().range;
        return s;
    }
    if (acceptKeyword("IF")) return parseIf();
    if (acceptKeyword("CASE")) return parseCase();
    if (acceptKeyword("FOR")) return parseFor();
    if (acceptKeyword("WHILE")) return parseWhile();
    if (acceptKeyword("REPEAT")) return parseRepeat();
    if (isKeyword("EXIT") || isKeyword("RETURN")) {
        auto *s = m_program.make<Stmt>();
        s->kind = isKeyword("EXIT") ? Stmt::Exit : Stmt::Return;
        s->range = next().range;
        s->range = joinRanges(s->range, peek().range);
        expectSymbol(";");
        return s;
    }
    if (t.kind != Tok::Identifier || isReservedWord(t.text)) {
        if (t.kind == Tok::End)
            fail(t.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_OF_FILE"});
        if (t.kind == Tok::Identifier)
            fail(t.range, msg::NotAStatement.code, msg::NotAStatement.text, {shown(t)});
        failSyntax(t);
    }
    Expr *target = parsePostfix();
    auto *s = m_program.make<Stmt>();
    s->range = target->range;
    if (acceptSymbol(":=")) {
        s->kind = Stmt::Assign;
        s->lhs = target;
        s->value = parseExpression();
    } else if (target->kind == Expr::Call) {
        s->kind = Stmt::Call;
        s->value = target;
    } else {
        const Token &n = peek();
        if (n.kind == Tok::Symbol && n.text == "=")
            fail(n.range, msg::Expected.code, msg::Expected.text, {":=", "="});
        fail(target->range, msg::NotAStatement.code, msg::NotAStatement.text, {shown(t)});
    }
    s->range = joinRanges(s->range, peek().range);
    expectSymbol(";");
    return s;
}

Stmt *Parser::parseIf()
{
    auto *s = m_program.make<Stmt>();
    s->kind = Stmt::If;
    s->range = m_tokens[m_pos - 1].range;
    for (;;) {
        SourceRange head = m_tokens[m_pos - 1].range;
        s->conditions.push_back(parseExpression());
        head = joinRanges(head, peek().range);
        expectKeyword("THEN");
        s->conditionRanges.push_back(head);
        s->branches.push_back(parseStatements({"ELSIF", "ELSE", "END_IF"}));
        if (acceptKeyword("ELSIF"))
            continue;
        if (isKeyword("ELSE")) {
            s->elseRange = next().range;
            s->hasElse = true;
            s->branches.push_back(parseStatements({"END_IF"}));
        }
        break;
    }
    s->range = joinRanges(s->range, peek().range);
    expectKeyword("END_IF");
    if (isSymbol(";"))
        s->range = joinRanges(s->range, next().range);
    return s;
}

Stmt *Parser::parseCase()
{
    auto *s = m_program.make<Stmt>();
    s->kind = Stmt::Case;
    s->range = m_tokens[m_pos - 1].range;
    s->value = parseExpression();
    expectKeyword("OF");
    while (!isKeyword("ELSE") && !isKeyword("END_CASE")) {
        if (peek().kind == Tok::End)
            fail(peek().range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_CASE"});
        CaseElement el;
        el.range = peek().range;
        do {
            CaseLabel label;
            label.low = parseExpression();
            if (acceptSymbol(".."))
                label.high = parseExpression();
            el.labels.push_back(label);
        } while (acceptSymbol(","));
        el.range = joinRanges(el.range, peek().range);
        expectSymbol(":");
        el.body = parseStatements({"ELSE", "END_CASE"}, true);
        // A statement list ends where the next label begins: labels are
        // expressions followed by ':' or ',' or '..'.
        s->cases.push_back(el);
    }
    if (s->cases.empty() && isKeyword("ELSE"))
        fail(peek().range, msg::NoCaseLabel.code, msg::NoCaseLabel.text);
    if (isKeyword("ELSE")) {
        s->elseRange = next().range;
        s->hasElse = true;
        s->body = parseStatements({"END_CASE"});
    }
    if (s->cases.empty())
        fail(peek().range, msg::NoCaseLabel.code, msg::NoCaseLabel.text);
    s->range = joinRanges(s->range, peek().range);
    expectKeyword("END_CASE");
    if (isSymbol(";"))
        s->range = joinRanges(s->range, next().range);
    return s;
}

Stmt *Parser::parseFor()
{
    auto *s = m_program.make<Stmt>();
    s->kind = Stmt::For;
    s->range = m_tokens[m_pos - 1].range;
    s->lhs = parsePostfix();
    expectSymbol(":=");
    s->value = parseExpression();
    expectKeyword("TO");
    s->to = parseExpression();
    if (acceptKeyword("BY"))
        s->by = parseExpression();
    s->conditionRanges.push_back(joinRanges(s->range, peek().range));
    expectKeyword("DO");
    s->body = parseStatements({"END_FOR"});
    s->range = joinRanges(s->range, peek().range);
    expectKeyword("END_FOR");
    if (isSymbol(";"))
        s->range = joinRanges(s->range, next().range);
    return s;
}

Stmt *Parser::parseWhile()
{
    auto *s = m_program.make<Stmt>();
    s->kind = Stmt::While;
    s->range = m_tokens[m_pos - 1].range;
    s->value = parseExpression();
    s->conditionRanges.push_back(joinRanges(s->range, peek().range));
    expectKeyword("DO");
    s->body = parseStatements({"END_WHILE"});
    s->range = joinRanges(s->range, peek().range);
    expectKeyword("END_WHILE");
    if (isSymbol(";"))
        s->range = joinRanges(s->range, next().range);
    return s;
}

Stmt *Parser::parseRepeat()
{
    auto *s = m_program.make<Stmt>();
    s->kind = Stmt::Repeat;
    s->range = m_tokens[m_pos - 1].range;
    s->conditionRanges.push_back(s->range);
    s->body = parseStatements({"UNTIL"});
    next();
    s->value = parseExpression();
    s->range = joinRanges(s->range, peek().range);
    expectKeyword("END_REPEAT");
    if (isSymbol(";"))
        s->range = joinRanges(s->range, next().range);
    return s;
}

// ---- expressions --------------------------------------------------------------------

Expr *Parser::finish(Expr *e)
{
    int depth = 0;
    if (e->base)
        depth = std::max(depth, e->base->depth);
    if (e->rhs)
        depth = std::max(depth, e->rhs->depth);
    for (Expr *i : e->indexes)
        depth = std::max(depth, i->depth);
    for (const CallArg &a : e->args)
        if (a.value)
            depth = std::max(depth, a.value->depth);
    e->depth = depth + 1;
    if (e->depth > kMaxTreeDepth)
        fail(e->range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    return e;
}

Expr *Parser::parseExpression()
{
    if (++m_nesting > kMaxNesting)
        fail(peek().range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
    struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};
    return parseBinary(0);
}

Expr *Parser::parseBinary(int level)
{
    // Lowest to highest precedence.
    static const std::vector<std::vector<const char *>> levels = {
        {"OR"}, {"XOR"}, {"AND", "&"}, {"=", "<>"}, {"<", ">", "<=", ">="}, {"+", "-"}, {"*", "/", "MOD"}, {"**"}};
    if (level >= static_cast<int>(levels.size()))
        return parseUnary();
    Expr *left = parseBinary(level + 1);
    for (;;) {
        const Token &t = peek();
        std::string op;
        for (const char *candidate : levels[level]) {
            if ((t.kind == Tok::Symbol || t.kind == Tok::Identifier) && t.text == candidate)
                op = candidate;
        }
        if (op.empty())
            return left;
        next();
        if (op == "&")
            op = "AND";
        auto *e = m_program.make<Expr>();
        e->kind = Expr::Binary;
        e->op = op;
        e->base = left;
        e->rhs = parseBinary(level + 1);
        e->range = joinRanges(left->range, e->rhs->range);
        left = finish(e);
    }
}

Expr *Parser::parseUnary()
{
    const Token &t = peek();
    if (isSymbol("-") || isSymbol("+") || isKeyword("NOT")) {
        if (++m_nesting > kMaxNesting)
            fail(t.range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
        struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};
        next();
        Expr *operand = parseUnary();
        if (t.text == "+")
            return operand;
        // Fold a minus into a following numeric literal so that -32768 fits INT.
        if (t.text == "-" && (operand->kind == Expr::IntLit || operand->kind == Expr::RealLit) &&
            operand->op.empty()) {
            operand->op = "-";
            operand->range = joinRanges(t.range, operand->range);
            return operand;
        }
        auto *e = m_program.make<Expr>();
        e->kind = Expr::Unary;
        e->op = t.text == "-" ? "-" : "NOT";
        e->base = operand;
        e->range = joinRanges(t.range, operand->range);
        return finish(e);
    }
    return parsePostfix();
}

void Parser::parseCallArgs(Expr *call)
{
    expectSymbol("(");
    if (isSymbol(")")) {
        call->range = joinRanges(call->range, next().range);
        return;
    }
    do {
        CallArg a;
        if (isKeyword("NOT") && peek(1).kind == Tok::Identifier && isSymbol("=>", 2)) {
            next();
            a.negated = true;
        }
        if (peek().kind == Tok::Identifier && (isSymbol(":=", 1) || isSymbol("=>", 1))) {
            a.nameRange = peek().range;
            a.name = next().text;
            a.output = next().text == "=>";
            if (a.output) {
                // An output may be left open: "Q =>".
                if (isSymbol(",") || isSymbol(")")) {
                    call->args.push_back(a);
                    continue;
                }
                a.value = parsePostfix();
            } else {
                a.value = parseExpression();
            }
        } else {
            a.value = parseExpression();
        }
        call->args.push_back(a);
    } while (acceptSymbol(","));
    call->range = joinRanges(call->range, peek().range);
    expectSymbol(")");
}

Expr *Parser::parsePostfix()
{
    Expr *e = parsePrimary();
    for (;;) {
        if (isSymbol(".")) {
            next();
            const Token &m = peek();
            if (m.kind != Tok::Identifier && m.kind != Tok::Integer)
                fail(m.range, msg::IdentifierExpected.code, msg::IdentifierExpected.text, {shown(m)});
            next();
            auto *mem = m_program.make<Expr>();
            mem->kind = Expr::Member;
            mem->base = e;
            mem->text = m.text;
            mem->spelled = m.raw;
            mem->range = joinRanges(e->range, m.range);
            e = finish(mem);
        } else if (isSymbol("[")) {
            next();
            auto *idx = m_program.make<Expr>();
            idx->kind = Expr::Index;
            idx->base = e;
            do {
                idx->indexes.push_back(parseExpression());
            } while (acceptSymbol(","));
            idx->range = joinRanges(e->range, peek().range);
            expectSymbol("]");
            e = finish(idx);
        } else if (isSymbol("^")) {
            auto *d = m_program.make<Expr>();
            d->kind = Expr::Deref;
            d->base = e;
            d->range = joinRanges(e->range, next().range);
            e = finish(d);
        } else if (isSymbol("(")) {
            if (++m_nesting > kMaxNesting)
                fail(peek().range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
            struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};
            auto *call = m_program.make<Expr>();
            call->kind = Expr::Call;
            call->range = e->range;
            if (e->kind == Expr::Name) {
                call->text = e->text;
                call->spelled = e->spelled;
            } else {
                call->base = e; // a call of an instance reached by a path
            }
            parseCallArgs(call);
            e = finish(call);
        } else {
            return e;
        }
    }
}

Expr *Parser::parseLiteral(const Token &t)
{
    auto *e = m_program.make<Expr>();
    e->range = t.range;
    switch (t.kind) {
    case Tok::Integer: {
        e->kind = Expr::IntLit;
        e->text = t.text;
        e->base = nullptr;
        unsigned long long v = 0;
        bool overflow = false;
        for (char c : t.text) {
            unsigned d = (c >= '0' && c <= '9') ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - 'A' + 10);
            unsigned long long nv = v * static_cast<unsigned long long>(t.base) + d;
            if ((nv - d) / static_cast<unsigned long long>(t.base) != v)
                overflow = true;
            v = nv;
        }
        if (overflow)
            fail(t.range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text, {shown(t), "ULINT"});
        e->intValue = v;
        e->baseNumber = t.base;
        break;
    }
    case Tok::Real:
        e->kind = Expr::RealLit;
        e->text = t.text;
        try {
            e->realValue = std::stod(t.text);
        } catch (...) {
            fail(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {shown(t)});
        }
        break;
    case Tok::String:
    case Tok::WString:
        e->kind = Expr::StringLit;
        e->text = t.text;
        if (t.kind == Tok::WString)
            e->literalType = "WSTRING";
        break;
    default:
        failSyntax(t);
    }
    return e;
}

Expr *Parser::parsePrimary()
{
    const Token &t = peek();
    switch (t.kind) {
    case Tok::Integer:
    case Tok::Real:
    case Tok::String:
    case Tok::WString:
        next();
        return parseLiteral(t);
    case Tok::TypedLiteral: {
        next();
        auto *e = m_program.make<Expr>();
        e->range = t.range;
        const std::string &p = t.prefix;
        if (p == "T" || p == "TIME" || p == "LT" || p == "LTIME") {
            e->kind = Expr::TimeLit;
            e->literalType = (p == "LT" || p == "LTIME") ? "LTIME" : "TIME";
            if (!parseTimeLiteral(t.text, e->timeSeconds, e->timeNanos))
                fail(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {shown(t)});
        } else if (p == "TOD" || p == "TIME_OF_DAY") {
            e->kind = Expr::TimeLit;
            e->literalType = "TOD";
            if (!parseTimeOfDay(t.text, e->timeSeconds, e->timeNanos))
                fail(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {shown(t)});
        } else if (p == "D" || p == "DATE") {
            e->kind = Expr::TimeLit;
            e->literalType = "DATE";
            if (!parseDate(t.text, e->timeSeconds))
                fail(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {shown(t)});
        } else if (p == "DT" || p == "DATE_AND_TIME") {
            e->kind = Expr::TimeLit;
            e->literalType = "DT";
            if (!parseDateAndTime(t.text, e->timeSeconds, e->timeNanos))
                fail(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {shown(t)});
        } else {
            e->kind = Expr::TypedLit;
            e->literalType = p;
            e->text = t.text;
            e->base = nullptr;
            e->baseNumber = t.base; // -1: string payload
        }
        return e;
    }
    case Tok::Identifier: {
        if (t.text == "TRUE" || t.text == "FALSE") {
            next();
            auto *e = m_program.make<Expr>();
            e->kind = Expr::BoolLit;
            e->range = t.range;
            e->intValue = t.text == "TRUE" ? 1 : 0;
            return e;
        }
        if (isReservedWord(t.text) && t.text != "NOT")
            fail(t.range, msg::ExpressionExpected.code, msg::ExpressionExpected.text, {shown(t)});
        next();
        auto *e = m_program.make<Expr>();
        e->kind = Expr::Name;
        e->text = t.text;
        e->spelled = t.raw;
        e->range = t.range;
        return e;
    }
    case Tok::Symbol:
        if (t.text == "(") {
            if (++m_nesting > kMaxNesting)
                fail(t.range, msg::UnknownSyntax.code, msg::UnknownSyntax.text);
            struct Leave { int &n; ~Leave() { --n; } } leave{m_nesting};
            next();
            Expr *inner = parseExpression();
            SourceRange close = peek().range;
            expectSymbol(")");
            inner->range = joinRanges(t.range, close);
            return inner;
        }
        fail(t.range, msg::ExpressionExpected.code, msg::ExpressionExpected.text, {shown(t)});
    case Tok::End:
        fail(t.range, msg::UnexpectedEof.code, msg::UnexpectedEof.text, {"END_OF_FILE"});
    default:
        fail(t.range, msg::ExpressionExpected.code, msg::ExpressionExpected.text, {shown(t)});
    }
}

} // namespace orbit
