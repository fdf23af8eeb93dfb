#!/usr/bin/env python3
"""Makes a page of the site from the page template: the program it starts,
the loader and the pack index written into it (no extra fetch before the
packs can start).

    tools/web/page.py TEMPLATE LOADER ASSETS_JSON PROGRAM OUT
"""

import sys


def make_page(template, loader, assets, program):
    for key, value in (("@LOADER@", loader), ("@ASSETS@", assets), ("@PROGRAM@", program)):
        if key not in template:
            raise ValueError("the page template has no " + key)
        template = template.replace(key, value)
    return template


def main():
    if len(sys.argv) != 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    template, loader, assets, program, out = sys.argv[1:]
    texts = []
    for path in (template, loader, assets):
        with open(path, encoding="utf-8") as source:
            texts.append(source.read().strip())
    with open(out, "w", encoding="utf-8") as page:
        page.write(make_page(texts[0], texts[1], texts[2], program) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
