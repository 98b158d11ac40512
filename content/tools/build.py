"""Builds the content: `build.py BUILD_DIR` fills BUILD_DIR/assets and BUILD_DIR/bundles from content/.

Three stages, each redoing only what changed and removing what no longer has a source:
generators write further sources, sources are converted to assets, and assets are packed into bundles. The tables are
checked between the first two.
docs/content.md describes the formats.
"""

import hashlib
import importlib
import json
import shutil
import subprocess
import sys
import zipfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path, PurePosixPath

sys.dont_write_bytecode = True

import synth  # noqa: E402
import table_checks  # noqa: E402

TOOLS = Path(__file__).resolve().parent
CONTENT = TOOLS.parent
GENERATORS = CONTENT / "generators"

# The folders of assets that each bundle holds. Every asset also ships with the program.
BUNDLES = {
    "SystemDesign": ["tables"],
    "Character": ["art/heroes", "materials/heroes", "models/heroes", "templates/heroes"],
    "AudioClip": ["sounds"],
    "UI_SnakeAvatar": ["art/faces"],
    "UI_Prop": ["art/props"],
    "UI_Equipment": ["art/equipment"],
    "UI_Common": ["art/common"],
    "UI_Skill": ["art/skills"],
}
SCENE_BUNDLES = ["Scene_TeachLobby", "Scene_Lobby", "Scene_HeroShop", "Scene_WaittingRoom",
                 "GamePlay_H_M201", "GamePlay_H_M203", "GamePlay_H_M204", "GamePlay_H_M301"]
# Assets of these folders are looked up by their file's stem, whatever sub-folder holds them.
NAMED_BY_STEM = ["art", "materials", "models", "scenes", "sounds", "templates"]
CONVERTED_SUFFIXES = {".svg": ".png", ".sound": ".ogg"}


class ContentError(Exception):
    pass


def files_below(folder):
    """Maps the relative name of each file below `folder` to its path. Hidden files are left out."""
    paths = sorted(path for path in folder.rglob("[!.]*") if path.is_file() and path.suffix != ".pyc")
    return {path.relative_to(folder).as_posix(): path for path in paths}


def fingerprint(paths):
    stamps = [(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in paths]
    return hashlib.sha1(repr(stamps).encode()).hexdigest()


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def remove_all_but(folder, names):
    for name, path in files_below(folder).items():
        if name not in names:
            path.unlink()


class Output:
    """What a generator writes to. Names are those that the files would have below content/."""

    def __init__(self):
        self.files = {}

    def text(self, name, text):
        if name in self.files:
            raise ContentError(f"{name} is generated twice")
        self.files[name] = text.encode()

    def json(self, name, value):
        self.text(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")) + "\n")


def run_generator(name, folder):
    sys.path.insert(0, str(GENERATORS))
    output = Output()
    importlib.import_module(name).generate(output)
    folder.mkdir(parents=True, exist_ok=True)
    for file_name, data in output.files.items():
        write_if_changed(folder / file_name, data)
    remove_all_but(folder, output.files)


def convert(source, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        if source.suffix == ".svg":
            subprocess.run(["rsvg-convert", "-o", target, source], check=True)
        elif source.suffix == ".sound":
            synth.render(source.read_text(), target)
        else:
            if source.suffix == ".json":
                json.loads(source.read_bytes())
            shutil.copyfile(source, target)
    except (ValueError, subprocess.CalledProcessError) as error:
        raise ContentError(f"{source}: {error}") from None


def pack(members, target):
    """Equal members give equal bytes, so a rebuild does not make players download the bundle again."""
    with zipfile.ZipFile(target, "w") as archive:
        archive.comment = target.stem.encode()
        for name, path in members.items():
            method = zipfile.ZIP_STORED if path.suffix in (".png", ".ogg") else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), path.read_bytes(), method)


class Build:
    def __init__(self, folder):
        self.generated, self.assets, self.bundles = (folder / name for name in ("generated", "assets", "bundles"))
        for output in (self.generated, self.assets, self.bundles):
            output.mkdir(parents=True, exist_ok=True)
        self.state_file = folder / "content_state.json"
        try:
            self.state = json.loads(self.state_file.read_text())
        except (OSError, ValueError):
            self.state = {}

    def update(self, jobs):
        """Runs each (function, argument, target, inputs) whose target is missing or has changed inputs."""
        stale = [(function, argument, target, stamp) for function, argument, target, inputs in jobs
                 if (stamp := fingerprint(inputs)) != self.state.get(str(target)) or not target.exists()]
        if not stale:
            return
        try:
            with ProcessPoolExecutor() as pool:
                running = [(pool.submit(function, argument, target), target, stamp)
                           for function, argument, target, stamp in stale]
                for _, target, _ in running:
                    self.state.pop(str(target), None)
                for job, target, stamp in running:
                    job.result()
                    self.state[str(target)] = stamp
        finally:
            self.state_file.write_text(json.dumps(self.state))

    def generate(self):
        """A generator is a module or package with `generate(out)`. Modules named `_*` are shared by all."""
        shared = [*files_below(TOOLS).values(), *sorted(GENERATORS.glob("_*.py"))]
        inputs = {path.stem: [path] for path in GENERATORS.glob("[!_.]*.py")}
        inputs |= {init.parent.name: list(files_below(init.parent).values())
                   for init in GENERATORS.glob("*/__init__.py")}
        for folder in self.generated.iterdir():
            if folder.name not in inputs:
                shutil.rmtree(folder)
        self.update((run_generator, name, self.generated / name, own + shared) for name, own in inputs.items())

    def find_sources(self):
        """Maps the name of each asset to its source."""
        sources, owners = {}, {}
        for root in [CONTENT, *sorted(self.generated.iterdir())]:
            for name, path in files_below(root).items():
                name = PurePosixPath(name)
                if len(name.parts) == 1 or name.parts[0] in (TOOLS.name, GENERATORS.name):
                    continue
                asset = name.with_suffix(CONVERTED_SUFFIXES.get(name.suffix, name.suffix))
                key = (asset.parts[0], asset.name) if asset.parts[0] in NAMED_BY_STEM else asset
                if owners.setdefault(key, path) != path:
                    raise ContentError(f"{path} and {owners[key]} have the same name")
                sources[str(asset)] = path
        return sources

    def check_tables(self):
        tables = {PurePosixPath(name).stem: json.loads(path.read_text()) for name, path in self.find_sources().items()
                  if PurePosixPath(name).parent.name == "tables" and name.endswith(".json")}
        if faults := table_checks.diamonds_from_nothing(tables):
            raise ContentError("; ".join(faults))

    def convert_sources(self):
        sources = self.find_sources()
        remove_all_but(self.assets, sources)
        self.update((convert, path, self.assets / name, [path] + [Path(synth.__file__)] * (path.suffix == ".sound"))
                    for name, path in sources.items())

    def pack_bundles(self):
        assets = files_below(self.assets)
        members = {bundle: [name for name in assets if name.startswith(tuple(f"{f}/" for f in folders))]
                   for bundle, folders in BUNDLES.items()}
        members |= {scene: [name for name in assets if PurePosixPath(name).match(f"scenes/{scene}.json")]
                    for scene in SCENE_BUNDLES}
        files = {f"{bundle}.assetBundle": {name: assets[name] for name in names} for bundle, names in members.items()}
        index_file = self.bundles / "index.json"
        remove_all_but(self.bundles, [*files, index_file.name])
        self.update((pack, content, self.bundles / file, content.values()) for file, content in files.items())
        self.update([(write_index, list(files), index_file, [self.bundles / file for file in files])])


def write_index(files, target):
    """The index tells the download manager the size and digest that each bundle must have."""
    contents = {file: (target.parent / file).read_bytes() for file in files}
    entries = [{"File": file, "Size": len(data), "Sha256": hashlib.sha256(data).hexdigest()}
               for file, data in contents.items()]
    target.write_text(json.dumps(entries, indent=1) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = Build(Path(sys.argv[1]).resolve())
    try:
        build.generate()
        build.check_tables()
        build.convert_sources()
        build.pack_bundles()
    except ContentError as error:
        sys.exit(f"content: {error}")


if __name__ == "__main__":
    main()
