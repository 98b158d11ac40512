"""Builds the content: `build.py BUILD_DIR` fills BUILD_DIR/assets from the sources in content/."""

import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
FOLDERS = ["tables", "terms", "scenes", "templates", "art", "models", "materials", "shaders", "sounds", "brains"]


def build(source, assets):
    is_art = source.suffix == ".svg"
    target = assets / source.relative_to(SOURCES).with_suffix(".png" if is_art else source.suffix)
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    if is_art:
        subprocess.run(["rsvg-convert", "-o", target, source], check=True)
    else:
        shutil.copyfile(source, target)


def main():
    assets = Path(sys.argv[1]) / "assets"
    assets.mkdir(parents=True, exist_ok=True)
    sources = [path for folder in FOLDERS for path in (SOURCES / folder).rglob("*") if path.is_file()]
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda source: build(source, assets), sources))


if __name__ == "__main__":
    main()
