// A program that installs the crash handler and then faults on purpose.
// Built without the sanitizers, so that the faults reach our handler.
//
//   crash_child <write|read|divide|raise|abort> <report program>

#include "base/crashhandler.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    if (argc < 3)
        return 2;
    ZELStudio::CrashHandler::setReportProgram(QString::fromLocal8Bit(argv[2]));
    if (!ZELStudio::CrashHandler::install())
        return 3;

    const char* mode = argv[1];
    if (std::strcmp(mode, "write") == 0) {
        *reinterpret_cast<volatile int*>(0x10) = 1;
    } else if (std::strcmp(mode, "read") == 0) {
        volatile int value = *reinterpret_cast<volatile int*>(0x20);
        (void)value;
    } else if (std::strcmp(mode, "divide") == 0) {
        volatile int zero = 0;
        volatile int result = 7 / zero;
        (void)result;
    } else if (std::strcmp(mode, "raise") == 0) {
        std::raise(SIGSEGV);
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    }
    return 0;
}
