#include "elfparser.h"

#include "dwarftags.h"

#include "dwarfdump/dwarfcapture.h"

#include <orbitcompiler/cnames.h>

#include <elf/elf++.hh>

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace ZELStudio {

using namespace dwarf;

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// "<0x0000002d>": the number after "<"; 0 when the text is not of that form.
uint64_t referenceOf(const char* text)
{
    if (text[0] != '<')
        return 0;
    return std::strtoull(text + 1, nullptr, 16);
}

uint32_t decimalOf(const char* text)
{
    return uint32_t(std::strtoull(text, nullptr, 10));
}

// The address operand of an expression text holding DW_OP_addr: the
// hexadecimal number after the last "x".
uint32_t addressOf(const char* text)
{
    if (!std::strstr(text, "DW_OP_addr"))
        return 0;
    const char* x = std::strrchr(text, 'x');
    return x ? uint32_t(std::strtoull(x + 1, nullptr, 16)) : 0;
}

} // namespace

bool ELFParser::init()
{
    const std::string path = m_elfFile;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // A repeated load starts from empty maps, so nothing is appended twice.
    m_lineAssemble.clear();
    m_tagInfoMap.clear();
    m_varTagInfoMap.clear();
    m_internalVars.clear();
    m_varOffsets.clear();
    m_fbUses.clear();
    m_size = 0;
    m_textSectionSize = 0;
    try {
        elf::elf file(elf::create_mmap_loader(fd)); // the loader owns fd now
        for (const auto& section : file.sections()) {
            const std::string name = section.get_name();
            const auto& header = section.get_hdr();
            m_sections.push_back({name, uint32_t(header.addr), uint32_t(header.size)});
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
        m_sections.clear();
        return false;
    }
    scanSections();
    m_sections.clear();

    // The capture's lists are process-wide: one capture and its consumption
    // at a time.
    std::lock_guard<std::mutex> lock(captureMutex());
    if (solveextrainfo(path.c_str()) != CaptureDone) {
        freeCapturedLists();
        return false;
    }
    takeLineRows();
    takeDieRecords();
    freeCapturedLists();
    collectVariables();
    return true;
}

void ELFParser::scanSections()
{
    uint32_t userLogic = 0, dataEnd = 0;
    for (const Section& section : m_sections) {
        if (section.name == orbit::cnames::kCodeSection)
            userLogic = section.address;
        else if (startsWith(section.name, ".bss"))
            dataEnd = section.address + section.size;
        else if (section.name == orbit::cnames::kZoneSection) {
            m_size = section.size;
            break;
        }
    }
    m_textSectionSize = dataEnd - userLogic;
}

void ELFParser::takeLineRows()
{
    for (int64_t i = 0; lineinfo_pous && i < lineinfocount; ++i) {
        const uint32_t line = uint32_t(lineinfo_pous[i].line);
        const uint32_t address = uint32_t(lineinfo_pous[i].address);
        auto found = m_lineAssemble.find(line);
        if (found != m_lineAssemble.end()) {
            found->second.endAddress = address;
        } else {
            LineDebugInfo record;
            record.line = line;
            record.startAddress = record.endAddress = address;
            m_lineAssemble.emplace(line, record);
        }
    }
}

void ELFParser::takeDieRecords()
{
    uint64_t parent = 0;
    for (int64_t i = 0; dieinfoneed && i < dieinfocount; ++i) {
        const dieinfo& record = dieinfoneed[i];
        TagInfo tag;
        tag.tag = record.tag;
        const uint64_t unitBase = uint64_t(record.globalOffset - record.cuOffset);
        for (int64_t a = 0; record.attrs && a < record.attrCount; ++a) {
            const char* text = record.attrs[a].text;
            if (!text)
                continue;
            switch (record.attrs[a].code) {
            case kAtSibling: tag.siblingRef = text[0] == '<' ? referenceOf(text) + unitBase : 0; break;
            case kAtLocation: tag.address = addressOf(text); break;
            case kAtName: tag.name = text; break;
            case kAtByteSize:
            case kAtMemberLocation: tag.byteSize = decimalOf(text); break;
            case kAtConstValue: tag.constValue = decimalOf(text); break;
            case kAtUpperBound: tag.upperBound = decimalOf(text); break;
            case kAtType: tag.typeRef = text[0] == '<' ? referenceOf(text) + unitBase : 0; break;
            default: break;
            }
        }
        const uint64_t offset = uint64_t(record.globalOffset);
        if (record.level == 1)
            parent = offset;
        else if (record.level == 2)
            m_tagInfoMap[parent].children.push_back(offset);
        if (record.tag == kTagVariable)
            m_varTagInfoMap.emplace(offset, tag);
        auto placed = m_tagInfoMap.emplace(offset, tag);
        if (!placed.second && placed.first->second.tag == 0 && placed.first->second.name.empty()) {
            // An entry made for its children before the entry itself came.
            std::vector<uint64_t> children = std::move(placed.first->second.children);
            placed.first->second = tag;
            placed.first->second.children = std::move(children);
        }
    }
}

const TagInfo& ELFParser::tagAt(uint64_t offset) const
{
    static const TagInfo empty;
    const auto found = m_tagInfoMap.find(offset);
    return found == m_tagInfoMap.end() ? empty : found->second;
}

void ELFParser::collectVariables()
{
    if (!m_varOffsetFile.empty())
        m_varOffsets = readVarOffsets(m_varOffsetFile);
    std::vector<uint64_t> globals;
    std::vector<QFuture<void>> tasks;
    for (const auto& entry : m_varTagInfoMap) {
        const TagInfo& variable = entry.second;
        if (startsWith(variable.name, orbit::cnames::kResourcePrefix)) {
            const std::string instance = variable.name.substr(std::strlen(orbit::cnames::kResourcePrefix));
            uint32_t base = variable.address;
            const TagInfo* type = &tagAt(variable.typeRef);
            if (type->tag == kTagPointer) {
                type = &tagAt(type->typeRef);
                const auto offset = m_varOffsets.find(variable.name);
                if (offset != m_varOffsets.end())
                    base = offset->second;
            }
            if (type->tag == kTagTypedef)
                type = &tagAt(type->typeRef);
            std::vector<uint64_t> members;
            if (type->tag == kTagStructure)
                members = type->children;
            tasks.push_back(QtConcurrent::run([this, instance, members, base] {
                setInternalVars(instance, members, base, false);
            }));
        } else if (startsWith(variable.name, orbit::cnames::kConfigPrefix)) {
            globals.push_back(entry.first);
            const auto offset = m_varOffsets.find(variable.name);
            if (offset != m_varOffsets.end())
                m_tagInfoMap[entry.first].address = offset->second;
        }
    }
    tasks.push_back(QtConcurrent::run([this, globals] { setInternalVars("CONFIG", globals, 0, true); }));
    for (auto& task : tasks)
        task.waitForFinished();
}

bool ELFParser::getLineAssemble(uint32_t line, LineDebugInfo& out) const
{
    const auto found = m_lineAssemble.find(line);
    if (found == m_lineAssemble.end())
        return false;
    out = found->second;
    return true;
}

std::vector<LineDebugInfo> ELFParser::getLineAssembleRange(uint32_t first, uint32_t last) const
{
    std::vector<LineDebugInfo> out;
    if (last < first)
        last = first;
    for (auto it = m_lineAssemble.lower_bound(first); it != m_lineAssemble.end() && it->first <= last; ++it)
        out.push_back(it->second);
    return out;
}

std::map<std::string, uint32_t> ELFParser::readVarOffsets(const std::string& path)
{
    std::map<std::string, uint32_t> out;
    std::ifstream in(path);
    std::string name;
    unsigned long long value = 0;
    while (in >> name >> value)
        out.emplace(name, uint32_t(value));
    return out;
}

} // namespace ZELStudio
