#!/usr/bin/env python3
"""Lays out the content folder that ships beside the program: content/ as it stands, and what art/ draws.

Usage: art/build.py <folder>

A generator is a module or package of art/ with a function `build(out)`. It runs again only when it, a module that it
imports, or a file that it read has changed.
"""

import importlib
import json
import random
import re
import shutil
import sys
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True

from kit import svg  # noqa: E402

ART = Path(__file__).resolve().parent
CONTENT = ART.parent / "content"


class Output:
    """What a generator writes to. Paths are relative to the content folder and carry no extension, but `file`'s."""

    def __init__(self, folder):
        self._folder = folder
        self.written = []
        self.sources = []

    def picture(self, path, width, height, *shapes, slice=None):
        self.file(f"{path}.svg", svg.document(width, height, *shapes, slice=slice))

    def clips(self, path, clip_file):
        self.file(f"{path}.clip", clip_file.text())

    def file(self, path, data):
        target = self._folder / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data.encode() if isinstance(data, str) else data)
        self.written.append(path)

    def read(self, path):
        """The text of a file of content/, for art that follows a spreadsheet."""
        self.sources.append(str(CONTENT / path))
        return (CONTENT / path).read_text(encoding="utf-8")


def stamps(files):
    return {file: Path(file).stat().st_mtime_ns if Path(file).exists() else None for file in files}


def generators():
    for entry in sorted(ART.iterdir()):
        source = entry / "__init__.py" if entry.is_dir() else entry
        if source.suffix == ".py" and source.exists() and re.search(r"^def build\(", source.read_text("utf-8"), re.M):
            yield entry.stem


def generate(name, folder):
    out = Output(folder)
    # Each generator runs in a fresh process; a seed of its own makes its pictures the same on every build.
    random.seed(name)
    importlib.import_module(name).build(out)
    loaded = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    sources = [file for file in loaded if file.startswith(str(ART))] + out.sources
    return {"sources": stamps(sources), "written": out.written}


def copy_content(folder):
    copied = []
    for source in filter(Path.is_file, CONTENT.rglob("*")):
        copied.append(str(source.relative_to(CONTENT)))
        target = folder / copied[-1]
        if not target.exists() or target.stat().st_mtime_ns != source.stat().st_mtime_ns:
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)
    return copied


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    ledger_file = folder.parent / ".content-ledger.json"
    earlier = json.loads(ledger_file.read_text()) if ledger_file.exists() else {}

    def is_fresh(run):
        return run["sources"] == stamps(run["sources"]) and all((folder / path).exists() for path in run["written"])

    names = list(generators())
    ledger = {name: earlier[name] for name in names if name in earlier and is_fresh(earlier[name])}
    if stale := [name for name in names if name not in ledger]:
        # A process for each generator, so that the modules loaded in it are the ones that it depends on.
        with Pool(min(len(stale), 4), maxtasksperchild=1) as pool:
            ledger.update(zip(stale, pool.starmap(generate, [(name, folder) for name in stale], chunksize=1)))

    makers = dict.fromkeys(copy_content(folder), "content/")
    for name, run in ledger.items():
        for path in run["written"]:
            if makers.setdefault(path, name) != name:
                sys.exit(f"{path} is made by both {makers[path]} and {name}")
    for file in list(filter(Path.is_file, folder.rglob("*"))):
        if str(file.relative_to(folder)) not in makers:
            file.unlink()
    ledger_file.write_text(json.dumps(ledger))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
