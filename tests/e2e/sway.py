"""A private Wayland desktop for the end-to-end test: a headless sway with no GPU and no input device, the same
private session and accessibility buses as the X desktop, a virtual pointer of the test's own (tests/e2e/wayland),
wtype's keyboard, swaymsg's account of the windows and grim's screenshots.

Sway refuses to run as root. Run as root (as CI runs the tests), it starts sway as the nobody user, in a runtime
folder that nobody owns; the program and the test's own clients stay root and reach the compositor through the
full path of its socket. It creates no user and ends only what it started.
"""

import glob
import grp
import json
import os
import pwd
import signal
import subprocess
import tempfile

from desktop import Desktop, wait_for

# One output of the X desktop's size, no borders, every window floating where the compositor puts it.
CONFIG = """\
output HEADLESS-1 mode {width}x{height} position 0 0 scale {scale}
default_border none
default_floating_border none
for_window [tiling] floating enable
xwayland {xwayland}
"""
# With an X server, sway gives its children the X display's name.
X_DISPLAY_CONFIG = """\
exec echo "$DISPLAY" > {folder}/x-display
"""


class SwayDesktop(Desktop):
    """Headless sway, the buses and a virtual pointer; started by start(), ended by stop()."""

    def __init__(self, log_folder, pointer_program, scale=1, xwayland=False):
        """scale: the output's scale factor; xwayland: whether X programs may run too, through sway's X server."""
        super().__init__(log_folder)
        self.pointer_program = pointer_program
        self.scale = scale
        self.xwayland = xwayland
        self.layout = (self.width, self.height)
        self.compositor_dir = tempfile.mkdtemp(prefix="tallimo-sway-")
        self.pointer = None

    def stop(self):
        super().stop()
        subprocess.run(["rm", "-rf", self.compositor_dir], check=False)

    def end(self, process, grace=5):
        # Sway starts its X server from a child of its own, which SIGTERM does not end: whatever is left of the
        # process group goes too.
        super().end(process, grace)
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def _start_display(self):
        config = os.path.join(self.compositor_dir, "config")
        with open(config, "w") as file:
            file.write(CONFIG.format(width=self.width, height=self.height, scale=self.scale,
                                     xwayland="force" if self.xwayland else "disable"))
            if self.xwayland:
                file.write(X_DISPLAY_CONFIG.format(folder=self.compositor_dir))
        argv = ["sway", "--config", config]
        if os.geteuid() == 0:
            for path in (self.compositor_dir, config):
                os.chown(path, pwd.getpwnam("nobody").pw_uid, grp.getgrnam("nogroup").gr_gid)
            # A change of user clears the signal that ends a process with its parent; setpriv sets it again.
            argv = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--pdeathsig=SIGKILL", *argv]
        os.chmod(self.compositor_dir, 0o700)
        env = {key: value for key, value in self.env.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(XDG_RUNTIME_DIR=self.compositor_dir, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                   WLR_LIBINPUT_NO_DEVICES="1")
        self.compositor = self.spawn(argv, "sway.log", env=env)

        def socket(pattern):
            found = [path for path in glob.glob(os.path.join(self.compositor_dir, pattern))
                     if not path.endswith(".lock")]
            if self.compositor.poll() is not None:
                raise RuntimeError("sway ended at its start; see sway.log in " + self.log_folder)
            return found[0] if len(found) == 1 else None

        # Its clients find the compositor by these two sockets, not by a runtime folder of their own.
        self.env.pop("DISPLAY", None)
        self.env["WAYLAND_DISPLAY"] = wait_for(lambda: socket("wayland-*"), 30, "sway's Wayland socket")
        self.env["SWAYSOCK"] = wait_for(lambda: socket("sway-ipc.*.sock"), 30, "sway's command socket")
        wait_for(lambda: self._output_ready(), 30, f"sway's output of {self.width}x{self.height}")
        if self.xwayland:
            self.env["DISPLAY"] = wait_for(lambda: self._x_display(), 30, "sway's X server")
        self._start_pointer()
        self._start_keyboard()

    def _output_ready(self):
        outputs = json.loads(self.swaymsg("get_outputs"))
        if [(output["name"], output["current_mode"]["width"], output["current_mode"]["height"])
                for output in outputs] != [("HEADLESS-1", self.width, self.height)]:
            return False
        # Where windows and the pointer are, in the output's pixels divided by its scale.
        self.layout = (outputs[0]["rect"]["width"], outputs[0]["rect"]["height"])
        return True

    def _x_display(self):
        try:
            with open(os.path.join(self.compositor_dir, "x-display")) as file:
                return file.read().strip()
        except FileNotFoundError:
            return None

    def _start_pointer(self):
        # Until a virtual pointer exists the seat has no pointer, and no client gets any pointer input.
        self.pointer = self.spawn([self.pointer_program, str(self.width), str(self.height)], "pointer.log",
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        if self.pointer.stdout.readline().strip() != "ready":
            raise RuntimeError("the virtual pointer did not start; see pointer.log in " + self.log_folder)

    def _start_keyboard(self):
        # Each wtype brings a virtual keyboard of its own and takes it away when it ends. Were it the only one, the
        # seat would gain its keyboard with the first key already down, and programs would miss that key. A wtype
        # that only waits keeps a keyboard on the seat for the whole run.
        self.spawn(["wtype", "-s", "600000", "--", ""], "keyboard.log")
        wait_for(lambda: json.loads(self.swaymsg("get_seats"))[0]["capabilities"] & 2, 30, "a keyboard on the seat")

    # Input ---------------------------------------------------------------------------------------------------------

    def _point(self, command):
        self.pointer.stdin.write(command + "\n")
        answer = self.pointer.stdout.readline().strip()
        if answer != "ok":
            raise RuntimeError(f"the virtual pointer answered '{answer}' to '{command}'")

    def move_pointer(self, x, y):
        """Moves the pointer to (x, y) in the layout, whose pixels are the output's divided by its scale."""
        self._point(f"move {round(x * self.scale)} {round(y * self.scale)}")

    def press(self, button=1):
        self._point(f"press {button}")

    def release(self, button=1):
        self._point(f"release {button}")

    def wheel(self, notches):
        self._point(f"wheel {notches}")

    def type(self, text):
        subprocess.run(["wtype", "-d", "30", "--", text], env=self.env, check=True, timeout=30)

    # What sway says ------------------------------------------------------------------------------------------------

    def swaymsg(self, kind):
        return subprocess.run(["swaymsg", "--raw", "-t", kind], env=self.env, capture_output=True, text=True,
                              check=True, timeout=30).stdout

    def views(self):
        """Every window on the screen, as sway's tree describes it."""
        def walk(node):
            if node.get("pid") and node.get("visible"):
                yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from walk(child)

        return list(walk(json.loads(self.swaymsg("get_tree"))))

    def windows_of(self, pid):
        return [view["id"] for view in self.views() if view["pid"] == pid]

    def window_info(self, window):
        """Where a window is and what it is: position and size, kind of client, title, application id, floating."""
        view = next((view for view in self.views() if view["id"] == window), None)
        if view is None:
            raise AssertionError(f"no window {window} on the screen")
        rect = view["rect"]
        return {"x": rect["x"], "y": rect["y"], "width": rect["width"], "height": rect["height"],
                "shell": view.get("shell"), "name": view.get("name"), "app_id": view.get("app_id"),
                "floating": view.get("type") == "floating_con"}

    def close_from_outside(self, window):
        """Asks a window to close as the compositor does when its user closes it (xdg_toplevel's close)."""
        subprocess.run(["swaymsg", f"[con_id={window}]", "kill"], env=self.env, capture_output=True, check=True,
                       timeout=30)

    def screenshot(self, path):
        """Sway draws the pointer into the picture: the pointer goes to the screen's corner first, so that it hides
        nothing of the windows."""
        self.move_pointer(0, 0)
        subprocess.run(["grim", path], env=self.env, check=True, timeout=60)

    def wait_until_drawn(self, window, timeout=20):
        """Waits until the screen shows the window's black border where sway says the window is. Sway lists a new
        window at once but puts it on the screen, and under the pointer, only once the program has drawn it at the
        size sway gave it, or after a while; a click before then goes nowhere."""
        self.move_pointer(0, 0)  # sway draws the pointer, which could hide a corner

        def drawn():
            info = self.window_info(window)
            ppm = subprocess.run(["grim", "-t", "ppm", "-s", "1", "-g",
                                  f"{info['x']},{info['y']} {info['width']}x{info['height']}", "-"],
                                 env=self.env, capture_output=True, check=True, timeout=60).stdout
            _, size, _, data = ppm.split(b"\n", 3)  # "P6\n<width> <height>\n255\n" and then the pixels
            width, height = map(int, size.split())
            corners = [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)]
            return all(data[3 * (y * width + x):3 * (y * width + x) + 3] == b"\0\0\0" for x, y in corners)

        wait_for(drawn, timeout, f"window {window} on the screen")
