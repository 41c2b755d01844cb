#!/usr/bin/python3
"""Every text of Tallimo's five windows can be read under the desktop's light, dark and high-contrast themes, on a
real X server: the program follows the GTK theme through Qt's GTK platform theme (qt6-gtk-platformtheme, with the
themes of gnome-themes-extra), its windows are photographed, and the contrast of each text's glyphs with what lies
behind them is measured on the pixels (WCAG 2; at least 4.5:1).

    TALLIMO=build/app/tallimo TALLIMO_E2E_OUTPUT=build/tests/e2e-themes python3 tests/e2e/test_themes.py

Each window's screenshot under each theme and the table of measured ratios go to $TALLIMO_E2E_OUTPUT.
"""

import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, run_tests, start_desktop, wait_for  # noqa: E402
from test_tallimo import (ABOUT, FIELD, HELP, INVALID_CLOSE, MENU_ENTRY, RESULT, SCHEDULE_CLOSE,  # noqa: E402
                          SCHEDULE_COPY, SCHEDULE_LINK, SCHEDULE_PRINT, SCHEDULE_SAVE, Window)

PROGRAM = os.path.abspath(os.environ.get("TALLIMO", "build/app/tallimo"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/tests/e2e-themes"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "240"))

# GTK's themes by the name GTK_THEME takes.
THEMES = {"light": "Adwaita", "dark": "Adwaita:dark", "high contrast": "HighContrast"}
READABLE = 4.5

# The texts drawn in the system's colours, each by its place in twips and the width of its border in pixels, which
# is left out of the measure.
TEXTS = {
    "main": {f"Text{row}": (FIELD[row], 1) for row in range(1, 5)},
    "help": {
        "Label1": ((240, 120, 1935, 255), 0), "Label6": ((7800, 90, 375, 375), 2),
        "Label2": ((960, 1080, 1695, 255), 0), "Label3": ((600, 1920, 2055, 255), 0),
        "Label9": ((1080, 3000, 1575, 255), 0), "Label7": ((840, 4200, 1575, 255), 0),
        "Label11": ((480, 5400, 1935, 255), 0), "Label13": ((960, 6360, 1695, 255), 0),
        "Label4": ((3000, 1080, 2655, 255), 0), "Label5": ((3000, 1920, 4215, 735), 0),
        "Label10": ((3000, 3000, 4215, 735), 0), "Label8": ((3000, 4200, 4095, 975), 0),
        "Label12": ((3000, 5400, 4455, 495), 0), "Label14": ((3000, 6360, 4335, 495), 0),
    },
    "about": {
        "Label1": ((1320, 360, 2415, 735), 0), "Label2": ((3480, 600, 735, 375), 0),
        "Label3": ((720, 1200, 3015, 615), 0), "Label5": ((840, 1920, 2535, 255), 0),
        "Label4": ((0, 2280, 4560, 735), 0), "Label6": ((4120, 80, 375, 375), 2),
    },
    "invalid": {
        "Label1": ((240, 120, 1455, 255), 0), "Label3": ((720, 1080, 2055, 255), 0),
        "Label2": (INVALID_CLOSE, 1),
    },
    "schedule": {
        "Label1": ((240, 120, 4935, 300), 0), "Label2": ((240, 660, 10620, 255), 0),
        "Label3": ((240, 960, 10620, 495), 0), "Label4": ((240, 6270, 4590, 690), 0),
        "Label13": ((240, 1605, 1905, 255), 0),
        "Button1": (SCHEDULE_COPY, 2), "Button3": (SCHEDULE_SAVE, 2), "Button4": (SCHEDULE_PRINT, 2),
        "Button2": (SCHEDULE_CLOSE, 2),
    },
}
HELP_CLOSE = (7800, 90, 375, 375)
ABOUT_CLOSE = (4120, 80, 375, 375)


# The measure -----------------------------------------------------------------------------------------------------

def luminance(colour):
    """The relative luminance of an sRGB colour (r, g, b of 0 to 255), by WCAG 2."""
    def linear(component):
        c = component / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def otsu_threshold(values):
    """The luminance that best splits the values into two groups (Otsu's method over 256 steps)."""
    histogram = [0] * 256
    for value in values:
        histogram[min(255, int(value * 255))] += 1
    total = len(values)
    weighted_sum = sum(i * count for i, count in enumerate(histogram))
    below = below_sum = 0
    best, threshold = -1.0, 0
    for i, count in enumerate(histogram):
        below += count
        if below == 0 or below == total:
            continue
        below_sum += i * count
        mean_below = below_sum / below
        mean_above = (weighted_sum - below_sum) / (total - below)
        between = below * (total - below) * (mean_below - mean_above) ** 2
        if between > best:
            best, threshold = between, i
    return (threshold + 0.5) / 255


def coverage(pixel, glyph, behind):
    """How much of a pixel the glyph covers, 0 to 1, by the colour component in which glyph and background differ
    most."""
    p, g, b = max(zip(pixel, glyph, behind), key=lambda c: abs(c[1] - c[2]))
    return 1.0 if g == b else (p - b) / (g - b)


def measure(rows):
    """The contrast of the text in a box of pixels (rows of (r, g, b)) with what lies behind its glyphs.

    The pixels split by luminance into the text and its background, the smaller group being the text; the text's
    colour is its pixel that stands out most. What lies behind a glyph pixel is the nearest background pixel in its
    row that does not touch the text (so not an edge blending into it). The ratio is the least contrast of the
    text's colour with what lies behind the glyphs' cores, the pixels they cover at least three quarters of.
    Gives (ratio, text colour)."""
    height, width = len(rows), len(rows[0])
    lum = [[luminance(p) for p in row] for row in rows]
    threshold = otsu_threshold([v for row in lum for v in row])
    dark = sum(v <= threshold for row in lum for v in row)
    text_is_dark = dark <= width * height - dark
    is_text = [[(v <= threshold) == text_is_dark for v in row] for row in lum]
    if not any(any(row) for row in is_text):
        return 1.0, None
    # The background proper: pixels that neither are nor touch the text.
    clear = [[not any(is_text[j][i] for j in range(max(0, y - 1), min(height, y + 2))
                      for i in range(max(0, x - 1), min(width, x + 2)))
              for x in range(width)] for y in range(height)]
    counts = {}
    for y in range(height):
        for x in range(width):
            if clear[y][x]:
                counts[rows[y][x]] = counts.get(rows[y][x], 0) + 1
    usual = max(counts, key=counts.get) if counts else None

    def behind(x, y):
        for step in range(1, width):
            for i in (x - step, x + step):
                if 0 <= i < width and clear[y][i]:
                    return rows[y][i]
        return usual

    text_pixels = [(x, y) for y in range(height) for x in range(width) if is_text[y][x]]
    glyph = max((rows[y][x] for x, y in text_pixels), key=lambda p: contrast(p, usual) if usual else 0)
    ratio = 21.0
    for x, y in text_pixels:
        background = behind(x, y)
        if background is None or coverage(rows[y][x], glyph, background) < 0.75:
            continue
        ratio = min(ratio, contrast(glyph, background))
    return ratio, glyph


def read_pixels(path, x, y, width, height):
    """An area of a screenshot as rows of (r, g, b)."""
    ppm = subprocess.run([Desktop.CONVERT, path, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                          "ppm:-"], capture_output=True, check=True, timeout=60).stdout
    magic, size, _maximum, data = ppm.split(b"\n", 3)
    assert magic == b"P6", magic
    w, h = map(int, size.split())
    return [[tuple(data[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)] for row in range(h)]


def file_name(words):
    return words.replace(" ", "-")


# The test ---------------------------------------------------------------------------------------------------------

class ThemeTest(unittest.TestCase):
    desktop = None

    @classmethod
    def setUpClass(cls):
        start_desktop(cls, Desktop(OUTPUT))

    def start_program(self, theme):
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb", LC_ALL="en_US.UTF-8", QT_QPA_PLATFORMTHEME="gtk3",
                   GTK_THEME=THEMES[theme])
        program = self.desktop.spawn([PROGRAM], os.path.join(OUTPUT, f"tallimo-{file_name(theme)}.log"), env=env)
        self.addCleanup(self.desktop.end, program)
        return program

    def root_window(self):
        out = subprocess.run(["xwininfo", "-root"], env=self.desktop.env, capture_output=True, text=True,
                             check=True, timeout=30).stdout
        return int(out.split("Window id: ", 1)[1].split()[0], 16)

    def wait_for_windows(self, program, count):
        def mapped():
            found = self.desktop.windows_of(program.pid)
            return found if len(found) == count else None

        return wait_for(mapped, 30, f"{count} mapped window(s) of the program")

    def new_window(self, program, known):
        ids = self.wait_for_windows(program, len(known) + 1)
        return Window(self.desktop, next(i for i in ids if i not in known))

    def photograph(self, window, name):
        """A screenshot of the screen once the window has stopped changing; the window's part is kept as
        <name>.png."""
        info = window.info()
        area = (info["x"], info["y"], info["width"], info["height"])
        path = os.path.join(OUTPUT, "screen.png")
        previous = None
        deadline = time.monotonic() + 10
        while True:
            self.desktop.screenshot(path)
            pixels = read_pixels(path, *area)
            if pixels == previous or time.monotonic() > deadline:
                break
            previous = pixels
            time.sleep(0.2)
        subprocess.run([Desktop.CONVERT, path, "-crop", "{2}x{3}+{0}+{1}".format(*area), "+repage",
                        os.path.join(OUTPUT, file_name(name) + ".png")], check=True, timeout=60)
        return path

    def measure_texts(self, theme, kind, window, shot):
        results = []
        for control, (place, border) in TEXTS[kind].items():
            ratio, glyph = measure(read_pixels(shot, *window.area_of(*place, inset=border)))
            results.append((f"{kind} {control}", theme, ratio, glyph))
        return results

    def test_every_text_is_readable_under_each_theme(self):
        table = []
        for theme in THEMES:
            with self.subTest(theme=theme):
                program = self.start_program(theme)
                main = Window(self.desktop, self.wait_for_windows(program, 1)[0])
                # Compound Interest with its four numbers typed and the result shown.
                self.desktop.click(*main.centre_of(*MENU_ENTRY[2]))
                for row, text in enumerate(["1000", "5", "10", "12"], start=1):
                    self.desktop.click(*main.centre_of(*FIELD[row]))
                    self.desktop.type(text)
                self.desktop.click(*main.centre_of(*RESULT))
                # The keyboard focus goes to the desktop, so that no blinking text cursor stands in a field.
                self.desktop.xdotool("windowfocus", self.root_window())
                table += self.measure_texts(theme, "main", main, self.photograph(main, f"{theme}-main"))

                # The schedule of that result, from the link under it; its Close closes it.
                self.desktop.click(*main.centre_of(*SCHEDULE_LINK))
                schedule = self.new_window(program, [main.id])
                self.desktop.xdotool("windowfocus", self.root_window())
                table += self.measure_texts(theme, "schedule", schedule,
                                            self.photograph(schedule, f"{theme}-schedule"))
                self.desktop.click(*schedule.centre_of(*SCHEDULE_CLOSE))
                self.wait_for_windows(program, 1)

                # The help and About windows, each closed by its "X" before the next opens over the main window.
                for kind, entry, closer in (("help", HELP, HELP_CLOSE), ("about", ABOUT, ABOUT_CLOSE)):
                    self.desktop.click(*main.centre_of(*entry))
                    window = self.new_window(program, [main.id])
                    table += self.measure_texts(theme, kind, window, self.photograph(window, f"{theme}-{kind}"))
                    self.desktop.click(*window.centre_of(*closer))
                    self.wait_for_windows(program, 1)

                # Amortized Loan at 0 % fails: the invalid-entry window.
                self.desktop.click(*main.centre_of(*MENU_ENTRY[4]))
                for row, text in enumerate(["200000", "0", "360"], start=1):
                    self.desktop.click(*main.centre_of(*FIELD[row]))
                    self.desktop.type(text)
                self.desktop.click(*main.centre_of(*RESULT))
                invalid = self.new_window(program, [main.id])
                table += self.measure_texts(theme, "invalid", invalid, self.photograph(invalid, f"{theme}-invalid"))
                self.desktop.click(*invalid.centre_of(*INVALID_CLOSE))
                self.wait_for_windows(program, 1)
                self.desktop.end(program)

        lines = [f"{control:16} {theme:14} {ratio:5.2f}:1  {'#%02x%02x%02x' % glyph if glyph else 'none'}"
                 for control, theme, ratio, glyph in table]
        with open(os.path.join(OUTPUT, "contrast.txt"), "w") as report:
            report.write("\n".join(lines) + "\n")
        unreadable = [line for line, (_, _, ratio, _) in zip(lines, table) if ratio < READABLE]
        self.assertFalse(unreadable, "texts below 4.5:1 (control, theme, ratio, text colour):\n" +
                         "\n".join(unreadable))


if __name__ == "__main__":
    run_tests(ThemeTest, "theme test", DEADLINE_SECONDS,
              f"Screenshots of every window under every theme and the measured contrasts: {OUTPUT}")
