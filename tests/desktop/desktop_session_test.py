#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a desktop of its own: an Xvfb display, and for the screen reader
scenario a session bus with the accessibility bus, read through AT-SPI as a screen reader
reads it.

Usage: desktop_session_test.py PROGRAM SCENARIO   (SCENARIO: hidpi | atspi)
  hidpi  at QT_SCALE_FACTOR=2 the window is 856 x 490 device pixels, the grid lies where
         the layout puts it at twice the size, and the text is drawn at that size (not
         pixel-doubled), and the window carries the program's icon; the screenshot is kept
         as ./screenshots-hidpi/window.png
  atspi  every box is named by its fact, the mode box "Mode"; after a mode change by real
         keys the names follow (with name-change events); a wrong answer opens an alert
         that holds its text once, and is shown and activated with the alert as the events' source
         (the events a screen reader reads it on)
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

WAIT = 15.0  # seconds any one thing may take
CLIENT_W, CLIENT_H = 428, 245
GRID_LEFT, GRID_TOP, COLUMN_STEP, ROW_STEP, BOX_W, BOX_H = 28, 16, 40, 20, 40, 21


def wait_for(what, probe, timeout=WAIT, pump=None):
    return xsession.wait_for(what, probe, timeout, pump)


class Desktop(xsession.XSession):
    """Processes started for one scenario, all stopped at the end whatever happens."""

    def __init__(self):
        super().__init__("gridwise-desktop-", WAIT)

    def start_display(self):
        super().start_display(1920, 1080)

    def start_buses(self):
        address = self.read_line_from(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus.log")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi.log")

    def run(self, argv):
        return subprocess.run(argv, env=self.env, check=True, capture_output=True, text=True,
                              timeout=WAIT).stdout

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "50", *keys])

    def find_window(self, title_part):
        def search():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_part],
                                    env=self.env, capture_output=True, text=True, timeout=WAIT)
            ids = result.stdout.split()
            return ids[0] if ids else None

        return wait_for(f"a window titled like {title_part!r}", search)

    def geometry(self, window):
        info = {}
        for line in self.run(["xwininfo", "-id", window]).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))


# ---- HiDPI ----------------------------------------------------------------------------------

class Image:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])


def screenshot(desktop, rect, png):
    x, y, w, h = rect
    desktop.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", png])
    raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True, timeout=WAIT).stdout
    if len(raw) != 3 * w * h:
        raise Failure(f"screenshot has {len(raw)} bytes, expected {3 * w * h}")
    return Image(w, h, raw)


def check_hidpi(program):
    desktop = Desktop()
    shots = os.path.abspath("screenshots-hidpi")
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    try:
        desktop.start_display()
        desktop.env["QT_SCALE_FACTOR"] = "2"
        app = desktop.start([program], "program.log")
        window = desktop.find_window("Numberthon")
        if app.poll() is not None:
            raise Failure("the program ended: " + desktop.log("program.log"))
        x, y, w, h = desktop.geometry(window)
        print(f"window: {w} x {h} device pixels at ({x}, {y})")
        if (w, h) != (2 * CLIENT_W, 2 * CLIENT_H):
            raise Failure(f"window is {w} x {h}, expected {2 * CLIENT_W} x {2 * CLIENT_H}")

        # Looked at until it holds: a busy machine may not have painted yet.
        def window_as_shown():
            image = screenshot(desktop, (x, y, w, h), os.path.join(shots, "window.png"))

            # The window manager gets the program's icon with the window.
            icons = set(re.findall(r"Icon \((\d+) x \d+\)",
                                   desktop.run(["xprop", "-id", window, "_NET_WM_ICON"])))
            print(f"_NET_WM_ICON sizes: {sorted(icons, key=int)}")
            if not {"32", "48"} <= icons:  # at scale 2 the small sizes come doubled
                raise Failure(f"the window's icon has sizes {sorted(icons)}, expected 32 and 48 among them")

            # Layout: inside every box, at twice its place, the box's white; between rows of
            # panels, the panels' face. An unscaled or shifted layout puts other colours there.
            white = (255, 255, 255)
            for column in range(10):
                for row in range(10):
                    left = 2 * (GRID_LEFT + COLUMN_STEP * column)
                    top = 2 * (GRID_TOP + ROW_STEP * row)
                    for dx, dy in ((14, 10), (2 * BOX_W - 10, 10), (14, 2 * BOX_H - 10)):
                        if image.pixel(left + dx, top + dy) != white:
                            raise Failure(f"box column {column}, row {row}: {image.pixel(left + dx, top + dy)}"
                                          f" at ({left + dx}, {top + dy}), expected white")
            # Crisp text: the row numbers are drawn at twice the size, so their edges fall on
            # single device pixels; a picture drawn at 1x and doubled has only 2 x 2 blocks.
            mixed = 0
            for row in range(10):
                top = 2 * (GRID_TOP + ROW_STEP * row)
                for by in range(top + 6, top + 2 * BOX_H - 6, 2):
                    for bx in range(12, 2 * GRID_LEFT - 12, 2):
                        block = {image.pixel(bx, by), image.pixel(bx + 1, by),
                                 image.pixel(bx, by + 1), image.pixel(bx + 1, by + 1)}
                        mixed += len(block) > 1
            print(f"row-number 2 x 2 blocks with more than one colour: {mixed}")
            if mixed < 20:
                raise Failure(f"only {mixed} mixed 2 x 2 blocks in the row numbers: text looks"
                              " drawn at 1x and doubled")

        deadline = time.monotonic() + WAIT
        while True:
            try:
                window_as_shown()
                break
            except Failure:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
    finally:
        desktop.stop()


# ---- screen reader through AT-SPI -----------------------------------------------------------

def check_atspi(program):
    desktop = Desktop()
    try:
        desktop.start_display()
        desktop.start_buses()
        os.environ.update({k: desktop.env[k] for k in
                           ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        import pyatspi  # noqa: E402  (needs the session bus in the environment)
        from gi.repository import GLib

        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        app_process = desktop.start([program], "program.log")
        desktop.find_window("Numberthon")

        context = GLib.MainContext.default()

        def pump():
            while context.iteration(False):
                pass
            if app_process.poll() is not None:
                raise Failure("the program ended: " + desktop.log("program.log"))

        def application():
            registry = pyatspi.Registry.getDesktop(0)
            for i in range(registry.childCount):
                child = registry.getChildAtIndex(i)
                if child is not None and child.name == os.path.basename(program):
                    return child
            return None

        app = wait_for("the program on the accessibility bus", application, pump=pump)

        def role_of(node):
            # An event may name an object that is already gone (a closed box's children).
            try:
                return node.getRole() if node is not None else None
            except GLib.Error:
                return None

        def walk(node, depth=0):
            if node is None or depth > 12:
                return
            yield node
            try:
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except GLib.Error:
                return  # gone while we looked
            for child in children:
                yield from walk(child, depth + 1)

        def boxes_and_mode():
            texts, combos = [], []
            for node in walk(app):
                role = role_of(node)
                if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name:
                    texts.append(node.name)
                elif role == pyatspi.ROLE_COMBO_BOX:
                    combos.append(node.name)
            return texts, combos

        def expect_names(word):
            expected = {f"{c} {word} {r}" for c in range(10) for r in range(10)}

            def probe():
                texts, combos = boxes_and_mode()
                return (texts, combos) if expected <= set(texts) else None

            try:
                texts, combos = wait_for(f"the boxes named '... {word} ...'", probe, pump=pump)
            except Failure:
                texts, combos = boxes_and_mode()
                missing = sorted(expected - set(texts))[:5]
                raise Failure(f"names missing, e.g. {missing}; seen e.g. {texts[:5]}")
            if combos != ["Mode"]:
                raise Failure(f"combo boxes named {combos}, expected ['Mode']")
            print(f"AT-SPI: 100 boxes named '<column> {word} <row>', mode box 'Mode'")

        expect_names("times")

        renamed = set()

        def on_name(event):
            if role_of(event.source) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                renamed.add(event.source.name)

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        pump()
        desktop.key("shift+Tab", "Down")  # from the first box to the mode box, next mode
        expect_names("plus")
        wait_for("name-change events for the boxes",
                 lambda: len({n for n in renamed if " plus " in n}) == 100, pump=pump)
        print(f"AT-SPI: {len(renamed)} name-change events for the boxes after the mode change")
        pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")

        # What a screen reader acts on to read an alert at once: the alert shown (showing
        # set) and its window activated, both sent with the alert as their source.
        alert_events = []

        def on_alert_event(event):
            if role_of(event.source) != pyatspi.ROLE_ALERT:
                return
            if event.type == "object:state-changed:showing" and event.detail1 != 1:
                return  # hidden again: not what announces it
            alert_events.append(str(event.type))

        for kind in ("window:activate", "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(on_alert_event, kind)
        # Focus is back in the first box; 0 + 0 is not 5.
        desktop.key("5", "Tab")

        def alert():
            for node in walk(app, 10):
                if role_of(node) == pyatspi.ROLE_ALERT:
                    return node
            return None

        box = wait_for("the message box as an alert", alert, pump=pump)
        # What a screen reader reads of it: the names and descriptions in it. The text held
        # twice (as the alert's description and its label's text) is read twice.
        texts = [t for node in walk(box) for t in (node.name, node.description) if t]
        print(f"AT-SPI: alert {box.name!r} holds {texts!r}")
        if texts.count("Please try again.") != 1:
            raise Failure(f"the alert holds {texts!r}, expected 'Please try again.' once")
        for kind in ("object:state-changed:showing", "window:activate"):
            wait_for(f"the alert's {kind} event", lambda: kind in alert_events, pump=pump)
        print(f"AT-SPI: alert events {sorted(set(alert_events))}")
        for kind in ("window:activate", "object:state-changed:showing"):
            pyatspi.Registry.deregisterEventListener(on_alert_event, kind)
        desktop.key("Return")
        wait_for("the alert to close", lambda: alert() is None, pump=pump)
    finally:
        desktop.stop()


SCENARIOS = {"hidpi": check_hidpi, "atspi": check_atspi}
# What each scenario starts besides the program; without one of them it is skipped.
TOOLS = {"hidpi": ("Xvfb", "xdotool", "xwininfo", "xprop", "import", "convert"),
         "atspi": ("Xvfb", "xdotool", "xwininfo", "dbus-daemon", "/usr/libexec/at-spi-bus-launcher")}
MODULES = {"atspi": (("pyatspi", "python3-pyatspi"),)}


def main(argv):
    scenario = argv[-1]
    return xsession.main(argv, ["PROGRAM"], lambda program, scenario: SCENARIOS[scenario](program),
                         SCENARIOS, TOOLS.get(scenario, ()), MODULES.get(scenario, ()))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
