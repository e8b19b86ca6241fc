#!/usr/bin/env python3
"""How much of the baked English voice a speech recogniser understands, and how fast it speaks.

Needs a baked build/, sox, and Debian's pocketsphinx and pocketsphinx-en-us, which the tests do not need, as this takes
a minute or more:

    sudo apt-get install pocketsphinx pocketsphinx-en-us
    tools/voices/recognise.py                      # every line of build/assets
    tools/voices/recognise.py --only cg_ --verbose

A word counts as caught when the recogniser hears it in the order said (the longest common subsequence). A
synthesised voice is hard for a recogniser trained on people, so what it misses points at what a child may miss.
It exits with 1 when less than --goal of all words are caught.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

MODEL = "/usr/share/pocketsphinx/model/en-us"
INSTRUCTION_WORDS = 4  # lines of fewer words are counts, praise and cries, said slowly on purpose


def words_of(text):
    return re.findall(r"[a-z']+", text.lower().replace("-", " "))


def caught(said, heard):
    """How many words of `said` appear in `heard` in the same order: their longest common subsequence."""
    row = [0] * (len(heard) + 1)
    for word in said:
        previous = 0
        for j, other in enumerate(heard, 1):
            previous, row[j] = row[j], previous + 1 if word == other else max(row[j], row[j - 1])
    return row[-1]


def seconds(ogg):
    return float(subprocess.run(["soxi", "-D", ogg], capture_output=True, text=True, check=True).stdout)


def recognise(ogg, scratch):
    wav = os.path.join(scratch, os.path.basename(ogg) + ".wav")
    # A little silence on both sides, as a recogniser expects of a recording.
    subprocess.run(["sox", ogg, "-r", "16000", "-c", "1", "-b", "16", wav, "pad", "0.3", "0.3"], check=True)
    result = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-hmm", f"{MODEL}/en-us", "-lm",
                             f"{MODEL}/en-us.lm.bin", "-dict", f"{MODEL}/cmudict-en-us.dict", "-logfn", os.devnull],
                            capture_output=True, text=True, check=True)
    os.remove(wav)
    return " ".join(result.stdout.split())


def voice_texts(baker, content, prefix):
    listing = subprocess.run([baker, "--content", content, "texts", "en"], capture_output=True, text=True, check=True)
    lines = {}
    for row in listing.stdout.splitlines():
        name, limit, text = row.split("\t", 2)
        if name.startswith(prefix):
            lines[name] = (float(limit), text)
    return lines


def measure(name, limit, text, assets, scratch):
    ogg = os.path.join(assets, "en", name + ".ogg")
    said, heard = words_of(text), words_of(recognise(ogg, scratch))
    length = seconds(ogg)
    return {"name": name, "said": said, "heard": heard, "caught": caught(said, heard), "seconds": length,
            "limit": limit, "pace": len(said) / length}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(root, "build/assets"), help="the baked folder")
    parser.add_argument("--baker", default=os.path.join(root, "build/tallytail-bake"))
    parser.add_argument("--content", default=os.path.join(root, "content"))
    parser.add_argument("--only", default="", help="the names that start with this")
    parser.add_argument("--goal", type=float, default=75, help="per cent of the words")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--verbose", action="store_true", help="a line for every voice")
    options = parser.parse_args()

    lines = voice_texts(options.baker, options.content, options.only)
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda item: measure(item[0], *item[1], options.assets, scratch), lines.items()))

    for r in results if options.verbose else []:
        hurried = " hurried" if r["limit"] and r["seconds"] > r["limit"] * 0.98 else ""
        print(f"{r['name']:28} {r['caught']:2}/{len(r['said']):<2} {r['pace']:4.1f} w/s {r['seconds']:5.2f} s"
              f"{hurried}  | {' '.join(r['heard'])}")

    said = sum(len(r["said"]) for r in results)
    heard = sum(r["caught"] for r in results)
    share = 100 * heard / max(said, 1)
    instructions = [r for r in results if len(r["said"]) >= INSTRUCTION_WORDS]
    print(f"{len(results)} lines: {heard} of {said} words caught, {share:.0f} %")
    if instructions:
        paces = sorted(r["pace"] for r in instructions)
        words = sum(len(r["said"]) for r in instructions)
        print(f"{len(instructions)} lines of {INSTRUCTION_WORDS} words or more: "
              f"{100 * sum(r['caught'] for r in instructions) / words:.0f} % caught, "
              f"{words / sum(r['seconds'] for r in instructions):.2f} words a second "
              f"(from {paces[0]:.1f} to {paces[-1]:.1f}, median {paces[len(paces) // 2]:.1f})")
    return 0 if share >= options.goal else 1


if __name__ == "__main__":
    sys.exit(main())
