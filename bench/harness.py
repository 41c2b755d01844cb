#!/usr/bin/python3
"""Times programs side by side on a private X server: start-up, a click and the frames of an animation.

    bench/harness.py [options] NAME=COMMAND [NAME=COMMAND ...]

Each program is started once to warm the caches up and then RUNS times, interleaved (A B A B ...), so that all of
them share the moods of a busy machine. All runs share one private Xvfb (1920 x 1080, 24 bits) with its own
authorisation cookie and its own D-Bus session bus; only one program runs at a time, so every drawing on the screen
is the program's. Each run records

    map_ms          exec to the map of the program's first top-level window
    paint_ms        exec to the first drawing inside that window
    cpu_paint_ms    CPU time of the process, all its threads, at that drawing (programs started directly only)
    settle_ms       exec to the last drawing before the screen stayed still for --quiet ms
    rss_mib         resident memory once drawing has settled (VmRSS)
    private_mib     private memory then: the anonymous resident pages (RssAnon)
  with --click-at NAME=X,Y (pixels from the first window's corner), after settling:
    click_ms        a button-1 click there (press and release together) to the first drawing that reaches the
                    result's rectangle, --result-at NAME=X,Y,WIDTH,HEIGHT (anywhere without it): a button's own
                    pressed look is drawn before what its click brings about
    click_first_ms  the click to the first drawing anywhere
  with --key NAME=KEY instead, after settling:
    key_ms          a press and release of that key (an X keysym name, such as 0), where the keyboard is, to the
                    first drawing that reaches the result's rectangle (anywhere without it)
  with --to-new-window, the click opens a window, and its times run to that window's drawing instead:
    click_ms        the click to the first drawing inside the first top-level window mapped after it
    click_first_ms  the click to the first drawing anywhere
  with --frames MS, after settling (and after the click, if any), for MS milliseconds:
    frames          the frames drawn
    frame_med_ms    the median, 95th percentile and longest interval between the starts of consecutive frames,
    frame_p95_ms    leaving out pauses longer than --pause ms (a driver's waits between its steps are not
    frame_max_ms    frames of an animation)

A command may be a driver that starts the program itself (bench/drive.sh): the memory is then read from the process
that owns the window, and the CPU time is left out. The harness prints each figure's median with its minimum and
maximum and each program's ratio to the reference (--ref, the first program by default); --csv saves every run,
--json the medians, --shots a PNG of each program's windows at the end of its last run.

Timestamps are taken when the X server's events are read from its socket, and no request that waits for a reply
is made while a time is running, so that no event waits in a queue unseen.
"""

import argparse
import csv
import ctypes
import datetime
import json
import os
import secrets
import select
import shlex
import shutil
import signal
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import XK, X
from Xlib import display as xdisplay
from Xlib.ext import damage, res

SCREEN = (1920, 1080)
# Drawing requests that follow one another this closely are one frame: a toolkit hands a repaint to the server in a
# burst of requests well under a millisecond apart, and frames of a 50 ms timer are far further apart than this.
FRAME_GAP_NS = 4_000_000
NS_PER_MS = 1_000_000

# name, unit, decimals, what
METRICS = [
    ("map_ms", "ms", 2, "exec to the first window's map"),
    ("paint_ms", "ms", 2, "exec to the first drawing in it"),
    ("cpu_paint_ms", "ms", 2, "CPU time to that drawing"),
    ("settle_ms", "ms", 1, "exec to drawing settled"),
    ("rss_mib", "MiB", 2, "resident memory when settled"),
    ("private_mib", "MiB", 2, "private memory when settled"),
    ("click_ms", "ms", 2, "click to the result drawn"),
    ("click_first_ms", "ms", 2, "click to the first drawing"),
    ("key_ms", "ms", 2, "key to the result drawn"),
    ("frames", "", 0, "frames drawn"),
    ("frame_med_ms", "ms", 2, "frame interval: median"),
    ("frame_p95_ms", "ms", 2, "frame interval: 95th percentile"),
    ("frame_max_ms", "ms", 2, "frame interval: longest"),
]
METRIC_NAMES = [name for name, *_ in METRICS]


# Statistics ----------------------------------------------------------------------------------------------------------


def group_frames(stamps, gap=FRAME_GAP_NS):
    """Groups the times of drawings into frames: (start, end) of each run of drawings less than gap apart."""
    frames = []
    for stamp in sorted(stamps):
        if frames and stamp - frames[-1][1] < gap:
            frames[-1][1] = stamp
        else:
            frames.append([stamp, stamp])
    return [tuple(frame) for frame in frames]


def frame_intervals(frames, pause):
    """The intervals between the starts of consecutive frames, without those longer than pause."""
    starts = [start for start, _ in frames]
    return [later - earlier for earlier, later in zip(starts, starts[1:]) if later - earlier <= pause]


def frame_figures(stamps, pause):
    """The frames that drawings at these times make, and the median, 95th percentile (interpolated between the
    nearest ranks) and longest of the intervals between them, pauses left out, in milliseconds."""
    frames = group_frames(stamps)
    intervals = [ms(interval) for interval in frame_intervals(frames, pause)]
    figures = {"frames": len(frames)}
    if intervals:
        p95 = statistics.quantiles(intervals, n=20, method="inclusive")[-1] if len(intervals) > 1 else intervals[0]
        figures.update(frame_med_ms=statistics.median(intervals), frame_p95_ms=p95, frame_max_ms=max(intervals))
    return figures


def first_drawing(drawings, since, rect=None):
    """The time of the first drawing at or after since that reaches rect (x, y, width, height), or any drawing
    without one; None when there is none."""
    for stamp, *area in drawings:
        if stamp >= since and (rect is None or overlaps(area, rect)):
            return stamp
    return None


def click_times(drawings, clicked, result=None):
    """The time from a click to the first drawing that reaches the result's rectangle, and to the first drawing of
    all, in milliseconds; None when the result was not drawn."""
    drawn = first_drawing(drawings, clicked, result)
    if drawn is None:
        return None
    return ms(drawn - clicked), ms(first_drawing(drawings, clicked) - clicked)


def opened_window(maps, clicked, known):
    """The first top-level window mapped at or after the click that is not one of the known ones, as (time of its
    map, window); None when there is none yet."""
    return next(((stamp, window) for stamp, window in maps if stamp >= clicked and window not in known), None)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def ms(nanoseconds):
    return nanoseconds / NS_PER_MS


def summarise(rows, names, reference):
    """Each program's median, minimum and maximum of each figure over its runs, and the median's ratio to the
    reference program's. A figure missing from a run (None) is left out of that program's statistics."""
    summary = {}
    for name in names:
        figures = {}
        for metric in METRIC_NAMES:
            values = [row[metric] for row in rows if row["program"] == name and row.get(metric) is not None]
            if values:
                p95 = statistics.quantiles(values, n=20, method="inclusive")[-1] if len(values) > 1 else values[0]
                figures[metric] = {"median": statistics.median(values), "p95": p95, "min": min(values),
                                   "max": max(values), "n": len(values)}
        summary[name] = figures
    for name in names:
        for metric, figure in summary[name].items():
            base = summary[reference].get(metric, {}).get("median")
            figure["ratio"] = figure["median"] / base if base else None
    return summary


def memory_of(status_text):
    """Resident and private (anonymous resident) memory in MiB from the text of /proc/PID/status."""
    fields = dict(line.split(":", 1) for line in status_text.splitlines() if ":" in line)

    def mib(key):
        value, unit = fields[key].split()
        if unit != "kB":
            raise ValueError(f"{key} in {unit}, not kB")
        return int(value) / 1024

    return mib("VmRSS"), mib("RssAnon")


def xauthority_entry(host, cookie):
    """One entry of an Xauthority file: an MIT cookie for local connections from this host to any display number
    (an empty number matches every display, so the file can be written before the server picks its display)."""

    def counted(data):
        return struct.pack(">H", len(data)) + data

    family_local = 256
    return (struct.pack(">H", family_local) + counted(host) + counted(b"") + counted(b"MIT-MAGIC-COOKIE-1")
            + counted(cookie))


def write_png(path, width, height, rgb):
    """Writes 8-bit RGB pixels, row by row, as a PNG file."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    stride = width * 3
    rows = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


# Processes -----------------------------------------------------------------------------------------------------------

_libc = ctypes.CDLL(None, use_errno=True)


def cpu_clock_of(pid):
    """The clock of a process's CPU time, all its threads together, in nanoseconds. /proc counts CPU time in ticks
    of 10 ms, far too coarse for a start-up of 30 ms."""
    clock = ctypes.c_int()
    error = _libc.clock_getcpuclockid(pid, ctypes.byref(clock))
    if error:
        raise OSError(error, os.strerror(error))
    return clock.value


def end_group(process, grace=5):
    """Ends a process started in a session of its own, with everything it started: politely, then by force."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(grace)
            return
        except subprocess.TimeoutExpired:
            continue


class Screen:
    """The private X server and its session bus, and this harness's connection to it, which follows every top-level
    window (place, size, map) and every drawing on the screen: Damage on the root window reports the drawing into
    all of its windows."""

    def __init__(self, log):
        self.folder = tempfile.mkdtemp(prefix="tallimo-bench-")
        self.log = log
        self.processes = []
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, QT_QPA_PLATFORM="xcb")
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.windows = {}  # window id -> [x, y, width, height, override_redirect, mapped]
        self.maps = []  # (time, window) of every top-level map, override-redirect windows left out
        self.drawings = []  # (time, x, y, width, height)
        self.last_drawing = 0
        try:
            self._start_x()
            self._start_bus()
            self._connect()
        except BaseException:
            self.close()
            raise

    def spawn(self, argv, **options):
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stderr=self.log,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start_x(self):
        authority = os.path.join(self.folder, "Xauthority")
        with open(os.open(authority, os.O_WRONLY | os.O_CREAT, 0o600), "wb") as out:
            out.write(xauthority_entry(socket.gethostname().encode(), secrets.token_bytes(16)))
        self.env["XAUTHORITY"] = authority
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                     "-nolisten", "tcp", "-noreset", "-auth", authority], stdout=self.log, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def _start_bus(self):
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                           "--address=unix:path=" + os.path.join(self.folder, "bus")], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _connect(self):
        os.environ["XAUTHORITY"] = self.env["XAUTHORITY"]  # python-xlib reads the cookie's file from there
        self.display = xdisplay.Display(self.env["DISPLAY"])
        for extension in ("DAMAGE", "X-Resource", "XTEST"):
            if not self.display.has_extension(extension):
                raise RuntimeError(f"the X server lacks the {extension} extension")
        self.display.damage_query_version()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.damage_event = self.display.extension_event.DamageNotify
        self.display.sync()

    def close(self):
        if getattr(self, "display", None):
            self.display.close()
        for process in reversed(self.processes):
            end_group(process)
        shutil.rmtree(self.folder, ignore_errors=True)

    # Events ----------------------------------------------------------------------------------------------------------

    def pump(self, timeout):
        """Takes in the server's events, waiting at most timeout seconds for the first."""
        if not self.display.pending_events():
            ready, _, _ = select.select([self.display], [], [], max(timeout, 0))
            if not ready:
                return
        stamp = time.monotonic_ns()
        while self.display.pending_events():
            self._take(self.display.next_event(), stamp)

    def _take(self, event, stamp):
        if event.type == self.damage_event:
            area = event.area
            self.drawings.append((stamp, area.x, area.y, area.width, area.height))
            self.last_drawing = stamp
        elif event.type == X.CreateNotify:
            self.windows[event.window.id] = [event.x, event.y, event.width, event.height, event.override, False]
        elif event.type == X.ConfigureNotify and event.window.id in self.windows:
            self.windows[event.window.id][:4] = [event.x, event.y, event.width, event.height]
        elif event.type == X.MapNotify and event.window.id in self.windows:
            self.windows[event.window.id][5] = True
            if not event.override:
                self.maps.append((stamp, event.window.id))
        elif event.type == X.UnmapNotify and event.window.id in self.windows:
            self.windows[event.window.id][5] = False
        elif event.type == X.DestroyNotify:
            self.windows.pop(event.window.id, None)

    def wait(self, condition, timeout, what, process=None):
        """Takes in events until condition() gives something other than None, and returns that; fails when the
        process ends first."""
        deadline = time.monotonic() + timeout
        while True:
            found = condition()
            if found is not None:
                return found
            if process and process.poll() is not None:
                raise RuntimeError(f"{process.args[0]} ended with status {process.returncode} before {what}")
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"waited {timeout} s in vain until {what}")
            self.pump(left)

    def wait_still(self, quiet, cap):
        """Takes in events until nothing has been drawn for quiet seconds, counted from the last drawing (or from
        now, when nothing has been drawn since the drawings were forgotten), for at most cap seconds; returns the
        time that stillness began."""
        start = time.monotonic_ns()
        deadline = start + int(cap * 1e9)
        while True:
            calm_since = self.last_drawing if self.drawings else start
            wake = min(calm_since + int(quiet * 1e9), deadline)
            now = time.monotonic_ns()
            if now >= wake:
                return calm_since
            self.pump((wake - now) / 1e9)

    def forget_drawings(self):
        self.drawings = []
        self.last_drawing = 0

    def mapped(self):
        return [window for window, state in self.windows.items() if state[5]]

    # Requests (each waits for the server's reply: never while a time is running) ------------------------------------

    def owner_pid(self, window):
        reply = self.display.res_query_client_ids([{"client": window, "mask": res.LocalClientPIDMask}])
        # The reply holds only the kinds of id asked for: here the process id, when the server knows it.
        return next((entry.value[0] for entry in reply.ids if entry.value), None)

    def move_pointer(self, x, y):
        self.display.xtest_fake_input(X.MotionNotify, x=x, y=y)
        self.display.sync()

    def press_key(self, keysym):
        """Presses and releases the key where the keyboard is; returns the time they were sent."""
        code = self.display.keysym_to_keycode(XK.string_to_keysym(keysym))
        self.display.xtest_fake_input(X.KeyPress, code)
        self.display.xtest_fake_input(X.KeyRelease, code)
        stamp = time.monotonic_ns()
        self.display.flush()
        return stamp

    def click(self):
        """Presses and releases button 1 where the pointer is; returns the time they were sent."""
        self.display.xtest_fake_input(X.ButtonPress, 1)
        self.display.xtest_fake_input(X.ButtonRelease, 1)
        stamp = time.monotonic_ns()
        self.display.flush()
        return stamp

    def shoot(self, path, rect):
        x, y, width, height = clip(rect)
        pixels = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]  # the server's pixels are BGRX
        write_png(path, width, height, bytes(rgb))


def clip(rect):
    x, y = max(rect[0], 0), max(rect[1], 0)
    return x, y, min(rect[0] + rect[2], SCREEN[0]) - x, min(rect[1] + rect[3], SCREEN[1]) - y


def bounds(rects):
    left, top = min(r[0] for r in rects), min(r[1] for r in rects)
    return left, top, max(r[0] + r[2] for r in rects) - left, max(r[1] + r[3] for r in rects) - top


# One run -------------------------------------------------------------------------------------------------------------


def run_once(screen, argv, options, click_at=None, result_at=None, shot=None, key=None):
    """Starts the program, measures it and ends it; returns its figures."""
    row = {}
    screen.maps = []
    screen.forget_drawings()
    process = screen.spawn(argv, stdout=screen.log)
    # Popen returns once the child's exec has closed the pipe it keeps to report a failed exec: the clock starts
    # there, with the program's own loading, and not with the harness's fork.
    started = time.monotonic_ns()
    cpu_clock = cpu_clock_of(process.pid)
    try:
        mapped, window = screen.wait(lambda: screen.maps[0] if screen.maps else None, options.timeout,
                                     "a window was mapped", process)
        rect = screen.windows[window][:4]
        painted = screen.wait(lambda: first_drawing(screen.drawings, mapped, rect), options.timeout,
                              "its window was drawn", process)
        cpu = time.clock_gettime_ns(cpu_clock)
        row["map_ms"], row["paint_ms"] = ms(mapped - started), ms(painted - started)

        settled = screen.wait_still(options.quiet / 1000, options.settle_cap / 1000)
        row["settle_ms"] = ms(settled - started)
        owner = screen.owner_pid(window)
        row["cpu_paint_ms"] = ms(cpu) if owner == process.pid else None
        if owner:
            with open(f"/proc/{owner}/status") as status:
                row["rss_mib"], row["private_mib"] = memory_of(status.read())

        if click_at:
            screen.forget_drawings()
            screen.move_pointer(rect[0] + click_at[0], rect[1] + click_at[1])
            screen.wait_still(options.quiet / 1000 / 4, options.settle_cap / 1000)  # what the pointer lit up
            screen.forget_drawings()
            clicked = screen.click()
            if options.to_new_window:
                opened, new = screen.wait(lambda: opened_window(screen.maps, clicked, {window}), options.timeout,
                                          "the click opened a window", process)
                drawn = screen.wait(lambda: first_drawing(screen.drawings, opened, screen.windows[new][:4]),
                                    options.timeout, "the new window was drawn", process)
                row["click_ms"] = ms(drawn - clicked)
                row["click_first_ms"] = ms(first_drawing(screen.drawings, clicked) - clicked)
            else:
                result = (rect[0] + result_at[0], rect[1] + result_at[1], *result_at[2:]) if result_at else None
                screen.wait(lambda: first_drawing(screen.drawings, clicked, result), options.timeout,
                            "the click's result was drawn", process)
                row["click_ms"], row["click_first_ms"] = click_times(screen.drawings, clicked, result)

        if key:
            result = (rect[0] + result_at[0], rect[1] + result_at[1], *result_at[2:]) if result_at else None
            screen.forget_drawings()
            pressed = screen.press_key(key)
            drawn = screen.wait(lambda: first_drawing(screen.drawings, pressed, result), options.timeout,
                                "the key's result was drawn", process)
            row["key_ms"] = ms(drawn - pressed)

        if options.frames:
            screen.forget_drawings()
            end = time.monotonic_ns() + options.frames * NS_PER_MS
            while time.monotonic_ns() < end:
                screen.pump((end - time.monotonic_ns()) / 1e9)
            row.update(frame_figures([d[0] for d in screen.drawings], options.pause * NS_PER_MS))

        if shot:
            screen.shoot(shot, bounds([screen.windows[w][:4] for w in screen.mapped()] or [rect]))
    finally:
        screen.forget_drawings()
        end_group(process)
        screen.processes.remove(process)
    # The program's windows are gone once the server has noticed its connection closing; the root window's repaint
    # where they were is drawing too, and must be over before the next program starts.
    screen.wait(lambda: None if screen.mapped() else True, options.timeout, "the program's windows went")
    screen.wait_still(0.1, 2)
    return row


# The command ---------------------------------------------------------------------------------------------------------


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Times programs side by side on a private X server (see the top of this file).")
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND")
    parser.add_argument("-n", "--runs", type=int, default=15, help="measured runs of each program (default 15)")
    parser.add_argument("--warmup", type=int, default=1, help="runs of each program first, not counted (default 1)")
    parser.add_argument("--ref", help="the program the others are compared with (default the first)")
    parser.add_argument("--quiet", type=float, default=500,
                        help="drawing has settled once nothing was drawn for this long, ms (default 500)")
    parser.add_argument("--settle-cap", type=float, default=5000, help="longest wait for that, ms (default 5000)")
    parser.add_argument("--click-at", action="append", default=[], metavar="NAME=X,Y",
                        help="click there in NAME's first window once settled, pixels from its corner")
    parser.add_argument("--key", action="append", default=[], metavar="NAME=KEY",
                        help="press this key (an X keysym name) once NAME has settled, where the keyboard is")
    parser.add_argument("--result-at", action="append", default=[], metavar="NAME=X,Y,WIDTH,HEIGHT",
                        help="the click's time runs to the first drawing that reaches this rectangle")
    parser.add_argument("--to-new-window", action="store_true",
                        help="the click opens a window: time it to the first drawing in that window")
    parser.add_argument("--frames", type=float, default=0, help="then record the frames for this long, ms")
    parser.add_argument("--pause", type=float, default=200,
                        help="longer intervals between frames are pauses, not frame intervals, ms (default 200)")
    parser.add_argument("--timeout", type=float, default=20, help="longest wait for a window or a drawing, s")
    parser.add_argument("--csv", help="save every run here")
    parser.add_argument("--json", help="save the medians, minima, maxima and ratios here")
    parser.add_argument("--shots", metavar="PREFIX", help="save PREFIX-NAME.png at the end of each last run")
    parser.add_argument("--log", help="the programs' and the server's output go here (default: nowhere)")
    options = parser.parse_args(argv)

    options.names, options.commands = [], {}
    for program in options.programs:
        name, equals, command = program.partition("=")
        if not equals or not name or not command.strip() or name in options.commands:
            parser.error(f"{program!r}: expected NAME=COMMAND, each NAME once")
        options.names.append(name)
        options.commands[name] = command
    options.ref = options.ref or options.names[0]
    if options.ref not in options.commands:
        parser.error(f"--ref {options.ref}: no such program")
    options.clicks = places(parser, options, "--click-at", options.click_at, 2)
    options.results = places(parser, options, "--result-at", options.result_at, 4)
    options.keys = {}
    for entry in options.key:
        name, _, key = entry.partition("=")
        if name not in options.commands or not key:
            parser.error(f"--key {entry!r}: expected NAME=KEY of a program given")
        options.keys[name] = key
    if options.runs < 1 or options.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup at least 0")
    return options


def places(parser, options, flag, entries, count):
    """NAME=X,Y,... options as {name: (x, y, ...)}."""
    found = {}
    for entry in entries:
        name, _, place = entry.partition("=")
        try:
            found[name] = tuple(int(v) for v in place.split(","))
        except ValueError:
            found[name] = ()
        if name not in options.commands or len(found[name]) != count:
            parser.error(f"{flag} {entry!r}: expected {count} whole numbers after NAME= of a program given")
    return found


def format_table(summary, names, reference):
    """The medians with their minima and maxima, one line a figure, and each program's ratio to the reference."""
    others = [name for name in names if name != reference]
    cells = {}
    for metric, _, decimals, _ in METRICS:
        for name in names:
            figure = summary[name].get(metric)
            if figure:
                cells[metric, name] = (f"{figure['median']:.{decimals}f} "
                                       f"[{figure['min']:.{decimals}f}, {figure['max']:.{decimals}f}]")
    width = max([len(cell) for cell in cells.values()] + [len(name) for name in names]) + 2
    ratio_headers = [f"{name} / {reference}" for name in others]
    labels = {metric: what + (", " + unit if unit else "") for metric, unit, _, what in METRICS}
    label_width = max(len(label) for label in labels.values())
    lines = [" " * label_width + "".join(f"{name:>{width}}" for name in names)
             + "".join(f"{header:>{len(header) + 2}}" for header in ratio_headers)]
    for metric, *_ in METRICS:
        if any((metric, name) in cells for name in names):
            line = f"{labels[metric]:<{label_width}}"
            line += "".join(f"{cells.get((metric, name), '-'):>{width}}" for name in names)
            for name, header in zip(others, ratio_headers):
                ratio = summary[name].get(metric, {}).get("ratio")
                line += f"{'-' if ratio is None else f'{ratio:.2f}':>{len(header) + 2}}"
            lines.append(line)
    return "\n".join(lines)


def main(argv):
    options = parse_arguments(argv)
    log = open(options.log, "ab") if options.log else subprocess.DEVNULL
    runs_file = open(options.csv, "w", newline="") if options.csv else None
    if runs_file:
        writer = csv.DictWriter(runs_file, ["program", "run", "warmup", "load"] + METRIC_NAMES)
        writer.writeheader()
    rows = []
    screen = Screen(log)
    try:
        last = options.warmup + options.runs - 1
        for number in range(last + 1):
            warmup = number < options.warmup
            progress = (f"warm-up {number + 1}/{options.warmup}" if warmup
                        else f"run {number - options.warmup + 1}/{options.runs}")
            for name in options.names:
                shot = f"{options.shots}-{name}.png" if options.shots and number == last else None
                print(f"\r{progress} {name:<24}", end="", file=sys.stderr, flush=True)
                load = os.getloadavg()[0]
                row = run_once(screen, shlex.split(options.commands[name]), options, options.clicks.get(name),
                               options.results.get(name), shot, options.keys.get(name))
                rows.append(dict(row, program=name, run=number - options.warmup + 1, warmup=int(warmup), load=load))
                if runs_file:
                    writer.writerow(rows[-1])
                    runs_file.flush()
        print(file=sys.stderr)
    finally:
        screen.close()
        if runs_file:
            runs_file.close()

    measured = [row for row in rows if not row["warmup"]]
    summary = summarise(measured, options.names, options.ref)
    loads = [row["load"] for row in rows]
    print(f"{options.runs} runs of each program after {options.warmup} warm-up, interleaved; medians [min, max]; "
          f"load average (1 min) {min(loads):.2f} to {max(loads):.2f}")
    print(format_table(summary, options.names, options.ref))
    if options.json:
        with open(options.json, "w") as out:
            json.dump({"date": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
                       "runs": options.runs, "warmup": options.warmup, "reference": options.ref,
                       "load": [min(loads), max(loads)], "commands": options.commands, "summary": summary},
                      out, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
