#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows suite's session: a Wine prefix of the build tree's own, in which
Windows' dialog font (Tahoma, from Wine's fonts) is installed as on Windows,
and an Xvfb display for the windows platform and the real-window cases.

    wine_session.py start STATE_DIR   prepares the prefix, starts Xvfb
    wine_session.py stop STATE_DIR    ends Xvfb and the prefix's wineserver

STATE_DIR/prefix is the prefix, STATE_DIR/display the display's name,
STATE_DIR/xvfb.pid the server's process id. Nothing outside STATE_DIR is
touched, and nothing is left running after stop."""
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

WINE_FONTS = "/usr/share/wine/fonts"


def wine_env(state):
    env = dict(os.environ, WINEPREFIX=os.path.join(state, "prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="winemenubuilder.exe=d")
    env.pop("DISPLAY", None)
    return env


def prepare_prefix(state):
    env = wine_env(state)
    prefix = env["WINEPREFIX"]
    ready = os.path.join(state, "prefix.ready")
    if os.path.exists(ready):
        return
    shutil.rmtree(prefix, ignore_errors=True)
    subprocess.run(["wineboot", "-i"], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300)
    subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=120)
    # Wine reads its own fonts from the Windows folder's Fonts, where Windows
    # keeps them; Debian's Wine does not put them there.
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for font in glob.glob(os.path.join(WINE_FONTS, "*.ttf")):
        shutil.copy(font, fonts)
    open(ready, "w").close()


def start(state):
    os.makedirs(state, exist_ok=True)
    if shutil.which("wine") is None or shutil.which("Xvfb") is None:
        sys.exit("wine_session: wine and Xvfb are needed (scripts/install-deps windows)")
    stop(state)
    prepare_prefix(state)
    # Windows' own 96 DPI, whatever a case that changes it and was cut short left.
    subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                    "/t", "REG_DWORD", "/d", "96", "/f"], env=wine_env(state), check=True,
                   capture_output=True, timeout=120)
    read, write = os.pipe()
    log = open(os.path.join(state, "xvfb.log"), "w")
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
         "-noreset"], pass_fds=(write,), stdout=log, stderr=log, start_new_session=True)
    os.close(write)
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    if not number.strip():
        server.kill()
        sys.exit("wine_session: Xvfb did not start (see xvfb.log)")
    with open(os.path.join(state, "xvfb.pid"), "w") as f:
        f.write(f"{server.pid}\n")
    with open(os.path.join(state, "display"), "w") as f:
        f.write(f":{number.decode().strip()}\n")


def stop(state):
    env = wine_env(state)
    if os.path.isdir(env["WINEPREFIX"]):
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL, timeout=60)
    pid_file = os.path.join(state, "xvfb.pid")
    if os.path.exists(pid_file):
        with open(pid_file) as f:
            pid = int(f.read())
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        os.remove(pid_file)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.exit("usage: wine_session.py start|stop STATE_DIR")
    (start if sys.argv[1] == "start" else stop)(sys.argv[2])
