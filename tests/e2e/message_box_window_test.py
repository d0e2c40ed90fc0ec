#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The message boxes in a real X window: each belongs to the main window (WM_TRANSIENT_FOR) and
is still centred on the screen; a box destroyed by another program (xdotool windowclose) counts
as closed, and the main window takes the pupil's answers again. A box another program hides
comes back, over the main window and with the keyboard, as the platform's modal boxes stay
reachable: unmapped (xdotool windowunmap), with or without a window manager; iconified under
one; buried under the main window raised where none keeps it above (then clicked). A box
moved off the screen, into its bottom-right corner or shrunk to a pixel (xdotool windowmove,
windowsize) comes back whole in view when the pupil clicks the main window, with or without a
window manager; the main window moved off the screen or shrunk while a box is open comes back too.

On a small screen (400 x 300 at scale factor 2) a box with a long text still fits, its top-left
corner and its OK button on the screen.

Usage: message_box_window_test.py PROGRAM SCENARIO
       (SCENARIO: transient | destroyed-box | small-scaled | unmapped-box | unmapped-box-wm |
        iconified-box-wm | buried-box | moved-box[-wm] | cornered-box[-wm] | shrunk-box |
        moved-main[-wm] | shrunk-main)
Screenshots are kept in ./screenshots-box-SCENARIO of the working directory.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (LIME, SCREEN_H, SCREEN_W, TOOLS, WHITE, Failure,  # noqa: E402
                              Window, application_title, box_centre, find_main_window,
                              run_scenario)
import xsession  # noqa: E402  (on the path real_window_test puts it on)

SMALL_SCREEN = (400, 300)


def transient_for(s, window):
    """The window WM_TRANSIENT_FOR names, or None."""
    done = s.run("xprop", "-id", str(window), "WM_TRANSIENT_FOR")
    match = re.search(r"window id # (0x[0-9a-fA-F]+)", done.stdout)
    return int(match.group(1), 16) if match else None


def expect_transient(s, box, window, what):
    owner = transient_for(s, box)
    s.note(f"the {what} box {box} is transient for {owner}")
    if owner != window:
        raise Failure(f"the {what} box is transient for {owner}, not for the main window {window}")


def scenario_transient(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    box = main.answer(3, 4, str(3 * 4), "Information")  # checks it is centred on the screen
    expect_transient(s, box, window, "praise")
    main.dismiss(box, "praise-box")
    box = main.answer(5, 5, "abc", application_title(s.program))
    expect_transient(s, box, window, "error report")
    main.dismiss(box, "error-box")


def scenario_destroyed_box(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    box = main.answer(2, 2, "13", "Information")  # "Please try again."
    s.xdotool("windowclose", str(box))
    s.wait_gone(box)
    s.wait_focus(window, "the main window after its box was destroyed")
    if s.app.poll() is not None:
        raise Failure(f"the program ended with status {s.app.returncode}")
    # The wrong answer is still selected in its box: the right one typed now replaces it.
    main.expect_boxes([(2, 2)], WHITE, "after-box-destroyed")
    box = main.answer(2, 2, str(2 * 2), "Information", click=False)
    main.dismiss(box, "praise-after-destroyed-box")
    main.expect_boxes([(2, 2)], LIME, "answered-after-destroyed-box")
    if s.program_output().strip():
        raise Failure(f"the program printed after its box was destroyed:\n{s.program_output()}")


def scenario_small_scaled(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    # A long text, refused: its box is wrapped at half the screen, and two thirds of the
    # screen's height for the text with the button below would not fit the 150 pixels the scale
    # leaves; the text gets less.
    column, row = box_centre(2, 2)
    s.click(window, column * SCALE, row * SCALE)
    s.type("abc " * 30)
    s.key("Tab")
    title = application_title(s.program)
    box = s.wait_window(title)
    bx, by, bw, bh, _ = s.geometry(box)
    s.screenshot("small-scaled-box")
    s.note(f"the error box is {bw}x{bh} at ({bx}, {by}) on a {SMALL_SCREEN} screen")
    if bx < 0 or by < 0:
        raise Failure(f"the box's top-left corner ({bx}, {by}) is off the screen")
    if bx + bw > SMALL_SCREEN[0] or by + bh > SMALL_SCREEN[1]:
        raise Failure(f"the box {bw}x{bh} at ({bx}, {by}) runs off the screen")
    s.key("Return")
    s.wait_gone(box)


def stacked_over(s, box, window):
    """Whether the box is stacked over the window: the X server lists the screen's top-level
    windows (with a window manager, their frames) bottom first."""
    done = s.run("xwininfo", "-root", "-children")
    order = [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", done.stdout, re.M)]

    def top_level(w):
        while w not in order:
            tree = s.run("xwininfo", "-id", str(w), "-tree").stdout
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
            if not parent:
                return None
            w = int(parent.group(1), 16)
        return w

    b, m = top_level(box), top_level(window)
    return b is not None and m is not None and order.index(b) < order.index(m)


def wrong_answer_box(s, main):
    """13 in the box at column 2, row 2: "Please try again.", wherever the window manager puts
    the box."""
    s.click(main.id, *box_centre(2, 2))
    s.type("13")
    s.key("Tab")
    box = s.wait_window("Information")
    s.wait_focus(box, "the try-again box")
    return box


def expect_box_back(s, main, box, what):
    """The hidden box is on the screen again, over the main window, and takes the keyboard;
    Return closes it and the main window takes answers again."""
    s.wait_until(f"the box {what} to be mapped again", lambda: s.geometry(box)[4] == "IsViewable")
    s.wait_until(f"the box {what} to be over the main window",
                 lambda: stacked_over(s, box, main.id))
    s.wait_focus(box, f"the box {what}")
    s.note(f"the box {what} is back on the screen, over the main window, with the keyboard")
    s.screenshot(f"back-{what}")
    s.key("Return")
    s.wait_gone(box)
    s.wait_focus(main.id, "the main window after the box closed")
    # The wrong answer is still selected in its box: the right one typed now replaces it.
    s.type("4")
    s.key("Tab")
    praise = s.wait_window("Information")
    s.wait_focus(praise, "the praise box")
    main.dismiss(praise, f"praised-after-{what}")
    main.expect_boxes([(2, 2)], LIME, f"answered-after-{what}")


def box_over_main_window(s):
    """The main window, and the box a wrong answer brings up over it."""
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    return window, main, wrong_answer_box(s, main)


def scenario_box_hidden_by(command, what):
    """Another program hides the box with an xdotool command; it comes back."""
    def scenario(s):
        _, main, box = box_over_main_window(s)
        s.xdotool(command, str(box))
        s.note(f"the box {box} {what} by another program")
        expect_box_back(s, main, box, what)
    return scenario


def scenario_buried_box(s):
    window, main, box = box_over_main_window(s)
    s.xdotool("windowraise", str(window))
    s.note(f"the main window {window} raised over its box by another program")
    s.click(window, *box_centre(5, 5))
    expect_box_back(s, main, box, "buried")


def whole_in_view(s, window, size, what):
    """Whether the window's client area is its own size and wholly on the screen."""
    x, y, width, height, state = s.geometry(window)
    s.note(f"the {what} at {x},{y}, {width} x {height}, {state}")
    return ((width, height) == size and state == "IsViewable" and 0 <= x <= SCREEN_W - width
            and 0 <= y <= SCREEN_H - height)


# How another program moves or shrinks a window: xdotool's arguments after the window.
MOVES = {"moved": ("windowmove", "-5000", "-5000"), "shrunk": ("windowsize", "1", "1"),
         "cornered": ("windowmove", str(SCREEN_W - 10), str(SCREEN_H - 10))}


def scenario_box_moved_by(how):
    """Another program moves the box off the screen or shrinks it: the window looks frozen.
    When the pupil clicks the main window, the box comes back whole, in view."""
    def scenario(s):
        _, main, box = box_over_main_window(s)
        size = tuple(s.geometry(box)[2:4])
        s.xdotool(MOVES[how][0], str(box), *MOVES[how][1:])
        s.wait_until(f"the box {how}", lambda: not whole_in_view(s, box, size, "box"))
        s.note(f"the box {box} {how} by another program")
        s.screenshot(how)
        s.click(main.id, *box_centre(5, 5))
        s.wait_until(f"the box {how} to come back whole in view",
                     lambda: whole_in_view(s, box, size, "box"))
        expect_box_back(s, main, box, how)
    return scenario


def scenario_main_moved_by(how):
    """Another program moves the main window off the screen or shrinks it while a box is open:
    it comes back whole, in view, and takes answers again once the box is closed."""
    def scenario(s):
        window, main, box = box_over_main_window(s)
        size = tuple(s.geometry(window)[2:4])
        s.xdotool(MOVES[how][0], str(window), *MOVES[how][1:])
        s.note(f"the main window {window} {how} by another program")
        s.wait_until(f"the main window {how} to come back whole in view",
                     lambda: whole_in_view(s, window, size, "main window"))
        expect_box_back(s, Window(s, window), box, f"over-{how}-main")  # where it is now
    return scenario


SCALE = 2
SCENARIOS = {"transient": scenario_transient, "destroyed-box": scenario_destroyed_box,
             "small-scaled": scenario_small_scaled,
             "unmapped-box": scenario_box_hidden_by("windowunmap", "unmapped"),
             "unmapped-box-wm": scenario_box_hidden_by("windowunmap", "unmapped"),
             "iconified-box-wm": scenario_box_hidden_by("windowminimize", "iconified"),
             "buried-box": scenario_buried_box,
             # A window manager keeps a window no smaller than its size hints: none shrinks it.
             **{f"{how}-box{wm}": scenario_box_moved_by(how) for how in MOVES
                for wm in ("", "-wm") if (how, wm) != ("shrunk", "-wm")},
             "moved-main": scenario_main_moved_by("moved"),
             "moved-main-wm": scenario_main_moved_by("moved"),
             "shrunk-main": scenario_main_moved_by("shrunk")}


def main(argv):
    def run(program, scenario):
        def prepare(s):
            if scenario == "small-scaled":
                s.x.start_display(*SMALL_SCREEN)
                s.x.env["QT_SCALE_FACTOR"] = str(SCALE)
            else:
                s.start_xvfb()
            if scenario.endswith("-wm"):
                s.x.start(["openbox", "--sm-disable"], "openbox.log")
                s.wait_until("openbox to manage the screen", lambda: xsession.openbox_ready(s.x.env))

        return run_scenario(program, scenario, os.path.abspath(f"screenshots-box-{scenario}"),
                            prepare, SCENARIOS[scenario])

    return xsession.main(argv, ["PROGRAM"], run, SCENARIOS, (*TOOLS, "xprop", "xwininfo", "openbox"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
