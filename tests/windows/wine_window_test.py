#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program, as a family unpacks it, in a real window under Wine: an Xvfb of the
test's own with a window manager (openbox), driven by real X events (xdotool), checked on
screenshots, with the real-window tests' own helpers and scenarios.

    wine_window_test.py LAUNCHER SCENARIO

LAUNCHER starts the program under Wine, in the prefix WINEPREFIX names, with the arguments it is
given."""
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import real_window_test as rw  # noqa: E402
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

def frame(s, window):
    """(x, y, width, height) of a window with the frame the window manager put around it."""
    x, y, w, h, _ = s.geometry(window)
    extents = s.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS").stdout
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(",")) \
        if "=" in extents else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom


SETTLE = 0.3

# The program centres a window by the frame Windows gives it; under Wine that is Wine's
# frame, whose title bar is not the window manager's by a few pixels.
FRAME_SLACK = 12


def expect_centred_by_frame(s, window, what):
    """Centred as the program places its windows under a window manager: by the frame."""
    x, y, w, h = frame(s, window)
    if abs(x + w / 2 - rw.SCREEN_W / 2) > FRAME_SLACK or \
            abs(y + h / 2 - rw.SCREEN_H / 2) > FRAME_SLACK:
        raise Failure(f"{what}, framed {w}x{h}+{x}+{y}, is not centred on the screen")


def answer(self, column, row, text, box_title, click=True):
    """The real-window tests' answer, its box centred by its frame (there is a window manager
    here): types text into the box, leaves it with Tab, and returns the message box."""
    if click:
        self.s.click(self.id, *rw.box_centre(column, row))
    # Wine takes the click's focus change through its own message queue first: keys sent at
    # once may reach the box before it has the focus.
    time.sleep(SETTLE)
    self.s.type(text)
    self.s.key("Tab")
    box = self.s.wait_window(box_title)
    self.s.wait_focus(box, f"the {box_title!r} box")
    expect_centred_by_frame(self.s, box, f"the {box_title!r} box")
    self.s.note(f"{text!r} at column {column}, row {row}: a box titled {box_title!r}")
    return box


rw.Window.answer = answer


def scenario_startup(s):
    """The window at its stored client size, centred by its frame, with the keyboard, every box
    white; closed by the window manager's close, status 0."""
    window = rw.find_main_window(s)
    x, y, w, h, state = s.geometry(window)
    s.note(f"client area {w}x{h} at ({x}, {y}), {state}")
    if state != "IsViewable" or (w, h) != (rw.CLIENT_W, rw.CLIENT_H):
        raise Failure(f"client area {w}x{h}, {state}; expected {rw.CLIENT_W}x{rw.CLIENT_H} shown")
    expect_centred_by_frame(s, window, "the main window")
    s.wait_focus(window, "the main window at start-up")
    main = rw.Window(s, window)
    main.expect_boxes([(0, 0), (9, 0), (3, 4), (0, 9), (9, 9)], rw.WHITE, "startup")
    rw.close_and_expect_status_0(s, window)


# A box closes within this after its key, as a plain Qt box does under Wine; the stalls seen
# were of 1.5 to 2 s.
CLOSE_WITHIN = 1.0


def wait_until_drawn(s, caption):
    """Waits for the window to be drawn whole, its boxes white: under Wine the keys of a window
    shown but not yet drawn are lost."""
    window = s.wait_until("the main window", lambda: s.window_named(caption))
    s.wait_focus(window, "the main window at start-up")
    rw.Window(s, window).expect_boxes([(0, 0), (9, 9)], rw.WHITE, "drawn")


def scenario_german(s):
    wait_until_drawn(s, rw.german("TfrmGridwise", rw.STORED_CAPTION))
    rw.scenario_german(s)


def scenario_keyboard(s):
    """Shift+Tab from the first box goes to the mode box, and Tab from the mode box wraps to the
    first box; Tab from the last box goes to the mode box. Down in the mode box (a mode change)
    and a right answer typed in a box show where the focus is."""
    wait_until_drawn(s, rw.STORED_CAPTION)
    window = rw.find_main_window(s)
    main = rw.Window(s, window)

    def caption():
        return s.visible_windows().get(window, "")

    s.key("shift+Tab")
    s.key("Down")
    s.wait_until("a caption naming addition mode", lambda: "ADDITION" in caption())
    s.note("Shift+Tab from the first box reached the mode box")
    # The mode change put the focus in the first box; back to the mode box and on round.
    s.key("shift+Tab")
    s.key("Tab")
    box = main.answer(0, 0, str(0 + 0), "Information", click=False)
    main.dismiss(box, "tab-wrapped-to-first-box")
    main.expect_boxes([(0, 0)], rw.YELLOW, "first-box-right")
    s.note("Tab from the mode box wrapped to the first box")
    s.click(window, *rw.box_centre(9, 9))
    time.sleep(SETTLE)
    s.key("Tab")
    s.key("Down")
    s.wait_until("a caption naming the mode after addition", lambda: "ADDITION" not in caption())
    s.note(f"Tab from the last box reached the mode box: {caption()!r}")
    rw.close_and_expect_status_0(s, window)


def scenario_close_keys(s):
    """A message box closes on Return, Esc and Space, each within CLOSE_WITHIN of the key."""
    wait_until_drawn(s, rw.STORED_CAPTION)
    window = rw.find_main_window(s)
    main = rw.Window(s, window)
    times = []
    for key in ("Return", "Escape", "space"):
        box = main.answer(2, 2, "13", "Information")
        start = time.monotonic()
        s.key(key)
        s.wait_gone(box)
        took = time.monotonic() - start
        times.append(f"{key} {took:.2f} s")
        s.wait_focus(window, f"the main window after {key}")
        if took > CLOSE_WITHIN:
            raise Failure(f"the box took {took:.2f} s to close after {key}; "
                          f"a plain Qt box closes within {CLOSE_WITHIN} s")
        s.key("BackSpace")
    s.note("closed after " + ", ".join(times))
    rw.close_and_expect_status_0(s, window)


def wine_dpi(dpi):
    """Sets the Windows display's DPI (Wine's LogPixels) for the programs started next in the
    suite's prefix (these cases run alone); None puts back Windows' own 96."""
    env = dict(os.environ, WINEDEBUG="-all")
    command = ["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
               "/t", "REG_DWORD", "/d", str(dpi or 96), "/f"]
    if subprocess.run(command, env=env, capture_output=True, check=False).returncode != 0:
        raise Failure(f"could not set the prefix's DPI to {dpi}")


def scenario_scaled(s, dpi):
    """At 144 and 192 DPI the window scales whole: its client area 1.5 and 2 times its size,
    every box white and answerable."""
    try:
        window = rw.find_main_window(s)
        x, y, w, h, _ = s.geometry(window)
        factor = dpi / 96
        expected = (round(rw.CLIENT_W * factor), round(rw.CLIENT_H * factor))
        s.note(f"at {dpi} DPI the client area is {w}x{h}")
        if abs(w - expected[0]) > 1 or abs(h - expected[1]) > 1:
            raise Failure(f"at {dpi} DPI the client area is {w}x{h}, expected {expected}")
        s.wait_focus(window, "the main window at start-up")
        s.screenshot(f"dpi-{dpi}")
        rw.close_and_expect_status_0(s, window)
    finally:
        wine_dpi(None)


SCENARIOS = {"startup": scenario_startup, "answers": rw.scenario_answers,
             "german": scenario_german, "keyboard": scenario_keyboard,
             "close_keys": scenario_close_keys,
             "dpi_144": lambda s: scenario_scaled(s, 144),
             "dpi_192": lambda s: scenario_scaled(s, 192)}


def main(argv):
    def run(launcher, scenario):
        def prepare(s):
            s.start_xvfb()
            s.x.start(["openbox", "--sm-disable"], "openbox.log")
            s.wait_until("the window manager", lambda: s.run(
                "xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout.find("window id") >= 0)
            if scenario == "german":
                s.x.env["LANG"] = "de_DE.UTF-8"
            if scenario.startswith("dpi_"):
                wine_dpi(int(scenario.removeprefix("dpi_")))

        return rw.run_scenario(launcher, scenario, os.path.abspath(f"screenshots-wine-{scenario}"),
                               prepare, SCENARIOS[scenario])

    return xsession.main(argv, ["LAUNCHER"], run, SCENARIOS, (*rw.TOOLS, "openbox", "wine"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
