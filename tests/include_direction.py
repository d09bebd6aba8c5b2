#!/usr/bin/env python3
"""Reads every #include "..." of the source tree and fails on one against
the direction of dependencies:

  module/interface/, panel/interface/     the interface headers
  markers/                                the store and what the module shares
  master/ commands/ about/ panel/         (panel/ opens the About panel
                                           through about/show_about.h alone)
  module/                                 the module's descriptor

A module folder includes its own folder and the layers below it.  host/ and
toolkit/ include nothing of each other nor of the programs, but for the
host's whole-file helper and C-boundary wall, which the toolkit shares.  The host,
the toolkit, the programs, the benchmarks, examples/ and the tests of the
real binary include no module header but the interface headers; the module
includes nothing of theirs; no include climbs with "..".  tests/unit/ and
fuzz/ link the module's code and may include all of it.  Last, the folders'
includes may form no cycle.

Usage: include_direction.py SOURCE_DIR [--graph]; --graph prints the edges
between folders instead, for a look at the whole picture."""
import os
import re
import sys

INTERFACE = ("module/interface", "panel/interface")
LAYERS = {
    "module/interface": 0, "panel/interface": 0,
    "markers": 1,
    "master": 2, "commands": 2, "about": 2, "panel": 2,
    "module": 3,
}
# Includes allowed across one layer's folders: (from folder, header).
SIDEWAYS = {("panel", "about/show_about.h")}
# What the stand-in host and toolkit may include besides themselves: the
# toolkit shares the host's whole-file helper, its numbers' texts and its
# wall at the C boundary.
STAND_INS = {"host": INTERFACE, "toolkit": INTERFACE}
SHARED_WITH_TOOLKIT = {"host/whole_file.h", "host/number_text.h", "host/c_boundary.h"}
# Folders that link the module's code directly.
WHOLE_TREE = ("tests/unit", "fuzz")
SOURCES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")
SKIPPED = {".git", "build", "out"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def folder_of(path):
    """The folder a path belongs to: a module layer, or its first component."""
    for name in sorted(LAYERS, key=len, reverse=True):
        if path == name or path.startswith(name + "/"):
            return name
    return path.split("/", 1)[0]


def problem(source, header):
    """Why `source` may not include `header`; None when it may."""
    if ".." in header.split("/"):
        return "climbs out of its folder"
    if "/" not in header:
        return None  # a header beside the source, or a generated one
    own, other = folder_of(source), folder_of(header)
    if own == other:
        return None
    if own in LAYERS:
        if other not in LAYERS:
            return "the module includes code outside the module"
        if LAYERS[other] < LAYERS[own] or (own, header) in SIDEWAYS:
            return None
        return "%s (layer %d) may not include %s (layer %d)" % (
            own, LAYERS[own], other, LAYERS[other])
    if own == "toolkit" and header in SHARED_WITH_TOOLKIT:
        return None
    if own in STAND_INS and other not in STAND_INS[own]:
        return "%s may include the interface headers alone" % own
    if source.startswith(WHOLE_TREE) or other not in LAYERS or other in INTERFACE:
        return None
    return "only the interface headers of the module may be included here"


def includes(root):
    for folder, children, files in os.walk(root):
        children[:] = [c for c in children if c not in SKIPPED and not c.startswith("build")]
        for name in files:
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            source = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as text:
                for header in INCLUDE.findall(text.read()):
                    yield source, header


def cycle(edges):
    """One cycle of the folder graph as a list of folders, or None."""
    graph = {}
    for own, other in edges:
        graph.setdefault(own, set()).add(other)
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = list(includes(root))
    edges = {(folder_of(s), folder_of(h)) for s, h in found if "/" in h}
    edges = {(own, other) for own, other in edges if own != other}
    if "--graph" in sys.argv:
        for own, other in sorted(edges):
            print(own, "->", other)
        return 0
    bad = [(s, h, problem(s, h)) for s, h in found if problem(s, h)]
    for source, header, reason in bad:
        print('%s: #include "%s": %s' % (source, header, reason))
    loop = cycle(edges)
    if loop:
        print("a cycle between folders: " + " -> ".join(loop))
    print("%d includes read, %d against the direction, %s" % (
        len(found), len(bad), "a cycle between folders" if loop else "no cycle between folders"))
    return 1 if bad or loop else 0


if __name__ == "__main__":
    sys.exit(main())
