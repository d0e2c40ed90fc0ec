#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The message boxes in a real X window: each belongs to the main window (WM_TRANSIENT_FOR) and
is still centred on the screen; a box destroyed by another program (xdotool windowclose) counts
as closed, and the main window takes the pupil's answers again.

Usage: message_box_window_test.py PROGRAM SCENARIO   (SCENARIO: transient | destroyed-box)
Screenshots are kept in ./screenshots-box-SCENARIO of the working directory.
"""

import os
import re
import shutil
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (LIME, WHITE, Failure, Session, Window,  # noqa: E402
                              application_title, find_main_window)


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


SCENARIOS = {"transient": scenario_transient, "destroyed-box": scenario_destroyed_box}


def main(argv):
    if len(argv) != 3 or argv[2] not in SCENARIOS:
        print(f"usage: {argv[0]} PROGRAM {{{'|'.join(SCENARIOS)}}}", file=sys.stderr)
        return 2
    program, scenario = os.path.abspath(argv[1]), argv[2]
    for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "import"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed (scripts/install-deps brings it)", file=sys.stderr)
            return 1
    shot_dir = os.path.abspath(f"screenshots-box-{scenario}")
    shutil.rmtree(shot_dir, ignore_errors=True)
    os.makedirs(shot_dir)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    s = Session(program, shot_dir)
    try:
        s.start_xvfb()
        s.start_program()
        SCENARIOS[scenario](s)
        print(f"PASS: {scenario}; screenshots in {shot_dir}")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        try:
            s.screenshot("at-failure")
        except Failure:
            pass
        if s.app is not None and s.app.poll() is not None:
            print(f"the program had ended with status {s.app.returncode}", file=sys.stderr)
        print("program output:\n" + s.program_output(), file=sys.stderr)
        print(f"screenshots kept in {shot_dir}", file=sys.stderr)
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
