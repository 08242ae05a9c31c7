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


# ---- PLC project model -------------------------------------------------

def pou_manage(name=NULL, pous=(), types=()):
    return qs(name) + i32(len(pous)) + b''.join(pous) + i32(len(types)) + b''.join(types)


def trace(device=NULL, tasks=()):
    return qs(device) + i32(len(tasks)) + b''.join(tasks)


def user(name, password, level, active, objects=()):
    body = b''.join(qs(a) + qs(b) + qs(c) for a, b, c in objects)
    return qs(name) + qs(password) + qs(level) + qs(active) + i32(len(objects)) + body


def project(secret=NULL, users=(), changed=NULL, name=NULL):
    return (qs('studio') + qs(NULL) + qs(name) + i32(0) + pou_manage() + i32(len(users)) + b''.join(users)
            + qs(secret) + qs(changed) + trace())


# A new project root: 60 bytes.
write('project_default.bin', project())
assert len(project()) == 60

# A project written before passwords were hashed: the protection password
# "abc" and the account password "Pw1" stand in clear.
write('project_legacy.bin', project(secret='abc', name='Legacy', changed='1',
                                    users=(user('Admin', 'Pw1', 'Level1', 'true',
                                                (('Main', 'RW', 'Device/Main'),)),)))

# A new task.
task = (qs(NULL) + i32(1) + qs('t#10ms') + qs('1') + qs('Rising edge') + qs(NULL) + qs('0') + qs('0')
        + qbool(False) + i32(0) + qs('200') + qs('1') + qs('ms') + qs('false'))
write('task_default.bin', task)

# The settings of a new cam table, written on their own: 15 entries in key order.
cam_config_fields = [('arrayElement', '256'), ('compileType', '0'), ('continuityAcce', '1'),
                     ('continuityJerk', '0'), ('continuityPositon', '1'), ('continuityVel', '1'),
                     ('masterEndPos', '360'), ('masterStartPos', '0'), ('maxAcce', '0'), ('maxJerk', '0'),
                     ('maxSpeed', '0'), ('slaveEndPos', '2147483647'), ('slavePeriod', '360'),
                     ('slaveStartPos', '-2147483648'), ('smoothTransition', '1')]
cam_config = i32(15) + b''.join(entry(k, 'STRING', qs(v)) for k, v in cam_config_fields)
write('cam_config_default.bin', cam_config)

# A new cam table named "Cam_1" with one row.
row_fields = [('camLineType', '6'), ('maxAcce', NULL), ('maxPos', NULL), ('maxVel', NULL), ('minPos', NULL),
              ('valueA', '0'), ('valueJ', '0'), ('valueV', '0'), ('valueX', '90'), ('valueY', '45')]
row = i32(10) + b''.join(entry(k, 'STRING', qs(v)) for k, v in row_fields)
cam_fields = [('name', 'Cam_1'), ('showAcceChart', '1'), ('showCamConfig', '1'), ('showCamForm', '1'),
              ('showCursor', '0'), ('showGrid', '1'), ('showJerkChart', '1'), ('showPositionChart', '1'),
              ('showRateChart', '1'), ('showSign', '0'), ('showUpper', '0')]
cam = (i32(13) + entry('camConfig', 'CamConfigStructure', cam_config)
       + b''.join(entry(k, 'STRING', qs(v)) for k, v in cam_fields)
       + entry('vecCamForm', 'vectorCamFormStructure', i32(1) + row))
write('cam_table.bin', cam)


# An SFC chart: initial step 1, transition 2 (after 1, condition 3), its
# in-variable 3, an action block 4 on step 1 with two actions, a
# simultaneous divergence 5 and a jump 6 back to "Init"; plus an action put
# into the map itself (tag 4), which is written as the tag alone.
def head(kind, x, y, local_id):
    return i32(kind) + i32(x) + i32(y) + struct.pack('>q', local_id)


def ids(*values):
    return i32(len(values)) + b''.join(struct.pack('>q', v) for v in values)


step = head(0, 0, 0, 1) + qs('true') + qs('Init') + ids()
transition = head(1, 0, 60, 2) + ids(1) + ids(3)
in_variable = head(2, 20, 60, 3) + qs('Trans1')
action1 = head(4, 0, 0, 0) + qs('N') + qs(NULL) + qs(NULL) + qs('Act1')
action2 = head(4, 0, 0, 0) + qs('L') + qs('T#1s') + qs(NULL) + qs('Act2')
block = head(3, 80, 0, 4) + ids(1) + i32(2) + action1 + action2
branch = head(7, 0, 100, 5) + qs('Branch0') + ids(2)
jump = head(9, 0, 140, 6) + qs('Init') + ids(5)
chart = (i32(7) + i32(0) + step + i32(1) + transition + i32(2) + in_variable + i32(3) + block + i32(7) + branch
         + i32(9) + jump + i32(4))
write('sfc_chart.bin', chart)


# A device with a small program: a task calling PLC_PRG, a global list
# with one variable, an ST program with a declared array, an LD program
# with one network (contact 1 feeding coil 2), a structure data type, a bus
# with one station, a POU folder, a library and a symbol configuration.
def initial_value(simple=NULL):
    return i32(2) + i32(0) + i32(0) + qs(simple)


def variable(name, type_, var_class, init_text=NULL, init=NULL, dims=()):
    return (qs(name) + qs(type_) + qs(init_text) + qs(NULL) + qs(NULL) + qs(var_class) + qs(NULL)
            + qbool(False) + qs(NULL) + qbool(False) + qbool(bool(dims)) + initial_value(init)
            + i32(len(dims)) + b''.join(qs(lo) + qs(hi) for lo, hi in dims))


def global_vars(name, variables, content=NULL):
    return qs(name) + qs(content) + qbool(False) + i32(len(variables)) + b''.join(variables)


def pou(name, language, variables, body, pou_type=0):
    return (qs(name) + global_vars(NULL, variables) + i32(pou_type) + i32(language) + qs(NULL) + qs(NULL)
            + qbool(False) + body)


def point(x, y):
    return i32(x) + i32(y)


main_task = (qs('MainTask') + i32(1) + qs('t#10ms') + qs('1') + qs('Rising edge') + qs(NULL) + qs('0')
             + qs('0') + qbool(False) + i32(1) + qs('PLC_PRG') + qs(NULL)
             + qs('200') + qs('1') + qs('ms') + qs('false'))
task_config = qs(NULL) + i32(1) + main_task
gvl = global_vars('GVL', (variable('Speed', 'INT', 'VAR_GLOBAL', '5', '5'),))
variable_manage = qs(NULL) + qs(NULL) + i32(1) + gvl

st_pou = pou('PLC_PRG', 0, (variable('Buf', 'ARRAY[0..9] OF INT', 'VAR', dims=(('0', '9'),)),),
             qs('Speed := Speed + 1;'))
contact_element = (head(0, 10, 20, 1) + qs('Start') + qs('none') + qs('false') + ids())
coil_element = (head(1, 90, 20, 2) + qs('Motor') + qs('none') + qs('false') + ids(1))
ld_network = (qs('Start motor') + point(0, 0) + i32(40) + i32(300) + qs('N1') + point(0, 0)
              + i32(2) + i32(0) + contact_element + i32(1) + coil_element)
ld_pou = pou('Net', 1, (), i32(1) + ld_network)
data_type = (qs('Point') + i32(0) + qs('TYPE Point : STRUCT x : INT; END_STRUCT END_TYPE') + qbool(False)
             + i32(1) + variable('x', 'INT', NULL))
pou_manage = qs(NULL) + i32(2) + st_pou + ld_pou + i32(1) + data_type

plc_description = hardware('PLC1', device('50001', 'ZPC', '1.2', 'ZPC'), NULL, False)
bus_description = hardware('EtherCAT', device('50001', 'ECAT', '1.0', 'ECAT'), NULL, False)
station = hardware('Drive1', device('51101', 'SD7', '1.0', 'SD7'), NULL, False)
bus = bus_description + qs('EtherCAT') + qs('Master') + i32(1) + station
folder = qs('Motion') + i32(3) + qbool(False) + i32(2) + qs('Net') + qs('PLC_PRG') + i32(0)
library = b''.join(qs(t) for t in ('Velmora', 'Standard', '1.0.0.1', 'true', 'Std', NULL, NULL, NULL, NULL))
symbols = qs('Symbols') + qs('1') + i32(1) + qs('GVL.Speed') + qs('3') + qs('1')
configuration = (qs('PLC1') + task_config + variable_manage + pou_manage + plc_description
                 + i32(1) + bus + i32(0)
                 + i32(1) + i32(3) + i32(1) + folder
                 + i32(1) + library + i32(0) + i32(0) + i32(1) + symbols)
write('device_program.bin', configuration)
