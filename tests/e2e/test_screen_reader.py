#!/usr/bin/python3
"""Tallimo used without seeing the screen: one whole task done through the AT-SPI accessibility bus alone, as a
screen reader's user does it, on a real X server. No pointer and no key is used: the menu entries, the result field
and the windows' Close buttons are pressed by their actions, and the fields are written through their editable text.

    TALLIMO=build/app/tallimo TALLIMO_E2E_OUTPUT=build/tests/e2e-screen-reader python3 tests/e2e/test_screen_reader.py

CTest runs it so (the tallimo-screen-reader test). A screenshot of every step, the program's output and the
desktop's logs go to $TALLIMO_E2E_OUTPUT.
"""

import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, run_tests, start_desktop  # noqa: E402
from screenreader import ScreenReader  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TALLIMO", "build/app/tallimo"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/tests/e2e-screen-reader"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "240"))

COMPOUND = {"Principal": "1000", "Interest Rate %": "5", "Time in Years": "10", "Compoundings per Year": "12"}
# An amortized loan at no interest has no payment: an invalid entry.
FREE_LOAN = {"Amount Borrowed": "200000", "Interest Rate %": "0", "Number of Payments": "360"}
DESCRIPTION_CHANGED = "object:property-change:accessible-description"

# What a screen reader meets walking through each window, as (role, the name's first four words): the main window's
# menu column, then its panel; the help window's title and Close, its banner, each term and its explanation, the
# guide picture, and the arrows after the content; the About and invalid-entry windows from the top.
CALCULATORS = ["Simple Interest", "Compound Interest", "Effective Rate", "Amortized Loan", "Remaining Balance"]
MENU = [("filler", "Move window")] + [("menu item", entry) for entry in CALCULATORS + ["Help", "About", "Exit"]]
WELCOME = MENU + [("filler", "Move window"), ("filler", "Welcome to Tallimo")]
COMPOUND_PANEL = (MENU + [("filler", "Move window")]
                  + [control for caption in COMPOUND for control in (("label", caption), ("text", caption))]
                  + [("label", "Balance ="), ("push button", "Balance")])
GLOSSARY = [("Simple Interest:", "The interest charge of"), ("Compound Interest:", "Interest calculated on the"),
            ("Effective Rate:", "Interest rate on a"), ("Amortized Loan:", "A loan where the"),
            ("Remaining Balance:", "The amount of the"), ("Compoundings:", "Number of times per")]
HELP = ([("label", "Tallimo Help"), ("push button", "Close"), ("filler", "Move window")]
        + [("label", text) for pair in GLOSSARY for text in pair]
        + [("filler", "Follow these 3 easy"), ("push button", "Scroll Up"), ("push button", "Scroll Down")])
ABOUT = [("push button", "Close"), ("filler", "Tallimo logo"), ("label", "Tallimo"), ("label", "1.0"),
         ("label", "Financial calculating software by"), ("label", "www.morvane.example"),
         ("label", "Copyright © 2026 Morvane.")]
INVALID = [("filler", "Move window"), ("label", "Tallimo"), ("label", "Error: Invalid Entry"),
           ("push button", "Close")]


class ScreenReaderTaskTest(unittest.TestCase):
    desktop = None
    reader = None

    @classmethod
    def setUpClass(cls):
        start_desktop(cls, Desktop(OUTPUT))
        cls.reader = ScreenReader.of(cls.desktop)

    def setUp(self):
        self.step = 0
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb", LC_ALL="en_US.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = self.desktop.spawn([PROGRAM], "tallimo.log", env=env)
        self.addCleanup(self.desktop.end, self.program)
        self.app = self.reader.application(self.program.pid)

    def shot(self, what):
        self.step += 1
        self.desktop.screenshot(os.path.join(OUTPUT, f"{self.step:02d}-{what.replace(' ', '-')}.png"))

    # What the screen reader finds and hears ----------------------------------------------------------------------

    def window(self, role, name, timeout=20):
        """The application's window of that role and name, once it is there."""
        return self.reader.wait_for(
            lambda: next((w for w in self.reader.children(self.app)
                          if w.get_role_name() == role and w.get_name() == name), None),
            f"the {role} '{name}'", timeout)

    def gone(self, role, name):
        self.reader.wait_for(
            lambda: not any(w.get_role_name() == role and w.get_name() == name for w in self.reader.children(self.app)),
            f"the {role} '{name}' to close")

    def press(self, root, role, name):
        self.reader.act(self.reader.control(root, role, name))

    def fill(self, fields):
        """Writes each field, found by its caption, through its editable text."""
        for caption, text in fields.items():
            field = self.reader.control(self.main, "text", caption)
            self.reader.wait_for(lambda: self.reader.showing(field), f"the field '{caption}' to show")
            self.reader.write(field, text)
        self.reader.wait_for(lambda: self.field_texts(fields) == list(fields.values()), "the fields to take the text")

    def field_texts(self, fields):
        return [self.reader.text(self.reader.control(self.main, "text", caption)) for caption in fields]

    def result_reads(self, name, text):
        field = self.reader.control(self.main, "push button", name)
        self.reader.wait_for(lambda: self.reader.description(field) == text, f"the result '{name}' to read '{text}'")

    def open_and_close(self, entry, window_name):
        """Presses a menu entry that opens a window, hears the window announced by its name, and closes it by its
        own Close."""
        shown = len(self.reader.windows_shown)
        self.press(self.main, "menu item", entry)
        window = self.window("dialog", window_name)
        self.reader.wait_for(lambda: ("dialog", window_name) in self.reader.windows_shown[shown:],
                             f"'{window_name}' to be announced as it shows")
        self.shot(f"{window_name} open")
        self.press(window, "push button", "Close")
        self.gone("dialog", window_name)

    def read_in_order(self, window):
        """The window as a screen reader walks it, each name cut to its first four words."""
        return [(role, " ".join(name.split()[:4])) for role, name in self.reader.reading_order(window)]

    def assert_read_in_order(self, window, expected, what):
        self.assertEqual(self.reader.steady(lambda: self.read_in_order(window), f"{what} to settle"), expected, what)

    def checked_entries(self):
        """The menu entries that are checked."""
        return [name for name in CALCULATORS + ["Help", "About", "Exit"]
                if self.reader.checked(self.reader.control(self.main, "menu item", name))]

    # The task ------------------------------------------------------------------------------------------------------

    def test_every_window_is_read_in_the_order_it_is_seen_and_the_chosen_calculator_is_checked(self):
        self.main = self.window("frame", "Tallimo")
        self.assert_read_in_order(self.main, WELCOME, "the main window at the start")
        self.assertEqual(self.checked_entries(), [])

        self.press(self.main, "menu item", "Compound Interest")
        self.reader.wait_for(lambda: self.checked_entries() == ["Compound Interest"], "Compound Interest checked")
        self.assert_read_in_order(self.main, COMPOUND_PANEL, "the main window with Compound Interest")
        self.shot("compound interest chosen")

        # Another choice: one check goes, the other comes, and both are heard.
        heard = len(self.reader.checks)
        self.press(self.main, "menu item", "Effective Rate")
        self.reader.wait_for(lambda: self.checked_entries() == ["Effective Rate"], "Effective Rate checked")
        self.reader.wait_for(lambda: {("Compound Interest", False), ("Effective Rate", True)}
                             <= set(self.reader.checks[heard:]), "the change of the check to be heard")

        # Its empty fields make no rate: the invalid-entry window.
        self.press(self.main, "push button", "Effective Rate")
        invalid = self.window("dialog", "Error: Invalid Entry")
        self.assert_read_in_order(invalid, INVALID, "the invalid-entry window")
        self.press(invalid, "push button", "Close")
        self.gone("dialog", "Error: Invalid Entry")

        # The help window, before and after its content scrolls: the first terms pass behind the banner and out
        # of the window, and are read as before.
        self.press(self.main, "menu item", "Help")
        helper = self.window("dialog", "Tallimo Help")
        self.assert_read_in_order(helper, HELP, "the help window")
        term = self.reader.control(helper, "label", "Simple Interest:")
        top = self.reader.extents(term)[1]
        self.press(helper, "push button", "Scroll Up")
        self.assertLess(self.reader.steady(lambda: self.reader.extents(term)[1], "the help to stop scrolling"), top)
        self.shot("help scrolled")
        self.assert_read_in_order(helper, HELP, "the help window scrolled")
        self.press(helper, "push button", "Close")
        self.gone("dialog", "Tallimo Help")

        self.press(self.main, "menu item", "About")
        about = self.window("dialog", "About Tallimo")
        self.assert_read_in_order(about, ABOUT, "the About window")
        self.press(about, "push button", "Close")
        self.gone("dialog", "About Tallimo")


    def test_a_whole_task_through_the_accessibility_bus_alone(self):
        self.main = self.window("frame", "Tallimo")

        # Choose Compound Interest, fill its four fields, calculate and hear the balance.
        self.press(self.main, "menu item", "Compound Interest")
        self.fill(COMPOUND)
        self.result_reads("Balance", "Click to calculate")
        heard = self.reader.mark()
        self.press(self.main, "push button", "Balance")
        self.result_reads("Balance", "$ 1,647.01")
        self.reader.wait_for(lambda: (DESCRIPTION_CHANGED, "Balance", "$ 1,647.01") in self.reader.heard_since(heard),
                             "the balance to be announced")
        self.shot("balance")

        # Help and About open, are announced by their names, and close by their own Close.
        self.open_and_close("Help", "Tallimo Help")
        self.open_and_close("About", "About Tallimo")

        # An invalid entry: its window is announced by its message, and its Close empties the fields.
        shown = len(self.reader.windows_shown)
        self.press(self.main, "menu item", "Amortized Loan")
        self.fill(FREE_LOAN)
        self.press(self.main, "push button", "Loan Payment")
        invalid = self.window("dialog", "Error: Invalid Entry")
        self.reader.wait_for(lambda: ("dialog", "Error: Invalid Entry") in self.reader.windows_shown[shown:],
                             "the invalid entry to be announced")
        self.shot("invalid entry")
        self.press(invalid, "push button", "Close")
        self.gone("dialog", "Error: Invalid Entry")
        self.reader.wait_for(lambda: self.field_texts(FREE_LOAN) == ["", "", ""], "the fields to be emptied")
        self.result_reads("Loan Payment", "Click to calculate")
        self.shot("fields emptied")

        # Exit ends the program.
        self.press(self.main, "menu item", "Exit")
        try:
            self.assertEqual(self.program.wait(20), 0)
        except subprocess.TimeoutExpired:
            self.fail("the program was still running 20 s after Exit")


if __name__ == "__main__":
    run_tests(ScreenReaderTaskTest, "screen reader test", DEADLINE_SECONDS,
              f"Screenshots of every step, the program's output and the desktop's logs: {OUTPUT}")
