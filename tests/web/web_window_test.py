#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build, as a school serves it, in headless Chromium: the folder make web made,
served from the loopback, each case in a Chromium of its own, driven by real input events
through the DevTools protocol and checked on screenshots, on the page's accessibility tree
(what a screen reader reads) and on what the page said.

    web_window_test.py FOLDER [SCENARIO...]

Without scenarios, every one runs, one row each. Screenshots are kept in
build/web-test/screenshots-SCENARIO (beside FOLDER)."""

import os
import shutil
import sys
import time

from PIL import Image, ImageChops, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import chromium  # noqa: E402
from catalogues import german  # noqa: E402
from chromium import Failure, wait_until  # noqa: E402

SCREEN_W, SCREEN_H = 1024, 768  # the page's size in CSS pixels
CLIENT_W, CLIENT_H = 428, 245
BORDER = 4  # the toolkit's frame around a window in a browser, at scale 1
STORED_CAPTION = "Wizzo's Numberthon - In MULTIPLICATION Mode"  # as a page title reads it
APPLICATION_TITLE = "gridwise"  # the program file's name, as on the desktop
LIME, YELLOW, WHITE = (0, 255, 0), (255, 255, 0), (255, 255, 255)
MODE_BOX_TEXT = (320, 230)  # client point inside the mode box's text, left of its arrow
MODE_BOX_NAME = "Mode"  # what a screen reader calls the mode box
CLOSE_WITHIN = 1.0  # a box closes within this after its key

# What the page is told, in order, kept by the test (not by the page): each text the live
# region is given and each focus stand-in's role and name.
RECORDER = """
window.testSaid = []; window.testFocus = [];
new MutationObserver((records) => {
  for (const record of records)
    for (const node of record.addedNodes) testSaid.push(node.textContent);
}).observe(document.getElementById('said'), {childList: true});
new MutationObserver((records) => {
  for (const record of records)
    for (const node of record.addedNodes)
      if (node.classList && node.classList.contains('stand-in'))
        testFocus.push([node.getAttribute('role'), node.getAttribute('aria-label')]);
}).observe(document.getElementById('screen'), {childList: true});
true
"""


class Session:
    """One Chromium with the page open in one tab."""

    def __init__(self, site, shot_dir, scale=1.0, language=None, touch=False):
        self.site = site
        self.shot_dir = shot_dir
        self.scale = scale
        self.shots = 0
        self.notes = []
        self.browser = chromium.Browser()
        self.page = self.browser.new_page()
        p = self.page
        p.send("Page.enable")
        p.send("Runtime.enable")
        p.send("Emulation.setDeviceMetricsOverride", width=SCREEN_W, height=SCREEN_H,
               deviceScaleFactor=scale, mobile=False)
        agent = self.browser.http("/json/version")["User-Agent"]
        if touch:
            # A tablet: touch points, and its system as the browser names it: Android, whose
            # on-screen keyboard the toolkit opens, or a Chromebook's, whose it does not.
            p.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            system, platform = {"android": ("Linux; Android 13; Tablet", "Linux armv8l"),
                                "chromebook": ("X11; CrOS x86_64 15633.69.0", "Linux x86_64")}[touch]
            agent = agent.replace("X11; Linux x86_64", system)
            p.send("Emulation.setUserAgentOverride", userAgent=agent, platform=platform,
                   acceptLanguage=language or "en-GB")
        elif language:
            p.send("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=language)
        self.frame = None

    def open(self, caption=STORED_CAPTION):
        """Loads the page and waits for the main window to be drawn and to hold the keyboard."""
        started = time.monotonic()
        self.page.send("Page.navigate", url=self.site.url)
        self.page.wait_for("the page", "document.readyState === 'complete'")
        self.page.evaluate(RECORDER)
        self.wait_title(caption)
        self.note(f"{caption!r} after {time.monotonic() - started:.2f} s")
        self.frame = self.wait_window_drawn()
        self.wait_canvas_focus("at start-up")
        return self

    def close(self):
        self.browser.close()

    # ---- looking ------------------------------------------------------------------------------

    def note(self, text):
        self.notes.append(text)
        print(f"  {text}", flush=True)

    def grab(self):
        return self.page.screenshot()

    def keep(self, shot, label):
        os.makedirs(self.shot_dir, exist_ok=True)
        self.shots += 1
        shot.save(os.path.join(self.shot_dir, f"{self.shots:02d}-{label}.png"))

    def screenshot(self, label):
        shot = self.grab()
        self.keep(shot, label)
        return shot

    def title(self):
        return self.page.evaluate("document.title")

    def wait_title(self, caption):
        wait_until(f"the window titled {caption!r}", lambda: self.title() == caption)

    def said(self):
        return self.page.evaluate("testSaid")

    def focus_told(self):
        return self.page.evaluate("testFocus")

    def wait_canvas_focus(self, what):
        self.page.wait_for(f"the canvas to hold the keyboard {what}",
                           "document.activeElement === document.getElementById('screen')")

    def window_frame(self, shot):
        """The main window's frame on the screenshot, in the screenshot's pixels: the box around
        everything that is not the toolkit's desktop colour (taken at the corner)."""
        background = Image.new("RGB", shot.image.size, shot.pixel(0, 0))
        return ImageChops.difference(shot.image, background).getbbox()

    def wait_window_drawn(self):
        def probe():
            shot = self.grab()
            frame = self.window_frame(shot)
            if frame is None:
                return None
            colours = {self.box_colours(shot, frame, c, r) for c, r in ((0, 0), (9, 9))}
            return frame if colours == {frozenset({WHITE})} else None

        return wait_until("the main window, drawn", probe)

    def client_origin(self, frame):
        """The client area's top-left corner in the screenshot's pixels."""
        left, _, _, bottom = frame
        return (left + round(BORDER * self.scale),
                bottom - round(BORDER * self.scale) - round(CLIENT_H * self.scale))

    def to_page(self, x, y):
        """A client point as the page's CSS pixel, where input events go."""
        ox, oy = self.client_origin(self.frame)
        return (ox / self.scale + x, oy / self.scale + y)

    def box_colours(self, shot, frame, column, row):
        ox, oy = self.client_origin(frame)
        x, y = 28 + 40 * column, 16 + 20 * row
        return frozenset(shot.pixel(ox + round((x + dx) * self.scale), oy + round((y + dy) * self.scale))
                         for dx, dy in ((31, 10), (34, 6), (34, 15)))

    def expect_boxes(self, cells, colour, label):
        seen = []

        def probe():
            shot = self.grab()
            seen.append((shot, {cell: self.box_colours(shot, self.frame, *cell) for cell in cells}))
            return all(found == {colour} for found in seen[-1][1].values())

        try:
            wait_until(f"boxes {cells} to show {colour}", probe, timeout=5)
        except Failure as failure:
            self.keep(seen[-1][0], label + "-FAILED")
            wrong = {cell: sorted(found) for cell, found in seen[-1][1].items() if found != {colour}}
            raise Failure(f"expected {colour} in the boxes at (column, row) {cells}; "
                          f"saw {wrong}; {failure}")
        self.keep(seen[-1][0], label)
        self.note(f"boxes at (column, row) {cells} show {colour}")

    # ---- doing --------------------------------------------------------------------------------

    def click(self, x, y):
        self.page.click(*self.to_page(x, y))

    def tap(self, x, y):
        self.page.tap(*self.to_page(x, y))

    def key(self, name):
        self.page.key(name)

    def type(self, text):
        self.page.type(text)

    def box_centre(self, column, row):
        return 28 + 40 * column + 20, 16 + 20 * row + 10

    def wait_box(self, title, said_before):
        """Waits for a message box titled title to be said (its title, then its text), and for
        its button to take the keyboard; returns what was said of it."""
        def probe():
            said = self.said()
            return said[said_before:] and said[-1].startswith(title + ". ") and \
                self.focus_told()[-1][0] == "button"

        wait_until(f"a box titled {title!r}", probe)
        return self.said()[-1]

    def answer(self, column, row, text, box_title, click=True):
        """Types text into the box (tapping or clicking into it first) and leaves it with Tab;
        returns what the page said of the message box that appears."""
        if click:
            self.click(*self.box_centre(column, row))
        before = len(self.said())
        self.type(text)
        typed = self.grab()
        self.key("Tab")
        said = self.wait_box(box_title, before)
        self.expect_box_centred(typed, (column, row))
        self.note(f"{text!r} at column {column}, row {row}: {said!r}")
        return said

    def expect_box_centred(self, before, answered):
        """The box is what changed on the screen when it came, besides the box answered (its
        colour): centred on the page, as the window is. The page hears of the box before the
        browser has drawn all of it, so the screen is read again until it shows."""
        ox, oy = self.client_origin(self.frame)
        x, y = 28 + 40 * answered[0], 16 + 20 * answered[1]
        cell = [round(ox + (x - 3) * self.scale), round(oy + (y - 3) * self.scale),
                round(ox + (x + 43) * self.scale), round(oy + (y + 24) * self.scale)]
        masked_before = before.image.copy()
        ImageDraw.Draw(masked_before).rectangle(cell, fill=(0, 0, 0))
        seen = []

        def probe():
            shot = self.grab()
            image = shot.image.copy()
            ImageDraw.Draw(image).rectangle(cell, fill=(0, 0, 0))
            changed = ImageChops.difference(masked_before, image).getbbox()
            seen.append((shot, changed))
            if changed is None:
                return False
            left, top, right, bottom = changed
            centre_x, centre_y = (left + right) / 2 / self.scale, (top + bottom) / 2 / self.scale
            return abs(centre_x - SCREEN_W / 2) <= 3 and abs(centre_y - SCREEN_H / 2) <= 3

        try:
            wait_until("the box drawn centred on the page", probe, timeout=5)
        except Failure:
            shot, changed = seen[-1]
            self.keep(shot, "box-not-centred")
            if changed is None:
                raise Failure("the screen did not change when the box was said")
            raise Failure(f"the box at {changed} (screenshot pixels) is not centred on the page")

    def dismiss(self, label, key="Return"):
        """Closes the message box with a key; the keyboard comes back to the main window."""
        self.screenshot(label)
        told = len(self.focus_told())
        self.key(key)
        wait_until("the keyboard back in the main window after the box",
                   lambda: len(self.focus_told()) > told and self.focus_told()[-1][0] != "button")
        self.wait_canvas_focus("after the box closed")

    def expect_still_running(self):
        """The program runs on: neither ended nor failed (the loader reports a failure). The
        window's own close button does nothing in the toolkit's browser platform; a pupil
        closes the tab."""
        ended = self.page.evaluate("window.gridwiseEnded === true")
        status = self.page.evaluate("String(window.gridwiseExit)")
        if ended or status != "undefined":
            raise Failure(f"the program ended (failure status {status})")
        self.note("the program runs on")


# ---- scenarios ------------------------------------------------------------------------------

def scenario_startup(s):
    """The window at its stored client size, centred on the page, with the keyboard, every box
    white."""
    s.open()
    left, top, right, bottom = s.frame
    width, height = right - left - 2 * BORDER, bottom - top
    s.note(f"frame {right - left}x{bottom - top} at ({left}, {top})")
    if width != CLIENT_W:
        raise Failure(f"client width {width}, expected {CLIENT_W}")
    if abs((left + right) / 2 - SCREEN_W / 2) > 2 or abs((top + bottom) / 2 - SCREEN_H / 2) > 2:
        raise Failure(f"the window's frame {s.frame} is not centred on the page")
    s.expect_boxes([(0, 0), (9, 0), (3, 4), (0, 9), (9, 9)], WHITE, "startup")
    s.expect_still_running()


def scenario_answers(s):
    s.open()
    s.expect_boxes([(3, 4)], WHITE, "before-answers")
    # 3 x 4 = 12 left by Tab; after OK the focus is in column 4, row 4.
    s.answer(3, 4, str(3 * 4), "Information")
    s.dismiss("praise-box")
    s.expect_boxes([(3, 4)], LIME, "right-answer")
    s.expect_boxes([(4, 4)], WHITE, "next-box-untouched")
    s.answer(4, 4, str(4 * 4), "Information", click=False)
    s.dismiss("praise-box-next")
    s.expect_boxes([(4, 4)], LIME, "focus-moved-on")
    # A wrong answer: the focus stays, its text selected, so the right one replaces it.
    s.answer(2, 2, "13", "Information")
    s.dismiss("try-again-box")
    s.expect_boxes([(2, 2)], WHITE, "wrong-answer-stays-white")
    s.answer(2, 2, str(2 * 2), "Information", click=False)
    s.dismiss("praise-after-retry")
    s.expect_boxes([(2, 2)], LIME, "retry-in-same-box")
    s.expect_boxes([(3, 2)], WHITE, "retry-neighbour-untouched")
    # Not a number: the error report titled with the application title.
    s.answer(5, 5, "abc", APPLICATION_TITLE)
    s.dismiss("conversion-error-box")
    s.expect_boxes([(5, 5)], WHITE, "after-conversion-error")
    s.answer(5, 5, str(5 * 5), "Information", click=False)
    s.dismiss("praise-after-error")
    s.expect_boxes([(5, 5)], LIME, "after-error-right-answer")
    # The mode box: Down picks addition; the grid is emptied, the focus in the top-left box.
    s.click(*MODE_BOX_TEXT)
    s.key("Down")
    wait_until("a caption naming addition mode", lambda: "ADDITION" in s.title())
    s.note(f"after Down in the mode box the caption is {s.title()!r}")
    s.expect_boxes([(3, 4), (4, 4), (2, 2), (5, 5)], WHITE, "addition-grid-cleared")
    s.answer(0, 0, str(0 + 0), "Information", click=False)
    s.dismiss("addition-praise")
    s.expect_boxes([(0, 0)], YELLOW, "addition-right-answer")
    s.expect_still_running()


def scenario_german(s):
    """The browser asks for German first: the captions and the boxes' titles are German."""
    s.open(german("TfrmGridwise", " " + STORED_CAPTION).strip())
    language = s.page.evaluate("document.documentElement.lang")
    if not language.startswith("de"):
        raise Failure(f"the page says it speaks {language!r}; a reader would read German in it")
    s.answer(3, 4, "13", german("Consts", "Information"))
    s.dismiss("german-try-again-box")
    s.key("BackSpace")
    s.click(*MODE_BOX_TEXT)
    s.key("Down")
    addition = german("DrillModes", "Wizzy's Numberthon - In ADDITION Mode").strip()
    s.wait_title(addition)
    s.note(f"after Down in the mode box the caption is {addition!r}")
    s.expect_still_running()


def scenario_languages(s):
    """The browser asks first for a language the program does not carry (Welsh), then German:
    the window speaks German, the first of the browser's languages it has."""
    s.open(german("TfrmGridwise", " " + STORED_CAPTION).strip())
    language = s.page.evaluate("document.documentElement.lang")
    if not language.startswith("de"):
        raise Failure(f"the page says it speaks {language!r}; a reader would read German in it")
    s.answer(3, 4, "13", german("Consts", "Information"))
    s.dismiss("german-try-again-box")


def scenario_keyboard(s):
    """Shift+Tab from the first box goes to the mode box, Tab from the mode box wraps to the
    first box; Tab from the last box goes to the mode box."""
    s.open()
    s.key("shift+Tab")
    s.key("Down")
    wait_until("a caption naming addition mode", lambda: "ADDITION" in s.title())
    s.note("Shift+Tab from the first box reached the mode box")
    s.key("shift+Tab")
    s.key("Tab")
    s.answer(0, 0, str(0 + 0), "Information", click=False)
    s.dismiss("tab-wrapped-to-first-box")
    s.expect_boxes([(0, 0)], YELLOW, "first-box-right")
    s.note("Tab from the mode box wrapped to the first box")
    s.click(*s.box_centre(9, 9))
    s.key("Tab")
    s.key("Down")
    wait_until("a caption naming the mode after addition", lambda: "ADDITION" not in s.title())
    s.note(f"Tab from the last box reached the mode box: {s.title()!r}")
    s.expect_still_running()


def scenario_close_keys(s):
    """A message box closes on Return, Esc and Space, each within CLOSE_WITHIN of the key."""
    s.open()
    times = []
    for key in ("Return", "Escape", "space"):
        s.answer(2, 2, "13", "Information")
        start = time.monotonic()
        s.dismiss(f"box-before-{key}", key)
        took = time.monotonic() - start
        times.append(f"{key} {took:.2f} s")
        if took > CLOSE_WITHIN:
            raise Failure(f"the box took {took:.2f} s to close after {key}")
        s.key("BackSpace")
    s.note("closed after " + ", ".join(times))
    s.expect_still_running()


def scenario_scaled(s):
    """At a device pixel ratio of 1.5 and 2 the window scales whole, every box white and
    answerable."""
    s.open()
    left, top, right, bottom = s.frame
    expected = round((CLIENT_W + 2 * BORDER) * s.scale)
    s.note(f"at scale {s.scale} the frame is {right - left}x{bottom - top} device pixels")
    if abs((right - left) - expected) > 2:
        raise Failure(f"at scale {s.scale} the frame is {right - left} wide, expected {expected}")
    s.expect_boxes([(0, 0), (9, 9)], WHITE, "scaled")
    s.answer(3, 4, str(3 * 4), "Information")
    s.dismiss("scaled-praise")
    s.expect_boxes([(3, 4)], LIME, "scaled-right-answer")
    s.expect_still_running()


def scenario_keys_after_box(s):
    """The keyboard after the first box: the answer typed after a box closed reaches the next
    box, Tab leaves it and the next box opens (without the page keeping Tab on the canvas, the
    browser's own Tab took the focus off it; with a deferred delete pending, the box's loop never
    let the page run)."""
    s.open()
    for column in range(3, 7):
        s.answer(column, 4, str(column * 4), "Information", click=column == 3)
        s.dismiss(f"box-{column}")
    s.expect_boxes([(3, 4), (4, 4), (5, 4), (6, 4)], LIME, "four-answers-by-keys")
    s.expect_still_running()


def scenario_click_after_box(s):
    """The keyboard gone elsewhere (the browser's own bar): a click on a box gives it back to the
    window; a click that leaves a box opens a box, which takes the keyboard and closes on
    Return; the next answer goes where the click went."""
    s.open()
    s.page.evaluate("document.activeElement.blur(); true")
    s.click(*s.box_centre(2, 2))
    s.wait_canvas_focus("after a click on the window")
    before = len(s.said())
    s.type(str(2 * 2))
    s.click(*s.box_centre(6, 6))
    s.wait_box("Information", before)
    s.wait_canvas_focus("with the box open")
    s.dismiss("box-after-click")
    s.expect_boxes([(2, 2)], LIME, "clicked-away-right")
    s.answer(6, 6, str(6 * 6), "Information", click=False)
    s.dismiss("box-in-clicked-box")
    s.expect_boxes([(6, 6)], LIME, "answer-where-the-click-went")
    s.expect_still_running()


def ax_nodes(s):
    return s.page.send("Accessibility.getFullAXTree")["nodes"]


def ax_property(node, name):
    for prop in node.get("properties", []):
        if prop["name"] == name:
            return prop["value"].get("value")
    return None


def ax_focused(s):
    """What a screen reader announces as focused: the focused node, or the active descendant it
    names (the page keeps the keyboard on the canvas and names what has it in the program)."""
    nodes = [n for n in ax_nodes(s) if not n.get("ignored")]
    by_dom = {n.get("backendDOMNodeId"): n for n in nodes}
    found = []
    for node in nodes:
        if not ax_property(node, "focused"):
            continue
        for prop in node.get("properties", []):
            if prop["name"] == "activedescendant":
                for related in prop["value"].get("relatedNodes", []):
                    if related.get("backendDOMNodeId") in by_dom:
                        node = by_dom[related["backendDOMNodeId"]]
        found.append((node["role"]["value"], node.get("name", {}).get("value")))
    return found


def ax_live_text(s):
    nodes = {n["nodeId"]: n for n in ax_nodes(s)}
    for node in nodes.values():
        if ax_property(node, "live") == "assertive":
            texts = []

            def walk(n):
                if n["role"]["value"] in ("StaticText", "text"):
                    texts.append(n.get("name", {}).get("value", ""))
                for child in n.get("childIds", []):
                    if child in nodes:
                        walk(nodes[child])

            walk(node)
            return "".join(texts)
    raise Failure("the page has no live region in its accessibility tree")


def expect_focused(s, role, name, what):
    found = wait_until(f"{what}: {role} {name!r} focused in the accessibility tree",
                       lambda: (role, name) in ax_focused(s) and ax_focused(s))
    s.note(f"{what}: the accessibility tree's focus is {found}")


def expect_live(s, text, what):
    wait_until(f"{what}: {text!r} in the live region", lambda: ax_live_text(s) == text)
    s.note(f"{what}: the live region says {text!r}")


def scenario_screen_reader(s):
    """What a screen reader reads of the page (Chromium's accessibility tree): the focused box
    named by its fact, a message box's title and text in the live region and its button
    focused, the new mode's caption; each said once."""
    s.page.send("Accessibility.enable")
    s.open()
    if s.page.evaluate("document.documentElement.lang") != "en":
        raise Failure("the page does not say it speaks English")
    expect_focused(s, "textbox", "0 times 0", "at start-up")
    expect_live(s, STORED_CAPTION, "at start-up")
    s.click(*s.box_centre(3, 4))
    expect_focused(s, "textbox", "3 times 4", "after a click on column 3, row 4")
    s.answer(3, 4, "13", "Information", click=False)
    expect_live(s, "Information. Please try again.", "a wrong answer")
    expect_focused(s, "button", "OK", "the box open")
    s.dismiss("wrong-answer-box")
    expect_focused(s, "textbox", "3 times 4", "the box closed")
    s.key("BackSpace")
    s.click(*MODE_BOX_TEXT)
    s.key("Down")
    addition = "Wizzy's Numberthon - In ADDITION Mode"
    expect_live(s, addition, "a new mode")
    expect_focused(s, "textbox", "0 plus 0", "after the mode change")
    said = [text.strip() for text in s.said()]
    s.note(f"the live region was given {said}")
    expected = [STORED_CAPTION, "Information. Please try again.", addition]
    if said != expected:
        raise Failure(f"the live region was given {said}; expected each thing once: {expected}")
    told = [tuple(entry) for entry in s.focus_told()]
    repeated = [a for a, b in zip(told, told[1:]) if a == b]
    if repeated:
        raise Failure(f"the focus was told twice in a row: {repeated} (of {told})")
    if ("combobox", MODE_BOX_NAME) not in told:
        raise Failure(f"the mode box was never named as it took the focus: {told}")
    s.expect_still_running()


def scenario_touch(s):
    """A tablet (touch points; Android, where the toolkit opens the on-screen keyboard): a tap
    on a box gives the keyboard to the toolkit's text input, the text typed on the on-screen
    keyboard goes into the box, and a tap on another box leaves it."""
    s.open()
    s.tap(*s.box_centre(3, 4))
    kind = s.page.wait_for("the toolkit's text input to take the on-screen keyboard",
                           "document.activeElement.tagName === 'INPUT' && "
                           "document.activeElement.type")
    s.note(f"a tap on a box focused the toolkit's input (type {kind}): the keyboard opens")
    before = len(s.said())
    s.page.send("Input.insertText", text=str(3 * 4))
    s.tap(*s.box_centre(5, 5))
    said = s.wait_box("Information", before)
    s.note(f"typed on the on-screen keyboard, then a tap elsewhere: {said!r}")
    s.screenshot("touch-box")


def scenario_chromebook(s):
    """A Chromebook in tablet mode (touch points; a system whose on-screen keyboard the toolkit
    does not open): a tap on a box gives the keyboard to the page's own text input, whose keys
    reach the box; a tap on another box leaves it, and the box's Return closes it."""
    s.open()
    s.tap(*s.box_centre(3, 4))
    s.page.wait_for("the page's text input to take the on-screen keyboard",
                    "document.activeElement.classList.contains('tablet-keys') && "
                    "document.activeElement.inputMode === 'numeric'")
    s.note("a tap on a box focused the page's numeric input: the on-screen keyboard opens")
    before = len(s.said())
    s.type(str(3 * 4))
    s.tap(*s.box_centre(5, 5))
    said = s.wait_box("Information", before)
    s.note(f"typed on the on-screen keyboard, then a tap elsewhere: {said!r}")
    told = len(s.focus_told())
    s.key("Return")
    wait_until("the keyboard back in the main window after the box",
               lambda: len(s.focus_told()) > told and s.focus_told()[-1][0] != "button")
    s.expect_boxes([(3, 4)], LIME, "chromebook-right-answer")
    s.expect_still_running()


def scenario_offline(s):
    """After a first visit the page starts without the network (the service worker's copy),
    and it is installable (manifest, icons, worker). The worker, whose install fetches every
    file again, is registered only once the window is up, not while the program loads."""
    s.page.send("Page.addScriptToEvaluateOnNewDocument", source=(
        "const register = ServiceWorkerContainer.prototype.register;"
        "ServiceWorkerContainer.prototype.register = function (...args) {"
        "  (window.testRegistered ??= []).push(document.title);"
        "  return register.apply(this, args);"
        "};"))
    s.open()
    s.page.wait_for("the service worker to control the page",
                    "Promise.race([navigator.serviceWorker.ready.then(() => "
                    "navigator.serviceWorker.controller !== null || "
                    "new Promise(r => navigator.serviceWorker.oncontrollerchange = () => r(true))),"
                    " new Promise(r => setTimeout(() => r(false), 5000))])")
    registered = s.page.evaluate("window.testRegistered ?? []")
    if registered != [STORED_CAPTION]:
        raise Failure(f"the service worker registered with the page titled {registered!r}, "
                      f"not once after the window showed ({STORED_CAPTION!r})")
    s.note("the service worker registered once, after the window showed")
    errors = s.page.send("Page.getInstallabilityErrors").get("installabilityErrors", [])
    if errors:
        raise Failure(f"the page is not installable: {errors}")
    s.note("installable: no installability errors")
    s.site.close()
    s.site.url = s.site.url  # the address stays; nothing answers at it now
    s.open()
    s.note("started again with the server gone")
    s.answer(3, 4, str(3 * 4), "Information")
    s.dismiss("offline-praise")
    s.expect_boxes([(3, 4)], LIME, "offline-right-answer")


SCENARIOS = {
    "startup": (scenario_startup, {}),
    "answers": (scenario_answers, {}),
    "german": (scenario_german, {"language": "de-DE,de"}),
    "languages": (scenario_languages, {"language": "cy-GB,cy,de-DE,de"}),
    "keyboard": (scenario_keyboard, {}),
    "close_keys": (scenario_close_keys, {}),
    "dpi_144": (scenario_scaled, {"scale": 1.5}),
    "dpi_192": (scenario_scaled, {"scale": 2.0}),
    "keys_after_box": (scenario_keys_after_box, {}),
    "click_after_box": (scenario_click_after_box, {}),
    "screen_reader": (scenario_screen_reader, {}),
    "touch": (scenario_touch, {"touch": "android"}),
    "chromebook": (scenario_chromebook, {"touch": "chromebook"}),
    "offline": (scenario_offline, {}),
}


def run(folder, name, shots):
    scenario, options = SCENARIOS[name]
    site = chromium.Site(folder)
    session = None
    try:
        session = Session(site, os.path.join(shots, f"screenshots-{name}"), **options)
        scenario(session)
    finally:
        if session is not None:
            session.close()
        site.close()


def main(argv):
    if len(argv) < 2 or not os.path.isfile(os.path.join(argv[1], "index.html")):
        print(__doc__, file=sys.stderr)
        return 2
    if chromium.chromium_program() is None:
        print("SKIP: chromium is not installed (scripts/install-deps web)", file=sys.stderr)
        return 77
    folder = os.path.abspath(argv[1])
    names = argv[2:] or list(SCENARIOS)
    unknown = [n for n in names if n not in SCENARIOS]
    if unknown:
        print(f"unknown scenarios {unknown}; known: {', '.join(SCENARIOS)}", file=sys.stderr)
        return 2
    shots = os.path.join(os.path.dirname(folder), "web-test")
    shutil.rmtree(shots, ignore_errors=True)
    results = []
    for name in names:
        print(f"{name}:", flush=True)
        start = time.monotonic()
        try:
            run(folder, name, shots)
            results.append((name, "Passed", time.monotonic() - start, ""))
        except Exception as failure:  # noqa: BLE001 (a row's failure, whatever it is)
            results.append((name, "FAILED", time.monotonic() - start, str(failure)))
            print(f"  FAILED: {failure}", flush=True)
    print()
    for name, verdict, took, why in results:
        print(f"web.real_window.{name:<16} {verdict:>7} {took:6.2f} s  {why}")
    failed = [r for r in results if r[1] != "Passed"]
    print(f"\n{len(results) - len(failed)} of {len(results)} passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
