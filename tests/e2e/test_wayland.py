#!/usr/bin/python3
"""Tallimo end to end as a native client of a real Wayland compositor: a headless sway, driven with a virtual
pointer of the test's own and wtype's keyboard, read through swaymsg, the accessibility tree and grim's
screenshots. On Wayland the compositor, not the program, places and moves the windows: dragging a handle starts the
compositor's own move.

    TALLIMO=build/app/tallimo TALLIMO_VIRTUAL_POINTER=build/tests/wayland/tallimo-virtual-pointer \\
        TALLIMO_E2E_OUTPUT=build/tests/e2e-wayland python3 tests/e2e/test_wayland.py

CTest runs it so (the tallimo-e2e-wayland test). The screenshots, the program's output and the desktop's logs go to
$TALLIMO_E2E_OUTPUT, one folder per test.
"""

import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, run_tests, start_desktop  # noqa: E402
from screenreader import ScreenReader  # noqa: E402
from sway import SwayDesktop  # noqa: E402
from test_tallimo import (ABOUT, BANNER, BLACK, CHANGED_EXTRA_TABLE_END, CHANGED_EXTRA_TABLE_START,  # noqa: E402
                          CHANGED_EXTRA_TOTALS, EXIT, EXTRA_TABLE_END, EXTRA_TABLE_START, EXTRA_TOTALS,
                          FIELD, GLOSSARY_SPOT, HELP, INVALID_CLOSE, LOAN, LOAN_TABLE_END, LOAN_TABLE_START,
                          MENU_ENTRY, MENU_PICTURE_SPOT, RESULT, SCHEDULE_BANNER, SCHEDULE_CLOSE, SCHEDULE_COPY,
                          SCHEDULE_CHANGE_FROM, SCHEDULE_CHANGE_RATE, SCHEDULE_EXTRA, SCHEDULE_SIZE, SCROLL_DOWN,
                          SCROLL_UP, YELLOW, ProgramTest, Window)

POINTER = os.environ.get("TALLIMO_VIRTUAL_POINTER", "build/tests/wayland/tallimo-virtual-pointer")
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/tests/e2e-wayland"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "240"))

APP_ID = "example.morvane.Tallimo"
SIZES = {"main": (678, 385), "help": (558, 460), "about": (306, 204), "invalid": (243, 143),
         "schedule": SCHEDULE_SIZE}
# Bare spots of the help and invalid-entry windows' banners, clear of the labels drawn over them (twips).
HELP_BANNER = (3000, 100, 3000, 300)
INVALID_BANNER = (2000, 100, 1400, 300)
HELP_CLOSE = (7800, 90, 375, 375)  # the help window's "X"
# The press that starts a compositor's move reaches the program, which answers with its request to move; the
# pointer waits that long before it moves on, so that the move follows the whole drag.
MOVE_START_SECONDS = 0.4
# The pointer's pictures of Debian's Adwaita theme at 24 pixels, which the program is told to use, told apart by
# their hotspots (the point of the picture that points), as the program's protocol log shows them: each
# wl_pointer.set_cursor gives the picture's hotspot. Qt sends one only when the picture changes, and sends the
# current one again whenever the pointer enters a window, so the last one is the picture shown.
POINTER_THEME = {"XCURSOR_THEME": "Adwaita", "XCURSOR_SIZE": "24"}
POINTER_PICTURES = {(4, 4): "arrow", (8, 5): "hand", (11, 11): "move", (11, 12): "text beam"}
SET_CURSOR = re.compile(r"-> wl_pointer@\d+\.set_cursor\(\d+, \w+@?\d*, (-?\d+), (-?\d+)\)")
POINTER_INPUT = re.compile(r"wl_pointer@\d+\.(?:enter|motion)\(")
MAIN_WINDOW_PICTURES = {"Compound Interest": "hand", "Exit": "hand", "banner": "move", "menu picture": "arrow",
                        "first field": "text beam"}


def missing_tools():
    tools = ["sway", "swaymsg", "grim", "wtype", "wl-paste", "dbus-daemon", "/usr/bin/convert"]
    if os.geteuid() == 0:
        tools.append("setpriv")
    missing = [tool for tool in tools if not shutil.which(tool)]
    if not POINTER or not os.access(POINTER, os.X_OK):
        missing.append("the virtual pointer (tests/e2e/wayland, which needs libwayland-dev)")
    return missing


class WaylandTest(ProgramTest):
    output = OUTPUT
    platform = "wayland"
    # Each test's log also holds what the program asked of the compositor.
    program_env = {"WAYLAND_DEBUG": "client", **POINTER_THEME}
    maxDiff = None  # a table of pointer pictures is shown whole

    @classmethod
    def setUpClass(cls):
        missing = missing_tools()
        if missing:
            raise AssertionError("missing for the Wayland test: " + ", ".join(missing) + " (tools/dev.sh test "
                                 "installs the packages)")
        start_desktop(cls, SwayDesktop(OUTPUT, os.path.abspath(POINTER)))
        os.environ.pop("DISPLAY", None)
        cls.reader = ScreenReader.of(cls.desktop, ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"))

    def new_window(self, count, kind):
        """The program's window of that kind, told by its size, once the program has count windows and the window is
        on the screen."""
        ids = self.wait_for_windows(count)
        sizes = {i: (info["width"], info["height"]) for i, info in ((i, self.desktop.window_info(i)) for i in ids)}
        window = next((i for i in ids if sizes[i] == SIZES[kind]), None)
        self.assertIsNotNone(window, f"no {kind} window among {sizes}")
        self.desktop.wait_until_drawn(window)
        return Window(self.desktop, window)

    def drag(self, window, handle, by, button=1):
        """Drags a handle by (dx, dy) and returns where the window then is, once it has stopped."""
        self.desktop.drag(window.centre_of(*handle), by, button=button, hold=MOVE_START_SECONDS)
        return self.reader.steady(window.origin, "the window to stop moving")

    def assert_drags(self, window, handle, by):
        start = window.origin()
        self.assertEqual(self.drag(window, handle, by), (start[0] + by[0], start[1] + by[1]))

    def protocol_log(self):
        with open(os.path.join(self.folder, "tallimo.log"), errors="replace") as log:
            return log.read()

    def pointer_pictures(self, spots):
        """The pointer's picture over each of the spots, {name: (window, control)}, visited in turn: what the
        program last set once the pointer's move has reached it and the picture has settled."""
        def picture():
            hotspots = SET_CURSOR.findall(self.protocol_log())
            return POINTER_PICTURES.get(tuple(map(int, hotspots[-1])), f"hotspot {hotspots[-1]}") if hotspots else None

        pictures = {}
        for name, (window, control) in spots.items():
            seen = len(self.protocol_log())
            # From a pixel beside it, so that the pointer moves even where a drag has left it there already.
            x, y = window.centre_of(*control)
            self.desktop.move_pointer(x - 1, y)
            self.desktop.move_pointer(x, y)
            self.reader.wait_for(lambda: POINTER_INPUT.search(self.protocol_log(), seen),
                                 f"the pointer's move over {name} to reach the program")
            pictures[name] = self.reader.steady(picture, f"the pointer's picture over {name}", quiet=0.3)
        return pictures

    def result_reads(self, name, text):
        """Waits until the result field, the push button named after the result caption, shows text."""
        self.reader.wait_for(lambda: any(self.reader.description(field) == text
                                         for field in self.reader.find_all(self.main, "push button", name)),
                             f"the result field '{name}' to read '{text}'")

    # The tests -----------------------------------------------------------------------------------------------------

    def test_main_window_is_a_native_untitled_window_that_the_compositor_centres(self):
        info = self.window.info()
        self.assertEqual((info["shell"], info["app_id"], info["floating"]), ("xdg_shell", APP_ID, True), info)
        self.assertIn(info["name"], ("", None))
        self.assertEqual((info["width"], info["height"]), SIZES["main"])
        self.assertLessEqual(abs(info["x"] + info["width"] / 2 - Desktop.width / 2), 1, info)
        self.assertLessEqual(abs(info["y"] + info["height"] / 2 - Desktop.height / 2), 1, info)

    def test_dragging_the_banner_or_the_menu_moves_the_window_by_the_drag_distance(self):
        for handle, place, by in (("banner", BANNER, (-100, -50)), ("menu", MENU_PICTURE_SPOT, (90, -60))):
            with self.subTest(handle):
                start = self.window.origin()
                self.assertEqual(self.drag(self.window, place, (80, 50), button=3), start, "a right drag")
                self.assert_drags(self.window, place, by)
                self.shot(f"after a left drag on the {handle}")
        # The compositor took the release: the program takes the next click as a click all the same.
        self.click(self.window, MENU_ENTRY[2])
        self.reader.control(self.main, "text", "Principal")
        self.reader.control(self.main, "text", "Compoundings per Year")

    def main_window_spots(self):
        """Where the main window shows the hand, the move pointer, the arrow and the text beam, once a calculator is
        chosen."""
        spots = {"Compound Interest": MENU_ENTRY[2], "Exit": EXIT, "banner": BANNER, "menu picture": MENU_PICTURE_SPOT,
                 "first field": FIELD[1]}
        return {name: (self.window, control) for name, control in spots.items()}

    def test_the_pointer_shows_what_it_is_over_after_each_drag_of_the_main_window(self):
        # The compositor takes the release that ends its move: the program goes on as if the button was let go
        # where the pointer is, so the pointer's picture follows the controls again at once.
        self.click(self.window, MENU_ENTRY[2])
        self.assertEqual(self.pointer_pictures(self.main_window_spots()), MAIN_WINDOW_PICTURES, "before a drag")
        for handle, place, by in (("banner", BANNER, (-100, -50)), ("menu picture", MENU_PICTURE_SPOT, (90, -60))):
            self.assert_drags(self.window, place, by)
            self.assertEqual(self.pointer_pictures(self.main_window_spots()), MAIN_WINDOW_PICTURES,
                             f"after a drag of the {handle}")
            # Only now: a screenshot sends the pointer out of the window, and leaving the window and coming back
            # would hide a picture that the drag left wrong.
            self.shot(f"after a drag of the {handle}")
        # In the sanitizer build, anything wrong with the releases given after the drags is reported at the end.
        self.click(self.window, EXIT)
        self.assertEqual(self.exit_status(), 0)

    def test_the_pointer_shows_what_it_is_over_after_drags_of_the_invalid_entry_and_help_windows(self):
        # The main window goes to the top left, clear of where the compositor puts the other two, so that the
        # pointer can show its pictures too after each of their drags.
        self.assert_drags(self.window, BANNER, (-280, -300))
        self.click(self.window, MENU_ENTRY[3])
        self.click(self.window, RESULT)
        invalid = self.new_window(2, "invalid")
        spots = {"invalid-entry banner": (invalid, INVALID_BANNER), "Close": (invalid, INVALID_CLOSE),
                 **self.main_window_spots()}
        pictures = {"invalid-entry banner": "arrow", "Close": "hand", **MAIN_WINDOW_PICTURES}
        self.assertEqual(self.pointer_pictures(spots), pictures, "before a drag of the invalid-entry window")
        self.assert_drags(invalid, INVALID_BANNER, (-40, 70))
        self.assertEqual(self.pointer_pictures(spots), pictures, "after a drag of the invalid-entry window")
        self.shot("invalid entry moved")  # only now: the pointer goes to the corner, out of the windows
        self.click(invalid, INVALID_CLOSE)
        self.wait_for_windows(1)

        self.click(self.window, HELP)
        helper = self.new_window(2, "help")
        spots = {"help banner": (helper, HELP_BANNER), "Scroll Up": (helper, SCROLL_UP),
                 "Scroll Down": (helper, SCROLL_DOWN), "glossary": (helper, GLOSSARY_SPOT),
                 "the help's X": (helper, HELP_CLOSE), **self.main_window_spots()}
        pictures = {"help banner": "move", "Scroll Up": "hand", "Scroll Down": "hand", "glossary": "arrow",
                    "the help's X": "arrow", **MAIN_WINDOW_PICTURES}
        self.assertEqual(self.pointer_pictures(spots), pictures, "before a drag of the help window")
        self.assert_drags(helper, HELP_BANNER, (60, 30))
        self.assertEqual(self.pointer_pictures(spots), pictures, "after a drag of the help window")
        self.shot("help moved")

    def test_a_calculation_by_pointer_and_keyboard_shows_its_result(self):
        self.click(self.window, MENU_ENTRY[2])
        for row, text in enumerate(["1000", "5", "10", "12"], start=1):
            self.type_into(row, text)
        self.result_reads("Balance", "Click to calculate")
        self.click(self.window, RESULT)
        self.result_reads("Balance", "$ 1,647.01")
        shot = self.shot("result")
        self.assertIn(YELLOW, self.desktop.pixels(shot, *self.window.area_of(*MENU_ENTRY[2])))
        self.assertIn(BLACK, self.desktop.pixels(shot, *self.window.area_of(*RESULT, inset=2)))

    def test_the_help_window_drags_and_scrolls_while_an_arrow_is_held_and_with_the_wheel(self):
        self.click(self.window, HELP)
        help_window = self.reader.wait_window_with(self.app, "label", "Tallimo  Help")
        helper = self.new_window(2, "help")
        self.assert_drags(helper, HELP_BANNER, (60, 30))
        before = self.shot("help moved")
        term = self.reader.control(help_window, "label", "Simple Interest:")
        # Back in its place, as drawn: the help window looks as it did before it scrolled, by the arrows and by the
        # wheel.
        area = helper.area_of(0, 0, 8340, 6870)
        after = self.scroll_help_up_and_back(helper, term)
        self.assertEqual(self.desktop.pixels(after, *area), self.desktop.pixels(before, *area))
        after = self.scroll_help_with_the_wheel(helper, term)
        self.assertEqual(self.desktop.pixels(after, *area), self.desktop.pixels(before, *area))

    def test_the_invalid_entry_window_drags_and_its_close_empties_the_fields(self):
        self.click(self.window, MENU_ENTRY[4])
        for row, text in enumerate(["200000", "0", "360"], start=1):
            self.type_into(row, text)
        self.click(self.window, RESULT)
        self.reader.wait_window_with(self.app, "label", "Error:   Invalid Entry")
        invalid = self.new_window(2, "invalid")
        self.assert_drags(invalid, INVALID_BANNER, (-40, 70))
        self.shot("invalid entry moved")
        self.click(invalid, INVALID_CLOSE)
        self.wait_for_windows(1)
        captions = ["Amount Borrowed", "Interest Rate %", "Number of Payments"]
        self.reader.wait_for(lambda: [self.reader.text(self.reader.control(self.main, "text", caption))
                                      for caption in captions] == ["", "", ""], "the fields to be emptied")

    def test_a_copied_result_and_selected_field_texts_are_offered_until_exit(self):
        self.click(self.window, MENU_ENTRY[2])
        for row, text in enumerate(["1000", "5", "10", "12"], start=1):
            self.type_into(row, text)
        self.click(self.window, RESULT)
        self.result_reads("Balance", "$ 1,647.01")
        # The result field's menu opens with its corner at the pointer; Copy is its only entry.
        x, y = self.window.centre_of(*RESULT)
        self.desktop.click(x, y, button=3)
        # The menu is not in the accessibility tree on Wayland: it is there once its light face covers the spot.
        self.reader.wait_for(lambda: min(self.colour_at(x + 20, y + 10)) > 0xE0, "the result field's menu")
        self.shot("result menu")
        self.desktop.click(x + 20, y + 10)
        self.reader.wait_for(lambda: self.paste() == "$ 1,647.01", "the result on the clipboard")
        # Ctrl+A in a field puts its text on the primary selection; the next field's takes its place.
        for row, text in ((1, "1000"), (2, "5")):
            self.click(self.window, FIELD[row])
            subprocess.run(["wtype", "-M", "ctrl", "a", "-m", "ctrl"], env=self.desktop.env, check=True, timeout=30)
            self.reader.wait_for(lambda: self.paste("--primary") == text, f"{text} on the primary selection")
        self.assertEqual(self.paste(), "$ 1,647.01")
        self.click(self.window, EXIT)
        # In the sanitizer build, a text that the clipboard kept past the end would be reported, and fail the exit.
        self.assertEqual(self.exit_status(), 0)

    def test_the_schedule_opens_by_menu_and_action_reads_copies_drags_takes_an_extra_and_a_rate_change_and_exit_ends_it(
            self):
        self.click(self.window, MENU_ENTRY[4])
        for row, text in enumerate(LOAN, start=1):
            self.type_into(row, text)
        self.click(self.window, RESULT)
        self.result_reads("Loan Payment", "$ 1,199.10")
        # The result field's menu, chosen from by its keys: Schedule… is the entry below Copy.
        x, y = self.window.centre_of(*RESULT)
        self.desktop.click(x, y, button=3)
        self.reader.wait_for(lambda: min(self.colour_at(x + 20, y + 10)) > 0xE0, "the result field's menu")
        subprocess.run(["wtype", "-d", "50", "-k", "Down", "-k", "Down", "-k", "Return"], env=self.desktop.env,
                       check=True, timeout=30)
        schedule = self.new_window(2, "schedule")
        _, accessible = self.schedule_window(2)
        self.shot("schedule")
        rows, columns, cell = self.read_table(accessible)
        self.assertEqual((rows, columns), (360, ["No.", "Payment", "Interest", "Principal", "Balance"]))
        self.assertEqual([cell(0, c) for c in range(5)], ["1", "$ 1,199.10", "$ 1,000.00", "$ 199.10", "$ 199,800.90"])

        self.assert_drags(schedule, SCHEDULE_BANNER, (60, 30))
        self.shot("schedule moved")
        self.assert_schedule_copies(schedule, SCHEDULE_COPY, LOAN_TABLE_START, LOAN_TABLE_END, 361)

        # 200 more each month, typed into its entry: the table, its totals and Copy follow.
        self.click(schedule, SCHEDULE_EXTRA)
        extra = self.reader.wait_for(lambda: next((node for role, name, node in self.schedule_controls(accessible)
                                                   if (role, name) == ("text", "Extra each month")), None),
                                     "the extra each month's field")
        self.reader.wait_for(lambda: self.reader.has_focus(extra), "the extra each month to have the keyboard")
        self.desktop.type("200")
        self.assertEqual(self.schedule_label(accessible, "Paid off with"), EXTRA_TOTALS)
        rows, columns, cell = self.read_table(accessible)
        self.assertEqual((rows, columns[2]), (252, "Extra"))
        self.assertEqual(cell(251, 1), "$ 702.08")
        self.shot("schedule with an extra")
        self.assert_schedule_copies(schedule, SCHEDULE_COPY, EXTRA_TABLE_START, EXTRA_TABLE_END, 253)

        # And 7.5 % from payment 61, typed into the first rate change: the Rate column and the new payment in words.
        for spot, text in ((SCHEDULE_CHANGE_FROM, "61"), (SCHEDULE_CHANGE_RATE, "7.5")):
            self.click(schedule, spot)
            field = self.reader.wait_for(lambda: next((node for role, name, node in self.schedule_controls(accessible)
                                                       if role == "text" and self.reader.has_focus(node)), None),
                                         "a rate change's field to have the keyboard")
            self.assertIn("rate change 1", field.get_name())
            self.desktop.type(text)
            # The keys and the next click come through two connections: the field holds its text before that click.
            self.reader.wait_for(lambda: self.reader.text(field).endswith(text), f"the rate change to hold {text}")
        self.assertEqual(self.schedule_label(accessible, "Payments of"), CHANGED_EXTRA_TOTALS)
        rows, columns, cell = self.read_table(accessible)
        self.assertEqual((rows, columns[1], cell(60, 1), cell(60, 2)), (271, "Rate", "7.5 %", "$ 1,272.21"))
        self.shot("schedule with a rate change")
        self.assert_schedule_copies(schedule, SCHEDULE_COPY, CHANGED_EXTRA_TABLE_START, CHANGED_EXTRA_TABLE_END, 272)
        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)

        # By the result field's action, as a screen reader's user opens it; Exit with it open ends the program.
        self.reader.act(next(field for field in self.reader.find_all(self.main, "push button", "Loan Payment")),
                        "Schedule…")
        self.new_window(2, "schedule")
        self.shot("schedule again")
        self.reader.act(self.reader.control(self.main, "menu item", "Exit"))
        self.assertEqual(self.exit_status(), 0)

    def type_into(self, row, text):
        """Clicks a field and types into it once it has the keyboard, and goes on once the field holds the text. The
        click and the keys come from two clients of the compositor, the test's pointer and wtype's keyboard, which it
        may serve in either order: on a busy machine the keys could otherwise reach the program before the click that
        gives the field the keyboard, or after the next one, and go to another field."""
        self.click(self.window, FIELD[row])

        def field():
            fields = [node for node in self.reader.descendants(self.main)
                      if node.get_role_name() == "text" and self.reader.showing(node)]
            return fields[row - 1] if len(fields) >= row else None

        self.reader.wait_for(lambda: field() is not None and self.reader.has_focus(field()),
                             f"field {row} to have the keyboard")
        self.desktop.type(text)
        self.reader.wait_for(lambda: self.reader.text(field()).endswith(text), f"field {row} to hold {text}")

    def colour_at(self, x, y):
        ppm = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} 1x1", "-"], env=self.desktop.env,
                             capture_output=True, check=True, timeout=60).stdout
        return tuple(ppm[-3:])

    def paste(self, *options):
        return subprocess.run(["wl-paste", "--no-newline", *options], env=self.desktop.env, capture_output=True,
                              text=True, timeout=30).stdout

    def test_moving_the_focus_asks_the_compositor_for_no_activation(self):
        # The focus moves inside the window (clicks into the fields, Tab, a choice of calculator) and between windows
        # (the help window opens, takes the keyboard and closes). The compositor gives the keyboard to the window it
        # activates; the program asks for nothing, since each activation token Qt asks for stays to the end.
        self.click(self.window, MENU_ENTRY[2])
        self.click(self.window, FIELD[1])
        subprocess.run(["wtype", "-d", "30", "-k", "Shift_L", "1000", "-k", "Tab", "5", "-k", "Tab", "10"],
                       env=self.desktop.env, check=True, timeout=30)
        self.reader.wait_for(lambda: self.reader.text(self.reader.control(self.main, "text", "Time in Years")) == "10",
                             "the values in the fields")
        self.click(self.window, MENU_ENTRY[1])
        self.click(self.window, FIELD[2])
        self.click(self.window, HELP)
        helper = self.new_window(2, "help")
        self.click(helper, HELP_CLOSE)
        self.wait_for_windows(1)
        self.click(self.window, FIELD[1])
        self.desktop.type("7")
        self.reader.wait_for(lambda: self.reader.text(self.reader.control(self.main, "text", "Principal")) == "7",
                             "a key in the main window again")
        self.click(self.window, EXIT)
        self.assertEqual(self.exit_status(), 0)
        with open(os.path.join(self.folder, "tallimo.log"), errors="replace") as log:
            conversation = log.read()
        self.assertIn("-> wl_surface@", conversation, "no protocol log: WAYLAND_DEBUG did not reach the program")
        self.assertEqual(conversation.count(".get_activation_token("), 0)

    def test_exit_closes_every_window_and_ends_the_program(self):
        self.click(self.window, HELP)
        self.new_window(2, "help")
        self.click(self.window, ABOUT)
        self.wait_for_windows(3)
        self.shot("help and about open")
        self.click(self.window, EXIT)
        self.assertEqual(self.exit_status(), 0)

    def test_windows_closed_by_the_compositor_close_and_the_last_one_ends_the_program(self):
        # Effective Rate with empty fields makes no rate: the invalid-entry window; then the help and About windows,
        # whose entries no window covers yet.
        self.click(self.window, MENU_ENTRY[3])
        self.click(self.window, RESULT)
        invalid = self.new_window(2, "invalid")
        self.click(self.window, HELP)
        helper = self.new_window(3, "help")
        self.click(self.window, ABOUT)
        about = self.new_window(4, "about")
        self.shot("all four open")
        remaining = [self.window.id, helper.id, about.id, invalid.id]
        while remaining:
            self.assertIsNone(self.program.poll(), f"the program ended with {remaining} still open")
            self.desktop.close_from_outside(remaining.pop(0))
            if remaining:
                self.reader.wait_for(lambda: sorted(self.desktop.windows_of(self.program.pid)) == sorted(remaining),
                                     f"only {remaining} to stay open")
        self.assertEqual(self.exit_status(), 0)


if __name__ == "__main__":
    run_tests(WaylandTest, "Wayland end-to-end test", DEADLINE_SECONDS,
              f"Screenshots of every step, the program's output and the desktop's logs: {OUTPUT}")
