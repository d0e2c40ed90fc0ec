#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each real-window script, run where one tool it needs is missing, skips (status 77) and names
that tool, never fails: a package built with a Build-Depends short of one still builds.

Usage: missing_tool_test.py E2E_DIR DESKTOP_DIR"""

import os
import subprocess
import sys
import tempfile

PROGRAM = "/nonexistent/gridwise"  # never started: the check comes first
ENTRY = "/nonexistent/gridwise.desktop"

# (script folder, arguments, the command left off PATH or None, python3 -S?, named in the skip)
CASES = [
    ("e2e", ["real_window_test.py", PROGRAM, "startup"], "xwininfo", False, "xwininfo"),
    ("e2e", ["real_window_test.py", PROGRAM, "answers"], "import", False, "import"),
    ("e2e", ["outside_programs_test.py", PROGRAM, "/nonexistent/helper", "drops"], "xdotool",
     False, "xdotool"),
    ("e2e", ["window_placement_test.py", PROGRAM, "wm"], "openbox", False, "openbox"),
    ("e2e", ["message_box_window_test.py", PROGRAM, "transient"], "xprop", False, "xprop"),
    ("e2e", ["startup_guard_test.py", PROGRAM, ENTRY, "dead_keys"], "setxkbmap", False,
     "setxkbmap"),
    ("e2e", ["startup_guard_test.py", PROGRAM, ENTRY, "command_line"], "Xvfb", False, "Xvfb"),
    ("e2e", ["wayland_test.py", PROGRAM, ENTRY], "grim", False, "grim"),
    ("e2e", ["screen_reader_test.py", PROGRAM], "orca", False, "orca"),
    ("e2e", ["screen_reader_test.py", PROGRAM], "speech-dispatcher", False, "speech-dispatcher"),
    ("e2e", ["screen_reader_test.py", PROGRAM], "orca", False, "orca"),
    ("e2e", ["screen_reader_test.py", PROGRAM], "speech-dispatcher", False, "speech-dispatcher"),
    ("desktop", ["desktop_session_test.py", PROGRAM, "hidpi"], "convert", False, "convert"),
    ("desktop", ["desktop_session_test.py", PROGRAM, "atspi"], "dbus-daemon", False,
     "dbus-daemon"),
    # Without site-packages the Python bindings of AT-SPI are not there.
    ("desktop", ["desktop_session_test.py", PROGRAM, "atspi"], None, True, "python3-pyatspi"),
]


def path_without(hidden, work):
    """A PATH holding every command of this one but hidden."""
    folder = tempfile.mkdtemp(dir=work)
    for directory in os.environ.get("PATH", "/usr/bin:/bin").split(":"):
        if not os.path.isdir(directory):
            continue
        for name in os.listdir(directory):
            target = os.path.join(directory, name)
            link = os.path.join(folder, name)
            if name != hidden and not os.path.lexists(link) and os.access(target, os.X_OK):
                os.symlink(target, link)
    return folder


def main(argv):
    folders = {"e2e": os.path.abspath(argv[1]), "desktop": os.path.abspath(argv[2])}
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for folder, args, hidden, no_site, named in CASES:
            env = dict(os.environ, PATH=path_without(hidden, work))
            argv_run = [sys.executable, *(["-S"] if no_site else []),
                        os.path.join(folders[folder], args[0]), *args[1:]]
            done = subprocess.run(argv_run, env=env, capture_output=True, text=True, timeout=60,
                                  cwd=work)
            output = done.stdout + done.stderr
            what = f"{' '.join(args[:1] + args[-1:])} without {hidden or 'site-packages'}"
            if done.returncode != 77 or "SKIP" not in output or named not in output:
                failures.append(f"{what}: status {done.returncode}, said {output.strip()!r}")
            else:
                print(f"ok: {what}: {output.strip()}")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
