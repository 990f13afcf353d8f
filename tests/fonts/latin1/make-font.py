#!/usr/bin/python3
"""Makes Latin1Sans-Regular.ttf: Liberation Sans cut down to Latin-1, for tests of
characters a font lacks. Needs python3-fonttools; run once, the result is committed.
The licence forbids a changed font the reserved name, so the family is renamed."""
import pathlib
from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
TARGET = pathlib.Path(__file__).with_name("Latin1Sans-Regular.ttf")
FAMILY = "Latin1 Sans"

font = TTFont(SOURCE)
options = subset.Options()
options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
options.notdef_outline = True
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)))
subsetter.subset(font)
names = font["name"]
for record in names.names:
    if record.nameID in (1, 4):
        record.string = FAMILY if record.nameID == 1 else FAMILY + " Regular"
    elif record.nameID == 3:
        record.string = FAMILY + " Regular; latin-1 subset for tests"
    elif record.nameID == 6:
        record.string = FAMILY.replace(" ", "") + "-Regular"
font.save(TARGET)
