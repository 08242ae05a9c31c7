/* PLC run time of the motion controllers (ARM Linux and the x86-64
   simulator): the host loads "plc_app.so", calls plc_init once and plc_cycle
   for each due task. */
#include "plc_runtime.h"

static unsigned char g_breaks[(PLC_MAX_BREAK_LINE + 1) / 8];
static plc_break_handler g_handler;
static void *g_context;
static volatile int g_line;
static long long g_last_start[64];

#define PLCRT_CURRENT_LINE g_line
#include "plcrt_fault.h"

int plc_init(void)
{
    int i;
    for (i = 0; i < 64; ++i)
        g_last_start[i] = -1;
    __plc_current_time.tv_sec = 0;
    __plc_current_time.tv_nsec = 0;
    return plcrt_start();
}

int plc_task_count(void) { return __plc_task_count; }

const char *plc_task_name(int task)
{
    return task >= 0 && task < __plc_task_count ? __plc_tasks[task].name : 0;
}

int plc_task_kind(int task)
{
    return task >= 0 && task < __plc_task_count ? __plc_tasks[task].kind : -1;
}

long long plc_task_interval(int task)
{
    return task >= 0 && task < __plc_task_count ? __plc_tasks[task].interval_ns : -1;
}

int plc_cycle(int task, long long now_ns)
{
    long long last = -1;
    if (task < 0 || task >= __plc_task_count || !__plc_tasks[task].entry)
        return -1;
    if (now_ns < 0)
        now_ns = 0;
    __plc_current_time.tv_sec = (int)(now_ns / 1000000000LL);
    __plc_current_time.tv_nsec = (int)(now_ns % 1000000000LL);
    if (task < 64) {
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

void __plc_line(int line)
{
    g_line = line;
    if (g_handler && line > 0 && line <= PLC_MAX_BREAK_LINE && (g_breaks[line >> 3] & (1u << (line & 7))))
        g_handler(line, g_context);
}

int plc_set_breakpoint(int line, int enabled)
{
    if (line <= 0 || line > PLC_MAX_BREAK_LINE)
        return -1;
    if (enabled)
        g_breaks[line >> 3] |= (unsigned char)(1u << (line & 7));
    else
        g_breaks[line >> 3] &= (unsigned char)~(1u << (line & 7));
    return 0;
}

void plc_clear_breakpoints(void)
{
    unsigned int i;
    for (i = 0; i < sizeof g_breaks; ++i)
        g_breaks[i] = 0;
}

void plc_set_break_handler(plc_break_handler handler, void *context)
{
    g_handler = handler;
    g_context = context;
}

int plc_current_line(void) { return g_line; }

int plc_fault_line(void) { return g_fault_line; }
