#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven through its DevTools protocol, and the folder it is shown from.

A Browser is Debian's chromium with a profile of its own in a temporary folder, started with
--remote-debugging-port=0 (it writes the port it took into the profile), and ended, its whole
process group, when the Browser is closed. A Page is one tab: commands, the events they cause,
real input (Input domain), screenshots and the accessibility tree. A Site serves a folder on
the loopback, on a port of its own, as a school's web server would."""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import signal
import socketserver
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

WAIT = 20.0  # seconds any one thing may take


class Failure(Exception):
    pass


def wait_until(what, probe, timeout=WAIT, interval=0.05):
    """The probe's first true answer; a Failure naming what was awaited after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"waited {timeout:.0f} s for {what}")
        time.sleep(interval)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # A school's server revalidates; the tests' cold start must not be a cached one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class Site:
    """The folder served on 127.0.0.1 (a secure context, as https is: service workers run)."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        socketserver.TCPServer.allow_reuse_address = True
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def chromium_program():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Browser:
    def __init__(self, extra_args=()):
        program = chromium_program()
        if program is None:
            raise Failure("chromium is not installed (scripts/install-deps web)")
        self.profile = tempfile.mkdtemp(prefix="gridwise-chromium-")
        args = [program, "--headless", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-default-browser-check", "--mute-audio",
                "--force-renderer-accessibility", "--remote-debugging-port=0",
                "--hide-scrollbars", "--force-color-profile=srgb",
                f"--user-data-dir={self.profile}", *extra_args, "about:blank"]
        # Chromium's sandbox refuses to run as root; anyone else keeps it.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, start_new_session=True)
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def port():
            if self.process.poll() is not None:
                raise Failure(f"chromium ended at start-up with status {self.process.returncode}")
            try:
                with open(port_file) as f:
                    return f.readline().strip()
            except OSError:
                return None

        self.port = wait_until("chromium's DevTools port", port)

    def http(self, path, method="GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=WAIT) as reply:
            return json.loads(reply.read())

    def new_page(self):
        target = self.http("/json/new?about:blank", method="PUT")
        return Page(target["webSocketDebuggerUrl"])

    def close(self):
        """Ends chromium and every process it started, and removes its profile."""
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
                self.process.wait(timeout=10)
            except (subprocess.TimeoutExpired, ProcessLookupError):
                pass
        # Its other processes (renderers, GPU, zygotes) go with it; none is left.
        end = time.monotonic() + 5
        while time.monotonic() < end:
            try:
                os.killpg(self.process.pid, 0)
            except ProcessLookupError:
                break
            time.sleep(0.05)
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=WAIT, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def _receive(self):
        message = json.loads(self.ws.recv())
        if "id" not in message:
            self.events.append(message)
        return message

    def send(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == ident:
                if "error" in message:
                    raise Failure(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})

    def pump(self, seconds=0.0):
        """Takes in the events that came, waiting up to seconds for more."""
        end = time.monotonic() + seconds
        while True:
            self.ws.settimeout(max(0.01, end - time.monotonic()))
            try:
                self._receive()
            except websocket.WebSocketTimeoutException:
                break
            finally:
                self.ws.settimeout(WAIT)
            if time.monotonic() >= end:
                break

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')} "
                          f"{result['exceptionDetails'].get('exception', {}).get('description')}")
        return result["result"].get("value")

    def wait_for(self, what, expression, timeout=WAIT):
        return wait_until(what, lambda: self.evaluate(expression), timeout)

    # ---- input, as the browser gets it from a person ----------------------------------------

    KEYS = {"Tab": ("Tab", 9), "Return": ("Enter", 13), "Escape": ("Escape", 27),
            "space": (" ", 32), "BackSpace": ("Backspace", 8), "Down": ("ArrowDown", 40),
            "Up": ("ArrowUp", 38)}
    CODES = {"Tab": "Tab", "Enter": "Enter", "Escape": "Escape", " ": "Space",
             "Backspace": "Backspace", "ArrowDown": "ArrowDown", "ArrowUp": "ArrowUp"}

    def key(self, name):
        """A key by its xdotool name, "shift+Tab" with Shift held."""
        modifiers = 0
        if name.startswith("shift+"):
            modifiers, name = 8, name.removeprefix("shift+")
        key, code = self.KEYS[name]
        text = {"Return": "\r", "space": " "}.get(name)
        down = dict(type="keyDown" if text else "rawKeyDown", key=key,
                    code=self.CODES[key], windowsVirtualKeyCode=code, modifiers=modifiers)
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=self.CODES[key],
                  windowsVirtualKeyCode=code, modifiers=modifiers)

    def type(self, text):
        for ch in text:
            code = ord(ch.upper()) if ch.isalnum() else ord(ch)
            key_code = f"Digit{ch}" if ch.isdigit() else f"Key{ch.upper()}"
            self.send("Input.dispatchKeyEvent", type="keyDown", key=ch, code=key_code, text=ch,
                      windowsVirtualKeyCode=code)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=ch, code=key_code,
                      windowsVirtualKeyCode=code)

    def click(self, x, y):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  buttons=1, clickCount=1)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  buttons=0, clickCount=1)

    def tap(self, x, y):
        point = [{"x": x, "y": y, "radiusX": 2, "radiusY": 2, "force": 1, "id": 1}]
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    # ---- what a person sees -----------------------------------------------------------------

    def screenshot(self):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        return Png(base64.b64decode(data))


class Png:
    """A screenshot: its PNG data and its pixels."""

    def __init__(self, data):
        self.data = data
        self.image = Image.open(io.BytesIO(data)).convert("RGB")
        self.width, self.height = self.image.size

    def pixel(self, x, y):
        return self.image.getpixel((x, y))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.data)
