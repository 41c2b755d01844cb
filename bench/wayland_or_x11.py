#!/usr/bin/python3
"""Tallimo on a Wayland desktop, as a native Wayland client and as an X11 client of the compositor's X server
(XWayland), side by side on a headless sway: where the compositor puts the main and help windows, whether a drag
of the banner by (-100, -50) moves the main window, and how sharp the menu's text is drawn on an output of scale 1
and of scale 1.5 (the mean squared difference of neighbouring grey levels in the menu's box, in the output's own
pixels: blur lowers it). Crops of the menu are kept in the output folder to be seen with one's own eyes.

    cmake --build build --target tallimo tallimo-virtual-pointer
    python3 bench/wayland_or_x11.py [output folder, build/bench/wayland by default]

Needs what the Wayland end-to-end test needs (tools/dev.sh test installs it) and the xwayland package.
"""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from sway import SwayDesktop  # noqa: E402
from test_tallimo import BANNER, HELP, Window  # noqa: E402

PROGRAM = os.path.join(ROOT, "build", "app", "tallimo")
POINTER = os.path.join(ROOT, "build", "tests", "wayland", "tallimo-virtual-pointer")
MENU_TEXT = (240, 960, 1935, 2175)  # the five calculators' names in the main window's menu, in twips


def grey_levels(ppm):
    """The width, height and grey levels of a binary PPM."""
    magic, size, rest = ppm.split(b"\n", 2)
    width, height = map(int, size.split())
    data = rest.split(b"\n", 1)[1]
    return width, height, [(data[i] * 299 + data[i + 1] * 587 + data[i + 2] * 114) // 1000
                           for i in range(0, 3 * width * height, 3)]


def sharpness(width, height, grey):
    total = count = 0
    for y in range(height - 1):
        for x in range(width - 1):
            here = grey[y * width + x]
            total += (grey[y * width + x + 1] - here) ** 2 + (grey[(y + 1) * width + x] - here) ** 2
            count += 1
    return total / count


def measure(folder, platform, scale):
    os.makedirs(folder, exist_ok=True)
    desktop = SwayDesktop(folder, POINTER, scale=scale, xwayland=platform == "xcb")
    try:
        desktop.start()
        env = dict(desktop.env, QT_QPA_PLATFORM=platform, LC_ALL="en_US.UTF-8")
        argv = [PROGRAM]
        if platform != "xcb":
            env.pop("DISPLAY", None)
        elif os.geteuid() == 0:
            # Sway's X server lets in only the user sway runs as.
            argv = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", PROGRAM]
            env["XDG_RUNTIME_DIR"] = desktop.compositor_dir
        program = desktop.spawn(argv, os.path.join(folder, "tallimo.log"), env=env)
        found = []
        deadline = time.monotonic() + 20
        while not found and time.monotonic() < deadline:
            time.sleep(0.05)
            found = desktop.windows_of(program.pid)
        time.sleep(1)  # until sway has put it on the screen
        main = Window(desktop, found[0])
        info = main.info()
        layout = desktop.layout
        result = {"shell": info["shell"], "main": (info["x"], info["y"], info["width"], info["height"]),
                  "main centred": abs(2 * info["x"] + info["width"] - layout[0]) <= 2
                  and abs(2 * info["y"] + info["height"] - layout[1]) <= 2}

        # The menu's text, in the output's own pixels.
        x, y, width, height = main.area_of(*MENU_TEXT)
        crop = f"{x},{y} {width}x{height}"
        desktop.move_pointer(0, 0)
        ppm = subprocess.run(["grim", "-t", "ppm", "-g", crop, "-"], env=desktop.env, capture_output=True,
                             check=True).stdout
        with open(os.path.join(folder, "menu.ppm"), "wb") as file:
            file.write(ppm)
        subprocess.run(["/usr/bin/convert", os.path.join(folder, "menu.ppm"), os.path.join(folder, "menu.png")],
                       check=True)
        result["sharpness"] = round(sharpness(*grey_levels(ppm)))

        start = main.origin()
        desktop.drag(main.centre_of(*BANNER), (-100, -50), hold=0.4)
        time.sleep(0.5)
        moved = main.origin()
        result["drag (-100, -50)"] = (moved[0] - start[0], moved[1] - start[1])

        desktop.click(*main.centre_of(*HELP))
        deadline = time.monotonic() + 20
        helper = []
        while not helper and time.monotonic() < deadline:
            time.sleep(0.05)
            helper = [i for i in desktop.windows_of(program.pid) if i != main.id]
        help_info = Window(desktop, helper[0]).info() if helper else None
        if help_info:
            result["help"] = (help_info["x"], help_info["y"], help_info["width"], help_info["height"])
            result["help centred"] = (abs(2 * help_info["x"] + help_info["width"] - layout[0]) <= 2
                                      and abs(2 * help_info["y"] + help_info["height"] - layout[1]) <= 2)
        return result
    finally:
        desktop.stop()


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bench", "wayland"))
    for platform, name in (("wayland", "native Wayland"), ("xcb", "X11 through XWayland")):
        for scale in (1, 1.5):
            result = measure(os.path.join(out, f"{platform}-scale-{scale}"), platform, scale)
            print(f"{name}, scale {scale}: " + ", ".join(f"{key} {value}" for key, value in result.items()))
    print(f"Crops of the menu text: {out}/*/menu.png")


if __name__ == "__main__":
    main()
