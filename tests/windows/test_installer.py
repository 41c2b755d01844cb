#!/usr/bin/python3
"""The Windows installer under Wine: installed silently into a fresh Wine prefix, the installed program started,
its Start-menu entry and its entry in the installed programs found, and the silent uninstall leaving none of its
files behind.

    TALLIMO_INSTALLER=build/win64/tallimo-1.0-windows-x86_64.exe \
        TALLIMO_E2E_OUTPUT=build/win64/tests/installer python3 tests/windows/test_installer.py
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # the source tree stays as it is checked out

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "e2e")]

from desktop import run_tests, wait_for  # noqa: E402
from test_tallimo import EXIT, Window  # noqa: E402
from test_wine import start_wine  # noqa: E402
from wine import windows_path  # noqa: E402

INSTALLER = os.path.abspath(os.environ.get("TALLIMO_INSTALLER", "build/win64/tallimo-1.0-windows-x86_64.exe"))
OUTPUT = os.path.abspath(os.environ.get("TALLIMO_E2E_OUTPUT", "build/win64/tests/installer"))
DEADLINE_SECONDS = int(os.environ.get("TALLIMO_E2E_DEADLINE", "300"))

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallimo"


class InstallerTest(unittest.TestCase):
    desktop = None

    @classmethod
    def setUpClass(cls):
        start_wine(cls, OUTPUT)

    def uninstall_entry(self):
        return self.prefix.query(UNINSTALL_KEY)

    def files_under(self, folder):
        return sorted(os.path.relpath(os.path.join(root, name), folder)
                      for root, _, names in os.walk(folder) for name in names)

    def test_installs_starts_and_uninstalls_without_a_trace(self):
        before = self.files_under(self.prefix.drive_c())
        self.prefix.run(["wine", windows_path(INSTALLER), "/S"], timeout=240)

        folder = self.prefix.drive_c("Program Files", "Tallimo")
        installed = self.files_under(folder)
        # The printing module, and Qt Print Support, which only it imports.
        for needed in ("tallimo.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "tallimo-printing.dll",
                       "Qt6PrintSupport.dll",
                       os.path.join("platforms", "qwindows.dll"), os.path.join("translations", "qtbase_de.qm"),
                       os.path.join("translations", "qtbase_ja.qm"), "Uninstall.exe"):
            self.assertIn(needed, installed)
        self.assertTrue(any(name.startswith("licences" + os.sep) for name in installed))

        shortcut = self.prefix.drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Tallimo",
                                       "Tallimo.lnk")
        self.assertTrue(os.path.isfile(shortcut), shortcut)

        entry = self.uninstall_entry()
        self.assertIsNotNone(entry, "no entry in the installed programs")
        self.assertEqual(entry.get("DisplayName"), "Tallimo")
        self.assertEqual(entry.get("Publisher"), "Morvane")
        self.assertEqual(entry.get("DisplayVersion"), "1.0")
        self.assertIn("tallimo.exe", entry.get("DisplayIcon", "").lower())

        # The installed program starts, shows its window, and ends with status 0 by its Exit.
        program = self.desktop.spawn(["wine", r"C:\Program Files\Tallimo\tallimo.exe"],
                                     os.path.join(OUTPUT, "tallimo.log"), env=self.prefix.env)
        self.addCleanup(self.desktop.end, program)
        window = Window(self.desktop, wait_for(lambda: self.desktop.windows_of(program.pid), 60,
                                               "the installed program's window")[0])
        self.desktop.screenshot(os.path.join(OUTPUT, "installed-program.png"))
        self.desktop.click(*window.centre_of(*EXIT))
        self.assertEqual(program.wait(30), 0)

        self.prefix.run(["wine", r"C:\Program Files\Tallimo\Uninstall.exe", "/S"], timeout=240)
        wait_for(lambda: not os.path.exists(folder), 60, "the installation folder to go")
        self.assertFalse(os.path.exists(os.path.dirname(shortcut)))
        self.assertIsNone(self.uninstall_entry())
        left = set(self.files_under(self.prefix.drive_c())) - set(before)
        self.assertFalse([name for name in left if "tallimo" in name.lower()], left)


if __name__ == "__main__":
    run_tests(InstallerTest, "Windows installer test", DEADLINE_SECONDS, f"Screenshots and logs: {OUTPUT}")
