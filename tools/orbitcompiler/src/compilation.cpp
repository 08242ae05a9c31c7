#include "compilation.h"

#include "checker.h"
#include "lexer.h"
#include "parser.h"
#include "prelude.h"

#include <pthread.h>

namespace orbit {

bool parsePrelude(Program &program, std::string &problem)
{
    Diagnostics preludeDiagnostics;
    Lexer lexer(preludeSource(), preludeDiagnostics, true);
    Parser parser(lexer.tokenize(), program, preludeDiagnostics, true);
    if (!parser.parse() || preludeDiagnostics.errorCount()) {
        problem = preludeDiagnostics.text();
        return false;
    }
    return true;
}

bool compileSource(Program &program, const std::string &source, Target target, int busTask,
                   Diagnostics &diagnostics, GeneratedFiles &files)
{
    Lexer lexer(source, diagnostics);
    std::vector<Token> tokens = lexer.tokenize();
    bool ok = diagnostics.errorCount() == 0;
    if (ok) {
        Parser parser(std::move(tokens), program, diagnostics, false);
        ok = parser.parse();
    }
    if (ok) {
        Checker checker(program, diagnostics, target);
        ok = checker.run();
        if (ok) {
            Generator generator(program, checker, diagnostics, target, busTask);
            ok = generator.run(files);
        }
    }
    return ok && diagnostics.errorCount() == 0;
}

namespace {
struct ThreadCall {
    int (*work)(void *);
    void *argument;
    int result;
};

void *callOnThread(void *arg)
{
    auto *call = static_cast<ThreadCall *>(arg);
    call->result = call->work(call->argument);
    return nullptr;
}
} // namespace

int runOnLargeStack(int (*work)(void *), void *argument)
{
    ThreadCall call{work, argument, 0};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256UL * 1024 * 1024);
    pthread_t thread;
    if (pthread_create(&thread, &attr, callOnThread, &call) != 0) {
        pthread_attr_destroy(&attr);
        return work(argument);
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    return call.result;
}

} // namespace orbit
