#!/usr/bin/python3
"""Runs tallimo-clipboard-check on a headless sway and on Xvfb (the end-to-end tests' desktops) and prints what it
counts: how many of the texts put on the clipboard are still alive, with and without Tallimo's clipboard::
freeTextsNoLongerOffered().

    /usr/bin/python3 tools/clipboard-check/run.py [build]

Needs what tallimo-e2e-wayland needs (tools/dev.sh test installs it), and the build folder's
tools/clipboard-check/tallimo-clipboard-check and tests/wayland/tallimo-virtual-pointer.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from desktop import Desktop  # noqa: E402
from sway import SwayDesktop  # noqa: E402


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    program = os.path.join(build, "tools", "clipboard-check", "tallimo-clipboard-check")
    logs = os.path.join(build, "tools", "clipboard-check", "logs")
    os.makedirs(logs, exist_ok=True)
    for platform, desktop in (("wayland", SwayDesktop(logs, os.path.join(build, "tests", "wayland",
                                                                          "tallimo-virtual-pointer"))),
                              ("xcb", Desktop(logs))):
        desktop.start()
        try:
            for argv in (["copy", "5"], ["select", "5"], ["copy", "5", "free"], ["select", "5", "free"]):
                run = subprocess.run([program, *argv], env=dict(desktop.env, QT_QPA_PLATFORM=platform),
                                     capture_output=True, text=True, timeout=60)
                print(f"{' '.join(argv):16}", run.stdout.strip().replace("\n", "; "), f"(status {run.returncode})")
        finally:
            desktop.stop()


if __name__ == "__main__":
    main()
