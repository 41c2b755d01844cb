#!/usr/bin/python3
"""Tallimo end to end: the built program on a real X server, driven with the mouse and keyboard through xdotool,
read through the accessibility tree as a screen reader reads it, and photographed at every step.

    TALLIMO=build/app/tallimo TALLIMO_E2E_OUTPUT=build/tests/e2e python3 tests/e2e/test_tallimo.py

CTest runs it so (the tallimo-e2e test). The screenshots, the program's output and the desktop's logs go to
$TALLIMO_E2E_OUTPUT, one folder per test.
"""

import math
import os
import subprocess
import sys
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, run_tests, start_desktop  # noqa: E402
from screenreader import ScreenReader, settle  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TALLIMO", "build/app/tallimo"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/tests/e2e"))
# The whole run ends itself before CTest's timeout would, so that it still cleans up after itself.
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "240"))

TWIPS_PER_PIXEL = 15

# The calculators, in menu order, with an entry and what the result field then shows.
CALCULATIONS = [
    ("Simple Interest", 1, ["1000", "5", "2"], "Interest", "$ 100.00"),
    ("Compound Interest", 2, ["1000", "5", "10", "12"], "Balance", "$ 1,647.01"),
    ("Effective Rate", 3, ["5", "12"], "Effective Rate", "5.1162 %"),
    ("Amortized Loan", 4, ["200000", "6", "360"], "Loan Payment", "$ 1,199.10"),
    ("Remaining Balance", 5, ["1199.10", "6", "360", "60"], "Remaining Balance", "$ 186,108.55"),
]

BLACK = (0, 0, 0)
GREY = (0x80, 0x80, 0x80)
YELLOW = (0xFF, 0xFF, 0x00)


def pixels(twips):
    """The nearest whole pixel to a length in twips, halves rounded up, as the windows place their controls."""
    return math.floor(twips / TWIPS_PER_PIXEL + 0.5)


class Window:
    """A window on the screen: its X id, and where its controls are, from their places in twips."""

    def __init__(self, desktop, window_id):
        self.desktop = desktop
        self.id = window_id

    def info(self):
        return self.desktop.window_info(self.id)

    def origin(self):
        info = self.info()
        return info["x"], info["y"]

    def centre_of(self, left, top, width, height):
        """The screen point at the centre of a control placed at (left, top) in twips inside the one-pixel
        border."""
        x, y = self.origin()
        return (x + 1 + pixels(left) + pixels(width) // 2, y + 1 + pixels(top) + pixels(height) // 2)

    def area_of(self, left, top, width, height, inset=0):
        """A control's box on the screen, less inset pixels on every side: (x, y, width, height)."""
        x, y = self.origin()
        return (x + 1 + pixels(left) + inset, y + 1 + pixels(top) + inset, pixels(width) - 2 * inset,
                pixels(height) - 2 * inset)


# Where the main window's controls are, in twips.
MENU_ENTRY = {i: (240, 960 + 480 * (i - 1), 1935, 255) for i in range(1, 6)}
HELP, ABOUT, EXIT = (240, 4440, 855, 255), (240, 4800, 855, 255), (240, 5160, 855, 255)
FIELD = {row: (6720, 1560 + 720 * (row - 1), 1695, 375) for row in range(1, 5)}
RESULT = (6720, 4800, 1695, 375)
BANNER = (2640, 240, 7290, 645)
MENU_PICTURE_SPOT = (900, 200, 600, 400)  # a bare part of the menu picture, above the entries
# ... of the invalid-entry window and the help window.
INVALID_CLOSE = (2520, 1680, 855, 320)
SCROLL_UP = (7960, 2040, 315, 480)
SCROLL_DOWN = (7965, 4100, 315, 480)
GLOSSARY_SPOT = (3000, 1920, 4215, 735)  # where the explanation of compounding first is
# ... of the schedule window, and the link to it under the main window's result.
SCHEDULE_LINK = (6720, 5430, 1695, 255)
SCHEDULE_SIZE = (848, 468)
SCHEDULE_BANNER = (5400, 60, 5400, 400)  # a bare part of the banner, right of the title
SCHEDULE_TABLE = (240, 2805, 7260, 3405)  # a loan's, under its what-if entries
SCHEDULE_COPY = (6540, 6390, 1215, 375)
SCHEDULE_SAVE = (7860, 6390, 1950, 375)
SCHEDULE_PRINT = (9915, 6390, 1215, 375)
SCHEDULE_CLOSE = (11235, 6390, 1215, 375)
# ... and its what-if entries: a loan's extra each month and the years to pay it off within, and Use.
SCHEDULE_EXTRA = (2160, 1770, 1110, 330)
SCHEDULE_WITHIN = (2160, 2175, 660, 330)
SCHEDULE_USE = (11235, 2175, 1215, 330)
# ... and the first rate change beside the table: its payment and its rate.
SCHEDULE_CHANGE_FROM = (8955, 2805, 600, 330)
SCHEDULE_CHANGE_RATE = (10080, 2805, 585, 330)
# The same loan with 200.00 more each month, as copied: its header, first row and last.
EXTRA_TABLE_START = ("No.\tPayment\tExtra\tInterest\tPrincipal\tBalance\n"
                     "1\t1199.10\t200.00\t1000.00\t399.10\t199600.90\n")
EXTRA_TABLE_END = "252\t702.08\t0.00\t3.49\t698.59\t0.00\n"
EXTRA_TOTALS = ("Paid off with payment 252 instead of 360, 9 years sooner: $ 151,876.18 of interest, $ 79,800.86 less, "
                "with $ 50,200.00 of extras.")
# The same loan at 7.5 % from payment 61, as copied and in words; and with 200.00 more each month too.
CHANGED_TABLE_START = ("No.\tRate\tPayment\tInterest\tPrincipal\tBalance\n"
                       "1\t6\t1199.10\t1000.00\t199.10\t199800.90\n")
CHANGED_TABLE_END = "360\t7.5\t1373.13\t8.53\t1364.60\t0.00\n"
CHANGED_TOTALS = ("Payments of $ 1,199.10, then $ 1,375.33 from payment 61: $ 284,542.80 of interest, $ 52,865.76 more "
                  "than as agreed.")
CHANGED_EXTRA_TABLE_START = ("No.\tRate\tPayment\tExtra\tInterest\tPrincipal\tBalance\n"
                             "1\t6\t1199.10\t200.00\t1000.00\t399.10\t199600.90\n")
CHANGED_EXTRA_TABLE_END = "271\t7.5\t964.64\t0.00\t5.99\t958.65\t0.00\n"
CHANGED_EXTRA_TOTALS = ("Payments of $ 1,199.10, then $ 1,272.21 from payment 61; paid off with payment 271 instead of "
                        "360, 7 years and 5 months sooner: $ 194,074.74 of interest, $ 37,602.30 less than as agreed, "
                        "with $ 54,000.00 of extras.")
# The 200,000 loan at 6 % over 360 payments as Copy puts it on the clipboard: its first rows and its last.
LOAN = ["200000", "6", "360"]
LOAN_TABLE_START = ("No.\tPayment\tInterest\tPrincipal\tBalance\n"
                    "1\t1199.10\t1000.00\t199.10\t199800.90\n"
                    "2\t1199.10\t999.00\t200.10\t199600.80\n")
LOAN_TABLE_END = "360\t1200.14\t5.97\t1194.17\t0.00\n"


class ProgramTest(unittest.TestCase):
    """A fresh program for every test, on the class's desktop and read by its screen reader, photographed at every
    step: what the end-to-end tests share. A subclass starts desktop and reader in setUpClass and names its output
    folder and Qt platform."""

    desktop = None
    reader = None
    output = OUTPUT
    platform = "xcb"
    program_env = {}  # what a platform adds to the program's environment

    def setUp(self):
        self.folder = os.path.join(self.output, self.id().split(".")[-1])
        os.makedirs(self.folder)
        self.step = 0
        env = dict(self.desktop.env, QT_QPA_PLATFORM=self.platform, LC_ALL="en_US.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **self.program_env)
        self.program = self.desktop.spawn([PROGRAM], os.path.join(self.folder, "tallimo.log"), env=env)
        self.addCleanup(self.desktop.end, self.program)
        self.app = self.reader.application(self.program.pid)
        self.main = self.reader.wait_window_with(self.app, "menu item", "Simple Interest")
        self.window = Window(self.desktop, self.wait_for_windows(1)[0])
        self.desktop.wait_until_drawn(self.window.id)
        self.shot("started")

    def tearDown(self):
        self.shot("end")

    def shot(self, what):
        """Keeps a screenshot of the whole screen for this step."""
        self.step += 1
        path = os.path.join(self.folder, f"{self.step:02d}-{what.replace(' ', '-')}.png")
        self.desktop.screenshot(path)
        return path

    def wait_for_windows(self, count, timeout=20):
        """The ids of the program's mapped windows, once there are that many."""
        def mapped():
            found = self.desktop.windows_of(self.program.pid)
            return found if len(found) == count else None

        return self.reader.wait_for(mapped, f"{count} mapped window(s) of the program", timeout)

    def click(self, window, control, button=1):
        self.desktop.click(*window.centre_of(*control), button=button)

    def scroll_help_up_and_back(self, helper, term):
        """Holds the help window's Scroll Up until its content has moved, lets go and sees it stop, then holds Scroll
        Down until the term is back at its first place, where it stays while the arrow is still held. Gives the
        screenshot taken at the end."""
        top = self.reader.extents(term)[1]
        # Held down, Scroll Up moves the content up 100 twips every 50 ms; it stops when let go.
        self.desktop.move_pointer(*helper.centre_of(*SCROLL_UP))
        self.desktop.press(1)
        self.reader.wait_for(lambda: self.reader.extents(term)[1] <= top - pixels(500), "the help to scroll up")
        self.desktop.release(1)
        stopped = self.reader.steady(lambda: self.reader.extents(term)[1], "the help to stop scrolling")
        self.shot("scrolled up")
        self.assertLess(stopped, top)
        settle(0.3)  # six ticks: long enough for a timer still running to show
        self.assertEqual(self.reader.extents(term)[1], stopped)

        # Held down, Scroll Down brings it back to where it started and stops there.
        self.desktop.move_pointer(*helper.centre_of(*SCROLL_DOWN))
        self.desktop.press(1)
        self.reader.wait_for(lambda: self.reader.extents(term)[1] == top, "the help to scroll back")
        settle(0.3)  # still held: it stays at its first place
        self.desktop.release(1)
        return self.shot("scrolled back")

    def scroll_help_with_the_wheel(self, helper, term):
        """Turns the wheel over the help's glossary: two notches down bring the lower part six steps of 100 twips
        into view, and three notches up bring it back to its first place and no further. Gives the screenshot taken
        at the end."""
        top = self.reader.extents(term)[1]
        self.desktop.move_pointer(*helper.centre_of(*GLOSSARY_SPOT))
        self.desktop.wheel(2)
        self.reader.wait_for(lambda: self.reader.extents(term)[1] == top - pixels(600), "the wheel to scroll down")
        settle(0.3)  # no step more than the notches make
        self.assertEqual(self.reader.extents(term)[1], top - pixels(600))
        self.shot("wheel turned down")
        self.desktop.move_pointer(*helper.centre_of(*GLOSSARY_SPOT))
        self.desktop.wheel(-3)
        self.reader.wait_for(lambda: self.reader.extents(term)[1] == top, "the wheel to scroll back")
        settle(0.3)  # the third notch goes no further than the first place
        self.assertEqual(self.reader.extents(term)[1], top)
        return self.shot("wheel turned back")

    # The schedule window ---------------------------------------------------------------------------------------------

    def schedule_window(self, count):
        """The schedule window, once the program has count windows and the screen reader finds its table; gives the
        window on the screen and its accessible."""
        # Found by its role and name, without walking through the hundreds of cells of its table.
        accessible = self.reader.wait_for(
            lambda: next((w for w in self.reader.children(self.app)
                          if (w.get_role_name(), w.get_name()) == ("dialog", "Tallimo Schedule")), None),
            "the schedule window")
        ids = self.wait_for_windows(count)
        window = next((i for i in ids if (self.desktop.window_info(i)["width"], self.desktop.window_info(i)["height"])
                       == SCHEDULE_SIZE), None)
        self.assertIsNotNone(window, "no window of the schedule's size")
        self.desktop.wait_until_drawn(window)
        return Window(self.desktop, window), accessible

    def schedule_controls(self, schedule):
        """The schedule window's controls as (role, name, accessible), in the order a screen reader meets them, without
        walking into the table's hundreds of cells."""
        found = []

        def walk(node):
            for child in self.reader.children(node):
                role = child.get_role_name()
                if self.reader.showing(child) and child.get_name():
                    found.append((role, child.get_name(), child))
                if role != "table":
                    walk(child)

        walk(schedule)
        return found

    def schedule_label(self, schedule, start):
        """The text of the schedule's label that begins so, once there is one."""
        return self.reader.wait_for(
            lambda: next((name for role, name, _ in self.schedule_controls(schedule)
                          if role == "label" and name.startswith(start)), None), f"a label '{start}…'")

    def read_table(self, schedule):
        """The schedule's table through the screen reader's table interface: its size, column names, and a way to
        read any cell."""
        table = self.reader.wait_for(lambda: next((node for role, name, node in self.schedule_controls(schedule)
                                                   if (role, name) == ("table", "Schedule")), None), "the table")
        columns = Atspi.Table.get_n_columns(table)
        return (Atspi.Table.get_n_rows(table), [Atspi.Table.get_column_description(table, c) for c in range(columns)],
                lambda row, column: Atspi.Table.get_accessible_at(table, row, column).get_name())

    def assert_schedule_copies(self, schedule, copy, start, end, lines):
        """Copy puts the whole table on the clipboard: its first rows, its last and the number of its lines."""
        self.click(schedule, copy)
        copied = self.reader.wait_for(lambda: (lambda text: text if text.startswith(start) else None)(self.paste()),
                                      "the table on the clipboard")
        self.assertTrue(copied.endswith(end), copied[-200:])
        self.assertEqual(copied.count("\n"), lines)

    def exit_status(self, timeout=20):
        try:
            return self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            self.fail(f"the program was still running {timeout} s after Exit")


class TallimoTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        start_desktop(cls, Desktop(OUTPUT))
        cls.reader = ScreenReader.of(cls.desktop)

    # Reading the main window -------------------------------------------------------------------------------------

    def result_field(self, name):
        """The result field, named after the result caption ("Balance"): the push button of that name where the
        result field is drawn."""
        place = self.window.area_of(*RESULT)
        return self.reader.wait_for(
            lambda: next((label for label in self.reader.find_all(self.main, "push button", name)
                          if self.reader.extents(label) == place), None), f"the result field '{name}'")

    def wait_for_result(self, name, text):
        field = self.result_field(name)
        self.reader.wait_for(lambda: self.reader.description(field) == text,
                             f"the result field '{name}' to read '{text}'")

    def choose(self, entry, fields):
        """Chooses a calculator from the menu and types the entries into its fields, clicking each first."""
        self.click(self.window, MENU_ENTRY[entry])
        for row, text in enumerate(fields, start=1):
            self.click(self.window, FIELD[row])
            self.desktop.type(text)

    def field_texts(self, captions):
        return [self.reader.text(self.reader.control(self.main, "text", caption)) for caption in captions]

    def colours_in(self, shot, control, inset=0):
        return self.desktop.pixels(shot, *self.window.area_of(*control, inset=inset))

    # The tests -----------------------------------------------------------------------------------------------------

    def test_main_window_is_centred_undecorated_and_untitled(self):
        info = self.window.info()
        self.assertEqual(info["map_state"], "IsViewable")
        self.assertEqual((info["width"], info["height"], info["border"]), (678, 385, 0))
        centre = (info["x"] + info["width"] / 2, info["y"] + info["height"] / 2)
        self.assertLessEqual(abs(centre[0] - Desktop.width / 2), 1, info)
        self.assertLessEqual(abs(centre[1] - Desktop.height / 2), 1, info)
        # No frame around it: a child of the root window, asking any window manager for no decorations
        # (_MOTIF_WM_HINTS: flags with the decorations bit, decorations none), not bypassing it either.
        self.assertTrue(info["parent_is_root"], info)
        self.assertEqual(info["override_redirect"], "no")
        hints = [int(value, 16) for value in self.desktop.window_property(self.window.id, "_MOTIF_WM_HINTS")
                 .split(", ")]
        self.assertTrue(hints[0] & 2 and hints[2] == 0, hints)
        for title in ("_NET_WM_NAME", "WM_NAME"):
            self.assertIn(self.desktop.window_property(self.window.id, title), (None, '""'), title)
        # The screen reader has a name for the window all the same, and finds the menu and the welcome picture by
        # their names.
        self.assertEqual((self.main.get_role_name(), self.main.get_name()), ("frame", "Tallimo"))
        for name in ("Simple Interest", "Compound Interest", "Effective Rate", "Amortized Loan",
                     "Remaining Balance", "Help", "About", "Exit"):
            self.assertIsNotNone(self.reader.find(self.main, "menu item", name), name)
        self.assertIsNotNone(self.reader.find(self.main, "filler", "Welcome to Tallimo"))
        self.assertIsNotNone(self.reader.find(self.main, "filler", "Move window"))

    def test_each_calculator_shows_its_result(self):
        for title, entry, fields, result_name, result in CALCULATIONS:
            with self.subTest(title):
                self.choose(entry, fields)
                self.wait_for_result(result_name, "Click to calculate")
                heard = self.reader.mark()
                self.click(self.window, RESULT)
                self.wait_for_result(result_name, result)
                shot = self.shot(f"{title} result")
                # As a person sees it: the chosen entry yellow, the result in black.
                self.assertIn(YELLOW, self.colours_in(shot, MENU_ENTRY[entry]))
                self.assertIn(BLACK, self.colours_in(shot, RESULT, inset=2))
                # And as a screen reader hears it: the new result announced.
                self.reader.wait_for(
                    lambda: ("object:property-change:accessible-description", result_name, result)
                    in self.reader.heard_since(heard), f"the announcement of {result}")

        # Typing into a field resets the result to a grey "Click to calculate", announced too.
        heard = self.reader.mark()
        self.click(self.window, FIELD[1])
        self.desktop.type("1")
        self.wait_for_result("Remaining Balance", "Click to calculate")
        shot = self.shot("typed after the result")
        self.assertNotIn(BLACK, self.colours_in(shot, RESULT, inset=2))
        self.assertIn(GREY, self.colours_in(shot, RESULT, inset=2))
        self.assertIn(("object:property-change:accessible-description", "Remaining Balance", "Click to calculate"),
                      self.reader.heard_since(heard))

    def test_a_failed_entry_opens_the_invalid_entry_window_whose_close_empties_the_fields(self):
        captions = ["Amount Borrowed", "Interest Rate %", "Number of Payments"]
        self.choose(4, ["200000", "0", "360"])
        self.reader.wait_for(lambda: self.field_texts(captions) == ["200000", "0", "360"], "the typed entries")
        self.click(self.window, RESULT)
        invalid_window = self.reader.wait_window_with(self.app, "label", "Error:   Invalid Entry")
        ids = self.wait_for_windows(2)
        invalid = Window(self.desktop, next(i for i in ids if i != self.window.id))
        self.shot("invalid entry")
        info = invalid.info()
        self.assertEqual((info["width"], info["height"]), (243, 143))
        self.assertLessEqual(abs(info["x"] + info["width"] / 2 - Desktop.width / 2), 1, info)
        self.assertLessEqual(abs(info["y"] + info["height"] / 2 - Desktop.height / 2), 1, info)
        self.assertEqual((invalid_window.get_role_name(), invalid_window.get_name()),
                         ("dialog", "Error: Invalid Entry"))
        self.assertIsNotNone(self.reader.find(invalid_window, "push button", "Close"))

        self.click(invalid, INVALID_CLOSE)
        self.wait_for_windows(1)
        self.reader.wait_for(lambda: self.field_texts(captions) == ["", "", ""], "the fields to be emptied")
        self.wait_for_result("Loan Payment", "Click to calculate")
        self.shot("closed")

        # The entry starts again in the same window.
        for row, text in enumerate(["200000", "6", "360"], start=1):
            self.click(self.window, FIELD[row])
            self.desktop.type(text)
        self.click(self.window, RESULT)
        self.wait_for_result("Loan Payment", "$ 1,199.10")
        self.shot("entered again")

    def test_typing_after_choosing_changes_no_field_until_tab_enters_the_first(self):
        captions = ["Principal", "Interest Rate %", "Time in Years"]
        self.click(self.window, MENU_ENTRY[1])
        self.reader.control(self.main, "text", "Principal")
        self.desktop.type("7")
        settle(0.5)  # time for a key that went to a field to show there
        self.shot("typed after choosing")
        self.assertEqual(self.field_texts(captions), ["", "", ""])
        # Active again after the About window, the window still gives no field the keys.
        self.click(self.window, ABOUT)
        self.wait_for_windows(2)
        self.click(self.window, MENU_PICTURE_SPOT)
        self.desktop.type("7")
        settle(0.5)
        self.shot("typed after the About window")
        self.assertEqual(self.field_texts(captions), ["", "", ""])
        self.desktop.xdotool("key", "Tab")
        self.desktop.type("8")
        self.reader.wait_for(lambda: self.field_texts(captions) == ["8", "", ""], "the 8 in the first field")
        self.shot("typed after Tab")

    def test_right_click_copy_puts_the_whole_result_on_the_clipboard(self):
        for title, entry, fields, result_name, result in (
                ("Compound Interest", 2, ["1000", "5", "10", "12"], "Balance", "$ 1,647.01"),
                ("Simple Interest", 1, ["1e12", "100", "1"], "Interest", "$ 1,000,000,000,000.00")):
            with self.subTest(title):
                self.choose(entry, fields)
                self.click(self.window, RESULT)
                self.wait_for_result(result_name, result)
                self.click(self.window, RESULT, button=3)
                ids = self.wait_for_windows(2)
                menu = Window(self.desktop, next(i for i in ids if i != self.window.id))
                self.shot(f"{title} menu")
                # Copy is the menu's first entry of two, above Schedule….
                info = menu.info()
                self.desktop.click(info["x"] + info["width"] // 2, info["y"] + info["height"] // 4)
                self.wait_for_windows(1)
                self.assertEqual(self.clipboard(), result)

        # The long result is cut short on the screen; its tool tip shows it whole.
        self.desktop.move_pointer(*self.window.centre_of(*RESULT))
        tip = self.reader.wait_for(lambda: self.reader.find(self.app, "tool tip", result), "the tool tip")
        self.shot("tool tip")
        self.assertTrue(self.reader.showing(tip))

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.desktop.env, capture_output=True,
                              text=True, check=True, timeout=30).stdout

    def paste(self):
        """The clipboard's text, or nothing while no program offers one."""
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.desktop.env, capture_output=True,
                              text=True, timeout=30).stdout

    def test_the_schedule_opens_from_the_result_menu_reads_as_a_table_copies_and_drags(self):
        self.choose(4, LOAN)
        self.click(self.window, RESULT)
        self.wait_for_result("Loan Payment", "$ 1,199.10")
        # The menu's second entry, below Copy.
        self.click(self.window, RESULT, button=3)
        ids = self.wait_for_windows(2)
        menu = Window(self.desktop, next(i for i in ids if i != self.window.id)).info()
        self.shot("result menu")
        self.desktop.click(menu["x"] + menu["width"] // 2, menu["y"] + menu["height"] * 3 // 4)
        schedule, accessible = self.schedule_window(2)
        self.shot("schedule")
        info = schedule.info()
        self.assertLessEqual(abs(info["x"] + info["width"] / 2 - Desktop.width / 2), 1, info)
        self.assertLessEqual(abs(info["y"] + info["height"] / 2 - Desktop.height / 2), 1, info)
        self.assertTrue(info["parent_is_root"], info)

        # A screen reader reads a table with column headers, cell by cell.
        rows, columns, cell = self.read_table(accessible)
        self.assertEqual((rows, columns), (360, ["No.", "Payment", "Interest", "Principal", "Balance"]))
        self.assertEqual([cell(0, c) for c in range(5)], ["1", "$ 1,199.10", "$ 1,000.00", "$ 199.10", "$ 199,800.90"])
        self.assertEqual(cell(359, 1), "$ 1,200.14")
        self.assertEqual(self.schedule_label(accessible, "360 payments"),
                         "360 payments of $ 1,199.10 (the last $ 1,200.14): $ 431,677.04 in all, $ 231,677.04 of it "
                         "interest.")

        # Copy, and Ctrl+C in the table, put the whole table on the clipboard.
        self.assert_schedule_copies(schedule, SCHEDULE_COPY, LOAN_TABLE_START, LOAN_TABLE_END, 361)
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="left from before", text=True,
                       env=self.desktop.env, check=True, timeout=30)
        self.reader.wait_for(lambda: self.paste() == "left from before", "the clipboard to change hands")
        x, y, _, _ = schedule.area_of(*SCHEDULE_TABLE)
        self.desktop.click(x + 200, y + 60)
        self.desktop.xdotool("key", "ctrl+c")
        self.reader.wait_for(lambda: self.paste().startswith(LOAN_TABLE_START), "Ctrl+C's table on the clipboard")

        # Dragged by its banner, it moves by the distance dragged.
        start = schedule.origin()
        self.desktop.drag(schedule.centre_of(*SCHEDULE_BANNER), (-120, 70))
        moved = (start[0] - 120, start[1] + 70)
        self.reader.wait_for(lambda: schedule.origin() == moved, f"the schedule to move to {moved}")
        self.shot("schedule moved")

        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)

    def test_an_extra_payment_typed_into_the_schedule_changes_its_table_totals_and_copy(self):
        self.choose(4, LOAN)
        self.click(self.window, RESULT)
        self.wait_for_result("Loan Payment", "$ 1,199.10")
        self.click(self.window, SCHEDULE_LINK)
        schedule, accessible = self.schedule_window(2)
        # 200 more each month, typed into its entry: the table, its totals and Copy follow each key.
        self.click(schedule, SCHEDULE_EXTRA)
        self.desktop.type("200")
        self.assertEqual(self.schedule_label(accessible, "Paid off with"), EXTRA_TOTALS)
        rows, columns, cell = self.reader.wait_for(
            lambda: (lambda table: table if table[0] == 252 else None)(self.read_table(accessible)),
            "the table of 252 payments")
        self.assertEqual(columns, ["No.", "Payment", "Extra", "Interest", "Principal", "Balance"])
        self.assertEqual([cell(251, c) for c in range(6)],
                         ["252", "$ 702.08", "$ 0.00", "$ 3.49", "$ 698.59", "$ 0.00"])
        self.shot("schedule with an extra")
        self.assert_schedule_copies(schedule, SCHEDULE_COPY, EXTRA_TABLE_START, EXTRA_TABLE_END, 253)

        # Paid off within 20 years: the least extra each month, taken in with Use.
        self.click(schedule, SCHEDULE_WITHIN)
        self.desktop.type("20")
        self.assertEqual(self.schedule_label(accessible, "An extra of"),
                         "An extra of $ 233.77 each month pays it off with payment 240.")
        self.click(schedule, SCHEDULE_USE)
        self.reader.wait_for(lambda: self.read_table(accessible)[0] == 240, "the table of 240 payments")
        self.shot("schedule paid off within 20 years")
        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)

    def test_a_rate_change_typed_into_the_schedule_changes_its_table_totals_and_copy(self):
        self.choose(4, LOAN)
        self.click(self.window, RESULT)
        self.wait_for_result("Loan Payment", "$ 1,199.10")
        self.click(self.window, SCHEDULE_LINK)
        schedule, accessible = self.schedule_window(2)
        # 7.5 % from payment 61, typed into the first change beside the table: a Rate column, the new payment in
        # words, and the same on the clipboard.
        self.click(schedule, SCHEDULE_CHANGE_FROM)
        self.desktop.type("61")
        self.click(schedule, SCHEDULE_CHANGE_RATE)
        self.desktop.type("7.5")
        self.assertEqual(self.schedule_label(accessible, "Payments of"), CHANGED_TOTALS)
        rows, columns, cell = self.reader.wait_for(
            lambda: (lambda table: table if table[1][1:2] == ["Rate"] and table[2](60, 1) == "7.5 %" else None)(
                self.read_table(accessible)), "the table with the new rate")
        self.assertEqual((rows, columns), (360, ["No.", "Rate", "Payment", "Interest", "Principal", "Balance"]))
        self.assertEqual([cell(60, c) for c in range(6)],
                         ["61", "7.5 %", "$ 1,375.33", "$ 1,163.18", "$ 212.15", "$ 185,896.65"])
        # Each entry of a change is named by its caption and the change.
        names = [name for role, name, _ in self.schedule_controls(accessible) if role == "text"]
        self.assertIn("rate, rate change 1", names)
        self.assertIn("From payment, rate change 2", names)
        self.shot("schedule with a rate change")
        self.assert_schedule_copies(schedule, SCHEDULE_COPY, CHANGED_TABLE_START, CHANGED_TABLE_END, 361)
        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)

    def test_the_schedule_opens_by_its_action_and_link_follows_the_result_and_exit_ends_the_program(self):
        self.choose(2, ["1000", "5", "10", "12"])
        self.click(self.window, RESULT)
        self.wait_for_result("Balance", "$ 1,647.01")
        # A screen reader's user opens it by the result field's action.
        self.reader.act(self.result_field("Balance"), "Schedule…")
        schedule, accessible = self.schedule_window(2)
        # Read as seen: the title and banner, the words above the table, the deposit each month with its caption, the
        # table, the chart beside it, the note under the table, and the buttons beside it: Copy, "Save as PDF…",
        # "Print…" and Close.
        seen = self.schedule_controls(accessible)
        self.assertEqual([(role, name) for role, name, _ in seen],
                         [("label", "Tallimo Schedule"), ("filler", "Move window"),
                          ("label", "$ 1,000.00 at 5 % a year, compounded 12 times a year for 10 years"),
                          ("label", "$ 1,000.00 grows to $ 1,647.01 in 10 years: $ 647.01 of interest."),
                          ("label", "Deposit each month"), ("text", "Deposit each month"),
                          ("table", "Schedule"), ("chart", "Chart"),
                          ("label", "Each year's balance is the result for that many years, rounded to the cent."),
                          ("push button", "Copy"), ("push button", "Save as PDF…"), ("push button", "Print…"),
                          ("push button", "Close")])
        self.assertEqual(self.reader.description(seen[7][2]),
                         "The balance year by year, from $ 1,000.00 to $ 1,647.01 over 10 years.")
        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)

        # The link under the result opens it too. It covers the main window, which is used through the screen reader
        # meanwhile: a new entry leaves the schedule saying whose figures it shows, and a new result replaces them.
        self.click(self.window, SCHEDULE_LINK)
        schedule, accessible = self.schedule_window(2)
        self.reader.write(self.reader.control(self.main, "text", "Time in Years"), "100")
        self.assertEqual(self.schedule_label(accessible, "These figures"),
                         "These figures belong to the last result, $ 1,647.01: the entries have changed since.")
        self.reader.act(self.result_field("Balance"))
        self.reader.wait_for(lambda: self.read_table(accessible)[0] == 100, "the table of 100 years")
        self.shot("schedule of 100 years")

        # Exit, pressed where the schedule does not cover it, closes the schedule with the main window, and the
        # program ends.
        self.reader.act(self.reader.control(self.main, "menu item", "Exit"))
        self.assertEqual(self.exit_status(), 0)

    def test_dragging_the_banner_or_the_menu_moves_the_window_by_the_drag_distance(self):
        for handle, place, by in (("banner", BANNER, (-120, 70)), ("menu", MENU_PICTURE_SPOT, (90, -60))):
            with self.subTest(handle):
                start = self.window.origin()
                grip = self.window.centre_of(*place)
                # A right-button drag leaves the window where it is; the left-button drag after it moves it by its
                # own distance, which also shows that the right drag was taken in before it.
                self.desktop.drag(grip, (80, 50), button=3)
                self.shot(f"after a right drag on the {handle}")
                self.assertEqual(self.window.origin(), start)
                self.desktop.drag(grip, by, button=1)
                moved = (start[0] + by[0], start[1] + by[1])
                self.reader.wait_for(lambda: self.window.origin() == moved, f"the window to move to {moved}")
                self.shot(f"after a left drag on the {handle}")
                # The screen reader finds the menu where the window now is.
                box = self.reader.extents(self.reader.find(self.main, "menu item", "Simple Interest"))
                self.assertEqual(box[:2], (moved[0] + 1 + pixels(240), moved[1] + 1 + pixels(960)))

    def test_holding_a_help_arrow_or_turning_the_wheel_scrolls_the_help(self):
        self.click(self.window, HELP)
        help_window = self.reader.wait_window_with(self.app, "label", "Tallimo  Help")
        ids = self.wait_for_windows(2)
        helper = Window(self.desktop, next(i for i in ids if i != self.window.id))
        self.shot("help")
        # The arrows are where they are drawn, under their names.
        for name, place in (("Scroll Up", SCROLL_UP), ("Scroll Down", SCROLL_DOWN)):
            arrow = self.reader.control(help_window, "push button", name)
            x, y = helper.origin()
            self.assertEqual(self.reader.extents(arrow),
                             (x + 1 + pixels(place[0]), y + 1 + pixels(place[1]), pixels(place[2]),
                              pixels(place[3])), name)
        term = self.reader.control(help_window, "label", "Simple Interest:")
        top = self.reader.extents(term)[1]
        self.scroll_help_up_and_back(helper, term)
        self.assertEqual(self.reader.extents(term)[1], top)
        self.scroll_help_with_the_wheel(helper, term)

    def test_exit_closes_every_window_and_ends_the_program(self):
        self.click(self.window, HELP)
        self.click(self.window, ABOUT)
        self.wait_for_windows(3)
        self.shot("help and about open")
        self.click(self.window, EXIT)
        self.assertEqual(self.exit_status(), 0)

    def test_exit_leaves_the_invalid_entry_window_until_its_close(self):
        self.choose(3, [])
        self.click(self.window, RESULT)  # the empty fields make no rate: invalid entry
        self.reader.wait_window_with(self.app, "label", "Error:   Invalid Entry")
        ids = self.wait_for_windows(2)
        invalid = Window(self.desktop, next(i for i in ids if i != self.window.id))
        self.click(self.window, EXIT)
        self.reader.wait_for(lambda: self.desktop.windows_of(self.program.pid) == [invalid.id],
                             "the main window to close")
        self.shot("only the invalid entry left")
        self.assertIsNone(self.program.poll(), "the program ended while a window was still open")
        self.click(invalid, INVALID_CLOSE)
        self.assertEqual(self.exit_status(), 0)


if __name__ == "__main__":
    run_tests(TallimoTest, "end-to-end test", DEADLINE_SECONDS,
              f"Screenshots of every step, the program's output and the desktop's logs: {OUTPUT}")
