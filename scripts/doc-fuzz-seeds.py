#!/usr/bin/env python3
"""Frames real DOC files as seeds for the DOC fuzz targets (DocImport, DocRoundTrip).

Those targets read their input as the WordDocument stream and the table stream, each behind
its 32-bit little-endian length, then the Data stream to the end; they put the three into a
compound file of their own. A real DOC file given as it is reads as nothing, so each file's
streams are taken out of its compound file and framed that way. The targets name the table
stream "1Table": a file whose table is "0Table" gets its FIB's table-stream flag set.

Usage: doc-fuzz-seeds.py OUT_FOLDER FOLDER_OR_FILE... [--max-size BYTES]
"""
import argparse
import pathlib
import struct
import sys

SIGNATURE = bytes.fromhex("d0cf11e0a1b11ae1")
END_OF_CHAIN = 0xFFFFFFFE
FREE_SECTOR = 0xFFFFFFFF
WHICH_TABLE_STREAM = 0x0200  # fWhichTblStm in the FIB's flags at offset 0x0A


class CompoundFile:
    """The streams of a compound file, read from its sector chains."""

    def __init__(self, data):
        if data[:8] != SIGNATURE or len(data) < 512:
            raise ValueError("not a compound file")
        self.data = data
        self.sector_size = 1 << struct.unpack_from("<H", data, 0x1E)[0]
        self.mini_sector_size = 1 << struct.unpack_from("<H", data, 0x20)[0]
        self.mini_cutoff = struct.unpack_from("<I", data, 0x38)[0]
        self.fat = self._read_fat()
        self.entries = self._read_directory(struct.unpack_from("<I", data, 0x30)[0])
        root = self.entries[0]
        self.mini_stream = self._chain_bytes(root[1], root[2])
        mini_fat_bytes = self._chain_bytes(struct.unpack_from("<I", data, 0x3C)[0], None)
        self.mini_fat = list(struct.unpack_from("<%dI" % (len(mini_fat_bytes) // 4), mini_fat_bytes))

    def _sector(self, index):
        start = (index + 1) * self.sector_size
        return self.data[start:start + self.sector_size]

    def _read_fat(self):
        count = struct.unpack_from("<I", self.data, 0x2C)[0]
        difat = list(struct.unpack_from("<109I", self.data, 0x4C))
        next_difat = struct.unpack_from("<I", self.data, 0x44)[0]
        per_sector = self.sector_size // 4 - 1
        seen = set()
        while next_difat not in (END_OF_CHAIN, FREE_SECTOR) and next_difat not in seen:
            seen.add(next_difat)
            values = struct.unpack_from("<%dI" % (per_sector + 1), self._sector(next_difat))
            difat.extend(values[:per_sector])
            next_difat = values[per_sector]
        fat = []
        for sector in difat[:count]:
            block = self._sector(sector)
            fat.extend(struct.unpack_from("<%dI" % (len(block) // 4), block))
        return fat

    def _chain(self, start, table):
        seen = set()
        while start < len(table) and start not in seen:
            seen.add(start)
            yield start
            start = table[start]

    def _chain_bytes(self, start, size):
        result = b"".join(self._sector(s) for s in self._chain(start, self.fat))
        return result if size is None else result[:size]

    def _read_directory(self, start):
        data = self._chain_bytes(start, None)
        entries = []
        for offset in range(0, len(data) - 127, 128):
            name_length = struct.unpack_from("<H", data, offset + 64)[0]
            name = data[offset:offset + max(0, name_length - 2)].decode("utf-16-le", "replace")
            kind = data[offset + 66]
            first, size = struct.unpack_from("<IQ", data, offset + 116)
            if self.sector_size == 512:
                size &= 0xFFFFFFFF
            entries.append((name if kind else "", first, size, kind))
        return entries

    def stream(self, name):
        for entry_name, first, size, kind in self.entries:
            if kind != 2 or entry_name != name:
                continue
            if size >= self.mini_cutoff:
                return self._chain_bytes(first, size)
            mini = self.mini_sector_size
            chunks = (self.mini_stream[s * mini:(s + 1) * mini] for s in self._chain(first, self.mini_fat))
            return b"".join(chunks)[:size]
        return None


def frame(path):
    """The seed of one DOC file, or None when it has no WordDocument stream."""
    document = CompoundFile(path.read_bytes())
    main = document.stream("WordDocument")
    if main is None or len(main) < 12:
        return None
    flags = struct.unpack_from("<H", main, 0x0A)[0]
    table = document.stream("1Table" if flags & WHICH_TABLE_STREAM else "0Table")
    if table is not None and not flags & WHICH_TABLE_STREAM:
        main = bytearray(main)
        struct.pack_into("<H", main, 0x0A, flags | WHICH_TABLE_STREAM)
    table = table or b""
    data = document.stream("Data") or b""
    return struct.pack("<I", len(main)) + bytes(main) + struct.pack("<I", len(table)) + table + data


def doc_files(sources):
    for source in map(pathlib.Path, sources):
        if source.is_dir():
            yield from sorted(p for p in source.iterdir() if p.suffix.lower() in (".doc", ".dot"))
        else:
            yield source


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("sources", nargs="+")
    # Large seeds slow every run of the target down: they are left out.
    parser.add_argument("--max-size", type=int, default=300000)
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    written = skipped = 0
    for path in doc_files(args.sources):
        try:
            seed = frame(path)
        except (ValueError, struct.error):
            seed = None
        if seed is None or len(seed) > args.max_size:
            skipped += 1
            continue
        (out / path.stem).write_bytes(seed)
        written += 1
    print("%d seeds written to %s, %d files left out" % (written, out, skipped), file=sys.stderr)


if __name__ == "__main__":
    main()
