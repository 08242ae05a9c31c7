// Recursive-descent parser of the structured-text subset. The first syntax
// error ends parsing; nesting of expressions and statements is bounded so that
// hostile input gives a coded error instead of exhausting the stack.
#pragma once

#include "ast.h"
#include "lexer.h"

#include <string>
#include <vector>

namespace orbit {

class Parser {
public:
    // library: the source is an imported library (its lines are not lines of the project).
    Parser(std::vector<Token> tokens, Program &program, Diagnostics &diagnostics, bool prelude, bool library = false);
    // Adds the declarations of the source to the program. False after a syntax error.
    bool parse();

    static constexpr int kMaxNesting = 64;      // brackets, unary chains, nested statements
    static constexpr int kMaxTreeDepth = 1000;  // any expression tree, binary chains included

private:
    struct Failure {};

    const Token &peek(std::size_t ahead = 0) const;
    const Token &next();
    bool isSymbol(const char *s, std::size_t ahead = 0) const;
    bool isKeyword(const char *k, std::size_t ahead = 0) const;
    bool acceptSymbol(const char *s);
    bool acceptKeyword(const char *k);
    void expectSymbol(const char *s);
    void expectKeyword(const char *k);
    std::string expectIdentifier();
    [[noreturn]] void fail(const SourceRange &at, const char *code, const char *text,
                           std::vector<std::string> args = {});
    [[noreturn]] void failSyntax(const Token &at);
    static std::string shown(const Token &t);
    bool isReservedWord(const std::string &w) const;

    void parseTypeBlock();
    TypeSpec *parseTypeSpec();
    TypeSpec *parseEnumSpec();
    void parsePou(Pou::Kind kind);
    bool atChartElement() const;
    void parseChart(Pou *pou, const char *end);
    std::vector<std::pair<std::string, SourceRange>> parseStepList();
    void parseVarBlocks(std::vector<VarDecl *> &into, bool globalsOnly);
    void parseVarBlock(std::vector<VarDecl *> &into);
    Expr *parseInitializer();
    void parseConfiguration();
    void parseResource();
    void parseTask();
    void parseProgramInstance();

    std::vector<Stmt *> parseStatements(std::initializer_list<const char *> terminators, bool caseBody = false);
    bool atCaseLabel() const;
    Stmt *parseStatement();
    void checkForInstructionList();
    Stmt *parseIf();
    Stmt *parseCase();
    Stmt *parseFor();
    Stmt *parseWhile();
    Stmt *parseRepeat();

    Expr *parseExpression();
    Expr *parseBinary(int level);
    Expr *parseUnary();
    Expr *parsePostfix();
    Expr *parsePrimary();
    Expr *parseLiteral(const Token &t);
    void parseCallArgs(Expr *call);
    Expr *finish(Expr *e);

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    Program &m_program;
    Diagnostics &m_diag;
    bool m_prelude;
    bool m_library;
    int m_nesting = 0;
    Pou *m_currentPou = nullptr;
};

// Literal helpers shared with the checks.
bool parseTimeLiteral(const std::string &text, long long &seconds, long long &nanos);
bool parseTimeOfDay(const std::string &text, long long &seconds, long long &nanos);
bool parseDate(const std::string &text, long long &seconds);
bool parseDateAndTime(const std::string &text, long long &seconds, long long &nanos);

} // namespace orbit
