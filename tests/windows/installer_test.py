#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, as a family runs it silently (/S), in the suite's prefix:
it installs for the user alone (no administrator: its entry in the list of installed programs
is the user's, HKCU), the program there runs, a Start-menu entry starts it; the uninstaller
named by that entry (/S) takes everything away again.

    installer_test.py INSTALLER WINE_STATE_DIR APP_ID VERSION"""
import os
import subprocess
import sys
import time

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"


def main(installer, state, app_id, version):
    if not os.path.exists(installer):
        print(f"SKIP: no {installer} (make windows makes it)")
        return 77
    env = dict(os.environ, WINEPREFIX=os.path.join(state, "prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="winemenubuilder.exe=d")
    env.pop("DISPLAY", None)

    def wine(*args, check=True):
        done = subprocess.run(["wine", *args], env=env, capture_output=True, text=True,
                              timeout=120)
        if check and done.returncode != 0:
            raise SystemExit(f"FAIL: wine {' '.join(args)} ended {done.returncode}: {done.stderr}")
        return done

    def unix(path):
        return subprocess.run(["winepath", "-u", path], env=env, capture_output=True, text=True,
                              check=True).stdout.strip()

    def key(root, name=None):
        args = ["reg", "query", rf"{root}\{UNINSTALL}\{app_id}"] + (["/v", name] if name else [])
        done = wine(*args, check=False)
        if done.returncode != 0:
            return None
        if name is None:
            return done.stdout
        return done.stdout.split("REG_SZ", 1)[1].strip() if "REG_SZ" in done.stdout else ""

    local = wine("cmd", "/c", "echo %LOCALAPPDATA%").stdout.strip()
    programs = wine("cmd", "/c", "echo %APPDATA%").stdout.strip() + \
        r"\Microsoft\Windows\Start Menu\Programs"
    folder = local + r"\Programs\Gridwise"
    shortcut = unix(programs + r"\Gridwise.lnk")

    wine(installer, "/S")
    for part in ("gridwise.exe", r"platforms\qwindows.dll", r"styles\qwindowsvistastyle.dll",
                 "Qt6Widgets.dll", r"licences\NOTICE.txt", r"licences\Qt-LGPL-3.0.txt",
                 "uninstall.exe"):
        if not os.path.exists(unix(folder + "\\" + part)):
            raise SystemExit(f"FAIL: the install has no {part} in {folder}")
    if not os.path.exists(shortcut):
        raise SystemExit(f"FAIL: no Start-menu entry {shortcut}")
    if key("HKLM") is not None:
        raise SystemExit("FAIL: the install wrote the machine's list (HKLM): it needs no admin")
    entry = key("HKCU")
    for field in ("DisplayName", "DisplayVersion", "Publisher", "UninstallString",
                  "QuietUninstallString", "InstallLocation"):
        if entry is None or field not in entry:
            raise SystemExit(f"FAIL: the user's list of installed programs has no {field}")
    if key("HKCU", "DisplayVersion") != version:
        raise SystemExit(f"FAIL: listed as version {key('HKCU', 'DisplayVersion')}, not {version}")
    said = wine(unix(folder + r"\gridwise.exe"), "--version").stdout
    if said.strip() != f"gridwise {version}":
        raise SystemExit(f"FAIL: the installed program says {said!r}")

    # The list's own silent uninstall; the uninstaller hands over to a copy of itself and
    # returns at once, so what it removes is waited for.
    quiet = key("HKCU", "QuietUninstallString")
    program, _, argument = quiet.partition('" ')
    wine(unix(program.strip('"')), argument)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and (os.path.exists(unix(folder)) or
                                           key("HKCU") is not None):
        time.sleep(0.5)
    left = [what for what, there in ((folder, os.path.exists(unix(folder))),
                                     (shortcut, os.path.exists(shortcut)),
                                     ("the list's entry", key("HKCU") is not None)) if there]
    if left:
        raise SystemExit(f"FAIL: the uninstall left {', '.join(left)}")
    print(f"PASS: installed in {folder} with a Start-menu entry and the user's list entry; "
          "uninstalled whole")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
