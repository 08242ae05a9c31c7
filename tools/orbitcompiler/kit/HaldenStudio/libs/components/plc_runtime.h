/* The PLC run time around a generated program: start-up, the cycle of each
   task, the variable zone and, on the motion controllers, line breakpoints. */
#ifndef HALDEN_PLC_RUNTIME_H
#define HALDEN_PLC_RUNTIME_H

#include "plc_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Provided by the generated program. */
extern const plc_task_desc __plc_tasks[];
extern const int __plc_task_count;
extern plc_timespec __plc_current_time;
void __plc_config_init(void);
unsigned char *__plc_zone_base(void);
unsigned int __plc_zone_size(void);
extern unsigned char __plc_area_I[];
extern unsigned char __plc_area_Q[];
extern unsigned char __plc_area_M[];
extern unsigned char __plc_area_SM[];

/* Provided by the run time. */
int plc_init(void);
int plc_task_count(void);
const char *plc_task_name(int task);
int plc_task_kind(int task);
long long plc_task_interval(int task);
/* Runs one cycle of a task at the given time (nanoseconds since start);
   returns 0, -1 for a task that does not exist, or the code of the fault
   that stopped the PLC. */
int plc_cycle(int task, long long now_ns);

/* Faults that stop the PLC. The cycle that meets one ends at once; from
   then on every cycle returns the fault's code without running anything,
   until plc_init starts the program anew. */
#define PLC_FAULT_NONE 0
#define PLC_FAULT_ARRAY_INDEX 1 /* an array index outside the array's range */
/* Called by the generated code on a fault; does not return. */
void __plc_fault(int code) __attribute__((noreturn));
/* The fault that stopped the PLC, PLC_FAULT_NONE while it runs. */
int plc_fault(void);
unsigned char *plc_zone(void);
unsigned int plc_zone_size(void);
/* area: 'I', 'Q', 'M' or 'S' (SM). */
unsigned char *plc_area(char area);

#ifndef PLC_BARE_METAL
/* Called by the generated code before each statement with its line in "POUS.c". */
void __plc_line(int line);
typedef void (*plc_break_handler)(int line, void *context);
/* Lines from 1 to PLC_MAX_BREAK_LINE can carry a breakpoint. */
#define PLC_MAX_BREAK_LINE 1048575
int plc_set_breakpoint(int line, int enabled);
/* The line in "POUS.c" the fault that stopped the PLC happened on; 0 when
   it runs. */
int plc_fault_line(void);
void plc_clear_breakpoints(void);
void plc_set_break_handler(plc_break_handler handler, void *context);
int plc_current_line(void);
#endif

#ifdef __cplusplus
}
#endif

#endif
