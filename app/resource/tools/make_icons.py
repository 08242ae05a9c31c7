#!/usr/bin/env python3
"""Draws Velmora's bitmap icons (PNG) and the busy animation (GIF).

Only the standard library is used, so the icons can be redrawn on any build
machine:  python3 app/resource/tools/make_icons.py
Each icon is a list of simple shapes drawn with 4x4 supersampling.  The
light styles ("images") use dark strokes, the black style ("blackimages")
light ones; status colours (green, red, amber, blue) are shared.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCE = os.path.dirname(HERE)
SS = 4  # supersampling factor per axis

PALETTES = {
    "images": {"ink": (64, 72, 86), "accent": (33, 118, 204), "paper": (255, 255, 255), "gifback": (240, 240, 240)},
    "blackimages": {"ink": (214, 220, 228), "accent": (92, 170, 255), "paper": (48, 52, 58), "gifback": (48, 52, 58)},
}
GREEN = (46, 164, 79)
RED = (214, 57, 57)
AMBER = (232, 160, 24)
GREY = (140, 146, 154)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------- geometry

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def in_poly(px, py, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def in_rrect(px, py, x, y, w, h, r):
    if px < x or px > x + w or py < y or py > y + h:
        return False
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return math.hypot(px - cx, py - cy) <= r + 1e-9


def hit(shape, px, py):
    kind = shape[0]
    if kind == "circle":          # circle cx cy r
        _, cx, cy, r = shape[:4]
        return math.hypot(px - cx, py - cy) <= r
    if kind == "ring":            # ring cx cy r width
        _, cx, cy, r, w = shape[:5]
        return abs(math.hypot(px - cx, py - cy) - r) <= w / 2
    if kind == "arc":             # arc cx cy r width a0 a1 (degrees, 0 = east, clockwise on screen)
        _, cx, cy, r, w, a0, a1 = shape[:7]
        if abs(math.hypot(px - cx, py - cy) - r) > w / 2:
            return False
        a = math.degrees(math.atan2(py - cy, px - cx)) % 360
        a0 %= 360
        a1 %= 360
        return (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)
    if kind == "line":            # line width (x,y)...
        w = shape[1]
        pts = shape[2]
        return any(seg_dist(px, py, *pts[i], *pts[i + 1]) <= w / 2 for i in range(len(pts) - 1))
    if kind == "poly":
        return in_poly(px, py, shape[1])
    if kind == "rect":            # rect x y w h r
        _, x, y, w, h, r = shape[:6]
        return in_rrect(px, py, x, y, w, h, r)
    if kind == "frame":           # frame x y w h r width (outline of a rounded rect)
        _, x, y, w, h, r, lw = shape[:7]
        return in_rrect(px, py, x, y, w, h, r) and not in_rrect(
            px, py, x + lw, y + lw, w - 2 * lw, h - 2 * lw, max(0.0, r - lw))
    raise ValueError(kind)


def render(size, layers):
    """layers: list of (colour, shape[, alpha]); later layers paint over earlier ones."""
    out = bytearray()
    for y in range(size):
        out.append(0)  # PNG filter type per row
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied r g b, alpha
            for sy in range(SS):
                for sx in range(SS):
                    px = x + (sx + 0.5) / SS
                    py = y + (sy + 0.5) / SS
                    r = g = b = a = 0.0
                    for layer in layers:
                        colour, shape = layer[0], layer[1]
                        alpha = layer[2] if len(layer) > 2 else 1.0
                        if hit(shape, px, py):
                            r = colour[0] * alpha + r * (1 - alpha)
                            g = colour[1] * alpha + g * (1 - alpha)
                            b = colour[2] * alpha + b * (1 - alpha)
                            a = alpha + a * (1 - alpha)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a <= 0:
                out += b"\0\0\0\0"
            else:
                out += bytes((round(acc[0] / n / a), round(acc[1] / n / a), round(acc[2] / n / a), round(a * 255)))
    return bytes(out)


def write_png(path, size, raw):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- icons (24 x 24 units)

def arrow(points_from, points_to, head=4.5, width=2.2):
    (ax, ay), (bx, by) = points_from, points_to
    ang = math.atan2(by - ay, bx - ax)
    l = (bx - head * math.cos(ang - 0.6), by - head * math.sin(ang - 0.6))
    r = (bx - head * math.cos(ang + 0.6), by - head * math.sin(ang + 0.6))
    return [("line", width, [(ax, ay), (bx, by)]), ("line", width, [l, (bx, by), r])]


def check(x=12, y=12, s=1.0, w=2.6):
    return ("line", w, [(x - 5 * s, y + 0.2 * s), (x - 1.5 * s, y + 3.6 * s), (x + 5.2 * s, y - 3.6 * s)])


def cross(x=12, y=12, s=4.0, w=2.6):
    return [("line", w, [(x - s, y - s), (x + s, y + s)]), ("line", w, [(x + s, y - s), (x - s, y + s)])]


def folder(c):
    return [(c, ("poly", [(3, 6), (9, 6), (11, 8), (21, 8), (21, 19), (3, 19)]))]


def document(c, paper):
    return [(c, ("poly", [(5, 2.5), (14, 2.5), (19, 7.5), (19, 21.5), (5, 21.5)])),
            (paper, ("poly", [(6.6, 4.1), (13.2, 4.1), (17.4, 8.3), (17.4, 19.9), (6.6, 19.9)])),
            (c, ("poly", [(13.2, 2.5), (19, 8.3), (13.2, 8.3)]))]


def floppy(c, paper):
    return [(c, ("rect", 3, 3, 18, 18, 2)),
            (paper, ("rect", 7, 4.6, 9, 5.4, 0.5)),
            (paper, ("rect", 6, 13, 12, 6.4, 0.8)),
            (c, ("rect", 12.6, 5.4, 2, 3.6, 0))]


def gear(c, paper, cx=12, cy=12, r=7.2, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r - 2.2
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [(c, ("poly", pts)), (paper, ("circle", cx, cy, 2.6))]


def icons(p):
    ink, accent, paper = p["ink"], p["accent"], p["paper"]
    light = (255, 255, 255)
    I = {}
    I["successIcon.png"] = [(GREEN, ("circle", 12, 12, 10.5)), (light, check())]
    I["failIcon.png"] = [(RED, ("circle", 12, 12, 10.5))] + [(light, s) for s in cross()]
    I["success.png"] = I["successIcon.png"]
    I["critical.png"] = [(RED, ("circle", 12, 12, 10.5))] + [(light, s) for s in cross(s=3.8)]
    I["warning.png"] = [(AMBER, ("poly", [(12, 2), (23, 21.5), (1, 21.5)])),
                        (light, ("line", 2.4, [(12, 8.5), (12, 14.5)])), (light, ("circle", 12, 18.2, 1.4))]
    I["warningState.png"] = I["warning.png"]
    I["faultState.png"] = [(RED, ("circle", 12, 12, 10.5)), (light, ("line", 2.6, [(12, 6.5), (12, 13.5)])),
                           (light, ("circle", 12, 17.4, 1.5))]
    I["onlineState.png"] = [(GREEN, ("circle", 12, 12, 9)), (light, ("ring", 12, 12, 6.2, 1.2), 0.55)]
    I["offlineState.png"] = [(GREY, ("circle", 12, 12, 9)), (light, ("ring", 12, 12, 6.2, 1.2), 0.45)]
    I["stopState.png"] = [(RED, ("poly", [(8, 2), (16, 2), (22, 8), (22, 16), (16, 22), (8, 22), (2, 16), (2, 8)])),
                          (light, ("rect", 6, 10.4, 12, 3.2, 0.8))]
    I["stopState1.png"] = [(ink, ("ring", 12, 12, 8.8, 2.4)), (ink, ("rect", 8.2, 8.2, 7.6, 7.6, 1))]
    I["start.png"] = [(GREEN, ("ring", 12, 12, 8.8, 2.4)), (GREEN, ("poly", [(9.5, 7), (17, 12), (9.5, 17)]))]
    I["new.png"] = document(ink, paper) + [(accent, ("line", 2.2, [(12, 10.5), (12, 17.5)])),
                                           (accent, ("line", 2.2, [(8.5, 14), (15.5, 14)]))]
    I["open.png"] = folder(ink) + [(accent, ("poly", [(5.5, 11), (23, 11), (20.5, 19), (3, 19)]))]
    I["save.png"] = floppy(ink, paper)
    I["ProjectTree/Edit/save_as.png"] = floppy(ink, paper) + [(accent, ("line", 2.4, [(13, 21), (21.5, 12.5)]))]
    I["ProjectTree/Edit/close_project.png"] = folder(ink) + [(paper, ("circle", 17, 16, 6.2)), (RED, ("circle", 17, 16, 5))] + \
        [(light, s) for s in cross(17, 16, 2.2, 1.8)]
    I["back.png"] = [(ink, s) for s in arrow((19, 12), (5, 12), 6, 2.6)]
    I["forward.png"] = [(ink, s) for s in arrow((5, 12), (19, 12), 6, 2.6)]
    I["undo.png"] = [(ink, ("arc", 12.5, 13, 6.5, 2.4, 200, 100)), (ink, ("poly", [(2.5, 8), (9.5, 8.5), (5, 14)]))]
    I["reset.png"] = [(ink, ("arc", 12, 12, 7.5, 2.4, 300, 230)), (ink, ("poly", [(13.5, 1.5), (19.5, 5.5), (13, 8.8)]))]
    I["upload.png"] = [(ink, ("line", 2.4, [(4, 16), (4, 20), (20, 20), (20, 16)]))] + \
        [(accent, s) for s in arrow((12, 16), (12, 3.5), 5.5, 2.6)]
    I["download.png"] = [(ink, ("line", 2.4, [(4, 16), (4, 20), (20, 20), (20, 16)]))] + \
        [(accent, s) for s in arrow((12, 3), (12, 15.5), 5.5, 2.6)]
    I["downloadicon.png"] = [(ink, ("rect", 3, 12, 18, 9, 2)), (paper, ("circle", 17, 16.5, 1.3))] + \
        [(accent, s) for s in arrow((12, 2), (12, 11), 4.5, 2.4)]
    I["logout.png"] = [(ink, ("rect", 4, 3, 16, 18, 2)), (paper, ("rect", 6, 5, 12, 14, 1)),
                       (accent, ("rect", 7.5, 14.5, 9, 3, 0.6))] + [(accent, s) for s in arrow((12, 6), (12, 12.8), 3.6, 2.2)]
    I["clearFault.png"] = [(RED, ("poly", [(12, 2), (23, 21.5), (1, 21.5)])), (light, ("line", 2.4, [(12, 8.5), (12, 14.5)])),
                           (light, ("circle", 12, 18.2, 1.4)), (paper, ("circle", 18, 17, 5.6)), (GREEN, ("circle", 18, 17, 4.6)),
                           (light, check(18, 17, 0.55, 1.6))]
    I["Configuration.png"] = gear(ink, paper)
    I["MenuBar/option.png"] = gear(accent, paper)
    I["MenuBar/clear.png"] = [(ink, ("poly", [(14, 3), (21, 10), (12, 19), (5, 12)])),
                              (accent, ("poly", [(5, 12), (12, 19), (9.5, 21.5), (6, 21.5), (2.5, 18), (2.5, 14.5)])),
                              (ink, ("line", 1.6, [(12, 21.5), (21.5, 21.5)]))]
    I["MenuBar/FlatLayout.png"] = [(ink, ("frame", 2.5, 3.5, 19, 17, 2, 1.8)), (ink, ("rect", 2.5, 3.5, 19, 4.5, 2)),
                                   (accent, ("rect", 5, 10, 5.5, 8, 0.8)), (accent, ("rect", 12.5, 10, 6.5, 3.2, 0.8)),
                                   (accent, ("rect", 12.5, 14.8, 6.5, 3.2, 0.8))]
    I["MenuBar/operating_manual.png"] = [(ink, ("poly", [(2, 5), (11, 4), (11, 20), (2, 19)])),
                                         (ink, ("poly", [(13, 4), (22, 5), (22, 19), (13, 20)])),
                                         (paper, ("line", 1.2, [(4.5, 8.5), (9, 8)])), (paper, ("line", 1.2, [(4.5, 12), (9, 11.6)])),
                                         (paper, ("line", 1.2, [(15, 8), (19.5, 8.5)])), (paper, ("line", 1.2, [(15, 11.6), (19.5, 12)]))]
    I["MenuBar/online_website.png"] = [(accent, ("ring", 12, 12, 9, 1.8)), (accent, ("line", 1.6, [(3, 12), (21, 12)])),
                                       (accent, ("line", 1.6, [(12, 3), (12, 21)])),
                                       (accent, ("arc", 20, 12, 11, 1.6, 145, 215)), (accent, ("arc", 4, 12, 11, 1.6, 325, 35))]
    I["MenuBar/version_msg.png"] = [(accent, ("circle", 12, 12, 10)), (light, ("circle", 12, 7, 1.6)),
                                    (light, ("line", 2.6, [(12, 11), (12, 18)]))]
    I["kpad_bg.png"] = [(ink, ("frame", 3, 2, 18, 20, 2.5, 1.8)), (accent, ("rect", 6, 5, 12, 4, 0.8))] + \
        [(ink, ("rect", 6 + 4.4 * i, 11 + 4 * j, 3, 2.6, 0.6)) for i in range(3) for j in range(2)]
    I["foldProj.png"] = [(ink, ("line", 2.4, [(6, 15), (12, 9), (18, 15)]))]
    I["expandProj.png"] = [(ink, ("line", 2.4, [(6, 9), (12, 15), (18, 9)]))]
    # project tree
    chip = [(ink, ("rect", 5, 5, 14, 14, 2)), (accent, ("rect", 8, 8, 8, 8, 1))] + \
        [(ink, ("line", 1.6, [(a, 2), (a, 5)])) for a in (8.5, 12, 15.5)] + \
        [(ink, ("line", 1.6, [(a, 19), (a, 22)])) for a in (8.5, 12, 15.5)]
    I["ProjectTree/device_config.png"] = chip
    I["ProjectTree/device_config_child.png"] = [(ink, ("ring", 12, 12, 7.5, 2)), (accent, ("circle", 12, 12, 3)),
                                                (ink, ("line", 2, [(12, 2), (12, 6)]))]
    I["ProjectTree/pou.png"] = document(ink, paper) + [(accent, ("line", 1.6, [(8.5, 12), (15.5, 12)])),
                                                       (accent, ("line", 1.6, [(8.5, 15.5), (13.5, 15.5)]))]
    I["ProjectTree/DataType/data_type.png"] = [(ink, ("frame", 3, 4, 18, 16, 2, 1.8)), (accent, ("rect", 6, 8, 5, 3, 0.5)),
                                               (accent, ("rect", 13, 8, 5, 3, 0.5)), (accent, ("rect", 6, 13, 12, 3, 0.5))]
    table = [(ink, ("frame", 3, 4, 18, 16, 1.5, 1.8)), (ink, ("rect", 3, 4, 18, 4.5, 1.5)),
             (ink, ("line", 1.2, [(3.5, 13.5), (20.5, 13.5)])), (ink, ("line", 1.2, [(10, 8), (10, 19.5)]))]
    I["ProjectTree/variable_management.png"] = table + [(accent, ("circle", 18, 18, 4.2)), (paper, ("circle", 18, 18, 1.6))]
    I["ProjectTree/global_variables.png"] = table + [(accent, ("ring", 17.5, 17.5, 3.6, 1.6)),
                                                     (accent, ("line", 1.2, [(14, 17.5), (21, 17.5)]))]
    I["ProjectTree/global_variables_child.png"] = [(accent, ("rect", 4, 7, 16, 10, 2)), (light, ("line", 1.6, [(7.5, 12), (16.5, 12)]))]
    I["ProjectTree/task_config.png"] = [(ink, ("ring", 12, 12, 8.5, 2)), (ink, ("line", 2, [(12, 7), (12, 12), (16, 14)]))]
    I["ProjectTree/task_config_child.png"] = [(accent, ("ring", 12, 12, 7, 1.8)), (accent, ("line", 1.8, [(12, 8), (12, 12), (15, 13.5)]))]
    I["ProjectTree/ethernet.png"] = [(ink, ("poly", [(4, 5), (20, 5), (20, 16), (16, 16), (16, 19), (8, 19), (8, 16), (4, 16)])),
                                     (paper, ("rect", 7, 8, 10, 5, 0.5))] + \
        [(ink, ("line", 1.2, [(a, 8), (a, 10.5)])) for a in (9, 11, 13, 15)]
    # frameless window title bar buttons (minimise, maximise, restore, close)
    I["titleBar/min.png"] = [(ink, ("line", 1.6, [(6, 12), (18, 12)]))]
    I["titleBar/max.png"] = [(ink, ("frame", 6, 6, 12, 12, 1, 1.6))]
    I["titleBar/normal.png"] = [(ink, ("line", 1.6, [(9, 6.8), (17.2, 6.8), (17.2, 15)])),
                                (ink, ("frame", 6, 9.2, 9, 9, 1, 1.6))]
    I["titleBar/close.png"] = [(ink, s) for s in cross(12, 12, 5.5, 1.6)]
    return I


# ---------------------------------------------------------------- busy animation (GIF)

def write_gif(path, size, frames, palette):
    """frames: list of index lists (size*size), palette: list of 256 rgb tuples; index 0 transparent."""
    def lzw(indices):
        # 8-bit codes, emitted as 9-bit literals with a clear code often enough
        # that the code width never grows (simple and valid LZW).
        clear, end = 256, 257
        bits, nbits, out = 0, 0, bytearray()
        def emit(code):
            nonlocal bits, nbits
            bits |= code << nbits
            nbits += 9
            while nbits >= 8:
                out.append(bits & 0xFF)
                bits >>= 8
                nbits -= 8
        for i, v in enumerate(indices):
            if i % 250 == 0:
                emit(clear)
            emit(v)
        emit(end)
        if nbits:
            out.append(bits & 0xFF)
        blocks = bytearray()
        for i in range(0, len(out), 255):
            part = out[i:i + 255]
            blocks.append(len(part))
            blocks += part
        return bytes([8]) + bytes(blocks) + b"\0"
    data = b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF7, 0, 0)
    data += b"".join(bytes(c) for c in palette)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for frame in frames:
        data += b"\x21\xF9\x04\x09" + struct.pack("<H", 8) + b"\x00\x00"  # 80 ms, transparent index 0, dispose to bg
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        data += lzw(frame)
    data += b"\x3B"
    with open(path, "wb") as f:
        f.write(data)


def loading_gif(path, colour, bg, size=48, count=12):
    # Twelve dots on a circle; the bright head walks round, the tail fades.
    # GIF has no partial transparency: index 0 is transparent, the others mix
    # the dot colour toward the dialog background by coverage and fade level.
    palette = [(0, 0, 0)]
    for i in range(1, 256):
        t = i / 255.0
        palette.append(tuple(round(bg[k] + (colour[k] - bg[k]) * t) for k in range(3)))
    frames = []
    centre = size / 2
    radius = size * 0.36
    dot = size * 0.075
    for f in range(count):
        frame = []
        for y in range(size):
            for x in range(size):
                best = 0.0
                for d in range(count):
                    a = 2 * math.pi * d / count - math.pi / 2
                    cx, cy = centre + radius * math.cos(a), centre + radius * math.sin(a)
                    age = (f - d) % count
                    strength = max(0.15, 1.0 - age / count)
                    cov = 0
                    for sy in range(2):
                        for sx in range(2):
                            if math.hypot(x + (sx + 0.5) / 2 - cx, y + (sy + 0.5) / 2 - cy) <= dot:
                                cov += 1
                    if cov:
                        best = max(best, strength * cov / 4)
                frame.append(0 if best < 0.12 else max(1, round(best * 255)))
        frames.append(frame)
    write_gif(path, size, frames, palette)


def main():
    for folder, palette in PALETTES.items():
        for name, layers in icons(palette).items():
            path = os.path.join(RESOURCE, folder, name)
            write_png(path, 32, render(32, scale(layers, 32 / 24)))
        loading_gif(os.path.join(RESOURCE, folder, "loading.gif"), palette["accent"], palette["gifback"])
    # The online area's save button asks for the icons folder.
    for folder, palette in (("image", PALETTES["images"]), ("blackimage", PALETTES["blackimages"])):
        path = os.path.join(os.path.dirname(RESOURCE), "icons", folder, "save.png")
        write_png(path, 32, render(32, scale(icons(palette)["save.png"], 32 / 24)))


def scale(layers, k):
    """Scale shapes drawn on a 24-unit grid to the output size."""
    def sp(shape):
        kind = shape[0]
        if kind in ("circle",):
            return (kind, shape[1] * k, shape[2] * k, shape[3] * k)
        if kind == "ring":
            return (kind, shape[1] * k, shape[2] * k, shape[3] * k, shape[4] * k)
        if kind == "arc":
            return (kind, shape[1] * k, shape[2] * k, shape[3] * k, shape[4] * k, shape[5], shape[6])
        if kind == "line":
            return (kind, shape[1] * k, [(x * k, y * k) for x, y in shape[2]])
        if kind == "poly":
            return (kind, [(x * k, y * k) for x, y in shape[1]])
        if kind == "rect":
            return (kind,) + tuple(v * k for v in shape[1:6])
        if kind == "frame":
            return (kind,) + tuple(v * k for v in shape[1:7])
        raise ValueError(kind)
    return [(l[0], sp(l[1])) + tuple(l[2:]) for l in layers]


if __name__ == "__main__":
    main()
