#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows suite's session: Wine prefixes of the build tree's own, in which
Windows' dialog font (Tahoma, from Wine's fonts) is installed as on Windows,
and an Xvfb display for the windows platform and the real-window cases.

    wine_session.py start STATE_DIR [PROGRAM [COPY]] [NAME=FONTCONFIG_FILE]...
        prepares the prefix STATE_DIR/prefix, and one more, STATE_DIR/prefix-NAME,
        for each font set named (the fonts Wine finds through that fontconfig
        file); starts Xvfb; copies the folder of PROGRAM (the zip's program) to
        the folder COPY, as a family unpacks it somewhere else; and starts
        PROGRAM once in each prefix, with its font set, so that the cases run in
        prefixes that have already run it (Wine has read their fonts)
    wine_session.py stop STATE_DIR
        ends Xvfb and every prefix's wineserver

STATE_DIR/display is the display's name, STATE_DIR/xvfb.pid the server's
process id. Nothing outside STATE_DIR is touched, and nothing is left
running after stop."""
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

WINE_FONTS = "/usr/share/wine/fonts"


def wine_env(state, prefix="prefix"):
    env = dict(os.environ, WINEPREFIX=os.path.join(state, prefix), WINEDEBUG="-all",
               WINEDLLOVERRIDES="winemenubuilder.exe=d")
    env.pop("DISPLAY", None)
    return env


def prefixes(state):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(state, "prefix*"))
                  if os.path.isdir(p))


def prepare_prefix(state, name):
    env = wine_env(state, name)
    prefix = env["WINEPREFIX"]
    ready = os.path.join(state, f"{name}.ready")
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


def start(state, program=None, copy=None, font_sets=()):
    os.makedirs(state, exist_ok=True)
    if shutil.which("wine") is None or shutil.which("Xvfb") is None:
        sys.exit("wine_session: wine and Xvfb are needed (scripts/install-deps windows)")
    stop(state)
    sets = [("prefix", os.environ.get("FONTCONFIG_FILE"))] + [
        (f"prefix-{name}", conf) for name, conf in font_sets]
    for name, _ in sets:
        prepare_prefix(state, name)
        # Windows' own 96 DPI, whatever a case that changes it and was cut short left.
        subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                        "/t", "REG_DWORD", "/d", "96", "/f"], env=wine_env(state, name),
                       check=True, capture_output=True, timeout=120)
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
    if program is None or not os.path.exists(program):
        return  # nothing built yet: the program's cases skip
    if copy is not None:
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(os.path.dirname(program), copy)
    for name, font_set in sets:
        run_once(state, name, program, font_set)


def run_once(state, name, program, font_set):
    """Starts the program in the prefix with the font set, waits for its window and closes it
    again (taskkill without /f asks it to close)."""
    env = wine_env(state, name)
    with open(os.path.join(state, "display")) as f:
        env["DISPLAY"] = f.read().strip()
    if font_set:
        env["FONTCONFIG_FILE"] = font_set
    log = open(os.path.join(state, f"{name}.first-run.log"), "w")
    app = subprocess.Popen(["wine", program], env=env, stdout=log, stderr=log,
                           cwd=os.path.dirname(program), start_new_session=True)
    deadline = time.monotonic() + 120
    shown = False
    while not shown and time.monotonic() < deadline and app.poll() is None:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Numberthon"],
                               env=env, capture_output=True, timeout=30)
        shown = bool(found.stdout.strip())
        if not shown:
            time.sleep(0.5)
    subprocess.run(["wine", "taskkill", "/im", os.path.basename(program)], env=env,
                   capture_output=True, timeout=60)
    try:
        app.wait(timeout=30)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()
    subprocess.run(["wineserver", "-w"], env=env, timeout=120)
    if not shown:
        sys.exit(f"wine_session: {program} showed no window in {name} "
                 f"(see {name}.first-run.log)")


def stop(state):
    for name in prefixes(state) if os.path.isdir(state) else []:
        subprocess.run(["wineserver", "-k"], env=wine_env(state, name),
                       stderr=subprocess.DEVNULL, timeout=60)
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
    if len(sys.argv) < 3 or sys.argv[1] not in ("start", "stop") or \
            (sys.argv[1] == "stop" and len(sys.argv) != 3):
        sys.exit("usage: wine_session.py start STATE_DIR [PROGRAM [COPY]] [NAME=FONTCONFIG_FILE]..."
                 "\n       wine_session.py stop STATE_DIR")
    if sys.argv[1] == "stop":
        stop(sys.argv[2])
    else:
        rest = sys.argv[3:]
        # Folders are absolute; a font set is NAME=FILE.
        named = [a for a in rest if not a.startswith("/")]
        folders = [a for a in rest if a.startswith("/")]
        start(sys.argv[2], *folders[:2], font_sets=[tuple(a.split("=", 1)) for a in named])
