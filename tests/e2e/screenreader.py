"""Reads a program through the AT-SPI accessibility tree, the way a screen reader does: finds its windows and
controls by role and name, reads their text, description and place on the screen, and hears what they announce.

Needs the desktop's buses in os.environ (DISPLAY, DBUS_SESSION_BUS_ADDRESS) before it is created.
"""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402  (the version must be chosen first)

from desktop import wait_for  # noqa: E402


class ScreenReader:
    # What it listens to: a changed name or description, as a screen reader reads a label that changes in place.
    announcements = ("object:property-change:accessible-name", "object:property-change:accessible-description")

    def __init__(self):
        Atspi.init()
        self.heard = []
        self._listener = Atspi.EventListener.new(self._hear)
        for event in self.announcements:
            self._listener.register(event)

    def _hear(self, event):
        # What is heard: the kind of change, and the control's name and description as they are now.
        try:
            self.heard.append((event.type, event.source.get_name(), event.source.get_description()))
        except GLib.Error:
            pass  # a control that went away meanwhile

    def pump(self):
        """Takes in whatever the buses have delivered: new applications, events."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, condition, what, timeout=20):
        return wait_for(condition, timeout, what, poll=self.pump)

    def steady(self, read, what, quiet=0.15, timeout=20):
        """The value read() settles on: the same for quiet seconds on end."""
        last, since = read(), time.monotonic()

        def settled():
            nonlocal last, since
            value = read()
            if value != last:
                last, since = value, time.monotonic()
            return time.monotonic() - since >= quiet

        self.wait_for(settled, what, timeout)
        return last

    # The tree ------------------------------------------------------------------------------------------------------

    def application(self, pid, timeout=30):
        """The accessible application of a process, once it has registered."""
        def find():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        app = self.wait_for(find, f"process {pid} on the accessibility bus", timeout)
        # Everything is asked afresh each time: labels change in place.
        app.set_cache_mask(Atspi.Cache.NONE)
        return app

    @staticmethod
    def children(node):
        result = []
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                result.append(child)
        return result

    def descendants(self, node):
        for child in self.children(node):
            yield child
            yield from self.descendants(child)

    def find_all(self, root, role, name):
        """The controls under root with that role ("label", "text", "filler") and accessible name."""
        found = []
        for node in self.descendants(root):
            try:
                if node.get_role_name() == role and node.get_name() == name:
                    found.append(node)
            except GLib.Error:
                continue  # a control that went away while it was being read
        return found

    def find(self, root, role, name):
        """The first control under root with that role and accessible name, or None."""
        found = self.find_all(root, role, name)
        return found[0] if found else None

    def window_with(self, app, role, name):
        """The application's window that holds a control of that role and name."""
        for window in self.children(app):
            if self.find(window, role, name) is not None:
                return window
        return None

    def wait_window_with(self, app, role, name, timeout=20):
        return self.wait_for(lambda: self.window_with(app, role, name), f"a window with the {role} '{name}'", timeout)

    def control(self, root, role, name, timeout=20):
        return self.wait_for(lambda: self.find(root, role, name), f"the {role} '{name}'", timeout)

    # Reading -------------------------------------------------------------------------------------------------------

    @staticmethod
    def text(node):
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))

    @staticmethod
    def description(node):
        return node.get_description()

    @staticmethod
    def extents(node):
        """Where the control is on the screen: (x, y, width, height) in pixels."""
        box = node.get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    @staticmethod
    def showing(node):
        return node.get_state_set().contains(Atspi.StateType.SHOWING)

    def heard_since(self, mark):
        self.pump()
        return self.heard[mark:]

    def mark(self):
        self.pump()
        return len(self.heard)


def settle(seconds):
    """Waits a while and takes in events meanwhile; for checking that something does not happen."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
