#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program among other programs on a real X desktop: text dragged in from another
client must change nothing, and the main window destroyed by another client (xdotool
windowclose) ends the program as closing it does.

Usage: outside_programs_test.py PROGRAM DRAG_HELPER SCENARIO
       (SCENARIO: drops | destroyed | destroyed-with-box)
Screenshots are kept in ./screenshots-outside-SCENARIO of the working directory.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (LIME, MODE_BOX_TEXT, STORED_CAPTION, TOOLS, WHITE,  # noqa: E402
                              Failure, Window, box_centre, box_origin, find_main_window,
                              run_scenario)
import xsession  # noqa: E402  (on the path real_window_test puts it on)

SOURCE_AT = (10, 10)     # the drag source's window, clear of the centred main window
TARGET_AT = (10, 600)    # the helper's own drop target
HELPER_SIZE = (160, 80)
DRAGGED = "12"


class Helper:
    """A helper client: its window and the lines it prints."""

    def __init__(self, s, argv, name, title):
        self.s = s
        self.name = name
        self.process = s.x.start(argv, name)
        self.window = s.wait_window(title)

    def lines(self):
        return self.s.x.log(self.name, tail=None).splitlines()

    def wait_line(self, line, after=0):
        """Waits until the helper printed line (past its first `after` lines)."""
        self.s.wait_until(f"{self.name} to print {line!r} (it printed {self.lines()[after:]})",
                          lambda: line in self.lines()[after:])


def pointer_to(s, window, x, y):
    s.xdotool("mousemove", "--window", str(window), str(x), str(y))


def drag(s, source, window, x, y, target=None):
    """A real drag: the pointer presses on the source, moves in steps onto (x, y) of window and
    lets go there. With the helper's own target, waits until it saw the drag before letting
    go; returns what the source reported of the drop."""
    before = len(source.lines())
    pointer_to(s, source.window, HELPER_SIZE[0] // 2, HELPER_SIZE[1] // 2)
    s.xdotool("mousedown", "1")
    # The drag runs its own loop; the target answers each position it is told. Several steps,
    # each a little apart, give it the time to, as a pupil's hand would.
    for dx in (-12, -6, -3, 0):
        pointer_to(s, window, x + dx, y)
        time.sleep(0.15)
    if target is not None:
        target.wait_line("drag over", after=len(target.lines()) - 1 if target.lines() else 0)
    pointer_to(s, window, x + 1, y)
    time.sleep(0.15)
    s.xdotool("mouseup", "1")
    s.wait_until("the drag source to report the drop",
                 lambda: any(line.startswith("drop: ") for line in source.lines()[before:]))
    result = next(line for line in source.lines()[before:] if line.startswith("drop: "))
    s.note(f"dragged {DRAGGED!r} onto ({x}, {y}) of window {window}: {result}")
    return result


def text_pixels(shot, origin, column, row):
    """Dark pixels inside a box, off its frame: its text."""
    x0, y0 = box_origin(column, row)
    x0, y0 = x0 + origin[0], y0 + origin[1]
    return sum(1 for x in range(x0 + 3, x0 + 36) for y in range(y0 + 3, y0 + 18)
               if max(shot.pixel(x, y)) < 128)


def scenario_drops(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    box = main.answer(3, 4, str(3 * 4), "Information")
    main.dismiss(box, "praise-box")
    main.expect_boxes([(3, 4)], LIME, "answered")  # the focus is now in column 4, row 4

    source = Helper(s, [s.drag_helper, str(SOURCE_AT[0]), str(SOURCE_AT[1]), "source", DRAGGED],
                    "source.log", "drag source")
    target = Helper(s, [s.drag_helper, str(TARGET_AT[0]), str(TARGET_AT[1]), "target"],
                    "target.log", "drop target")
    # The drag itself works on this desktop: a program that takes drops gets the text.
    result = drag(s, source, target.window, HELPER_SIZE[0] // 2, HELPER_SIZE[1] // 2, target)
    target.wait_line(f"dropped: {DRAGGED}")
    if result != "drop: copy":
        raise Failure(f"the helper's own target took the drop, but the source says {result!r}")
    windows = set(s.visible_windows())

    for place, point in (("an empty box", box_centre(5, 5)),
                         ("the mode box", MODE_BOX_TEXT),
                         ("an answered box", box_centre(3, 4))):
        result = drag(s, source, window, *point)
        if result != "drop: ignore":
            s.screenshot("taken-drop-FAILED")
            raise Failure(f"text dropped onto {place} was taken: the source says {result!r}")
        shot = s.screenshot("after-drop")
        if set(s.visible_windows()) != windows:
            raise Failure(f"a drop onto {place} opened a window; {s.describe()}")
        if s.visible_windows()[window] != STORED_CAPTION:
            raise Failure(f"a drop onto {place} changed the caption: {s.describe()}")
        if text_pixels(shot, main.origin, 5, 5):
            raise Failure(f"after a drop onto {place} the empty box shows text")
    main.expect_boxes([(3, 4)], LIME, "grid-kept")
    main.expect_boxes([(5, 5), (4, 4)], WHITE, "others-kept")

    # The focus stayed where it was: back in the window (pressing the source took the
    # keyboard), the answer typed next goes into column 4, row 4.
    s.xdotool("windowfocus", str(window))
    s.wait_focus(window, "the main window after the drags")
    box = main.answer(4, 4, str(4 * 4), "Information", click=False)
    main.dismiss(box, "praise-after-drops")
    main.expect_boxes([(4, 4)], LIME, "focus-kept")
    s.close(window)
    expect_normal_end(s, "its window was closed")


def expect_normal_end(s, how):
    status = s.wait_for_exit()
    output = s.program_output()
    s.note(f"after {how}: exit status {status}, output {output!r}")
    if status != 0:
        raise Failure(f"the program ended with status {status} after {how}")
    if output.strip():
        raise Failure(f"the program printed after {how}:\n{output}")


def scenario_destroyed(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    s.xdotool("windowclose", str(window))
    expect_normal_end(s, "its main window was destroyed from outside")


def scenario_destroyed_with_box(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    main.answer(2, 2, "13", "Information")  # "Please try again." stays open
    s.xdotool("windowclose", str(window))
    expect_normal_end(s, "its main window was destroyed from outside while a box was open")


SCENARIOS = {"drops": scenario_drops, "destroyed": scenario_destroyed,
             "destroyed-with-box": scenario_destroyed_with_box}


def main(argv):
    def run(program, helper, scenario):
        def prepare(s):
            s.start_xvfb()
            s.drag_helper = os.path.abspath(helper)

        return run_scenario(program, scenario,
                            os.path.abspath(f"screenshots-outside-{scenario}"), prepare,
                            SCENARIOS[scenario])

    return xsession.main(argv, ["PROGRAM", "DRAG_HELPER"], run, SCENARIOS, TOOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
