#!/usr/bin/env python3
"""Prints which source folder includes which, and fails on an include that goes up the layers.

The layers, lowest first, are the ones docs/architecture.md describes. A folder may include
its own layer and the layers below; folders that share a layer may include each other.
Usage: scripts/include-matrix.py [--check]
"""
import os
import re
import sys

LAYERS = [
    ["platform"],
    ["core"],
    ["art", "sound"],
    ["audio"],
    ["screens"],
    ["profile"],
    ["store"],
    ["board", "chips", "obstacles"],
    ["powerups"],
    ["session"],
    ["hud", "boosters", "map"],
    ["content"],
    ["app", "sim"],
]
RANK = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def folder_of(path):
    parts = path.split(os.sep)
    return parts[1] if len(parts) > 2 else None


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.chdir(root)
    counts, upward = {}, []
    for dirpath, _, files in os.walk("src"):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            source = folder_of(path)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1) == source or m.group(1) not in RANK:
                        continue
                    target = m.group(1)
                    counts[(source, target)] = counts.get((source, target), 0) + 1
                    if source not in RANK:
                        upward.append(f"{path}:{number}: folder '{source}' has no layer")
                    elif RANK[target] > RANK[source]:
                        upward.append(f"{path}:{number}: {source} includes {target}, a higher layer")
    folders = [f for layer in LAYERS for f in layer if any(f in k for k in counts)]
    width = max(len(f) for f in folders)
    print("includes".ljust(width), " ".join(f[:5].rjust(5) for f in folders))
    for s in folders:
        row = [str(counts.get((s, t), "")) .rjust(5) for t in folders]
        print(s.ljust(width), " ".join(row))
    for line in upward:
        print(line, file=sys.stderr)
    if "--check" in sys.argv and upward:
        print(f"include-matrix: {len(upward)} includes go up a layer (docs/architecture.md)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
