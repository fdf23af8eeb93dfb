#!/usr/bin/env python3
"""Packs the browser build's staged files into the packs the page fetches,
and writes their index (the pages carry it).

- "title": what the game reads before its title is on screen (the list
  tools/firstassets prints), every interface picture and short sound (any
  screen may sound one at a tap), the heads of the music files, and the
  font cut down to the game's own characters. Fetched before the start.
- "game": every other model, fetched right after the title shows; the
  scenes past the title wait for it.
- "font": the full font, for names typed in any character.
- "music": the music, last: the largest and the one nothing waits for.

    tools/web/packs.py STAGE SITE --index OUT.json --first LIST --first-scenes A,B --late-font PATH
"""

import argparse
import hashlib
import json
import os
import sys

ORDER = ("title", "game", "font", "music")
# Always sent first: small, and wanted by every screen.
FIRST_FOLDERS = ("assets/Sprites/",)
MUSIC_HEAD = ".head"


def staged_files(stage):
    found = []
    for top, _, names in os.walk(stage):
        for name in names:
            found.append(os.path.relpath(os.path.join(top, name), stage).replace(os.sep, "/"))
    return sorted(found)


def staged_name(asset, staged):
    """The staged file an asset read natively stands for ("x.wav" ships as
    "x.ogg", or as "x.head" for music)."""
    path = "assets/" + asset
    if path in staged or not path.endswith(".wav"):
        return path
    for extension in (MUSIC_HEAD, ".ogg"):
        candidate = path[: -len(".wav")] + extension
        if candidate in staged:
            return candidate
    return path


def plan(staged, first_assets, late_font):
    """Each staged file's pack."""
    staged = set(staged)
    music = {p[: -len(MUSIC_HEAD)] + ".ogg" for p in staged if p.endswith(MUSIC_HEAD)}
    first = {staged_name(a, staged) for a in first_assets} & staged
    packs = {}
    for path in sorted(staged):
        if path == late_font:
            packs[path] = "font"
        elif path in music:
            packs[path] = "music"
        elif (
            path in first
            or path.startswith(FIRST_FOLDERS)
            or path.endswith((MUSIC_HEAD, ".ogg"))
            or path.startswith("fonts/")
        ):
            packs[path] = "title"
        else:
            packs[path] = "game"
    return packs


def write_packs(stage, site, packs, first_scenes):
    index = {"packs": [], "first": ["title"], "later": [n for n in ORDER if n != "title"]}
    for name in ORDER:
        members = sorted(p for p, pack in packs.items() if pack == name)
        data = bytearray()
        files = []
        for path in members:
            with open(os.path.join(stage, path), "rb") as source:
                content = source.read()
            files.append(["/" + path, len(data), len(content)])
            data += content
        url = "%s.%s.pack" % (name, hashlib.sha256(data).hexdigest()[:12])
        with open(os.path.join(site, url), "wb") as out:
            out.write(data)
        index["packs"].append({"name": name, "url": url, "bytes": len(data), "files": files})
    # A scene past the title waits for the models; music and the full font never hold one up.
    index["start"] = first_scenes[0]
    index["scenes"] = {"*": ["title", "game"]}
    index["scenes"].update({scene: ["title"] for scene in first_scenes})
    return index


def main():
    parser = argparse.ArgumentParser(description="Packs the staged site files.")
    parser.add_argument("stage")
    parser.add_argument("site")
    parser.add_argument("--index", required=True, help="where the index goes")
    parser.add_argument("--first", required=True, help="file: the assets the title reads")
    parser.add_argument("--first-scenes", required=True, help="the scenes up to the title")
    parser.add_argument("--late-font", required=True, help="staged path of the full font")
    args = parser.parse_args()
    with open(args.first, encoding="utf-8") as listing:
        first_assets = [line.strip() for line in listing if line.strip()]
    packs = plan(staged_files(args.stage), first_assets, args.late_font)
    index = write_packs(args.stage, args.site, packs, args.first_scenes.split(","))
    with open(args.index, "w", encoding="utf-8") as out:
        json.dump(index, out, separators=(",", ":"))
    for pack in index["packs"]:
        print("%-6s %9d bytes, %4d files  %s" % (pack["name"], pack["bytes"], len(pack["files"]), pack["url"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
