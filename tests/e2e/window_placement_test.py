#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the main window appears on a real X screen: centred by its frame as the window manager
draws it (read from _NET_FRAME_EXTENTS), mapped there at once rather than moved after, and on a
screen too small for it with the top-left corner of its frame on the screen. A message box
(wm-box) is placed by the same rule. A window manager slow to answer (wm-slow, wm-small-slow:
openbox stopped from before the program's window exists until SLOW_WM seconds after) must not
change where the window goes: on a loaded or old computer the window manager answers late.

Usage: window_placement_test.py PROGRAM SCENARIO
       (SCENARIO: wm | wm-scaled | wm-small | small | small-scaled | wm-box | wm-slow |
        wm-small-slow)
"""

import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

WAIT = 10.0  # seconds any one thing may take to appear
STORED_CAPTION = " Wizzo's Numberthon - In MULTIPLICATION Mode"
WATCH = 1.0  # seconds the window is watched for a move once it is on the screen
# Seconds the window manager stays stopped once the program's window exists: longer than a
# loaded machine's window manager takes to answer, shorter than WAIT.
SLOW_WM = 2.5
# Seconds the display has to answer once openbox is stopped; longer means openbox was stopped
# while it held the server.
GRAB_PROBE = 1.0

# name: (screen size, window manager, toolkit scale factor, window manager slow to answer)
SCENARIOS = {
    "wm": ((1024, 768), True, 1, False),
    "wm-scaled": ((1024, 768), True, 2, False),
    "wm-small": ((400, 300), True, 1, False),
    "small": ((400, 300), False, 1, False),
    "small-scaled": ((400, 300), False, 2, False),
    "wm-box": ((1024, 768), True, 1, False),
    "wm-slow": ((1024, 768), True, 1, True),
    "wm-small-slow": ((400, 300), True, 1, True),
}
BOX_CAPTION = "Information"  # of the box that says "Please try again."


class Desktop:
    def __init__(self, scenario):
        (self.width, self.height), self.with_wm, self.scale, self.slow_wm = SCENARIOS[scenario]
        self.x = xsession.XSession("gridwise-placement-", WAIT)
        # The window manager keeps its state under these, not in the user's home.
        self.x.env.update(XDG_CONFIG_HOME=os.path.join(self.x.dir, "config"),
                          XDG_CACHE_HOME=os.path.join(self.x.dir, "cache"))

    def run(self, *args):
        try:
            done = subprocess.run(args, env=self.x.env, capture_output=True, text=True,
                                  timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {WAIT:.0f} s")
        return done

    def cardinals(self, *target, name):
        """The numbers of a window's (or the root's) property, or None when it is not set."""
        done = self.run("xprop", *target, name)
        match = re.search(r"=\s*([\d, ]+)$", done.stdout.strip())
        return [int(v) for v in match.group(1).split(",")] if match else None

    def start(self, program):
        self.x.start_display(self.width, self.height)
        print(f"Xvfb {self.width}x{self.height} on {self.x.display}", flush=True)
        if self.with_wm:
            window_manager = self.x.start(["openbox", "--sm-disable"], "openbox.log")
            xsession.wait_for("openbox to manage the screen",
                              lambda: xsession.openbox_ready(self.x.env), WAIT,
                              describe=lambda: self.x.log("openbox.log"))
        if self.scale != 1:
            self.x.env["QT_SCALE_FACTOR"] = str(self.scale)
        if not self.slow_wm:
            self.app = self.x.start([program], "program.log")
            return
        # Stopped, openbox answers neither the frame-extents request nor the map until it goes
        # on; by then the program has asked and is waiting (or, given up, has shown its window).
        self.stop_outside_grab(window_manager)
        try:
            self.app = self.x.start([program], "program.log")
            xsession.wait_for("the program's window to exist", self.program_window_exists, WAIT,
                              describe=lambda: self.x.log("program.log"))
            time.sleep(SLOW_WM)
        finally:
            window_manager.send_signal(signal.SIGCONT)

    def stop_outside_grab(self, window_manager):
        """Stops openbox where it holds no grab of the server. It grabs the server for moments
        (when it takes on a window, and at the end of its start); stopped inside one it would
        stop every other client of the display with it."""
        deadline = time.monotonic() + WAIT
        while True:
            window_manager.send_signal(signal.SIGSTOP)
            try:
                subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.x.env,
                               capture_output=True, timeout=GRAB_PROBE)
                return
            except subprocess.TimeoutExpired:
                window_manager.send_signal(signal.SIGCONT)
            if time.monotonic() > deadline:
                raise Failure(f"openbox held the server each time it was stopped for {WAIT:.0f} s")
            time.sleep(0.05)

    def program_window_exists(self):
        return bool(self.run("xdotool", "search", "--name", "Numberthon").stdout.split())

    def main_window(self):
        done = self.run("xdotool", "search", "--onlyvisible", "--name", "Numberthon")
        for line in done.stdout.split():
            name = self.run("xdotool", "getwindowname", line).stdout.rstrip("\n")
            if name == STORED_CAPTION:
                return int(line)
        return None

    def client(self, window):
        """(x, y, width, height) of the window's client area on the screen."""
        done = self.run("xwininfo", "-id", str(window))
        if done.returncode != 0:
            raise Failure(f"xwininfo -id {window} failed: {done.stderr.strip()}")

        def field(label):
            return int(re.search(rf"^\s*{label}:\s*(-?\d+)", done.stdout, re.M).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def frame(self, window):
        """(x, y, width, height) of the window with the frame the window manager drew."""
        x, y, w, h = self.client(window)
        left, right, top, bottom = self.cardinals("-id", str(window),
                                                  name="_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def available(self):
        area = self.cardinals("-root", name="_NET_WORKAREA")
        return tuple(area[:4]) if area else (0, 0, self.width, self.height)


def expected_corner(frame, available):
    """Centred; along a side where the frame is larger than the area, at the area's edge."""
    _, _, w, h = frame
    ax, ay, aw, ah = available
    return (ax + max(0, (aw - w) // 2), ay + max(0, (ah - h) // 2))


def box_window(d):
    done = d.run("xdotool", "search", "--onlyvisible", "--name", f"^{BOX_CAPTION}$")
    return int(done.stdout.split()[0]) if done.stdout.split() else None


def check(d, scenario):
    window = xsession.wait_for("the main window", d.main_window, WAIT,
                               describe=lambda: d.x.log("program.log"))
    if scenario == "wm-box":
        # A wrong answer in the first box (0 x 0): its box is the window placed.
        xsession.wait_for("the main window to have the focus",
                          lambda: d.run("xdotool", "getwindowfocus").stdout.strip() == str(window),
                          WAIT)
        d.run("xdotool", "type", "--window", str(window), "7")
        d.run("xdotool", "key", "--window", str(window), "Tab")
        window = xsession.wait_for("the message box", lambda: box_window(d), WAIT,
                                   describe=lambda: d.x.log("program.log"))
    if d.with_wm:
        xsession.wait_for("the window manager's frame extents",
                          lambda: d.cardinals("-id", str(window), name="_NET_FRAME_EXTENTS"), WAIT)
    # Once it is on the screen the window must stay where it is: a placement made after
    # mapping would show as a jump.
    seen = []
    deadline = time.monotonic() + WATCH
    while time.monotonic() < deadline:
        position = d.frame(window)
        if not seen or seen[-1] != position:
            seen.append(position)
    print(f"frame (x, y, width, height) seen: {seen}", flush=True)
    if len(seen) > 1:
        raise Failure(f"the window moved after it was shown: {seen}")
    frame = seen[0]
    available = d.available()
    want = expected_corner(frame, available)
    # The frame's size in the toolkit's pixels is rounded once when scaled.
    slack = d.scale
    got = frame[:2]
    print(f"available area {available}; frame corner {got}, expected {want}", flush=True)
    if abs(got[0] - want[0]) > slack or abs(got[1] - want[1]) > slack:
        raise Failure(f"frame corner at {got}, expected {want} (+-{slack}) in {available}")
    if got[0] < available[0] or got[1] < available[1]:
        raise Failure(f"the frame's top-left corner {got} is off the available area {available}")


def main(argv):
    def run(program, scenario):
        d = Desktop(scenario)
        try:
            d.start(program)
            check(d, scenario)
        except Failure:
            print("program output:\n" + d.x.log("program.log"), file=sys.stderr)
            raise
        finally:
            d.x.stop()

    return xsession.main(argv, ["PROGRAM"], run, SCENARIOS,
                         ("Xvfb", "xdotool", "xwininfo", "xprop", "openbox"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
