#include "crashhandler.h"

#include "apppaths.h"
#include "qsingleton.h"
#include "signalsafetext.h"
#include "uploadpackagemanager.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ZELStudio {

namespace {

const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The report texts in the program language, as UTF-8, captured ahead of time
// because nothing may be translated or allocated inside the signal handler.
struct CrashTexts
{
    char title[256];
    char firstLine[512];
    char versionLine[256];
    char codeLine[256];
    char addressLine[256];
    char accessTypeLine[256];
    char accessAddressLine[256];
    char write[64];
    char read[64];
    char dumpSaved[512];
    char dumpFailed[512];
    char supportLine[1024];
    char toolMenu[128];
    char supportMenu[128];
    char lastLine[512];
    char notAvailable[32];
    char version[128];
};

CrashTexts g_texts;
char g_reportProgram[4096];
char g_messageBuffer[8192];
std::atomic<bool> g_inHandler{false};
alignas(16) char g_alternateStack[128 * 1024];

void copyUtf8(char* dst, std::size_t size, const QString& text)
{
    copyText(dst, size, text.toUtf8().constData());
}

void fillTexts(CrashTexts& texts)
{
    copyUtf8(texts.title, sizeof(texts.title), QCoreApplication::translate("CrashHandler", "Application crash"));
    copyUtf8(texts.firstLine, sizeof(texts.firstLine),
             QCoreApplication::translate("CrashHandler", "The application has encountered a serious error and will exit."));
    copyUtf8(texts.versionLine, sizeof(texts.versionLine), QCoreApplication::translate("CrashHandler", "Software version: %1"));
    copyUtf8(texts.codeLine, sizeof(texts.codeLine), QCoreApplication::translate("CrashHandler", "Exception code: %1"));
    copyUtf8(texts.addressLine, sizeof(texts.addressLine), QCoreApplication::translate("CrashHandler", "Exception address: %1"));
    copyUtf8(texts.accessTypeLine, sizeof(texts.accessTypeLine), QCoreApplication::translate("CrashHandler", "Access type: %1"));
    copyUtf8(texts.accessAddressLine, sizeof(texts.accessAddressLine), QCoreApplication::translate("CrashHandler", "Access address: %1"));
    copyUtf8(texts.write, sizeof(texts.write), QCoreApplication::translate("CrashHandler", "Write"));
    copyUtf8(texts.read, sizeof(texts.read), QCoreApplication::translate("CrashHandler", "Read"));
    copyUtf8(texts.dumpSaved, sizeof(texts.dumpSaved), QCoreApplication::translate("CrashHandler", "A crash dump has been saved automatically."));
    copyUtf8(texts.dumpFailed, sizeof(texts.dumpFailed),
             QCoreApplication::translate("CrashHandler", "The crash dump could not be saved."));
    copyUtf8(texts.supportLine, sizeof(texts.supportLine),
             QCoreApplication::translate("CrashHandler", "Please restart the software, open any project, then select [%1] -> [%2] from the "
                "menu bar to generate a software support package."));
    copyUtf8(texts.toolMenu, sizeof(texts.toolMenu),
             QCoreApplication::translate("ZELStudio::ZelStudioDockViewer", "Tool"));
    copyUtf8(texts.supportMenu, sizeof(texts.supportMenu),
             QCoreApplication::translate("ZELStudio::ZelStudioDockViewer", "Support package"));
    copyUtf8(texts.lastLine, sizeof(texts.lastLine), QCoreApplication::translate("CrashHandler", "Please send it to technical support for analysis."));
    copyText(texts.notAvailable, sizeof(texts.notAvailable), "N/A");
    copyUtf8(texts.version, sizeof(texts.version), QCoreApplication::applicationVersion());
}

// Composes the report; the one composer for the signal handler and for
// buildCrashMessage, so both show the same text.
void composeMessage(SignalSafeText& out, const CrashTexts& texts, const ExceptionPointers* info,
                    bool dumpSaved)
{
    char code[32];
    char address[32];
    copyText(code, sizeof(code), texts.notAvailable);
    copyText(address, sizeof(address), texts.notAvailable);
    const ExceptionRecord* record = info ? info->exceptionRecord : nullptr;
    if (record) {
        SignalSafeText codeText(code, sizeof(code));
        codeText.appendHex(record->exceptionCode);
        SignalSafeText addressText(address, sizeof(address));
        addressText.appendHex(reinterpret_cast<quintptr>(record->exceptionAddress));
    }
    out.append(texts.firstLine);
    out.append("\n\n");
    out.appendWithArgs(texts.versionLine, texts.version[0] ? texts.version : texts.notAvailable);
    out.append("\n");
    out.appendWithArgs(texts.codeLine, code);
    out.append("\n");
    out.appendWithArgs(texts.addressLine, address);
    if (record && record->exceptionCode == kExceptionAccessViolation && record->numberParameters > 1) {
        char accessed[32];
        SignalSafeText accessedText(accessed, sizeof(accessed));
        accessedText.appendHex(record->exceptionInformation[1]);
        out.append("\n");
        out.appendWithArgs(texts.accessTypeLine,
                           record->exceptionInformation[0] != 0 ? texts.write : texts.read);
        out.append("\n");
        out.appendWithArgs(texts.accessAddressLine, accessed);
    }
    out.append("\n\n");
    out.append(dumpSaved ? texts.dumpSaved : texts.dumpFailed);
    out.append("\n");
    out.appendWithArgs(texts.supportLine, texts.toolMenu, texts.supportMenu);
    out.append("\n");
    out.append(texts.lastLine);
}

// Starts the helper with the title and text and waits for it to end.
// Async-signal-safe: fork/exec/wait only.
void runReportProgram(const char* title, const char* text)
{
    if (g_reportProgram[0] == '\0')
        return;
    char* const argv[] = {g_reportProgram, const_cast<char*>("--title"), const_cast<char*>(title),
                          const_cast<char*>("--text"), const_cast<char*>(text), nullptr};
    const pid_t pid = ::_Fork();
    if (pid < 0)
        return;
    if (pid == 0) {
        ::execve(g_reportProgram, argv, environ);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void fatalSignalHandler(int signalNumber, siginfo_t* signalInfo, void* context)
{
    // A second fault (in another thread, or inside this handler) ends the
    // process at once with the default action.
    if (!g_inHandler.exchange(true)) {
        ExceptionRecord record;
        fillExceptionRecord(signalNumber, signalInfo, context, record);
        ExceptionPointers pointers;
        pointers.exceptionRecord = &record;
        pointers.contextRecord = context;
        pointers.signalNumber = signalNumber;
        callback(&pointers);
    }
    struct sigaction defaultAction;
    std::memset(&defaultAction, 0, sizeof(defaultAction));
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signalNumber, &defaultAction, nullptr);
    // Pending until the handler returns (the signal is blocked meanwhile);
    // a hardware fault also repeats when the instruction runs again.
    ::raise(signalNumber);
}

} // namespace

QString formatExceptionCode(unsigned long code)
{
    return QStringLiteral("0x") + QString::number(quint64(code), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString formatExceptionAddress(void* address)
{
    return formatExceptionCode(static_cast<unsigned long>(reinterpret_cast<quintptr>(address)));
}

QString buildCrashMessage(const ExceptionPointers* info, bool dumpSaved)
{
    CrashTexts texts;
    fillTexts(texts);
    char buffer[8192];
    SignalSafeText out(buffer, sizeof(buffer));
    composeMessage(out, texts, info, dumpSaved);
    return QString::fromUtf8(out.text(), int(out.length()));
}

void showCrashMessageBox(const QString& title, const QString& text)
{
    const QByteArray titleBytes = title.toUtf8();
    const QByteArray textBytes = text.toUtf8();
    runReportProgram(titleBytes.constData(), textBytes.constData());
}

long callback(ExceptionPointers* info)
{
    const bool dumpSaved = QSingleton<UploadPackageManager>::getInstance()->writeDumpFile(info);
    SignalSafeText message(g_messageBuffer, sizeof(g_messageBuffer));
    composeMessage(message, g_texts, info, dumpSaved);
    writeAll(STDERR_FILENO, message.text(), message.length());
    writeAll(STDERR_FILENO, "\n", 1);
    runReportProgram(g_texts.title, message.text());
    return 1;
}

void CrashHandler::prepareTexts()
{
    fillTexts(g_texts);
}

void CrashHandler::setReportProgram(const QString& path)
{
    copyText(g_reportProgram, sizeof(g_reportProgram), QFile::encodeName(path).constData());
}

QString CrashHandler::reportProgram()
{
    return QFile::decodeName(g_reportProgram);
}

bool CrashHandler::install()
{
    if (g_reportProgram[0] == '\0')
        setReportProgram(AppPaths::programDir() + QStringLiteral("/VelmoraCrashReport"));
    prepareTexts();
    QSingleton<UploadPackageManager>::getInstance()->prepareDumpWriting();

    stack_t stack;
    std::memset(&stack, 0, sizeof(stack));
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    const bool haveStack = ::sigaltstack(&stack, nullptr) == 0;

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = fatalSignalHandler;
    action.sa_flags = SA_SIGINFO | (haveStack ? SA_ONSTACK : 0);
    sigemptyset(&action.sa_mask);
    bool ok = haveStack;
    for (int signalNumber : kFatalSignals)
        ok = ::sigaction(signalNumber, &action, nullptr) == 0 && ok;
    if (!ok)
        qWarning("Crash handler installed only in part");
    return ok;
}

} // namespace ZELStudio
