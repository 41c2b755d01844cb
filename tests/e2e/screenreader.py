"""Reads a program through the AT-SPI accessibility tree, the way a screen reader does: finds its windows and
controls by role and name, reads their text, description and place on the screen, hears what they announce, and
uses them as a screen reader's user does: by their actions and by writing into their editable text.

Needs the desktop's buses in os.environ (DISPLAY, DBUS_SESSION_BUS_ADDRESS) before it is created.
"""

import os
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402  (the version must be chosen first)

from desktop import wait_for  # noqa: E402


class ScreenReader:
    # What it listens to: a changed name or description, as a screen reader reads a label that changes in place.
    announcements = ("object:property-change:accessible-name", "object:property-change:accessible-description")
    # The roles of windows, which a screen reader announces by their name as they show.
    window_roles = ("frame", "dialog", "window", "alert")

    def __init__(self):
        Atspi.init()
        self.heard = []
        self._listener = Atspi.EventListener.new(self._hear)
        for event in self.announcements:
            self._listener.register(event)
        self.windows_shown = []
        self._window_listener = Atspi.EventListener.new(self._see_window)
        self._window_listener.register("object:state-changed:showing")
        # A check that comes or goes, as a screen reader says "checked" of the menu entry just chosen.
        self.checks = []
        self._check_listener = Atspi.EventListener.new(self._hear_check)
        self._check_listener.register("object:state-changed:checked")
        # What takes the focus, as a screen reader reads each entry of a menu that the arrow keys walk through.
        self.focused = []
        self._focus_listener = Atspi.EventListener.new(self._hear_focus)
        self._focus_listener.register("object:state-changed:focused")

    @classmethod
    def of(cls, desktop, buses=("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")):
        """A screen reader in this process on the desktop's buses, which it finds in the environment."""
        os.environ.update({key: desktop.env[key] for key in buses})
        return cls()

    def _hear(self, event):
        # What is heard: the kind of change, and the control's name and description as they are now.
        try:
            self.heard.append((event.type, event.source.get_name(), event.source.get_description()))
        except GLib.Error:
            pass  # a control that went away meanwhile

    def _see_window(self, event):
        # A window that shows: its role and name, as a screen reader announces it.
        try:
            role = event.source.get_role_name()
            if event.detail1 == 1 and role in self.window_roles:
                self.windows_shown.append((role, event.source.get_name()))
        except GLib.Error:
            pass

    def _hear_check(self, event):
        # The control's name, and whether it is checked now.
        try:
            self.checks.append((event.source.get_name(), bool(event.detail1)))
        except GLib.Error:
            pass

    def _hear_focus(self, event):
        # The role and name of what took the focus.
        try:
            if event.detail1 == 1:
                self.focused.append((event.source.get_role_name(), event.source.get_name()))
        except GLib.Error:
            pass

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
        """The controls under root with that role ("label", "text", "menu item", "push button", "filler") and
        accessible name."""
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

    def reading_order(self, window):
        """What a screen reader walking through a window meets, one after the other: the role and name of every
        control shown that has a name, depth first in the order of the tree."""
        order = []
        for node in self.descendants(window):
            if self.showing(node) and node.get_name():
                order.append((node.get_role_name(), node.get_name()))
        return order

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

    @staticmethod
    def checked(node):
        return node.get_state_set().contains(Atspi.StateType.CHECKED)

    @staticmethod
    def has_focus(node):
        return node.get_state_set().contains(Atspi.StateType.FOCUSED)

    # Using -----------------------------------------------------------------------------------------------------------

    @staticmethod
    def action_names(node):
        # The names as the program gives them, not translated; the call that gives them is marked deprecated in
        # favour of one that Python cannot reach (it is hidden by the accessible's own get_name).
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            return [node.get_action_name(i) for i in range(node.get_n_actions())]

    def act(self, node, action="Press"):
        """Does one of a control's actions by its name ("Press" clicks it), as a screen reader's user does."""
        names = self.action_names(node)
        if action not in names:
            raise AssertionError(f"'{node.get_name()}' offers no '{action}' action, only {names}")
        if not node.do_action(names.index(action)):
            raise AssertionError(f"'{node.get_name()}' refused its '{action}' action")

    @staticmethod
    def write(node, text):
        """Replaces the whole text of an editable control, as a screen reader's user types into a field."""
        if not node.set_text_contents(text):
            raise AssertionError(f"'{node.get_name()}' took no text")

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
