#include "exceptioninfo.h"

#include <csignal>
#include <ucontext.h>

namespace ZELStudio {

namespace {

unsigned long codeForFloatingPoint(int siCode)
{
    switch (siCode) {
    case FPE_INTDIV:
        return kExceptionIntDivideByZero;
    case FPE_INTOVF:
        return kExceptionIntOverflow;
    case FPE_FLTDIV:
        return kExceptionFltDivideByZero;
    case FPE_FLTOVF:
        return kExceptionFltOverflow;
    case FPE_FLTUND:
        return kExceptionFltUnderflow;
    case FPE_FLTRES:
        return kExceptionFltInexactResult;
    default:
        return kExceptionFltInvalidOperation;
    }
}

void* instructionPointer(const void* context)
{
    if (!context)
        return nullptr;
    const ucontext_t* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return nullptr;
#endif
}

// 0 read, 1 write, 8 instruction fetch, as the access-violation record has it.
quintptr accessKind(const void* context)
{
    if (!context)
        return 0;
#if defined(__x86_64__) || defined(__i386__)
    const ucontext_t* uc = static_cast<const ucontext_t*>(context);
    const auto err = static_cast<unsigned long>(uc->uc_mcontext.gregs[REG_ERR]);
    if (err & 0x10)
        return 8;
    return (err & 0x2) ? 1 : 0;
#else
    (void)context;
    return 0;
#endif
}

} // namespace

void fillExceptionRecord(int signalNumber, const void* signalInfo, const void* context,
                         ExceptionRecord& record)
{
    record = ExceptionRecord();
    const siginfo_t* info = static_cast<const siginfo_t*>(signalInfo);
    record.exceptionAddress = instructionPointer(context);
    switch (signalNumber) {
    case SIGSEGV:
        record.exceptionCode = kExceptionAccessViolation;
        // A SIGSEGV sent by another process (kill) carries no fault address.
        if (info && info->si_code <= 0)
            break;
        record.numberParameters = 2;
        record.exceptionInformation[0] = accessKind(context);
        record.exceptionInformation[1] = info ? reinterpret_cast<quintptr>(info->si_addr) : 0;
        break;
    case SIGBUS:
        record.exceptionCode = (info && info->si_code == BUS_ADRALN) ? kExceptionDatatypeMisalignment
                                                                     : kExceptionInPageError;
        break;
    case SIGFPE:
        record.exceptionCode = codeForFloatingPoint(info ? info->si_code : 0);
        break;
    case SIGILL:
        record.exceptionCode = kExceptionIllegalInstruction;
        break;
    default:
        record.exceptionCode = kExceptionAbort;
        break;
    }
    if (!record.exceptionAddress && info && signalNumber != SIGABRT)
        record.exceptionAddress = info->si_addr;
}

} // namespace ZELStudio
