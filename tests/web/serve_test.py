"""The site server: only the site's own files, the compressed copy the
browser takes, and the headers a phone's browser and service worker need."""

import http.client
import os
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
import serve  # noqa: E402


class AcceptedEncodingsTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("", set()),
            ("gzip, deflate, br", {"gzip", "deflate", "br"}),
            ("br;q=0, gzip", {"gzip"}),
            ("*", {"br", "gzip", "*"}),
            ("*, br;q=0", {"gzip", "*"}),
            ("gzip;q=bad", set()),
            ("BR ; q=0.5", {"br"}),
        ]
        for header, expected in cases:
            with self.subTest(header=header):
                self.assertEqual(serve.accepted_encodings(header), expected)


class SiteServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        top = cls.folder.name
        site = os.path.join(top, "site")
        os.makedirs(os.path.join(site, "sub"))
        files = {
            "site/index.html": b"<!doctype html>page",
            "site/gorvane.wasm": b"\0asm plain",
            "site/gorvane.wasm.br": b"brotli bytes",
            "site/gorvane.wasm.gz": b"gzip bytes",
            "site/title.0123456789ab.pack": b"pack",
            "site/sub/index.html": b"sub page",
            "site/.hidden": b"secret",
            "secret.txt": b"outside",
        }
        for name, data in files.items():
            with open(os.path.join(top, name), "wb") as out:
                out.write(data)
        os.symlink(os.path.join(top, "secret.txt"), os.path.join(site, "link.txt"))
        cls.server = serve.SiteServer(site, ("127.0.0.1", 0), quiet=True)
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def get(self, path, headers=None, method="GET"):
        connection = http.client.HTTPConnection(*self.server.server_address[:2], timeout=5)
        connection.request(method, path, headers=headers or {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_nothing_outside_the_site_or_hidden(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/sub/..%2f..%2fsecret.txt",
                     "/link.txt", "/.hidden", "/%00index.html", "/..%5csecret.txt",
                     "/%ff", "/sub", "/missing.js"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)
                self.assertNotIn(b"secret", body)

    def test_folders_serve_their_page(self):
        response, body = self.get("/sub/")
        self.assertEqual((response.status, body), (200, b"sub page"))
        self.assertEqual(response.getheader("Content-Type"), "text/html; charset=utf-8")

    def test_the_best_encoding_the_browser_takes(self):
        cases = [
            ("gzip, deflate, br", b"brotli bytes", "br"),
            ("gzip", b"gzip bytes", "gzip"),
            ("br;q=0, gzip", b"gzip bytes", "gzip"),
            ("", b"\0asm plain", None),
        ]
        for accept, expected, encoding in cases:
            with self.subTest(accept=accept):
                response, body = self.get("/gorvane.wasm", {"Accept-Encoding": accept})
                self.assertEqual(body, expected)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(response.getheader("Content-Type"), "application/wasm")
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(response.getheader("Content-Length"), str(len(expected)))

    def test_hashed_names_are_kept_and_the_rest_checked(self):
        response, _ = self.get("/title.0123456789ab.pack")
        self.assertEqual(response.getheader("Cache-Control"), serve.FOREVER)
        response, _ = self.get("/")
        self.assertEqual(response.getheader("Cache-Control"), "no-cache")

    def test_an_unchanged_file_is_not_sent_again(self):
        first, _ = self.get("/gorvane.wasm", {"Accept-Encoding": "br"})
        tag = first.getheader("ETag")
        again, body = self.get("/gorvane.wasm", {"Accept-Encoding": "br", "If-None-Match": tag})
        self.assertEqual((again.status, body), (304, b""))
        other, body = self.get("/gorvane.wasm", {"Accept-Encoding": "gzip", "If-None-Match": tag})
        self.assertEqual((other.status, body), (200, b"gzip bytes"))

    def test_head_has_no_body(self):
        response, body = self.get("/index.html", method="HEAD")
        self.assertEqual((response.status, body), (200, b""))
        self.assertEqual(response.getheader("Content-Length"), str(len(b"<!doctype html>page")))


if __name__ == "__main__":
    unittest.main()
