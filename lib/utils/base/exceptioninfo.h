#pragma once

#include <QtGlobal>

namespace ZELStudio {

// What the crash handler knows about a fault, in the shape the crash report
// is written from: an exception code (Windows numbering, so that the report
// texts read the same on every platform), the faulting instruction and, for
// access violations, the access kind and the address accessed.

constexpr unsigned long kExceptionAccessViolation = 0xC0000005UL;
constexpr unsigned long kExceptionInPageError = 0xC0000006UL;
constexpr unsigned long kExceptionDatatypeMisalignment = 0x80000002UL;
constexpr unsigned long kExceptionIllegalInstruction = 0xC000001DUL;
constexpr unsigned long kExceptionFltDivideByZero = 0xC000008EUL;
constexpr unsigned long kExceptionFltInexactResult = 0xC000008FUL;
constexpr unsigned long kExceptionFltInvalidOperation = 0xC0000090UL;
constexpr unsigned long kExceptionFltOverflow = 0xC0000091UL;
constexpr unsigned long kExceptionFltUnderflow = 0xC0000093UL;
constexpr unsigned long kExceptionIntDivideByZero = 0xC0000094UL;
constexpr unsigned long kExceptionIntOverflow = 0xC0000095UL;
constexpr unsigned long kExceptionAbort = 0x40000015UL;

struct ExceptionRecord
{
    unsigned long exceptionCode = 0;
    void* exceptionAddress = nullptr;
    // For access violations: 2, with [0] the access kind (0 read, 1 write,
    // 8 instruction fetch) and [1] the address accessed.
    unsigned long numberParameters = 0;
    quintptr exceptionInformation[2] = {0, 0};
};

struct ExceptionPointers
{
    ExceptionRecord* exceptionRecord = nullptr;
    // The faulting thread's register context (ucontext_t*), may be null.
    void* contextRecord = nullptr;
    // The fatal signal that raised the fault, 0 when not from a signal.
    int signalNumber = 0;
};

// Fills record from a fatal signal (siginfo_t*, ucontext_t*). Async-signal-safe.
void fillExceptionRecord(int signalNumber, const void* signalInfo, const void* context,
                         ExceptionRecord& record);

} // namespace ZELStudio
