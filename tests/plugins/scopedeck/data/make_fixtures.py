#!/usr/bin/env python3
"""Writes the byte fixtures of the scope decoding tests (run from data/)."""
import struct


def crc16_modbus(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


# Servo: channels INT16, INT32, UINT8 -> an 8-byte slot, little-endian; the
# UINT8 value sits in the first byte of its two. Ten slots and 3 stray bytes.
slot = bytes([0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0xFF, 0x00])
with open("servo_int16_int32_uint8.bin", "wb") as f:
    f.write(slot * 10 + bytes([0xAA, 0xBB, 0xCC]))

# Frequency converter: one INT32 channel (two registers, 8-byte slot), 100
# samples. Sample k: low register k + 1, then high register 2, each register
# big-endian; the rest of the slot is padding. CRC-16/MODBUS low byte first.
slots = b"".join(struct.pack(">HH", k + 1, 2) + b"\x00\x00\x00\x00" for k in range(100))
crc = crc16_modbus(slots)
good = slots + bytes([crc & 0xFF, crc >> 8])
with open("vfd_int32_good_crc.bin", "wb") as f:
    f.write(good)
with open("vfd_int32_bad_crc.bin", "wb") as f:
    f.write(good[:-1] + bytes([good[-1] ^ 0x5A]))

# PLC: task 1 records a DINT and an INT (6 bytes), task 2 a REAL (4 bytes).
# Record: task number, tick (u32 LE), values LE.
records = [
    struct.pack("<bIih", 1, 1000, 100000, -5),
    struct.pack("<bIf", 2, 500, 1.5),
    struct.pack("<bIih", 1, 11000, 7, 42),
]
with open("plc_two_tasks.bin", "wb") as f:
    f.write(b"".join(records))
