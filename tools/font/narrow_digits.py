#!/usr/bin/python3
"""Narrows the digits of the game font so that two-digit numbers fit where the game puts
them: the level selection's title ends in a two-digit number just left of the right
arrow, and with the font's square digits the number ran under the arrow.

Each digit but the one is drawn 0.7 as wide, keeps its height and stroke weight in the
vertical, and gets an advance of 400 units (of 1000) instead of 600, the ink centred in
it: a whole number of pixels at every size the game writes numbers in (30, 40, 50, 60),
so no renderer rounds it differently. Every other glyph is left as it is.

Usage: narrow_digits.py ORIGINAL.otf OUTPUT.ttf
  ORIGINAL: the bold face as Debian's fonts-millimetre package ships it
Needs python3-fonttools. Gives the same bytes on every run.
"""
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

DIGITS = ["zero", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
SCALE = 0.7
ADVANCE = 400


def narrow(font, name):
    glyphs = font.getGlyphSet()
    bounds = BoundsPen(glyphs)
    glyphs[name].draw(bounds)
    x_min, _, x_max, _ = bounds.bounds
    advance = ADVANCE
    bearing = round((ADVANCE - (x_max - x_min) * SCALE) / 2)
    cff = font["CFF "].cff
    top = cff.topDictIndex[0]
    charstrings = top.CharStrings
    old = charstrings[name]
    pen = T2CharStringPen(advance, glyphs)
    glyphs[name].draw(TransformPen(pen, (SCALE, 0, 0, 1, bearing - x_min * SCALE, 0)))
    new = pen.getCharString(private=old.private, globalSubrs=old.globalSubrs)
    charstrings[name] = new
    font["hmtx"][name] = (advance, bearing)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    font = TTFont(sys.argv[1], recalcTimestamp=False)
    for name in DIGITS:
        narrow(font, name)
    font.save(sys.argv[2])


if __name__ == "__main__":
    main()
