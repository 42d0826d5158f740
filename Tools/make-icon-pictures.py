#!/usr/bin/env python3
"""Writes the pictures of the Windows program's icon from one picture of the game's art: the
square CROP of it (in pixels: left, top, right, bottom), kept with its transparency, at each SIZE,
as OUTDIR/icon-SIZE.png, for icotool to put together.

Usage: make-icon-pictures.py PICTURE LEFT,TOP,RIGHT,BOTTOM OUTDIR SIZE...
"""
import sys

from PIL import Image


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    picture, crop, outdir, sizes = argv[1], argv[2], argv[3], argv[4:]
    box = tuple(int(v) for v in crop.split(","))
    source = Image.open(picture).convert("RGBA").crop(box)
    for size in (int(s) for s in sizes):
        source.resize((size, size), Image.LANCZOS).save(f"{outdir}/icon-{size}.png")


if __name__ == "__main__":
    main(sys.argv)
