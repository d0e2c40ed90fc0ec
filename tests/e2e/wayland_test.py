#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on Wayland: a headless sway of the test's own (run as an unprivileged user
when the test runs as root: sway refuses root), the program on it through the toolkit's wayland
plug-in. Checks that the compositor files the window under the desktop id of the menu entry,
and that a right answer typed with wtype brings a praise box and turns its box lime on a grim
screenshot.

Usage: wayland_test.py PROGRAM DESKTOP_ENTRY
Exits 77 (a skip) only when sway, swaymsg, wtype or grim is not installed, or when the test runs
as root and there is no unprivileged user to run sway as.
"""

import glob
import json
import os
import pwd
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import mode_table  # noqa: E402
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

WAIT = 30.0
SKIP = 77
LIME = mode_table.MODES[0].colour  # a right answer's, in the first mode (multiplication)
BOX_00 = (28, 16)  # top-left client pixel of the box in column 0, row 0


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


class Compositor:
    """A headless sway and the processes started on it, on the X-session helper's clean
    environment and clean-up, with a runtime directory the compositor's user owns."""

    def __init__(self):
        self.x = xsession.XSession("gridwise-wayland-", WAIT)
        self.dir = self.x.dir
        self.user = None
        if os.geteuid() == 0:
            try:
                self.user = pwd.getpwnam("nobody")
            except KeyError:
                skip("running as root and there is no user 'nobody' to run sway as")
            os.chown(self.dir, self.user.pw_uid, self.user.pw_gid)
        self.config = os.path.join(self.dir, "sway.config")
        with open(self.config, "w") as f:
            f.write("xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n")
        if self.user:
            os.chown(self.config, self.user.pw_uid, self.user.pw_gid)
        self.env = self.x.env
        for name in ("DISPLAY", "SWAYSOCK", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                        WLR_RENDERER="pixman", WLR_HEADLESS_OUTPUTS="1")

    def start(self, argv, log_name, as_user=False):
        if as_user and self.user:
            argv = ["runuser", "-u", self.user.pw_name, "--"] + argv
        return self.x.start(argv, log_name, stdin=subprocess.DEVNULL)

    def log(self, name):
        return self.x.log(name, tail=3000)

    def start_sway(self):
        sway = self.start(["sway", "--config", self.config], "sway.log", as_user=True)

        def ready():
            if sway.poll() is not None:
                raise Failure(f"sway ended with status {sway.returncode}: {self.log('sway.log')}")
            sockets = glob.glob(os.path.join(self.dir, "sway-ipc.*.sock"))
            displays = [p for p in glob.glob(os.path.join(self.dir, "wayland-*"))
                        if not p.endswith(".lock")]
            return (sockets[0], os.path.basename(displays[0])) if sockets and displays else None

        ipc, display = xsession.wait_for("sway's sockets", ready, WAIT)
        self.env.update(SWAYSOCK=ipc, WAYLAND_DISPLAY=display)

    def run(self, *argv):
        done = subprocess.run(argv, env=self.env, capture_output=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout

    def windows(self):
        """Every view in sway's tree: (app_id, name, absolute client rectangle)."""
        tree = json.loads(self.run("swaymsg", "-r", "-t", "get_tree"))
        found = []

        def walk(node):
            if node.get("pid") is not None:
                rect, inner = node["rect"], node["window_rect"]
                found.append((node.get("app_id"), node.get("name"),
                              (rect["x"] + inner["x"], rect["y"] + inner["y"],
                               inner["width"], inner["height"])))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(tree)
        return found

    def type(self, *args):
        # The virtual keyboard's first key can be lost while it enters: a short pause first.
        self.run("wtype", "-s", "300", *args)

    def screenshot(self):
        """The output as grim sees it: (width, RGB bytes)."""
        ppm = self.run("grim", "-t", "ppm", "-")
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not match:
            raise Failure("grim gave no PPM")
        return int(match.group(1)), ppm[match.end():]

    def pixel(self, x, y):
        width, rgb = self.screenshot()
        i = (y * width + x) * 3
        return tuple(rgb[i:i + 3])

    def has_text(self, x, y, w, h):
        """Whether the rectangle shows a glyph: dark pixels in three columns or more (the caret
        is one column)."""
        width, rgb = self.screenshot()
        columns = {dx for dy in range(h) for dx in range(w)
                   if sum(rgb[((y + dy) * width + x + dx) * 3:][:3]) < 300}
        return len(columns) >= 3

    def retried(self, what, keys, probe, tries=4):
        """Sends keys until probe sees their effect: the virtual keyboard can lose keys while it
        enters, more so on a loaded machine."""
        for _ in range(tries):
            self.type(*keys)
            try:
                return xsession.wait_for(what, probe, WAIT / tries)
            except Failure:
                continue
        raise Failure(f"no {what} after {tries} tries of {keys}")

    def stop(self):
        self.x.stop()


def run(program, entry):
    for tool in ("sway", "swaymsg", "wtype", "grim"):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed (scripts/install-deps brings it)")
    desktop_id = os.path.basename(entry)[:-len(".desktop")]
    wayland = Compositor()
    try:
        wayland.start_sway()
        wayland.env["QT_QPA_PLATFORM"] = "wayland"
        app = wayland.start([program], "program.log")

        def main_window():
            if app.poll() is not None:
                raise Failure(f"the program ended with status {app.returncode}: "
                              + wayland.log("program.log"))
            return next((w for w in wayland.windows() if w[1] and "Numberthon" in w[1]), None)

        app_id, name, rect = xsession.wait_for("the main window in sway's tree", main_window, WAIT)
        print(f"main window {name!r}: app_id {app_id!r} at {rect}")
        if app_id != desktop_id:
            raise Failure(f"the compositor files the window under {app_id!r}, "
                          f"not the desktop id {desktop_id!r}")

        # The focus starts in column 0, row 0, where 0 is right in multiplication (and so is 00,
        # should a retried key arrive twice).
        def digit_in_box():
            _, _, (left, top, _, _) = main_window()
            return wayland.has_text(left + BOX_00[0] + 3, top + BOX_00[1] + 4, 26, 13)

        wayland.retried("digit in the box", ["0"], digit_in_box)

        def praise_box():
            return next((w for w in wayland.windows() if w[1] == "Information"), None)

        praise = wayland.retried("praise box", ["-k", "Tab"], praise_box)
        print(f"after 0 and Tab: a box {praise[1]!r} at {praise[2]}")
        def box_colour():
            # Where the window is now: sway may still have been placing it when it first showed.
            _, _, (left, top, _, _) = main_window()
            return wayland.pixel(left + BOX_00[0] + 31, top + BOX_00[1] + 10) == LIME and LIME

        colour = xsession.wait_for("the box to turn lime", box_colour, WAIT)
        print(f"the box in column 0, row 0 shows {colour} on grim's screenshot")
        wayland.retried("praise box closed", ["-k", "Return"],
                        lambda: not any(w[1] == "Information" for w in wayland.windows()))
    except Failure:
        for log in ("sway.log", "program.log"):
            try:
                print(f"{log}:\n{wayland.log(log)}", file=sys.stderr)
            except OSError:
                pass
        raise
    finally:
        wayland.stop()


def main(argv):
    return xsession.main(argv, ["PROGRAM", "DESKTOP_ENTRY"], run)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
