#!/usr/bin/env python3
"""Builds the game's pictures, music, sounds and font from Debian's packages.

Usage: build-assets.py MANIFEST OUTPUT_FOLDER [STORE_FOLDER]

Reads the manifest (Content/Assets.manifest; its head says how) and writes every resource it names
below OUTPUT_FOLDER, converted as its line says: pictures with Pillow, sounds with sox, the rest
copied. A resource whose line is unchanged since the last run, and was made from its package, is
left as it is, so the build can run this every time (a package installed since is then taken up).

With a STORE_FOLDER, each resource made is also kept there under a key of its line and its source
file, and another build folder (the sanitizer or Windows builds) takes it from there instead of
converting it again. Entries unused for a month are removed.

A package that is not installed, or a missing tool, is reported in one line each; the pictures of
that package are then written as plain faces (one flat colour, the size the line asks for) so that
every screen still has its shapes, and its sounds and music are left out, which the audio system
takes in its stride. Never fails the build for missing art: only for a malformed manifest.
"""

import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import time

try:
    from PIL import Image, ImageFilter, ImageOps
except ImportError:  # reported once below; pictures then stay out
    Image = None

# Plain faces by resource folder, close to the placeholder faces the layouts used to draw.
FACE_COLOURS = [
    # Frames lie over the layouts' own plain faces: clear, those show through.
    ("Gfx/Frames/", (0, 0, 0, 0)),
    ("Backgrounds/", (22, 24, 32, 255)),
    ("Characters/", (150, 110, 80, 255)),
]
DEFAULT_FACE = (90, 78, 64, 255)

RECORD_NAME = "Assets.record.json"
STORE_DAYS = 30


class ManifestError(Exception):
    pass


def read_manifest(path):
    sources = {}
    entries = []
    with open(path, encoding="utf-8") as manifest:
        for number, raw in enumerate(manifest, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = line.split("\t")
            where = "%s:%d" % (path, number)
            if cells[0] == "source":
                if len(cells) != 6:
                    raise ManifestError(where + ": a source line has 6 cells: source, name, package, "
                                        "folder, licence, copyright file")
                _, name, package, folder, licence, copyright_file = cells
                sources[name] = {"package": package, "folder": folder, "licence": licence,
                                 "copyright": copyright_file}
                continue
            if len(cells) != 4:
                raise ManifestError(where + ": a resource line has 4 cells: resource, source, file, conversion")
            resource, source, file_name, conversion = cells
            if source not in sources:
                raise ManifestError(where + ": source \"%s\" is not declared above" % source)
            if resource.startswith("/") or ".." in resource.split("/") or ".." in file_name.split("/"):
                raise ManifestError(where + ": names are relative and stay inside their folders")
            entries.append({"resource": resource, "source": source, "file": file_name,
                            "steps": parse_steps(conversion, where), "line": line, "where": where})
    return sources, entries


def parse_steps(conversion, where):
    steps = []
    for part in conversion.split(";"):
        words = part.split()
        if not words:
            continue
        op, args = words[0], words[1:]
        if op not in STEP_ARITY:
            raise ManifestError(where + ": unknown conversion \"%s\"" % op)
        if len(args) != STEP_ARITY[op]:
            raise ManifestError(where + ": \"%s\" takes %d value(s)" % (op, STEP_ARITY[op]))
        steps.append((op, args))
    if not steps:
        raise ManifestError(where + ": no conversion (write \"copy\" for none)")
    return steps


STEP_ARITY = {
    # pictures
    "fit": 1, "contain": 1, "cover": 1, "crop": 1, "darken": 1, "blur": 1, "flip": 0, "tint": 1, "hue": 1,
    "vignette": 1, "feather": 0, "fade": 1, "grey": 0, "tight": 0, "scale": 1, "melt": 1,
    # sounds
    "ogg": 0, "trim": 2, "gain": 1,
    # anything
    "copy": 0,
}
PICTURE_STEPS = {"fit", "contain", "cover", "crop", "darken", "blur", "flip", "tint", "hue", "vignette", "fade", "grey",
                 "tight", "feather", "scale", "melt"}
SOUND_STEPS = {"ogg", "trim", "gain"}


def size_of(text):
    width, height = text.lower().split("x")
    return int(width), int(height)


def numbers(text):
    return [float(value) for value in text.split(",")]


def target_size(steps):
    for op, args in steps:
        if op in ("fit", "contain", "cover"):
            return size_of(args[0])
    return (64, 64)


def convert_picture(source, target, steps):
    picture = Image.open(source)
    picture.load()
    picture = picture.convert("RGBA")
    for op, args in steps:
        if op == "tight":
            # Cut to the drawn part, so that a small object in a large clear square fills its slot.
            box = picture.getchannel("A").getbbox()
            if box:
                picture = picture.crop(box)
        elif op == "crop":
            # Fractions of the picture: left, top, right, bottom.
            left, top, right, bottom = numbers(args[0])
            width, height = picture.size
            picture = picture.crop((int(left * width), int(top * height), int(right * width), int(bottom * height)))
        elif op == "fit":
            # Inside the size, kept in proportion, centred on a clear canvas of exactly that size.
            width, height = size_of(args[0])
            scaled = ImageOps.contain(picture, (width, height), Image.LANCZOS)
            canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
            canvas.paste(scaled, ((width - scaled.width) // 2, height - scaled.height))
            picture = canvas
        elif op == "scale":
            # Smaller on the same canvas, still standing on its lower edge: a child beside the grown.
            factor = float(args[0])
            width, height = picture.size
            scaled = picture.resize((max(1, int(width * factor)), max(1, int(height * factor))), Image.LANCZOS)
            canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
            canvas.paste(scaled, ((width - scaled.width) // 2, height - scaled.height))
            picture = canvas
        elif op == "contain":
            # As fit, but in the middle of the canvas: for flashes and glows drawn around a point.
            width, height = size_of(args[0])
            scaled = ImageOps.contain(picture, (width, height), Image.LANCZOS)
            canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
            canvas.paste(scaled, ((width - scaled.width) // 2, (height - scaled.height) // 2))
            picture = canvas
        elif op == "cover":
            width, height = size_of(args[0])
            picture = ImageOps.fit(picture, (width, height), Image.LANCZOS)
        elif op == "darken":
            factor = float(args[0])
            red, green, blue, alpha = picture.split()
            shade = lambda value: int(value * factor)
            picture = Image.merge("RGBA", (red.point(shade), green.point(shade), blue.point(shade), alpha))
        elif op == "blur":
            picture = picture.filter(ImageFilter.GaussianBlur(float(args[0])))
        elif op == "flip":
            picture = ImageOps.mirror(picture)
        elif op == "grey":
            alpha = picture.getchannel("A")
            picture = ImageOps.grayscale(picture).convert("RGBA")
            picture.putalpha(alpha)
        elif op == "tint":
            # r,g,b,amount: mixes the colour in, keeping the picture's shape.
            red, green, blue, amount = numbers(args[0])
            alpha = picture.getchannel("A")
            colour = Image.new("RGBA", picture.size, (int(red), int(green), int(blue), 255))
            picture = Image.blend(picture, colour, amount)
            picture.putalpha(alpha)
        elif op == "hue":
            # As tint, but by brightness: an icon's dark frame and shadows stay dark, its object turns.
            red, green, blue, amount = numbers(args[0])
            alpha = picture.getchannel("A")
            colour = Image.new("RGBA", picture.size, (int(red), int(green), int(blue), 255))
            tinted = Image.blend(picture, colour, amount)
            picture = Image.composite(tinted, picture, ImageOps.grayscale(picture))
            picture.putalpha(alpha)
        elif op == "vignette":
            # Darkens towards the edges, so that text and frames over a landscape stay readable.
            strength = float(args[0])
            width, height = picture.size
            mask = Image.radial_gradient("L").resize((width, height))
            mask = mask.point(lambda value: int(255 - value * strength))
            black = Image.new("RGBA", picture.size, (0, 0, 0, 255))
            alpha = picture.getchannel("A")
            picture = Image.composite(picture, black, mask)
            picture.putalpha(alpha)
        elif op == "feather":
            # Clear towards the edges, in an ellipse: a wisp with no edge to be seen. The gradient is 0
            # in the middle and 181 at the middle of each side.
            width, height = picture.size
            falloff = Image.radial_gradient("L").resize((width, height))
            falloff = falloff.point(lambda value: max(0, int(255 - value * 1.41)))
            alpha = picture.getchannel("A")
            picture.putalpha(Image.composite(alpha, Image.new("L", picture.size, 0), falloff))
        elif op == "melt":
            # Fractions of the width or height, left, top, right, bottom: clear towards those sides,
            # so that a portrait whose painter cut it there (a horse's rear, a wing) ends softly
            # and reads as whole wherever it stands, not as running on past a straight edge.
            width, height = picture.size
            ramp = Image.new("L", picture.size, 255)
            for side, fraction in zip(("left", "top", "right", "bottom"), numbers(args[0])):
                reach = int(fraction * (width if side in ("left", "right") else height))
                for step in range(reach):
                    # Smooth at both ends of the fall, clear at the very edge.
                    level = step / reach
                    value = int(255 * level * level * (3 - 2 * level))
                    if side == "left":
                        box = (step, 0, step + 1, height)
                    elif side == "right":
                        box = (width - 1 - step, 0, width - step, height)
                    elif side == "top":
                        box = (0, step, width, step + 1)
                    else:
                        box = (0, height - 1 - step, width, height - step)
                    line = ramp.crop(box).point(lambda old, value=value: min(old, value))
                    ramp.paste(line, box)
            alpha = picture.getchannel("A")
            picture.putalpha(Image.composite(alpha, Image.new("L", picture.size, 0), ramp))
        elif op == "fade":
            # Multiplies the picture's own opacity.
            factor = float(args[0])
            picture.putalpha(picture.getchannel("A").point(lambda value: int(value * factor)))
    picture.save(target, "PNG", compress_level=3)


def plain_face(resource, target, steps):
    colour = DEFAULT_FACE
    for prefix, face in FACE_COLOURS:
        if prefix in resource:
            colour = face
            break
    Image.new("RGBA", target_size(steps), colour).save(target, "PNG")


def convert_sound(sox, source, target, steps):
    effects = []
    for op, args in steps:
        if op == "trim":
            effects += ["trim", args[0], args[1]]
        elif op == "gain":
            effects += ["gain", args[0]]
    # Ogg Vorbis at a middling quality; the engine plays 44.1 kHz stereo or mono alike.
    command = [sox, "-q", source, "-C", "4", target] + effects
    subprocess.run(command, check=True)


def store_key(stamp, source_file):
    """The store's name for a resource: its line, and the source file as it is now (a package
    upgrade changes its size or time)."""
    digest = hashlib.sha256(stamp.encode("utf-8"))
    try:
        status = os.stat(source_file)
        digest.update(("\0%d\0%d" % (status.st_size, status.st_mtime_ns)).encode())
    except OSError:
        pass
    return digest.hexdigest()


def place(origin, target):
    """Puts a file at target as a link to origin (a copy across file systems), replacing what is
    there rather than writing through an older link."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    # Renaming a link over another link to the same file does nothing and leaves the partial behind.
    try:
        if os.path.samefile(origin, target):
            return
    except OSError:
        pass
    partial = "%s.%d.part" % (target, os.getpid())
    try:
        os.unlink(partial)
    except FileNotFoundError:
        pass
    try:
        os.link(origin, partial)
    except OSError:
        shutil.copyfile(origin, partial)
    os.replace(partial, target)


def from_store(store, key, target):
    """Takes a resource from the store; False when it is not there."""
    kept = os.path.join(store, key[:2], key)
    try:
        place(kept, target)
        os.utime(kept)
    except OSError:
        return False
    return True


def into_store(store, key, target):
    try:
        place(target, os.path.join(store, key[:2], key))
    except OSError as error:
        print("Assets: the store %s takes nothing: %s" % (store, error))


def prune_store(store):
    oldest = time.time() - STORE_DAYS * 86400
    for folder, _, files in os.walk(store):
        for name in files:
            path = os.path.join(folder, name)
            try:
                if os.stat(path).st_mtime < oldest:
                    os.unlink(path)
            except OSError:
                pass


def make_one(job):
    """Makes one resource; returns an error text, or None."""
    kind, resource, source_file, target, steps, sox, where, _, _ = job
    # Made beside the target and renamed over it: the target may be a link to the store's file,
    # which other build folders link to as well, and writing through it would change theirs.
    stem, extension = os.path.splitext(target)
    partial = "%s.%d.part%s" % (stem, os.getpid(), extension)
    try:
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if kind == "face":
            plain_face(resource, partial, steps)
        elif kind == "picture":
            convert_picture(source_file, partial, steps)
        elif kind == "sound":
            convert_sound(sox, source_file, partial, steps)
        else:
            shutil.copyfile(source_file, partial)
        os.replace(partial, target)
    except (OSError, ValueError, subprocess.CalledProcessError) as error:
        try:
            os.unlink(partial)
        except OSError:
            pass
        return "%s: %s" % (where, error)
    return None


def main(argv):
    if len(argv) not in (3, 4):
        print("Usage: build-assets.py MANIFEST OUTPUT_FOLDER [STORE_FOLDER]", file=sys.stderr)
        return 2
    manifest, output = argv[1], argv[2]
    store = argv[3] if len(argv) == 4 else None
    try:
        sources, entries = read_manifest(manifest)
    except ManifestError as error:
        print("Assets: " + str(error), file=sys.stderr)
        return 1

    record_path = os.path.join(output, RECORD_NAME)
    try:
        with open(record_path, encoding="utf-8") as record_file:
            record = json.load(record_file)
    except (OSError, ValueError):
        record = {}

    missing = {name for name, source in sources.items() if not os.path.isdir(source["folder"])}
    for name in sorted(missing):
        count = sum(1 for entry in entries if entry["source"] == name)
        print("Assets: package %s is not installed (Tools/install-deps.sh installs it): its %d resources "
              "keep their placeholder faces" % (sources[name]["package"], count))
    if Image is None:
        print("Assets: python3-pil is not installed (Tools/install-deps.sh installs it): no pictures are made")
    sox = shutil.which("sox")
    if sox is None:
        print("Assets: sox is not installed (Tools/install-deps.sh installs it): sounds that need converting "
              "are left out")

    # What each line needs: kept as it is, made from its source, a plain face, or left out.
    jobs = []
    kept = stored = left_out = 0
    new_record = {}
    for entry in entries:
        resource, steps = entry["resource"], entry["steps"]
        source = sources[entry["source"]]
        source_file = os.path.join(source["folder"], entry["file"])
        target = os.path.join(output, resource)
        ops = {op for op, _ in steps}
        kind = "picture" if (ops & PICTURE_STEPS or resource.endswith(".png")) else (
            "sound" if ops & SOUND_STEPS else "copy")
        have_source = entry["source"] not in missing and os.path.isfile(source_file)
        if entry["source"] not in missing and not have_source:
            print("Assets: %s: %s has no file %s" % (entry["where"], source["package"], entry["file"]))
        if not have_source:
            kind = "face" if kind == "picture" else "none"
        if (kind in ("picture", "face") and Image is None) or kind == "none" or (kind == "sound" and sox is None):
            left_out += 1
            continue
        stamp = entry["line"] + ("\tface" if kind == "face" else "")
        key = store and store_key(stamp, source_file)
        if record.get(resource) == stamp and os.path.isfile(target):
            new_record[resource] = stamp
            kept += 1
            if key and not os.path.isfile(os.path.join(store, key[:2], key)):
                into_store(store, key, target)
            continue
        if key and from_store(store, key, target):
            new_record[resource] = stamp
            stored += 1
            continue
        jobs.append((kind, resource, source_file, target, steps, sox, entry["where"], stamp, key))

    made = faces = 0
    # Pictures take most of the time; a few processes share them (the build runs other work beside).
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        for (kind, resource, _, target, _, _, _, stamp, key), error in zip(jobs, pool.map(make_one, jobs)):
            if error:
                print("Assets: " + error)
                left_out += 1
                continue
            new_record[resource] = stamp
            if key:
                into_store(store, key, target)
            if kind == "face":
                faces += 1
            else:
                made += 1

    with open(record_path, "w", encoding="utf-8") as record_file:
        json.dump(new_record, record_file, indent=0, sort_keys=True)
    if store:
        prune_store(store)
    print("Assets: %d made, %d unchanged, %d from the store, %d plain faces, %d left out"
          % (made, kept, stored, faces, left_out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
