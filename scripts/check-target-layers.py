#!/usr/bin/env python3
"""Checks the link graph of the build against the layer rule.

Reads the target graph that `cmake --graphviz` writes for a configured build
folder and reports
- every direct link from a low target (the communication library, the utils
  libraries, the data model, the project store and the device catalogue) to
  a target above it: an area library (a folder under lib/ other than
  lib/utils, a plug-in, the program) or the widget helpers;
- every low target other than the widget helpers that reaches Qt5::Widgets,
  directly or through any chain of links (our libraries or third-party
  ones), with the chain that brings it in.
The targets' folders are read from the velmora_add_library calls of the
source tree.

    scripts/check-target-layers.py [build folder]   (default: build-test)

Exit status 0 when nothing links upward, 1 otherwise.
"""

import os
import re
import subprocess
import sys
import tempfile
from collections import deque

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Bottom to top; a low target may link only targets of its own or a lower rank.
LOW_RANKS = {"communication": 0, "utils": 1, "models": 2, "project": 3, "catalogue": 3, "esi": 3}
# The only low target that may use widgets: the widget helpers' own library.
WIDGET_HELPERS = {"utils_widgets"}
WIDGET_MODULE = "Qt5::Widgets"


def target_folders():
    folders = {}
    pattern = re.compile(r"velmora_add_library\(\s*([A-Za-z0-9_]+)")
    for top in ("communication", "models", "project", "catalogue", "esi", "lib", "plugins", "tools", "app"):
        base = os.path.join(ROOT, top)
        for folder, _, files in os.walk(base):
            if "CMakeLists.txt" not in files:
                continue
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as handle:
                for name in pattern.findall(handle.read()):
                    folders[name] = os.path.relpath(folder, ROOT).replace(os.sep, "/")
    return folders


def rank_of(folder):
    """The low rank of a folder, or None for an area above the store."""
    if folder is None:
        return None
    if folder.startswith("lib/utils"):
        return LOW_RANKS["utils"]
    return LOW_RANKS.get(folder.split("/")[0])


def read_graph(build):
    with tempfile.TemporaryDirectory() as scratch:
        dot = os.path.join(scratch, "targets.dot")
        subprocess.run(["cmake", "--graphviz=" + dot, "."], cwd=build, check=True,
                       stdout=subprocess.DEVNULL)
        with open(dot, encoding="utf-8") as handle:
            text = handle.read()
    labels = dict(re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text))
    edges = [(labels[a], labels[b]) for a, b in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text)
             if a in labels and b in labels]
    return edges


def widget_chain(source, links):
    """The shortest chain of links from source to the widget module, or None."""
    previous = {source: None}
    queue = deque([source])
    while queue:
        node = queue.popleft()
        if node == WIDGET_MODULE:
            chain = []
            while node is not None:
                chain.append(node)
                node = previous[node]
            return list(reversed(chain))
        for target in links.get(node, ()):
            if target not in previous:
                previous[target] = node
                queue.append(target)
    return None


def violations(edges, folders):
    found = []
    links = {}
    for source, target in edges:
        links.setdefault(source, []).append(target)
    for source in sorted(links):
        if rank_of(folders.get(source)) is None or source in WIDGET_HELPERS:
            continue
        chain = widget_chain(source, links)
        if chain is None:
            continue
        if len(chain) == 2:
            found.append((source, WIDGET_MODULE, "widget module below the widget libraries"))
        else:
            found.append((source, WIDGET_MODULE,
                          "widget module below the widget libraries, through " + " -> ".join(chain[1:-1])))
    for source, target in edges:
        source_rank = rank_of(folders.get(source))
        if source_rank is None:
            continue
        if target not in folders:
            continue  # Qt, system and third-party libraries
        if target in WIDGET_HELPERS and source not in WIDGET_HELPERS:
            found.append((source, target, "widget library"))
            continue
        target_rank = rank_of(folders[target])
        if target_rank is None:
            found.append((source, target, "area library " + folders[target]))
        elif target_rank > source_rank:
            found.append((source, target, "higher layer " + folders[target]))
    return sorted(set(found))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-test")
    found = violations(read_graph(build), target_folders())
    for source, target, why in found:
        print(f"{source} -> {target}: {why}")
    if not found:
        print("no upward link")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
