#!/usr/bin/env python3
"""Slovak word forms from Debian's hunspell-sk dictionary.

The word lessons may only use words that the dictionary knows and that are
made of the letters learnt so far. Run it with a set of letters to list the
candidates from which the lessons' words were picked:

    tools/course/slovak_words.py fjdkslaôgh
"""
import os
import subprocess
import sys

DIC = "/usr/share/hunspell/sk_SK.dic"
AFF = "/usr/share/hunspell/sk_SK.aff"

# Words the dictionary knows that the lessons leave out: rare, archaic or
# technical, or not for children. A ten-year-old drills them without knowing
# them, so the candidates do not offer them and the checks keep them out.
AVOIDED = {"alfa", "dlaha", "exotika", "fajka", "fax", "figa", "gala", "halda", "idea", "index",
           "kilowatt", "molo", "pluh", "slepo", "sluha", "textil", "watt", "wattov", "western",
           "xantipa", "xerox"}


def ensure_dictionary():
    if os.path.exists(DIC) and shutil_which("unmunch"):
        return
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "install", "-y", "-qq", "hunspell-sk", "hunspell-tools"],
                   check=True, env=env, stdout=subprocess.DEVNULL)


def shutil_which(name):
    from shutil import which
    return which(name)


def word_forms():
    """Every lower-case form the dictionary's affix rules produce."""
    ensure_dictionary()
    out = subprocess.run(["unmunch", DIC, AFF], check=True, capture_output=True).stdout
    forms = set()
    for line in out.decode("utf-8", "replace").splitlines():
        word = line.strip().split("/")[0].split(" ")[0]
        if word and word.islower() and word.isalpha():
            forms.add(word)
    return forms


def candidates(forms, letters, min_len=2):
    allowed = set(letters)
    return sorted((w for w in forms if len(w) >= min_len and set(w) <= allowed and w not in AVOIDED),
                  key=lambda w: (len(w), w))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: slovak_words.py LETTERS")
    print(" ".join(candidates(word_forms(), sys.argv[1])))
