#!/usr/bin/python3
"""Every order of closing Tallimo's four windows, on a real X server: the main window, the help window, the About
window and the invalid-entry window are all opened, then closed one by one in each of the 24 orders, each either by
its own means (Exit, the "X", Close) or from outside, as a window manager closes a window (WM_DELETE_WINDOW). After
each close exactly the windows still due stay on the screen, and after the last one the program ends with status 0
(built with the sanitizers, a report would change that).

    TALLIMO=build/app/tallimo TALLIMO_E2E_OUTPUT=build/tests/e2e-closing python3 tests/e2e/test_closing.py
"""

import itertools
import os
import subprocess
import sys
import unittest

from Xlib import X, display, protocol

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, run_tests, start_desktop, wait_for  # noqa: E402
from test_tallimo import ABOUT, EXIT, HELP, INVALID_CLOSE, MENU_ENTRY, RESULT, Window  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TALLIMO", "build/app/tallimo"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/tests/e2e-closing"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "420"))

# The windows, told apart by their size on the screen, and the control that closes each (in twips).
SIZES = {"main": (678, 385), "help": (558, 460), "about": (306, 204), "invalid": (243, 143)}
CLOSERS = {"main": EXIT, "help": (7800, 90, 375, 375), "about": (4120, 80, 375, 375), "invalid": INVALID_CLOSE}


def close_from_outside(display_name, window_id):
    """Asks a window to close as a window manager does: the WM_DELETE_WINDOW message of the window protocols."""
    connection = display.Display(display_name)
    try:
        window = connection.create_resource_object("window", window_id)
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        # A round trip, so that the server has taken the message before the connection closes: a message only
        # flushed is sometimes dropped with the connection.
        connection.sync()
    finally:
        connection.close()


class ClosingOrderTest(unittest.TestCase):
    desktop = None

    @classmethod
    def setUpClass(cls):
        start_desktop(cls, Desktop(OUTPUT))

    def open_all_windows(self, folder):
        """Starts the program and opens its four windows; gives the program and its windows by kind."""
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb", LC_ALL="en_US.UTF-8")
        program = self.desktop.spawn([PROGRAM], os.path.join(folder, "tallimo.log"), env=env)
        self.addCleanup(self.desktop.end, program)
        main = Window(self.desktop, self.wait_for_windows(program, 1)[0])
        # Effective Rate with empty fields makes no rate: the invalid-entry window. Then the help and About
        # windows, whose entries no window covers yet.
        self.desktop.click(*main.centre_of(*MENU_ENTRY[3]))
        self.desktop.click(*main.centre_of(*RESULT))
        self.wait_for_windows(program, 2)
        self.desktop.click(*main.centre_of(*HELP))
        self.desktop.click(*main.centre_of(*ABOUT))
        windows = {}
        for window_id in self.wait_for_windows(program, 4):
            info = self.desktop.window_info(window_id)
            kind = next(k for k, size in SIZES.items() if size == (info["width"], info["height"]))
            windows[kind] = Window(self.desktop, window_id)
        self.assertEqual(set(windows), set(SIZES))
        return program, windows

    def wait_for_windows(self, program, count):
        def mapped():
            found = self.desktop.windows_of(program.pid)
            return found if len(found) == count else None

        return wait_for(mapped, 30, f"{count} mapped window(s) of the program")

    def test_every_closing_order_ends_the_program_cleanly(self):
        for number, order in enumerate(itertools.permutations(SIZES)):
            # Each window is closed from outside in every other order, so each sees both ways in every place.
            outside = {kind: (number + place) % 2 == 1 for place, kind in enumerate(order)}
            name = " then ".join(f"{kind} ({'from outside' if outside[kind] else 'own'})" for kind in order)
            with self.subTest(order=name):
                folder = os.path.join(OUTPUT, f"{number:02d}-" + "-".join(order))
                os.makedirs(folder)
                program, windows = self.open_all_windows(folder)
                still_open = set(windows)
                for kind in order:
                    if kind not in still_open:
                        continue  # Exit closed it with the main window
                    if outside[kind]:
                        close_from_outside(self.desktop.display, windows[kind].id)
                        still_open.discard(kind)
                    else:
                        # The windows all open in the middle of the screen: the one to close is brought to the
                        # front first, as a user would bring it from the task bar.
                        self.desktop.xdotool("windowraise", windows[kind].id)
                        self.desktop.click(*windows[kind].centre_of(*CLOSERS[kind]))
                        # Exit also closes the About and help windows; the invalid-entry window stays.
                        still_open -= {"main", "about", "help"} if kind == "main" else {kind}
                    expected = sorted(windows[k].id for k in still_open)
                    try:
                        wait_for(lambda: sorted(self.desktop.windows_of(program.pid)) == expected, 30,
                                 f"only {sorted(still_open)} left after closing the {kind} window ({name})")
                    except AssertionError:
                        left = self.desktop.windows_of(program.pid)
                        kinds = sorted(k for k, w in windows.items() if w.id in left)
                        self.desktop.screenshot(os.path.join(folder, "left.png"))
                        raise AssertionError(f"after closing the {kind} window ({name}) the windows left are {kinds}"
                                             f", not {sorted(still_open)}")
                    if still_open:
                        self.assertIsNone(program.poll(), f"the program ended with {sorted(still_open)} open")
                try:
                    status = program.wait(30)
                except subprocess.TimeoutExpired:
                    self.fail(f"the program still ran 30 s after its last window closed ({name})")
                self.assertEqual(status, 0, f"exit status after {name}; see {folder}/tallimo.log")


if __name__ == "__main__":
    run_tests(ClosingOrderTest, "closing-order test", DEADLINE_SECONDS, f"The program's output for every order: {OUTPUT}")
