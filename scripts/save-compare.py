#!/usr/bin/env python3
"""What a save with no edit changes in what we print, page by page.

  save-compare.py FOLDER [--converter PATH] [--out DIR] [--only SUBSTRING] [--jobs N]

For every DOC, DOCX, DOCM, DOTX, RTF and HTML file under FOLDER: our PDF of the file
(CONVERTER --pdf) against our PDF of its DOCX, RTF and DOC save (CONVERTER FILE OUT.EXT, then
--pdf of that). Each page's words are compared as a bag, digits left out, so that the results
of date, time and page fields count as the same. The original is read through a link in OUT/0
(a mirror of FOLDER) and each save lies at the same place under OUT/1, OUT/2 or OUT/3 with the
same name, so that a field showing the file's name and path differs only in the extension,
which is not counted either. Prints, per file and format, "same", the first page that differs
with the words lost and added there, a save that fails, or a refusal when our reader cannot
open our own save; then a table of the counts. Originals we cannot print are listed apart and
not counted.
"""
import argparse, collections, os, re, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

here = os.path.dirname(os.path.abspath(__file__))
Formats = ("docx", "rtf", "doc")
Inputs = (".doc", ".docx", ".docm", ".dotx", ".rtf", ".html", ".htm")
Shown = 8  # words of each kind printed for a page that differs
Timeout = 180


def run(cmd):
    """(True, "") when CMD succeeds, else (False, the last line it printed)."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=Timeout, env=env)
    except subprocess.TimeoutExpired:
        return False, "no answer in %d s" % Timeout
    if p.returncode == 0:
        return True, ""
    lines = [l for l in p.stdout.decode("utf-8", "replace").splitlines()
             if l.strip() and not l.startswith("QStandardPaths")]
    return False, (lines[-1] if lines else "exit %d" % p.returncode)


def pages_of(pdf):
    """The words of each page of PDF, letters only."""
    p = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    pages = p.stdout.decode("utf-8", "replace").split("\f")
    if pages and not pages[-1].strip():
        pages.pop()  # pdftotext ends every page with a form feed
    return [collections.Counter(re.findall(r"[^\W\d_]+", page)) for page in pages]


def listed(counter):
    words = sorted(counter.elements())
    text = " ".join(words[:Shown])
    return "%d (%s%s)" % (len(words), text, " ..." if len(words) > Shown else "")


def difference(original, saved, extensions):
    """'same' or what the first page that differs has lost and gained. EXTENSIONS: the
    original's and the save's, a file name field's one difference."""
    for i in range(max(len(original), len(saved))):
        a = original[i] if i < len(original) else collections.Counter()
        b = saved[i] if i < len(saved) else collections.Counter()
        lost, added = a - b, b - a
        renamed = min(lost[extensions[0]], added[extensions[1]])
        lost[extensions[0]] -= renamed
        added[extensions[1]] -= renamed
        lost, added = +lost, +added
        if not lost and not added:
            continue
        where = "page %d" % (i + 1)
        if i >= len(saved):
            where += " (saved has %d pages of %d)" % (len(saved), len(original))
        elif i >= len(original):
            where += " (saved has %d pages, original %d)" % (len(saved), len(original))
        parts = (["lost " + listed(lost)] if lost else []) + (["added " + listed(added)] if added else [])
        return where + ": " + "; ".join(parts)
    return "same"


def extension(path):
    return os.path.splitext(path)[1][1:]


def compare(job):
    """Outcome of one save: ('same' | 'differs' | 'save failed' | 'refused', detail)."""
    converter, original, original_pdf, saved = job
    pdf = saved + ".pdf"
    for f in (saved, pdf):
        if os.path.exists(f):
            os.remove(f)
    os.makedirs(os.path.dirname(saved), exist_ok=True)
    ok, message = run([converter, original, saved])
    if not ok:
        return "save failed", message
    ok, message = run([converter, "--pdf", pdf, saved])
    if not ok:
        return "refused", message
    detail = difference(pages_of(original_pdf), pages_of(pdf), (extension(original), extension(saved)))
    return ("same" if detail == "same" else "differs"), detail


def mirror(folder, target):
    """TARGET as FOLDER's tree of links, so that a page finds its pictures beside it."""
    for d, _, names in os.walk(folder):
        into = os.path.join(target, os.path.relpath(d, folder))
        os.makedirs(into, exist_ok=True)
        for n in names:
            link = os.path.join(into, n)
            if not os.path.lexists(link):
                os.symlink(os.path.abspath(os.path.join(d, n)), link)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--converter", default=os.path.join(here, "..", "build", "tools", "velmo-convert"))
    ap.add_argument("--out", default="/tmp/save-compare")
    ap.add_argument("--only", default="")
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    converter = os.path.abspath(a.converter)
    out = os.path.abspath(a.out)
    mirror(a.folder, os.path.join(out, "0"))
    relative = sorted(os.path.relpath(os.path.join(d, n), a.folder) for d, _, names in os.walk(a.folder)
                      for n in names if n.lower().endswith(Inputs) and a.only in n)
    files = [os.path.join(out, "0", r) for r in relative]
    name = dict(zip(files, relative))
    # Saves keep the original's name but for the extension; one stem with two extensions
    # gets folders of its own, their names without letters as well.
    stems = collections.Counter(os.path.splitext(r)[0] for r in relative)
    seen = collections.Counter()
    saved = {}
    for f, r in zip(files, relative):
        stem = os.path.splitext(r)[0]
        seen[stem] += 1
        suffix = "" if stems[stem] == 1 else "_%d" % seen[stem]
        for k, fmt in enumerate(Formats, 1):
            saved[(f, fmt)] = os.path.join(out, "%d%s" % (k, suffix), stem + "." + fmt)
    os.makedirs(os.path.join(out, "pdf"), exist_ok=True)

    def original(f):
        pdf = os.path.join(out, "pdf", name[f].replace(os.sep, "-") + ".pdf")
        ok, message = run([converter, "--pdf", pdf, f])
        return pdf if ok else message

    with ThreadPoolExecutor(a.jobs) as pool:
        printed = dict(zip(files, pool.map(original, files)))
        readable = [f for f in files if printed[f].endswith(".pdf")]
        keys = [(f, fmt) for f in readable for fmt in Formats]
        jobs = [(converter, key[0], printed[key[0]], saved[key]) for key in keys]
        outcomes = dict(zip(keys, pool.map(compare, jobs)))

    counts = {fmt: collections.Counter() for fmt in Formats}
    for f in readable:
        print(name[f])
        for fmt in Formats:
            kind, detail = outcomes[(f, fmt)]
            counts[fmt][kind] += 1
            print("  %-4s %s" % (fmt, detail if kind in ("same", "differs") else kind + ": " + detail))
    unread = [f for f in files if f not in readable]
    if unread:
        print("\noriginals we cannot print (not counted):")
        for f in unread:
            print("  %s: %s" % (name[f], printed[f]))
    kinds = ("same", "differs", "save failed", "refused")
    print("\n%-6s %s" % ("saved", " ".join("%11s" % k for k in kinds)))
    for fmt in Formats:
        print("%-6s %s" % (fmt, " ".join("%11d" % counts[fmt][k] for k in kinds)))
    print("files %d, printed %d" % (len(files), len(readable)))


if __name__ == "__main__":
    sys.exit(main())
