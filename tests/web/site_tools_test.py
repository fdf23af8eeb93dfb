"""The scripts that make the browser site: the game's character set, the
split into packs, and the pages."""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
import characters  # noqa: E402
import packs  # noqa: E402
import page  # noqa: E402
import worker  # noqa: E402


class CharactersTest(unittest.TestCase):
    def test_literals_count_and_comments_do_not(self):
        source = r'''
            // 注釈 in a comment
            /* ブロック */
            const char* a = "はい\n";
            const char* b = u8"いいえ \"引用\"";
            const char* c = R"x(生の"文字")x";
            char32_t d = U'△';
            const char* e = "\u2605";
        '''
        found = characters.literal_characters(source)
        for c in "はいいえ引用生の文字△★\"":
            self.assertIn(c, found)
        for c in "注釈ブロック":
            self.assertNotIn(c, found)

    def test_the_game_sources_give_ascii_and_both_languages(self):
        root = os.path.join(os.path.dirname(__file__), "..", "..", "src")
        found = characters.game_characters([os.path.join(root, "game")])
        for c in "AZaz09!?~　ＧＯＲＶＡＮＥはいｑ～":
            self.assertIn(c, found)
        self.assertNotIn("\n", found)


class PacksTest(unittest.TestCase):
    STAGED = [
        "assets/Sounds/bgm_title.head",
        "assets/Sounds/bgm_title.ogg",
        "assets/Sounds/se_button.ogg",
        "assets/Sprites/UI/button.png",
        "assets/Voxels/Player/body.vox",
        "assets/Voxels/Monsters/slime.vox",
        "fonts/Full.ttf",
        "fonts/Subset.ttf",
    ]

    def test_each_file_goes_to_its_pack(self):
        first = ["Sounds/bgm_title.wav", "Voxels/Player/body.vox"]
        plan = packs.plan(self.STAGED, first, "fonts/Full.ttf")
        self.assertEqual(plan, {
            "assets/Sounds/bgm_title.head": "title",
            "assets/Sounds/bgm_title.ogg": "music",
            "assets/Sounds/se_button.ogg": "title",
            "assets/Sprites/UI/button.png": "title",
            "assets/Voxels/Player/body.vox": "title",
            "assets/Voxels/Monsters/slime.vox": "game",
            "fonts/Full.ttf": "font",
            "fonts/Subset.ttf": "title",
        })

    def test_packs_hold_the_files_and_the_index_finds_them(self):
        with tempfile.TemporaryDirectory() as top:
            stage = os.path.join(top, "stage")
            site = os.path.join(top, "site")
            os.makedirs(site)
            for path in self.STAGED:
                os.makedirs(os.path.dirname(os.path.join(stage, path)), exist_ok=True)
                with open(os.path.join(stage, path), "wb") as out:
                    out.write(path.encode() * 3)
            plan = packs.plan(packs.staged_files(stage), ["Voxels/Player/body.vox"], "fonts/Full.ttf")
            index = packs.write_packs(stage, site, plan, ["PreTitleScene", "TitleScene"])
            json.dumps(index)
            self.assertEqual([p["name"] for p in index["packs"]], ["title", "game", "font", "music"])
            self.assertEqual(index["first"], ["title"])
            self.assertEqual(index["start"], "PreTitleScene")
            self.assertEqual(index["scenes"]["TitleScene"], ["title"])
            self.assertEqual(index["scenes"]["*"], ["title", "game"])
            seen = []
            for pack in index["packs"]:
                self.assertRegex(pack["url"], r"^%s\.[0-9a-f]{12}\.pack$" % pack["name"])
                with open(os.path.join(site, pack["url"]), "rb") as data:
                    content = data.read()
                self.assertEqual(len(content), pack["bytes"])
                for path, offset, size in pack["files"]:
                    self.assertEqual(content[offset:offset + size], path[1:].encode() * 3)
                    seen.append(path[1:])
            self.assertEqual(sorted(seen), sorted(self.STAGED))


class PageTest(unittest.TestCase):
    def test_every_placeholder_is_filled(self):
        made = page.make_page("<script>@LOADER@ go(@ASSETS@, '@PROGRAM@')</script>", "L()", "{}", "gorvane")
        self.assertEqual(made, "<script>L() go({}, 'gorvane')</script>")
        with self.assertRaises(ValueError):
            page.make_page("no placeholders", "L()", "{}", "gorvane")


class WorkerTest(unittest.TestCase):
    def test_the_game_files_are_kept_and_any_change_is_a_new_version(self):
        with tempfile.TemporaryDirectory() as site:
            for name in ["index.html", "index.html.br", "gorvane.wasm", "gorvane.wasm.gz",
                         "title.0123456789ab.pack", "probe.html", "gorvane_web_probe.wasm", "sw.js"]:
                with open(os.path.join(site, name), "w") as out:
                    out.write(name)
            template = "var VERSION = '@VERSION@'; var FILES = @FILES@;"
            first = worker.make_worker(template, site)
            self.assertIn('["./", "gorvane.wasm", "index.html", "title.0123456789ab.pack"]', first)
            with open(os.path.join(site, "gorvane.wasm"), "w") as out:
                out.write("a new build")
            self.assertNotEqual(worker.make_worker(template, site), first)


if __name__ == "__main__":
    unittest.main()
