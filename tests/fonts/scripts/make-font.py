#!/usr/bin/python3
"""Makes TinyScript-Regular.ttf: Latin1 Sans (../latin1) renamed, its OS/2 sub- and
superscript heights cut to a fifth of the em, as symbol faces give them, for tests of
script fonts. Plain Python; run once, the result is committed. The names keep their
lengths, so the tables only change in place (their checksums are not read)."""
import pathlib
import struct

SOURCE = pathlib.Path(__file__).parent.parent / "latin1" / "Latin1Sans-Regular.ttf"
TARGET = pathlib.Path(__file__).with_name("TinyScript-Regular.ttf")
NAMES = [("Latin1Sans-Regular", "TinyScript-Regular"), ("Latin1 Sans", "Tiny Script")]

font = bytearray(SOURCE.read_bytes())
for old, new in NAMES:
    for encoding in ("utf-16-be", "latin-1"):
        font[:] = font.replace(old.encode(encoding), new.encode(encoding))
tables = {}
for i in range(struct.unpack_from(">H", font, 4)[0]):
    tag, _, offset, _ = struct.unpack_from(">4sIII", font, 12 + 16 * i)
    tables[tag] = offset
em = struct.unpack_from(">H", font, tables[b"head"] + 18)[0]
os2 = tables[b"OS/2"]
for field in (12, 20):  # ySubscriptYSize, ySuperscriptYSize
    struct.pack_into(">h", font, os2 + field, em // 5)
TARGET.write_bytes(bytes(font))
