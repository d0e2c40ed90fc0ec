#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, as a family and a package manager run it, in the suite's
prefix, each scenario on an Xvfb of its own:

    silent       installed silently (/S) for the user alone (no administrator: its entry in the
                 list of installed programs is the user's, HKCU); the program there runs, a
                 Start-menu entry starts it; the list's quiet uninstall takes everything away;
                 the installer's copyright is the program file's
    running      with the installed program running, a silent install (an upgrade) and the
                 list's quiet uninstall each fail (status 2) and change nothing; closed, both work
    folders      installed with /D= below folders that are not there yet (spaces, letters beyond
                 ASCII); the uninstall leaves none of the folders the install made and every one
                 that was there before, with what is in it
    interactive  with the program running, the installer and the uninstaller ask to close it:
                 Cancel changes nothing (status 2); Retry once it is closed goes on, to the
                 welcome page, which shows the program's icon, not the installer tool's picture

    installer_test.py INSTALLER PROGRAM WINE_STATE_DIR APP_ID VERSION SCENARIO

PROGRAM is the staged program (the zip's gridwise.exe), whose version information the
installer's is compared with."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
# The status of an install or uninstall refused because the program runs.
REFUSED = 2
WAIT = 60.0


def version_string(path, name):
    """A string of the file's version information (VS_VERSIONINFO), read from its bytes."""
    with open(path, "rb") as f:
        data = f.read()
    key = (name + "\0").encode("utf-16-le")
    at = data.find(key)
    if at < 0:
        return None
    at += len(key)
    at += (4 - at % 4) % 4  # the value starts on a 32-bit boundary
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


class Session:
    """The suite's Wine prefix and an Xvfb display of this test's own."""

    def __init__(self, state, app_id):
        self.app_id = app_id
        self.env = dict(os.environ, WINEPREFIX=os.path.abspath(os.path.join(state, "prefix")),
                        WINEDEBUG="-all",
                        WINEDLLOVERRIDES="winemenubuilder.exe=d")
        self.x = xsession.XSession("installer-", 30)
        self.x.start_display(1024, 768)
        self.env["DISPLAY"] = self.x.env["DISPLAY"]
        self.program = None
        # One server for the prefix for the whole test (not one started and ended for each
        # call); it is there already when another test left it running.
        subprocess.run(["wineserver", "-p"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.local = self.wine("cmd", "/c", "echo %LOCALAPPDATA%").stdout.strip()
        self.programs = self.wine("cmd", "/c", "echo %APPDATA%").stdout.strip() + \
            r"\Microsoft\Windows\Start Menu\Programs"
        self.default_folder = self.local + r"\Programs\Gridwise"
        self.shortcut = self.unix(self.programs + r"\Gridwise.lnk")

    def close(self):
        self.stop_program()
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=120)
        self.x.stop()

    def wine(self, *args, check=True, timeout=120):
        # Its output in files, not pipes: the prefix's own services, which the first program
        # starts, keep a pipe open as long as the server runs.
        with tempfile.TemporaryFile("w+", errors="replace") as out, \
                tempfile.TemporaryFile("w+", errors="replace") as err:
            returncode = subprocess.run(["wine", *args], env=self.env, stdout=out, stderr=err,
                                        timeout=timeout).returncode
            out.seek(0)
            err.seek(0)
            done = subprocess.CompletedProcess(args, returncode, out.read(), err.read())
        if check and done.returncode != 0:
            raise Failure(f"wine {' '.join(args)} ended {done.returncode}: {done.stderr}")
        return done

    def windows_path(self, path):
        return subprocess.run(["winepath", "-w", path], env=self.env, capture_output=True,
                              text=True, check=True).stdout.strip()

    def unix(self, path):
        return subprocess.run(["winepath", "-u", path], env=self.env, capture_output=True,
                              text=True, check=True).stdout.strip()

    def key(self, root="HKCU", name=None):
        """The list's entry: its values by name (None when there is none), or the one named;
        exported to a file, which holds every letter (the console's code page does not)."""
        with tempfile.TemporaryDirectory() as work:
            exported = os.path.join(work, "entry.reg")
            done = self.wine("reg", "export", rf"{root}\{UNINSTALL}\{self.app_id}",
                             self.windows_path(exported), "/y", check=False)
            if done.returncode != 0 or not os.path.exists(exported):
                return None
            with open(exported, encoding="utf-16") as f:
                text = f.read()
        values = {}
        for line in text.splitlines():
            found = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
            if found:
                value = found.group(2)
                if value.startswith('"'):
                    value = re.sub(r"\\(.)", r"\1", value[1:-1])
                values[found.group(1)] = value
        return values if name is None else values.get(name)

    def uninstall_command(self, name):
        """The list's (quiet) uninstall command, split into the program and its arguments."""
        command = self.key(name=name)
        if not command:
            raise Failure(f"the user's list of installed programs has no {name}")
        program, _, arguments = command.partition('" ')
        return [self.unix(program.strip('"')), *arguments.split(" ", 1)]

    def windows(self):
        """The visible windows on this test's display (all of them Wine's)."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def start_program(self, folder):
        exe = folder + r"\gridwise.exe"
        self.program = subprocess.Popen(["wine", self.unix(exe)], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
        self.program_windows = xsession.wait_for("the installed program's window", self.windows,
                                                 WAIT)

    def stop_program(self):
        if self.program is None:
            return
        os.killpg(self.program.pid, signal.SIGKILL)
        self.program.wait()
        self.program = None
        xsession.wait_for("the program's window to go",
                          lambda: not set(self.program_windows) & set(self.windows()), WAIT)

    def snapshot(self, folder):
        """What an install left: its files (size and time), the shortcut, the list's entry."""
        files = {}
        root = self.unix(folder)
        for path, _, names in os.walk(root):
            for name in names:
                full = os.path.join(path, name)
                stat = os.stat(full)
                files[os.path.relpath(full, root)] = (stat.st_size, stat.st_mtime_ns)
        shortcut = os.stat(self.shortcut).st_mtime_ns if os.path.exists(self.shortcut) else None
        return files, shortcut, self.key()

    def expect_unchanged(self, before, folder, what):
        after = self.snapshot(folder)
        if after != before:
            changed = sorted(set(before[0].items()) ^ set(after[0].items()))[:5]
            raise Failure(f"{what} changed the install: files {changed}, shortcut "
                          f"{before[1]} -> {after[1]}, entry {before[2]!r} -> {after[2]!r}")

    def install(self, installer, *arguments, expect=0):
        """A silent install, its command line as typed: /D= takes the rest of it, unquoted."""
        command = " ".join([self.windows_path(installer), "/S", *arguments])
        done = self.wine("cmd", "/c", command, check=False, timeout=300)
        if done.returncode != expect:
            raise Failure(f"setup /S {' '.join(arguments)} ended {done.returncode}, "
                          f"expected {expect}")

    def uninstall(self, expect=0):
        """The list's quiet uninstall, as a package manager runs it; its status is waited for."""
        done = self.wine(*self.uninstall_command("QuietUninstallString"), check=False,
                         timeout=300)
        if done.returncode != expect:
            raise Failure(f"the list's quiet uninstall ended {done.returncode}, expected {expect}")

    def expect_removed(self, folder):
        """The uninstall leaves no file of the install, its shortcut nor its entry. The
        uninstaller's own file goes last, after it ended (a running program's file cannot go)."""
        def gone():
            return not os.path.exists(self.unix(folder)) and self.key() is None
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline and not gone():
            time.sleep(0.5)
        left = [what for what, there in ((folder, os.path.exists(self.unix(folder))),
                                         (self.shortcut, os.path.exists(self.shortcut)),
                                         ("the list's entry", self.key() is not None)) if there]
        if left:
            raise Failure(f"the uninstall left {', '.join(left)}")

    def clear(self):
        """No install left by an earlier run cut short."""
        self.stop_program()
        if self.key() is not None:
            self.wine(*self.uninstall_command("QuietUninstallString"), check=False, timeout=300)
        self.wine("reg", "delete", rf"HKCU\{UNINSTALL}\{self.app_id}", "/f", check=False)
        shutil.rmtree(self.unix(self.default_folder), ignore_errors=True)
        if os.path.exists(self.shortcut):
            os.remove(self.shortcut)


def check_install(s, folder, version):
    for part in ("gridwise.exe", r"platforms\qwindows.dll", r"styles\qwindowsvistastyle.dll",
                 "Qt6Widgets.dll", r"licences\NOTICE.txt", r"licences\Qt-LGPL-3.0.txt",
                 "uninstall.exe"):
        if not os.path.exists(s.unix(folder + "\\" + part)):
            raise Failure(f"the install has no {part} in {folder}")
    if not os.path.exists(s.shortcut):
        raise Failure(f"no Start-menu entry {s.shortcut}")
    if s.key("HKLM") is not None:
        raise Failure("the install wrote the machine's list (HKLM): it needs no admin")
    entry = s.key()
    for field in ("DisplayName", "DisplayVersion", "Publisher", "UninstallString",
                  "QuietUninstallString", "InstallLocation"):
        if entry is None or field not in entry:
            raise Failure(f"the user's list of installed programs has no {field}")
    if s.key(name="DisplayVersion") != version:
        raise Failure(f"listed as version {s.key(name='DisplayVersion')}, not {version}")
    if s.key(name="InstallLocation").lower() != folder.lower():
        raise Failure(f"listed as installed in {s.key(name='InstallLocation')}, not {folder}")
    said = s.wine(s.unix(folder + r"\gridwise.exe"), "--version").stdout
    if said.strip() != f"gridwise {version}":
        raise Failure(f"the installed program says {said!r}")


def scenario_silent(s, installer, program, version):
    folder = s.default_folder
    s.install(installer)
    check_install(s, folder, version)
    s.uninstall()
    s.expect_removed(folder)
    ours = version_string(program, "LegalCopyright")
    theirs = version_string(installer, "LegalCopyright")
    if not ours or not re.match(r"Copyright \(C\) \d{4} ", ours):
        raise Failure(f"the program file's copyright is {ours!r}")
    if theirs != ours:
        raise Failure(f"the installer's copyright {theirs!r} is not the program's {ours!r}")
    return f"installed in {folder}; uninstalled whole; copyright {ours!r}"


def scenario_running(s, installer, program, version):
    folder = s.default_folder
    s.install(installer)
    s.start_program(folder)
    before = s.snapshot(folder)
    s.install(installer, expect=REFUSED)
    s.expect_unchanged(before, folder, "a silent install while the program runs")
    s.uninstall(expect=REFUSED)
    s.expect_unchanged(before, folder, "the quiet uninstall while the program runs")
    s.stop_program()
    s.install(installer)
    check_install(s, folder, version)
    s.uninstall()
    s.expect_removed(folder)
    return "refused (status 2, nothing changed) while running; installed and removed once closed"


def scenario_folders(s, installer, program, version):
    base = s.local + r"\Schule Ümlaut"
    made = base + r"\Lernprogramme für Kinder"
    folder = made + r"\Rechnen 1×1\Gridwise"
    shutil.rmtree(s.unix(base), ignore_errors=True)
    os.makedirs(s.unix(base))
    keep = os.path.join(s.unix(base), "Hausaufgaben.txt")
    with open(keep, "w") as f:
        f.write("the family's own file\n")
    try:
        s.install(installer, "/D=" + folder)
        check_install(s, folder, version)
        s.uninstall()
        s.expect_removed(folder)
        if os.path.exists(s.unix(made)):
            raise Failure(f"the uninstall left {made}, which the install made")
        if not os.path.exists(keep):
            raise Failure(f"the uninstall took {base}, which was there before, or what is in it")
    finally:
        shutil.rmtree(s.unix(base), ignore_errors=True)
    return f"installed in {folder}; the folders it made removed, {base} kept"


# The picture the welcome page shows in its left part: the program's icon on white (the
# installer tool's own is dark blue all over).
def welcome_picture(s, window):
    shot = subprocess.run(["import", "-display", s.env["DISPLAY"], "-window", str(window),
                           "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", shot)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = shot[header.end():]

    def pixel(x, y):
        at = 3 * (y * width + x)
        return tuple(pixels[at:at + 3])
    left = [pixel(x, y) for y in range(0, min(height, 300), 3) for x in range(0, 160, 3)]
    white = sum(1 for p in left if min(p) >= 245)
    star = sum(1 for r, g, b in left if r >= 220 and g >= 150 and b <= 100)
    return white / len(left), star


def find_window(s, name, pid_of=None, small=None):
    """A visible window named name; small: only one smaller (a message box) or larger (a page)
    than 400 pixels wide."""
    def probe():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               env=s.env, capture_output=True, text=True).stdout.split()
        for window in found:
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                      env=s.env, capture_output=True, text=True).stdout
            width = int(re.search(r"WIDTH=(\d+)", geometry).group(1))
            if small is None or (width < 400) == small:
                return int(window)
        return None
    return xsession.wait_for(f"a {'box' if small else 'window'} named {name!r}", probe, WAIT)


def key_to(s, window, key):
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], env=s.env, check=True,
                   timeout=30)
    time.sleep(0.3)  # Wine takes the focus through its own queue before the keys
    subprocess.run(["xdotool", "key", key], env=s.env, check=True)


def scenario_interactive(s, installer, program, version):
    folder = s.default_folder
    s.install(installer)
    s.start_program(folder)
    before = s.snapshot(folder)

    # Cancel: the installer ends, refused, and nothing is changed.
    setup = subprocess.Popen(["wine", installer], env=s.env, start_new_session=True)
    box = find_window(s, "Gridwise Setup", small=True)
    key_to(s, box, "Escape")
    status = setup.wait(timeout=WAIT)
    if status != REFUSED:
        raise Failure(f"the installer cancelled at the running program ended {status}, "
                      f"expected {REFUSED}")
    s.expect_unchanged(before, folder, "the installer cancelled at the running program")

    # The uninstaller, as the list starts it: the same question, the same Cancel.
    uninstall = subprocess.Popen(["wine", *s.uninstall_command("UninstallString")], env=s.env,
                                 start_new_session=True)
    box = find_window(s, "Gridwise Uninstall", small=True)
    key_to(s, box, "Escape")
    status = uninstall.wait(timeout=WAIT)
    if status != REFUSED:
        raise Failure(f"the uninstaller cancelled at the running program ended {status}, "
                      f"expected {REFUSED}")
    s.expect_unchanged(before, folder, "the uninstaller cancelled at the running program")

    # Retry once the program is closed: the installer goes on to its welcome page.
    setup = subprocess.Popen(["wine", installer], env=s.env, start_new_session=True)
    box = find_window(s, "Gridwise Setup", small=True)
    s.stop_program()
    key_to(s, box, "Return")
    page = find_window(s, "Gridwise Setup", small=False)
    time.sleep(1)  # drawn
    white, star = welcome_picture(s, page)
    if white < 0.5 or star == 0:
        raise Failure(f"the welcome page's picture is not the program's icon on white: "
                      f"{white:.0%} white, {star} pixels of the icon's star")
    # Leaving: Cancel, then Yes to the question whether to quit.
    key_to(s, page, "Escape")
    question = find_window(s, "Gridwise Setup", small=True)
    key_to(s, question, "Return")
    setup.wait(timeout=WAIT)
    s.expect_unchanged(before, folder, "the installer left at its welcome page")
    s.uninstall()
    s.expect_removed(folder)
    return (f"Cancel refused both (status 2, nothing changed); Retry went on; the welcome "
            f"picture {white:.0%} white with the icon")


SCENARIOS = {"silent": scenario_silent, "running": scenario_running,
             "folders": scenario_folders, "interactive": scenario_interactive}


def main(argv):
    def run(installer, program, state, app_id, version, scenario):
        if not os.path.exists(installer):
            print(f"SKIP: no {installer} (make windows makes it)")
            sys.exit(xsession.SKIP)
        s = Session(state, app_id)
        try:
            s.clear()
            return SCENARIOS[scenario](s, installer, program, version)
        finally:
            s.clear()
            s.close()

    return xsession.main(argv, ["INSTALLER", "PROGRAM", "WINE_STATE_DIR", "APP_ID", "VERSION"],
                         run, SCENARIOS, ("wine", "Xvfb", "xdotool", "import"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
