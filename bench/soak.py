#!/usr/bin/python3
"""A long session of Tallimo, over and over, and what it does to the program's memory.

    /usr/bin/python3 bench/soak.py [--platform x11|wayland] [--cycles 1000] [--every 100] [--program PATH]

One cycle does what a person at the program might do in a minute: choose a calculator (the five in turn), type its
values, calculate and check the result; open the help, hold its up arrow down for half a second and close it; open
and close About; cause an invalid entry (Amortized Loan at 0 %) and close its window. On x11 the program runs on a
private Xvfb with no window manager, driven through XTest; on wayland as a native client of a headless sway, with
the end-to-end test's virtual pointer and wtype's keyboard. Both have the end-to-end tests' private session and
accessibility buses, and every result is read through the accessibility tree, as the tests read it.

Every --every cycles (and before the first) it samples the program's resident memory (VmRSS), its anonymous memory
(RssAnon) and, on X11, what the X server holds for it (X-Resource: its windows, pixmaps and other resources, and its
pixmaps' bytes). At the end it prints the growth of each per 1,000 cycles from the sample at --every on (the first
cycles fill caches that are then reused): the slope of a least-squares line through the samples, and the plain
difference between the first and the last. The samples go to soak-<platform>.csv in --output.

It is a benchmark, not a test: it runs as long as it is asked to and fails only when a result is wrong or a window
does not come. On a quiet machine 1,000 cycles take about 20 minutes on X11 and 45 on Wayland.
"""

import argparse
import csv
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from desktop import Desktop, start_desktop, wait_for  # noqa: E402
from screenreader import ScreenReader  # noqa: E402
from test_tallimo import (ABOUT, CALCULATIONS, FIELD, HELP, INVALID_CLOSE, MENU_ENTRY, RESULT,  # noqa: E402
                          SCROLL_UP, Window)

SIZES = {"main": (678, 385), "help": (558, 460), "about": (306, 204), "invalid": (243, 143)}
HELP_CLOSE = (7800, 90, 375, 375)
ABOUT_CLOSE = (4120, 80, 375, 375)
INVALID_ENTRY = (4, ["200000", "0", "360"])
HOLD_SECONDS = 0.5


class Session:
    """A desktop with the program on it, and the means to use the program; per platform."""

    def __init__(self, desktop, program, platform, wrapper):
        self.desktop = desktop
        self.retyped = 0
        start_desktop(self, desktop)
        self.connect()
        env = dict(desktop.env, QT_QPA_PLATFORM=platform, LC_ALL="en_US.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = desktop.spawn([*wrapper, program], "tallimo.log", env=env)
        # How long a step may take: much longer under a profiler.
        self.timeout = 120 if wrapper else 20
        # The program's own process: the one started, or the wrapper's child that runs the program.
        self.pid = wait_for(lambda: self.process_of(program), 30, "the program's process")
        self.reader = ScreenReader.of(desktop, self.buses)
        self.app = self.reader.application(self.pid, timeout=max(30, self.timeout))
        self.main = self.reader.wait_window_with(self.app, "menu item", "Simple Interest")
        self.window = self.wait_window("main")

    def process_of(self, program):
        for entry in os.listdir("/proc"):
            try:
                if (entry.isdigit() and os.getsid(int(entry)) == self.program.pid and
                        os.readlink(f"/proc/{entry}/exe") == program):
                    return int(entry)
            except OSError:
                pass
        return None

    def connect(self):
        """Connects to the desktop, once it has started, before the program starts."""

    @classmethod
    def addClassCleanup(cls, function):
        pass  # the session stops its desktop itself

    def stop(self):
        self.desktop.stop()

    # Windows, by their sizes ---------------------------------------------------------------------------------------

    def wait_window(self, kind):
        found = wait_for(lambda: self.window_of_size(SIZES[kind]), self.timeout, f"the {kind} window",
                         poll=self.reader.pump)
        return Window(self.desktop, found)

    def wait_gone(self, window):
        wait_for(lambda: window.id not in self.window_ids(), self.timeout, "a window to close", poll=self.reader.pump)

    def click(self, window, control, button=1):
        x, y = window.centre_of(*control)
        self.move(x, y)
        self.press(button)
        self.release(button)

    # The cycle -------------------------------------------------------------------------------------------------------

    def cycle(self, number):
        _, entry, fields, name, result = CALCULATIONS[number % len(CALCULATIONS)]
        self.calculate(entry, fields)
        self.wait_result(result)

        self.click(self.window, HELP)
        helper = self.wait_window("help")
        self.move(*helper.centre_of(*SCROLL_UP))
        self.press(1)
        time.sleep(HOLD_SECONDS)
        self.release(1)
        self.click(helper, HELP_CLOSE)
        self.wait_gone(helper)

        self.click(self.window, ABOUT)
        about = self.wait_window("about")
        self.click(about, ABOUT_CLOSE)
        self.wait_gone(about)

        self.calculate(*INVALID_ENTRY)
        invalid = self.wait_window("invalid")
        self.click(invalid, INVALID_CLOSE)
        self.wait_gone(invalid)
        self.wait_result("Click to calculate")

    def calculate(self, entry, fields):
        """Chooses the calculator, clicks its first field, types the values with Tab between them, and clicks the
        result field."""
        if not hasattr(self, "fields"):
            # Text1 to Text4, which live as long as the window; the tree lists them as they are seen, top to bottom.
            self.fields = [node for node in self.reader.descendants(self.main) if node.get_role_name() == "text"]
        for attempt in range(3):
            self.click(self.window, MENU_ENTRY[entry])
            self.click(self.window, FIELD[1])
            self.type_fields(fields)
            # A click that overtook the last keys would calculate with part of the values: it waits for them. A key
            # that the desktop lost is typed again, from a fresh choice of the calculator.
            try:
                self.reader.wait_for(lambda: [self.reader.text(node) for node in self.fields[:len(fields)]] == fields,
                                     f"the values {fields} in the fields", 5 if attempt < 2 else self.timeout)
                break
            except AssertionError:
                if attempt == 2:
                    raise
                self.retyped += 1
        self.click(self.window, RESULT)

    def wait_result(self, text):
        # The result field is one control for the whole session: found once, then read.
        if not hasattr(self, "result"):
            self.result = self.reader.wait_for(
                lambda: next((node for node in self.reader.descendants(self.main)
                              if node.get_role_name() == "push button" and
                              self.reader.description(node) == text), None), f"the result field to read {text}",
                self.timeout)
        self.reader.wait_for(lambda: self.reader.description(self.result) == text, f"the result {text}", self.timeout)

    # Memory ----------------------------------------------------------------------------------------------------------

    def memory(self):
        with open(f"/proc/{self.pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status if ":" in line)
        return {"rss_kb": int(fields["VmRSS"].split()[0]), "anon_kb": int(fields["RssAnon"].split()[0])}


class X11Session(Session):
    buses = ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")

    def __init__(self, program, output, wrapper):
        from Xlib import X, display, error
        self.xerror = error
        from Xlib.ext import xtest
        self.X, self.xtest = X, xtest
        self.open_display = display.Display
        super().__init__(Desktop(output), program, "xcb", wrapper)

    def connect(self):
        from Xlib import XK
        self.display = self.open_display(self.desktop.display)
        self.keycodes = {char: self.display.keysym_to_keycode(XK.string_to_keysym(name))
                         for char, name in (*((d, d) for d in "0123456789"), (".", "period"), ("\t", "Tab"))}

    def viewable(self):
        """The mapped top-level windows: (id, width, height). A window may go while it is asked about."""
        found = []
        for window in self.display.screen().root.query_tree().children:
            try:
                if window.get_attributes().map_state == self.X.IsViewable:
                    geometry = window.get_geometry()
                    found.append((window.id, geometry.width, geometry.height))
            except (self.xerror.BadWindow, self.xerror.BadDrawable):
                pass
        return found

    def window_ids(self):
        return [window for window, _, _ in self.viewable()]

    def window_of_size(self, size):
        return next((window for window, width, height in self.viewable() if (width, height) == size), None)

    def move(self, x, y):
        self.xtest.fake_input(self.display, self.X.MotionNotify, x=x, y=y)
        self.display.sync()

    def press(self, button):
        self.xtest.fake_input(self.display, self.X.ButtonPress, button)
        self.display.sync()

    def release(self, button):
        self.xtest.fake_input(self.display, self.X.ButtonRelease, button)
        self.display.sync()

    def type_fields(self, fields):
        for char in "\t".join(fields):
            self.xtest.fake_input(self.display, self.X.KeyPress, self.keycodes[char])
            self.xtest.fake_input(self.display, self.X.KeyRelease, self.keycodes[char])
        self.display.sync()

    def memory(self):
        figures = super().memory()
        counts = {self.display.get_atom_name(kind.resource_type): kind.count
                  for kind in self.display.res_query_client_resources(self.window.id).types}
        figures.update(x_windows=counts.get("WINDOW", 0), x_pixmaps=counts.get("PIXMAP", 0),
                       x_resources=sum(counts.values()),
                       x_pixmap_kb=self.display.res_query_client_pixmap_bytes(self.window.id).bytes // 1024)
        return figures


class WaylandSession(Session):
    buses = ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")

    def __init__(self, program, output, wrapper, pointer):
        from sway import SwayDesktop
        super().__init__(SwayDesktop(output, os.path.abspath(pointer)), program, "wayland", wrapper)

    def window_ids(self):
        return self.desktop.windows_of(self.pid)

    def window_of_size(self, size):
        for view in self.desktop.views():
            rect = view["rect"]
            if view["pid"] == self.pid and (rect["width"], rect["height"]) == size:
                # Sway takes clicks in a new window once it shows it, with its black border, where it says; one
                # corner is enough to tell, and quicker to read than the whole window.
                corner = (rect["x"] + rect["width"] - 1, rect["y"] + rect["height"] - 1)
                wait_for(lambda: self.colour_at(*corner) == b"\0\0\0", self.timeout,
                         f"window {view['id']} on the screen")
                return view["id"]
        return None

    def colour_at(self, x, y):
        ppm = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} 1x1", "-"], env=self.desktop.env,
                             capture_output=True, check=True, timeout=60).stdout
        return ppm[-3:]

    def move(self, x, y):
        self.desktop.move_pointer(x, y)

    def press(self, button):
        self.desktop.press(button)

    def release(self, button):
        self.desktop.release(button)

    def type_fields(self, fields):
        # wtype takes plain text and named keys in one run: the values, with Tab between them. Each wtype brings its
        # own keyboard, whose first key the program may take before its keymap; a Shift that changes nothing goes
        # first.
        argv = ["wtype", "-d", "2", "-k", "Shift_L", fields[0]]
        for text in fields[1:]:
            argv += ["-k", "Tab", text]
        subprocess.run(argv, env=self.desktop.env, check=True, timeout=30)


def slope_per_thousand(points):
    """The slope of the least-squares line through (cycle, value) points, per 1,000 cycles."""
    n = len(points)
    if n < 2:
        return float("nan")
    mean_x = sum(x for x, _ in points) / n
    mean_y = sum(y for _, y in points) / n
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    return 1000 * sum((x - mean_x) * (y - mean_y) for x, y in points) / spread


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--platform", choices=("x11", "wayland"), default="x11")
    parser.add_argument("--cycles", type=int, default=1000)
    parser.add_argument("--every", type=int, default=100, help="cycles between two samples")
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "app", "tallimo"))
    parser.add_argument("--pointer", default=os.path.join(HERE, "..", "build", "tests", "wayland",
                                                          "tallimo-virtual-pointer"),
                        help="the end-to-end test's virtual pointer (wayland only)")
    parser.add_argument("--wrapper", default="", help="a command to run the program under, such as "
                        "'heaptrack -o build/bench/soak/tallimo'")
    parser.add_argument("--output", default=os.path.join(HERE, "..", "build", "bench", "soak"))
    options = parser.parse_args()

    output = os.path.abspath(os.path.join(options.output, options.platform))
    program = os.path.abspath(options.program)
    if options.platform == "x11":
        session = X11Session(program, output, options.wrapper.split())
    else:
        session = WaylandSession(program, output, options.wrapper.split(), options.pointer)
    samples = []
    started = time.monotonic()
    try:
        def sample(done):
            row = {"cycle": done, "seconds": round(time.monotonic() - started, 1), **session.memory()}
            samples.append(row)
            print("  ".join(f"{key} {value}" for key, value in row.items()), flush=True)

        sample(0)
        for number in range(options.cycles):
            session.cycle(number)
            if (number + 1) % options.every == 0:
                sample(number + 1)
        if options.cycles % options.every:
            sample(options.cycles)
        session.click(session.window, (240, 5160, 855, 255))  # Exit
        status = session.program.wait(20)
    except AssertionError:
        session.desktop.screenshot(os.path.join(output, "failed.png"))
        raise
    finally:
        session.stop()

    with open(os.path.join(output, f"soak-{options.platform}.csv"), "w", newline="") as file:
        writer = csv.DictWriter(file, fieldnames=list(samples[0]))
        writer.writeheader()
        writer.writerows(samples)

    later = [row for row in samples if row["cycle"] >= options.every]
    print(f"\n{options.cycles} cycles on {options.platform} in {time.monotonic() - started:.0f} s, every result right; "
          f"exit status {status}")
    print(f"growth per 1,000 cycles from cycle {later[0]['cycle'] if later else '-'} on "
          "(least-squares slope; last minus first):")
    for key in samples[0]:
        if key in ("cycle", "seconds"):
            continue
        first, last = later[0], later[-1]
        difference = (last[key] - first[key]) * 1000 / max(1, last["cycle"] - first["cycle"])
        print(f"  {key:12} {slope_per_thousand([(row['cycle'], row[key]) for row in later]):10.1f}"
              f" {difference:10.1f}   ({first[key]} at {first['cycle']}, {last[key]} at {last['cycle']})")
    return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
