/* The fault stop both run times share (each includes this file once): a
   fault met by the generated code ends the running cycle at once, and the
   PLC stays stopped until plc_init starts the program anew. The including
   file defines PLCRT_CURRENT_LINE, the line the program stands on (0 when
   it does not know). */
#ifndef HALDEN_PLCRT_FAULT_H
#define HALDEN_PLCRT_FAULT_H

#include <setjmp.h>

static jmp_buf g_fault_exit;
static volatile int g_fault;
static volatile int g_fault_line;
static volatile int g_protected;

/* Runs generated code; returns 0, or the code of the fault that ended it. */
static int plcrt_run(void (*entry)(long long), long long argument)
{
    if (setjmp(g_fault_exit) != 0) {
        g_protected = 0;
        return g_fault;
    }
    g_protected = 1;
    entry(argument);
    g_protected = 0;
    return 0;
}

static void plcrt_config_init(long long unused)
{
    (void)unused;
    __plc_config_init();
}

/* plc_init's part: no fault, then the program's own initialisation. */
static int plcrt_start(void)
{
    g_fault = PLC_FAULT_NONE;
    g_fault_line = 0;
    return plcrt_run(plcrt_config_init, 0);
}

void __plc_fault(int code)
{
    if (g_fault == PLC_FAULT_NONE) {
        g_fault = code;
        g_fault_line = PLCRT_CURRENT_LINE;
    }
    if (g_protected)
        longjmp(g_fault_exit, 1);
    /* Generated code runs only inside plc_init and plc_cycle; should it
       ever run elsewhere, stop here rather than go on with a wrong value. */
    for (;;) {
    }
}

int plc_fault(void) { return g_fault; }

#endif
