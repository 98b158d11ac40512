"""Fails when a source file includes a higher layer, the local servers, or a platform library outside the engine."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = [["engine"], ["foundation"], ["userserver", "network"], ["match", "combat", "bots", "render"], ["ui"],
          ["devtools", "app"], ["local_servers", "tests"]]
HEIGHT = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}
PLATFORM = re.compile(r"Q[A-Zt]|GL/|AL/|bt[A-Z]|Bullet|LinearMath")

faults = []
for path in sorted(SOURCES.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    layer = path.relative_to(SOURCES).parts[0]
    for header in re.findall(r'^#include [<"](.+)[>"]', path.read_text(encoding="utf-8"), re.MULTILINE):
        points_up = HEIGHT.get(header.split("/")[0], 0) > HEIGHT[layer]
        if points_up or (PLATFORM.match(header) and layer not in ("engine", "app")):
            faults.append(f"{path.relative_to(SOURCES.parent)} must not include {header}")

sys.exit("\n".join(faults) or None)
