#!/usr/bin/env python3
"""check_includes.py SRC: the include graph of the game's sources, checked.

Every `#include "module/file.h"` under SRC is an arrow from the including file to the
included one, a header and its source counting as one file. It fails (status 1) on an
arrow that goes up the modules' order (a module sees only itself and those listed for it
below) and on any loop of files, naming each; status 0 otherwise."""
import collections
import pathlib
import re
import sys

# What each module may include: the layers of the game, bottom to top.
SEES = {
    "core": {"core"},
    "files": {"files", "core"},
    "levels": {"levels", "files", "core"},
    "player": {"player", "levels", "files", "core"},
    "solver": {"solver", "core"},
    "generator": {"generator", "solver", "levels", "files", "core"},
    "par": {"par", "solver", "levels", "files", "core"},
    "render": {"render", "files", "core"},
    "app": {"app", "render", "par", "generator", "solver", "player", "levels", "files", "core"},
    "launcher": {"launcher"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit(path):
    """A file as the graph counts it: module/relative path, without its extension."""
    return str(path.with_suffix(""))


def arrows(src):
    graph = collections.defaultdict(set)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src)
        here = unit(relative)
        graph[here]
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            target = pathlib.Path(included)
            # A bare name is a neighbour in the same folder.
            if len(target.parts) == 1:
                target = relative.parent / target
            if unit(target) != here:
                graph[here].add(unit(target))
    return graph


def loops(graph):
    """The strongly connected groups of more than one file (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for after in graph.get(node, ()):
            if after not in index:
                visit(after)
                low[node] = min(low[node], low[after])
            elif after in on_stack:
                low[node] = min(low[node], index[after])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    graph = arrows(src)
    faults = []
    for node, targets in sorted(graph.items()):
        module = node.split("/")[0]
        for target in sorted(targets):
            other = target.split("/")[0]
            if module in SEES and other in SEES and other not in SEES[module]:
                faults.append(f"{node} includes {target}: {module} does not see {other}")
    for group in loops(graph):
        faults.append("include loop: " + " -> ".join(group))
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(graph)} files, no include loop, every include down the modules' order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
