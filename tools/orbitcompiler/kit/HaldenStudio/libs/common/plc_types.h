/* Types shared by the PLC run time and the generated program. */
#ifndef HALDEN_PLC_TYPES_H
#define HALDEN_PLC_TYPES_H

/* A time value as the generated code keeps it: seconds, then nanoseconds. */
typedef struct {
    int tv_sec;
    int tv_nsec;
} plc_timespec;

/* One task of the resource, as "resource1.c" lists it. */
typedef void (*plc_task_entry)(long long last_cycle_ns);
typedef struct {
    const char *name;
    int kind; /* 0 freewheeling, 1 cyclic, 2 event */
    long long interval_ns;
    int priority;
    int event;
    long long offset;
    unsigned int input_capture;
    plc_task_entry entry;
} plc_task_desc;

#define PLC_TASK_FREEWHEELING 0
#define PLC_TASK_CYCLIC 1
#define PLC_TASK_EVENT 2

#endif
