#!/usr/bin/env python3
"""Checks the course against what it promises and prints its statistics.

    python3 tools/course/course_checks.py           # check data/Cvičenia
    python3 tools/course/course_checks.py --stats   # characters, real words, keys

The check builds the course in memory from the generators, compares it with
the shipped files, and holds it to its rules: the exercise list shows the
exercises in course order, a lesson in parts under one number; every character
is announced by the instructions of the lesson that brings it and used no
earlier; the diacritics come at most two a lesson and are reviewed before the
prose; the prose writes an e-mail address, a time, a date with its year, a
price and a percentage, as a working day does; every line that is not a drill
group passes the Slovak dictionary, and the lessons use none of the words
slovak_words.py keeps from a child; a word drawn in rounds comes back no
sooner than after two others; half of every lesson with a vowel is real words;
every line of a lesson fits a practice line; every key is practised often
enough, in its own lesson and in the course; a review types every letter
taught before it; the marks of the letter lessons keep coming back; Shift
comes a hand at a time; the letters keep the proportions of Slovak prose; each
prose text's instructions are its own; the instructions name the finger, dead
key or AltGr of every new character as the keyboards have them (the QWERTY
finger too where it differs), name a key and a new letter by its small letter,
the settings field of the target speed they give and the key that brings the
settings window back, their wrapping keeps one-letter words with their
neighbours, and they fit the instructions dialog.
"""
import collections
from html import unescape
import os
import re
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_course  # noqa: E402
import slovak_words  # noqa: E402

DATA = os.path.join(build_course.ROOT, "data")

# Words the dictionary does not know that the course uses on purpose: names of
# keyboards and places, a file extension and a domain, and correct Slovak
# words missing from the dictionary.
ALLOWED = {"QWERTZ", "QWERTY", "Schwarzwald", "Hincovo", "txt", "sk", "Quebec", "AltGr",
           "Solúna", "bublinkovať", "debničiek", "ošatky", "dvetisícpäťsto"}

LOWER_DIACRITICS = "áäčďéíĺľňóôŕšťúýž"
UPPER_DIACRITICS = LOWER_DIACRITICS.upper()
DIGITS = "0123456789"
SYMBOLS = ".,;:?!-\"'()/%+=_§°@€$#&*[]{}<>\\|"
VOWELS = set("aeiouyáäéíóôúý")

MIN_IN_LESSON = 10
MIN_DIACRITIC = 15
MIN_SYMBOL = 20
MIN_SPEED, MAX_SPEED = 80, 240
MAX_NEW_DIACRITICS = 2
# The instructions dialog, of a fixed size, shows twelve lines whole; the
# half of the thirteenth it shows is read only by scrolling.
MAX_POK_LINES = 12
MIN_REAL_WORDS = 0.5
FREQUENCY_FACTOR = 3
FREQUENT_LETTERS = 20
# The marks taught with the letters (, - . ?) come back at least once in this
# many lessons until the prose, so that the hand keeps their way.
MARK_GAP = 8
# Letters rare in Slovak words, which a review may leave to the texts that
# need them.
RARE_LETTERS = "qwx"

# What an adult's working day writes, and the prose therefore practises: a
# learner types these at work more often than any story.
WORKING_FORMS = {
    "e-mail address": re.compile(r"\w[\w.]*@\w+\.\w+"),
    "time": re.compile(r"\b\d{1,2}:\d\d\b"),
    "date with its year": re.compile(r"\b\d{1,2}\. [^\W\d_]+ \d{4}\b"),
    "price in euros": re.compile(r"\b\d+,\d\d €"),
    "percentage": re.compile(r"\b\d+ %"),
}

FINGERS = {"M": "malíč", "R": "prstenník", "S": "prostredník", "U": "ukazovák"}
HANDS = {"L": "ľav", "P": "prav"}
KEYBOARDS = ["QWERTZ äň", "QWERTY äň", "QWERTZ ´ň", "QWERTY ´ň"]


# ---- the keyboards -----------------------------------------------------------

class Key:
    def __init__(self, line):
        self.char = line[0]
        self.left_shift, self.right_shift, self.altgr = (line[2] != "0", line[3] != "0", line[4] != "0")
        self.prefix = line[5] if line[5] != " " else ""
        x, y, self.finger = line[6:].split(" ")[:3]
        self.place = (int(x), int(y))


def keyboard(name):
    with open(os.path.join(DATA, name + ".txt"), "rb") as f:
        lines = f.read().decode("cp1250").split("\r\n")
    return {line[0]: Key(line) for line in lines[3:] if line}


# ---- words -------------------------------------------------------------------

WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")


def unknown_words(words):
    """The words hunspell's Slovak dictionary rejects."""
    words = sorted(set(words) - ALLOWED)
    out = subprocess.run(["hunspell", "-d", "sk_SK", "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def tokens(exercise):
    return [t for line in exercise.text for t in line.split()]


class Dictionary:
    """Hunspell's verdicts on the words of the exercises, asked once per word."""

    def __init__(self, exercises=()):
        self.verdicts = {}
        self.learn(exercises)

    def learn(self, exercises):
        words = {w for ex in exercises for t in tokens(ex) for w in WORD.findall(t)}
        new = words - set(self.verdicts)
        if new:
            unknown = unknown_words(new)
            self.verdicts.update((w, w in ALLOWED or w not in unknown) for w in new)

    def knows(self, word):
        return self.verdicts[word]

    def real_word(self, token):
        words = WORD.findall(token)
        return bool(words) and all(self.knows(w) for w in words)


def real_word_share(exercise, dictionary):
    lettered = [t for t in tokens(exercise) if WORD.search(t)]
    if not lettered:
        return None
    return sum(dictionary.real_word(t) for t in lettered) / len(lettered)


# ---- the exercise list -----------------------------------------------------------

# Letters of their own in the list's order, each after its base letter.
OWN_LETTERS = "äčôřšž"


def list_key(name):
    """The place of a file name in the program's exercise list, as
    src/setup/slovak_order.cpp sorts it: the letters by their base letter, with
    ä č ô ř š ž and ch after theirs (ľ with l, before p), marks and digits
    before the letters; then the accents, the letter case and the bytes."""
    primary, accents, case = [], [], []
    lower = name.lower()
    i = 0
    while i < len(name):
        c = lower[i]
        case.append(name[i] != c)
        base = unicodedata.normalize("NFD", c)[0]
        if not "a" <= base <= "z":
            primary.append(c.encode("cp1250")[0])
            accents.append(0)
        elif c == "c" and lower[i + 1:i + 2] == "h":
            primary.append(256 + 3 * (ord("h") - ord("a")) + 2)
            accents.append(0)
            i += 1
        else:
            primary.append(256 + 3 * (ord(base) - ord("a")) + (c in OWN_LETTERS))
            accents.append(0 if c == base or c in OWN_LETTERS else c.encode("cp1250")[0])
        i += 1
    return primary, accents, case, name.encode("cp1250")


NUMBER = re.compile(r"(\d\d) ")


def numbering_problems(exercises):
    """The list shows the exercises in the order of their names, which must be
    the course order: the numbers run on from 01, and a lesson in parts keeps
    one number for at most two parts, so that the lessons after it keep the
    file names by which the history of results and the settings file know
    them."""
    problems = []
    numbers = [NUMBER.match(ex.name) for ex in exercises]
    counts = collections.Counter(m.group(1) for m in numbers if m)
    previous = 0
    for ex, m in zip(exercises, numbers):
        if not m:
            problems.append(f"{ex.name}: the name does not begin with its number")
            continue
        number = int(m.group(1))
        if number not in (previous, previous + 1) or counts[m.group(1)] > 2:
            problems.append(f"{ex.name}: numbered {number:02d} after {previous:02d}; the numbers run on, "
                            "a lesson in parts keeps its number for two parts")
        previous = number
    listed = sorted(exercises, key=lambda ex: list_key(ex.name + ".txt"))
    for shown, meant in zip(listed, exercises):
        if shown is not meant:
            problems.append(f"{shown.name}: the exercise list shows it before {meant.name}, "
                            "which comes first in the course")
            break
    return problems


# ---- the instructions ----------------------------------------------------------

def announced(exercise):
    """The characters the first lines of the .pok announce after "Nové znaky:"."""
    first = exercise.pok[0] if exercise.pok else ""
    if not first.startswith("Nové znaky:"):
        return None
    chars = first[len("Nové znaky:"):].split()
    for line in exercise.pok[1:]:
        items = line.split()
        if not items or any(len(i) != 1 for i in items):
            break
        chars += items
    return "".join(c for c in chars if len(c) == 1)


def speed_field(source=None):
    """The caption of the settings window's field for the strokes per minute."""
    if source is None:
        with open(os.path.join(build_course.ROOT, "src", "setup", "settings_window.cpp"), encoding="utf-8") as f:
            source = f.read()
    for group in re.findall(r"makeLimitGroup\(\{(.*?)\}\);", source, re.S):
        if "StrokesPerMinute" in group:
            found = re.search(r'\.numberCaption = QStringLiteral\("([^"]+)"\)', group)
            if found:
                return found.group(1)
    return None


def settings_key(source=None):
    """The key of the main window's menu item that shows the settings window."""
    if source is None:
        with open(os.path.join(build_course.ROOT, "src", "app", "main_window.cpp"), encoding="utf-8") as f:
            source = f.read()
    found = re.search(r"Nastavenie1 = item\([^;]*?QKeySequence\(Qt::Key_(\w+)\)", source)
    return found.group(1) if found else None


def practice_width(header=None):
    """The characters of a practice line: the program wraps a longer line of
    an exercise, so that its last words would stand alone on a short line."""
    if header is None:
        with open(os.path.join(build_course.ROOT, "src", "practice", "practice_text.h"), encoding="utf-8") as f:
            header = f.read()
    found = re.search(r"PracticeLineWidth = (\d+);", header)
    return int(found.group(1)) if found else None


def goal_text(exercise):
    """The closing sentence of the instructions, from "Cieľ:" on."""
    pok = " ".join(exercise.pok)
    return pok[pok.find("Cieľ:"):] if "Cieľ:" in pok else ""


def target_speeds(exercise):
    found = re.search(r"Cieľ: (\d+)(?: až (\d+))? úderov za minútu", " ".join(exercise.pok))
    return [int(n) for n in found.groups() if n] if found else []


def finger_named(pok, finger):
    hand, digit = HANDS.get(finger[:1]), FINGERS.get(finger[1:])
    if finger in ("OP", "LP"):
        return "palc" in pok or "palec" in pok
    return bool(hand and digit and re.search(hand + r"\w* " + digit, pok))


# Single characters an instruction may mention without the text having them:
# one-letter Slovak words, digits naming keys, and the dead accents.
MAY_MENTION = set("aikosuvzAKOSUVZ") | set(DIGITS) | set("´ˇ^¨")


def mentioned(pok):
    """The characters an instruction promises, each with the characters of the
    text that keep the promise: single letters and symbols, but not the list
    of new characters, a key named by its place ("vpravo od ô", "Shift a ú")
    or a per cent sign after a number. A capital that starts a sentence may be
    the name of its small letter."""
    text = re.sub(r"^Nové znaky:((?: \S(?=\s|$))*| žiadne, opakovanie)", "", pok)
    text = re.sub(r"\b(?:od|Shift a|AltGr a|klávese) \S+|\d %", " ", text)
    found = {}
    for m in re.finditer(r"\S+", text):
        item = m.group().strip(",.:;()")
        if len(item) != 1 or item in MAY_MENTION or "a" <= item <= "z":
            continue
        starts_sentence = re.search(r"(^\s*|[.:]\s+)$", text[:m.start()]) is not None
        found[item] = item + (item.lower() if item.isupper() and starts_sentence else "")
    return found


ALTGR_CLAIM = re.compile(r"([^\w\s]) (?:je )?(?:mŕtvy kláves )?AltGr(, Shift)? a (\w)\b"
                         r"|AltGr(, Shift)? a (\w) \(([^\w\s])\)")


def altgr_claims(pok):
    """(symbol, key, with Shift) for every "x je AltGr a k" or "AltGr, Shift a k (x)"."""
    for m in ALTGR_CLAIM.finditer(pok):
        if m.group(1):
            yield m.group(1), m.group(3), bool(m.group(2))
        else:
            yield m.group(6), m.group(5), bool(m.group(4))


SHIFT_CLAIM = re.compile(r"\b(ľav|prav)ý Shift a (\w)\b")


def shift_claims(pok):
    """("ľav" or "prav", letter) for every "ľavý Shift a x" of the instructions,
    which hold for the QWERTZ keyboards unless they say QWERTY."""
    return SHIFT_CLAIM.findall(re.sub(r"\(na klávesnici QWERTY[^)]*\)", "", pok))


def announcement_lines(exercise):
    """How many lines at the top of the .pok list the new characters."""
    pok = exercise.pok
    if not pok or not pok[0].startswith("Nové znaky:"):
        return 0
    n = 1
    while n < len(pok) and pok[n].split() and all(len(i) == 1 for i in pok[n].split()):
        n += 1
    return n


SENTENCE_LETTER = re.compile(r"(?:^|[.!?]\s+)([^\W\d_])(?=[\s,.:;)]|$)")


def sentence_letters(exercise):
    """The letters that stand alone at the start of a sentence of the
    instructions ("F píše ľavý ukazovák", "Ó: najprv ´"), after the list of
    new characters."""
    pok = " ".join(exercise.pok[announcement_lines(exercise):])
    return [m.group(1) for m in SENTENCE_LETTER.finditer(pok)]


KEY_NAME = re.compile(r"\b(?:kláves\w*|Shift a|AltGr a)\s+([^\W\d_])(?=[\s,.:;)]|$)")


def capital_key_names(pok):
    """The keys the instructions name by a capital ("na klávese Y")."""
    return [m.group(1) for m in KEY_NAME.finditer(pok) if m.group(1).isupper()]


def keyboard_family(name):
    """QWERTZ or QWERTY, as the instructions name a keyboard."""
    return name.split()[0]


LONE_START = re.compile(rf"^(?:[^\s\d][.,;)!?]|{build_course.SIGN})(?:\s|$)")
LONE_END = re.compile(rf"(?:^|\s)(?:{build_course.ONE_LETTER}|\d+)$")


def broken_pok_lines(exercise):
    """The lines where the wrapping of the instructions parted a one-letter
    word or a lone sign from its neighbour: a line that starts with a lone
    character closing the clause of the line before ("l. Na klávesoch") or
    with a symbol apart from its name ("ˇ (Shift a ´)"), or that ends with a
    one-letter word (a preposition, a conjunction or a key: "na", "a", "p")
    or with a number apart from what it counts. The list of new characters is
    not held to it."""
    pok = exercise.pok
    for i in range(announcement_lines(exercise), len(pok)):
        start = LONE_START.match(pok[i]) if i else None
        end = LONE_END.search(pok[i]) if i + 1 < len(pok) and pok[i + 1] else None
        if start or end:
            yield i + 1, pok[i]


# ---- the checks ----------------------------------------------------------------

def check(exercises, dictionary=None):
    dictionary = dictionary or Dictionary()
    dictionary.learn(exercises)
    keys = {name: keyboard(name) for name in KEYBOARDS}
    problems = []
    lessons = [ex for ex in exercises if not ex.prose]
    first_prose = next(i for i, ex in enumerate(exercises) if ex.prose)
    if any(ex.prose for ex in exercises[:first_prose]) or any(not ex.prose for ex in exercises[first_prose:]):
        problems.append("the prose texts must close the course")
    problems += numbering_problems(exercises)

    # Characters come in the lesson that announces them.
    introduced = {}
    known = set(" ")
    for i, ex in enumerate(exercises):
        used = set("".join(ex.text))
        new = announced(ex)
        if ex.prose:
            if used - known:
                problems.append(f"{ex.name}: {''.join(sorted(used - known))} not taught in the lessons")
            continue
        if new is None:
            problems.append(f"{ex.name}: the instructions do not begin with 'Nové znaky:'")
            continue
        if set(new) & known:
            problems.append(f"{ex.name}: announces {''.join(sorted(set(new) & known))}, taught before")
        if used - known - set(new):
            problems.append(f"{ex.name}: uses {''.join(sorted(used - known - set(new)))} before its lesson")
        if set(new) - used:
            problems.append(f"{ex.name}: announces {''.join(sorted(set(new) - used))}, which the text lacks")
        if any(c in LOWER_DIACRITICS + UPPER_DIACRITICS for c in new) and len(new) > MAX_NEW_DIACRITICS:
            problems.append(f"{ex.name}: {len(new)} new characters in the diacritics section")
        for c in new:
            introduced[c] = i
        known |= set(new)
    for c in LOWER_DIACRITICS + UPPER_DIACRITICS + DIGITS + SYMBOLS:
        if c not in introduced:
            problems.append(f"no lesson teaches {c}")
    if problems:
        return problems  # the rest needs every character in its place

    for late in "qwx":
        if introduced[late] < max(introduced["á"], introduced["í"]):
            problems.append(f"{late} comes before á and í")

    # A review of the diacritics between their last lesson and the prose.
    last_diacritic = max(introduced[c] for c in LOWER_DIACRITICS + UPPER_DIACRITICS)
    if not any(not announced(ex) and set(LOWER_DIACRITICS + UPPER_DIACRITICS) <= set("".join(ex.text))
               for ex in exercises[last_diacritic + 1:first_prose]):
        problems.append("no lesson reviews every letter with diacritics before the prose")

    prose_text = " ".join(line for ex in exercises if ex.prose for line in ex.text)
    for form, pattern in WORKING_FORMS.items():
        if not pattern.search(prose_text):
            problems.append(f"the prose writes no {form}")

    # Spelling of every line that is not a drill group.
    for ex in exercises:
        for kind, line in ex.lines:
            if kind != build_course.DRILL:
                bad = [w for w in WORD.findall(line) if not dictionary.knows(w)]
                if bad:
                    problems.append(f"{ex.name}: not in the dictionary: {', '.join(bad)} in '{line}'")

    # The lessons drill words that a child knows.
    for ex in lessons:
        for kind, line in ex.lines:
            if kind == build_course.DRILL:
                continue
            avoided = [w for w in WORD.findall(line) if w.lower() in slovak_words.AVOIDED]
            if avoided:
                problems.append(f"{ex.name}: a word the lessons avoid: {', '.join(avoided)} in '{line}'")

    # The words drawn in rounds keep apart from themselves.
    for ex in lessons:
        drawn = [w for kind, line in ex.lines if kind == build_course.WORDS for w in line.split()]
        repeated = build_course.close_repeat(drawn)
        if repeated:
            problems.append(f"{ex.name}: {repeated} comes back within {build_course.WORD_GAP} words of itself")

    # Every line of a lesson, with the space that ends it, on one practice
    # line; the paragraphs of the prose are wrapped on purpose.
    width = practice_width()
    for ex in lessons:
        for number, line in enumerate(ex.text, start=1):
            if not width or len(line) > width:
                problems.append(f"{ex.name}: line {number} has {len(line)} characters with its final space, "
                                f"more than the {width} of a practice line")

    # Real words from the first lesson with a vowel on.
    with_vowels = next(i for i, ex in enumerate(exercises) if VOWELS & set("".join(ex.text)))
    for ex in lessons[with_vowels:]:
        share = real_word_share(ex, dictionary)
        if share is not None and share < MIN_REAL_WORDS:
            problems.append(f"{ex.name}: only {share:.0%} real words")

    # Every key practised enough in its own lesson and in the course, and again
    # after its lesson.
    counts = [collections.Counter("".join(ex.text)) for ex in exercises]
    for c, i in introduced.items():
        if counts[i][c] < MIN_IN_LESSON:
            problems.append(f"{c} occurs {counts[i][c]} times in {exercises[i].name}, "
                            f"fewer than {MIN_IN_LESSON}")
    for c in LOWER_DIACRITICS + UPPER_DIACRITICS:
        total = sum(n[c] for n in counts)
        if total < MIN_DIACRITIC:
            problems.append(f"{c} is typed {total} times, fewer than {MIN_DIACRITIC}")
        if not any(n[c] for n in counts[introduced[c] + 1:]):
            problems.append(f"{c} comes back in no lesson after its own")
    for c in DIGITS + SYMBOLS:
        total = sum(n[c] for n in counts)
        where = sum(1 for n in counts if n[c])
        if total < MIN_SYMBOL or where < 2:
            problems.append(f"{c} is typed {total} times in {where} exercises, "
                            f"fewer than {MIN_SYMBOL} in 2")

    # A review brings back every letter taught before it (the rare q w x may
    # wait for the texts that need them).
    taught = set()
    for ex in lessons:
        new = announced(ex) or ""
        if not new:
            missing = {c for c in taught if c.isalpha() and c.islower() and c not in RARE_LETTERS}
            missing -= set("".join(ex.text))
            if missing:
                problems.append(f"{ex.name}: the review lacks {''.join(sorted(missing))}, taught before it")
        taught |= set(new)

    # The marks of the letter lessons keep coming back until the prose.
    first_digit = min(introduced[d] for d in DIGITS)
    for c, i in sorted(introduced.items(), key=lambda item: item[1]):
        if i >= first_digit or c.isalpha():
            continue
        unused = 0
        for ex in exercises[i + 1:first_prose]:
            unused = 0 if c in "".join(ex.text) else unused + 1
            if unused > MARK_GAP:
                problems.append(f"{c} is not typed in the {MARK_GAP + 1} lessons up to {ex.name}")
                break

    # Shift comes a hand at a time: the new characters a lesson types with
    # Shift alone (no dead key, no AltGr) all take the Shift of one hand.
    qwertz = keys["QWERTZ äň"]
    for ex in lessons:
        sides = collections.defaultdict(str)
        for c in announced(ex) or "":
            key = qwertz[c]
            if not key.prefix and not key.altgr and key.left_shift != key.right_shift:
                sides["left" if key.left_shift else "right"] += c
        if len(sides) > 1:
            problems.append(f"{ex.name}: brings {sides['left']} with the left Shift and {sides['right']} "
                            "with the right one; a lesson brings the Shift of one hand")

    # Each prose text tells in its own words what it practises; only the goal
    # is the same in all of them.
    told = {}
    for ex in exercises:
        if not ex.prose:
            continue
        pok = " ".join(ex.pok)
        for sentence in re.split(r"(?<=[.!?])\s+", pok[:pok.find("Cieľ:")].strip()):
            if sentence in told:
                problems.append(f"{ex.name}: the instructions repeat '{sentence}' of {told[sentence]}")
            told.setdefault(sentence, ex.name)

    # Letter frequencies of the lessons against the prose.
    prose_letters = letter_counts(ex for ex in exercises if ex.prose)
    prose_total = sum(prose_letters.values())
    for letter, n in prose_letters.most_common(FREQUENT_LETTERS):
        later = letter_counts(lessons[introduced[letter] + 1:])
        share, expected = later[letter] / max(1, sum(later.values())), n / prose_total
        if not expected / FREQUENCY_FACTOR <= share <= expected * FREQUENCY_FACTOR:
            problems.append(f"{letter}: {share:.2%} of the letters after its lesson, "
                            f"{expected:.2%} in prose")

    # The instructions: finger, Shift, dead key and AltGr of every new
    # character, what they mention is in the text, the AltGr keys they name are
    # those of every keyboard, a target speed the settings allow.
    field = speed_field()
    shortcut = settings_key()
    for ex in exercises:
        pok = " ".join(ex.pok)
        text = "".join(ex.text)
        new = announced(ex) or ""
        for c in new:
            key = qwertz[c]
            if not finger_named(pok, key.finger):
                problems.append(f"{ex.name}: the instructions do not name the finger of {c} ({key.finger})")
            # where another keyboard puts the key under another finger, what the
            # instructions say after naming that keyboard names it
            for name, table in keys.items():
                family = keyboard_family(name)
                other = table[c].finger
                if other != key.finger and not finger_named(pok[pok.find(family):] if family in pok else "", other):
                    problems.append(f"{ex.name}: the instructions do not name the finger of {c} on {family} ({other})")
                    break
            if key.prefix and key.prefix not in pok:
                problems.append(f"{ex.name}: the instructions do not name the dead key {key.prefix} of {c}")
            needs_altgr = key.altgr or (key.prefix and qwertz[key.prefix].altgr)
            if needs_altgr and "AltGr" not in pok:
                problems.append(f"{ex.name}: the instructions do not say that {c} needs AltGr")
            prefix = qwertz[key.prefix] if key.prefix else None
            if prefix and (prefix.left_shift or prefix.right_shift) and "Shift" not in pok:
                problems.append(f"{ex.name}: the instructions do not say that the dead key of {c} needs Shift")
            if (key.left_shift or key.right_shift) and "Shift" not in pok:
                problems.append(f"{ex.name}: the instructions do not say that {c} needs Shift")
        # A sentence that opens with the letter of a key names it by its small
        # letter, which the text types: "F píše" would be the capital, which
        # needs Shift.
        for c in sentence_letters(ex):
            if c.isupper() and c.lower() in new and c not in new:
                problems.append(f"{ex.name}: a sentence of the instructions opens with {c}, the capital of the "
                                f"new {c.lower()}, which the lesson brings alone")
            elif c.isupper() and c not in text and c not in MAY_MENTION:
                problems.append(f"{ex.name}: a sentence of the instructions opens with {c}, which the text does not type")
        for c in capital_key_names(pok):
            problems.append(f"{ex.name}: the instructions name the key {c} by its capital; a key goes by its small "
                            f"letter ({c.lower()})")
        for c, kept_by in sorted(mentioned(pok).items()):
            if not set(kept_by) & set(text):
                problems.append(f"{ex.name}: the instructions mention {c}, which the text lacks")
        for side, base in shift_claims(pok):
            capital = qwertz.get(base.upper())
            if capital and not (capital.left_shift if side == "ľav" else capital.right_shift):
                problems.append(f"{ex.name}: {base.upper()} is not typed with the {side}ý Shift")
        for symbol, base, shifted in altgr_claims(pok):
            for name, table in keys.items():
                key = table.get(symbol)
                if not key or not key.altgr or key.place != table[base].place or \
                        (key.left_shift or key.right_shift) != shifted:
                    problems.append(f"{ex.name}: {symbol} is not AltGr{', Shift' if shifted else ''} "
                                    f"and {base} on {name}")
        for number, line in broken_pok_lines(ex):
            problems.append(f"{ex.name}: line {number} of the instructions parts a one-letter word, "
                            f"a sign or a number from its neighbour: '{line}'")
        speeds = target_speeds(ex)
        if not speeds or any(not MIN_SPEED <= s <= MAX_SPEED for s in speeds):
            problems.append(f"{ex.name}: target speed {speeds} outside {MIN_SPEED} to {MAX_SPEED}")
        if not field or f"„{field}“" not in pok:
            problems.append(f"{ex.name}: the instructions do not name the settings field "
                            f"„{field}“ of the target speed")
        # The instructions are read after OK, when the settings window has gone.
        if not shortcut or not re.search(rf"\b{shortcut}\b", goal_text(ex)):
            problems.append(f"{ex.name}: the goal does not name the key {shortcut} "
                            f"that brings the settings window back")
        if len(ex.pok) > MAX_POK_LINES:
            problems.append(f"{ex.name}: the instructions have {len(ex.pok)} lines, more than the "
                            f"{MAX_POK_LINES} the instructions dialog shows whole")
    return problems


KEY_NAMES = {"čiarka": ",", "bodka": ".", "spojovník": "-"}
HELP_ALTGR_ROW = re.compile(r"<td>([^<]+)</td><td>(AltGr(?:, Shift)? a [^<]+)</td>")


def help_problems(html=None):
    """The help's table of AltGr symbols against the layout files: each cell
    pairs symbols ("[ ]") with their keys ("AltGr a F, AltGr a G")."""
    if html is None:
        with open(os.path.join(DATA, "KLEPOTNIK.html"), encoding="utf-8") as f:
            html = f.read()
    keys = {name: keyboard(name) for name in KEYBOARDS}
    problems = []
    rows = HELP_ALTGR_ROW.findall(html)
    if not rows:
        problems.append("the help has no table of AltGr symbols")
    for symbols, presses in rows:
        symbols = [t for t in unescape(symbols).split() if len(t) == 1]
        shifted = presses.startswith("AltGr, Shift")
        bases = [KEY_NAMES.get(p, p.lower())
                 for p in re.findall(r"AltGr(?:, Shift)? a (\S+?)(?:,|$)", presses)]
        for symbol, base in zip(symbols, bases):
            for name, table in keys.items():
                key = table.get(symbol)
                if not key or not key.altgr or key.place != table[base].place or \
                        (key.left_shift or key.right_shift) != shifted:
                    problems.append(f"help: {symbol} is not AltGr{', Shift' if shifted else ''} "
                                    f"and {base} on {name}")
    return problems


def letter_counts(exercises):
    counts = collections.Counter()
    for ex in exercises:
        counts.update(c for c in "".join(ex.text).lower() if c.isalpha())
    return counts


def shipped_differences(exercises):
    problems = []
    folder = build_course.OUT
    expected = set()
    for ex in exercises:
        for ext, lines in ((".txt", ex.text), (".pok", ex.pok)):
            expected.add(ex.name + ext)
            path = os.path.join(folder, ex.name + ext)
            if not os.path.exists(path):
                problems.append(f"{ex.name + ext}: missing in data/Cvičenia")
                continue
            with open(path, "rb") as f:
                if f.read() != build_course.encode(lines):
                    problems.append(f"{ex.name + ext}: differs from the generator's; run build_course.py")
    for name in os.listdir(folder):
        if name.endswith((".txt", ".pok")) and not name.startswith("!") and name not in expected:
            problems.append(f"{name}: not made by the generator")
    return problems


# ---- statistics ----------------------------------------------------------------

def statistics(exercises):
    dictionary = Dictionary(exercises)
    lines = [f"{'cvičenie':<44} {'znaky':>6} {'slová':>6}  nové znaky"]
    total = 0
    for ex in exercises:
        chars = sum(len(line) for line in ex.text)
        total += chars
        share = real_word_share(ex, dictionary)
        share_text = "-" if share is None else f"{share:.0%}"
        lines.append(f"{ex.name:<44} {chars:>6} {share_text:>6}  {announced(ex) or ''}")
    lessons = [ex for ex in exercises if not ex.prose]
    lines.append(f"{len(lessons)} lessons and {len(exercises) - len(lessons)} prose texts, "
                 f"{total} characters to type")
    counts = collections.Counter("".join("".join(ex.text) for ex in exercises))
    for title, chars in (("letters", "abcdefghijklmnopqrstuvwxyz"), ("capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                         ("letters with diacritics", LOWER_DIACRITICS + UPPER_DIACRITICS),
                         ("digits", DIGITS), ("punctuation and AltGr symbols", SYMBOLS)):
        lines.append(f"{title}: " + " ".join(f"{c} {counts[c]}" for c in chars))
    lines.append("least typed: " + ", ".join(
        f"{c} {counts[c]}" for c in sorted(LOWER_DIACRITICS + UPPER_DIACRITICS + DIGITS + SYMBOLS,
                                           key=lambda c: counts[c])[:5]))
    return "\n".join(lines)


def main():
    exercises = build_course.course()
    if "--stats" in sys.argv:
        print(statistics(exercises))
        return
    problems = shipped_differences(exercises) + check(exercises) + help_problems()
    if problems:
        sys.exit("\n".join(problems))
    print(f"course_checks: {len(exercises)} exercises pass")


if __name__ == "__main__":
    main()
