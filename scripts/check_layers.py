#!/usr/bin/env python3
"""Checks the layering of src/ against the map in ARCHITECTURE.md.

Each row of the map's first table is a floor, listed from the top down; a file may include only its own floor and the
floors below it. The folders that share a floor (the game's five) may include each other, but their headers must not
form a loop at folder level. Prints every fault and exits with 1 if there is any.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
# Includes name their file from src/; one that climbs out of its folder could hide a floor.
RELATIVE = re.compile(r'^\s*#\s*include\s*"(\.\./|[^"]*/\.\./)')


def floors():
    """The folders of each row of the map, from the top down."""
    rows, in_map = [], False
    for line in (ROOT / "ARCHITECTURE.md").read_text().splitlines():
        if line.startswith("## "):
            in_map = line == "## The map"
        elif in_map and line.startswith("| `"):
            rows.append(re.findall(r"`([a-z_]+)/`", line.split("|")[1]))
        elif in_map and rows and not line.startswith("|"):
            break
    return rows


def includes(path):
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if RELATIVE.match(line):
            yield number, None, line.strip()
            continue
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), line.strip()


def find_loop(edges):
    """A list of folders that lead back to the first, or None."""
    def walk(folder, path):
        for target in sorted(edges.get(folder, ())):
            if target in path:
                return path[path.index(target):] + [target]
            found = walk(target, path + [target])
            if found:
                return found
        return None

    for start in sorted(edges):
        found = walk(start, [start])
        if found:
            return found
    return None


def main():
    rows = floors()
    if not rows:
        sys.exit("check_layers: found no map in ARCHITECTURE.md")
    height = {folder: len(rows) - index for index, row in enumerate(rows) for folder in row}
    src = ROOT / "src"
    faults = []
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in height:
            faults.append(f"src/{folder}/ has no row in ARCHITECTURE.md's map")

    # Header edges between folders of one floor, with an example include of each.
    edges, examples = {}, {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        own = path.relative_to(src).parts[0]
        if own not in height:
            continue
        where = path.relative_to(ROOT)
        for number, target, text in includes(path):
            if target is None:
                faults.append(f"{where}:{number}: {text}: name the file from src/, not by climbing out of a folder")
                continue
            if target not in height:
                continue
            if height[target] > height[own]:
                faults.append(f"{where}:{number}: {text}: {own}/ includes {target}/, a floor above it")
            elif height[target] == height[own] and target != own and path.suffix == ".h":
                edges.setdefault(own, set()).add(target)
                examples.setdefault((own, target), f"{where}:{number}: {text}")

    loop = find_loop(edges)
    if loop:
        faults.append("the headers of " + " -> ".join(f"{folder}/" for folder in loop) + " form a loop:")
        faults += [f"    {examples[(a, b)]}" for a, b in zip(loop, loop[1:])]

    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
