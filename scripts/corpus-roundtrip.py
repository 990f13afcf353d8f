#!/usr/bin/env python3
"""How much of each real file's text survives our writers, as LibreOffice reads it.

  corpus-roundtrip.py CONVERTER [--corpus DIR] [--out DIR] [--only SUBSTRING] [--jobs N]

For every file of the corpus: CONVERTER FILE OUT.docx|.rtf|.doc (our reader, then our writer);
LibreOffice turns the original and each of our saves into plain text; a save keeps the text
when the F1 of its word bag against the original's is at least 0.95. Prints, per format saved,
the share of files that keep it (a save that fails or that LibreOffice cannot read counts as
lost) and the worst files. Originals whose text LibreOffice reads as empty are left out.
LibreOffice's text of the originals is kept in OUT/lo and reused.
"""
import argparse, collections, os, re, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

here = os.path.dirname(os.path.abspath(__file__))
Formats = ("docx", "rtf", "doc")
Threshold = 0.95


def words(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8", errors="replace") as f:
        return collections.Counter(w.lower() for w in re.findall(r"\w+", f.read()))


def f1(a, b):
    common = sum((a & b).values())
    if common == 0:
        return 0.0
    precision, recall = common / sum(b.values()), common / sum(a.values())
    return 2 * precision * recall / (precision + recall)


def to_text(files, outdir, worker):
    """LibreOffice's plain text of FILES in OUTDIR, in batches, with a profile of the worker's own."""
    os.makedirs(outdir, exist_ok=True)
    profile = "file:///tmp/corpus-roundtrip-profile-%d" % worker
    missing = lambda fs: [f for f in fs
                          if not os.path.exists(os.path.join(outdir, os.path.splitext(os.path.basename(f))[0] + ".txt"))]

    def convert(batch):
        try:
            subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to",
                            "txt:Text (encoded):UTF8", "--outdir", outdir] + batch,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60 + 30 * len(batch))
        except subprocess.TimeoutExpired:
            pass

    for i in range(0, len(files), 20):
        batch = missing(files[i:i + 20])
        if batch:
            convert(batch)
        # A file that stopped its batch (a crash, a hang) is tried once more on its own.
        for f in missing(batch):
            convert([f])


def spread(files, jobs, outdir_of):
    """Runs to_text over FILES on JOBS workers; outdir_of(file) gives each file's folder."""
    groups = collections.defaultdict(list)
    for f in files:
        groups[outdir_of(f)].append(f)
    tasks = [(d, fs[w::jobs], w) for d, fs in groups.items() for w in range(jobs) if fs[w::jobs]]
    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(lambda t: to_text(t[1], t[0], t[2]), tasks))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("converter")
    ap.add_argument("--corpus", default=os.path.normpath(os.path.join(here, "..", "..", "shared", "corpus")))
    ap.add_argument("--out", default="/tmp/corpus-roundtrip")
    ap.add_argument("--only", default="")
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    items = [os.path.join(a.corpus, d, n) for d in sorted(os.listdir(a.corpus))
             if os.path.isdir(os.path.join(a.corpus, d))
             for n in sorted(os.listdir(os.path.join(a.corpus, d))) if a.only in n]
    # One name per file, whatever folder it came from.
    name = {f: os.path.basename(os.path.dirname(f)) + "-" + os.path.basename(f) for f in items}
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def save(job):
        f, fmt = job
        out = os.path.join(a.out, fmt, name[f] + "." + fmt)
        if os.path.exists(out):
            os.remove(out)
        try:
            subprocess.run([a.converter, f, out], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=120, env=env)
        except subprocess.TimeoutExpired:
            pass
        return out if os.path.exists(out) and os.path.getsize(out) > 0 else None

    for fmt in Formats:
        os.makedirs(os.path.join(a.out, fmt), exist_ok=True)
        for old in os.listdir(os.path.join(a.out, fmt + "-txt")) if os.path.isdir(os.path.join(a.out, fmt + "-txt")) else []:
            os.remove(os.path.join(a.out, fmt + "-txt", old))
    jobs = [(f, fmt) for f in items for fmt in Formats]
    with ThreadPoolExecutor(a.jobs) as pool:
        saved = dict(zip(jobs, pool.map(save, jobs)))

    # Originals keep their names in OUT/lo, under the folder-qualified name.
    links = os.path.join(a.out, "originals")
    os.makedirs(links, exist_ok=True)
    for f in items:
        link = os.path.join(links, name[f])
        if not os.path.lexists(link):
            os.symlink(f, link)
    spread([os.path.join(links, name[f]) for f in items], a.jobs, lambda f: os.path.join(a.out, "lo"))
    spread([s for s in saved.values() if s], a.jobs,
           lambda s: os.path.join(a.out, os.path.basename(os.path.dirname(s)) + "-txt"))

    def text_of(folder, base):
        return words(os.path.join(a.out, folder, os.path.splitext(base)[0] + ".txt"))

    kept = collections.Counter()
    counted = 0
    worst = {fmt: [] for fmt in Formats}
    for f in items:
        original = text_of("lo", name[f])
        if not original:
            continue
        counted += 1
        for fmt in Formats:
            ours = text_of(fmt + "-txt", name[f] + "." + fmt) if saved[(f, fmt)] else None
            score = f1(original, ours) if ours else 0.0
            if score >= Threshold:
                kept[fmt] += 1
            else:
                worst[fmt].append((score, name[f]))
    print("files with text: %d" % counted)
    for fmt in Formats:
        print("%-4s kept %4d  %5.1f%%" % (fmt, kept[fmt], 100.0 * kept[fmt] / max(counted, 1)))
    for fmt in Formats:
        print("\nworst %s:" % fmt)
        for score, n in sorted(worst[fmt])[:12]:
            print("  %.2f %s" % (score, n))


if __name__ == "__main__":
    sys.exit(main())
