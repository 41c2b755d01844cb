"""A Wine prefix of the test's own: a fresh Windows with nothing installed, made under the build folder. Wine
downloads nothing (no .NET or browser engine is wanted), and the Arial faces the windows are drawn in come from
Debian's metric-compatible Liberation fonts, as Wine has no Arial of its own.

    python3 tests/windows/wine.py PREFIX      makes the prefix, for the tests that run Windows programs in it
"""

import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # the source tree stays as it is checked out

FONT_REPLACEMENTS = {"Arial": "Liberation Sans", "Arial Narrow": "Liberation Sans Narrow"}


def environment(prefix, base=None):
    """The environment that runs Wine in the prefix, quietly and without downloads."""
    env = dict(os.environ if base is None else base)
    env.update(WINEPREFIX=prefix, WINEARCH="win64", WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


def windows_path(path):
    """A path of this machine as Windows programs under Wine see it: on drive Z."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Prefix:
    def __init__(self, path, base_env=None):
        self.path = os.path.abspath(path)
        self.env = environment(self.path, base_env)

    def make(self):
        """Makes the prefix afresh and waits until Wine has written it."""
        shutil.rmtree(self.path, ignore_errors=True)
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        self.run(["wineboot", "--init"], timeout=300)
        for face, replacement in FONT_REPLACEMENTS.items():
            self.set_value(r"HKCU\Software\Wine\Fonts\Replacements", face, replacement)
        return self

    def run(self, argv, timeout=120, check=True):
        """Runs a command in the prefix and waits for every Windows process it started to end."""
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout, check=False)
        self.wait()
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv} ended with {result.returncode}: {result.stderr[-2000:]}")
        return result

    def wait(self, timeout=120):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout, check=False)

    def kill(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60, check=False)

    def set_value(self, key, name, value, kind="REG_SZ"):
        self.run(["wine", "reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f"])

    def delete_value(self, key, name):
        self.run(["wine", "reg", "delete", key, "/v", name, "/f"], check=False)

    def query(self, key):
        """The values of a registry key as {name: data}, or None when the key does not exist."""
        result = self.run(["wine", "reg", "query", key], check=False)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2] if len(parts) == 3 else ""
        return values

    def drive_c(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)


if __name__ == "__main__":
    Prefix(sys.argv[1]).make()
