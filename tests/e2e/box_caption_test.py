#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The message boxes' captions under a window manager (openbox, its own default theme): in
English and in every language of po/LINGUAS, the box with the language's narrowest praise shows
its caption in the title bar exactly as the box with the widest praise, which has room to spare,
shows it: nothing cut, no ellipsis.

Usage: box_caption_test.py HELPER LINGUAS TRANSLATIONS_DIR
Screenshots of a failure are kept in ./screenshots-box-captions of the working directory.
"""

import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import Screenshot  # noqa: E402
import xsession  # noqa: E402  (on the path real_window_test puts it on)
from xsession import Failure  # noqa: E402

WAIT = 10.0
# How long the window manager may take to show a box and draw its frame: on a loaded machine it
# takes seconds, so only a box that is never shown or never framed reaches this.
DRAWN = 60.0
# A gap of this many pixel columns without ink parts the title's text from the buttons.
GAP = 4


def languages(linguas, translations):
    """(code, locale, the boxes' caption) of each language carried, the locale as its catalogue
    names it."""
    found = [("en", "en_US", "Information")]
    with open(linguas, encoding="utf-8") as f:
        codes = [code for line in f if not line.startswith("#") for code in line.split()]
    for code in codes:
        path = os.path.join(translations, f"gridwise_{code}.ts")
        match = re.search(r'<TS [^>]*\slanguage="([^"]+)"', open(path, encoding="utf-8").read())
        if not match:
            raise Failure(f"gridwise_{code}.ts names no language")
        caption = next((m.findtext("translation") for c in ET.parse(path).getroot().iter("context")
                        if c.findtext("name") == "Consts" for m in c.iter("message")
                        if m.findtext("source") == "Information"), None)
        found.append((code, match.group(1), caption))
    return found


class Desktop:
    def __init__(self):
        self.x = xsession.XSession("gridwise-captions-", WAIT)
        self.x.env.update(XDG_CONFIG_HOME=os.path.join(self.x.dir, "config"),
                          XDG_CACHE_HOME=os.path.join(self.x.dir, "cache"))

    def run(self, *args):
        try:
            return subprocess.run(args, env=self.x.env, capture_output=True, text=True,
                                  timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {WAIT:.0f} s")

    def start(self):
        self.x.start_display(1024, 768)
        self.x.start(["openbox", "--sm-disable"], "openbox.log")
        xsession.wait_for("openbox to manage the screen", lambda: xsession.openbox_ready(self.x.env),
                          WAIT, describe=lambda: self.x.log("openbox.log"))

    def grab(self):
        done = subprocess.run(["import", "-window", "root", "ppm:-"], env=self.x.env,
                              capture_output=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failure("import -window root failed: " + done.stderr.decode(errors="replace"))
        return Screenshot(done.stdout)

    def active_box(self, process):
        """The active window, once it is a box of process's with its frame drawn."""
        if process.poll() is not None:
            raise Failure(f"the helper ended with status {process.returncode}")
        active = self.run("xdotool", "getactivewindow").stdout.strip()
        if not active or self.run("xdotool", "getwindowpid", active).stdout.strip() != str(
                process.pid):
            return None
        extents = self.run("xprop", "-id", active, "_NET_FRAME_EXTENTS").stdout
        match = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", extents)
        return (int(active), tuple(int(v) for v in match.groups())) if match else None

    def client(self, window):
        done = self.run("xwininfo", "-id", str(window))

        def field(label):
            return int(re.search(rf"^\s*{label}:\s*(-?\d+)", done.stdout, re.M).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))


def title_text(shot, client, extents):
    """The ink of the title's text in the title bar: the run of light pixel columns (the
    theme's white label text) holding the most ink, as (width, set of (dx, dy))."""
    x, y, w, _ = client
    left, right, top, _ = extents
    columns = []
    for cx in range(x - left, x + w + right):
        ink = [cy for cy in range(y - top, y) if min(shot.pixel(cx, cy)) >= 200]
        columns.append(ink)
    runs, start, blank = [], None, 0
    for i, ink in enumerate(columns + [[]] * GAP):
        if ink:
            if start is None:
                start = i
            blank, end = 0, i
        elif start is not None:
            blank += 1
            if blank >= GAP:
                runs.append((start, end))
                start = None
    if not runs:
        return 0, frozenset()
    start, end = max(runs, key=lambda r: sum(len(columns[i]) for i in range(r[0], r[1] + 1)))
    return end - start + 1, frozenset((i - start, cy - (y - top))
                                      for i in range(start, end + 1) for cy in columns[i])


def show_box(d, helper, locale, which, shot_dir):
    """Shows the helper's box, answers the praise it shows, its caption's ink and its width."""
    d.x.env["LANG"] = f"{locale}.UTF-8"
    process = d.x.start([helper] + ([which] if which == "widest" else []),
                        f"helper-{locale}-{which}.log", stdout=subprocess.PIPE)
    try:
        window, extents = xsession.wait_for(f"the {which} praise box in {locale}",
                                            lambda: d.active_box(process), DRAWN,
                                            describe=lambda: d.x.log(
                                                f"helper-{locale}-{which}.log"))
        praise = process.stdout.readline().decode().strip()
        # The box is active before openbox has put it in its place and drawn its frame: its
        # place and its title's ink, read again at each grab, once neither changes any more.
        seen = []

        def settled():
            client = d.client(window)
            shot = d.grab()
            seen.append((shot, client, title_text(shot, client, extents)))
            return (len(seen) > 1 and seen[-1][1:] == seen[-2][1:] and seen[-1][2][0] > 0
                    and d.client(window) == client)

        xsession.wait_for(f"the {which} box's title bar to be drawn", settled, DRAWN,
                          describe=lambda: f"last seen at {seen[-1][1]} with "
                          f"{seen[-1][2][0]} px of title text" if seen else "no grab")
        shot, client, text = seen[-1]
        shot.save_png(os.path.join(shot_dir, f"{locale}-{which}.png"))
        d.run("xdotool", "key", "Return")
        process.wait(timeout=DRAWN)
        return praise, text, client[2], extents
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def check(helper, linguas, translations):
    shot_dir = os.path.abspath("screenshots-box-captions")
    shutil.rmtree(shot_dir, ignore_errors=True)
    os.makedirs(shot_dir)
    d = Desktop()
    cut = []
    try:
        d.start()
        # A caption shared by languages ("Information") is drawn whole once.
        whole_captions = {}
        for code, locale, caption in languages(linguas, translations):
            if caption not in whole_captions:
                whole_captions[caption] = show_box(d, helper, locale, "widest", shot_dir)
            _, whole, wide, _ = whole_captions[caption]
            praise, shown, narrow, frame = show_box(d, helper, locale, "narrowest", shot_dir)
            print(f"{code} ({locale}): {praise!r} in a box {narrow} px wide (frame {frame}); its "
                  f"title's text {shown[0]} px, {whole[0]} px in the box {wide} px wide",
                  flush=True)
            if shown != whole:
                cut.append(f"{code} ({praise!r}: {shown[0]} px of title text, not {whole[0]})")
    finally:
        d.x.stop()
    if cut:
        raise Failure(f"caption cut in the box of {', '.join(cut)}; screenshots in {shot_dir}")
    return f"every caption whole; screenshots in {shot_dir}"


def main(argv):
    return xsession.main(argv, ["HELPER", "LINGUAS", "TRANSLATIONS_DIR"], check,
                         tools=("Xvfb", "xdotool", "xwininfo", "xprop", "import", "openbox"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
