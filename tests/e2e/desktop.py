"""A private X desktop for the end-to-end test: its own Xvfb on a free display, its own D-Bus session bus with the
accessibility bus beside it, real input through xdotool, and what X says about a window (xwininfo, xprop).

Every process is started in a process group of its own and asked to die with this one, so that stop() ends all of
them and nothing else, even when the test fails or is killed.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # Runs in the child between fork and exec: a test runner that kills this process takes its children along.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_for(condition, timeout, what, poll=None):
    """Calls condition() until it returns something true, and returns that; fails after timeout seconds. poll() is
    called between tries (the accessibility tree uses it to take in its events)."""
    deadline = time.monotonic() + timeout
    while True:
        if poll:
            poll()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.02)


def start_desktop(test_class, desktop):
    """Gives test_class the desktop, started afresh on an emptied output folder (its log folder). The desktop is
    stopped when the class is done, also when starting it fails half-way."""
    shutil.rmtree(desktop.log_folder, ignore_errors=True)
    os.makedirs(desktop.log_folder)
    test_class.desktop = desktop
    test_class.addClassCleanup(desktop.stop)
    desktop.start()


def run_tests(test_class, what, deadline_seconds, output_note):
    """Runs the test module's tests and exits with their outcome. Past the deadline, or when told to end, the
    run stops test_class's desktop and ends with a failure, before a test runner's timeout would kill it half-way."""

    def end_by_deadline(signum, frame):
        print(f"\nThe {what} ran past {deadline_seconds} s; stopping it. {output_note}", file=sys.stderr)
        if test_class.desktop:
            test_class.desktop.stop()
        os._exit(1)

    signal.signal(signal.SIGALRM, end_by_deadline)
    signal.signal(signal.SIGTERM, end_by_deadline)
    signal.alarm(deadline_seconds)
    started = time.monotonic()
    run = unittest.main(exit=False, verbosity=2)
    print(f"Took {time.monotonic() - started:.1f} s. {output_note}", file=sys.stderr)
    sys.exit(0 if run.result.wasSuccessful() else 1)


class Desktop:
    """Xvfb, a session bus and the accessibility bus; started by start(), ended by stop()."""

    width, height = 1280, 1024

    def __init__(self, log_folder):
        self.log_folder = log_folder
        self.processes = []
        self.runtime_dir = tempfile.mkdtemp(prefix="tallimo-e2e-")
        self.env = dict(os.environ)
        # The programs speak English whatever language the session running the tests prefers (LANGUAGE comes before
        # LC_ALL); a test that wants another language asks for it.
        self.env.pop("LANGUAGE", None)
        self.display = None

    # Processes ---------------------------------------------------------------------------------------------------

    def spawn(self, argv, log_name, **options):
        """Starts a process of the desktop, its output going to a log file, in a process group of its own."""
        log = open(os.path.join(self.log_folder, log_name), "wb")
        options.setdefault("stdout", log)
        options.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(
            argv, env=options.pop("env", self.env), stderr=log,
            start_new_session=True, preexec_fn=_die_with_parent, **options)
        log.close()
        self.processes.append(process)
        return process

    def end(self, process, grace=5):
        """Ends a process and its process group: politely first, then by force."""
        if process.poll() is None:
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(grace)
                    break
                except subprocess.TimeoutExpired:
                    continue
        else:
            # The leader is gone; what it started in its group may not be.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if process in self.processes:
            self.processes.remove(process)

    def start(self):
        os.chmod(self.runtime_dir, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self._start_display()
        self._start_buses()

    def stop(self):
        for process in reversed(list(self.processes)):
            self.end(process)
        subprocess.run(["rm", "-rf", self.runtime_dir], check=False)

    def _start_display(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.width}x{self.height}x24",
                    "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start; see xvfb.log in " + self.log_folder)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def _start_buses(self):
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                          "--address=unix:path=" + os.path.join(self.runtime_dir, "bus")],
                         "dbus-session.log", stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("the session bus did not start; see dbus-session.log in " + self.log_folder)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus: its launcher owns org.a11y.Bus on the session bus and starts the registry.
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus-launcher.log")
        wait_for(lambda: self._session_bus_has("org.a11y.Bus"), 30, "the accessibility bus")

    def _session_bus_has(self, name):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=self.env, capture_output=True, text=True, timeout=10)
        return "boolean true" in reply.stdout

    # Input ---------------------------------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=30)

    def move_pointer(self, x, y):
        # xdotool's --sync waits for the pointer to move, and so about 15 s when it is already there.
        where = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, capture_output=True,
                               text=True, check=True, timeout=30).stdout
        if f"X={x}\nY={y}\n" not in where:
            self.xdotool("mousemove", "--sync", x, y)

    def press(self, button=1):
        self.xdotool("mousedown", button)

    def release(self, button=1):
        self.xdotool("mouseup", button)

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.press(button)
        self.release(button)

    def drag(self, start, by, button=1, steps=8, hold=0):
        """Presses the button at start, waits hold seconds, moves the pointer by (dx, dy) in a few steps, and
        releases it there."""
        self.move_pointer(*start)
        self.press(button)
        time.sleep(hold)
        for step in range(1, steps + 1):
            self.move_pointer(start[0] + by[0] * step // steps, start[1] + by[1] * step // steps)
        self.release(button)

    def wheel(self, notches):
        """Turns the wheel under the pointer by notches: towards the user (down) when positive, away from them when
        negative. X gives each notch as a click of button 5 or 4."""
        if notches:
            self.xdotool("click", "--repeat", abs(notches), "--delay", 50, 5 if notches > 0 else 4)

    def type(self, text):
        self.xdotool("type", "--delay", 30, "--", text)

    # What X says ---------------------------------------------------------------------------------------------------

    def windows_of(self, pid):
        """The ids of the mapped windows that the process put on the screen."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=self.env,
                               capture_output=True, text=True, timeout=30)
        return [int(line) for line in found.stdout.split()]

    def wait_until_drawn(self, window):
        """Returns once the window is on the screen and takes input. On X a window that windows_of() lists is
        mapped, and that is enough."""

    def window_info(self, window):
        """xwininfo's account of a window: position, size, border, map and override-redirect state, parent."""
        out = subprocess.run(["xwininfo", "-id", str(window), "-stats", "-tree"], env=self.env,
                             capture_output=True, text=True, check=True, timeout=30).stdout

        def field(label):
            match = re.search(r"^\s*" + re.escape(label) + r":\s*(.*)$", out, re.MULTILINE)
            return match.group(1).strip() if match else None

        parent = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?", out)
        return {
            "x": int(field("Absolute upper-left X")),
            "y": int(field("Absolute upper-left Y")),
            "width": int(field("Width")),
            "height": int(field("Height")),
            "border": int(field("Border width")),
            "map_state": field("Map State"),
            "override_redirect": field("Override Redirect State"),
            "parent_is_root": bool(parent and parent.group(2)),
        }

    def window_property(self, window, name):
        """A property as xprop prints it after the "=", or None when the window does not have it."""
        out = subprocess.run(["xprop", "-id", str(window), name], env=self.env, capture_output=True, text=True,
                             check=True, timeout=30).stdout.strip()
        return out.split(" = ", 1)[1] if " = " in out else None

    # ImageMagick's own programs, from Debian's imagemagick: another "convert" may come first on the PATH.
    IMPORT, CONVERT = "/usr/bin/import", "/usr/bin/convert"

    def screenshot(self, path):
        subprocess.run([self.IMPORT, "-display", self.display, "-window", "root", path], env=self.env, check=True,
                       timeout=60)

    def pixels(self, path, x, y, width, height):
        """The colours of an area of a screenshot, as (r, g, b) tuples of 0 to 255."""
        ppm = subprocess.run([self.CONVERT, path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "ppm:-"],
                             capture_output=True, check=True, timeout=60).stdout
        # "P6\n<width> <height>\n255\n" and then the raw pixels.
        header = ppm.split(b"\n", 3)
        data = header[3]
        return {tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)}
