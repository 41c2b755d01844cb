#!/usr/bin/python3
"""Runs tallimo-focus-check on a headless sway (the end-to-end test's desktop) with WAYLAND_DEBUG=1, moves the focus
with Tab and prints what the program asked the compositor: activation tokens created and destroyed, and activations, with and without
Tallimo's activation::askOnlyWhenBroughtForward().

    /usr/bin/python3 tools/focus-check/run.py [build]

Needs what tallimo-e2e-wayland needs (tools/dev.sh test installs it), and the build folder's
tools/focus-check/tallimo-focus-check and tests/wayland/tallimo-virtual-pointer.
"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from sway import SwayDesktop  # noqa: E402

# The requests of WAYLAND_DEBUG's log ("-> interface@id.request(...)") that tell the tokens' story.
REQUESTS = {"asked": r"-> xdg_activation_v1@\d+\.get_activation_token\(",
            "destroyed": r"-> xdg_activation_token_v1@\d+\.destroy\(",
            "activations": r"-> xdg_activation_v1@\d+\.activate\("}


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    program = os.path.join(build, "tools", "focus-check", "tallimo-focus-check")
    logs = os.path.join(build, "tools", "focus-check", "logs")
    os.makedirs(logs, exist_ok=True)
    desktop = SwayDesktop(logs, os.path.join(build, "tests", "wayland", "tallimo-virtual-pointer"))
    desktop.start()
    try:
        for argv in (["6"], ["60"], ["6", "ask-less"], ["60", "ask-less"]):
            run = subprocess.Popen([program, *argv], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   env=dict(desktop.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1"))
            assert run.stdout.readline().strip() == "ready"
            # One wtype for all the presses; the Shift first, since a new keyboard's first key may come before
            # its keymap.
            subprocess.run(["wtype", "-d", "20", "-k", "Shift_L"] + ["-k", "Tab"] * int(argv[0]),
                           env=desktop.env, check=True, timeout=60)
            out, err = run.communicate(timeout=60)
            tokens = ", ".join(f"{len(re.findall(pattern, err))} {name}" for name, pattern in REQUESTS.items())
            print(f"{' '.join(argv):12}", out.strip(), f"(status {run.returncode}); tokens: {tokens}")
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
