#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's captions under a window manager (openbox, its own default theme), at the
window's stored width, in the desktop's fonts: in every language of po/LINGUAS, the caption it
starts with and the three a chosen mode gives are drawn in its title bar exactly as a window
with room to spare draws them: nothing cut, no ellipsis. The English captions are the program's
own and are reported, not judged: two of them are longer than the bar.

Usage: window_caption_test.py PROGRAM HELPER LINGUAS TRANSLATIONS_DIR
Screenshots of a failure are kept in ./screenshots-window-captions of the working directory.
"""

import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from box_caption_test import DRAWN, Desktop, languages  # noqa: E402
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

# The mode captions in the order the keys below choose them, after the one the window starts
# with: Down twice from multiplication, then Up twice.
STORED = ("TfrmGridwise", " Wizzo's Numberthon - In MULTIPLICATION Mode")
MODES = [("DrillModes", "Wizzy's Numberthon - In ADDITION Mode"),
         ("DrillModes", "Wizzlands' Numberthon - In SUBTRACTION Mode: Column - Row"),
         ("DrillModes", "Wizzy's Numberthon - In ADDITION Mode"),
         ("DrillModes", "Wizzbean's Numberthon - In MULTIPLICATION Mode")]
KEYS = ["Down", "Down", "Up", "Up"]
# The window with room to spare, on a screen wide enough for it.
SCREEN = (1600, 900)
ROOMY = 1500


def title_text(shot, client, extents):
    """The ink of the title's text: the light pixels (the theme's white label text) of the title
    bar between the window's icon and its three buttons, each about as wide as the bar is high,
    as (width, set of (dx, dy)) from the leftmost. Words apart and the ellipsis of a cut caption
    are all in it."""
    x, y, w, _ = client
    left, right, top, bottom = extents
    bar = top - bottom
    ink = [(cx, cy) for cx in range(x - left + bar + 2, x + w + right - 3 * bar - 2)
           for cy in range(y - top, y) if min(shot.pixel(cx, cy)) >= 200]
    if not ink:
        return 0, frozenset()
    first = min(cx for cx, _ in ink)
    return (max(cx for cx, _ in ink) - first + 1,
            frozenset((cx - first, cy - (y - top)) for cx, cy in ink))


def captions(translations, code):
    """The language's caption for each of STORED and MODES, the English text for English."""
    if code == "en":
        return [source for _, source in [STORED] + MODES]
    root = ET.parse(os.path.join(translations, f"gridwise_{code}.ts")).getroot()
    found = {(c.findtext("name"), m.findtext("source")): m.findtext("translation")
             for c in root.iter("context") for m in c.iter("message")}
    return [found[key] for key in [STORED] + MODES]


class Captions(Desktop):
    def start(self):
        self.x.start_display(*SCREEN)
        self.x.start(["openbox", "--sm-disable"], "openbox.log")
        xsession.wait_for("openbox to manage the screen", lambda: xsession.openbox_ready(self.x.env),
                          DRAWN, describe=lambda: self.x.log("openbox.log"))

    def name(self, window):
        done = subprocess.run(["xdotool", "getwindowname", str(window)], env=self.x.env,
                              capture_output=True, timeout=DRAWN)
        return done.stdout.decode(errors="replace").removesuffix("\n")

    def settled_title(self, window, extents, caption, label):
        """The title's ink once the window bears caption, is active and neither its place nor
        its title's ink changes between two grabs, with its width and that grab."""
        seen = []

        def settled():
            if self.name(window) != caption:
                return False
            if self.run("xdotool", "getactivewindow").stdout.strip() != str(window):
                self.run("xdotool", "windowactivate", str(window))
                return False
            client = self.client(window)
            shot = self.grab()
            seen.append((shot, client, title_text(shot, client, extents)))
            return (len(seen) > 1 and seen[-1][1:] == seen[-2][1:] and seen[-1][2][0] > 0
                    and self.client(window) == client)

        xsession.wait_for(f"the title bar of {label} to show {caption!r}", settled, DRAWN,
                          describe=lambda: f"its name {self.name(window)!r}; last seen at "
                          f"{seen[-1][1]} with {seen[-1][2][0]} px of title text" if seen
                          else f"its name {self.name(window)!r}, no grab")
        shot, client, text = seen[-1]
        return text, client[2], shot


def window_of(d, process, what, log):
    """process's window once it is active with its frame drawn. A window mapped while openbox
    still takes over the screen is managed but not activated, so one that shows and is not
    active is activated here."""
    def windows():
        return d.run("xdotool", "search", "--onlyvisible", "--pid", str(process.pid)).stdout.split()

    def active():
        found = d.active_box(process)
        if found is None:
            for window in windows():
                d.run("xdotool", "windowactivate", window)
        return found

    return xsession.wait_for(what, active, DRAWN, describe=lambda: (
        f"its windows {windows()}, the active one "
        f"{d.run('xdotool', 'getactivewindow').stdout.strip() or 'none'}; {d.x.log(log)}"))


def check(program, helper, linguas, translations):
    shot_dir = os.path.abspath("screenshots-window-captions")
    shutil.rmtree(shot_dir, ignore_errors=True)
    os.makedirs(shot_dir)
    d = Captions()
    cut, english = [], []
    try:
        d.start()
        roomy = d.x.start([helper, str(ROOMY)], "helper.log", stdin=subprocess.PIPE)
        roomy_window, roomy_extents = window_of(d, roomy, "the roomy window", "helper.log")
        for code, locale, _ in languages(linguas, translations):
            d.x.env["LANG"] = f"{locale}.UTF-8"
            log = f"gridwise-{code}.log"
            process = d.x.start([program], log)
            shown = []
            try:
                window, extents = window_of(d, process, f"the main window in {locale}", log)
                expected = captions(translations, code)
                for i, caption in enumerate(expected):
                    if i > 0:
                        d.run("xdotool", "key", "shift+Tab", KEYS[i - 1])
                    shown.append(d.settled_title(window, extents, caption,
                                                 f"the main window in {locale}"))
            finally:
                process.terminate()
                process.wait(timeout=DRAWN)
            for i, caption in enumerate(expected):
                if caption in expected[:i]:
                    continue
                roomy.stdin.write(caption.encode() + b"\n")
                roomy.stdin.flush()
                whole, _, whole_shot = d.settled_title(roomy_window, roomy_extents, caption,
                                                       "the roomy window")
                text, width, shot = shown[i]
                print(f"{code} ({locale}): {caption!r}: {text[0]} px of title text in a window "
                      f"{width} px wide, {whole[0]} px with room to spare", flush=True)
                if text != whole:
                    (english if code == "en" else cut).append(f"{code} {caption!r}")
                    shot.save_png(os.path.join(shot_dir, f"{code}-{i}.png"))
                    whole_shot.save_png(os.path.join(shot_dir, f"{code}-{i}-whole.png"))
        roomy.stdin.close()
        roomy.wait(timeout=DRAWN)
    finally:
        d.x.stop()
    if cut:
        raise Failure(f"caption cut in the title bar: {', '.join(cut)}; screenshots in {shot_dir}")
    return ("every translated caption whole" +
            (f"; the program's own English cut: {', '.join(english)}" if english else ""))


# The scripts' faces the desktop's font set must have (fonts-noto-core, fonts-noto-cjk).
FONTS = ("/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")


def main(argv):
    missing = [font for font in FONTS if not os.path.exists(font)]
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)} (fonts-noto-core, fonts-noto-cjk; "
              "scripts/install-deps test brings them)")
        return xsession.SKIP
    return xsession.main(argv, ["PROGRAM", "HELPER", "LINGUAS", "TRANSLATIONS_DIR"], check,
                         tools=("Xvfb", "xdotool", "xwininfo", "xprop", "import", "openbox"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
