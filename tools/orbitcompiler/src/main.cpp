// OrbitCompiler.exe: translates the structured text of one PLC device into C
// for the device's GNU tool chain. The target follows from the folder the
// program is installed in (compiler/50001, compiler/51201, compiler/51202)
// and the -g option.
#include "checker.h"
#include "compilation.h"
#include "generator.h"
#include "lexer.h"
#include "parser.h"
#include "runtimekit.h"
#include "safeoutput.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace orbit;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;

struct Options {
    bool chinese = false;  // -C
    bool taskInfo = false; // -t
    bool x86 = false;      // -g
    bool motion = false;   // -m
    bool debug = false;    // -D
    bool format = false;   // -W
    int busTask = -1;      // -B
    std::string includeDir; // -I: the runtime kit goes here
    std::string targetDir;  // -T: the generated sources go here
    std::string libraryDir; // -L
    std::string source;
};

void printRaw(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

int usage(const std::string &problem)
{
    std::fprintf(stderr, "OrbitCompiler: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: OrbitCompiler.exe [-C] [-t] [-g] [-m] [-B id] [-D] [-W] [-I dir] -T dir [-L dir] source\n");
    return kExitUsage;
}

bool parseOptions(int argc, char **argv, Options &o, std::string &problem)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string &into) {
            if (i + 1 >= argc) {
                problem = "option " + a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "-C") o.chinese = true;
        else if (a == "-t") o.taskInfo = true;
        else if (a == "-g") o.x86 = true;
        else if (a == "-m") o.motion = true;
        else if (a == "-D") o.debug = true;
        else if (a == "-W") o.format = true;
        else if (a == "-B") {
            std::string v;
            if (!value(v))
                return false;
            char *end = nullptr;
            long id = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || id < -1 || id > INT_MAX) {
                problem = "invalid task id '" + v + "'";
                return false;
            }
            o.busTask = static_cast<int>(id);
        } else if (a == "-I") {
            if (!value(o.includeDir)) return false;
        } else if (a == "-T") {
            if (!value(o.targetDir)) return false;
        } else if (a == "-L") {
            if (!value(o.libraryDir)) return false;
        } else if (!a.empty() && a[0] == '-') {
            problem = "unknown option '" + a + "'";
            return false;
        } else if (o.source.empty()) {
            o.source = a;
        } else {
            problem = "more than one source file";
            return false;
        }
    }
    if (o.source.empty()) {
        problem = "no source file";
        return false;
    }
    if (o.targetDir.empty()) {
        problem = "no output folder (-T)";
        return false;
    }
    return true;
}

std::string programDirectory()
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    buf[n] = '\0';
    std::string path(buf);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool readFile(const std::string &path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    if (out.compare(0, 3, "\xEF\xBB\xBF") == 0)
        out.erase(0, 3);
    return true;
}

// Imported libraries: the include list "externImportedlib.txt" of the -L
// folder names, one "{#include "file"}" line each, the library texts beside it.
bool parseLibraries(const std::string &dir, Program &program, Diagnostics &diagnostics)
{
    std::string list;
    if (!readFile(dir + "/externImportedlib.txt", list))
        return true; // no library installed
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string head = "{#include \"";
        if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + 2 ||
            line.compare(line.size() - 2, 2, "\"}") != 0)
            continue;
        const std::string name = line.substr(head.size(), line.size() - head.size() - 2);
        // Only files of the library folder itself.
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name == "." || name == "..")
            continue;
        std::string text;
        if (!readFile(dir + "/" + name, text)) {
            std::fprintf(stderr, "OrbitCompiler: cannot read the library text '%s'\n", name.c_str());
            continue;
        }
        Lexer lexer(text, diagnostics);
        std::vector<Token> tokens = lexer.tokenize();
        if (diagnostics.errorCount())
            return false;
        Parser parser(std::move(tokens), program, diagnostics, false, true);
        if (!parser.parse())
            return false;
    }
    return true;
}

} // namespace

namespace {
struct MainArguments {
    int argc;
    char **argv;
};
int compileMain(int argc, char **argv);
int compileMainOf(void *arguments)
{
    auto *a = static_cast<MainArguments *>(arguments);
    return compileMain(a->argc, a->argv);
}
} // namespace

int main(int argc, char **argv)
{
    MainArguments arguments{argc, argv};
    return runOnLargeStack(compileMainOf, &arguments);
}

namespace {
int compileMain(int argc, char **argv)
{
    Options options;
    std::string problem;
    if (!parseOptions(argc, argv, options, problem))
        return usage(problem);

    const std::string programDir = programDirectory();
    const std::string folder = programDir.substr(programDir.rfind('/') + 1);
    Target target;
    if (folder == "50001")
        target = Target::Plc50001;
    else if (folder == "51202" || (folder == "51201" && options.x86))
        target = Target::MotionX86;
    else if (folder == "51201")
        target = Target::Motion51201Arm;
    else
        return usage("cannot tell the target from the program folder '" + programDir + "'");

    SafeOutput out;
    if (!out.open(options.targetDir, problem))
        return usage(problem);
    SafeOutput kitOut;
    if (!options.includeDir.empty()) {
        // The library folder is the build's own: make it when it is not there yet.
        std::error_code ec;
        std::filesystem::create_directories(options.includeDir, ec);
        if (!kitOut.open(options.includeDir, problem))
            return usage(problem);
    }

    std::string source;
    if (!readFile(options.source, source))
        return usage("cannot read the source file '" + options.source + "'");

    Program program;
    if (!parsePrelude(program, problem)) {
        std::fprintf(stderr, "OrbitCompiler: internal error in the built-in declarations\n%s", problem.c_str());
        return kExitUsage;
    }

    Diagnostics diagnostics;
    if (!options.libraryDir.empty() && !parseLibraries(options.libraryDir, program, diagnostics)) {
        printRaw(diagnostics.text());
        printRaw(diagnostics.bailOutLine());
        return kExitErrors;
    }
    GeneratedFiles files;
    const bool ok = compileSource(program, source, target, options.busTask, diagnostics, files);
    if (!ok || diagnostics.errorCount()) {
        printRaw(diagnostics.text());
        printRaw(diagnostics.bailOutLine());
        return kExitErrors;
    }
    printRaw(diagnostics.text());

    for (const auto &f : files.files) {
        if (!out.writeFile(f.first, f.second, problem)) {
            std::fprintf(stderr, "OrbitCompiler: %s\n", problem.c_str());
            return kExitUsage;
        }
    }
    if (!options.includeDir.empty()) {
        const std::string kit = programDir + "/../kit";
        if (!installRuntimeKit(kit, target, folder, kitOut, problem)) {
            std::fprintf(stderr, "OrbitCompiler: %s\n", problem.c_str());
            return kExitUsage;
        }
    }
    return kExitOk;
}
} // namespace
