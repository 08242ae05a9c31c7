/* Start-up and cycle loop of the PLC (ARMv7-M without an operating system):
   the vector table, the copy of the PLC code and data from flash, the
   millisecond tick and the scheduling of the tasks "resource1.c" lists. */
#define PLC_BARE_METAL 1
#include "plc_runtime.h"

extern unsigned long _sidata_logic, _slogic, _elogic, _sidata, _sdata, _edata, _sbss, _ebss, _estack;

static volatile unsigned long long g_ticks_ms;
static long long g_next[32];
static long long g_last_start[32];

#define PLCRT_CURRENT_LINE 0
#include "plcrt_fault.h"

#define SYST_CSR (*(volatile unsigned long *)0xE000E010UL)
#define SYST_RVR (*(volatile unsigned long *)0xE000E014UL)
#define SYST_CVR (*(volatile unsigned long *)0xE000E018UL)
#define SCB_CPACR (*(volatile unsigned long *)0xE000ED88UL)
#define PLC_CORE_HZ 400000000UL

void Reset_Handler(void);
void Default_Handler(void);
void SysTick_Handler(void);

__attribute__((section(".isr_vector"), used)) void (*const g_pfnVectors[16])(void) = {
    (void (*)(void))&_estack, Reset_Handler, Default_Handler, Default_Handler,
    Default_Handler, Default_Handler, Default_Handler, 0, 0, 0, 0,
    Default_Handler, Default_Handler, 0, Default_Handler, SysTick_Handler,
};

void Default_Handler(void)
{
    for (;;) {
    }
}

void SysTick_Handler(void) { ++g_ticks_ms; }

int plc_init(void)
{
    int i;
    for (i = 0; i < 32; ++i) {
        g_next[i] = 0;
        g_last_start[i] = -1;
    }
    return plcrt_start();
}

int plc_task_count(void) { return __plc_task_count; }
const char *plc_task_name(int task) { return task >= 0 && task < __plc_task_count ? __plc_tasks[task].name : 0; }
int plc_task_kind(int task) { return task >= 0 && task < __plc_task_count ? __plc_tasks[task].kind : -1; }
long long plc_task_interval(int task) { return task >= 0 && task < __plc_task_count ? __plc_tasks[task].interval_ns : -1; }

int plc_cycle(int task, long long now_ns)
{
    long long last = -1;
    if (task < 0 || task >= __plc_task_count || !__plc_tasks[task].entry)
        return -1;
    __plc_current_time.tv_sec = (int)(now_ns / 1000000000LL);
    __plc_current_time.tv_nsec = (int)(now_ns % 1000000000LL);
    if (task < 32) {
        if (g_last_start[task] >= 0)
            last = now_ns - g_last_start[task];
        g_last_start[task] = now_ns;
    }
    if (g_fault != PLC_FAULT_NONE)
        return g_fault;
    return plcrt_run(__plc_tasks[task].entry, last);
}


unsigned char *plc_zone(void) { return __plc_zone_base(); }
unsigned int plc_zone_size(void) { return __plc_zone_size(); }

unsigned char *plc_area(char area)
{
    switch (area) {
    case 'I': return __plc_area_I;
    case 'Q': return __plc_area_Q;
    case 'M': return __plc_area_M;
    case 'S': return __plc_area_SM;
    default: return 0;
    }
}

static void copyWords(unsigned long *from, unsigned long *to, unsigned long *end)
{
    while (to < end)
        *to++ = *from++;
}

void Reset_Handler(void)
{
    unsigned long *p;
    int i;
    copyWords(&_sidata_logic, &_slogic, &_elogic);
    copyWords(&_sidata, &_sdata, &_edata);
    for (p = &_sbss; p < &_ebss; ++p)
        *p = 0;
    SCB_CPACR |= (0xFUL << 20); /* the generated code uses the FPU */
    SYST_RVR = PLC_CORE_HZ / 1000UL - 1UL;
    SYST_CVR = 0;
    SYST_CSR = 7;
    plc_init();
    for (;;) {
        const long long now = (long long)g_ticks_ms * 1000000LL;
        for (i = 0; i < __plc_task_count && i < 32; ++i) {
            const plc_task_desc *t = &__plc_tasks[i];
            if (t->kind == PLC_TASK_FREEWHEELING) {
                plc_cycle(i, now);
            } else if (t->kind == PLC_TASK_CYCLIC && now >= g_next[i]) {
                if (g_next[i] == 0)
                    g_next[i] = now + t->offset * 1000000LL;
                if (now >= g_next[i]) {
                    g_next[i] += t->interval_ns;
                    plc_cycle(i, now);
                }
            }
        }
    }
}
