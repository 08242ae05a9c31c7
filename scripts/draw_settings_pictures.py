#!/usr/bin/env python3
"""Draws the pictures of the drive settings pages (electronic gear,
frequency-divided output, pulse command) at the sizes the pages lay out:
line drawings of pulse trains, paths and boxes in a few colours on a
transparent ground. Writes them under app/resource/blackimages/DeviceFunction
and lists them in app/velmora.qrc. Run from the repository root; existing
files are kept."""
import os
import re
import struct
import zlib

GREY = (0x60, 0x60, 0x60, 255)
BLUE = (0x15, 0x65, 0xC0, 255)
GREEN = (0x2E, 0x9D, 0x32, 255)
RED = (0xD3, 0x2F, 0x2F, 255)
PANEL = (0xF4, 0xF6, 0xF8, 255)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, width=2):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            for i in range(width):
                for j in range(width):
                    self.dot(x0 + i, y0 + j, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x, y, w, h, c, fill=None):
        if fill:
            for yy in range(y, y + h):
                for xx in range(x, x + w):
                    self.dot(xx, yy, fill)
        self.line(x, y, x + w - 1, y, c)
        self.line(x, y + h - 2, x + w - 1, y + h - 2, c)
        self.line(x, y, x, y + h - 1, c)
        self.line(x + w - 2, y, x + w - 2, y + h - 1, c)

    def pulses(self, x, y, w, h, period, c, shift=0, count=None):
        """A square wave from x to x+w between y (high) and y+h (low)."""
        level = False
        px = x
        edge = x + shift
        n = 0
        while px < x + w:
            nxt = min(edge + period // 2, x + w) if edge > px else min(px + period // 2, x + w)
            yy = y if level else y + h
            self.line(px, yy, nxt, yy, c)
            if nxt < x + w and (count is None or n < count * 2):
                self.line(nxt, y, nxt, y + h, c)
                level = not level
                n += 1
            px = nxt
            edge = px

    def arrow(self, x, y, up, c):
        self.line(x, y - 8, x, y + 8, c)
        tip = y - 8 if up else y + 8
        d = 4 if up else -4
        self.line(x, tip, x - 4, tip + d, c)
        self.line(x, tip, x + 4, tip + d, c)

    def png(self):
        raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def pulse_form(form):
    c = Canvas(700, 105)
    c.rect(0, 0, 700, 105, GREY, PANEL)
    for y in range(6, 100, 6):
        c.dot(350, y, GREY)
    for half, forward in ((0, True), (350, False)):
        x = half + 40
        if form == 0:
            c.pulses(x, 15, 280, 25, 40, BLUE)
            c.line(x, 60 if forward else 85, x + 280, 60 if forward else 85, GREEN)
        elif form == 1:
            active, idle = (60, 20) if forward else (20, 60)
            c.pulses(x, active, 280, 25, 40, BLUE)
            c.line(x, idle + 25, x + 280, idle + 25, GREEN)
        else:
            c.pulses(x, 15, 280, 25, 40, BLUE, shift=10 if forward else 20)
            c.pulses(x, 60, 280, 25, 40, GREEN, shift=20 if forward else 10)
            edges = {2: [(x + 10, 27)], 3: [(x + 10, 27), (x + 20, 72)],
                     4: [(x + 10, 27), (x + 30, 27), (x + 20, 72), (x + 40, 72)]}[form]
            for ex, ey in edges:
                c.arrow(ex, ey, forward, RED)
    return c


def path_picture(top, bottom, left):
    c = Canvas(90, 300)
    xs = (0, 89) if left else (89, 0)
    c.line(xs[0], 150, 45, 150, GREY)
    c.line(45, 150, 45, 30, top)
    c.line(45, 30, xs[1], 30, top)
    c.line(45, 150, 45, 260, bottom)
    c.line(45, 260, xs[1], 260, bottom)
    return c


def switch(up):
    c = Canvas(56, 60)
    c.rect(18, 20, 20, 20, GREY, PANEL)
    c.line(28, 30, 44 if up else 12, 4 if up else 56, BLUE, 3)
    return c


def gear_main():
    c = Canvas(870, 612)
    c.rect(380, 60, 200, 80, GREY, PANEL)       # pulses per turn
    c.rect(450, 280, 120, 90, GREY, PANEL)      # first ratio
    c.line(460, 330, 560, 330, GREY)
    c.rect(450, 480, 120, 90, GREY, PANEL)      # second ratio
    c.line(460, 532, 560, 532, GREY)
    c.line(0, 420, 240, 420, GREY)
    c.line(240, 420, 240, 100, RED)
    c.line(240, 100, 380, 100, RED)
    c.line(580, 100, 700, 100, RED)
    c.line(700, 100, 700, 420, RED)
    c.line(700, 420, 860, 420, GREY)
    c.line(860, 420, 850, 412, GREY)
    c.line(860, 420, 850, 428, GREY)
    return c


def picture(w, h, draw):
    c = Canvas(w, h)
    draw(c)
    return c


PICTURES = {
    "pulsecmds.png": pulse_form(0),
    "pulsecmd2.png": pulse_form(1),
    "pulsecmd3.png": pulse_form(2),
    "pulsecmd4.png": pulse_form(3),
    "pulsecmd5.png": pulse_form(4),
    "pulsecmd_tabletitle.png": picture(220, 80, lambda c: c.rect(0, 0, 220, 80, GREY, PANEL)),
    "left_green_red.png": path_picture(GREEN, RED, True),
    "right_green_red.png": path_picture(GREEN, RED, False),
    "left_red_green.png": path_picture(RED, GREEN, True),
    "right_red_green.png": path_picture(RED, GREEN, False),
    "switch_up.png": switch(True),
    "switch_down.png": switch(False),
    "electroncogs_main_new.png": gear_main(),
    "eleccogs_pulsecmd.png": picture(135, 117, lambda c: (c.pulses(10, 20, 115, 25, 24, BLUE),
                                                          c.pulses(10, 65, 115, 25, 24, GREEN, shift=6))),
    "elec_pos_cmd.png": picture(142, 144, lambda c: (c.rect(20, 10, 100, 124, GREY, PANEL),
                                                     c.rect(40, 30, 60, 30, BLUE))),
    "codepos_repo.png": picture(137, 170, lambda c: (c.rect(10, 30, 117, 90, GREY, PANEL),
                                                     c.rect(40, 55, 57, 40, BLUE))),
    "fre_direct1.png": picture(187, 18, lambda c: (c.line(0, 9, 180, 9, GREY, 3), c.line(186, 9, 176, 2, GREY, 3),
                                                   c.line(186, 9, 176, 16, GREY, 3))),
    "paramer_set2.png": picture(418, 180, lambda c: (c.rect(0, 0, 418, 180, GREY, PANEL),
                                                     c.line(10, 95, 408, 95, GREY))),
    "code_freq_out_pulse.png": picture(175, 126, lambda c: (c.pulses(10, 15, 155, 25, 30, BLUE),
                                                            c.pulses(10, 60, 155, 25, 30, GREEN, shift=8))),
}


def main():
    folder = "app/resource/blackimages/DeviceFunction"
    os.makedirs(folder, exist_ok=True)
    qrc_path = "app/velmora.qrc"
    qrc = open(qrc_path, encoding="utf-8").read()
    added = []
    for name, canvas in PICTURES.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            with open(path, "wb") as out:
                out.write(canvas.png())
        entry = "resource/blackimages/DeviceFunction/" + name
        if "<file>%s</file>" % entry not in qrc:
            added.append("    <file>%s</file>\n" % entry)
    if added:
        qrc = re.sub(r"(\s*</qresource>)", "\n" + "".join(added).rstrip("\n") + r"\1", qrc, count=1)
        open(qrc_path, "w", encoding="utf-8").write(qrc)


if __name__ == "__main__":
    main()
