#!/usr/bin/env python3
"""Checks of the art manifest and of its build step, run by ctest.

Usage: test_assets.py SOURCE_FOLDER

- Every picture a layout names, and every picture, sound and music file the scripts and the
  program name, has its line in Content/Assets.manifest, so no screen waits for art that is never
  made.
- The build step makes what it can: with one package missing it says so, writes plain faces of
  the asked sizes for that package's pictures, leaves its sounds out, still converts the rest and
  keeps unchanged resources on a second run; a malformed manifest stops it with the line named.
"""

import glob
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
MANIFEST = os.path.join(ROOT, "Content", "Assets.manifest")
TOOL = os.path.join(ROOT, "Tools", "build-assets.py")
ASSETS = "Assets/1920x1080/"


def manifest_resources():
    names = set()
    with open(MANIFEST, encoding="utf-8") as manifest:
        for line in manifest:
            cells = line.rstrip("\n").split("\t")
            if len(cells) == 4 and not line.startswith("#"):
                names.add(cells[0])
    return names


def layout_textures():
    """(layout, texture) for every picture a layout names, in its nodes or its texture key frames."""
    found = []

    def walk(node, layout):
        if "texture" in node:
            found.append((layout, node["texture"]))
        for child in node.get("children", []):
            walk(child, layout)

    for path in glob.glob(os.path.join(ROOT, "Content", "Layouts", "**", "*.csb"), recursive=True):
        layout = os.path.relpath(path, os.path.join(ROOT, "Content", "Layouts"))
        with open(path, encoding="utf-8") as text:
            doc = json.load(text)
        walk(doc["node"], layout)
        for track in doc.get("timeline", {}).get("tracks", []):
            if track["property"] == "texture":
                found.extend((layout, frame["value"]) for frame in track["frames"])
    return found


def script_files(kind):
    return glob.glob(os.path.join(ROOT, "Content", "Scripts", kind, "*.lua"))


def script_values(kinds, field):
    values = set()
    for kind in kinds:
        for path in script_files(kind):
            with open(path, encoding="utf-8") as text:
                values.update(re.findall(r'^\s*%s = "([^"]+)"' % field, text.read(), re.M))
    return values


class ManifestCoversTheGame(unittest.TestCase):
    def setUp(self):
        self.resources = manifest_resources()

    def missing(self, names):
        return sorted(name for name in names if name not in self.resources)

    def test_every_picture_a_layout_names_is_made(self):
        self.assertEqual(self.missing({ASSETS + texture for _, texture in layout_textures()}), [])

    def test_every_picture_the_scripts_name_is_made(self):
        wanted = {ASSETS + "Locations/Backgrounds/" + name
                  for name in script_values(["Locations"], "BackgroundImage") if name}
        wanted |= {ASSETS + "Locations/Gfx/" + name for name in script_values(["Locations"], "Icon") if name}
        wanted |= {ASSETS + "Places/Gfx/" + name for name in script_values(["Places", "Merchants"], "Icon")}
        wanted |= {ASSETS + "Skills/Icons/" + name for name in script_values(["CombatSkills", "Effects"], "Icon")}
        wanted |= {ASSETS + "Items/Gfx/" + name for name in script_values(["Items"], "Icon") if name}
        wanted.add(ASSETS + "Skills/Icons/skill_placeholder.png")  # the skills' and effects' default
        self.assertEqual(self.missing(wanted), [])

    def test_every_sound_and_track_the_game_names_is_made(self):
        named = set()
        for path in glob.glob(os.path.join(ROOT, "Content", "Scripts", "**", "*.lua"), recursive=True) + \
                glob.glob(os.path.join(ROOT, "Source", "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8") as text:
                named.update(re.findall(r'["\]]([A-Za-z0-9_]+\.ogg)"', text.read()))
        made = {os.path.basename(name) for name in self.resources if name.startswith("Audio/")}
        self.assertEqual(sorted(named - made), [])

    def test_every_character_and_enemy_names_a_figure_that_exists(self):
        nodes = script_values(["Characters"], "Node") | script_values(["Enemies", "BaseClasses"], "GUINode")
        nodes.discard("")
        nodes.discard("DefaultNode")
        folder = os.path.join(ROOT, "Content", "Layouts", "Characters", "Nodes")
        self.assertEqual(sorted(n for n in nodes if not os.path.isfile(os.path.join(folder, n + ".csb"))), [])
        # A character script without a figure leaves its dialogue slot empty.
        bare = []
        for path in script_files("Characters"):
            with open(path, encoding="utf-8") as text:
                if 'Node = "' not in text.read():
                    bare.append(os.path.basename(path))
        self.assertEqual(bare, [])


    def test_every_item_picture_is_found_by_its_item(self):
        # A slot loads "Items/Nodes/" + the type's folder + GUINode; a node anywhere else is never
        # loaded and its item shows the shared default picture.
        folders = {"weapon": "Weapons/", "garb": "Armor/", "accessory": "Accessories/", "valuable": "Valuables/",
                   "misc": "Misc/"}
        items = {}
        for path in script_files("Items"):
            with open(path, encoding="utf-8") as text:
                source = text.read()
            name = os.path.basename(path)[:-4]
            base = re.search(r"^%s = (\w+):New" % name, source, re.M)
            kind = re.search(r'^\s*Type = "([^"]+)"', source, re.M)
            node = re.search(r'^\s*GUINode = "([^"]+)"', source, re.M)
            items[name] = (base.group(1) if base else None, kind.group(1) if kind else None,
                           node.group(1) if node else None)

        def kind_of(name):
            while name in items:
                base, kind, _ = items[name]
                if kind:
                    return kind
                name = base
            return None

        expected = {folders.get(kind_of(name), "") + node + ".csb": name
                    for name, (_, _, node) in items.items() if node}
        nodes = os.path.join(ROOT, "Content", "Layouts", "Items", "Nodes")
        textures = {}
        for layout, texture in layout_textures():
            textures.setdefault(layout, []).append(texture)
        stray, wrong = [], []
        for path in glob.glob(os.path.join(nodes, "**", "*.csb"), recursive=True):
            layout = os.path.relpath(path, nodes)
            if layout == "DefaultNode.csb":
                continue
            if layout not in expected:
                stray.append(layout)
                continue
            named = textures.get(os.path.join("Items", "Nodes", layout), [])
            if named != ["Items/Gfx/%s.png" % expected[layout]]:
                wrong.append((layout, named))
        self.assertEqual(stray, [])
        self.assertEqual(wrong, [])


class BuildStep(unittest.TestCase):
    def setUp(self):
        from PIL import Image  # the build step needs it too; without it the test cannot run
        self.Image = Image
        self.work = tempfile.TemporaryDirectory()
        self.present = os.path.join(self.work.name, "present")
        os.makedirs(self.present)
        Image.new("RGBA", (40, 20), (200, 10, 10, 255)).save(os.path.join(self.present, "wide.png"))
        self.output = os.path.join(self.work.name, "out")
        self.manifest = os.path.join(self.work.name, "Test.manifest")
        self.write([
            "source\there\tpkg-present\t%s\tGPL-2.0-or-later\t/dev/null" % self.present,
            "source\tgone\tpkg-gone\t%s\tGPL-2.0-or-later\t/dev/null" % os.path.join(self.work.name, "absent"),
            "Assets/1920x1080/Characters/Figures/A.png\there\twide.png\tfit 100x100",
            "Assets/1920x1080/Skills/Icons/B.png\there\twide.png\tcover 30x30; darken 0.5",
            "Assets/1920x1080/Characters/Figures/C.png\tgone\tface.png\tfit 64x32",
            "Audio/Sounds/D.ogg\tgone\td.wav\togg",
        ])

    def tearDown(self):
        self.work.cleanup()

    def write(self, lines):
        with open(self.manifest, "w", encoding="utf-8") as manifest:
            manifest.write("# a test manifest\n" + "\n".join(lines) + "\n")

    def run_tool(self, output=None, store=None):
        command = [sys.executable, TOOL, self.manifest, output or self.output] + ([store] if store else [])
        return subprocess.run(command, capture_output=True, text=True)

    def picture(self, name):
        return self.Image.open(os.path.join(self.output, name))

    def test_missing_package_gives_plain_faces_and_the_rest_is_made(self):
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("package pkg-gone is not installed", result.stdout)
        self.assertIn("1 plain faces", result.stdout)
        made = self.picture("Assets/1920x1080/Characters/Figures/A.png")
        self.assertEqual(made.size, (100, 100))
        # In proportion, standing on the lower edge, clear above.
        self.assertEqual(made.getpixel((50, 99))[:3], (200, 10, 10))
        self.assertEqual(made.getpixel((50, 10))[3], 0)
        self.assertEqual(self.picture("Assets/1920x1080/Skills/Icons/B.png").getpixel((15, 15))[:3], (100, 5, 5))
        face = self.picture("Assets/1920x1080/Characters/Figures/C.png")
        self.assertEqual(face.size, (64, 32))
        self.assertEqual(len(set(face.getdata())), 1, "a plain face is one colour")
        self.assertFalse(os.path.exists(os.path.join(self.output, "Audio/Sounds/D.ogg")))

        again = self.run_tool()
        self.assertIn("0 made, 3 unchanged", again.stdout)

    def test_a_melted_side_ends_clear_and_the_rest_keeps_its_opacity(self):
        # A portrait cut by its painter on the left, melted there: no straight edge is left to see.
        self.write([
            "source\there\tpkg-present\t%s\tGPL-2.0-or-later\t/dev/null" % self.present,
            "Assets/1920x1080/Characters/Figures/M.png\there\twide.png\tcover 100x100; melt 0.25,0,0,0",
        ])
        self.assertEqual(self.run_tool().returncode, 0)
        made = self.picture("Assets/1920x1080/Characters/Figures/M.png")
        alphas = [made.getpixel((x, 50))[3] for x in range(100)]
        self.assertEqual(alphas[0], 0)
        self.assertTrue(all(a <= b for a, b in zip(alphas[:25], alphas[1:26])), "it fades in steadily")
        self.assertEqual(alphas[25:], [255] * 75)
        self.assertEqual(made.getpixel((60, 0))[3], 255, "the other sides stay as they were")

    def test_changed_line_is_made_again(self):
        self.run_tool()
        self.write([
            "source\there\tpkg-present\t%s\tGPL-2.0-or-later\t/dev/null" % self.present,
            "Assets/1920x1080/Characters/Figures/A.png\there\twide.png\tfit 50x50",
        ])
        result = self.run_tool()
        self.assertIn("1 made", result.stdout)
        self.assertEqual(self.picture("Assets/1920x1080/Characters/Figures/A.png").size, (50, 50))

    def test_a_second_build_folder_takes_what_the_store_keeps(self):
        store = os.path.join(self.work.name, "store")
        first = self.run_tool(store=store)
        self.assertIn("2 made, 0 unchanged, 0 from the store, 1 plain faces", first.stdout)
        other = os.path.join(self.work.name, "other")
        second = self.run_tool(other, store)
        self.assertIn("0 made, 0 unchanged, 3 from the store", second.stdout)
        for name in ("Characters/Figures/A.png", "Skills/Icons/B.png", "Characters/Figures/C.png"):
            with open(os.path.join(self.output, ASSETS + name), "rb") as made, \
                    open(os.path.join(other, ASSETS + name), "rb") as taken:
                self.assertEqual(made.read(), taken.read(), name)
        # Taken again over its own link (its record lost), nothing is left beside it.
        os.unlink(os.path.join(other, "Assets.record.json"))
        self.assertIn("3 from the store", self.run_tool(other, store).stdout)
        self.assertEqual(glob.glob(os.path.join(other, "**", "*.part"), recursive=True), [])
        # A changed source file is not the stored one: it is made again.
        self.Image.new("RGBA", (40, 20), (10, 200, 10, 255)).save(os.path.join(self.present, "wide.png"))
        os.utime(os.path.join(self.present, "wide.png"), (1, 1))
        third = self.run_tool(os.path.join(self.work.name, "third"), store)
        self.assertIn("2 made, 0 unchanged, 1 from the store", third.stdout)
        green = self.Image.open(os.path.join(self.work.name, "third", ASSETS + "Characters/Figures/A.png"))
        self.assertEqual(green.getpixel((50, 99))[:3], (10, 200, 10))

    def test_a_line_changed_in_one_build_folder_leaves_the_others_and_the_store_as_they_were(self):
        store = os.path.join(self.work.name, "store")
        self.run_tool(store=store)
        other = os.path.join(self.work.name, "other")
        self.run_tool(other, store)
        name = ASSETS + "Characters/Figures/A.png"
        with open(os.path.join(self.output, name), "rb") as kept:
            before = kept.read()
        self.write([
            "source\there\tpkg-present\t%s\tGPL-2.0-or-later\t/dev/null" % self.present,
            "Assets/1920x1080/Characters/Figures/A.png\there\twide.png\tfit 50x50",
        ])
        self.assertIn("1 made", self.run_tool(other, store).stdout)
        self.assertEqual(self.Image.open(os.path.join(other, name)).size, (50, 50))
        with open(os.path.join(self.output, name), "rb") as first:
            self.assertEqual(first.read(), before, "the first build folder's picture changed with the other's line")
        # The store still gives the old line's picture to a new build folder.
        self.write([
            "source\there\tpkg-present\t%s\tGPL-2.0-or-later\t/dev/null" % self.present,
            "Assets/1920x1080/Characters/Figures/A.png\there\twide.png\tfit 100x100",
        ])
        third = os.path.join(self.work.name, "third")
        self.assertIn("1 from the store", self.run_tool(third, store).stdout)
        self.assertEqual(self.Image.open(os.path.join(third, name)).size, (100, 100))
        self.assertEqual(glob.glob(os.path.join(other, "**", "*.part*"), recursive=True), [])

    def test_malformed_lines_stop_the_build_naming_the_line(self):
        cases = [
            ("Assets/x.png\tnowhere\tf.png\tcopy", "source \"nowhere\" is not declared"),
            ("Assets/x.png\there\tf.png\tsquash 3", "unknown conversion \"squash\""),
            ("Assets/x.png\there\tf.png\tfit", "\"fit\" takes 1 value"),
            ("../x.png\there\tf.png\tcopy", "names are relative"),
            ("Assets/x.png\there\tf.png", "a resource line has 4 cells"),
        ]
        for line, message in cases:
            with self.subTest(line=line):
                self.write(["source\there\tpkg-present\t%s\tGPL-2.0-or-later\t/dev/null" % self.present, line])
                result = self.run_tool()
                self.assertEqual(result.returncode, 1)
                self.assertIn("Test.manifest:3: " + message, result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
