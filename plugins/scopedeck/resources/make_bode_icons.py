#!/usr/bin/python3
# Draws the Bode tool-bar icons in both icon sets (light: icons/image, dark
# style: icons/blackimage) and writes bodeicons.qrc. Run from this folder.
import math
import os
from PIL import Image, ImageDraw

S = 32
SETS = {"image": (60, 60, 60), "blackimage": (220, 220, 220)}
ACCENT = (30, 110, 220)

def curve(d, c, w=2):
    pts = [(x, 16 - 9 * math.sin((x - 3) / 26 * 2 * math.pi)) for x in range(3, 30)]
    d.line(pts, fill=c, width=w)

def axes(d, c):
    d.line([(4, 3), (4, 28), (29, 28)], fill=c, width=2)

def arrow(d, c, down):
    if down:
        d.line([(16, 4), (16, 20)], fill=c, width=3)
        d.polygon([(9, 15), (23, 15), (16, 24)], fill=c)
    else:
        d.line([(16, 12), (16, 26)], fill=c, width=3)
        d.polygon([(9, 13), (23, 13), (16, 4)], fill=c)
    d.line([(5, 28), (27, 28)], fill=c, width=2)

def draw(name, d, c):
    if name == "line_plot":
        axes(d, c); curve(d, ACCENT)
    elif name == "scatter_plot":
        axes(d, c)
        for x in range(7, 29, 5):
            y = 16 - 9 * math.sin((x - 3) / 26 * 2 * math.pi)
            d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=ACCENT)
    elif name == "tag_plot_point":
        axes(d, c); curve(d, ACCENT, 1)
        for x in range(7, 29, 5):
            y = 16 - 9 * math.sin((x - 3) / 26 * 2 * math.pi)
            d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=ACCENT)
    elif name == "square_wave":
        axes(d, c)
        d.line([(6, 22), (11, 22), (11, 8), (18, 8), (18, 22), (25, 22), (25, 8), (29, 8)], fill=ACCENT, width=2)
    elif name == "show_track":
        axes(d, c); curve(d, ACCENT, 1)
        d.line([(16, 3), (16, 27)], fill=c, width=1); d.line([(5, 16), (29, 16)], fill=c, width=1)
        d.ellipse([13, 13, 19, 19], outline=(220, 40, 40), width=2)
    elif name == "param_show":
        d.rectangle([6, 6, 20, 20], outline=c, width=2)
        d.ellipse([15, 15, 27, 27], outline=ACCENT, width=2); d.line([(25, 25), (30, 30)], fill=ACCENT, width=3)
    elif name in ("axisXAdapt", "axisYAdapt", "axisYAlignment", "axisDefault"):
        axes(d, c)
        if name in ("axisXAdapt", "axisDefault"):
            d.line([(8, 23), (27, 23)], fill=ACCENT, width=2)
            d.polygon([(8, 19), (8, 27), (4, 23)], fill=ACCENT); d.polygon([(27, 19), (27, 27), (31, 23)], fill=ACCENT)
        if name in ("axisYAdapt", "axisDefault"):
            d.line([(10, 6), (10, 24)], fill=ACCENT, width=2)
            d.polygon([(6, 7), (14, 7), (10, 2)], fill=ACCENT)
        if name == "axisYAlignment":
            d.line([(4, 16), (29, 16)], fill=c, width=1)
            d.line([(16, 4), (16, 27)], fill=ACCENT, width=2)
            d.polygon([(12, 8), (20, 8), (16, 3)], fill=ACCENT); d.polygon([(12, 23), (20, 23), (16, 28)], fill=ACCENT)
    elif name == "import_data":
        arrow(d, c, True)
    elif name == "export_data":
        arrow(d, c, False)
    elif name == "optionIcon":
        d.ellipse([8, 8, 24, 24], outline=c, width=3); d.ellipse([13, 13, 19, 19], fill=c)
        for a in range(0, 360, 45):
            r = math.radians(a)
            d.line([(16 + 9 * math.cos(r), 16 + 9 * math.sin(r)), (16 + 13 * math.cos(r), 16 + 13 * math.sin(r))], fill=c, width=3)
    elif name == "play_curve":
        d.polygon([(9, 5), (9, 27), (27, 16)], fill=(40, 170, 60))
    elif name == "stop_curve":
        d.rectangle([8, 8, 24, 24], fill=(210, 50, 40))
    elif name == "x_cursor":
        d.line([(11, 3), (11, 29)], fill=ACCENT, width=2); d.line([(21, 3), (21, 29)], fill=c, width=2)
    elif name == "y_cursor":
        d.line([(3, 11), (29, 11)], fill=ACCENT, width=2); d.line([(3, 21), (29, 21)], fill=c, width=2)

NAMES = ["line_plot", "scatter_plot", "tag_plot_point", "square_wave", "show_track", "param_show",
         "axisXAdapt", "axisYAdapt", "axisYAlignment", "axisDefault", "import_data", "export_data",
         "optionIcon", "play_curve", "stop_curve", "x_cursor", "y_cursor"]

files = []
for folder, colour in SETS.items():
    os.makedirs(os.path.join("icons", folder), exist_ok=True)
    for name in NAMES:
        img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
        draw(name, ImageDraw.Draw(img), colour)
        path = "icons/%s/%s.png" % (folder, name)
        img.save(path, optimize=True)
        files.append(path)

with open("bodeicons.qrc", "w") as f:
    f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n')
    for path in sorted(files):
        f.write("    <file>%s</file>\n" % path)
    f.write("</qresource>\n</RCC>\n")
