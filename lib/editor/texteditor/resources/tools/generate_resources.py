#!/usr/bin/env python3
"""Writes the code editor's shipped resources: style schemes, language word
lists, completion blocks and the fold keyword table.

The lists are long and regular (every type conversion, every function call
template), so they are generated here rather than typed by hand. Run it from
anywhere; it writes beside this folder and the output is committed:

    python3 lib/editor/texteditor/resources/tools/generate_resources.py
"""
import os
from xml.sax.saxutils import quoteattr


def escape(text):
    """Escapes only what XML text needs, so templates read as one text run."""
    return text.replace("&", "&amp;").replace("<", "&lt;")

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

# ---------------------------------------------------------------- languages
ST_KEYWORDS = ["AND", "OR", "NOT", "XOR", "IF", "THEN", "ELSE", "END_IF", "ELSIF",
               "CASE", "OF", "END_CASE", "FOR", "TO", "BY", "DO", "END_FOR",
               "REPEAT", "UNTIL", "END_REPEAT", "WHILE", "END_WHILE", "REF"]
BOOL_WORDS = ["TRUE", "FALSE"]
STRING_FUNCS = ["LEN", "LEFT", "RIGHT", "CONCAT", "FIND", "MID", "INSERT",
                "DELETE", "REPLACE", "COMPARE"]
CONV_TYPES = ["BOOL", "BYTE", "DATE", "DINT", "DT", "DWORD", "INT", "LINT",
              "LREAL", "LTIME", "LWORD", "REAL", "SINT", "STRING", "TIME", "TOD",
              "UDINT", "UINT", "ULINT", "USINT", "WORD", "WSTRING"]
TAIL_FUNCS = ["ABS", "SQRT", "LOG", "LN", "EXP", "SIN", "COS", "TAN", "ASIN",
              "ACOS", "ATAN", "ADD", "SUB", "MUL", "DIV", "MOD", "EXPT", "MOVE",
              "SHL", "SHR", "ROR", "ROL", "AND", "OR", "XOR", "NOT", "GT", "GE",
              "LT", "LE", "EQ", "NE", "MAX", "MIN", "LIMIT"]
CONVERSIONS = [a + "_TO_" + b for a in CONV_TYPES for b in CONV_TYPES if a != b]
ST_FUNCTIONS = STRING_FUNCS + CONVERSIONS + TAIL_FUNCS

FUNC_PARAMS = {}
for f in ["LEN", "ABS", "SQRT", "LOG", "LN", "EXP", "SIN", "COS", "TAN", "ASIN",
          "ACOS", "ATAN", "MOVE", "NOT"] + CONVERSIONS:
    FUNC_PARAMS[f] = ["IN"]
for f in ["LEFT", "RIGHT"]:
    FUNC_PARAMS[f] = ["IN", "L"]
for f in ["CONCAT", "FIND", "COMPARE", "ADD", "SUB", "MUL", "DIV", "MOD", "EXPT",
          "AND", "OR", "XOR", "GT", "GE", "LT", "LE", "EQ", "NE", "MAX", "MIN"]:
    FUNC_PARAMS[f] = ["IN1", "IN2"]
for f in ["MID", "DELETE"]:
    FUNC_PARAMS[f] = ["IN", "L", "P"]
FUNC_PARAMS["INSERT"] = ["IN1", "IN2", "P"]
FUNC_PARAMS["REPLACE"] = ["IN1", "IN2", "L", "P"]
for f in ["SHL", "SHR", "ROR", "ROL"]:
    FUNC_PARAMS[f] = ["IN", "N"]
FUNC_PARAMS["LIMIT"] = ["IN", "MN", "MX"]

VAR_KEYWORDS = ["VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_TEMP",
                "VAR_STAT", "VAR_GLOBAL", "VAR_EXTERNAL", "PROGRAM", "END_PROGRAM",
                "FUNCTION_BLOCK", "END_FUNCTION_BLOCK", "EXTENDS", "PUBLIC", "FINAL",
                "INTERNAL", "IMPLEMENTS", "FUNCTION", "END_FUNCTION", "END_VAR",
                "CONSTANT", "RETAIN", "PERSISTENT", "ARRAY", "OF", "AT", "POINTER",
                "TO", "TYPE", "END_TYPE", "STRUCT", "END_STRUCT", "REF_TO"]
BASE_TYPES = ["BOOL", "BYTE", "DATE", "DATE_AND_TIME", "DT", "WORD", "DWORD",
              "LWORD", "SINT", "USINT", "INT", "UINT", "DINT", "UDINT", "LINT",
              "ULINT", "REAL", "LREAL", "STRING", "TIME", "TIME_OF_DAY", "TOD"]

TIMER_IO = (["IN", "PT"], ["Q", "ET"])
STANDARD_BLOCKS = [
    ("SR", ["S1", "R1"], ["Q1"]),
    ("RS", ["S1", "R1"], ["Q1"]),
    ("R_TRIG", ["CLK"], ["Q"]),
    ("F_TRIG", ["CLK"], ["Q"]),
    ("CTU", ["CU", "R1", "PV"], ["Q", "CV"]),
    ("CTD", ["CD", "LD1", "PV"], ["Q", "CV"]),
    ("CTUD", ["CU", "CD", "R1", "LD1", "PV"], ["QU", "QD", "CV"]),
    ("TP",) + TIMER_IO,
    ("TON",) + TIMER_IO,
    ("TOF",) + TIMER_IO,
    ("Delay",) + TIMER_IO,
]
ERR = ["Error", "ErrorID", "ErrorInfo"]
MOTION_BLOCKS = [
    ("MC_ChangeDynamic", ["Axis", "Execute", "ChangeRampUp", "RampUpTime", "ChangeRampDown",
                          "RampDownTime", "ChangeEmergency", "EmergencyRampTime",
                          "ChangeJerkTime", "JerkTime"], ["Done"] + ERR),
    ("MC_Halt", ["Axis", "Execute"], ["Done", "Busy", "CommandAborted"] + ERR),
    ("MC_Home", ["Axis", "Execute", "Position", "MODE"], ["Busy", "CommandAborted"] + ERR),
    ("MC_MoveAbsolute", ["Axis", "Execute", "Position", "Velocity"],
     ["Done", "Busy", "CommandAborted"] + ERR),
    ("MC_MoveJog", ["Axis", "JogForward", "JogBackward", "Velocity"],
     ["InVelocity", "Busy", "CommandAborted"] + ERR),
    ("MC_MoveRelative", ["Axis", "Execute", "Distance", "Velocity"],
     ["Done", "Busy", "CommandAborted"] + ERR),
    ("MC_MoveVelocity", ["Axis", "Execute", "Velocity", "Direction", "Current"],
     ["InVelocity", "Busy", "CommandAborted"] + ERR),
    ("MC_Power", ["Axis", "Enable", "StopMode"], ["Status", "Busy"] + ERR),
    ("MC_Reset", ["Axis", "Execute", "Restart"], ["Done", "Busy"] + ERR),
    ("MC_CommandTable", ["Axis", "CommandTable", "Execute", "StartStep", "EndStep"],
     ["Done", "Busy", "CommandAborted"] + ERR + ["CurrentStep", "StepCode"]),
]
PID_BLOCKS = [
    ("PID_3Step", ["Setpoint", "Input", "Input_PER", "Actuator_H", "Actuator_L", "Feedback",
                   "Feedback_PER", "ManualEnable", "ManualValue", "Manual_UP", "Manual_DN",
                   "Reset"],
     ["ScaledInput", "ScaledFeedback", "Output_UP", "Output_DN", "Output_PER",
      "SetpointLimit_H", "SetpointLimit_L", "InputWarning_H", "InputWarning_L", "State",
      "Error", "ErrorBits"]),
    ("PID_Compact", ["Setpoint", "Input", "Input_PER", "ManualEnable", "ManualValue", "Reset"],
     ["ScaledInput", "Output", "Output_PER", "Output_PWM", "SetpointLimit_H",
      "SetpointLimit_L", "InputWarning_H", "InputWarning_L", "State", "Error"]),
]
SINAMICS_BLOCKS = [
    ("BasicPosControl",
     ["ModePos", "EnableAxis", "CancelTraversing", "IntermediateStop", "Positive", "Negative",
      "Jog1", "Jog2", "FlyRef", "AckError", "ExecuteMode", "Position", "Velocity", "OverV",
      "OverAcc", "OverDec", "ConfigEPos"],
     ["AxisEnabled", "AxisPosOk", "AxisSpFixed", "AxisRef", "AxisWarn", "AxisError",
      "Lockout", "ActVelocity", "ActPosition", "ActMode", "EPosZSW1", "EPosZSW2", "ActWarn",
      "ActFault", "Error", "Status", "DiagId"]),
]
DES = ["DONE", "ERROR", "STATUS"]
PTP_BLOCKS = [
    ("PORT_CFG", ["REQ", "PORT", "PROTOCOL", "BAUD", "PARITY", "DATABITS", "STOPBITS",
                  "FLOWCTRL", "XONCHAR", "XOFFCHAR", "WAITTIME"], DES),
    ("RCV_CFG", ["REQ", "PORT", "CONDITIONS"], DES),
    ("RCV_PTP", ["EN_R", "PORT", "BUFFER"], ["NOR", "ERROR", "STATUS", "LENGTH"]),
    ("RCV_RST", ["REQ", "PORT"], DES),
    ("SEND_CFG", ["REQ", "PORT", "RTSONDLY", "RTSOFFDLY", "BREAK", "IDLELINE"], DES),
    ("SEND_PTP", ["REQ", "PORT", "BUFFER", "LENGTH", "PTRCL"], DES),
    ("SGN_GET", ["REQ", "PORT"], ["NDR", "ERROR", "STATUS", "DTR", "DSR", "RTS", "CTS",
                                  "DCD", "RING"]),
    ("SGN_SET", ["REQ", "PORT", "SIGNAL", "RTS", "DTR", "DSR"], DES),
]
BLOCK_SECTIONS = [
    ("StandardFunctionBlockType", STANDARD_BLOCKS, " "),
    ("MotionControlFunctionBlockType", MOTION_BLOCKS, "  "),
    ("PIDControlFunctionBlockType", PID_BLOCKS, "  "),
    ("SINAMICSMotionControlFunctionBlockType", SINAMICS_BLOCKS, "  "),
    ("PointToPointFunctionBlockType", PTP_BLOCKS, "  "),
]
IEC_KEYWORDS = ["CONFIGURATION", "END_CONFIGURATION", "RESOURCE", "END_RESOURCE", "WITH",
                "EN", "ENO", "ON", "NAMESPACE", "END_NAMESPACE", "INITIAL_STEP", "END_STEP",
                "STEP", "TRANSITION", "END_TRANSITION", "ACTION", "END_ACTION"]


def block_template(name, inputs, outputs, last_gap):
    """Call template of a function block: one parameter a line."""
    params = [(p, ":=") for p in inputs] + [(p, "=>") for p in outputs]
    lines = []
    for i, (p, op) in enumerate(params):
        last = i == len(params) - 1
        text = p + " " + op + (last_gap + ");" if last else " ,")
        lines.append(text if i == 0 else "    " + text)
    opening = "(\t" if name == "BasicPosControl" else "("
    return opening + "\n".join(lines)


def function_template(name):
    params = FUNC_PARAMS[name]
    lines = []
    for i, p in enumerate(params):
        last = i == len(params) - 1
        text = p + " := " + (");" if last else ",")
        lines.append(text if i == 0 else "    " + text)
    return name + "(" + "\n".join(lines)


def word(w, value=None, text=None):
    attr = "" if value is None else " value=" + quoteattr(value)
    return "    <name%s>%s</name>\n" % (attr, escape(w if text is None else text))


def language_file(sections):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<root>\n']
    for name, entries in sections:
        out.append('  <section name=%s>\n' % quoteattr(name))
        out.extend(entries)
        out.append('  </section>\n')
    out.append('</root>\n')
    return "".join(out)


def block_file(sections):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<root>\n']
    for name, pairs in sections:
        out.append('  <section name=%s>\n' % quoteattr(name))
        for key, text in pairs:
            out.append('    <name key=%s>%s</name>\n' % (quoteattr(key), escape(text)))
        out.append('  </section>\n')
    out.append('</root>\n')
    return "".join(out)


def skeleton(lines, bodies):
    """Statement skeleton: header lines with a body line after each but the last."""
    text = ""
    for i, line in enumerate(lines):
        text += line + "\n"
        if i < len(bodies):
            text += bodies[i] + "\n"
    return text


def st_block():
    b = "    "
    skel = []
    skel.append(("IF()", skeleton(["IF  THEN", "ELSIF  THEN", "ELSE", "END_IF;"], [b, "", b])))
    skel.append(("if()", skeleton(["IF  THEN", "ELSIF  THEN", "ELSE", "END_IF;"], ["", "", ""])))
    for up, low in (("CASE()", "case()"),):
        t = skeleton(["CASE  OF", "ELSE", "END_CASE;"], [b, b])
        skel += [(up, t), (low, t)]
    t = skeleton(["WHILE  DO", "END_WHILE;"], [b])
    skel += [("WHILE()", t), ("while()", t)]
    t = skeleton(["FOR  TO  BY  DO", "END_FOR;"], [b])
    skel += [("FOR()", t), ("for()", t)]
    skel.append(("REPEAT()", skeleton(["REPEAT", "UNTIL", "END_REPEAT;"], [b, b])))
    skel.append(("repeat()", skeleton(["REPEAT", "UNTIL", "END_REPEAT;"], ["", ""])))
    words = []
    for w in ST_KEYWORDS + BOOL_WORDS:
        words += [(w.lower(), w), (w, w)]
    funcs = [(f + "()", function_template(f) + "\n") for f in ST_FUNCTIONS]
    # AND, OR, XOR and NOT are listed twice in the function section; one key each.
    seen, unique = set(), []
    for k, t in funcs:
        if k not in seen:
            seen.add(k)
            unique.append((k, t))
    return block_file([("Statement", skel), ("Keyword", words), ("Function", unique)])


def var_block():
    b = "    "
    sections = []
    skel = []
    for kw in ["VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_TEMP", "VAR_STAT",
               "VAR_GLOBAL", "TYPE", "STRUCT"]:
        end = {"TYPE": "END_TYPE", "STRUCT": "END_STRUCT"}.get(kw, "END_VAR")
        t = kw + "\n" + b + "\n" + end + "\n"
        skel += [(kw + "...", t), (kw.lower() + "...", t)]
    sections.append(("Section", skel))
    words = []
    for w in ["END_VAR", "VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_TEMP",
              "VAR_STAT", "VAR_GLOBAL", "PROGRAM", "FUNCTION_BLOCK", "EXTENDS", "PUBLIC",
              "FINAL", "INTERNAL", "IMPLEMENTS", "FUNCTION", "CONSTANT", "RETAIN",
              "PERSISTENT", "ARRAY", "OF", "AT", "POINTER", "TO", "REF_TO", "TYPE",
              "END_TYPE", "STRUCT", "END_STRUCT", "BOOL", "BYTE", "DATE", "DATE_AND_TIME",
              "DT", "WORD", "DWORD", "LWORD", "SINT", "USINT", "INT", "UINT", "DINT",
              "UDINT", "LINT", "ULINT", "REAL", "LREAL", "STRING", "WSTRING", "TIME",
              "LTIME", "TIME_OF_DAY", "TOD", "TRUE", "FALSE"]:
        words += [(w.lower(), w), (w, w)]
    sections.append(("Word", words))
    blocks = []
    for _, entries, _ in BLOCK_SECTIONS:
        for name, _, _ in entries:
            blocks += [(name.lower(), name), (name.upper(), name)]
    sections.append(("FunctionBlock", blocks))
    return block_file(sections)


def st_language():
    return language_file([
        ("Keyword", [word(w) for w in ST_KEYWORDS]),
        ("Number", [word(w) for w in BOOL_WORDS]),
        ("Function", [word(w) for w in ST_FUNCTIONS]),
    ])


def var_language():
    sections = [
        ("Keyword", [word(w) for w in VAR_KEYWORDS]),
        ("BaseType", [word(w) for w in BASE_TYPES]),
        ("Number", [word(w) for w in BOOL_WORDS]),
    ]
    for section, entries, gap in BLOCK_SECTIONS:
        sections.append((section, [word(n, value=n, text=block_template(n, i, o, gap))
                                   for n, i, o in entries]))
    return language_file(sections)


def iec_language():
    return language_file([("Keyword", [word(w) for w in IEC_KEYWORDS])])


# ------------------------------------------------------------------ folding
FOLD = [("VAR", ["END_VAR"]), ("VAR_INPUT", ["END_VAR"]), ("VAR_OUTPUT", ["END_VAR"]),
        ("VAR_IN_OUT", ["END_VAR"]), ("VAR_TEMP", ["END_VAR"]), ("VAR_EXTERNAL", ["END_VAR"]),
        ("VAR_GLOBAL", ["END_VAR"]), ("NAMESPACE", ["END_NAMESPACE"]),
        ("PROGRAM", ["END_PROGRAM"]), ("FUNCTION_BLOCK", ["END_FUNCTION_BLOCK"]),
        ("FUNCTION", ["END_FUNCTION"]), ("TYPE", ["END_TYPE"]), ("STRUCT", ["END_STRUCT"]),
        ("IF", ["ELSIF", "ELSE", "END_IF"]), ("ELSIF", ["ELSIF", "ELSE", "END_IF"]),
        ("ELSE", ["END_IF", "END_CASE"]), ("CASE", ["ELSE", "END_CASE"]),
        ("WHILE", ["END_WHILE"]), ("FOR", ["END_FOR"]), ("REPEAT", ["END_REPEAT"]),
        ("CONFIGURATION", ["END_CONFIGURATION"]), ("RESOURCE", ["END_RESOURCE"])]


def fold_file():
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<root>\n']
    for start, stops in FOLD:
        out.append('  <start name=%s>\n' % quoteattr(start))
        for s in stops:
            out.append('    <stop>%s</stop>\n' % escape(s))
        out.append('  </start>\n')
    out.append('</root>\n')
    return "".join(out)


# ------------------------------------------------------------------- styles
FB = "#FA58D0"
DEFAULT = [
    ("Text", dict(foreground="#212B36", background="#ffffff")),
    ("Margin", dict(foreground="#212B36", background="#DFE3E8")),
    ("Selection", dict(foreground="#FFFFFF", background="#C9E7E2")),
    ("LineNumber", dict(foreground="#212B36")),
    ("Parentheses", dict(foreground="#ff0000", background="#b4eeb4")),
    ("CurrentLine", dict(background="#eeeeee")),
    ("CurrentLineNumber", dict(foreground="#11826C", bold="true")),
    ("Number", dict(foreground="#808000")),
    ("HardwareAddress", dict(foreground="#DF013A")),
    ("String", dict(foreground="#008000")),
    ("Parameter", dict(foreground="#FF77FF")),
    ("Function", dict(foreground="#00677c", background="#ffffff")),
] + [(n, dict(foreground=FB, background="#ffffff")) for n in [
    "StandardFunctionBlockType", "AlgorithmFunctionBlockType", "MemoryFunctionBlockType",
    "MoveControlFunctionBlockType", "ModBusFunctionBlockType",
    "MotionControlFunctionBlockType", "PIDControlFunctionBlockType",
    "SINAMICSMotionControlFunctionBlockType", "PointToPointFunctionBlockType"]] + [
    ("Keyword", dict(foreground="#0000FF", bold="true")),
    ("BaseType", dict(foreground="#0000FF")),
    ("BaseVariable", dict(foreground="#0000FF")),
    ("GlobalVariable", dict(foreground="#660099")),
    ("FunctionBlockVariable", dict(foreground="#DF0101")),
    ("UserFunctionBlockVariable", dict(foreground="#B40404")),
    ("Comment", dict(foreground="#008000")),
    ("Warning", dict(underlineStyle="SingleUnderline", underlineColor="#ffbe00")),
    ("WarningContext", dict(underlineStyle="DotLine", underlineColor="#ffbe00")),
    ("Error", dict(underlineStyle="SingleUnderline", underlineColor="#ff0000")),
    ("ErrorContext", dict(underlineStyle="DotLine", underlineColor="#ff0000")),
    ("POUExpr", dict(foreground="#82E0AA")),
    ("EnumDUT", dict(foreground="#808000")),
]
BLUE = {"Selection": dict(foreground="#FFFFFF", background="#c4e7fd")}
BLACK = {
    "Text": dict(foreground="#DBDBDB", background="#242424"),
    "Margin": dict(foreground="#212B36", background="#242424"),
    "Selection": dict(foreground="#FFFFFF", background="#505050"),
    "LineNumber": dict(foreground="#DBDBDB"),
    "Parentheses": dict(foreground="#F4CC86", background="#b4eeb4"),
    "CurrentLine": dict(background="#505050"),
    "Function": dict(foreground="#00677c", background="#242424"),
    "Keyword": dict(foreground="#2B619F"),
    "BaseType": dict(foreground="#2B619F"),
}
BLACK.update({n: dict(foreground=FB, background="#242424")
              for n, v in DEFAULT if v.get("foreground") == FB})

ATTR_ORDER = ["foreground", "background", "bold", "italic", "underlineStyle", "underlineColor"]


def style_file(overrides):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n'
           '<style-scheme version="1.0" name="Default">\n']
    for name, attrs in DEFAULT:
        attrs = overrides.get(name, attrs)
        text = "".join(" %s=%s" % (k, quoteattr(attrs[k])) for k in ATTR_ORDER if k in attrs)
        out.append('  <style name=%s%s/>\n' % (quoteattr(name), text))
    out.append('</style-scheme>\n')
    return "".join(out)


def write(rel, text):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    assert len(ST_KEYWORDS) == 23 and len(VAR_KEYWORDS) == 33 and len(BASE_TYPES) == 22
    assert len(IEC_KEYWORDS) == 17 and len(CONVERSIONS) == 462 and len(ST_FUNCTIONS) == 507
    assert sum(len(e) for _, e, _ in BLOCK_SECTIONS) == 32 and len(DEFAULT) == 34
    write("languages/st.xml", st_language())
    write("languages/var.xml", var_language())
    write("languages/iec.xml", iec_language())
    write("block/stblock.xml", st_block())
    write("block/varblock.xml", var_block())
    write("fold/fold.xml", fold_file())
    write("style/default_style.xml", style_file({}))
    write("style/blue_style.xml", style_file(BLUE))
    write("style/black_style.xml", style_file(BLACK))


if __name__ == "__main__":
    main()
