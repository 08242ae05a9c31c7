#!/usr/bin/python3
# Writes the servo parameter workbooks the tests read, the way a spreadsheet
# tool stores them (openpyxl: shared strings, numbers as numbers).
import os
from openpyxl import Workbook

HEADER = ["index", "displayname", "Description", "value", "Unit", "ADDRESS", "Sign",
          "DecimalPoint", "MaxValue", "MinValue", "DefaultValue", "ReadOnly", "RunSet",
          "DataLength", "AccessLevel", "ActiveType", "CanopenID"]


def row(display, address, value, default, dp=0, mx=100, mn=0, ro=0, unit="u_rpm",
        access="REG_ACCLVL_USER", active="REG_ACTIV_ANYTIME", desc="d"):
    return [1, display, desc, value, unit, address, "UN_SIGN", dp, mx, mn, default, ro,
            "Any", 2, access, active, "0x6000"]


def sheet(wb, title, version, rows, first=False):
    ws = wb.active if first else wb.create_sheet(title)
    ws.title = title
    ws["A1"] = version
    for c, name in enumerate(HEADER, 1):
        ws.cell(row=5, column=c, value=name)
    for r, values in enumerate(rows, 6):
        for c, v in enumerate(values, 1):
            if v is not None and v != "":
                ws.cell(row=r, column=c, value=v)


def model(path, version, desc):
    wb = Workbook()
    sheet(wb, "Comm-Basic", version, [
        row(None, "0x20a", 5, 5, mx=70000, mn=0, desc=desc),
        row("P01-01", "0x2001", 1500, 1000, dp=1, mx=3000, mn=-3000, ro=1,
            access="REG_ACCLVL_ENG", active="REG_ACTIV_REBOOT"),
        row("P01-02", "0x2002", 7, 1, access="REG_ACCLVL_REV"),
        row("P01-03", "0x2003", 3, 3, mx="abc"),
        row("END", None, 1, 1),
        row("AFTER", "0x2004", 1, 1),
    ], first=True)
    sheet(wb, "Axis1-Basic", version, [row("P00-00", "0x2000", 0, 0, mx=10)])
    sheet(wb, "Frequently used", version, [row("F00-00", "0x3000", 2, 2)])
    sheet(wb, "Axis1-Gain", version, [row("G00-00", "0x1000", 4, 4, unit="u_ms")])
    wb.save(path)


here = os.path.dirname(os.path.abspath(__file__))
model(os.path.join(here, "M1.xlsx"), "Version:V1.2", "chinese")
model(os.path.join(here, "M1_en.xlsx"), "Version:V1.2", "english")
os.makedirs(os.path.join(here, "ParameterTable", "1.3"), exist_ok=True)
model(os.path.join(here, "ParameterTable", "1.3", "M1.xlsx"), "Version:V1.3", "v13")
