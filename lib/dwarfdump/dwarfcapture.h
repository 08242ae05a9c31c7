#pragma once

// Capture of a compiled PLC program's DWARF data: the debugging entries that
// describe data (variables, types, members, enumerators) with their attribute
// texts, and the rows of the line table of the generated "POUS.c". The
// results lie in process-wide lists that the debugger's ELF reader takes over
// and frees; hold captureMutex() from the capture until the lists are freed,
// since a second capture would overwrite them.

#include <cstdint>
#include <mutex>

// One captured attribute: its DW_AT code and a copy of its value text (null
// when the value could not be read).
struct dieattr
{
    uint16_t code;
    char* text;
};

// One captured debugging entry.
struct dieinfo
{
    int64_t cuOffset;     // offset inside its compilation unit
    int64_t globalOffset; // offset inside its section
    int32_t level;        // 0 for the unit's own entry, 1 for its children, ...
    uint16_t tag;
    int64_t attrCount;
    dieattr* attrs; // attrCount entries, in the order libdwarf lists them
};

// One row of the "POUS.c" line table.
struct lineinfo
{
    uint64_t line;
    uint64_t address;
};

extern dieinfo* dieinfoneed;
extern int64_t dieinfocount;
extern int64_t dieinfomaxcount;
extern lineinfo* lineinfo_pous;
extern int64_t lineinfocount;

// Entries nested deeper than this (the unit's own entry is level 0) are left
// out, with everything below them.
constexpr int DwarfCaptureMaxDepth = 256;

// Results of a capture.
enum CaptureResult : int {
    CaptureDone = 0,        // the lists hold what was found (possibly nothing)
    CaptureNotAnObject = 1, // the file cannot be opened or is no object file
    CaptureNoMemory = 2,    // memory for the lists ran out; lists freed
};

// Runs one capture over the object file at path (UTF-8). Lists of an earlier
// capture must have been freed (freeCapturedLists) before.
int solveextrainfo(const char* path);

// Frees every record, attribute text and row of the lists and resets them.
void freeCapturedLists();

// Serialises captures and the consumption of their lists program-wide.
std::mutex& captureMutex();

// The value text as it is captured: every byte outside tab, line feed,
// carriage return and printable ASCII, and every "%", is written as "%" and
// two lower-case hexadecimal digits. Returns a malloc'ed copy or null.
char* sanitizedCopy(const char* text);
