#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program's start as a desktop starts it: its command line, and the desktops its
window cannot live on. Each scenario is the smallest run that shows one behaviour.

Usage: startup_guard_test.py PROGRAM DESKTOP_ENTRY SCENARIO
  command_line   --help, -h, --version, an unknown option, a stray argument, a missing value,
                 no display, a display that refuses connections, a window system without a
                 screen: status, stdout and stderr
  offscreen      -platform offscreen (a toolkit option) starts it with no display at all
  wm_class       under Xvfb the window's class is the desktop entry's StartupWMClass
  scaled_entry   the desktop entry's command with QT_SCALE_FACTOR=2 before it, as the manual
                 page says: a window twice the size, of the entry's class
  stderr_closed  started with stderr closed, the window still appears
  depth8         on an 8-bit screen: one line naming the depths, status 1, no crash
  dead_keys      with LC_ALL naming a locale that does not exist, a dead key still composes
  dead_pipe      stdout or stderr a pipe whose reader has gone: a write fails, ends nothing
  scale_factor   QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or QT_FONT_DPI no scale, or one (or
                 their product) that makes a window no screen holds or too large to draw: one
                 line naming what refuses, status 1; a sound one scales the window
  few_files      a soft limit on open files too low for a message box is raised to the hard one;
                 a hard one too low is refused in one line, before the toolkit says anything
  little_memory  a soft limit on the address space is raised to the hard one; a hard one too low
                 for the toolkit to start is refused in one line
  off_screen     -geometry or -qwindowgeometry putting the window off the screen: it comes back
  silent_bus     a session or accessibility bus that takes the connection and never answers
                 (its daemon stopped, or a socket nobody serves), or one whose backlog is full
                 (it accepts no connection): the window still appears, with
                 each of the desktop settings that make the toolkit ask the session bus, and
                 with an input-method daemon's bus that does not answer
  half_open_bus  a bus that answers the first line of the login and then nothing (it takes the
                 login and falls silent after it, or falls silent within it), as the session, the
                 accessibility or the input method's bus: the window appears, and the program
                 lives on past the toolkit's own 25 s wait for a bus
  bus_stopped_after_probe
                 a session, accessibility or input-method bus that answers when it is tried and
                 then stops (its daemon stopped just after the start): the window appears, and the
                 program lives on  stopped_accessibility_service
                 a working session bus whose accessibility service is stopped: the window appears
  no_session_bus no session bus at all, or an address that would have the bus library start one
                 (autolaunch:): the window appears, and no bus is started for it (no process of
                 its session runs on after it, no file is left in its home)
"""

import os
import re
import shlex
import resource
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402
from real_window_test import application_title  # noqa: E402

WAIT = 15.0  # seconds any one thing may take
CAPTION = re.compile(r"Numberthon")  # the main window's caption, in any mode
VERSION_RE = re.compile(r"^gridwise \d+\.\d+\.\d+\n$")
HINT = "Try 'gridwise --help' for more information.\n"
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
DISPLAY_HINT = "; start it in a desktop session, or under xvfb-run on a machine without one\n"


def no_display_env():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
    env["LANG"] = "C.UTF-8"
    return env


def run(argv, env, timeout=WAIT):
    try:
        return subprocess.run(argv, env=env, capture_output=True, text=True, timeout=timeout,
                              stdin=subprocess.DEVNULL, preexec_fn=xsession.die_with_parent)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(argv)} did not end within {timeout:.0f} s")


def refusing_display():
    """A TCP display nobody listens on: the port is held (bound, never listening), so a connection
    is refused at once. X displays over TCP are numbered from port 6000."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    port = sock.getsockname()[1]
    if port < 6000:
        raise Failure(f"the system gave port {port}, below the X range")
    return sock, f"127.0.0.1:{port - 6000}"


def scenario_command_line(program, _entry):
    held, refused = refusing_display()
    usage = re.compile(r"^Usage: gridwise \[OPTION\]\.\.\.\n(.*\n)*.*--help.*\n(.*\n)*.*--version")
    cases = [
        # arguments, extra environment, status, stdout (regex), stderr (exact)
        (["--help"], {}, 0, usage, ""),
        (["-h"], {}, 0, usage, ""),
        (["--version"], {}, 0, VERSION_RE, ""),
        (["--frobnicate"], {}, 2, re.compile("^$"),
         "gridwise: unknown option '--frobnicate'\n" + HINT),
        (["-platform", "offscreen", "-x"], {}, 2, re.compile("^$"),
         "gridwise: unknown option '-x'\n" + HINT),
        (["homework.txt"], {}, 2, re.compile("^$"),
         "gridwise: unexpected argument 'homework.txt'\n" + HINT),
        # Windows' way of asking for the help is an argument like any other here.
        (["/?"], {}, 2, re.compile("^$"), "gridwise: unexpected argument '/?'\n" + HINT),
        (["-style"], {}, 2, re.compile("^$"), "gridwise: option '-style' needs a value\n" + HINT),
        ([], {}, 1, re.compile("^$"), "gridwise: no display to open the window on (DISPLAY and "
         "WAYLAND_DISPLAY are unset)" + DISPLAY_HINT),
        ([], {"DISPLAY": refused}, 1, re.compile("^$"),
         f"gridwise: cannot open the window on the display (DISPLAY={refused})" + DISPLAY_HINT),
        (["-display", refused], {}, 1, re.compile("^$"),
         f"gridwise: cannot open the window on the display (-display {refused})" + DISPLAY_HINT),
        # A window system that starts without a screen: a frame buffer that is not there.
        ([], {"QT_QPA_PLATFORM": "linuxfb:fb=/nonexistent/fb0"}, 1, re.compile("^$"),
         "gridwise: the window system 'linuxfb' has no screen to open the window on\n"),
    ]
    failures = []
    try:
        for args, extra, status, stdout, stderr in cases:
            env = no_display_env()
            env.update(extra)
            done = run([program] + args, env)
            seen = f"status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}"
            if done.returncode != status or not stdout.search(done.stdout) or done.stderr != stderr:
                failures.append(f"{args} {extra}: {seen}; expected status {status}, "
                                f"stdout /{stdout.pattern}/, stderr {stderr!r}")
            else:
                print(f"ok {args} {extra}: status {status}")
    finally:
        held.close()
    if failures:
        raise Failure("\n".join(failures))


def scenario_offscreen(program, _entry):
    # The toolkit says when it makes the window's backing store, which it does when the
    # window is shown; the program then waits for the pupil until a signal ends it.
    env = no_display_env()
    env["QT_LOGGING_RULES"] = "qt.qpa.backingstore=true"
    session = xsession.XSession("gridwise-offscreen-", WAIT)
    session.env = env
    try:
        app = session.start([program, "-platform", "offscreen"], "program.log")
        xsession.wait_for("the window's backing store",
                          lambda: app.poll() is not None or "qt.qpa.backingstore" in
                          session.log("program.log"), WAIT)
        if app.poll() is not None:
            raise Failure(f"the program ended with status {app.returncode}: "
                          + session.log("program.log"))
        app.send_signal(signal.SIGTERM)
        status = app.wait(timeout=WAIT)
        if status != -signal.SIGTERM:
            raise Failure(f"ended with status {status}, not by the signal")
        print("the window was made on the offscreen platform; the program ended by SIGTERM")
    finally:
        session.stop()


class Desktop:
    """An Xvfb of the scenario's own and the program on it."""

    def __init__(self, program, depth=24):
        self.program = program
        self.x = xsession.XSession("gridwise-startup-", WAIT)
        self.x.start_display(1280, 1024, depth)
        self.app = None
        self.log_name = "program.log"

    def start(self, *args, log="program.log", **kwargs):
        self.log_name = log
        self.app = self.x.start([self.program, *args], log, **kwargs)

    def start_apart(self, args, extra_env, log, preexec_fn=xsession.die_with_parent):
        """Starts the program beside any others, with an environment of its own; answers the
        process and the path of its output."""
        path = os.path.join(self.x.dir, log)
        with open(path, "w") as output:
            process = subprocess.Popen([self.program, *args], env={**self.x.env, **extra_env},
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=output, preexec_fn=preexec_fn)
        self.x.processes.append(process)
        return process, path

    def run(self, *argv):
        done = subprocess.run(argv, env=self.x.env, capture_output=True, text=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {done.stderr.strip()}")
        return done.stdout

    def window_named(self, pattern):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                              env=self.x.env, capture_output=True, text=True, timeout=WAIT)
        return done.stdout.split()[0] if done.stdout.split() else None

    def wait_window(self, pattern, what):
        def probe():
            if self.app is not None and self.app.poll() is not None:
                raise Failure(f"the program ended with status {self.app.returncode}: "
                              + self.x.log(self.log_name))
            return self.window_named(pattern)

        return xsession.wait_for(what, probe, WAIT)

    def stop(self):
        self.x.stop()


def scenario_wm_class(program, entry):
    with open(entry) as f:
        wanted = re.search(r"^StartupWMClass=(.*)$", f.read(), re.M)
    if not wanted:
        raise Failure(f"{entry} has no StartupWMClass")
    desktop = Desktop(program)
    try:
        desktop.start()
        window = desktop.wait_window(CAPTION.pattern, "the main window")
        wm_class = desktop.run("xprop", "-id", window, "WM_CLASS")
        names = re.findall(r'"([^"]*)"', wm_class)
        print(f"WM_CLASS {names}; the desktop entry's StartupWMClass is {wanted.group(1)!r}")
        if len(names) != 2 or names[1] != wanted.group(1):
            raise Failure(f"the window's class {wm_class.strip()!r} is not the entry's "
                          f"StartupWMClass {wanted.group(1)!r}")
    finally:
        desktop.stop()


def scenario_scaled_entry(program, entry):
    """The menu entry's command started as the manual page tells a parent to make the window
    larger, with QT_SCALE_FACTOR=2 before it (env, as in a copied entry's Exec line): a window of
    twice the size, its class still the entry's StartupWMClass."""
    with open(entry) as f:
        text = f.read()
    command = re.search(r"^Exec=(.*)$", text, re.M)
    wanted = re.search(r"^StartupWMClass=(.*)$", text, re.M)
    if not command or not wanted:
        raise Failure(f"{entry} has no Exec or no StartupWMClass")
    # Field codes (%f, %u ...) stand for files a launcher hands on; the entry is started bare.
    argv = ["env", "QT_SCALE_FACTOR=2"] + [a for a in shlex.split(command.group(1))
                                           if not a.startswith("%")]
    desktop = Desktop(program)
    try:
        # The entry names the installed command; here the built one stands for it.
        desktop.x.env["PATH"] = os.path.dirname(program) + os.pathsep + desktop.x.env.get(
            "PATH", os.defpath)
        desktop.log_name = "entry.log"
        desktop.app = desktop.x.start(argv, "entry.log")
        window = desktop.wait_window(CAPTION.pattern, "the main window started by the entry")
        info = desktop.run("xwininfo", "-id", window)
        size = tuple(int(re.search(rf"^\s*{field}:\s*(\d+)", info, re.M).group(1))
                     for field in ("Width", "Height"))
        names = re.findall(r'"([^"]*)"', desktop.run("xprop", "-id", window, "WM_CLASS"))
        print(f"{' '.join(argv)}: a {size[0]} x {size[1]} window of class {names}")
        if size != (856, 490):
            raise Failure(f"{' '.join(argv)} gave a {size} window, expected (856, 490)")
        if len(names) != 2 or names[1] != wanted.group(1):
            raise Failure(f"the window's class {names} is not the entry's {wanted.group(1)!r}")
    finally:
        desktop.stop()


def scenario_stderr_closed(program, _entry):
    # As `gridwise 2>&-` starts it, and some launchers do: the next file the program opens,
    # its display connection, would become descriptor 2, where the toolkit's warnings go.
    desktop = Desktop(program)
    # A warning the toolkit writes at start-up: XDG_RUNTIME_DIR is unset.
    desktop.x.env.pop("XDG_RUNTIME_DIR", None)

    def close_stderr():
        xsession.die_with_parent()
        os.close(2)

    try:
        desktop.start(preexec_fn=close_stderr)
        desktop.wait_window(CAPTION.pattern, "the main window with stderr closed")
        print("the main window appeared with stderr closed")
    finally:
        desktop.stop()


def scenario_depth8(program, _entry):
    desktop = Desktop(program, depth=8)
    try:
        desktop.start()
        try:
            status = desktop.app.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end on an 8-bit screen")
        output = desktop.x.log("program.log", tail=None)
        lines = [line for line in output.splitlines() if not line.startswith("QStandardPaths")]
        print(f"status {status}; output {lines!r}")
        expected = ("gridwise: the screen has a colour depth of 8 bits; the window needs a depth "
                    "of at least 15 bits")
        if status != 1 or lines != [expected]:
            raise Failure(f"status {status} and output {lines!r}; expected status 1 and "
                          f"[{expected!r}]")
    finally:
        desktop.stop()


def scenario_dead_keys(program, _entry):
    desktop = Desktop(program)
    desktop.x.env["LC_ALL"] = "xx_XX.UTF-8"  # a locale no system has
    try:
        # A German keyboard: the key left of 1 is the dead circumflex, and circumflex + 2
        # composes to a superscript two, which is no number.
        desktop.run("setxkbmap", "-layout", "de")
        desktop.start()
        window = desktop.wait_window(CAPTION.pattern, "the main window")
        # The box in column 1, row 2, whose right answer is 2: a lost dead key would leave
        # "2" there and bring praise; the composed "²" brings the conversion error.
        desktop.run("xdotool", "mousemove", "--window", window, str(28 + 40 + 20),
                    str(16 + 40 + 10), "click", "1")
        desktop.run("xdotool", "key", "--delay", "60", "dead_circumflex", "2", "Tab")
        title = application_title(program)
        found = xsession.wait_for(
            "a message box", lambda: desktop.window_named(f"^({title}|Information)$"), WAIT)
        name = desktop.run("xdotool", "getwindowname", found).strip()
        print(f"after dead circumflex, 2 and Tab: a box titled {name!r}")
        if name != title:
            raise Failure(f"the box is titled {name!r}: the dead key did not compose "
                          f"(expected the conversion error titled {title!r})")
        if "failed to create compose table" in desktop.x.log("program.log", tail=None):
            raise Failure("the toolkit found no compose table: "
                          + desktop.x.log("program.log"))
    finally:
        desktop.stop()


def ended(process, deadline=None):
    """The status the process ended with, or None when it still runs at the deadline (WAIT from
    now unless given), when it is ended."""
    try:
        return process.wait(timeout=max(0, (deadline or time.monotonic() + WAIT) - time.monotonic()))
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def dead_pipe_as(fd):
    """Runs in the child before exec: fd becomes a pipe whose reader has gone, as in
    `gridwise 2>&1 | true` once true has ended."""
    def make():
        xsession.die_with_parent()
        read_end, write_end = os.pipe()
        os.dup2(write_end, fd)
        os.close(read_end)
        os.close(write_end)
    return make


def scenario_dead_pipe(program, _entry):
    desktop = Desktop(program)
    # A toolkit warning at start-up (XDG_RUNTIME_DIR is unset), and one at every X event later
    # on, so the answers after the start write into the dead pipe too.
    desktop.x.env.pop("XDG_RUNTIME_DIR", None)
    desktop.x.env["QT_LOGGING_RULES"] = "qt.qpa.events=true"
    stream = {1: "stdout", 2: "stderr"}
    # arguments, the dead stream, the status it ends with
    ending = [(["--frobnicate"], 2, 2), (["--help"], 1, 1), (["--version"], 1, 1)]
    failures = []
    try:
        started = [(args, fd, status, desktop.start_apart(args, {}, f"dead-{i}.log",
                                                          dead_pipe_as(fd))[0])
                   for i, (args, fd, status) in enumerate(ending)]
        deadline = time.monotonic() + WAIT
        for args, fd, status, process in started:
            seen = ended(process, deadline)
            verdict = f"{args} with {stream[fd]} a dead pipe: status {seen}"
            if seen != status:
                failures.append(f"{verdict}, expected {status}")
            else:
                print(f"ok {verdict}")

        what = f"started with {stream[2]} a dead pipe"
        desktop.start(preexec_fn=dead_pipe_as(2))
        try:
            window = desktop.wait_window(CAPTION.pattern, f"the main window, {what}")
            # 13 in the box at column 0, row 0 is wrong: "Please try again." after many writes.
            desktop.run("xdotool", "mousemove", "--window", window, "48", "26", "click", "1")
            desktop.run("xdotool", "type", "13")
            desktop.run("xdotool", "key", "Tab")
            desktop.wait_window("^Information$", f"the try-again box, {what}")
            print(f"ok {what}: the window showed and answered, and the program runs on")
        except Failure as failure:
            failures.append(f"{what}: {failure}")
    finally:
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


def scenario_scale_factor(program, _entry):
    desktop = Desktop(program)
    not_a = {"QT_SCALE_FACTOR": "a positive number (such as 1.5)",
             "QT_SCREEN_SCALE_FACTORS": "a list of positive numbers (such as 1.5, or "
                                        "DP-1=2;HDMI-1=1.5)",
             "QT_FONT_DPI": "a positive whole number (such as 96)"}
    too_big = "would make the window larger than a screen holds (32767 pixels on each side)"
    # Measured: past 64 megapixels (QT_SCALE_FACTOR 25.3) a window is not always painted.
    not_drawn = "would make the window too large to draw (more than 67 million pixels)"
    # Measured: below 1 the toolkit draws the window only in part.
    too_small = "would make the window too small to read (the scale must be at least 1)"

    def named(env):
        return " with ".join(f"{k}='{v}'" for k, v in env.items())

    # the environment, the reason it is refused for (status 1, one line naming the variables)
    refused = [({variable: value}, "is not " + not_a[variable])
               for variable, values in (("QT_SCALE_FACTOR", ("0", "-3", "abc", "1,5", "nan", "inf")),
                                        ("QT_SCREEN_SCALE_FACTORS", ("0", "0;2", "inf", "a=2;b=x")),
                                        ("QT_FONT_DPI", ("abc", "-96", "1.5")))
               for value in values]
    refused += [({"QT_SCALE_FACTOR": "100"}, too_big), ({"QT_SCALE_FACTOR": "1e20"}, too_big),
                ({"QT_SCREEN_SCALE_FACTORS": "1e9"}, too_big),
                ({"QT_FONT_DPI": "2147483647"}, too_big),
                ({"QT_SCALE_FACTOR": "200", "QT_SCREEN_SCALE_FACTORS": "200"}, too_big),
                ({"QT_SCALE_FACTOR": "40"}, not_drawn), ({"QT_SCALE_FACTOR": "26"}, not_drawn),
                ({"QT_SCREEN_SCALE_FACTORS": "40"}, not_drawn), ({"QT_FONT_DPI": "4000"}, not_drawn),
                ({"QT_SCALE_FACTOR": "5", "QT_FONT_DPI": "960"}, not_drawn),
                ({"QT_SCALE_FACTOR": "0.001"}, too_small), ({"QT_SCALE_FACTOR": "0.01"}, too_small),
                ({"QT_SCALE_FACTOR": "0.1"}, too_small), ({"QT_SCALE_FACTOR": "0.99"}, too_small),
                ({"QT_SCREEN_SCALE_FACTORS": "0.5"}, too_small),
                ({"QT_SCREEN_SCALE_FACTORS": "0.5;2"}, too_small),  # the window's screen is the first
                ({"QT_SCALE_FACTOR": "0.5", "QT_SCREEN_SCALE_FACTORS": "1.5"}, too_small)]
    # Each too large alone: the one that is, named.
    refused += [({"QT_SCALE_FACTOR": "2", "QT_SCREEN_SCALE_FACTORS": "100000"},
                 "QT_SCREEN_SCALE_FACTORS='100000' " + too_big)]
    refused = [(env, why if why.startswith("QT_") else f"{named(env)} {why}")
               for env, why in refused]
    # the environment, the window's client size
    # A dots-per-inch below 96 leaves the toolkit's own scale.
    shown = [({"QT_SCALE_FACTOR": "2"}, (856, 490)), ({"QT_SCALE_FACTOR": ""}, (428, 245)),
             ({"QT_SCALE_FACTOR": "1"}, (428, 245)), ({"QT_FONT_DPI": "1"}, (428, 245)),
             ({"QT_SCALE_FACTOR": "0.5", "QT_SCREEN_SCALE_FACTORS": "2"}, (428, 245)),
             ({"QT_SCREEN_SCALE_FACTORS": "2"}, (856, 490)), ({"QT_FONT_DPI": "192"}, (856, 490))]
    failures = []
    try:
        started = [(env, f"gridwise: {why}", *desktop.start_apart([], env, f"scale-{i}.log"))
                   for i, (env, why) in enumerate(refused)]
        deadline = time.monotonic() + WAIT
        for env, line, process, log in started:
            status = ended(process, deadline)
            with open(log) as f:
                lines = f.read().splitlines()
            if status != 1 or lines != [line]:
                failures.append(f"{env}: status {status}, output {lines!r}; "
                                f"expected status 1 and [{line!r}]")
            else:
                print(f"ok {env}: status 1, {line!r}")

        for i, (env, size) in enumerate(shown):
            saved = dict(desktop.x.env)
            desktop.x.env.update(env)
            desktop.start(log=f"scale-shown-{i}.log")
            desktop.x.env = saved
            window = desktop.wait_window(CAPTION.pattern, f"the window at {env}")
            info = desktop.run("xwininfo", "-id", window)
            seen = tuple(int(re.search(rf"^\s*{field}:\s*(\d+)", info, re.M).group(1))
                         for field in ("Width", "Height"))
            if seen != size:
                failures.append(f"{env}: a {seen} window, expected {size}")
            else:
                print(f"ok {env}: a {seen[0]} x {seen[1]} window")
            desktop.app.terminate()
            ended(desktop.app)
    finally:
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


def scenario_off_screen(program, _entry):
    """The toolkit's position options: a window they would put partly or wholly off the 1280 x
    1024 screen comes back on it, moved by as little as that takes; one on it stays."""
    desktop = Desktop(program)
    # the options, where the window's client area must be (x, y)
    rows = [(["-geometry", "428x245+9000+9000"], (852, 779)),
            (["-qwindowgeometry", "+1200+1000"], (852, 779)),
            (["-geometry", "+1000+0"], (852, 0)),
            (["-geometry", "+10+20"], (10, 20)),
            (["-geometry", "-0-0"], (851, 778)),  # the toolkit's bottom-right corner
            ([], (426, 389))]  # centred
    failures = []
    try:
        for i, (args, corner) in enumerate(rows):
            desktop.start(*args, log=f"position-{i}.log")
            window = desktop.wait_window(CAPTION.pattern, f"the window with {args}")
            info = desktop.run("xwininfo", "-id", window)
            seen = tuple(int(re.search(rf"^\s*Absolute upper-left {axis}:\s*(-?\d+)", info,
                                       re.M).group(1)) for axis in "XY")
            if seen != corner:
                failures.append(f"{args}: the window at {seen}, expected {corner}")
            else:
                print(f"ok {args}: the window at {seen}")
            desktop.app.terminate()
            ended(desktop.app)
    finally:
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


def private_font_cache(desktop):
    """The suite's font set with a cache of the scenario's own: a program starved of memory or
    files may write a cut-short cache, which every later test reading the suite's would find."""
    if "FONTCONFIG_FILE" not in desktop.x.env:
        return  # not the suite's environment: the machine's own fonts and cache
    with open(desktop.x.env["FONTCONFIG_FILE"]) as f:
        conf = f.read()
    cache = os.path.join(desktop.x.dir, "font-cache")
    conf = re.sub(r"<cachedir>[^<]*</cachedir>", f"<cachedir>{cache}</cachedir>", conf)
    path = os.path.join(desktop.x.dir, "fonts.conf")
    with open(path, "w") as f:
        f.write(conf)
    desktop.x.env["FONTCONFIG_FILE"] = path


def scenario_few_files(program, _entry):
    """Few files allowed open (ulimit -n): a soft limit is raised to the hard one, so a right
    answer's box opens and Return closes it; where the hard limit leaves too few, one line and
    nothing else."""
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    refusal = ("gridwise: too few files may be open at once (ulimit -n {}); the window needs 6 "
               "more for its message boxes")
    # soft limit, hard limit, the refusal (None: the window shows and its box closes)
    # Below 8 the toolkit, started, would abort (5) or warn of a plug-in first (7).
    rows = [(8, hard, None), (16, 16, None),
            *((n, n, refusal.format(n)) for n in (5, 7, 8))]
    desktop = Desktop(program)
    private_font_cache(desktop)
    failures = []

    def limited(soft, hard):
        def apply():
            xsession.die_with_parent()
            resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
        return apply

    try:
        for i, (soft, limit, line) in enumerate(rows):
            what = f"ulimit -Sn {soft} -Hn {limit}"
            process, log = desktop.start_apart([], {}, f"files-{i}.log", limited(soft, limit))
            desktop.app = process
            desktop.log_name = log
            try:
                if line is not None:
                    status = ended(process)
                    with open(log) as f:
                        lines = f.read().splitlines()
                    if status != 1 or lines != [line]:
                        raise Failure(f"status {status}, output {lines!r}; expected status 1 "
                                      f"and [{line!r}]")
                    print(f"ok {what}: status 1, {line!r}")
                    continue
                window = xsession.wait_for("the main window",
                                           lambda: window_of(desktop, process), WAIT)
                desktop.run("xdotool", "mousemove", "--window", window, "48", "26", "click", "1")
                desktop.run("xdotool", "type", "0")
                desktop.run("xdotool", "key", "Tab")
                box = xsession.wait_for("the praise box",
                                        lambda: desktop.window_named("^Information$"), WAIT)
                time.sleep(0.5)  # painted, or not
                desktop.run("xdotool", "key", "Return")
                xsession.wait_for("the praise box to close on Return",
                                  lambda: desktop.window_named("^Information$") is None, WAIT)
                print(f"ok {what}: the praise box {box} opened and closed on Return")
            except Failure as failure:
                failures.append(f"{what}: {failure}")
            finally:
                process.terminate()
                ended(process)
    finally:
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


def sanitized(program):
    """Whether the program is built with AddressSanitizer, which reserves more address space
    than any limit on it leaves."""
    done = subprocess.run(["ldd", program], capture_output=True, text=True, timeout=WAIT)
    return "libasan" in done.stdout


def scenario_little_memory(program, _entry):
    """Little address space allowed (ulimit -v, in KiB): a soft limit is raised to the hard one
    and the window shows; a hard one too low is refused in one line (the toolkit would wait for
    ever for a thread it cannot make, or crash)."""
    if sanitized(program):
        print("SKIP: the program is built with AddressSanitizer, which cannot run under ulimit -v")
        raise SystemExit(xsession.SKIP)
    unlimited = resource.RLIM_INFINITY
    refusal = ("gridwise: too little memory may be used (ulimit -v {}); the window needs at "
               "least 262144 (256 MiB)")
    # soft limit, hard limit (KiB), the refusal (None: the window shows)
    rows = [(100000, unlimited, None), (100000, 100000, refusal.format(100000)),
            (105000, 105000, refusal.format(105000)), (262143, 262143, refusal.format(262143)),
            (262144, 262144, None)]
    desktop = Desktop(program)
    private_font_cache(desktop)
    failures = []

    def limited(soft, hard):
        def apply():
            xsession.die_with_parent()
            resource.setrlimit(resource.RLIMIT_AS, (soft * 1024, hard if hard == unlimited
                                                    else hard * 1024))
        return apply

    try:
        started = [(soft, hard, line, *desktop.start_apart([], {}, f"memory-{i}.log",
                                                           limited(soft, hard)))
                   for i, (soft, hard, line) in enumerate(rows)]
        for soft, hard, line, process, log in started:
            what = f"ulimit -Sv {soft} -Hv {'unlimited' if hard == unlimited else hard}"
            if line is None:
                row = windows_appear(desktop, [(what, process, log)])
                failures += row
                continue
            status = ended(process)
            with open(log) as f:
                lines = f.read().splitlines()
            if status != 1 or lines != [line]:
                failures.append(f"{what}: status {status}, output {lines!r}; expected status 1 "
                                f"and [{line!r}]")
            else:
                print(f"ok {what}: status 1, {line!r}")
    finally:
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


class SilentSocket:
    """A Unix socket that takes every connection and never says a word, as a bus whose daemon
    hangs does."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(64)
        self.held = []
        self.done = False
        self.thread = threading.Thread(target=self.take, daemon=True)
        self.thread.start()

    def take(self):
        while not self.done:
            try:
                connection, _ = self.sock.accept()
            except OSError:
                return
            self.held.append(connection)

    def close(self):
        self.done = True
        self.sock.close()
        for connection in self.held:
            connection.close()


class FullSocket:
    """A Unix socket whose listener accepts nothing and whose backlog is full: a connection to it
    fails with EAGAIN at once, and a blocking one would wait for ever."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(0)
        self.fillers = []
        while True:
            filler = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            filler.setblocking(False)
            try:
                filler.connect(path)
            except BlockingIOError:
                filler.close()
                break
            self.fillers.append(filler)

    def close(self):
        for filler in self.fillers:
            filler.close()
        self.sock.close()


def window_of(desktop, process):
    done = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid),
                           "--name", CAPTION.pattern], env=desktop.x.env, capture_output=True,
                          text=True, timeout=WAIT)
    return done.stdout.split()[0] if done.stdout.split() else None


def windows_appear(desktop, started, keep=False):
    """started: (what, process, log). Answers the failures: each program must show its window
    within WAIT; each is ended after, unless kept running."""
    failures = []
    deadline = time.monotonic() + WAIT
    began = time.monotonic()
    for what, process, log in started:
        # A search dies of an X error (BadWindow) when another row's window goes while it walks
        # the tree, so a failed search answers nothing: the window once found is the verdict.
        window = window_of(desktop, process)
        while window is None and process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
            window = window_of(desktop, process)
        if window is not None:
            print(f"ok {what}: the window appeared (within {time.monotonic() - began:.1f} s of "
                  f"the start of {len(started)})")
        else:
            with open(log) as f:
                output = f.read()[-500:]
            failures.append(f"{what}: no window after {time.monotonic() - began:.1f} s "
                            f"(status {process.poll()}): {output!r}")
        if not keep:
            process.terminate()
    for _, process, _ in started if not keep else ():
        ended(process)
    return failures


# What makes the toolkit ask the session bus at start-up: the screen-reader bridge always, and
# an input method, a desktop's theme or the portal's.
BUS_ASKERS = [{}, {"QT_IM_MODULE": "ibus"}, {"XDG_CURRENT_DESKTOP": "GNOME"},
              {"XDG_CURRENT_DESKTOP": "KDE"}, {"QT_QPA_PLATFORMTHEME": "gtk3"},
              {"QT_QPA_PLATFORMTHEME": "xdgdesktopportal"}]


def scenario_silent_bus(program, _entry):
    desktop = Desktop(program)
    bus_dir = desktop.x.dir
    silent = SilentSocket(os.path.join(bus_dir, "silent"))
    stopped = desktop.x.read_line_from(
        ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus-stopped.log")
    daemon = desktop.x.processes[-1]
    daemon.send_signal(signal.SIGSTOP)
    working = desktop.x.read_line_from(
        ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus-working.log")
    silent_address = f"unix:path={bus_dir}/silent"
    full = FullSocket(os.path.join(bus_dir, "full"))
    # what, the environment
    rows = [(f"session bus {kind} {extra}", {"DBUS_SESSION_BUS_ADDRESS": address, **extra})
            for kind, address in (("stopped", stopped), ("silent", silent_address))
            for extra in BUS_ASKERS]
    rows.append(("session bus with a full backlog",
                 {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={bus_dir}/full"}))
    # An input-method daemon, stopped or silent, whose address file the toolkit reads; a
    # stand-in for the daemon's program is on the PATH, as the toolkit looks for it there.
    tools = os.path.join(bus_dir, "bin")
    os.makedirs(tools)
    with open(os.path.join(tools, "ibus-daemon"), "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(os.path.join(tools, "ibus-daemon"), 0o755)
    for kind, address in (("stopped", stopped), ("silent", silent_address)):
        path = os.path.join(bus_dir, f"ibus-{kind}")
        with open(path, "w") as f:
            f.write(f"IBUS_ADDRESS={address}\nIBUS_DAEMON_PID={daemon.pid}\n")
        rows.append((f"input-method bus {kind}",
                     {"DBUS_SESSION_BUS_ADDRESS": working, "QT_IM_MODULE": "ibus",
                      "IBUS_ADDRESS_FILE": path,
                      "PATH": tools + os.pathsep + desktop.x.env.get("PATH", "")}))
    rows += [(f"accessibility bus {kind}, screen readers always on",
              {"DBUS_SESSION_BUS_ADDRESS": working, "AT_SPI_BUS_ADDRESS": address,
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
             for kind, address in (("stopped", stopped), ("silent", silent_address))]
    try:
        started = [(what, *desktop.start_apart([], env, f"bus-{i}.log"))
                   for i, (what, env) in enumerate(rows)]
        failures = windows_appear(desktop, started)
    finally:
        daemon.send_signal(signal.SIGCONT)
        silent.close()
        full.close()
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


class HalfOpenBus:
    """A Unix socket that answers the bus's login as a daemon does (EXTERNAL refused when not
    named, then accepted; descriptor passing agreed) up to a point, and from then on reads all it
    is sent and answers nothing: after BEGIN, where the first call (Hello) would be answered, or
    already after AUTH EXTERNAL, where OK would come."""

    def __init__(self, path, silent_after):
        self.silent_after = silent_after  # "BEGIN" or "AUTH EXTERNAL"
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(64)
        self.held = []
        threading.Thread(target=self.take, daemon=True).start()

    def take(self):
        while True:
            try:
                connection, _ = self.sock.accept()
            except OSError:
                return
            self.held.append(connection)
            threading.Thread(target=self.serve, args=(connection,), daemon=True).start()

    def serve(self, connection):
        pending = b""
        silent = False
        try:
            while True:
                data = connection.recv(4096)
                if not data:
                    return
                if silent:
                    continue
                pending += data.lstrip(b"\0") if not pending else data
                while b"\r\n" in pending and not silent:
                    line, pending = pending.split(b"\r\n", 1)
                    line = line.lstrip(b"\0").decode("ascii", "replace")
                    if line.startswith(self.silent_after):
                        silent = True
                    elif line == "AUTH":
                        connection.sendall(b"REJECTED EXTERNAL\r\n")
                    elif line.startswith("AUTH EXTERNAL"):
                        connection.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
                    elif line == "NEGOTIATE_UNIX_FD":
                        connection.sendall(b"AGREE_UNIX_FD\r\n")
                    else:
                        connection.sendall(b"ERROR\r\n")
        except OSError:
            return

    def close(self):
        self.sock.close()
        for connection in self.held:
            connection.close()


class StoppedAfterFirstBus(HalfOpenBus):
    """A bus whose daemon stops right after the program tried it: the first connection is
    answered (the login, and a reply to whatever follows BEGIN), every later one is taken and
    never read, as by a daemon stopped in between (SIGSTOP)."""

    def __init__(self, path):
        self.first = True
        super().__init__(path, "BEGIN")

    def serve(self, connection):
        if not self.first:
            return  # held open, never read
        self.first = False
        pending = b""
        try:
            while True:
                data = connection.recv(4096)
                if not data:
                    return
                pending += data
                if b"BEGIN\r\n" in pending:
                    connection.sendall(b"l\x02\x01\x01" + b"\0" * 12)  # the start of a reply
                    continue
                if b"AUTH EXTERNAL" in pending and b"\r\n" in pending.split(b"AUTH EXTERNAL")[1]:
                    connection.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
                    pending = b""
        except OSError:
            return


def scenario_bus_stopped_after_probe(program, _entry):
    """A bus that answers when the program tries it and stops before the toolkit connects (its
    daemon stopped 8 to 24 ms after the start): the window still appears, within WAIT."""
    desktop = Desktop(program)
    bus_dir = desktop.x.dir
    working = desktop.x.read_line_from(
        ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus-working.log")
    tools = os.path.join(bus_dir, "bin")  # a stand-in for the input-method daemon's program
    os.makedirs(tools)
    with open(os.path.join(tools, "ibus-daemon"), "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(os.path.join(tools, "ibus-daemon"), 0o755)
    buses = []

    def stopping():
        path = os.path.join(bus_dir, f"stopping-{len(buses)}")
        buses.append(StoppedAfterFirstBus(path))
        return f"unix:path={path}"

    rows = [(f"session bus stopped after it was tried {extra}",
             {"DBUS_SESSION_BUS_ADDRESS": stopping(), **extra})
            for extra in ({}, {"QT_IM_MODULE": "ibus"}, {"QT_QPA_PLATFORMTHEME": "gtk3"},
                          {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})]
    rows.append(("accessibility bus stopped after it was tried",
                 {"DBUS_SESSION_BUS_ADDRESS": working, "AT_SPI_BUS_ADDRESS": stopping(),
                  "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}))
    path = os.path.join(bus_dir, "ibus-address")
    with open(path, "w") as f:
        f.write(f"IBUS_ADDRESS={stopping()}\nIBUS_DAEMON_PID={os.getpid()}\n")
    rows.append(("input-method bus stopped after it was tried",
                 {"DBUS_SESSION_BUS_ADDRESS": working, "QT_IM_MODULE": "ibus",
                  "IBUS_ADDRESS_FILE": path,
                  "PATH": tools + os.pathsep + desktop.x.env.get("PATH", "")}))
    try:
        started = [(what, *desktop.start_apart([], env, f"stopping-{i}.log"))
                   for i, (what, env) in enumerate(rows)]
        failures = windows_appear_and_live_on(desktop, started)
    finally:
        for bus in buses:
            bus.close()
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


# The toolkit waits 25 s for a bus's answer; past that a bus it had taken would have ended it.
TOOLKIT_BUS_WAIT = 25.0


def windows_appear_and_live_on(desktop, started):
    """As windows_appear, and then each must still run past the toolkit's own wait for a bus,
    by when a bus it had taken would have aborted it; each is ended after."""
    began = time.monotonic()
    failures = windows_appear(desktop, started, keep=True)
    time.sleep(max(0.0, began + TOOLKIT_BUS_WAIT + 2 - time.monotonic()))
    for what, process, log in started:
        if process.poll() is not None:
            with open(log) as f:
                output = f.read()[-500:]
            failures.append(f"{what}: ended with status {process.returncode} within "
                            f"{TOOLKIT_BUS_WAIT + 2:.0f} s: {output!r}")
        process.terminate()
    for _, process, _ in started:
        ended(process)
    if not failures:
        print(f"ok: all {len(started)} still run {TOOLKIT_BUS_WAIT + 2:.0f} s after the start")
    return failures


def scenario_half_open_bus(program, _entry):
    desktop = Desktop(program)
    bus_dir = desktop.x.dir
    working = desktop.x.read_line_from(
        ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus-working.log")
    buses = {after: HalfOpenBus(os.path.join(bus_dir, f"half-open-{i}"), after)
             for i, after in enumerate(("BEGIN", "AUTH EXTERNAL"))}
    tools = os.path.join(bus_dir, "bin")  # a stand-in for the input-method daemon's program
    os.makedirs(tools)
    with open(os.path.join(tools, "ibus-daemon"), "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(os.path.join(tools, "ibus-daemon"), 0o755)
    rows = []
    for after in buses:
        address = f"unix:path={bus_dir}/half-open-{list(buses).index(after)}"
        rows += [(f"session bus silent after {after} {extra}",
                  {"DBUS_SESSION_BUS_ADDRESS": address, **extra})
                 for extra in ({}, {"QT_IM_MODULE": "ibus"}, {"QT_QPA_PLATFORMTHEME": "gtk3"})]
        rows += [(f"accessibility bus silent after {after}{session}",
                  {"DBUS_SESSION_BUS_ADDRESS": bus, "AT_SPI_BUS_ADDRESS": address,
                   "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
                 for session, bus in ((", a working session bus", working),
                                      (", no session bus", "disabled:"))]
        path = os.path.join(bus_dir, f"ibus-{list(buses).index(after)}")
        with open(path, "w") as f:
            f.write(f"IBUS_ADDRESS={address}\nIBUS_DAEMON_PID={os.getpid()}\n")
        rows.append((f"input-method bus silent after {after}",
                     {"DBUS_SESSION_BUS_ADDRESS": working, "QT_IM_MODULE": "ibus",
                      "IBUS_ADDRESS_FILE": path,
                      "PATH": tools + os.pathsep + desktop.x.env.get("PATH", "")}))
    try:
        started = [(what, *desktop.start_apart([], env, f"half-open-{i}.log"))
                   for i, (what, env) in enumerate(rows)]
        failures = windows_appear_and_live_on(desktop, started)
    finally:
        for bus in buses.values():
            bus.close()
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


def scenario_stopped_accessibility_service(program, _entry):
    """A working session bus whose accessibility service (the bus launcher) is stopped: the
    session bus names it, and the toolkit would wait on it for each of its questions."""
    desktop = Desktop(program)
    served = desktop.x.read_line_from(
        ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus.log")
    saved = dict(desktop.x.env)
    desktop.x.env["DBUS_SESSION_BUS_ADDRESS"] = served
    launcher = desktop.x.start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], "atspi.log")
    desktop.x.env = saved
    try:
        xsession.wait_for("the accessibility service on the session bus", lambda: subprocess.run(
            ["dbus-send", "--bus=" + served, "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True,
            timeout=WAIT).returncode == 0, WAIT)
        launcher.send_signal(signal.SIGSTOP)
        started = [(f"accessibility service stopped {extra}",
                    *desktop.start_apart([], {"DBUS_SESSION_BUS_ADDRESS": served, **extra},
                                         f"service-{i}.log"))
                   for i, extra in enumerate(({}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}))]
        failures = windows_appear(desktop, started)
    finally:
        launcher.send_signal(signal.SIGCONT)
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


def processes_with(variable, value):
    """The processes of this user whose environment holds variable=value."""
    wanted = f"{variable}={value}".encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if wanted in f.read().split(b"\0"):
                    with open(f"/proc/{pid}/cmdline", "rb") as c:
                        found.append((int(pid), c.read().replace(b"\0", b" ").decode().strip()))
        except OSError:
            continue
    return found


def scenario_no_session_bus(program, _entry):
    desktop = Desktop(program)
    marker = desktop.x.dir  # the session's own XDG_RUNTIME_DIR: what it starts inherits it
    if shutil.which("dbus-launch") is None:
        print("note: dbus-launch is not installed, so no bus could be started anyway")
    # what, the session bus's address: none, or one that tells the library to start a bus
    rows = [("no session bus", None), ("a session bus address 'autolaunch:'", "autolaunch:")]
    left = []
    failures = []
    try:
        for i, (what, address) in enumerate(rows):
            home = os.path.join(desktop.x.dir, f"home-{i}")
            os.makedirs(home)
            extra = {"HOME": home}
            if address is not None:
                extra["DBUS_SESSION_BUS_ADDRESS"] = address
            process, log = desktop.start_apart([], extra, f"no-bus-{i}.log")
            row = windows_appear(desktop, [(what, process, log)])
            time.sleep(0.5)  # what was started detaches from the program
            left = [(pid, cmd) for pid, cmd in processes_with("XDG_RUNTIME_DIR", marker)
                    if pid != os.getpid() and all(pid != p.pid for p in desktop.x.processes)]
            if left:
                row.append(f"{what}: still running after the program ended: {left}")
            files = [os.path.join(root, name) for root, _, names in os.walk(home)
                     for name in names]
            if files:
                row.append(f"{what}: left in its home: {files}")
            if not row:
                print(f"ok {what}: nothing started, nothing left in its home")
            failures += row
            for pid, _ in left:
                os.kill(pid, signal.SIGTERM)
            left = []
    finally:
        for pid, _ in left:
            os.kill(pid, signal.SIGTERM)
        desktop.stop()
    if failures:
        raise Failure("\n".join(failures))


SCENARIOS = {name[len("scenario_"):]: f for name, f in globals().items()
             if name.startswith("scenario_")}


def main(argv):
    return xsession.main(argv, ["PROGRAM", "DESKTOP_ENTRY"],
                         lambda program, entry, scenario: SCENARIOS[scenario](program, entry),
                         SCENARIOS, ("Xvfb", "xdotool", "xprop", "xwininfo", "setxkbmap", "dbus-daemon"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
