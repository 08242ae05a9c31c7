#pragma once

// The DWARF tags and attributes the ELF reader and its type walk look at
// (the captured entries carry them as plain numbers).

#include <cstdint>

namespace ZELStudio::dwarf {

constexpr uint16_t kTagArray = 0x01;
constexpr uint16_t kTagEnumeration = 0x04;
constexpr uint16_t kTagMember = 0x0d;
constexpr uint16_t kTagPointer = 0x0f;
constexpr uint16_t kTagStructure = 0x13;
constexpr uint16_t kTagTypedef = 0x16;
constexpr uint16_t kTagSubrange = 0x21;
constexpr uint16_t kTagBase = 0x24;
constexpr uint16_t kTagVariable = 0x34;

constexpr uint16_t kAtSibling = 0x01;
constexpr uint16_t kAtLocation = 0x02;
constexpr uint16_t kAtName = 0x03;
constexpr uint16_t kAtByteSize = 0x0b;
constexpr uint16_t kAtConstValue = 0x1c;
constexpr uint16_t kAtUpperBound = 0x2f;
constexpr uint16_t kAtMemberLocation = 0x38;
constexpr uint16_t kAtType = 0x49;

} // namespace ZELStudio::dwarf
