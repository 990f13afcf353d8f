#!/usr/bin/python3
"""Makes CjkSample-Regular.ttf: Droid Sans Fallback cut down to a few Chinese and
Japanese characters, for tests of text no Latin face has. Needs python3-fonttools and
fonts-droid-fallback; run once, the result is committed. The family is renamed, as
the original's name is a trademark."""
import pathlib
from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
TARGET = pathlib.Path(__file__).with_name("CjkSample-Regular.ttf")
FAMILY = "CJK Sample"
CHARACTERS = "中文日本語漢字東京かなテスト、。"

font = TTFont(SOURCE)
options = subset.Options()
options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
options.notdef_outline = True
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=[ord(c) for c in CHARACTERS])
subsetter.subset(font)
for record in font["name"].names:
    if record.nameID in (1, 4):
        record.string = FAMILY if record.nameID == 1 else FAMILY + " Regular"
    elif record.nameID == 3:
        record.string = FAMILY + " Regular; subset for tests"
    elif record.nameID == 6:
        record.string = FAMILY.replace(" ", "") + "-Regular"
font.save(TARGET)
