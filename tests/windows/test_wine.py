#!/usr/bin/python3
"""The Windows program end to end under Wine: tallimo.exe as the portable zip carries it, unpacked into a fresh Wine
prefix of the test's own on a private X server, driven with xdotool, its results read back through the clipboard,
and photographed at every step.

    TALLIMO_ZIP=build/win64/tallimo-1.0-windows-x86_64.zip TALLIMO_E2E_OUTPUT=build/win64/tests/e2e-wine \
        python3 tests/windows/test_wine.py

CTest runs it so in the Windows build (the tallimo-windows-e2e test). The screenshots of every step, the program's
output and the desktop's logs go to $TALLIMO_E2E_OUTPUT, one folder per test.
"""

import os
import re
import shutil
import subprocess
import sys
import zipfile

sys.dont_write_bytecode = True  # the source tree stays as it is checked out

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "e2e")]

from desktop import Desktop, run_tests, start_desktop, wait_for  # noqa: E402
from test_tallimo import (ABOUT, BANNER, EXIT, FIELD, HELP, INVALID_CLOSE, LOAN, MENU_ENTRY, RESULT,  # noqa: E402
                          SCHEDULE_BANNER, SCHEDULE_CHANGE_FROM, SCHEDULE_CHANGE_RATE, SCHEDULE_CLOSE, SCHEDULE_COPY,
                          SCHEDULE_EXTRA, SCHEDULE_LINK, SCHEDULE_SAVE, SCHEDULE_SIZE, SCROLL_DOWN, SCROLL_UP,
                          ProgramTest, Window, pixels)
from wine import Prefix, windows_path  # noqa: E402

ZIP = os.path.abspath(os.environ.get("TALLIMO_ZIP", "build/win64/tallimo-1.0-windows-x86_64.zip"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/win64/tests/e2e-wine"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "1080"))
# The Linux build's calc-cases: the tables as the Linux program copies them; and its tallimo-schedule-pdf: the
# schedule's PDF as the Linux program saves it.
LINUX_CALC_CASES = os.environ.get("TALLIMO_LINUX_CALC_CASES", "build/tests/calc-cases/calc-cases")
LINUX_SCHEDULE_PDF = os.environ.get("TALLIMO_LINUX_SCHEDULE_PDF") or "build/tests/tallimo-schedule-pdf"

INTERNATIONAL = r"HKCU\Control Panel\International"
DESKTOP = r"HKCU\Control Panel\Desktop"
FONT_REPLACEMENTS = r"HKCU\Software\Wine\Fonts\Replacements"
# Wine's log of every DLL the program loads, Qt's plugins among them, in the program's output.
LOADED_DLLS = {"WINEDEBUG": "-all,+loaddll"}
# The main window's and the help window's outer sizes: the client areas and a one-pixel border.
MAIN_SIZE = (pixels(10140) + 2, pixels(5745) + 2)
HELP_SIZE = (pixels(8340) + 2, pixels(6870) + 2)
ABOUT_SIZE = (pixels(4560) + 2, pixels(3030) + 2)
# The help's and the About window's "X", and the About window's version, "1.0" in Arial Narrow.
HELP_X, ABOUT_X = (7800, 90, 375, 375), (4120, 80, 375, 375)
ABOUT_VERSION = (3480, 600, 735, 375)
LIGHT_YELLOW = (0xFF, 0xFF, 0x80)  # the help's column of terms
HELP_BANNER_SPOT = (3000, 60, 4000, 400)  # a bare part of the help's banner, between its title and its "X"
HELP_CLOSE = (7800, 90, 375, 375)


def linux_table(entry, fields, entries=None, changes=()):
    """The rows of the table behind the result of the calculator of that menu entry as the Linux build's calculation
    library copies them (the plain cells that calc-cases writes for it, kind 5 to 9, under English (United States)
    settings), with the what-if entries when given (extra each month, from, one-time extra, with, deposit, within)
    and the rate changes (from, rate and over of each): what the Windows program must copy."""
    what_if = [] if entries is None else entries + [""] * (6 - len(entries))
    for change in changes:
        what_if += list(change)
    case = "\t".join([str(entry - 1 + 5), ".", ",", "3", "3", "1", "1"] + fields + [""] * (4 - len(fields))
                     + what_if) + "\n"
    written = subprocess.run([LINUX_CALC_CASES], input=case, capture_output=True, text=True, check=True,
                             timeout=60).stdout.rstrip("\n")
    plain = written.split("\t")[1]
    return plain.encode().decode("unicode_escape")


def pdf_text(pdf):
    """A PDF's text as pdftotext reads it off its pages, each line's runs of spaces made one: what two documents of
    the same schedule share, wherever a reader's layout puts the spaces between the columns."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True,
                          timeout=60).stdout
    return [" ".join(line.split()) for line in text.splitlines()]


class WineDesktop(Desktop):
    """The private X server alone: Windows programs under Wine use neither D-Bus nor the accessibility bus."""

    def start(self):
        os.chmod(self.runtime_dir, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self._start_display()


def start_wine(test_class, output):
    """Gives test_class a private X server and a fresh Wine prefix on it, both ended when the class is done."""
    start_desktop(test_class, WineDesktop(output))
    test_class.prefix = Prefix(os.path.join(output, "prefix"), test_class.desktop.env).make()
    test_class.addClassCleanup(test_class.prefix.kill)


class WineTest(ProgramTest):
    output = OUTPUT

    @classmethod
    def setUpClass(cls):
        start_wine(cls, OUTPUT)
        with zipfile.ZipFile(ZIP) as archive:
            archive.extractall(os.path.join(OUTPUT, "unpacked"))
        found = [os.path.join(root, "tallimo.exe") for root, _, files in os.walk(os.path.join(OUTPUT, "unpacked"))
                 if "tallimo.exe" in files]
        cls.exe = found[0]

    def setUp(self):
        self.folder = os.path.join(self.output, self.id().split(".")[-1])
        os.makedirs(self.folder)
        self.step = 0
        self.start()

    def start(self, exe=None, env=None):
        self.log = os.path.join(self.folder, "tallimo.log")
        self.program = self.desktop.spawn(["wine", windows_path(exe or self.exe)], self.log,
                                          env={**self.prefix.env, **(env or {})})
        self.addCleanup(self.desktop.end, self.program)
        self.window = Window(self.desktop, self.wait_for_windows(1, timeout=60)[0])
        self.shot("started")

    def wait_for_windows(self, count, timeout=20):
        def mapped():
            found = self.desktop.windows_of(self.program.pid)
            return found if len(found) == count else None

        return wait_for(mapped, timeout, f"{count} mapped window(s) of the program")

    def other_window(self, count):
        return Window(self.desktop, next(i for i in self.wait_for_windows(count) if i != self.window.id))

    def area(self, window, control, shot, inset=0):
        """The pixels of a control's box in a screenshot, in reading order: what two screenshots compare."""
        x, y, width, height = window.area_of(*control, inset=inset)
        return subprocess.run([self.desktop.CONVERT, shot, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8",
                               "rgb:-"], capture_output=True, check=True, timeout=60).stdout

    def choose(self, entry, fields):
        self.click(self.window, MENU_ENTRY[entry])
        for row, text in enumerate(fields, start=1):
            self.click(self.window, FIELD[row])
            self.desktop.type(text)

    def result(self):
        """The result field's whole text, as its right-click Copy puts it on the clipboard. Wine's clipboard outlives
        the program, so what an earlier step copied is still there until the Copy arrives: the clipboard is given a
        text of the test's own first, and the result is what takes its place."""
        before = "nothing copied yet"
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=before, text=True, env=self.desktop.env,
                       check=True, timeout=30)
        wait_for(lambda: self.clipboard() == before, 20, "the clipboard to be the test's")
        self.click(self.window, RESULT, button=3)
        menu = self.other_window(2)
        self.shot("copy menu")
        info = menu.info()
        # Copy is the menu's first entry of two, above Schedule….
        self.desktop.click(info["x"] + info["width"] // 2, info["y"] + info["height"] // 4)
        self.wait_for_windows(1)
        return wait_for(lambda: (lambda text: text if text and text != before else None)(self.clipboard()), 20,
                        "the copied result")

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.desktop.env, capture_output=True,
                              text=True, timeout=30).stdout

    def calculate(self, entry, fields):
        self.choose(entry, fields)
        self.click(self.window, RESULT)
        self.shot("calculated")
        return self.result()

    def exit(self):
        self.click(self.window, EXIT)
        self.assertEqual(self.exit_status(), 0)

    def restart(self, **options):
        self.exit()
        self.start(**options)

    def window_pixels(self, window, size, what, masked=()):
        """A whole window's pixels once the screen has settled, with the given controls painted over (a field's
        blinking text cursor would make two screenshots differ)."""
        def grab():
            x, y = window.origin()
            command = [self.desktop.CONVERT, self.shot(what), "-crop", f"{size[0]}x{size[1]}+{x}+{y}", "+repage",
                       "-fill", "magenta"]
            for control in masked:
                left, top, width, height = window.area_of(*control)
                command += ["-draw", f"rectangle {left - x},{top - y} {left - x + width - 1},{top - y + height - 1}"]
            return subprocess.run(command + ["-depth", "8", "rgb:-"], capture_output=True, check=True,
                                  timeout=60).stdout

        def same_twice():
            first = grab()
            return first if first == grab() else None

        return wait_for(same_twice, 20, f"the screen to settle: {what}")

    def open_about(self):
        self.click(self.window, ABOUT)
        about = self.other_window(2)
        wait_for(lambda: about.info()["width"] == ABOUT_SIZE[0], 20, "the About window")
        return about

    def close(self, window, x):
        self.click(window, x)
        self.wait_for_windows(1)

    # The tests -----------------------------------------------------------------------------------------------------

    def test_main_window_is_centred_at_its_size_untitled_with_its_icon(self):
        info = self.window.info()
        self.assertEqual((info["width"], info["height"]), MAIN_SIZE)
        self.assertEqual((info["x"], info["y"]),
                         ((Desktop.width - MAIN_SIZE[0]) // 2, (Desktop.height - MAIN_SIZE[1]) // 2))
        # Wine tells the desktop the window's title and icon as Windows' task bar shows them.
        for title in ("_NET_WM_NAME", "WM_NAME"):
            self.assertIn(self.desktop.window_property(self.window.id, title), (None, '""'), title)
        self.assertIsNotNone(self.desktop.window_property(self.window.id, "_NET_WM_ICON"))
        self.exit()

    def test_each_calculation_shows_its_result_to_the_cent(self):
        for entry, fields, expected in (
                (2, ["1000", "5", "10", "12"], "$ 1,647.01"),
                (2, ["1000", "2", "1e3", "4"], "$ 461,580,045,923.84"),
                (3, ["5", "12"], "5.1162 %"),
                (2, ["854974.56", "23", "43", "12"], "$ 15,363,213,379.93")):
            with self.subTest(fields=fields):
                self.assertEqual(self.calculate(entry, fields), expected)
        self.exit()

    def test_dragging_the_banner_moves_the_window_by_the_drag_distance(self):
        start = self.window.origin()
        self.desktop.drag(self.window.centre_of(*BANNER), (-100, -50))
        moved = (start[0] - 100, start[1] - 50)
        wait_for(lambda: self.window.origin() == moved, 20, f"the window to move to {moved}")
        self.shot("dragged")
        self.exit()

    def test_help_scrolls_while_an_arrow_is_held_and_comes_back(self):
        self.click(self.window, HELP)
        helper = self.other_window(2)
        info = helper.info()
        self.assertEqual((info["width"], info["height"]), HELP_SIZE)
        glossary = (100, 480, 7800, 6375)
        # Wine maps the window before it draws it, and until then the screen shows there what was behind it: the
        # help is drawn once its terms' light yellow shows, and two screenshots agree.
        def drawn():
            shot = self.shot("help")
            if LIGHT_YELLOW not in self.desktop.pixels(shot, *helper.area_of(*glossary)):
                return None
            pixels = self.area(helper, glossary, shot)
            return pixels if pixels == self.area(helper, glossary, self.shot("help")) else None

        first = wait_for(drawn, 20, "the help to be drawn")

        # A button left down by a failed step would spoil the clicks of the tests that follow.
        self.desktop.move_pointer(*helper.centre_of(*SCROLL_UP))
        self.desktop.press()
        try:
            wait_for(lambda: self.area(helper, glossary, self.shot("scrolling up")) != first, 20,
                     "the help to scroll")
        finally:
            self.desktop.release()

        # Scroll Down, held, brings the content back to its first place and stops there.
        self.desktop.move_pointer(*helper.centre_of(*SCROLL_DOWN))
        self.desktop.press()
        try:
            wait_for(lambda: self.area(helper, glossary, self.shot("scrolling down")) == first, 30,
                     "the help to come back")
        finally:
            self.desktop.release()
        self.exit()

    def steady(self, window, controls, what):
        """The controls' pixels once two screenshots a moment apart show the same."""
        def same_twice():
            first = [self.area(window, control, self.shot(what)) for control in controls]
            return first if first == [self.area(window, control, self.shot(what)) for control in controls] else None

        return wait_for(same_twice, 20, f"the screen to settle: {what}")

    def test_the_invalid_entry_window_closes_and_empties_the_fields(self):
        # The fields that keep no text cursor at the end, and the result field.
        controls = [FIELD[1], FIELD[2], RESULT]
        welcome = self.steady(self.window, controls, "started")
        self.choose(4, [])

        def shown():
            now = self.steady(self.window, controls, "chosen")
            return now if now != welcome else None

        empty = wait_for(shown, 20, "the loan's fields to show")
        self.choose(4, ["1000", "0", "12"])
        self.click(self.window, RESULT)  # a loan at 0 %: invalid entry
        invalid = self.other_window(2)
        self.shot("invalid entry")
        self.click(invalid, INVALID_CLOSE)
        self.wait_for_windows(1)
        wait_for(lambda: self.steady(self.window, controls, "closed") == empty, 20, "the fields to be emptied")
        self.exit()

    def test_results_follow_the_regional_settings(self):
        # Decimal comma, grouping dot in groups of 3 and then 2, no leading zero, negatives in parentheses.
        self.click(self.window, EXIT)
        self.exit_status()
        settings = {"sDecimal": ",", "sThousand": ".", "sGrouping": "3;2;0", "iLZero": "0", "iNegNumber": "0"}
        for name, value in settings.items():
            self.prefix.set_value(INTERNATIONAL, name, value)
            self.addCleanup(self.prefix.delete_value, INTERNATIONAL, name)
        self.start()
        self.assertEqual(self.calculate(2, ["1000000", "5", "10", "12"]), "$ 16.47.009,50")
        self.assertEqual(self.calculate(1, ["-1", "50", "1"]), "$ (,50)")
        self.exit()

    def test_the_schedule_copies_the_same_table_as_linux_with_an_extra_and_a_rate_change_too(self):
        self.assertEqual(self.calculate(4, LOAN), "$ 1,199.10")
        self.click(self.window, SCHEDULE_LINK)
        schedule = self.other_window(2)
        info = schedule.info()
        self.assertEqual((info["width"], info["height"]), SCHEDULE_SIZE)
        self.assertEqual((info["x"], info["y"]),
                         ((Desktop.width - SCHEDULE_SIZE[0]) // 2, (Desktop.height - SCHEDULE_SIZE[1]) // 2))
        self.steady(schedule, [SCHEDULE_COPY, SCHEDULE_CLOSE], "schedule")
        self.click(schedule, SCHEDULE_COPY)
        copied = wait_for(lambda: (lambda text: text if text.startswith("No.") else None)(self.clipboard()), 20,
                          "the table on the clipboard")
        self.assertEqual(copied, "No.\tPayment\tInterest\tPrincipal\tBalance\n" + linux_table(4, LOAN))

        # 200 more each month, typed into its entry: the new table, with its Extra column, is the Linux build's too.
        self.click(schedule, SCHEDULE_EXTRA)
        self.desktop.type("200")
        self.click(schedule, SCHEDULE_COPY)
        copied = wait_for(lambda: (lambda text: text if "Extra" in text else None)(self.clipboard()), 20,
                          "the table with the extra on the clipboard")
        self.shot("schedule with an extra")
        self.assertEqual(copied, "No.\tPayment\tExtra\tInterest\tPrincipal\tBalance\n"
                         + linux_table(4, LOAN, ["200"]))

        # And 7.5 % from payment 61, typed into the first rate change: the table with its Rate column is the Linux
        # build's too.
        self.click(schedule, SCHEDULE_CHANGE_FROM)
        self.desktop.type("61")
        self.click(schedule, SCHEDULE_CHANGE_RATE)
        self.desktop.type("7.5")
        self.click(schedule, SCHEDULE_COPY)
        copied = wait_for(lambda: (lambda text: text if "Rate" in text else None)(self.clipboard()), 20,
                          "the table with the rate change on the clipboard")
        self.shot("schedule with a rate change")
        self.assertEqual(copied, "No.\tRate\tPayment\tExtra\tInterest\tPrincipal\tBalance\n"
                         + linux_table(4, LOAN, ["200"], [("61", "7.5", "")]))

        # Dragged by its banner, it moves by the distance dragged; closed, it leaves the main window to Exit.
        start = schedule.origin()
        self.desktop.drag(schedule.centre_of(*SCHEDULE_BANNER), (-100, -50))
        moved = (start[0] - 100, start[1] - 50)
        wait_for(lambda: schedule.origin() == moved, 20, f"the schedule to move to {moved}")
        self.shot("schedule dragged")
        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)
        self.exit()

    def save_pdf(self, schedule, name, proposed):
        """Saves the schedule's PDF under the name in the test's folder, from Windows' own file dialog (Wine's), whose
        field has the keyboard and proposes the name given; gives the file's path."""
        # What the clipboard held before (an earlier save's name) is not taken for the name proposed.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="left from before", text=True,
                       env=self.desktop.env, check=True, timeout=30)
        wait_for(lambda: self.clipboard() == "left from before", 20, "the clipboard to change hands")
        self.click(schedule, SCHEDULE_SAVE)
        # Windows' own file dialog (Wine's), proposing the schedule's name in its field, which has the keyboard.
        dialog = Window(self.desktop, wait_for(
            lambda: next((i for i in self.wait_for_windows(3) if i not in (self.window.id, schedule.id)), None),
            30, "the file dialog"))
        self.desktop.xdotool("windowfocus", "--sync", dialog.id)
        # The field's whole text, selected from its start to its end, copied and then typed over.
        def copied():
            self.desktop.xdotool("key", "Home", "shift+End", "ctrl+c")
            text = self.clipboard()
            return text if text.startswith("Loan") else None

        self.assertEqual(wait_for(copied, 30, "the proposed name on the clipboard"), proposed)
        self.shot(f"file dialog for {name}")
        saved = os.path.join(self.folder, name)
        self.desktop.type(windows_path(saved))
        self.desktop.xdotool("key", "Return")
        self.wait_for_windows(2)
        wait_for(lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0, 30, "the PDF to be written")
        self.shot(f"saved {name}")
        return saved

    def linux_pdf(self, name, *arguments):
        """The schedule's PDF of those entries as the Linux build writes it, in the test's folder."""
        linux = os.path.join(self.folder, name)
        subprocess.run([LINUX_SCHEDULE_PDF, *arguments, linux], env={**os.environ, "LC_ALL": "en_US.UTF-8"},
                       capture_output=True, check=True, timeout=120)
        return linux

    def test_the_schedule_saves_a_pdf_whose_text_is_the_linux_one(self):
        self.assertEqual(self.calculate(4, LOAN), "$ 1,199.10")
        self.click(self.window, SCHEDULE_LINK)
        schedule = self.other_window(2)
        self.steady(schedule, [SCHEDULE_SAVE, SCHEDULE_CLOSE], "schedule")
        saved = self.save_pdf(schedule, "schedule.pdf", "Loan 200,000 at 6 % over 360 payments.pdf")
        windows_text, linux_text = pdf_text(saved), pdf_text(self.linux_pdf("linux.pdf", "4", *LOAN))
        self.assertTrue(any(line.endswith("Page 1 of 9") for line in windows_text), windows_text[:60])
        self.assertEqual(windows_text, linux_text)

        # With 7.5 % from payment 61: named by its change, and its totals in words, heading and Rate column the
        # Linux build's.
        self.click(schedule, SCHEDULE_CHANGE_FROM)
        self.desktop.type("61")
        self.click(schedule, SCHEDULE_CHANGE_RATE)
        self.desktop.type("7.5")
        saved = self.save_pdf(schedule, "changed.pdf",
                              "Loan 200,000 at 6 % over 360 payments, 7.5 % from payment 61.pdf")
        windows_text = pdf_text(saved)
        self.assertIn("Payments of $ 1,199.10, then $ 1,375.33 from payment 61: $ 284,542.80 of interest, $ 52,865.76 "
                      "more than as agreed.", windows_text)
        self.assertEqual(windows_text, pdf_text(self.linux_pdf("linux-changed.pdf", "4", *LOAN, "Text7=61",
                                                               "Text8=7.5")))
        self.click(schedule, SCHEDULE_CLOSE)
        self.wait_for_windows(1)
        self.exit()

    def test_scaled_screens_draw_the_windows_larger(self):
        self.click(self.window, EXIT)
        self.exit_status()
        self.addCleanup(self.prefix.delete_value, DESKTOP, "LogPixels")
        for dpi in (120, 144):
            with self.subTest(dpi=dpi):
                self.prefix.set_value(DESKTOP, "LogPixels", str(dpi), kind="REG_DWORD")
                self.start()
                info = self.window.info()
                scale = dpi / 96
                self.assertLessEqual(abs(info["width"] - MAIN_SIZE[0] * scale), 2, info)
                self.assertLessEqual(abs(info["height"] - MAIN_SIZE[1] * scale), 2, info)

                def click(control):
                    left, top, width, height = control
                    self.desktop.click(info["x"] + round((1 + (left + width / 2) / 15) * scale),
                                       info["y"] + round((1 + (top + height / 2) / 15) * scale))

                click(HELP)
                self.other_window(2)
                self.shot(f"{dpi} dpi with help")
                click(EXIT)
                self.assertEqual(self.exit_status(), 0)

    def looks(self):
        """Every window of the program as drawn: the main window with a result, the About window and the help."""
        drawn = {}
        self.choose(2, ["1000", "5", "10", "12"])
        self.click(self.window, RESULT)
        drawn["main window"] = self.window_pixels(self.window, MAIN_SIZE, "calculated", masked=[FIELD[4]])
        self.click(self.window, RESULT, button=3)
        menu = self.other_window(2)
        info = menu.info()
        drawn["menu"] = self.window_pixels(menu, (info["width"], info["height"]), "copy menu")
        self.desktop.xdotool("key", "Escape")
        self.wait_for_windows(1)
        about = self.open_about()
        drawn["About"] = self.window_pixels(about, ABOUT_SIZE, "about")
        self.close(about, ABOUT_X)
        self.click(self.window, HELP)
        helper = self.other_window(2)
        wait_for(lambda: LIGHT_YELLOW in self.desktop.pixels(self.shot("help"), *helper.area_of(100, 480, 2600, 6375)),
                 20, "the help to be drawn")
        drawn["help"] = self.window_pixels(helper, HELP_SIZE, "help")
        self.close(helper, HELP_X)
        return drawn

    def test_qt_loads_the_windows_style_and_its_menu_still_copies(self):
        self.restart(env=LOADED_DLLS)
        self.assertEqual(self.calculate(2, ["1000", "5", "10", "12"]), "$ 1,647.01")
        self.exit()
        # Qt loads a style plugin only to make the style that the Windows platform asks for first.
        with open(self.log, errors="replace") as log:
            plugins = re.findall(r'Loaded L"[^"]*\\\\(platforms|styles)\\\\([^"]+)"', log.read())
        self.assertIn(("styles", "qwindowsvistastyle.dll"), [(kind, name.lower()) for kind, name in plugins])

    def test_the_windows_style_draws_qt_own_menu_and_leaves_the_windows_as_they_were(self):
        # The same program without the style draws with Qt's plain built-in style.
        unstyled = os.path.join(self.folder, "unstyled")
        shutil.copytree(os.path.dirname(self.exe), unstyled, ignore=shutil.ignore_patterns("styles"))
        styled = self.looks()
        self.restart(exe=os.path.join(unstyled, "tallimo.exe"))
        plain = self.looks()
        self.exit()
        self.assertTrue(styled.pop("menu") != plain.pop("menu"), "the result's menu is drawn alike without the style")
        for window, drawn in plain.items():
            with self.subTest(window=window):
                self.assertTrue(drawn == styled[window], f"the {window} is drawn otherwise in the Windows style")

    def version_pixels(self):
        about = self.open_about()
        version = self.window_pixels(about, ABOUT_SIZE, "about")
        x, y, width, height = about.area_of(*ABOUT_VERSION)
        ink = [pixel for pixel in self.desktop.pixels(self.shot("about"), x, y, width, height) if max(pixel) < 0x80]
        self.assertTrue(ink, "the About window shows no version")
        self.close(about, ABOUT_X)
        return version

    def test_the_version_is_drawn_in_a_sans_face_where_arial_narrow_is_missing(self):
        # The prefix draws Arial Narrow in Liberation Sans Narrow, its metric twin; without that face the program
        # asks for the twin itself, so the About window looks the same.
        with_arial_narrow = self.version_pixels()
        self.exit()
        self.prefix.delete_value(FONT_REPLACEMENTS, "Arial Narrow")
        self.addCleanup(self.prefix.set_value, FONT_REPLACEMENTS, "Arial Narrow", "Liberation Sans Narrow")
        self.start()
        self.assertTrue(self.version_pixels() == with_arial_narrow,
                        "without Arial Narrow the About window is drawn otherwise (the version in another face)")
        self.exit()


    def text_in(self, window, control, shot, inset=0):
        """The ink of the text in a control, as a screenshot shows it."""
        return ink(self.area(window, control, shot, inset), *window.area_of(*control, inset=inset)[2:])

    def context_menu_width(self):
        """How wide Qt draws a field's context menu, which holds Qt's own words."""
        self.click(self.window, FIELD[1], button=3)
        menu = self.other_window(2)
        self.shot("context menu")
        width = menu.info()["width"]
        self.desktop.xdotool("key", "Escape")
        self.wait_for_windows(1)
        return width

    def test_a_german_user_locale_shows_german_texts(self):
        # The menu and Qt's own words in English first, with Compound Interest's four fields shown.
        self.choose(2, [])
        shot = self.shot("English")
        english = [self.text_in(self.window, MENU_ENTRY[entry], shot) for entry in range(1, 6)]
        english_menu = self.context_menu_width()
        self.click(self.window, EXIT)
        self.exit_status()

        # Wine takes the user's locale, and with it the language of the windows, from the C library's locale of
        # LC_ALL: a German one, made for the test.
        locales = os.path.join(self.output, "locales")
        if not os.path.isdir(os.path.join(locales, "de_DE.UTF-8")):
            os.makedirs(locales, exist_ok=True)
            subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(locales, "de_DE.UTF-8")],
                           check=True, capture_output=True, timeout=120)
        self.start(env=dict(LOCPATH=locales, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8"))
        self.choose(2, [])
        shot = self.shot("German")
        for entry, word in zip(range(1, 6), english):
            with self.subTest(entry=entry):
                self.assertLess(likeness(self.text_in(self.window, MENU_ENTRY[entry], shot), word), 0.6,
                                "the same word as in English")

        # Qt's own words are German too: the same context menu, wider for its longer words.
        self.assertGreater(self.context_menu_width(), english_menu + 20)

        # The help's terms read as their German words do when typed into the fields: the same letters in the same
        # font, the terms black on their yellow column (its lines of text, top to bottom), the fields' dark grey on
        # white. The help is dragged aside, off the fields.
        self.click(self.window, HELP)
        helper = self.other_window(2)
        column = (100, 525, 2600, 6345)
        wait_for(lambda: LIGHT_YELLOW in self.desktop.pixels(self.shot("help"), *helper.area_of(*column)), 20,
                 "the help to be drawn")
        start = helper.origin()
        self.desktop.drag(helper.centre_of(*HELP_BANNER_SPOT), (-300, 0))
        wait_for(lambda: helper.origin() == (start[0] - 300, start[1]), 20, "the help to move aside")
        terms = ["Einfacher Zins:", "Zinseszins:", "Effektivzins:", "Ratenkredit:", "Restschuld:"]
        # Three at a time, in the first three fields; the fourth then takes the text cursor away from them.
        for first in (0, 3):
            batch = terms[first:first + 3]
            for row, term in enumerate(batch, start=1):
                self.click(self.window, FIELD[row])
                self.desktop.xdotool("key", "ctrl+a")
                self.desktop.type(term)
            self.click(self.window, FIELD[4])
            shot = self.shot("typed " + " ".join(batch))
            lines_shown = text_lines(self.area(helper, column, shot), *helper.area_of(*column)[2:])
            for row, term in enumerate(batch, start=1):
                with self.subTest(term):
                    typed = self.text_in(self.window, FIELD[row], shot, inset=2)
                    self.assertGreater(likeness(lines_shown[first + row - 1], typed), 0.8)
        # The help, aside, covers Exit.
        self.click(helper, HELP_CLOSE)
        self.wait_for_windows(1)
        self.exit()


def ink_mask(rgb, width, height):
    """Where an area of pixels (bytes of red, green and blue) holds the ink of text: the pixels whose brightness lies
    more than halfway from the area's background, its most common brightness, towards the text, the farthest."""
    brightness = [[0.299 * rgb[i] + 0.587 * rgb[i + 1] + 0.114 * rgb[i + 2]
                   for i in range(3 * y * width, 3 * (y + 1) * width, 3)] for y in range(height)]
    every = sorted(value for row in brightness for value in row)
    background = every[len(every) // 2]
    text = max(every[0], every[-1], key=lambda value: abs(value - background))
    halfway = (background + text) / 2
    return [[(value > halfway) == (text > background) for value in row] for row in brightness]


def cut(rows):
    """Rows of booleans cut to the box of their ink; empty when there is none."""
    ys = [y for y, row in enumerate(rows) if any(row)]
    if not ys:
        return ()
    xs = [x for x in range(len(rows[0])) if any(row[x] for row in rows)]
    return tuple(tuple(rows[y][xs[0]:xs[-1] + 1]) for y in range(ys[0], ys[-1] + 1))


def ink(rgb, width, height):
    """The ink of the text in an area of pixels, cut to its box."""
    return cut(ink_mask(rgb, width, height))


def text_lines(rgb, width, height):
    """The lines of text in an area of pixels, top to bottom, each cut to its box: the runs of rows with ink."""
    rows = ink_mask(rgb, width, height)
    found, start = [], None
    for y, row in enumerate(rows + [[False] * width]):
        if any(row) and start is None:
            start = y
        elif not any(row) and start is not None:
            found.append(cut(rows[start:y]))
            start = None
    return found


def likeness(a, b):
    """How alike two inks are, laid one on the other from their top-left corners: the share of all their ink that
    both have."""
    if not a or not b:
        return 0
    height, width = max(len(a), len(b)), max(len(a[0]), len(b[0]))
    at = lambda rows, x, y: y < len(rows) and x < len(rows[0]) and rows[y][x]
    both = sum(at(a, x, y) and at(b, x, y) for y in range(height) for x in range(width))
    either = sum(at(a, x, y) or at(b, x, y) for y in range(height) for x in range(width))
    return both / either


if __name__ == "__main__":
    run_tests(WineTest, "Windows end-to-end test", DEADLINE_SECONDS,
              f"Screenshots of every step, the program's output and Wine's logs: {OUTPUT}")
