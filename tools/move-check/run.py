#!/usr/bin/python3
"""Runs tallimo-move-check on a headless sway (the end-to-end test's desktop) with WAYLAND_DEBUG=1, moves the pointer
over its button, drags its handle, which hands the drag to sway, and moves over the button again; prints where the
program's mouse moves went, whether it still counts the left button as held, and the pointer's picture it asked for
(the hotspot of its last wl_pointer.set_cursor, in Adwaita's pointers at 24 pixels), before and after the move,
with and without Tallimo's compositormove::releaseTakenPress(), and what the compositor told the program of the
pointer: its presses and releases, and its leaving and entering the window.

    /usr/bin/python3 tools/move-check/run.py [build]

Needs what tallimo-e2e-wayland needs (tools/dev.sh test installs it), and the build folder's
tools/move-check/tallimo-move-check and tests/wayland/tallimo-virtual-pointer.
"""

import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from desktop import wait_for  # noqa: E402
from sway import SwayDesktop  # noqa: E402

PICTURES = {(4, 4): "arrow", (8, 5): "hand", (11, 11): "move", (11, 12): "text beam"}
SET_CURSOR = re.compile(r"-> wl_pointer@\d+\.set_cursor\(\d+, \w+@?\d*, (-?\d+), (-?\d+)\)")
# What the compositor told the program of the pointer (WAYLAND_DEBUG's "wl_pointer@id.event(...)" lines).
POINTER_EVENTS = {"presses": r"wl_pointer@\d+\.button\(\d+, \d+, \d+, 1\)",
                  "releases": r"wl_pointer@\d+\.button\(\d+, \d+, \d+, 0\)",
                  "leaves": r"wl_pointer@\d+\.leave\(", "enters": r"wl_pointer@\d+\.enter\("}


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    program = os.path.join(build, "tools", "move-check", "tallimo-move-check")
    logs = os.path.join(build, "tools", "move-check", "logs")
    os.makedirs(logs, exist_ok=True)
    desktop = SwayDesktop(logs, os.path.join(build, "tests", "wayland", "tallimo-virtual-pointer"))
    desktop.start()
    try:
        for argv in ([], ["release"]):
            requests = os.path.join(logs, f"requests-{'-'.join(argv) or 'qt'}.log")
            with open(requests, "w") as log:
                run = subprocess.Popen([program, *argv], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                       text=True, bufsize=1,
                                       env=dict(desktop.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1",
                                                XCURSOR_THEME="Adwaita", XCURSOR_SIZE="24"))
            version = run.stdout.readline().strip().removeprefix("ready ")
            window = wait_for(lambda: desktop.windows_of(run.pid), 20, "the window")[0]
            time.sleep(1)  # sway lists the window before it is on the screen

            def control(x):
                info = desktop.window_info(window)
                return info["x"] + x, info["y"] + 50

            def look():
                """Moves over the button and asks the program what it saw."""
                x, y = control(225)
                desktop.move_pointer(x - 1, y)
                desktop.move_pointer(x, y)
                time.sleep(0.5)
                run.stdin.write("?\n")
                answer = run.stdout.readline().strip()
                with open(requests) as log:
                    hotspots = SET_CURSOR.findall(log.read())
                hotspot = tuple(map(int, hotspots[-1])) if hotspots else None
                return f"{answer}, pointer {PICTURES.get(hotspot, '?')} {hotspot}"

            before = look()
            desktop.drag(control(75), (60, 40), hold=0.4)
            time.sleep(0.5)
            after = look()
            run.stdin.close()
            run.wait(20)
            with open(requests) as log:
                told = log.read()
            events = ", ".join(f"{len(re.findall(pattern, told))} {name}" for name, pattern in POINTER_EVENTS.items())
            print(f"{version}, {' '.join(argv) or 'Qt alone'}:\n  over the button before the move: {before}\n"
                  f"  over the button after it:        {after}\n  the pointer's events:            {events}")
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
