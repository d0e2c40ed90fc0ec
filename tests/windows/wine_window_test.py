#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program, as a family unpacks it, in a real window under Wine: an Xvfb of the
test's own with a window manager (openbox), driven by real X events (xdotool), checked on
screenshots, with the real-window tests' own helpers and scenarios.

    wine_window_test.py LAUNCHER SCENARIO

LAUNCHER starts the program under Wine, in the prefix WINEPREFIX names, with the arguments it is
given."""
import os
import re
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

# Wine keeps some eighty windows mapped, most of them unnamed and out of sight: asking each
# for its name, as the real-window tests' window search does, takes a good part of a second.
# A title of plain letters, digits and blanks is searched for by xdotool alone.
_window_named = rw.Session.window_named


def window_named(self, name):
    if not re.fullmatch(r"[A-Za-z0-9 ]+", name):
        return _window_named(self, name)
    done = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$")
    found = [int(w) for w in done.stdout.split()
             if self.run("xdotool", "getwindowname", w).stdout.rstrip("\n") == name]
    if len(found) > 1:
        raise Failure(f"{len(found)} windows named {name!r}; {self.describe()}")
    return found[0] if found else None


def wait_gone(self, window):
    def gone():
        done = self.run("xwininfo", "-id", str(window))
        return done.returncode != 0 or "IsViewable" not in done.stdout

    self.wait_until(f"window {window} to go away", gone)


rw.Session.window_named = window_named
rw.Session.wait_gone = wait_gone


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


AQUA = (0, 255, 255)
MODE_COLOURS = {"multiplication": rw.LIME, "addition": rw.YELLOW, "subtraction": AQUA}
# The right answer of a box in each mode, from its column and row.
RIGHT = {"multiplication": lambda c, r: c * r, "addition": lambda c, r: c + r,
         "subtraction": lambda c, r: c - r}


def ready(s):
    """The main window, drawn and with the keyboard, as a Window."""
    wait_until_drawn(s, rw.STORED_CAPTION)
    return rw.Window(s, rw.find_main_window(s))


def close_box(main, box):
    """Closes a message box with Return; the keyboard comes back to the main window."""
    main.s.key("Return")
    main.s.wait_gone(box)
    main.s.wait_focus(main.id, "the main window after the box closed")


def error_title(s):
    return rw.application_title(s.program)


def box_sample(shot, origin, column, row):
    """Colours inside a box above and below where its text runs, so a long text does not
    cover them."""
    x, y = rw.box_origin(column, row)
    x, y = x + origin[0], y + origin[1]
    return {shot.pixel(x + dx, y + dy) for dx in (8, 20, 32) for dy in (3, 17)}


def expect_colours(main, cells, label):
    """Every box of cells ({(column, row): colour}) shows its colour on one screenshot."""
    seen = []

    def probe():
        shot = main.s.grab()
        seen.append((shot, {cell: box_sample(shot, main.origin, *cell) for cell in cells}))
        return all(found == {cells[cell]} for cell, found in seen[-1][1].items())

    try:
        main.s.wait_until(f"{len(cells)} boxes to show their colours", probe, timeout=5)
    except Failure as failure:
        main.s.keep(seen[-1][0], label + "-FAILED")
        wrong = {cell: sorted(found) for cell, found in seen[-1][1].items()
                 if found != {cells[cell]}}
        raise Failure(f"{label}: expected {cells}; saw {wrong}; {failure}")
    main.s.keep(seen[-1][0], label)


def caption(s, window):
    return s.visible_windows().get(window, "")


def choose_mode_by_down(s, main, word):
    s.click(main.id, *rw.MODE_BOX_TEXT)
    s.key("Down")
    s.wait_until(f"a caption naming {word} mode", lambda: word in caption(s, main.id))


def answer_all(main, mode, answers, colours):
    """Each (column, row, text, verdict) of answers typed and left with Tab: verdict "right"
    (praise, the box takes the mode's colour and the focus moves on), "wrong" ("Please try
    again.", the box stays white and keeps the focus with its text selected) or "refused" (the
    error box titled with the program's title; the same). A box is clicked unless the focus is
    already there. colours collects what each box should show.

    The answers are given in the Tab order of their boxes: a right answer moves the focus on to
    the next box, and a click away from a box already answered right would check it again."""
    focus = None
    answered = set()
    shown = None
    for column, row, text, verdict in sorted(answers, key=lambda a: a[1] * 10 + a[0]):
        if focus in answered and focus != (column, row):
            raise Failure(f"the answers leave {focus}, answered right, by a click")
        title = error_title(main.s) if verdict == "refused" else "Information"
        box = main.answer(column, row, text, title, click=focus != (column, row))
        if verdict == "refused" and not shown:
            shown = main.s.screenshot(f"{mode}-error-box")  # the first, to be looked at
        close_box(main, box)
        colours[(column, row)] = MODE_COLOURS[mode] if verdict == "right" else rw.WHITE
        if verdict == "right":
            answered.add((column, row))
            focus = (column + 1, row) if column < 9 else (0, row + 1)
        else:
            focus = (column, row)


def scenario_modes(s):
    """In each mode, right, wrong and non-number answers, the last one right, in the boxes of
    the rule's special cases (column 0, row 0) and ordinary ones."""
    main = ready(s)
    for mode in ("multiplication", "addition", "subtraction"):
        if mode != "multiplication":
            choose_mode_by_down(s, main, mode.upper())
        right = RIGHT[mode]
        answers = []
        for column, row, refused in ((3, 4, "abc"), (0, 1, "1 2"), (1, 0, " "), (0, 0, "12 "),
                                     (7, 2, "x")):
            expected = right(column, row)
            answers += [(column, row, str(expected + 1), "wrong"), (column, row, refused, "refused"),
                        (column, row, str(expected), "right")]
        colours = {}
        answer_all(main, mode, answers, colours)
        expect_colours(main, colours, f"{mode}-answered")
        s.note(f"{mode}: {len(answers)} answers, each with its verdict")
    rw.close_and_expect_status_0(s, main.id)


# Every form of number the conversion reads, with its value (a box where that value is right in
# multiplication is found for each); forms it reads whose value no box expects; and forms it
# refuses: signs, blanks, prefixes, digits and the range, one at a time.
READ_RIGHT = [("12", 12), ("   12", 12), ("+12", 12), ("012", 12), ("0", 0), ("-0", 0),
              ("+0", 0), ("00", 0), ("$0", 0), ("x0", 0), ("X0", 0), ("0x0", 0), ("0X0", 0),
              (" 0", 0), ("-00", 0), ("$10", 16), ("$a", 10), ("0XA", 10), ("x12", 18),
              ("X12", 18), ("0x12", 18), ("0X12", 18), ("0x18", 24), ("0X18", 24), ("$18", 24),
              ("x18", 24), ("$1b", 27), ("$1B", 27), ("0x00000024", 36), ("$000000024", 36),
              ("x00000000031", 49), ("+0063", 63)]
READ_WRONG = ["2147483647", "-2147483648", "$FFFFFFFF", "$80000000", "$7fffffff", "-12",
              "0xFFFFFFFF"]
REFUSED = ["abc", "12 ", "1 2", " ", "   ", "+", "-", "$", "x", "X", "0x", "0X", "-$1", "+$1",
           "-x1", "+-1", "--1", "++1", "2147483648", "-2147483649", "$100000000", "0x123456789",
           "1.5", "1,5", "1e3", "$G", "0xg", "12a", "$ 1", "0x-1", "x$1", "$$1", "0b1", "1-"]


def scenario_conversions(s):
    """Every number form: each one read lands its value (right where the box expects it,
    wrong elsewhere); each refused one brings the error box, over and over in one box, and the
    program goes on to take a right answer there."""
    main = ready(s)
    free = [(c, r) for r in range(10) for c in range(10) if (c, r) not in ((5, 5), (8, 8))]
    answers = []
    for text, value in READ_RIGHT:
        cell = next((c, r) for c, r in free if c * r == value)
        free.remove(cell)
        answers.append((*cell, text, "right"))
    answers += [(8, 8, text, "wrong") for text in READ_WRONG] + [(8, 8, "64", "right")]
    answers += [(5, 5, text, "refused") for text in REFUSED] + [(5, 5, "25", "right")]
    colours = {}
    answer_all(main, "multiplication", answers, colours)
    expect_colours(main, colours, "conversions")
    s.note(f"{len(READ_RIGHT)} forms read right, {len(READ_WRONG)} read wrong, "
           f"{len(REFUSED)} refused in a row, each with its box")
    rw.close_and_expect_status_0(s, main.id)


def scenario_mode_box(s):
    """The mode box typed: a mode's first letter chooses it, Backspace or a letter that begins
    no mode says the unknown-mode message and empties the grid, the mode staying as it was."""
    main = ready(s)
    window = main.id

    def type_in_mode_box(keys, reached_by_click):
        if reached_by_click:
            s.click(window, *rw.MODE_BOX_TEXT)
        else:
            s.key("shift+Tab")  # from the first box, whose text it leaves, empty
        time.sleep(SETTLE)
        s.xdotool("key", *keys) if keys[0] == "BackSpace" else s.type(keys[0])

    type_in_mode_box(["s"], False)
    s.wait_until("the subtraction caption", lambda: "SUBTRACTION" in caption(s, window))
    type_in_mode_box(["a"], False)
    s.wait_until("the addition caption", lambda: "ADDITION" in caption(s, window))
    close_box(main, main.answer(0, 0, "0", "Information", click=False))
    expect_colours(main, {(0, 0): rw.YELLOW}, "addition-typed")
    for keys in (["BackSpace"], ["x"]):
        type_in_mode_box(keys, True)
        box = s.wait_window("Information")  # the unknown-mode message
        s.wait_focus(box, "the unknown-mode box")
        close_box(main, box)
        if "ADDITION" not in caption(s, window):
            raise Failure(f"after {keys} in the mode box the caption is {caption(s, window)!r}")
        expect_colours(main, {(0, 0): rw.WHITE}, f"grid-emptied-after-{keys[0]}")
        # The focus is in the first box, and the mode is still addition.
        close_box(main, main.answer(0, 0, "0", "Information", click=False))
        expect_colours(main, {(0, 0): rw.YELLOW}, f"still-addition-after-{keys[0]}")
        s.note(f"{keys[0]} in the mode box: the unknown-mode message, the grid emptied")
    s.click(window, *rw.box_centre(0, 0))
    time.sleep(SETTLE)
    s.key("BackSpace")
    type_in_mode_box(["m"], False)
    s.wait_until("the multiplication caption",
                 lambda: "MULTIPLICATION" in caption(s, window)
                 and caption(s, window) != rw.STORED_CAPTION)
    close_box(main, main.answer(3, 4, "12", "Information"))
    expect_colours(main, {(3, 4): rw.LIME}, "multiplication-typed")
    rw.close_and_expect_status_0(s, window)


def scenario_leave_by_click(s):
    """An answer left by a click elsewhere is checked as one left by Tab: a right one lets the
    focus go where the click was, a wrong one or a non-number keeps it."""
    main = ready(s)
    window = main.id

    def typed_then_clicked(cell, text, clicked, title):
        s.click(window, *rw.box_centre(*cell))
        time.sleep(SETTLE)
        s.type(text)
        s.click(window, *clicked)
        box = s.wait_window(title)
        s.wait_focus(box, f"the {title!r} box")
        close_box(main, box)

    typed_then_clicked((3, 4), "12", rw.box_centre(5, 5), "Information")
    # The focus is where the click was: 25 typed without a click lands in column 5, row 5.
    close_box(main, main.answer(5, 5, "25", "Information", click=False))
    typed_then_clicked((2, 2), "13", rw.box_centre(8, 8), "Information")
    close_box(main, main.answer(2, 2, "4", "Information", click=False))
    typed_then_clicked((6, 6), "abc", rw.MODE_BOX_TEXT, error_title(s))
    close_box(main, main.answer(6, 6, "36", "Information", click=False))
    expect_colours(main, {(3, 4): rw.LIME, (5, 5): rw.LIME, (2, 2): rw.LIME, (8, 8): rw.WHITE,
                          (6, 6): rw.LIME}, "left-by-click")
    if caption(s, window) != rw.STORED_CAPTION:
        raise Failure(f"the click on the mode box changed the caption: {caption(s, window)!r}")
    rw.close_and_expect_status_0(s, window)


STARTS = 3


def scenario_restarts(s):
    """The first error box of a run, in each of several runs: the box's text is the first
    that needs a fallback font, and the first such text loads the fonts the box falls back
    on; a fault there (a font read wrongly) shows in some runs and not in others."""
    for start in range(STARTS):
        if start:
            s.start_program()
        main = ready(s)
        close_box(main, main.answer(3, 4, "abc", error_title(s)))
        close_box(main, main.answer(3, 4, "12", "Information", click=False))
        rw.close_and_expect_status_0(s, main.id)
    s.note(f"{STARTS} runs, each with its error box")


MWM_FUNC_ALL, MWM_FUNC_RESIZE = 0x1, 0x2
MWM_DECOR_ALL, MWM_DECOR_RESIZEH = 0x1, 0x4


def expect_fixed_frame(s, window, what):
    """The window manager is told the window cannot be resized (no resize function, no sizing
    border, its least and largest sizes its own), and a resize asked of it leaves its size."""
    x, y, w, h, _ = s.geometry(window)
    motif = s.run("xprop", "-id", str(window), "_MOTIF_WM_HINTS").stdout
    values = [int(v, 0) for v in motif.split("=")[1].split(",")] if "=" in motif else []
    if len(values) < 3:
        raise Failure(f"{what} has no _MOTIF_WM_HINTS: {motif.strip()}")
    flags, functions, decorations = values[:3]
    if flags & 1 and functions & (MWM_FUNC_ALL | MWM_FUNC_RESIZE):
        raise Failure(f"{what}'s _MOTIF_WM_HINTS functions 0x{functions:x} allow a resize")
    if flags & 2 and decorations & (MWM_DECOR_ALL | MWM_DECOR_RESIZEH):
        raise Failure(f"{what}'s _MOTIF_WM_HINTS decorations 0x{decorations:x} have a sizing "
                      "border")
    hints = s.run("xprop", "-id", str(window), "WM_NORMAL_HINTS").stdout
    sizes = {kind: tuple(int(n) for n in re.findall(rf"program specified {kind} size: (\d+) by "
                                                   r"(\d+)", hints)[0])
             for kind in ("minimum", "maximum") if f"program specified {kind} size" in hints}
    if sizes.get("minimum") != (w, h) or sizes.get("maximum") != (w, h):
        raise Failure(f"{what}, {w}x{h}, has the size hints {sizes or hints.strip()!r}")
    s.run("xdotool", "windowsize", str(window), "800", "600")
    time.sleep(1)
    _, _, w2, h2, _ = s.geometry(window)
    if (w2, h2) != (w, h):
        raise Failure(f"{what} was resized from {w}x{h} to {w2}x{h2}")
    s.note(f"{what}: {w}x{h}, functions 0x{functions:x}, decorations 0x{decorations:x}, "
           f"least and largest size its own, a resize to 800x600 refused")


def scenario_fixed_frame(s):
    """The main window and a message box have a fixed frame."""
    main = ready(s)
    expect_fixed_frame(s, main.id, "the main window")
    box = main.answer(5, 5, "abc", error_title(s))
    expect_fixed_frame(s, box, "the error box")
    close_box(main, box)
    rw.close_and_expect_status_0(s, main.id)


SCENARIOS = {"startup": scenario_startup, "answers": rw.scenario_answers,
             "german": scenario_german, "keyboard": scenario_keyboard,
             "close_keys": scenario_close_keys, "modes": scenario_modes,
             "conversions": scenario_conversions, "mode_box": scenario_mode_box,
             "leave_by_click": scenario_leave_by_click, "fixed_frame": scenario_fixed_frame,
             "restarts": scenario_restarts,
             "dpi_144": lambda s: scenario_scaled(s, 144),
             "dpi_192": lambda s: scenario_scaled(s, 192)}


def main(argv):
    def run(launcher, scenario):
        # A font set whose fonts are not installed is no verdict.
        needs = [f for f in os.environ.get("GRIDWISE_FONT_SET_NEEDS", "").split(":") if f]
        missing = [f for f in needs if not os.path.exists(f)]
        if missing:
            print(f"SKIP: the font set needs {', '.join(missing)} "
                  "(scripts/install-deps windows installs it)")
            sys.exit(xsession.SKIP)

        def prepare(s):
            s.start_xvfb()
            s.x.start(["openbox", "--sm-disable"], "openbox.log")
            s.wait_until("the window manager", lambda: xsession.openbox_ready(s.x.env))
            if scenario == "german":
                s.x.env["LANG"] = "de_DE.UTF-8"
            if scenario.startswith("dpi_"):
                wine_dpi(int(scenario.removeprefix("dpi_")))

        environment = os.environ.get("GRIDWISE_WINE_ENVIRONMENT", "suite")
        shots = os.path.abspath(f"screenshots-wine-{environment}-{scenario}")
        return rw.run_scenario(launcher, scenario, shots,
                               prepare, SCENARIOS[scenario])

    return xsession.main(argv, ["LAUNCHER"], run, SCENARIOS, (*rw.TOOLS, "openbox", "wine"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
