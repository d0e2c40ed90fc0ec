#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program in a real X window: its own Xvfb, no window manager, real X input
through xdotool (XTest), and checks on what a person sees: window titles, geometry and colours
on screenshots of the root window.

Usage: real_window_test.py PROGRAM SCENARIO
       (SCENARIO: startup | answers | german | arabic | inactive | reverse | refused_right_click)
Screenshots are kept in ./screenshots-SCENARIO of the working directory.
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from catalogues import german, translated  # noqa: E402
import mode_table  # noqa: E402
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

SCREEN_W, SCREEN_H = 1024, 768
CLIENT_W, CLIENT_H = 428, 245
STORED_CAPTION = " Wizzo's Numberthon - In MULTIPLICATION Mode"
# A right answer's colour in the first two modes (multiplication, addition), from the mode table;
# an empty box's.
LIME, YELLOW = (mode.colour for mode in mode_table.MODES[:2])
WHITE = (255, 255, 255)
MODE_BOX_TEXT = (320, 230)  # client point inside the mode box's text, left of its arrow
WAIT = 10.0  # seconds any one thing may take to appear


def application_title(program):
    """The title the program never sets keeps the default: the executable's file name cut at its
    first ".", every character after the first in lower case ("gridwise" stays "gridwise")."""
    name = os.path.basename(program).split(".", 1)[0]
    return name[:1] + name[1:].lower()


class Session:
    """One Xvfb with the program running in it, and the means to look at and drive it."""

    def __init__(self, program, shot_dir):
        self.program = program
        self.shot_dir = shot_dir
        self.shots = 0
        self.app = None
        self.x = xsession.XSession("gridwise-e2e-", WAIT)

    # ---- processes ----------------------------------------------------------------------

    @property
    def display(self):
        return self.x.display

    def start_xvfb(self):
        self.x.start_display(SCREEN_W, SCREEN_H)
        self.note(f"Xvfb on display {self.display}")

    def env(self):
        return self.x.env

    def start_program(self):
        self.app = self.x.start([self.program], "program.log")
        self.note(f"started {self.program} as pid {self.app.pid}")

    def wait_for_exit(self):
        try:
            return self.app.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {WAIT:.0f} s of the close request")

    def stop(self):
        self.x.stop()

    def program_output(self):
        return self.x.log("program.log", tail=None)

    # ---- looking --------------------------------------------------------------------------

    def run(self, *args):
        try:
            done = subprocess.run(args, env=self.env(), capture_output=True, text=True, timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {WAIT:.0f} s")
        return done

    def xdotool(self, *args):
        done = self.run("xdotool", *args)
        if done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {done.stderr.strip()}")
        return done.stdout

    def visible_windows(self):
        """Every mapped window, as {id: name}."""
        done = self.run("xdotool", "search", "--onlyvisible", "--name", "")
        windows = {}
        for line in done.stdout.split():
            name = self.run("xdotool", "getwindowname", line)
            if name.returncode == 0:
                windows[int(line)] = name.stdout.rstrip("\n")
        return windows

    def focused_window(self):
        done = self.run("xdotool", "getwindowfocus")
        return int(done.stdout) if done.returncode == 0 and done.stdout.strip() else None

    def describe(self):
        """What is on the screen, for failure messages."""
        windows = self.visible_windows()
        focus = self.focused_window()
        listed = ", ".join(f"{w} {n!r}" for w, n in windows.items() if n) or "none"
        return f"visible windows: {listed}; keyboard focus: {focus} {windows.get(focus, '')!r}"

    def wait_until(self, what, probe, timeout=WAIT):
        return xsession.wait_for(what, probe, timeout, describe=self.describe)

    def window_named(self, name):
        """The one mapped window whose whole name is name (xdotool matches regexes, ignoring case)."""
        found = [w for w, n in self.visible_windows().items() if n == name]
        if len(found) > 1:
            raise Failure(f"{len(found)} windows named {name!r}; {self.describe()}")
        return found[0] if found else None

    def wait_window(self, name):
        return self.wait_until(f"a window named {name!r}", lambda: self.window_named(name))

    def wait_gone(self, window):
        self.wait_until(f"window {window} to go away",
                        lambda: window not in self.visible_windows())

    def wait_focus(self, window, what):
        self.wait_until(f"keyboard focus on {what}", lambda: self.focused_window() == window)

    def geometry(self, window):
        """(x, y, width, height, map state) of a window's client area on the screen."""
        done = self.run("xwininfo", "-id", str(window))
        if done.returncode != 0:
            raise Failure(f"xwininfo -id {window} failed: {done.stderr.strip()}")

        def field(label):
            return re.search(rf"^\s*{label}:\s*(.+)$", done.stdout, re.M).group(1).strip()

        return (int(field("Absolute upper-left X")), int(field("Absolute upper-left Y")),
                int(field("Width")), int(field("Height")), field("Map State"))

    def grab(self):
        """The whole screen as it is now."""
        done = subprocess.run(["import", "-window", "root", "ppm:-"], env=self.env(),
                              capture_output=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failure("import -window root failed: " + done.stderr.decode(errors="replace"))
        return Screenshot(done.stdout)

    def keep(self, shot, label):
        """Saves a grab as a numbered PNG in the screenshot folder."""
        self.shots += 1
        path = os.path.join(self.shot_dir, f"{self.shots:02d}-{label}.png")
        shot.save_png(path)
        self.note(f"screenshot {path}")
        return shot

    def screenshot(self, label):
        return self.keep(self.grab(), label)

    def note(self, text):
        print(text, flush=True)

    # ---- driving --------------------------------------------------------------------------

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def type(self, text):
        self.xdotool("type", "--delay", "30", "--", text)  # "-1" is text, no option

    def key(self, name):
        self.xdotool("key", name)

    def close(self, window):
        """Asks the window to close as a window manager's close button does: a WM_PROTOCOLS
        client message carrying WM_DELETE_WINDOW. (xdotool windowclose destroys the window
        behind the program's back and windowkill drops its connection; neither is a close.)"""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class XClientMessageEvent(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class XEvent(ctypes.Union):
            _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]

        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise Failure(f"cannot open display {self.display} to send the close request")
        try:
            event = XEvent()
            event.xclient.type = 33  # ClientMessage
            event.xclient.window = window
            event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
            event.xclient.format = 32
            event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            event.xclient.data[1] = 0  # CurrentTime
            if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
                raise Failure("XSendEvent refused the close request")
            x11.XFlush(display)
        finally:
            x11.XCloseDisplay(display)


class Screenshot:
    def __init__(self, ppm):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not match:
            raise Failure("import did not give a binary PPM")
        self.width, self.height, maxval = (int(g) for g in match.groups())
        if maxval != 255:  # a 16-bit PPM: keep the high byte of each sample
            data = ppm[match.end():]
            self.rgb = bytes(data[i] for i in range(0, len(data), 2))
        else:
            self.rgb = ppm[match.end():]
        if len(self.rgb) < self.width * self.height * 3:
            raise Failure("the screenshot is shorter than its size says")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
                        for y in range(self.height))
        chunk = lambda kind, data: (len(data).to_bytes(4, "big") + kind + data
                                    + zlib.crc32(kind + data).to_bytes(4, "big"))
        header = self.width.to_bytes(4, "big") + self.height.to_bytes(4, "big") + b"\x08\x02\0\0\0"
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


# ---- the grid as a person sees it -----------------------------------------------------------

def box_origin(column, row):
    """Top-left client pixel of the answer box at column, row: 40 x 21 boxes from (28, 16)."""
    return 28 + 40 * column, 16 + 20 * row


def box_centre(column, row):
    x, y = box_origin(column, row)
    return x + 20, y + 10


def box_colours(shot, origin, column, row):
    """Colours at a few points inside the box, right of where its text sits and off its frame."""
    x, y = box_origin(column, row)
    x, y = x + origin[0], y + origin[1]
    return {shot.pixel(x + dx, y + dy) for dx, dy in ((31, 10), (34, 6), (34, 15))}


class Window:
    def __init__(self, session, window):
        self.s = session
        self.id = window
        x, y, _, _, _ = session.geometry(window)
        self.origin = (x, y)

    def expect_boxes(self, cells, colour, label):
        """Waits (a box may still be repainting) until every box of cells shows colour on one
        screenshot, and keeps that screenshot."""
        seen = []

        def probe():
            shot = self.s.grab()
            seen.append((shot, {cell: box_colours(shot, self.origin, *cell) for cell in cells}))
            return all(found == {colour} for found in seen[-1][1].values())

        try:
            self.s.wait_until(f"boxes {cells} to show {colour}", probe, timeout=5)
        except Failure as failure:
            self.s.keep(seen[-1][0], label + "-FAILED")
            wrong = {cell: sorted(found) for cell, found in seen[-1][1].items() if found != {colour}}
            raise Failure(f"expected {colour} in the boxes at (column, row) {cells}; "
                          f"saw {wrong}; {failure}")
        self.s.keep(seen[-1][0], label)
        self.s.note(f"boxes at (column, row) {cells} show {colour}")

    def answer(self, column, row, text, box_title, click=True):
        """Types text into the box (clicking into it first) and leaves it with Tab; returns the
        message box that appears, after checking it holds the keyboard and is centred."""
        if click:
            self.s.click(self.id, *box_centre(column, row))
        self.s.type(text)
        self.s.key("Tab")
        box = self.s.wait_window(box_title)
        self.s.wait_focus(box, f"the {box_title!r} box")
        x, y, w, h, _ = self.s.geometry(box)
        if abs(x + w / 2 - SCREEN_W / 2) > 2 or abs(y + h / 2 - SCREEN_H / 2) > 2:
            raise Failure(f"the {box_title!r} box at {w}x{h}+{x}+{y} is not centred on the screen")
        self.s.note(f"{text!r} at column {column}, row {row}: a box titled {box_title!r}")
        return box

    def dismiss(self, box, label):
        """Closes a message box with Return, as a pupil does; the keyboard comes back here."""
        self.s.screenshot(label)
        self.s.key("Return")
        self.s.wait_gone(box)
        self.s.wait_focus(self.id, "the main window after the box closed")


# ---- scenarios --------------------------------------------------------------------------------

def find_main_window(s):
    window = s.wait_until("the main window", lambda: s.window_named(STORED_CAPTION))
    s.note(f"main window {window}: {STORED_CAPTION!r}")
    return window


def close_and_expect_status_0(s, window):
    s.close(window)
    status = s.wait_for_exit()
    s.note(f"closed by WM_DELETE_WINDOW; exit status {status}")
    if status != 0:
        raise Failure(f"the program ended with status {status} after its window was closed")


def scenario_startup(s):
    window = find_main_window(s)
    x, y, w, h, state = s.geometry(window)
    s.note(f"client area {w}x{h} at ({x}, {y}), {state}")
    if state != "IsViewable":
        raise Failure(f"the main window is not mapped: {state}")
    if (w, h) != (CLIENT_W, CLIENT_H):
        raise Failure(f"client size {w}x{h}, expected {CLIENT_W}x{CLIENT_H}")
    if abs(x - (SCREEN_W - w) / 2) > 2 or abs(y - (SCREEN_H - h) / 2) > 2:
        raise Failure(f"window at ({x}, {y}) is not centred on the {SCREEN_W}x{SCREEN_H} screen")
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    main.expect_boxes([(0, 0), (9, 0), (3, 4), (0, 9), (9, 9)], WHITE, "startup")
    close_and_expect_status_0(s, window)


def scenario_answers(s):
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    main.expect_boxes([(3, 4)], WHITE, "before-answers")

    # The typical event: 3 x 4 = 12 in column 3, row 4, left by Tab; after OK the focus is in
    # column 4, row 4, which a right answer typed there without a click shows.
    box = main.answer(3, 4, str(3 * 4), "Information")
    main.dismiss(box, "praise-box")
    main.expect_boxes([(3, 4)], LIME, "right-answer")
    main.expect_boxes([(4, 4)], WHITE, "next-box-untouched")
    box = main.answer(4, 4, str(4 * 4), "Information", click=False)
    main.dismiss(box, "praise-box-next")
    main.expect_boxes([(4, 4)], LIME, "focus-moved-on")

    # A wrong answer: "Please try again." and the focus stays with the text selected, so the
    # right answer typed next replaces it in the same box.
    box = main.answer(2, 2, "13", "Information")
    main.dismiss(box, "try-again-box")
    main.expect_boxes([(2, 2)], WHITE, "wrong-answer-stays-white")
    box = main.answer(2, 2, str(2 * 2), "Information", click=False)
    main.dismiss(box, "praise-after-retry")
    main.expect_boxes([(2, 2)], LIME, "retry-in-same-box")
    main.expect_boxes([(3, 2)], WHITE, "retry-neighbour-untouched")

    # Not a number: the error report titled with the application title; the box keeps the
    # focus with its text selected and its colour.
    box = main.answer(5, 5, "abc", application_title(s.program))
    main.dismiss(box, "conversion-error-box")
    main.expect_boxes([(5, 5)], WHITE, "after-conversion-error")
    box = main.answer(5, 5, str(5 * 5), "Information", click=False)
    main.dismiss(box, "praise-after-error")
    main.expect_boxes([(5, 5)], LIME, "after-error-right-answer")

    # The mode box: Down picks the next item, addition; the caption says so, every box is
    # emptied and white again, and the focus is in the top-left box, where 0 + 0 is right.
    s.click(window, *MODE_BOX_TEXT)
    s.key("Down")
    s.wait_until("a caption naming addition mode",
                 lambda: "ADDITION" in s.visible_windows().get(window, ""))
    s.note(f"after Down in the mode box the caption is {s.visible_windows()[window]!r}")
    main.expect_boxes([(3, 4), (4, 4), (2, 2), (5, 5)], WHITE, "addition-grid-cleared")
    box = main.answer(0, 0, str(0 + 0), "Information", click=False)
    main.dismiss(box, "addition-praise")
    main.expect_boxes([(0, 0)], YELLOW, "addition-right-answer")

    close_and_expect_status_0(s, window)


def highlighted_pixels(shot, origin, column, row):
    """How many pixels inside the box are of a selection's colour: blue, as every palette the
    suite runs with draws a selection (text is black on white there, the frame grey)."""
    x0, y0 = box_origin(column, row)
    x0, y0 = x0 + origin[0], y0 + origin[1]
    return sum(1 for x in range(x0 + 3, x0 + 37) for y in range(y0 + 3, y0 + 18)
               if (lambda r, g, b: b > r + 60)(*shot.pixel(x, y)))


def framed(shot, origin, column, row):
    """Whether the box wears the focused box's frame: two pixels of the light palette's
    highlight's hue (bluish, lighter or darker so as to differ from the grey border they
    replace) at the middle of its top, left and right edges."""
    x0, y0 = box_origin(column, row)
    x0, y0 = x0 + origin[0], y0 + origin[1]
    edge = [shot.pixel(x0 + 20, y0), shot.pixel(x0 + 20, y0 + 1), shot.pixel(x0, y0 + 10),
            shot.pixel(x0 + 1, y0 + 10), shot.pixel(x0 + 39, y0 + 10), shot.pixel(x0 + 38, y0 + 10)]
    return all(b > r + 20 and b > g for r, g, b in edge)


def scenario_focus_mark(s):
    """The focused box, and it alone, wears a frame: at start-up the top-left box, after Tab the
    next one, and after a praise is closed the box the focus went on to, the answered box
    keeping its green."""
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)

    def expect_framed(cell, label):
        cells = [(0, 0), (1, 0), (3, 4), (4, 4)]
        seen = []

        def probe():
            shot = s.grab()
            seen.append((shot, [c for c in cells if framed(shot, main.origin, *c)]))
            return seen[-1][1] == [cell]

        try:
            s.wait_until(f"a frame on the box at {cell} alone", probe, timeout=5)
        except Failure as failure:
            s.keep(seen[-1][0], label + "-FAILED")
            raise Failure(f"framed boxes {seen[-1][1]}, expected [{cell}]; {failure}")
        s.keep(seen[-1][0], label)
        s.note(f"{label}: the box at {cell} alone is framed")

    expect_framed((0, 0), "startup-framed")
    s.key("Tab")
    expect_framed((1, 0), "tab-framed")
    box = main.answer(3, 4, str(3 * 4), "Information")
    main.dismiss(box, "praise-box")
    expect_framed((4, 4), "after-praise-framed")
    main.expect_boxes([(3, 4)], LIME, "answered-box-green")
    close_and_expect_status_0(s, window)


def scenario_inactive(s):
    """A selection is shown while the window is active only: another window taking the keyboard
    hides it, coming back shows it again."""
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    s.click(window, *box_centre(3, 4))
    s.type("123")
    s.key("shift+Left")
    s.key("shift+Left")

    def selection_shown(label, shown):
        seen = []

        def probe():
            shot = s.grab()
            seen.append((shot, highlighted_pixels(shot, main.origin, 3, 4)))
            return (seen[-1][1] > 20) == shown

        try:
            s.wait_until(f"the selection {'shown' if shown else 'hidden'}", probe, timeout=5)
        except Failure as failure:
            s.keep(seen[-1][0], label + "-FAILED")
            raise Failure(f"{seen[-1][1]} selection pixels in the box; {failure}")
        s.keep(seen[-1][0], label)
        s.note(f"{label}: {seen[-1][1]} selection pixels in the box")

    selection_shown("selected-active", True)
    other = s.x.start(["xmessage", "-geometry", "+0+0", "another window"], "xmessage.log")
    try:
        helper = s.wait_window("xmessage")
        s.xdotool("windowfocus", "--sync", str(helper))
        s.wait_focus(helper, "the other window")
        selection_shown("selected-inactive", False)
        s.xdotool("windowfocus", "--sync", str(window))
        s.wait_focus(window, "the main window again")
        selection_shown("selected-active-again", True)
    finally:
        other.kill()
    close_and_expect_status_0(s, window)


def settled_look(s, pixels, label):
    """Grabs the screen until pixels(shot) gives the same twice in a row (nothing still being
    drawn), keeps that screenshot and answers what pixels gave."""
    seen = []

    def probe():
        shot = s.grab()
        seen.append((shot, pixels(shot)))
        return len(seen) > 1 and seen[-1][1] == seen[-2][1]

    s.wait_until(f"the screen to settle ({label})", probe, timeout=5)
    s.keep(seen[-1][0], label)
    return seen[-1][1]


def client_pixels(shot, origin, left_out):
    """The window's client area as RGB bytes, row by row, with the rectangle left_out (x, y,
    width, height) blanked."""
    x0, y0, w0, h0 = left_out
    rows = []
    for y in range(CLIENT_H):
        start = ((origin[1] + y) * shot.width + origin[0]) * 3
        row = shot.rgb[start:start + CLIENT_W * 3]
        if y0 <= y < y0 + h0:
            row = row[:x0 * 3] + bytes(w0 * 3) + row[(x0 + w0) * 3:]
        rows.append(row)
    return b"".join(rows)


def differing_area(a, b, width):
    """How many pixels of two same-sized RGB images differ, and the rectangle around them."""
    xs, ys = [], []
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            xs.append(i // 3 % width)
            ys.append(i // 3 // width)
    if not xs:
        return 0, None
    return len(xs), (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def scenario_reverse(s):
    """Started with -reverse, the window and its message box look exactly as without it: laid out
    left to right as the window's description places its controls, so the column numbers stand
    over their boxes and 27 typed in the leftmost box of row 3 is wrong where a pupil sees "0"
    above it."""
    looks = {}
    for label, args in (("plain", []), ("reverse", ["-reverse"])):
        if args:
            s.app = s.x.start([s.program, *args], f"program-{label}.log")
        window = find_main_window(s)
        s.wait_focus(window, f"the main window ({label})")
        s.xdotool("mousemove", "0", "0")  # the pointer over no control, as in both runs
        main = Window(s, window)
        # The top-left box, where the caret blinks, is left out.
        caret = (*box_origin(0, 0), 40, 21)

        def client(shot):
            return client_pixels(shot, main.origin, caret)

        window_look = settled_look(s, client, f"{label}-window")
        box = main.answer(0, 3, "27", "Information")
        box_look = settled_look(s, lambda shot: shot.rgb, f"{label}-try-again")
        main.dismiss(box, f"{label}-try-again-closed")
        close_and_expect_status_0(s, window)
        looks[label] = (window_look, box_look)
    differences = []
    for what, index, width in (("the window", 0, CLIENT_W),
                               ("the screen with the message box", 1, SCREEN_W)):
        plain, reverse = looks["plain"][index], looks["reverse"][index]
        count, area = differing_area(plain, reverse, width)
        if count:
            differences.append(f"{what}: {count} pixels differ, within {area}")
        else:
            s.note(f"{what} is the same with -reverse as without it")
    if differences:
        raise Failure("with -reverse, " + "; ".join(differences) + " (see the screenshots)")


def override_redirect_windows(s):
    """The mapped windows that the program pops up over the others: its menus and lists."""
    found = []
    for window in s.visible_windows():
        info = s.run("xwininfo", "-id", str(window)).stdout
        if re.search(r"Override Redirect State:\s*yes", info) and "IsViewable" in info:
            found.append(window)
    return found


def scenario_refused_right_click(s):
    """A right-click whose move the exit refused goes nowhere: "Please try again." and no menu
    afterwards, on another box and on the mode box, so the keys that follow go to the box
    being answered; the Menu key still opens the focused box's own menu."""
    window = find_main_window(s)
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    for tag, aimed_at in (("box", box_centre(3, 3)), ("mode-box", MODE_BOX_TEXT)):
        s.click(window, *box_centre(0, 0))
        s.key("ctrl+a")
        s.type("5")  # wrong: 0 x 0 is 0
        s.xdotool("mousemove", "--window", str(window), *map(str, aimed_at), "click", "3")
        box = s.wait_window("Information")
        s.wait_focus(box, "the try-again box")
        main.dismiss(box, f"try-again-{tag}")
        # A menu left open would take these keys: no right answer, no praise.
        s.key("BackSpace")
        box = main.answer(0, 0, "0", "Information", click=False)
        main.dismiss(box, f"praise-{tag}")
        if override_redirect_windows(s):
            raise Failure(f"a menu is open after the refused right-click on the {tag}")
        main.expect_boxes([(0, 0)], LIME, f"answered-after-right-click-{tag}")
        main.expect_boxes([(3, 3)], WHITE, f"untouched-after-right-click-{tag}")
        s.note(f"the refused right-click on the {tag} opened no menu")
    if s.visible_windows().get(window) != STORED_CAPTION:
        raise Failure(f"the caption is {s.visible_windows().get(window)!r}: the mode changed")
    # The praise's Tab left the focus in column 1, row 0, whose menu the Menu key opens.
    s.key("Menu")
    s.wait_until("the focused box's menu", lambda: override_redirect_windows(s))
    s.screenshot("menu-key")
    s.key("Escape")
    s.wait_until("the menu to close", lambda: not override_redirect_windows(s))
    close_and_expect_status_0(s, window)


def scenario_german(s):
    """Started as a new user with LANG=de_DE.UTF-8: the captions and the boxes' titles are
    German."""
    caption = german("TfrmGridwise", STORED_CAPTION)
    window = s.wait_until("the German main window", lambda: s.window_named(caption))
    s.note(f"main window {window}: {caption!r}")
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    box = main.answer(3, 4, "13", german("Consts", "Information"))
    main.dismiss(box, "german-try-again-box")
    s.key("BackSpace")  # the wrong answer, selected again, goes
    s.click(window, *MODE_BOX_TEXT)
    s.key("Down")
    addition = german("DrillModes", "Wizzy's Numberthon - In ADDITION Mode")
    s.wait_until("the German addition caption",
                 lambda: s.visible_windows().get(window, "") == addition)
    s.note(f"after Down in the mode box the caption is {addition!r}")
    close_and_expect_status_0(s, window)


def scenario_arabic(s):
    """Started with LANG=ar_EG.UTF-8: the window keeps the layout of its description, left to
    right, so 27 in the leftmost box of row 3 (under the column number 0) is wrong; the message
    box reads right to left, its icon at the right of its text."""
    caption = translated("ar", "TfrmGridwise", STORED_CAPTION)
    window = s.wait_until("the Arabic main window", lambda: s.window_named(caption))
    s.wait_focus(window, "the main window at start-up")
    main = Window(s, window)
    box = main.answer(0, 3, "27", translated("ar", "Consts", "Information"))
    x, y, width, height, _ = s.geometry(box)
    shot = s.grab()
    # Above the button: the icon's colours and the text's dark ink.
    icon, ink = [], []
    for py in range(y, y + height * 2 // 3):
        for px in range(x, x + width):
            r, g, b = shot.pixel(px, py)
            if max(r, g, b) - min(r, g, b) > 60:
                icon.append(px)
            elif max(r, g, b) < 100:
                ink.append(px)
    if not icon or not ink:
        raise Failure(f"no icon ({len(icon)} pixels) or no text ({len(ink)}) in the box")
    icon_x, ink_x = sum(icon) / len(icon), sum(ink) / len(ink)
    s.note(f"the icon's colours centre at x {icon_x:.0f}, the text's at {ink_x:.0f}")
    if icon_x <= ink_x:
        s.screenshot("arabic-box")
        raise Failure("the icon is left of the text: the box does not read right to left")
    main.dismiss(box, "arabic-try-again-box")
    close_and_expect_status_0(s, window)


SCENARIOS = {"startup": scenario_startup, "answers": scenario_answers, "german": scenario_german,
             "arabic": scenario_arabic,
             "inactive": scenario_inactive, "reverse": scenario_reverse,
             "refused_right_click": scenario_refused_right_click,
             "focus_mark": scenario_focus_mark}


# What every scenario of a session needs on the machine.
TOOLS = ("Xvfb", "xdotool", "xwininfo", "import", "xmessage")


def run_scenario(program, scenario, shot_dir, prepare, run):
    """Runs one scenario in a session of its own: prepare(s) starts the display and sets what the
    program is started with, run(s) is the scenario. On a failure, the screen, the program's
    status and its output are kept."""
    shutil.rmtree(shot_dir, ignore_errors=True)
    os.makedirs(shot_dir)
    s = Session(program, shot_dir)
    try:
        prepare(s)
        s.start_program()
        run(s)
        return f"screenshots in {shot_dir}"
    except Failure:
        try:
            s.screenshot("at-failure")
        except Failure:
            pass
        if s.app is not None and s.app.poll() is not None:
            print(f"the program had ended with status {s.app.returncode}", file=sys.stderr)
        print("program output:\n" + s.program_output(), file=sys.stderr)
        print(f"screenshots kept in {shot_dir}", file=sys.stderr)
        raise
    finally:
        s.stop()


def main(argv):
    def run(program, scenario):
        def prepare(s):
            s.start_xvfb()
            if scenario == "german":
                s.x.env["LANG"] = "de_DE.UTF-8"
            if scenario == "arabic":
                s.x.env["LANG"] = "ar_EG.UTF-8"

        return run_scenario(program, scenario, os.path.abspath(f"screenshots-{scenario}"),
                            prepare, SCENARIOS[scenario])

    return xsession.main(argv, ["PROGRAM"], run, SCENARIOS, TOOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
