#!/usr/bin/env python3
"""Draws the program's own 16x16 icons (simple shapes in distinct colours)
under the resource names the sources load, for both picture sets: the
light styles' "images" and the black style's "blackimages" (same shapes,
lightened so they stand out on a dark background). Lists them in
app/velmora.qrc. Run from the repository root; existing files are kept."""
import os
import re
import struct
import zlib

ICONS = {
    # name: (shape, rgb)
    "ProjectTree/project_node.png": ("square", (0x2E, 0x7D, 0x32)),
    "ProjectTree/device_name.png": ("square", (0x15, 0x65, 0xC0)),
    "ProjectTree/net_config.png": ("diamond", (0x00, 0x83, 0x8F)),
    "ProjectTree/oscillograph.png": ("wave", (0x6A, 0x1B, 0x9A)),
    "ProjectTree/installation_wizard.png": ("triangle", (0xEF, 0x6C, 0x00)),
    "ProjectTree/speed_ring.png": ("ring", (0x1E, 0x88, 0xE5)),
    "ProjectTree/position_ring.png": ("ring", (0x43, 0xA0, 0x47)),
    "ProjectTree/visualization.png": ("square", (0x8E, 0x24, 0xAA)),
    "ProjectTree/set_current_device.png": ("circle", (0x37, 0x47, 0x4F)),
    "ProjectTree/mechanical_characterization.png": ("wave", (0xD8, 0x43, 0x15)),
    "ProjectTree/translation.png": ("bar", (0x5D, 0x40, 0x37)),
    "ProjectTree/action.png": ("circle", (0xF9, 0xA8, 0x25)),
    "ProjectTree/var_config.png": ("bar", (0x00, 0x79, 0x6B)),
    "ProjectTree/module_configuration.png": ("diamond", (0x54, 0x6E, 0x7A)),
    "ProjectTree/method.png": ("triangle", (0xC6, 0x28, 0x28)),
    "ProjectTree/internet.png": ("ring", (0x02, 0x77, 0xBD)),
    "ProjectTree/DataType/data_type_struct.png": ("square", (0x7B, 0x1F, 0xA2)),
    "ProjectTree/DataType/data_type_enum.png": ("diamond", (0x7B, 0x1F, 0xA2)),
    "ProjectTree/OnlineDiagnostics/online_diagnostic.png": ("circle", (0xE5, 0x39, 0x35)),
    "ProjectTree/OnlineDiagnostics/memory.png": ("bar", (0x39, 0x49, 0xAB)),
    "ProjectTree/OnlineDiagnostics/cycletime_plot.png": ("wave", (0x00, 0x89, 0x7B)),
    "ProjectTree/OnlineDiagnostics/diagnostics_buffer.png": ("bar", (0xF4, 0x51, 0x1E)),
    "Pou/ST.png": ("square", (0x19, 0x76, 0xD2)),
    "Pou/FBD.png": ("diamond", (0x38, 0x8E, 0x3C)),
    "Pou/SFC.png": ("triangle", (0xF5, 0x7C, 0x00)),
    "MenuBar/instruction_manual.png": ("square", (0x45, 0x5A, 0x64)),
    "MenuBar/emulation.png": ("wave", (0x51, 0x2D, 0xA8)),
    "MenuBar/device_list.png": ("bar", (0x30, 0x3F, 0x9F)),
    "MenuBar/electronic_cam.png": ("ring", (0xAD, 0x14, 0x57)),
    "add_divergence.png": ("triangle", (0x00, 0x96, 0x88)),
    "add.png": ("square", (0x2E, 0x7D, 0x32)),
    "redo.png": ("ring", (0x15, 0x65, 0xC0)),
    "scandevice.png": ("wave", (0x00, 0x83, 0x8F)),
    # the project tree's pop-up menu
    "ProjectTree/Edit/add.png": ("square", (0x2E, 0x7D, 0x32)),
    "ProjectTree/Edit/paste.png": ("bar", (0x54, 0x6E, 0x7A)),
    "ProjectTree/Edit/copy.png": ("square", (0x15, 0x65, 0xC0)),
    "ProjectTree/Edit/cut.png": ("triangle", (0x6D, 0x4C, 0x41)),
    "ProjectTree/Edit/delete.png": ("circle", (0xC6, 0x28, 0x28)),
    "ProjectTree/Edit/rename.png": ("bar", (0xF5, 0x7C, 0x00)),
    "MenuBar/openFolder.png": ("square", (0xF9, 0xA8, 0x25)),
    "MenuBar/import.png": ("triangle", (0x00, 0x89, 0x7B)),
    "MenuBar/export.png": ("triangle", (0x39, 0x49, 0xAB)),
    # bus nodes
    "ProjectTree/com.png": ("bar", (0x6D, 0x4C, 0x41)),
    "MenuBar/CAN_config.png": ("diamond", (0xAD, 0x14, 0x57)),
    # drive function groups
    "ProjectTree/Overload.png": ("triangle", (0xC6, 0x28, 0x28)),
    "ProjectTree/current_ring.png": ("ring", (0xE5, 0x39, 0x35)),
    "ProjectTree/feedback.png": ("wave", (0x00, 0x79, 0x6B)),
    "ProjectTree/power_stage.png": ("bar", (0x6D, 0x4C, 0x41)),
    "app-switch.png": ("diamond", (0x45, 0x5A, 0x64)),
    # drive function pages
    "home.png": ("square", (0x45, 0x5A, 0x64)),
    "loadEst.png": ("wave", (0x15, 0x65, 0xC0)),
    "script.png": ("bar", (0x45, 0x5A, 0x64)),
    "stepDisable.png": ("circle", (0x9E, 0x9E, 0x9E)),
    "stepEnable.png": ("circle", (0x2E, 0x7D, 0x32)),
    "table.png": ("bar", (0x15, 0x65, 0xC0)),
    "paramgroup.png": ("square", (0x00, 0x89, 0x7B)),
    "simulate.png": ("circle", (0xF5, 0x7C, 0x00)),
    "verify.png": ("triangle", (0x2E, 0x7D, 0x32)),
    # the search panel's buttons
    "top.png": ("top", (0x45, 0x5A, 0x64)),
    "up1.png": ("up", (0x45, 0x5A, 0x64)),
    "down1.png": ("down", (0x45, 0x5A, 0x64)),
    "find1.png": ("ring", (0x15, 0x65, 0xC0)),
    "exchange.png": ("exchange", (0x45, 0x5A, 0x64)),
    # the library panel's tool palettes and search button
    "LDOpt/add_section.png": ("square", (0x45, 0x5A, 0x64)),
    "LDOpt/add_contact.png": ("bar", (0x15, 0x65, 0xC0)),
    "LDOpt/close_contact.png": ("bar", (0xC6, 0x28, 0x28)),
    "LDOpt/contact_risingEdge.png": ("up", (0x2E, 0x7D, 0x32)),
    "LDOpt/contact_descendingEdge.png": ("down", (0x2E, 0x7D, 0x32)),
    "LDOpt/add_coil.png": ("ring", (0x15, 0x65, 0xC0)),
    "LDOpt/close_coil.png": ("ring", (0xC6, 0x28, 0x28)),
    "LDOpt/coil_set.png": ("circle", (0x2E, 0x7D, 0x32)),
    "LDOpt/coil_reset.png": ("circle", (0xC6, 0x28, 0x28)),
    "LDOpt/add_branch.png": ("exchange", (0x15, 0x65, 0xC0)),
    "LDOpt/branch_contact.png": ("diamond", (0x15, 0x65, 0xC0)),
    "output.png": ("triangle", (0x00, 0x79, 0x6B)),
    "brance.png": ("diamond", (0x00, 0x79, 0x6B)),
    "add_step.png": ("square", (0xF5, 0x7C, 0x00)),
    "add_transition.png": ("bar", (0xF5, 0x7C, 0x00)),
    "add_jump.png": ("down", (0xF5, 0x7C, 0x00)),
    "add_action.png": ("circle", (0xF5, 0x7C, 0x00)),
    "search.png": ("ring", (0x45, 0x5A, 0x64)),
    # online state of the project tree's items
    "runState.png": ("circle", (0x2E, 0x7D, 0x32)),
    "settingsMis.png": ("diamond", (0xF9, 0xA8, 0x25)),
    "settingDeletion.png": ("triangle", (0x9E, 0x9E, 0x9E)),
}

# Pictures that exist under another name in a set: alias -> file.
ALIASES = {
    "resource/blackimages/close.png": "resource/blackimages/titleBar/close.png",
}


def inside(shape, x, y):
    cx, cy = x - 7.5, y - 7.5
    if shape == "square":
        return 1 <= x <= 14 and 2 <= y <= 13
    if shape == "circle":
        return cx * cx + cy * cy <= 42
    if shape == "ring":
        d = cx * cx + cy * cy
        return 20 <= d <= 49
    if shape == "diamond":
        return abs(cx) + abs(cy) <= 7
    if shape == "triangle":
        return y >= 2 and abs(cx) <= (y - 1) / 2 + 0.5 and y <= 14
    if shape == "bar":
        return 2 <= y <= 13 and x in (2, 3, 6, 7, 10, 11) and y >= 13 - (x * 3) % 11
    if shape == "up":
        return 3 <= y <= 13 and abs(cx) <= (y - 3) / 2 + 0.5 if y <= 8 else 3 <= y <= 13 and abs(cx) <= 1.5
    if shape == "down":
        return inside("up", x, 15 - y)
    if shape == "top":
        return (2 <= y <= 3 and 2 <= x <= 13) or (y >= 5 and inside("up", x, y))
    if shape == "exchange":
        upper = 3 <= y <= 6 and ((2 <= x <= 11 and 4 <= y <= 5) or (x >= 11 and abs(y - 4.5) <= 13.5 - x))
        lower = 9 <= y <= 12 and ((4 <= x <= 13 and 10 <= y <= 11) or (x <= 4 and abs(y - 10.5) <= x - 1.5))
        return upper or lower
    if shape == "wave":
        import math
        return abs(y - (7.5 - 5 * math.sin(x / 15 * 2 * math.pi))) <= 1.2
    return False


def png(shape, rgb):
    rows = b""
    for y in range(16):
        row = b"\x00"
        for x in range(16):
            row += bytes(rgb + (255,)) if inside(shape, x, y) else b"\x00\x00\x00\x00"
        rows += row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def lighter(rgb):
    return tuple(min(255, c + (255 - c) * 3 // 5) for c in rgb)


def main():
    qrc_path = "app/velmora.qrc"
    qrc = open(qrc_path, encoding="utf-8").read()
    added = []
    for folder, tint in (("images", lambda c: c), ("blackimages", lighter)):
        for name, (shape, rgb) in ICONS.items():
            entry = "resource/%s/%s" % (folder, name)
            if 'alias="%s"' % entry in qrc:
                continue
            path = os.path.join("app", entry)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if not os.path.exists(path):
                with open(path, "wb") as out:
                    out.write(png(shape, tint(rgb)))
            if "<file>%s</file>" % entry not in qrc:
                added.append("    <file>%s</file>\n" % entry)
    for alias, target in ALIASES.items():
        if 'alias="%s"' % alias not in qrc:
            added.append('    <file alias="%s">%s</file>\n' % (alias, target))
    if added:
        qrc = re.sub(r"(</qresource>)", "".join(added) + r"\1", qrc, count=1)
        open(qrc_path, "w", encoding="utf-8").write(qrc)


if __name__ == "__main__":
    main()
