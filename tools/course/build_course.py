#!/usr/bin/env python3
"""Writes the course of data/Cvičenia: every exercise (.txt) with its
instructions (.pok), in Windows-1250 with CR LF line ends.

The key drills are drawn with a fixed seed, so the course comes out the same
at every run. Every word of the word lessons is checked against the Slovak
hunspell dictionary (see slovak_words.py) and against the letters taught so
far; a word the dictionary does not know stops the build.

    python3 tools/course/build_course.py [--no-dictionary]
"""
import os
import random
import re
import sys
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lessons  # noqa: E402
import prose  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Cvičenia")
LINE = 62
POK_WIDTH = 40


# Letters that fill the drill groups beside the new keys: the frequent ones,
# without the rare q w x and without the letters typed through a dead key.
COMMON_LETTERS = set("abcdefghijklmnoprstuvyzô")


def wrap_groups(groups, width=LINE):
    lines, line = [], ""
    for g in groups:
        if line and len(line) + 1 + len(g) > width:
            lines.append(line)
            line = g
        else:
            line = g if not line else line + " " + g
    if line:
        lines.append(line)
    return lines


def key_patterns(new):
    """Two lines that drill the new keys alone, as the fingers learn the way."""
    groups = []
    for c in new:
        groups += [c * 3]
    for a in new:
        for b in new:
            if a != b:
                groups += [a + b + a, b + a + b, a + a + b, b + b + a]
    groups += [c * 3 for c in new]
    return wrap_groups(groups)


def mixed_groups(rng, new, known, count):
    """Groups of three to five letters, each with at least one new letter.
    Punctuation keys stay out of the groups; they get lines of their own."""
    new = [c for c in new if c.isalpha()]
    pool = new * 3 + [c for c in dict.fromkeys(known) if c in COMMON_LETTERS]
    groups = []
    for _ in range(count):
        size = rng.randint(3, 5)
        g = [rng.choice(pool) for _ in range(size)]
        if not any(ch in new for ch in g):
            g[rng.randrange(size)] = rng.choice(new)
        groups.append("".join(g))
    return groups


def word_lines(rng, words, new, count):
    words = list(dict.fromkeys(words))
    fresh = [w for w in words if any(ch in w for ch in new)] or words
    picked = []
    while len(picked) < count:
        batch = fresh[:]
        rng.shuffle(batch)
        picked += batch
    return picked[:count]


def drill_text(lesson, known):
    rng = random.Random(lesson["seed"])
    new = lesson["new"]
    lines = key_patterns(new)
    lines += wrap_groups(mixed_groups(rng, new, known, lesson.get("groups", 30)))
    if lesson.get("words"):
        lines += wrap_groups(word_lines(rng, lesson["words"], new, lesson.get("word_count", 30)))
    lines += lesson.get("extra", [])
    return lines


UNKNOWN = []


def check_words(lesson, letters, forms):
    allowed = set(letters) | {" ", "\n"}
    for w in lesson.get("words", []):
        if not set(w) <= set(letters):
            sys.exit(f"{lesson['name']}: '{w}' uses letters not taught yet")
        if forms is not None and w not in forms:
            UNKNOWN.append(f"{lesson['name']}: '{w}' is not in the Slovak dictionary")
    for line in lesson.get("text", []) + lesson.get("extra", []):
        extra = set(line.lower()) - allowed - set(lesson.get("also", ""))
        if extra:
            sys.exit(f"{lesson['name']}: {''.join(sorted(extra))} not taught yet in '{line}'")


def encode(lines):
    text = "\r\n".join(lines) + "\r\n"
    return text.encode("cp1250")


def write_pair(name, lines, instructions):
    base = os.path.join(OUT, name)
    with open(base + ".txt", "wb") as f:
        f.write(encode(lines))
    pok = []
    for para in instructions.strip().split("\n"):
        # a number stays on the line of its per cent sign
        para = re.sub(r"(\d) %", "\\1\u00a0%", para)
        lines = textwrap.wrap(para, POK_WIDTH) if para.strip() else [""]
        pok += [line.replace("\u00a0", " ") for line in lines]
    with open(base + ".pok", "wb") as f:
        f.write(encode(pok))


def main():
    forms = None
    if "--no-dictionary" not in sys.argv:
        import slovak_words
        forms = slovak_words.word_forms()
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith((".txt", ".pok")) and not old.startswith("!"):
            os.remove(os.path.join(OUT, old))
    known = ""
    for lesson in lessons.COURSE:
        known_before = known
        known += lesson.get("new", "")
        letters = known + lesson.get("also", "")
        check_words(lesson, letters, forms)
        if "text" in lesson:
            lines = lesson["text"]
        else:
            lines = drill_text(lesson, known_before)
        write_pair(lesson["name"], lines, lesson["pok"])
    if UNKNOWN:
        sys.exit("\n".join(UNKNOWN))
    for number, (title, paragraphs, pok) in enumerate(prose.TEXTS, start=len(lessons.COURSE) + 1):
        write_pair(f"{number:02d} Súvislý text - {title}", paragraphs, pok)


if __name__ == "__main__":
    main()
