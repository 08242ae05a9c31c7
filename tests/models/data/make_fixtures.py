#!/usr/bin/env python3
"""Writes the golden byte streams of the device description model.

The bytes are put together here by hand, field by field, from the stream
forms (big-endian qint32 counts, Qt's QString form: quint32 byte length
then UTF-16BE, 0xFFFFFFFF for a null string; bool as one byte), so the
fixtures do not depend on the code they check. Run it from this folder.
"""
import struct

NULL = None


def i32(v):
    return struct.pack('>i', v)


def qs(s):
    if s is None:
        return b'\xff\xff\xff\xff'
    data = s.encode('utf-16-be')
    return struct.pack('>I', len(data)) + data


def qbool(b):
    return b'\x01' if b else b'\x00'


def entry(key, type_name, value=b''):
    return qs(key) + qs(type_name) + value


def slot(slot_name=NULL, type_=NULL, id_=NULL, version=NULL):
    return (i32(4) + entry('id', 'STRING', qs(id_)) + entry('slotName', 'STRING', qs(slot_name))
            + entry('type', 'STRING', qs(type_)) + entry('version', 'STRING', qs(version)))


def host_parameter_set(sections=b'', n_sections=0, parameters=b'', n_parameters=0):
    return i32(n_sections) + sections + i32(n_parameters) + parameters


def connector(module_type=NULL, interface=NULL, role=NULL, explicit=NULL, name=NULL,
              host=None, interface_name=NULL, slot_bytes=None):
    host = host if host is not None else host_parameter_set()
    slot_bytes = slot_bytes if slot_bytes is not None else slot()
    return (i32(8)
            + entry('connectorInterface', 'STRING', qs(interface))
            + entry('hostParameterSet', 'HostParameterSet', host)
            + entry('interfaceName', 'STRING', qs(interface_name))
            + entry('moduleType', 'STRING', qs(module_type))
            + entry('name', 'STRING', qs(name))
            + entry('role', 'STRING', qs(role))
            + entry('slotData', 'SlotStructure', slot_bytes)
            + entry('strexplicit', 'STRING', qs(explicit)))


def value_element(identifier, value, description=NULL, visible=NULL, extra=NULL, data_type=NULL):
    return b''.join(qs(t) for t in (identifier, value, description, visible, extra, data_type))


def io_element(identifier, value, children=(), data_type=NULL):
    return value_element(identifier, value, data_type=data_type) + i32(len(children)) + b''.join(children)


def parameter(pid, type_, name, values=(), ios=()):
    attributes = b''.join(qs(t) for t in ('input', '1', NULL, 'read', 'readwrite'))
    default = qs('0') + i32(1) + qs('Bit0') + qs('FALSE') + qs(NULL)
    return (qs(pid) + qs(type_) + attributes + default + qs(name) + qs('desc') + qs('%IX0.0')
            + qs('0x7001') + i32(len(values)) + b''.join(values) + i32(len(ios)) + b''.join(ios))


def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)


# A default slot record: 142 bytes.
write('slot_default.bin', slot())
assert len(slot()) == 142

# A default connector.
write('connector_default.bin', connector())

# A connector stream as another writer may have left it: entries out of
# order, an unknown text field, a known key under a lower-case type name,
# and two entries whose type name the reader does not know, for which it
# reads nothing (their keys are followed directly by the next entry).
tagged = (i32(8)
          + entry('slotData', 'SlotStructure', slot(slot_name='S1'))
          + entry('comment', 'STRING', qs('ignored text'))
          + entry('role', 'string', qs('parent'))
          + entry('role', 'INT')
          + entry('unknownFlag', 'BOOL')
          + entry('name', 'STRING', qs('X1'))
          + entry('moduleType', 'STRING', qs('51802'))
          + entry('connectorInterface', 'STRING', qs('Common.Ethercat')))
write('connector_tagged.bin', tagged)

# A parameter set: one section holding a nested section with a parameter
# whose process-data value nests two levels deep, and a top-level
# parameter with two value elements.
bit = io_element('Bit0', 'FALSE', data_type='std:BOOL')
member = io_element('Low', '0', children=(bit,))
io_value = io_element('Status', '0', children=(member,), data_type='std:UINT')
inner_param = parameter('2', 'std:UINT', 'StatusWord', values=(value_element('Status', '7'),), ios=(io_value,))
inner = qs('Inner') + i32(0) + i32(1) + inner_param
outer = qs('Outer') + i32(1) + inner + i32(0)
top_param = parameter('1', 'local:CommunicationSettingStruct', 'CommunicationSettingParameter',
                      values=(value_element('Baudrate', '115200'), value_element('Parity', '0')))
write('parameterset.bin', host_parameter_set(outer, 1, top_param, 1))

# A type node: "A" (a range), "b" (an enumeration with one option) and "c"
# whose kind names no class and is written as the tag alone.
range_type = i32(4) + i32(4) + qs('std:UINT') + qs('A') + qs('0') + qs('65535')
enum_type = i32(0) + i32(0) + qs('std:BYTE') + qs('b') + i32(1) + qs('DataTypeBYTE') + qs('0') + qs('BYTE')
write('typenode.bin', qs('local') + i32(3) + range_type + enum_type + i32(7))


# A description with one connector, a protected flag, a library folder and
# attached devices three levels deep.
def device(type_, id_, version, name, connectors=()):
    identification = qs(type_) + qs(id_) + qs(version)
    info = (qs(name) + qs(NULL) + qs('Velmora') + qs(NULL) + qs('IMG') + i32(1) + qs('slave.xml')
            + qs(NULL))
    return identification + info + i32(len(connectors)) + b''.join(connectors)


def hardware(name, dev, path, encrypt, children=()):
    return qs(name) + dev + qs(path) + qbool(encrypt) + i32(len(children)) + b''.join(children)


leaf = hardware('Module3', device('51802', 'IO16', '1.0', 'IO16'), NULL, False)
middle = hardware('Coupler2', device('51802', 'BK', '1.0', 'BK'), NULL, False, (leaf,))
plc_connector = connector(module_type='50001', interface='Common.Ethercat', role='parent', name='EtherCAT',
                          host=host_parameter_set(parameters=top_param, n_parameters=1),
                          slot_bytes=slot(slot_name='Slot1', type_='51802', id_='BK', version='1.0'))
root = hardware('PLC1', device('50001', 'ZPC', '1.2', 'ZPC', (plc_connector,)),
                '/opt/velmora/devices/50001/ZPC/1.2', True, (middle,))
write('hardware_tree.bin', root)
