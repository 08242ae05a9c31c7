#include "dwarfcapture.h"

#include <dwarf.h>
#include <libdwarf.h>

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

dieinfo* dieinfoneed = nullptr;
int64_t dieinfocount = 0;
int64_t dieinfomaxcount = 0;
lineinfo* lineinfo_pous = nullptr;
int64_t lineinfocount = 0;

std::mutex& captureMutex()
{
    static std::mutex mutex;
    return mutex;
}

char* sanitizedCopy(const char* text)
{
    if (!text)
        return nullptr;
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned char c = *p;
        if (c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7e && c != '%')) {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", unsigned(c));
            out += hex;
        }
    }
    char* copy = static_cast<char*>(std::malloc(out.size() + 1));
    if (copy)
        std::memcpy(copy, out.c_str(), out.size() + 1);
    return copy;
}

void freeCapturedLists()
{
    for (int64_t i = 0; dieinfoneed && i < dieinfocount; ++i) {
        dieinfo& record = dieinfoneed[i];
        for (int64_t a = 0; record.attrs && a < record.attrCount; ++a)
            std::free(record.attrs[a].text);
        std::free(record.attrs);
    }
    std::free(dieinfoneed);
    std::free(lineinfo_pous);
    dieinfoneed = nullptr;
    lineinfo_pous = nullptr;
    dieinfocount = dieinfomaxcount = lineinfocount = 0;
}

namespace {

// The walk's state for one file.
struct Walk
{
    Dwarf_Debug dbg = nullptr;
    Dwarf_Half version = 4;
    Dwarf_Half offsetSize = 4;
    Dwarf_Half addressSize = 4;
    bool outOfMemory = false;
    long errors = 0;
};

void dropError(Walk& walk, Dwarf_Error& error)
{
    if (error) {
        dwarf_dealloc(walk.dbg, error, DW_DLA_ERROR);
        error = nullptr;
    }
    ++walk.errors;
}

bool isCapturedTag(Dwarf_Half tag)
{
    switch (tag) {
    case DW_TAG_array_type:
    case DW_TAG_enumeration_type:
    case DW_TAG_member:
    case DW_TAG_pointer_type:
    case DW_TAG_structure_type:
    case DW_TAG_typedef:
    case DW_TAG_subrange_type:
    case DW_TAG_base_type:
    case DW_TAG_enumerator:
    case DW_TAG_variable:
        return true;
    default:
        return false;
    }
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...)
{
    char buffer[96];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

// An expression: its length, its bytes and the operations in words (only
// DW_OP_addr carries its operand; the reader needs no other).
std::string expressionText(const Walk& walk, const unsigned char* bytes, Dwarf_Unsigned length)
{
    std::string text = format("len 0x%04" PRIx64 ": ", uint64_t(length));
    for (Dwarf_Unsigned i = 0; i < length; ++i)
        text += format("0x%02x: ", unsigned(bytes[i]));
    if (length > 0 && bytes[0] == DW_OP_addr && length >= Dwarf_Unsigned(1 + walk.addressSize)) {
        uint64_t address = 0;
        for (int i = walk.addressSize - 1; i >= 0; --i)
            address = (address << 8) | bytes[1 + i];
        text += format("DW_OP_addr 0x%08" PRIx64, address);
    } else if (length > 0) {
        text += format("DW_OP_0x%02x", unsigned(bytes[0]));
    }
    return text;
}

// The value text of one attribute; false when it cannot be read.
bool attributeText(Walk& walk, Dwarf_Attribute attr, Dwarf_Half attrNum, std::string& text)
{
    Dwarf_Error error = nullptr;
    Dwarf_Half form = 0;
    if (dwarf_whatform(attr, &form, &error) != DW_DLV_OK) {
        dropError(walk, error);
        return false;
    }
    const Dwarf_Form_Class formClass = dwarf_get_form_class(walk.version, attrNum, walk.offsetSize, form);
    switch (formClass) {
    case DW_FORM_CLASS_REFERENCE: {
        Dwarf_Off offset = 0;
        if (form == DW_FORM_ref_addr) {
            if (dwarf_global_formref(attr, &offset, &error) != DW_DLV_OK)
                break;
            text = format("<GOFF=0x%08" PRIx64 ">", uint64_t(offset));
            return true;
        }
        if (dwarf_formref(attr, &offset, &error) != DW_DLV_OK)
            break;
        text = format("<0x%08" PRIx64 ">", uint64_t(offset));
        return true;
    }
    case DW_FORM_CLASS_EXPRLOC: {
        Dwarf_Unsigned length = 0;
        Dwarf_Ptr bytes = nullptr;
        if (dwarf_formexprloc(attr, &length, &bytes, &error) != DW_DLV_OK)
            break;
        text = expressionText(walk, static_cast<const unsigned char*>(bytes), length);
        return true;
    }
    case DW_FORM_CLASS_BLOCK: {
        Dwarf_Block* block = nullptr;
        if (dwarf_formblock(attr, &block, &error) != DW_DLV_OK)
            break;
        text = expressionText(walk, static_cast<const unsigned char*>(block->bl_data), block->bl_len);
        dwarf_dealloc(walk.dbg, block, DW_DLA_BLOCK);
        return true;
    }
    case DW_FORM_CLASS_CONSTANT: {
        Dwarf_Unsigned u = 0;
        Dwarf_Signed s = 0;
        const bool hasUnsigned = dwarf_formudata(attr, &u, &error) == DW_DLV_OK;
        if (!hasUnsigned && error)
            dwarf_dealloc(walk.dbg, error, DW_DLA_ERROR), error = nullptr;
        const bool hasSigned = dwarf_formsdata(attr, &s, &error) == DW_DLV_OK;
        if (!hasSigned && error)
            dwarf_dealloc(walk.dbg, error, DW_DLA_ERROR), error = nullptr;
        if (hasUnsigned && hasSigned && s < 0 && uint64_t(s) != uint64_t(u))
            text = format("%" PRIu64 " (%" PRId64 ")", uint64_t(u), int64_t(s));
        else if (hasUnsigned)
            text = format("%" PRIu64, uint64_t(u));
        else if (hasSigned)
            text = format("%" PRId64, int64_t(s));
        else
            break;
        return true;
    }
    case DW_FORM_CLASS_STRING: {
        char* string = nullptr;
        if (dwarf_formstring(attr, &string, &error) != DW_DLV_OK)
            break;
        text = string ? string : "";
        return true;
    }
    case DW_FORM_CLASS_FLAG: {
        Dwarf_Bool flag = 0;
        if (dwarf_formflag(attr, &flag, &error) != DW_DLV_OK)
            break;
        text = flag ? "yes(1)" : "no";
        return true;
    }
    case DW_FORM_CLASS_ADDRESS: {
        Dwarf_Addr address = 0;
        if (dwarf_formaddr(attr, &address, &error) != DW_DLV_OK)
            break;
        text = format("0x%08" PRIx64, uint64_t(address));
        return true;
    }
    default: {
        // Section offsets (line table, ranges, location lists): the offset is
        // enough for anything that reads these texts.
        Dwarf_Off offset = 0;
        if (dwarf_global_formref(attr, &offset, &error) == DW_DLV_OK) {
            text = format("0x%08" PRIx64, uint64_t(offset));
            return true;
        }
        if (error)
            dwarf_dealloc(walk.dbg, error, DW_DLA_ERROR), error = nullptr;
        Dwarf_Unsigned u = 0;
        if (dwarf_formudata(attr, &u, &error) == DW_DLV_OK) {
            text = format("0x%08" PRIx64, uint64_t(u));
            return true;
        }
        break;
    }
    }
    dropError(walk, error);
    return false;
}

// Appends one record; null when memory ran out.
dieinfo* newRecord(Walk& walk)
{
    if (!dieinfoneed) {
        dieinfoneed = static_cast<dieinfo*>(std::calloc(10, sizeof(dieinfo)));
        if (!dieinfoneed) {
            walk.outOfMemory = true;
            return nullptr;
        }
        dieinfomaxcount = 10;
    } else if (dieinfocount + 1 > dieinfomaxcount) {
        const int64_t room = dieinfomaxcount * 2;
        auto* grown = static_cast<dieinfo*>(std::realloc(dieinfoneed, size_t(room) * sizeof(dieinfo)));
        if (!grown) {
            walk.outOfMemory = true;
            return nullptr;
        }
        std::memset(grown + dieinfomaxcount, 0, size_t(room - dieinfomaxcount) * sizeof(dieinfo));
        dieinfoneed = grown;
        dieinfomaxcount = room;
    }
    return &dieinfoneed[dieinfocount++];
}

void captureDie(Walk& walk, Dwarf_Die die, int level)
{
    Dwarf_Error error = nullptr;
    Dwarf_Half tag = 0;
    if (dwarf_tag(die, &tag, &error) != DW_DLV_OK) {
        dropError(walk, error);
        return;
    }
    if (!isCapturedTag(tag))
        return;
    Dwarf_Off globalOffset = 0, cuOffset = 0;
    if (dwarf_dieoffset(die, &globalOffset, &error) != DW_DLV_OK)
        dropError(walk, error);
    if (dwarf_die_CU_offset(die, &cuOffset, &error) != DW_DLV_OK)
        dropError(walk, error);
    Dwarf_Attribute* attrs = nullptr;
    Dwarf_Signed attrCount = 0;
    const int listed = dwarf_attrlist(die, &attrs, &attrCount, &error);
    if (listed == DW_DLV_ERROR)
        dropError(walk, error);
    if (listed != DW_DLV_OK)
        attrCount = 0;

    dieinfo* record = newRecord(walk);
    if (record) {
        record->cuOffset = int64_t(cuOffset);
        record->globalOffset = int64_t(globalOffset);
        record->level = level;
        record->tag = tag;
        record->attrCount = attrCount;
        record->attrs = attrCount > 0 ? static_cast<dieattr*>(std::calloc(size_t(attrCount), sizeof(dieattr))) : nullptr;
        if (attrCount > 0 && !record->attrs) {
            record->attrCount = 0;
            walk.outOfMemory = true;
        }
    }
    bool codesReadable = true;
    for (Dwarf_Signed i = 0; i < attrCount; ++i) {
        Dwarf_Half attrNum = 0;
        if (codesReadable && dwarf_whatattr(attrs[i], &attrNum, &error) != DW_DLV_OK) {
            // The rest of this entry's attributes stay without code or text.
            dropError(walk, error);
            codesReadable = false;
        }
        std::string text;
        if (codesReadable && record && record->attrs && attributeText(walk, attrs[i], attrNum, text)) {
            record->attrs[i].code = attrNum;
            record->attrs[i].text = sanitizedCopy(text.c_str());
            if (!record->attrs[i].text)
                walk.outOfMemory = true;
        }
        dwarf_dealloc(walk.dbg, attrs[i], DW_DLA_ATTR);
    }
    if (listed == DW_DLV_OK)
        dwarf_dealloc(walk.dbg, attrs, DW_DLA_LIST);
}

// The unit's entry and its descendants, depth-first, siblings in section
// order, without recursion: one open entry per level on a list of its own.
// Entries deeper than DwarfCaptureMaxDepth are left out with their subtrees
// (one line on stderr per unit); no real program nests that deep, a crafted
// one would otherwise cost a walk per level.
void walkDies(Walk& walk, Dwarf_Die unitDie, bool isInfo)
{
    std::vector<Dwarf_Die> open; // the ancestors of die, outermost first
    Dwarf_Die die = unitDie;
    bool reportedDepth = false;
    while (die && !walk.outOfMemory) {
        const int level = int(open.size());
        captureDie(walk, die, level);
        Dwarf_Error error = nullptr;
        Dwarf_Die child = nullptr;
        int hasChild = DW_DLV_NO_ENTRY;
        if (level < DwarfCaptureMaxDepth) {
            hasChild = dwarf_child(die, &child, &error);
            if (hasChild == DW_DLV_ERROR)
                dropError(walk, error);
        } else if (!reportedDepth) {
            Dwarf_Half children = 0;
            if (dwarf_die_abbrev_children_flag(die, &children) == DW_DLV_OK && children) {
                reportedDepth = true;
                std::fprintf(stderr, "Debugging entries nested deeper than %d levels left out\n", DwarfCaptureMaxDepth);
            }
        }
        if (hasChild == DW_DLV_OK) {
            open.push_back(die);
            die = child;
            continue;
        }
        // No way down: the next sibling of this entry or of the nearest
        // ancestor that has one. Each entry is asked for its sibling once.
        for (;;) {
            Dwarf_Die sibling = nullptr;
            const int hasSibling = open.empty() ? DW_DLV_NO_ENTRY
                                                : dwarf_siblingof_b(walk.dbg, die, isInfo, &sibling, &error);
            if (hasSibling == DW_DLV_ERROR)
                dropError(walk, error);
            dwarf_dealloc_die(die);
            if (hasSibling == DW_DLV_OK) {
                die = sibling;
                break;
            }
            if (open.empty()) {
                die = nullptr;
                break;
            }
            die = open.back();
            open.pop_back();
        }
    }
    // Left early (memory ran out): the open entries are still ours.
    if (die)
        dwarf_dealloc_die(die);
    for (Dwarf_Die ancestor : open)
        dwarf_dealloc_die(ancestor);
}

bool endsWithPous(const std::string& name)
{
    const size_t slash = name.rfind('/');
    return slash != std::string::npos && name.compare(slash + 1, std::string::npos, "POUS.c") == 0;
}

void captureLines(Walk& walk, Dwarf_Die unitDie)
{
    Dwarf_Error error = nullptr;
    Dwarf_Unsigned version = 0;
    Dwarf_Small tableCount = 0;
    Dwarf_Line_Context context = nullptr;
    const int found = dwarf_srclines_b(unitDie, &version, &tableCount, &context, &error);
    if (found != DW_DLV_OK) {
        if (found == DW_DLV_ERROR)
            dropError(walk, error);
        return;
    }
    Dwarf_Line* lines = nullptr;
    Dwarf_Signed count = 0;
    int read = DW_DLV_NO_ENTRY;
    if (tableCount == 1) {
        read = dwarf_srclines_from_linecontext(context, &lines, &count, &error);
    } else if (tableCount == 2) {
        Dwarf_Line* actuals = nullptr;
        Dwarf_Signed actualCount = 0;
        read = dwarf_srclines_two_level_from_linecontext(context, &lines, &count, &actuals, &actualCount, &error);
    }
    if (read == DW_DLV_ERROR)
        dropError(walk, error);
    if (read == DW_DLV_OK) {
        bool capturing = false;
        std::string previous;
        for (Dwarf_Signed i = 0; i < count; ++i) {
            Dwarf_Unsigned line = 0;
            Dwarf_Addr address = 0;
            if (dwarf_lineno(lines[i], &line, &error) != DW_DLV_OK) {
                dropError(walk, error);
                continue;
            }
            if (dwarf_lineaddr(lines[i], &address, &error) != DW_DLV_OK)
                dropError(walk, error);
            char* source = nullptr;
            std::string name;
            const int named = dwarf_linesrc(lines[i], &source, &error);
            if (named == DW_DLV_OK && source) {
                name = source;
                dwarf_dealloc(walk.dbg, source, DW_DLA_STRING);
            } else if (named == DW_DLV_ERROR) {
                dwarf_dealloc(walk.dbg, error, DW_DLA_ERROR);
                error = nullptr;
            }
            if (i == 0 || name != previous) {
                previous = name;
                if (endsWithPous(name)) {
                    if (!lineinfo_pous) {
                        lineinfo_pous = static_cast<lineinfo*>(std::calloc(size_t(count), sizeof(lineinfo)));
                        if (!lineinfo_pous) {
                            walk.outOfMemory = true;
                            break;
                        }
                        lineinfocount = count;
                    }
                    capturing = true;
                }
            }
            // A later table may be longer than the list: its rows past the
            // end are not kept.
            if (lineinfo_pous && capturing && i < lineinfocount)
                lineinfo_pous[i] = lineinfo{uint64_t(line), uint64_t(address)};
        }
    }
    dwarf_srclines_dealloc_b(context);
}

void walkUnits(Walk& walk, bool isInfo)
{
    for (;;) {
        Dwarf_Error error = nullptr;
        Dwarf_Unsigned headerLength = 0, typeOffset = 0, nextHeader = 0;
        Dwarf_Half version = 0, addressSize = 0, lengthSize = 0, extensionSize = 0, unitType = 0;
        Dwarf_Off abbrevOffset = 0;
        Dwarf_Sig8 signature;
        const int next = dwarf_next_cu_header_d(walk.dbg, isInfo, &headerLength, &version, &abbrevOffset, &addressSize,
                                                &lengthSize, &extensionSize, &signature, &typeOffset, &nextHeader,
                                                &unitType, &error);
        if (next == DW_DLV_ERROR)
            dropError(walk, error);
        if (next != DW_DLV_OK)
            return;
        walk.version = version;
        walk.offsetSize = lengthSize;
        walk.addressSize = addressSize;
        Dwarf_Die unitDie = nullptr;
        const int first = dwarf_siblingof_b(walk.dbg, nullptr, isInfo, &unitDie, &error);
        if (first == DW_DLV_ERROR) {
            dropError(walk, error);
            return;
        }
        if (first != DW_DLV_OK)
            continue;
        captureLines(walk, unitDie);
        walkDies(walk, unitDie, isInfo);
        if (walk.outOfMemory)
            return;
    }
}

} // namespace

int solveextrainfo(const char* path)
{
    dieinfoneed = nullptr;
    lineinfo_pous = nullptr;
    dieinfocount = dieinfomaxcount = lineinfocount = 0;
    if (!path)
        return CaptureNotAnObject;

    unsigned int fileType = 0, endian = 0, offsetSize = 0;
    Dwarf_Unsigned fileSize = 0;
    int errorCode = 0;
    const int detected = dwarf_object_detector_path(path, nullptr, 0, &fileType, &endian, &offsetSize, &fileSize,
                                                    &errorCode);
    if (detected != DW_DLV_OK) {
        std::fprintf(stderr, "ERROR: can't open %s as an object file\n", path);
        return CaptureNotAnObject;
    }
    if (fileType != DW_FTYPE_ELF && fileType != DW_FTYPE_MACH_O && fileType != DW_FTYPE_PE) {
        std::fprintf(stderr, "ERROR Can't process %s: unhandled format\n", path);
        return CaptureDone;
    }

    // Room for the path of a companion debug file libdwarf may follow.
    std::string truePath(std::strlen(path) * 3 + 202, '\0');
    Walk walk;
    Dwarf_Error error = nullptr;
    const int opened = dwarf_init_path_dl(path, &truePath[0], unsigned(truePath.size()), DW_DLC_READ,
                                          DW_GROUPNUMBER_ANY, nullptr, nullptr, &walk.dbg, nullptr, 0, nullptr,
                                          nullptr, 0, nullptr, &error);
    if (opened == DW_DLV_NO_ENTRY) {
        std::fprintf(stderr, "No DWARF information present in %s\n", path);
        return CaptureDone;
    }
    if (opened != DW_DLV_OK) {
        std::fprintf(stderr, "dwarf_init_path_dl fails.\n");
        if (error)
            dwarf_dealloc(nullptr, error, DW_DLA_ERROR);
        return CaptureDone;
    }
    walkUnits(walk, true);
    if (!walk.outOfMemory)
        walkUnits(walk, false);
    dwarf_finish(walk.dbg, &error);
    if (walk.outOfMemory) {
        freeCapturedLists();
        return CaptureNoMemory;
    }
    if (walk.errors > 0)
        std::fprintf(stderr, "There %s %ld DWARF %s reported: see ERROR above.\n", walk.errors == 1 ? "was" : "were",
                     walk.errors, walk.errors == 1 ? "error" : "errors");
    return CaptureDone;
}
