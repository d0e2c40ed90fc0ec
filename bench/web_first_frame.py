#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build's first frame against the same window built for the browser: each page
served from the loopback, loaded in headless Chromium, timed from the navigation to the first
screenshot that shows the window drawn (the toolkit's desktop around it, its top-left box
white). Cold: a fresh profile for each load; warm: the same page loaded again in the same
profile, once the first visit's own work is done (its service worker, registered after the
window is drawn, installed). Both pages are alike (the same page, manifest and kind of service
worker around a different program) and neither load uses its service worker, so both come
from the browser's HTTP cache the same way.

    web_first_frame.py TREE [--runs N]

prints the medians as JSON; run_bench.py calls measure()."""

import argparse
import base64
import io
import json
import os
import statistics
import sys
import time

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
import chromium  # noqa: E402  (the suite's Chromium, its page and its web server)

SCREEN_W, SCREEN_H = 1024, 768
CLIENT_W, CLIENT_H, BORDER = 428, 245, 4  # the window, and the toolkit's frame in a browser
TITLE_H = 22  # the frame's title bar, at scale 1


def folders(tree):
    """The two pages make web leaves: build/web/ and the same window's, or None."""
    ours = os.path.join(tree, "build", "web")
    same = os.path.join(tree, "build", "wasm", "same-window-site")
    if all(os.path.isfile(os.path.join(f, "index.html")) for f in (ours, same)):
        return ours, same
    return None


def drawn(page):
    """Whether the window is on the screen: the desktop's colour outside it (the page is white
    until the toolkit draws) and white inside its top-left box."""
    left = (SCREEN_W - CLIENT_W - 2 * BORDER) // 2 + BORDER
    top = (SCREEN_H - CLIENT_H - 2 * BORDER - TITLE_H) // 2 + BORDER + TITLE_H
    try:
        shot = page.send("Page.captureScreenshot", format="png",
                         clip={"x": 0, "y": 0, "width": left + 70, "height": top + 40, "scale": 1})
    except chromium.Failure:  # the new page not yet there to be taken
        return False
    image = Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")
    desktop = image.getpixel((5, 5))
    inside = image.getpixel((left + 28 + 31, top + 16 + 10))
    return desktop != (255, 255, 255) and inside == (255, 255, 255)


def first_frame(page, url):
    page.send("Page.navigate", url="about:blank")
    start = time.monotonic()
    page.send("Page.navigate", url=url)
    deadline = start + 60
    while not drawn(page):
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: no window drawn within 60 s")
    return (time.monotonic() - start) * 1000


WORKER_STATE = ("navigator.serviceWorker.getRegistration().then(r => r === undefined ? 'none' : "
                "r.installing || r.waiting ? 'installing' : r.active ? 'active' : 'none')")


def settle(page):
    """Waits until the first visit's own work is done, as it is before a pupil comes back: the
    service worker the page registers once its window is drawn (within a few frames of it)
    installed and active. A page that registers none is settled a second after its frame."""
    quiet = time.monotonic() + 1.0
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        state = page.evaluate(WORKER_STATE)
        if state == "active" or (state == "none" and time.monotonic() > quiet):
            return
        time.sleep(0.05)
    raise RuntimeError("the first visit's service worker not active within 60 s")


def open_page(browser):
    page = browser.new_page()
    page.send("Page.enable")
    page.send("Network.enable")
    page.send("Network.setBypassServiceWorker", bypass=True)
    page.send("Emulation.setDeviceMetricsOverride", width=SCREEN_W, height=SCREEN_H,
              deviceScaleFactor=1, mobile=False)
    return page


def measure(tree, runs):
    """{(kind, "ours"|"same"): [ms...]} for kind cold and warm; None when not built."""
    pages = folders(tree)
    if pages is None or chromium.chromium_program() is None:
        return None
    sites = {name: chromium.Site(folder) for name, folder in zip(("ours", "same"), pages)}
    times = {(kind, name): [] for kind in ("cold", "warm") for name in sites}
    try:
        for _ in range(runs):
            for name, site in sites.items():  # alternately, so a drift of the machine hits both
                with chromium.Browser() as browser:
                    page = open_page(browser)
                    times[("cold", name)].append(first_frame(page, site.url))
                    settle(page)
                    times[("warm", name)].append(first_frame(page, site.url))
    finally:
        for site in sites.values():
            site.close()
    return times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tree")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    times = measure(os.path.abspath(args.tree), args.runs)
    if times is None:
        print("not built (make web)", file=sys.stderr)
        return 77
    print(json.dumps({f"{kind} {name}": round(statistics.median(values), 1)
                      for (kind, name), values in times.items()}, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
