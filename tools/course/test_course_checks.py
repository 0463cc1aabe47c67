#!/usr/bin/env python3
"""The course checks catch what they are for: each case spoils one thing in
the generated course and expects the check to name it; the course as it is
passes, and so do the shipped files.

    python3 tools/course/test_course_checks.py
"""
import copy
import os
import sys
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_course  # noqa: E402
import course_checks  # noqa: E402
import lessons  # noqa: E402
import prose  # noqa: E402
import slovak_words  # noqa: E402

COURSE = build_course.course()
DICTIONARY = course_checks.Dictionary(COURSE)


def named(name):
    return next(i for i, ex in enumerate(COURSE) if ex.name.startswith(name))


def spoiled(spoil):
    exercises = copy.deepcopy(COURSE)
    spoil(exercises)
    return course_checks.check(exercises, DICTIONARY)


def replace_line(exercises, lesson, index, text, kind=build_course.TEXT):
    exercises[named(lesson)].lines[index] = (kind, text)


def add_line(exercises, lesson, text, kind=build_course.TEXT):
    exercises[named(lesson)].lines.append((kind, text))


def drop_all(exercises, characters, lessons=None):
    for ex in exercises:
        if lessons is None or ex.name[:2] in lessons:
            ex.lines = [(kind, "".join(c for c in line if c not in characters)) for kind, line in ex.lines]


def set_pok(exercises, lesson, text):
    exercises[named(lesson)].pok = build_course.pok_lines(text)


def source_pok(name):
    """The instructions of an exercise as the generator has them, a paragraph a line."""
    for lesson in lessons.COURSE:
        if lesson["name"] == name:
            return lesson["pok"]
    return next(pok for title, _, pok in prose.TEXTS if name.endswith(" - " + title))


def reworded(lesson, old, new):
    """A spoiler that writes `new` for `old` in the instructions of the lesson."""
    def spoil(exercises):
        source = source_pok(exercises[named(lesson)].name)
        assert old in source, (lesson, old)
        set_pok(exercises, lesson, source.replace(old, new))
    return spoil


class CourseChecks(unittest.TestCase):
    def expect(self, spoil, *fragments):
        problems = spoiled(spoil)
        for fragment in fragments:
            self.assertTrue(any(fragment in p for p in problems),
                            f"no problem with '{fragment}' among {problems[:8]}")

    def test_the_course_passes(self):
        self.assertEqual(course_checks.check(COURSE, DICTIONARY), [])

    def test_the_shipped_files_are_the_generated_course(self):
        self.assertEqual(course_checks.shipped_differences(COURSE), [])

    def test_names_that_the_list_shows_out_of_course_order(self):
        def renamed(lesson, name):
            def spoil(ex):
                ex[named(lesson)].name = name
            return spoil
        for lesson, name, problem in (
                ("17 Veľké písmená pravej", "17 Veľké písmená - pravá ruka",
                 "17 Veľké písmená - pravá ruka: the exercise list shows it before 17 Veľké písmená a bodka"),
                ("18 ", "19 Krátke vety", "19 Krátke vety: numbered 19 after 17"),
                ("18 ", "17 Vety", "17 Vety: numbered 17 after 17"),
                ("48 ", "Súvislý text - Ranné mesto", "Súvislý text - Ranné mesto: the name does not begin")):
            self.expect(renamed(lesson, name), problem)

    def test_a_character_before_its_lesson(self):
        self.expect(lambda ex: add_line(ex, "16 ", "mesto: dom"), "16 Slová zo všetkých radov: uses :")

    def test_a_capital_with_diacritics_before_its_lesson(self):
        self.expect(lambda ex: add_line(ex, "22 ", "Žena ide domov."), "uses Ž before its lesson")

    def test_an_announced_key_the_text_lacks(self):
        self.expect(lambda ex: drop_all(ex, "ĺ", ["25"]), "announces ĺ, which the text lacks")

    def test_more_than_two_new_letters_with_diacritics(self):
        def spoil(ex):
            set_pok(ex, "21 ", "Nové znaky: š č ž\n"
                    "Písmeno š píše ľavý prostredník, č ľavý ukazovák, ž pravý ukazovák.\n"
                    "Cieľ: 90 úderov za minútu.")
            add_line(ex, "21 ", "že")
        self.expect(spoil, "3 new characters in the diacritics section")

    def test_a_line_longer_than_a_practice_line(self):
        width = course_checks.practice_width()
        words = "Ďakujeme za pozvanie. Žilina a Čadca ležia na severe, Komárno na juhu."
        self.assertEqual(len(words), width)
        self.expect(lambda ex: replace_line(ex, "36 ", 0, words),
                    f"36 Opakovanie diakritiky: line 1 has {width + 1} characters with its final space")
        # the last line ends with no space, and fills a practice line
        problems = spoiled(lambda ex: add_line(ex, "36 ", words))
        self.assertFalse(any("with its final space" in p for p in problems), problems[:5])

    def test_prose_without_what_a_working_day_writes(self):
        prose = [str(n) for n in range(48, 100)]
        for characters, form in (("@", "e-mail address"), (":", "time"), ("%", "percentage"),
                                 ("€", "price in euros")):
            self.expect(lambda ex, c=characters: drop_all(ex, c, prose), f"the prose writes no {form}")

        def no_year(ex):
            for e in ex[named("48 "):]:
                e.lines = [(kind, line.replace(" 2026", "")) for kind, line in e.lines]
        self.expect(no_year, "the prose writes no date with its year")

    def test_a_misspelled_line(self):
        self.expect(lambda ex: replace_line(ex, "18 ", 10, "V rieke plavali ryby. Dedko sedel pri peci."),
                    "not in the dictionary: plavali")

    def test_a_word_the_lessons_avoid(self):
        for lesson, kind, line, problem in (
                ("04 ", build_course.WORDS, "sklad fajka kajak",
                 "04 Základný rad - a ô: a word the lessons avoid: fajka in 'sklad fajka kajak'"),
                ("17 Veľké písmená pravej", build_course.WORDS, "Hana PLUH Igor",
                 "17 Veľké písmená pravej ruky: a word the lessons avoid: PLUH"),
                ("19 ", build_course.TEXT, "Lampa má príkon maximálne sto wattov.",
                 "19 Zriedkavé písmená q w x: a word the lessons avoid: wattov")):
            self.expect(lambda ex, a=(lesson, line, kind): add_line(ex, a[0], a[1], a[2]), problem)

    def test_the_prose_may_use_a_word_the_lessons_avoid(self):
        problems = spoiled(lambda ex: add_line(ex, "48 ", "To je dobrá idea."))
        self.assertFalse(any("avoid" in p for p in problems), problems[:5])

    def test_the_candidates_leave_out_the_words_the_lessons_avoid(self):
        self.assertEqual(slovak_words.candidates({"fajka", "kajak", "dlaha", "hlad"}, "fjdkslaôgh"),
                         ["hlad", "kajak"])

    def test_a_drawn_word_beside_itself(self):
        def drawn(*lines):
            def spoil(ex):
                ex[named("16 ")].lines = [(build_course.WORDS, line) for line in lines]
            return spoil
        for lines, repeated in ((["kniha pekne kniha pekne"], "kniha"), (["ryba ryba"], "ryba"),
                                (["písmeno srdce písmeno"], "písmeno"), (["srdce ryba", "kniha ryba"], "ryba")):
            self.expect(drawn(*lines), f"16 Slová zo všetkých radov: {repeated} comes back within 2 words of itself")
        # two words between are far enough, and the sentences after the drawn words are written as they stand
        for spoil in (drawn("kniha pekne ryba kniha"), lambda ex: add_line(ex, "16 ", "ryba ryba")):
            self.assertFalse(any("comes back within" in p for p in spoiled(spoil)))

    def test_word_rounds_keep_a_word_apart_from_itself(self):
        words = ["kniha", "pekne", "ryba", "srdce", "písmeno"]
        for seed in range(200):
            drawn = build_course.word_rounds(build_course.random.Random(seed), words, 40)
            self.assertEqual(build_course.close_repeat(drawn), None, (seed, drawn))
            self.assertEqual(sorted(drawn[:5]), sorted(words), seed)

    def test_drill_groups_are_not_spell_checked_but_counted(self):
        problems = spoiled(lambda ex: [add_line(ex, "08 ", "kjkj fdfd ieie kjkj", build_course.DRILL)
                                       for _ in range(30)])
        self.assertFalse(any("not in the dictionary" in p for p in problems))
        self.assertTrue(any("08 Horný rad - e i: only" in p for p in problems), problems[:5])

    def test_too_few_real_words(self):
        self.expect(lambda ex: [add_line(ex, "20 ", "éýé ýéý ééý ýýé éýé ýéý", build_course.DRILL)
                                for _ in range(40)], "20 Diakritika - é ý: only")

    def test_a_new_character_its_lesson_practises_too_little(self):
        def spoil(ex):
            lesson = ex[named("18 ")]
            lesson.lines = lesson.lines[:3]
            self.assertIn("?", "".join(lesson.text))
        self.expect(spoil, "? occurs 2 times in 18 Krátke vety, fewer than 10")

    def test_a_capital_practised_too_little(self):
        def spoil(ex):
            drop_all(ex, "Ó", [str(n) for n in range(33, 100)])
            lesson = ex[named("32 ")]
            lesson.lines = lesson.lines[:1] + [(kind, line.replace("Ó", "O")) for kind, line in lesson.lines[1:]]
        self.expect(spoil, "Ó is typed")

    def test_a_letter_that_never_comes_back(self):
        self.expect(lambda ex: drop_all(ex, "Ĺ", [str(n) for n in range(35, 100)]),
                    "Ĺ comes back in no lesson after its own")

    def test_a_symbol_practised_too_little(self):
        self.expect(lambda ex: drop_all(ex, "|", ["47"]), "| is typed")

    def test_letters_out_of_proportion(self):
        self.expect(lambda ex: [add_line(ex, "16 ", "hrach hlad hora hrad hriech hluk hmla hruda")
                                for _ in range(120)], "h: ")

    def test_no_review_of_the_diacritics(self):
        self.expect(lambda ex: drop_all(ex, "Ĺ", ["36"]), "no lesson reviews every letter with diacritics")

    def test_the_capitals_of_both_hands_in_one_lesson(self):
        def spoil(ex):
            left, right = ex[named("17 Veľké písmená a bodka")], ex.pop(named("17 Veľké písmená pravej"))
            left.lines += right.lines
            left.pok[0] += right.pok[0][len("Nové znaky:"):]
        self.expect(spoil, "17 Veľké písmená a bodka: brings HIJKLMNOPUZ with the left Shift and "
                    "ABCDEFGRSTVY with the right one")

    def test_prose_instructions_that_open_alike(self):
        opening = "Píšte plynulo a rovnomerne, bez pozerania na klávesnicu."

        def spoil(ex):
            for e in ex[named("48 "):named("51 ")]:
                e.pok = build_course.pok_lines(opening + "\n" + "\n".join(e.pok))
        problems = spoiled(spoil)
        for name in ("49 Súvislý text - Jeseň v horách", "50 Súvislý text - Písací stroj"):
            self.assertIn(f"{name}: the instructions repeat '{opening}' of 48 Súvislý text - Ranné mesto", problems)
        self.assertFalse(any(p.startswith("48 ") and "repeat" in p for p in problems), problems[:5])

    def test_a_review_that_leaves_out_a_letter(self):
        for letters, lesson, problem in (("g", "06", "06 Slová zo základného radu: the review lacks g"),
                                         ("fg", "16", "16 Slová zo všetkých radov: the review lacks fg"),
                                         ("ť", "47", "47 Opakovanie - čísla a znaky: the review lacks ť")):
            self.expect(lambda ex, c=letters, n=lesson: drop_all(ex, c, [n]), problem)

    def test_a_mark_of_the_letter_lessons_that_stops_coming_back(self):
        self.expect(lambda ex: drop_all(ex, "-", [str(n) for n in range(19, 30)]),
                    "- is not typed in the 9 lessons up to 27 Veľké písmená - Š Č")
        self.expect(lambda ex: drop_all(ex, "?", [str(n) for n in range(19, 40)]),
                    "? is not typed in the 9 lessons up to ")

    def test_instructions_that_name_a_new_letter_by_its_capital(self):
        for lesson, old, new, problem in (
                ("01 ", "Písmeno f píše", "F píše", "01 Základný rad - f j: a sentence of the instructions "
                 "opens with F, the capital of the new f"),
                ("25 ", "Písmeno ó napíšete", "Ó napíšete", "opens with Ó, the capital of the new ó"),
                ("10 ", "V slovenčine je o", "O je v slovenčine", "opens with O, the capital of the new o"),
                ("58 ", "Písmeno ŕ píšte", "Ŕ píšte", "58 Súvislý text - Zima na dedine: a sentence of the "
                 "instructions opens with Ŕ, which the text does not type")):
            self.expect(reworded(lesson, old, new), problem)

    def test_instructions_that_name_a_key_by_its_capital(self):
        self.expect(reworded("42 ", "na klávese y", "na klávese Y"),
                    "42 Podčiarkovník, paragraf, stupeň: the instructions name the key Y by its capital")

    def test_instructions_without_the_finger_of_qwerty(self):
        for lesson, old, new, problem in (
                ("09 ", ", kde ho píše ľavý malíček,", "", "09 Horný rad - t z: the instructions do not name "
                 "the finger of z on QWERTY (LM)"),
                ("14 ", ", a píše ho pravý ukazovák", "", "the finger of y on QWERTY (PU)"),
                ("17 Veľké písmená a bodka", "píše Y pravý ukazovák", "píše Y pravá ruka",
                 "17 Veľké písmená a bodka: the instructions do not name the finger of Y on QWERTY")):
            self.expect(reworded(lesson, old, new), problem)

    def test_instructions_that_promise_a_letter_the_text_lacks(self):
        def spoil(ex):
            set_pok(ex, "31 ", "\n".join(ex[named("31 ")].pok[:-1]) + " Pozor aj na Ŕ.\nCieľ: 80 úderov za minútu.")
        self.expect(spoil, "31 Veľké písmená - É Ý: the instructions mention Ŕ")

    def test_instructions_without_the_finger(self):
        self.expect(lambda ex: set_pok(ex, "21 ", "Nové znaky: š č\nPísmeno š je na klávese 3, č na 4.\n"
                                       "Cieľ: 90 úderov za minútu."),
                    "the instructions do not name the finger of š")

    def test_instructions_without_the_dead_key(self):
        self.expect(lambda ex: set_pok(ex, "26 ", "Nové znaky: ŕ ď\nPísmeno ŕ píše ľavý ukazovák, ď ľavý "
                                       "prostredník.\nCieľ: 80 úderov za minútu."),
                    "do not name the dead key ´ of ŕ", "dead key ˇ of ď")

    def test_instructions_that_put_a_symbol_on_the_wrong_altgr_key(self):
        def spoil(ex):
            pok = " ".join(ex[named("46 ")].pok).replace("väčší ako > AltGr a bodka", "väčší ako > AltGr a m")
            set_pok(ex, "46 ", pok)
        self.expect(spoil, "> is not AltGr and m on QWERTZ äň")

    def test_instructions_that_name_the_wrong_shift(self):
        def spoil(ex):
            lesson = ex[named("31 ")]
            pok = "\n".join(lesson.pok)
            self.assertIn("pravý Shift a e", pok)
            lesson.pok = pok.replace("pravý Shift a e", "ľavý Shift a e").split("\n")
        self.expect(spoil, "31 Veľké písmená - É Ý: E is not typed with the ľavý Shift")

    def test_the_help_names_the_altgr_keys_of_the_keyboards(self):
        self.assertEqual(course_checks.help_problems(), [])
        with open(os.path.join(course_checks.DATA, "KLEPOTNIK.html"), encoding="utf-8") as f:
            html = f.read()
        self.assertIn("<td>@</td><td>AltGr a V</td>", html)
        self.assertIn("help: @ is not AltGr and b on QWERTZ äň",
                      course_checks.help_problems(html.replace("<td>@</td><td>AltGr a V</td>",
                                                               "<td>@</td><td>AltGr a B</td>")))
        self.assertIn("help: > is not AltGr and , on QWERTY ´ň",
                      course_checks.help_problems(html.replace("AltGr a čiarka, AltGr a bodka",
                                                               "AltGr a čiarka, AltGr a čiarka")))

    def test_instructions_wrapped_without_regard_to_one_letter_words_signs_and_numbers(self):
        def plainly_wrapped(ex, lesson):
            source = next(les["pok"] for les in lessons.COURSE if les["name"].startswith(lesson))
            ex[named(lesson)].pok = [line for para in source.split("\n")
                                     for line in textwrap.wrap(para, build_course.POK_WIDTH)]

        def sign_apart_from_its_name(ex):
            pok = ex[named("36 ")].pok
            i = next(i for i, line in enumerate(pok) if line.endswith("mäkčeň ˇ"))
            pok[i:i + 2] = [pok[i][:-2], "ˇ " + pok[i + 1]]

        def spoil(ex):
            for lesson in ("02 ", "34 ", "37 "):
                plainly_wrapped(ex, lesson)
            sign_apart_from_its_name(ex)
        problems = spoiled(spoil)
        for lesson, line in (("02 ", "j."), ("34 ", "pravý malíček: stlačte ´, pustite ho a"),
                             ("37 ", "1 píše ľavý malíček, 2 ľavý prstenník, 3"),
                             ("36 ", "ˇ (Shift a ´), vokáň ^ (AltGr, Shift a 3)")):
            self.assertTrue(any(p.startswith(COURSE[named(lesson)].name) and "from its neighbour" in p
                                and p.endswith(f"'{line}'") for p in problems), (line, problems[:8]))

    def test_a_goal_that_does_not_say_where_to_set_it(self):
        def spoil(ex):
            lesson = ex[named("01 ")]
            source = next(les["pok"] for les in lessons.COURSE if les["name"].startswith("01 "))
            old_goal = source.split("\n")[:-1] + ["Cieľ: 80 úderov za minútu."]
            lesson.pok = build_course.pok_lines("\n".join(old_goal))
        self.expect(spoil, "01 Základný rad - f j: the instructions do not name the settings field")

    def test_a_goal_that_does_not_say_how_to_reach_the_settings(self):
        def spoil(ex):
            lesson = ex[named("01 ")]
            source = next(les["pok"] for les in lessons.COURSE if les["name"].startswith("01 "))
            goal = "Cieľ: 80 úderov za minútu; nastavte ho v poli „Úderov za min.“."
            lesson.pok = build_course.pok_lines("\n".join(source.split("\n")[:-1] + [goal]))
        self.expect(spoil, "01 Základný rad - f j: the goal does not name the key F9")
        self.assertEqual(course_checks.settings_key(
            'Nastavenie1 = item(file, "Nastavenie1", QStringLiteral("&Nastavenie"), QKeySequence(Qt::Key_F5),'), "F5")

    def test_instructions_longer_than_the_dialog(self):
        # lesson 01 fills the dialog; a line more is cut through
        for added, lines in ((0, 12), (1, 13), (2, 14)):
            def spoil(ex, added=added):
                pok = ex[named("01 ")].pok
                pok[-2:-2] = ["Sedte rovno, chodidlá na zemi."] * added
            problems = [p for p in spoiled(spoil) if "lines, more than" in p]
            if lines <= course_checks.MAX_POK_LINES:
                self.assertEqual(problems, [], lines)
            else:
                self.assertEqual(problems, [f"01 Základný rad - f j: the instructions have {lines} lines, "
                                            "more than the 12 the instructions dialog shows whole"])

    def test_a_target_speed_the_settings_do_not_allow(self):
        def spoil(ex):
            pok = "\n".join(ex[named("46 ")].pok).replace("Cieľ: 80 úderov", "Cieľ: 60 až 80 úderov")
            ex[named("46 ")].pok = pok.split("\n")
        self.expect(spoil, "target speed [60, 80]")


if __name__ == "__main__":
    unittest.main()
