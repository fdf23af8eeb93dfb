#!/usr/bin/env python3
"""Makes the site's service worker: the list of files a player needs to play
without the network, and a version that changes whenever one of them does.

    tools/web/worker.py TEMPLATE SITE OUT
"""

import hashlib
import json
import os
import sys

# Pages and files the game never loads (the backend check) stay out.
LEFT_OUT_PREFIXES = ("probe.", "gorvane_web_probe.", "sw.js")
COPIES = (".br", ".gz")


def offline_files(site):
    names = []
    for name in sorted(os.listdir(site)):
        if name.endswith(COPIES) or name.startswith(LEFT_OUT_PREFIXES):
            continue
        if os.path.isfile(os.path.join(site, name)):
            names.append(name)
    return names


def version(site, names):
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as content:
            digest.update(hashlib.sha256(content.read()).digest())
    return digest.hexdigest()[:16]


def make_worker(template, site):
    names = offline_files(site)
    # The page is also asked for by its folder's address.
    files = ["./"] + names
    return template.replace("@VERSION@", version(site, names)).replace("@FILES@", json.dumps(files))


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    template, site, out = sys.argv[1:]
    with open(template, encoding="utf-8") as source:
        text = source.read()
    for key in ("@VERSION@", "@FILES@"):
        if key not in text:
            print("worker.py: the template has no " + key, file=sys.stderr)
            return 1
    with open(out, "w", encoding="utf-8") as worker:
        worker.write(make_worker(text, site))
    return 0


if __name__ == "__main__":
    sys.exit(main())
