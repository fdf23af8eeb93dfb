#!/usr/bin/env python3
"""Serves the browser build's site folder on this machine.

Only files inside the folder are served (no listings, no dot files, nothing
reached through "..", a symbolic link or an encoded separator). A file's
brotli or gzip copy made by scripts/web ("name.br", "name.gz") is sent in
its place when the browser takes that encoding. Pages, the service worker
and the manifest are checked again on every visit; files whose names carry
a content hash are kept for a year.

    tools/web/serve.py SITE [--port 8080] [--bind 127.0.0.1]
"""

import argparse
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".ogg": "audio/ogg",
    ".txt": "text/plain; charset=utf-8",
}
# Checked against the brotli and gzip copies, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")
FOREVER = "public, max-age=31536000, immutable"
CHECK_EACH_TIME = "no-cache"


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q > 0)."""
    allowed = set()
    refused = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        if not name:
            continue
        quality = 1.0
        for field in fields[1:]:
            if field.lower().startswith("q="):
                try:
                    quality = float(field[2:])
                except ValueError:
                    quality = 0.0
        (allowed if quality > 0 else refused).add(name)
    if "*" in allowed:
        allowed.update(name for name, _ in ENCODINGS if name not in refused)
    return allowed


def resolve(root, url_path):
    """The file under `root` that a request path names, or None."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path, errors="strict")
    if "\0" in path or "\\" in path or not path.startswith("/"):
        return None
    parts = [p for p in path.split("/") if p]
    if any(p.startswith(".") for p in parts):
        return None
    if path.endswith("/"):
        parts.append("index.html")
    candidate = os.path.realpath(os.path.join(root, *parts))
    if os.path.commonpath([root, candidate]) != root or not os.path.isfile(candidate):
        return None
    return candidate


def cache_control(file):
    return FOREVER if HASHED.search(os.path.basename(file)) else CHECK_EACH_TIME


def content_type(file):
    return TYPES.get(os.path.splitext(file)[1], "application/octet-stream")


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "GorvaneSite"
    sys_version = ""
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        try:
            file = resolve(self.server.root, self.path)
        except UnicodeDecodeError:
            file = None
        if file is None:
            self.send_error(404)
            return
        sent, encoding = self.pick_variant(file)
        stat = os.stat(sent)
        tag = '"%x-%x"' % (stat.st_size, stat.st_mtime_ns)
        fresh = tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        self.send_response(304 if fresh else 200)
        self.send_header("Content-Type", content_type(file))
        self.send_header("Cache-Control", cache_control(file))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if fresh:
            self.end_headers()
            return
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if send_body:
            with open(sent, "rb") as body:
                while chunk := body.read(1 << 16):
                    self.wfile.write(chunk)

    def pick_variant(self, file):
        allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(file + suffix):
                return file + suffix, name
        return file, None

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, root, address, quiet=False):
        self.root = os.path.realpath(root)
        self.quiet = quiet
        super().__init__(address, SiteHandler)


def main():
    parser = argparse.ArgumentParser(description="Serves the built browser site.")
    parser.add_argument("site", help="the site folder (build-web/site)")
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free one")
    parser.add_argument("--bind", default="127.0.0.1", help="the address to listen on")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isdir(args.site):
        parser.error(f"{args.site} is not a folder")
    server = SiteServer(args.site, (args.bind, args.port), args.quiet)
    host, port = server.server_address[:2]
    print(f"Serving {server.root} at http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
