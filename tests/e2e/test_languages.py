#!/usr/bin/python3
"""Tallimo in German and in Japanese on a real X server, as a session in that language starts it: the main window
with a calculation, the help scrolled to its end and back, the About window and a field's context menu, which Qt
draws in its own words, each read through the accessibility tree as a screen reader reads it and photographed.

    TALLIMO=build/app/tallimo TALLIMO_E2E_OUTPUT=build/tests/e2e-languages python3 tests/e2e/test_languages.py

CTest runs it so (the tallimo-e2e-languages test). The screenshots of every step (the README's picture of Tallimo
in German is one of them), the program's output and the desktop's logs go to $TALLIMO_E2E_OUTPUT, one folder per
test.
"""

import os
import sys

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, run_tests, start_desktop  # noqa: E402
from screenreader import ScreenReader  # noqa: E402
from test_tallimo import ABOUT, EXIT, FIELD, HELP, MENU_ENTRY, RESULT, ProgramTest, Window  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TALLIMO", "build/app/tallimo"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/tests/e2e-languages"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "240"))

REMAINING_BALANCE = ["1199.10", "6", "360", "60"]

# What each language's session sets, and what a screen reader then meets: the calculators in the menu, the captions
# of Remaining Balance and its result (in the session's number format), the help and About windows' names and
# controls.
LANGUAGES = {
    # A German session: its locale gives the language and the number format.
    "German": {
        "environment": {"LC_ALL": "de_DE.UTF-8"},
        "menu": ["Einfacher Zins", "Zinseszins", "Effektivzins", "Ratenkredit", "Restschuld", "Hilfe", "Info",
                 "Beenden"],
        "captions": ["Monatsrate", "Zinssatz %", "Anzahl Raten", "Bereits gezahlte Raten"],
        "result": ("Restschuld", "Berechnen", "$ 186.108,55"),
        "copy": "Kopieren",
        "help": ("Tallimo-Hilfe", "Tallimo  Hilfe", "Restschuld:", "Nach oben blättern", "Nach unten blättern"),
        "about": ("Über Tallimo", "Schließen", "Finanzrechner-Software von Morvane"),
    },
    # A Japanese session chosen by LANGUAGE, with the numbers of English (United States).
    "Japanese": {
        "environment": {"LANGUAGE": "ja", "LC_ALL": "en_US.UTF-8"},
        "menu": ["単利", "複利", "実効年利", "元利均等返済", "ローン残高", "ヘルプ", "情報", "終了"],
        "captions": ["毎月の返済額", "年利率 %", "返済回数", "返済済みの回数"],
        "result": ("ローン残高", "クリックで計算", "$ 186,108.55"),
        "copy": "コピー",
        "help": ("Tallimo ヘルプ", "Tallimo  用語集", "ローン残高：", "上へスクロール", "下へスクロール"),
        "about": ("Tallimo について", "閉じる", "Morvane の金融計算ソフト"),
    },
}

# The entries of a field's context menu as Qt writes them in English, less their mnemonics and shortcuts.
QT_ENGLISH = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}


class LanguagesTest(ProgramTest):
    output = OUTPUT

    @classmethod
    def setUpClass(cls):
        start_desktop(cls, Desktop(OUTPUT))
        cls.reader = ScreenReader.of(cls.desktop)

    def setUp(self):
        # Each test starts its own program, in its language.
        self.folder = os.path.join(self.output, self.id().split(".")[-1])
        os.makedirs(self.folder)
        self.step = 0

    def start(self, language):
        words = LANGUAGES[language]
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   **words["environment"])
        self.program = self.desktop.spawn([PROGRAM], os.path.join(self.folder, "tallimo.log"), env=env)
        self.addCleanup(self.desktop.end, self.program)
        self.app = self.reader.application(self.program.pid)
        # A screen reader finds the menu by its translated names.
        self.main = self.reader.wait_window_with(self.app, "menu item", words["menu"][0])
        self.window = self.main_window()
        self.shot("started")
        return words

    def main_window(self):
        return Window(self.desktop, self.wait_for_windows(1)[0])

    def other_window(self, count):
        return Window(self.desktop, next(i for i in self.wait_for_windows(count) if i != self.window.id))

    def speaks(self, language):
        words = self.start(language)
        reader = self.reader
        self.assertEqual((self.main.get_role_name(), self.main.get_name()), ("frame", "Tallimo"))
        for entry in words["menu"]:
            self.assertIsNotNone(reader.find(self.main, "menu item", entry), entry)

        # A calculation: the fields are named by their translated captions, the result field by its caption, and
        # the result is in the session's number format.
        self.click(self.window, MENU_ENTRY[5])
        for row, (caption, text) in enumerate(zip(words["captions"], REMAINING_BALANCE), start=1):
            reader.control(self.main, "text", caption)
            self.click(self.window, FIELD[row])
            self.desktop.type(text)
        name, prompt, result = words["result"]
        field = reader.control(self.main, "push button", name)
        reader.wait_for(lambda: reader.description(field) == prompt, f"the result field to read '{prompt}'")
        self.shot("entered")
        self.click(self.window, RESULT)
        reader.wait_for(lambda: reader.description(field) == result, f"the result field to read '{result}'")
        self.assertIn(words["copy"], reader.action_names(field))
        self.shot("main window")

        # Qt's own words, in a field's context menu, are in the same language: the arrow keys walk through its
        # entries (those that can be used: Undo and Select All, with nothing selected or copied), and a screen reader
        # reads each as it takes the focus, until the first comes round again.
        self.click(self.window, FIELD[1], button=3)
        menu = self.other_window(2)
        self.shot("context menu")
        heard = len(reader.focused)
        entries = []
        while len(entries) < 2 or entries[0] != entries[-1]:
            self.desktop.xdotool("key", "Down")
            reader.wait_for(lambda: len(reader.focused) > heard + len(entries), "the next entry to take the focus")
            entries = [name.replace("&", "").split("\t")[0] for role, name in reader.focused[heard:]]
            self.assertLess(len(entries), 10, entries)
        self.assertGreaterEqual(len(set(entries)), 2, entries)
        self.assertFalse(set(entries) & QT_ENGLISH, entries)
        self.desktop.xdotool("key", "Escape")
        reader.wait_for(lambda: menu.id not in self.desktop.windows_of(self.program.pid), "the context menu to close")

        # The help, by its translated names, scrolled to its end and back.
        dialog, title, term, up, down = words["help"]
        self.click(self.window, HELP)
        help_window = reader.wait_window_with(self.app, "label", title)
        self.assertEqual((help_window.get_role_name(), help_window.get_name()), ("dialog", dialog))
        helper = self.other_window(2)
        for arrow in (up, down):
            reader.control(help_window, "push button", arrow)
        last = reader.control(help_window, "label", term)
        self.shot("help")
        self.scroll_help_up_and_back(helper, last)

        # The About window.
        name, close, line = words["about"]
        self.click(self.window, ABOUT)
        about = reader.wait_window_with(self.app, "label", line)
        self.assertEqual((about.get_role_name(), about.get_name()), ("dialog", name))
        reader.control(about, "push button", close)
        self.wait_for_windows(3)
        self.shot("about")

        self.click(self.window, EXIT)
        self.assertEqual(self.exit_status(), 0)

    def test_german(self):
        self.speaks("German")

    def test_japanese(self):
        self.speaks("Japanese")


if __name__ == "__main__":
    run_tests(LanguagesTest, "end-to-end test in German and Japanese", DEADLINE_SECONDS,
              f"Screenshots of every step, the program's output and the desktop's logs: {OUTPUT}")
