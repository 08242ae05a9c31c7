#!/usr/bin/python3
# Writes the trace-file fixtures: CSV files in the forms our writer and
# spreadsheets produce, workbooks through openpyxl, and reference spectra
# through numpy. Run from this folder: /usr/bin/python3 make_traces.py
import math
import numpy as np
import openpyxl

CRLF = "\r\n"

def write(name, lines, final_crlf=True, encoding="utf-8", bom=False):
    text = CRLF.join(lines) + (CRLF if final_crlf else "")
    data = text.encode(encoding)
    if bom:
        data = b"\xef\xbb\xbf" + data
    open(name, "wb").write(data)

# The worked example of our own writer.
example = ["time(s),Channel1,Channel2", "0.000000000,1.000,-2.500", "0.000200000,1.250,-2.375"]
write("example.csv", example)
write("example_no_final_crlf.csv", example, final_crlf=False)
write("example_bom.csv", example, bom=True)
# A "sample time" line, empty first fields (title line included).
write("sample_time_200.csv", ["sample time: 200us", ",U,I", ",1,2", ",3,4", ",5,6"])
write("sample_time_62_5.csv", ["sample time: 62.5us", ",U", ",1", ",2"])
write("sample_time_zero.csv", ["sample time: 0us", ",U", ",1", ",2"])
# A title that reads as a number, and one without comma in the middle.
write("title_123.csv", ["time(s),123,Speed", "0.0,1,2", "0.1,3,4"])
write("line_without_comma.csv", ["time(s),A", "0.0,1", "0.1,2", "garbage", "0.2,3"])
# Gaps in the ids: an empty title cell before a named one.
write("id_gap.csv", ["time(s),,B", "0.0,1,2", "0.1,3,4"])
# An empty data field keeps the later samples at their times.
write("empty_field.csv", ["time(s),A,B", "0.0,1,2", "0.1,,4", "0.2,5,6"])
# 40 columns.
titles = ["time(s)"] + ["C%d" % i for i in range(1, 41)]
rows = [",".join(["%.9f" % (r * 0.001)] + ["%.3f" % (r + c) for c in range(1, 41)]) for r in range(3)]
write("forty_columns.csv", [",".join(titles)] + rows)
# A file of the earlier platform: GB18030 text.
write("gb18030.csv", ["time(s),电机速度", "0.0,1.5"], encoding="gb18030")

# Workbooks as a spreadsheet writes them: numeric cells, first sheet named
# otherwise, used range from B2, empty B1, "sample time" in A1, words in
# data cells.
def book(name, cells, title="Daten"):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = title
    for (ref, value) in cells:
        ws[ref] = value
    wb.create_sheet("other")["A1"] = "not read"
    wb.save(name)

book("numeric.xlsx", [("A1", "time(s)"), ("B1", "U"), ("C1", "I"),
                      ("A2", 0.0), ("B2", 1.5), ("C2", -2.5),
                      ("A3", 0.0002), ("B3", 1.25), ("C3", -2.375)])
book("empty_b1.xlsx", [("A1", "time(s)"), ("C1", "I"),
                       ("A2", 0.0), ("B2", 1), ("C2", 2)])
book("from_b2.xlsx", [("B2", "x"), ("C2", "y"), ("B3", 1), ("C3", 2)])
book("sample_time.xlsx", [("A1", "sample time 200"), ("B1", "U"),
                          ("B2", 1), ("B3", "word"), ("B4", 3)])
book("far_apart.xlsx", [("A1", "time(s)"), ("B1", "U"), ("A2", 0.0), ("B2", 1.0),
                        ("B1048576", 7.0)])

# Reference spectra: single magnitude, ratio and phase of two signals.
n, fs = 1000, 5000.0
t = np.arange(n) / fs
# Noise under the tones gives every bin a well-defined magnitude and phase.
rng = np.random.default_rng(51)
x = rng.standard_normal(n) + 1.5 * np.sin(2 * np.pi * 250 * t + 0.3) + 0.4 * np.cos(2 * np.pi * 735 * t) + 0.2
y = rng.standard_normal(n) + 0.7 * np.sin(2 * np.pi * 250 * t - 1.1) + 0.25 * np.sin(2 * np.pi * 1210 * t + 2.0) - 0.1
X = np.fft.rfft(x)
Y = np.fft.rfft(y)
k = np.arange(n // 2)
single = np.abs(X[:n // 2]) / n
scale = np.where(k == 0, 1.0 / n, 1.0 / (n // 2))
A = np.abs(X[:n // 2]) * scale
B = np.abs(Y[:n // 2]) * scale
ratio = np.where(A == 0, 0.0, B / np.where(A == 0, 1, A))
phase = np.degrees(np.angle(Y[:n // 2])) - np.degrees(np.angle(X[:n // 2]))
phase = np.where(phase > 180, phase - 360, np.where(phase < -180, phase + 360, phase))
with open("reference_spectra.txt", "w") as f:
    f.write("%d %r\n" % (n, fs))
    for i in range(n):
        f.write("%r %r\n" % (x[i], y[i]))
    for i in range(n // 2):
        f.write("%r %r %r %r\n" % (k[i] * fs / n, single[i], ratio[i], phase[i]))
