#!/usr/bin/env python3
"""Writes the course of data/Cvičenia: every exercise (.txt) with its
instructions (.pok), in Windows-1250 with CR LF line ends, then checks it
(course_checks.py).

The key drills are drawn with a fixed seed, so the course comes out the same
at every run. The words of the lessons are picked from the Slovak hunspell
dictionary (see slovak_words.py); the checks hold every line that is not a
drill group to the dictionary.

    python3 tools/course/build_course.py [--no-check]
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

DRILL, TEXT, WORDS = "drill", "text", "words"


class Exercise:
    """One exercise as the generator made it: its lines, each marked as a drill
    line (letter groups), a text line (words and sentences as written) or a
    line of words in a drawn order, and its instructions as written to the
    .pok."""

    def __init__(self, name, lines, pok, prose_text=False):
        self.name = name
        self.lines = lines  # [(kind, text)]
        self.pok = pok      # [line]
        self.prose = prose_text

    @property
    def text(self):
        """The lines as the file holds them: every line but the last ends with
        a space, typed like the space between two words. The program ends a
        word only at a space, so without it the last word of a line and the
        first of the next would be counted, and drilled, as one word."""
        texts = [t for _, t in self.lines]
        last = max((i for i, t in enumerate(texts) if t), default=-1)
        return [t + " " if t and i < last and not t.endswith(" ") else t for i, t in enumerate(texts)]


def fill_lines(groups, width):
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


def wrap_groups(groups, width=LINE):
    """Groups or words in lines of at most `width`, evened out: as few lines
    as filling them would take, at the narrowest width that still needs no
    more, so that no line is a stub of one or two groups."""
    lines = fill_lines(groups, width)
    narrower = width - 1
    while narrower > 0:
        trial = fill_lines(groups, narrower)
        if len(trial) > len(lines):
            break
        lines, narrower = trial, narrower - 1
    return lines


# Punctuation taught with the letters of the lower row, on keys of their own.
LETTER_ROW_MARKS = ",-"


def key_patterns(new):
    """Lines that drill the new keys alone, as the fingers learn the way."""
    groups = [c * 3 for c in new]
    for a in new:
        for b in new:
            if a != b:
                groups += [a + b + a, b + b + a]
    groups += [c * 3 for c in new]
    return wrap_groups(groups)


def mixed_groups(rng, new, known, count):
    """Groups of three to five letters, each with at least one new letter.
    Punctuation keys stay out of the groups; they get lines of their own."""
    new = [c for c in new if c.isalpha() and c.islower()]
    if not new:
        return []
    pool = new * 3 + [c for c in dict.fromkeys(known) if c in COMMON_LETTERS]
    groups = []
    for _ in range(count):
        size = rng.randint(3, 5)
        g = [rng.choice(pool) for _ in range(size)]
        if not any(ch in new for ch in g):
            g[rng.randrange(size)] = rng.choice(new)
        groups.append("".join(g))
    return groups


# A word comes back no sooner than after this many other words: typed again
# at once, or after one word, it is copied rather than read.
WORD_GAP = 2


def close_repeat(words, gap=WORD_GAP):
    """The first word that comes back within `gap` words of itself, or None."""
    return next((w for i, w in enumerate(words) if w in words[max(0, i - gap):i]), None)


def word_rounds(rng, words, count):
    """`count` words in rounds, each round every word once in an order drawn
    for it; a round that would bring a word back too soon after the end of the
    round before is drawn again."""
    words = list(dict.fromkeys(words))
    picked = []
    while len(picked) < count:
        batch = words[:]
        rng.shuffle(batch)
        while len(words) > 2 * WORD_GAP and close_repeat(picked[-WORD_GAP:] + batch):
            rng.shuffle(batch)
        picked += batch
    return picked[:count]


def word_lines(rng, words, new, count):
    words = list(dict.fromkeys(words))
    fresh = [w for w in words if any(ch in w for ch in new)] or words
    return word_rounds(rng, fresh, count)


def words_text(lesson):
    """A word lesson: its words twice, each time in another order."""
    rng = random.Random(lesson["seed"])
    return wrap_groups(word_rounds(rng, lesson["text_words"], 2 * len(lesson["text_words"])))


def lesson_lines(lesson, known):
    if "text" in lesson:
        return [(TEXT, line) for line in lesson["text"]]
    if "text_words" in lesson:
        keys = [(DRILL, line) for line in wrap_groups(lesson.get("keys", "").split())]
        return keys + [(WORDS, line) for line in words_text(lesson)]
    rng = random.Random(lesson["seed"])
    new = lesson["new"]
    lines = []
    if lesson.get("drill", True):
        lines += [(DRILL, line) for line in key_patterns([c for c in new if (c.isalpha() and c.islower()) or
                                                          c in LETTER_ROW_MARKS])]
        lines += [(DRILL, line) for line in
                  wrap_groups(mixed_groups(rng, new, known, lesson.get("groups", 12)))]
    if lesson.get("words"):
        lines += [(WORDS, line) for line in
                  wrap_groups(word_lines(rng, lesson["words"], new, lesson.get("word_count", 30)))]
    lines += [(TEXT, line) for line in lesson.get("lines", [])]
    return lines


NBSP = "\u00a0"
# A one-letter word: a Slovak preposition or conjunction (a i k o s u v z) or
# the name of a key; and a sign, which the caron ˇ is too, though Unicode
# counts it among the letters.
ONE_LETTER = r"[^\W\d_ˇ]"
SIGN = r"(?:[^\w\s]|ˇ)"


def keep_together(para):
    """The paragraph with a no-break space wherever a line must not break:
    a number before the word, number or sign it counts ("80 úderov", "2 655",
    "2 %", "1. januára"); a lone character closing a clause ("vedľa l.", "na f
    a j.") and a symbol after its name ("zavináč @", "mäkčeň ˇ") after the
    word before them; any other one-letter word before the word after it ("a
    rovnomerný", "p tiež"); and the short name of a field („Úderov za min.“)
    in one piece. A letter before a colon names what follows ("Ó: najprv ´")
    and may start a line."""
    para = re.sub(r"„[^“]{1,20}“", lambda m: m.group().replace(" ", NBSP), para)
    para = re.sub(r"(?<!\S)(\d+\.?) (?=\S)", "\\1" + NBSP, para)
    para = re.sub(r"(?<=\S) ([^\s\d][.,;)!?])(?=\s|$)", NBSP + "\\1", para)
    para = re.sub(rf"(?<=[^\W\d_]) ({SIGN})(?=\s|$)", NBSP + "\\1", para)
    return re.sub(rf"(?<!\S)({ONE_LETTER}) (?=\S)", "\\1" + NBSP, para)


def pok_lines(instructions):
    pok = []
    for i, para in enumerate(instructions.strip().split("\n")):
        # the list of new keys is a list, not a sentence
        if i or not para.startswith("Nové znaky:"):
            para = keep_together(para)
        lines = textwrap.wrap(para, POK_WIDTH) if para.strip() else [""]
        pok += [line.replace(NBSP, " ") for line in lines]
    return pok


def course():
    """The whole course in course order, lessons first, then the prose."""
    exercises = []
    known = ""
    for lesson in lessons.COURSE:
        exercises.append(Exercise(lesson["name"], lesson_lines(lesson, known), pok_lines(lesson["pok"])))
        known += lesson.get("new", "")
    # The prose goes on from the last lesson's number, not from their count: a
    # lesson in parts keeps one number, as the history of results and the
    # settings name an exercise by its file name.
    first = int(lessons.COURSE[-1]["name"][:2]) + 1
    for number, (title, paragraphs, pok) in enumerate(prose.TEXTS, start=first):
        exercises.append(Exercise(f"{number:02d} Súvislý text - {title}",
                                  [(TEXT, p) for p in paragraphs], pok_lines(pok), prose_text=True))
    return exercises


def encode(lines):
    text = "\r\n".join(lines) + "\r\n"
    return text.encode("cp1250")


def write_course(exercises, folder=OUT):
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith((".txt", ".pok")) and not old.startswith("!"):
            os.remove(os.path.join(folder, old))
    for ex in exercises:
        base = os.path.join(folder, ex.name)
        with open(base + ".txt", "wb") as f:
            f.write(encode(ex.text))
        with open(base + ".pok", "wb") as f:
            f.write(encode(ex.pok))


def main():
    exercises = course()
    write_course(exercises)
    if "--no-check" not in sys.argv:
        import course_checks
        problems = course_checks.check(exercises)
        if problems:
            sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
