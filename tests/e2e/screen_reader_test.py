#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a blind pupil hears it: the desktop's screen reader, Orca, runs against the
real window on a desktop of the test's own, and every utterance is read from Orca's debug log.

Usage: screen_reader_test.py PROGRAM

The desktop: Xvfb with openbox (windows activated as on a desktop), a session bus and the
accessibility bus, a speech server whose synthesizer and sound device are null ones (no sound
card needed, nothing ever blocks on one), a private HOME, and Orca, whose debug log is a
terminal of the test's own so that Orca writes it a line at a time (to a file it writes it in
blocks, and the last utterances would only be there once Orca had exited).

What is heard, in English: at start the window's title and the first box ("0 times 0"); the
window's new size as Ctrl+Plus and Ctrl+0 scale it ("Size 125%"), which the window then has; on
Tab
the next box along the row; the mode box's text once; after a mode change the new caption, which
names the mode, once, then the boxes' names in the new mode ("0 plus 0"); a right answer's
praise, a wrong one's "Please try again." and a non-number's error each once, between the box's
title and its OK button; back in a box holding an answer, the answer once; back in the box after
a refused answer, what the pupil had typed, whole, and selected once, after its name (not
before the error's box too); back in a box answered right, "right" after its answer, which the
mode change takes away with the answer. The program started again while Orca runs:
its title again. In German, and in Russian, Arabic (written right to left) and Japanese: the
title, the boxes' names in the language, as its catalogue has them, and a message once (in
German also a right answer's box in the catalogue's word for it); in the
last three the wrong answer's message as the catalogue words it.

Orca refuses to start while another process of its user is named "orca" (it looks with pgrep,
machine-wide), so it runs in a process namespace of its own (unshare), where it sees only
itself: another Orca of the same user, a desktop's or another test run's, changes nothing.

Exits 77 (a skip) where Orca or the speech server is not installed, or where another Orca of
this user runs and this machine allows no process namespace of the test's own; the skip says
which Orca it found and why the namespace could not be made.
"""

import os
import re
import select
import shutil
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402
from catalogues import translated as translation  # noqa: E402

WAIT = 30.0  # seconds for any one thing: Orca on a loaded machine takes its time
TOOLS = ("Xvfb", "xdotool", "openbox", "dbus-daemon", "orca", "speech-dispatcher")
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# One utterance as Orca logs it: the text in quotes, then perhaps the voice, then the voice's
# settings ({...}), which hold quotes of their own.
# Languages heard beyond German: a locale and its catalogue.
LANGUAGES = (("ru_RU", "ru"), ("ar_EG", "ar"), ("ja_JP", "ja"))

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{[^{}]*\}\s*$")


# Orca's own process namespace: user and process ids, and a /proc of its own for pgrep to read;
# killed with the unshare that made it. The user stays the user outside (the buses check it).
OWN_PROCESSES = ["unshare", "--map-current-user", "--pid", "--fork", "--kill-child",
                 "--mount-proc", "--"]


def own_processes_unavailable():
    """Why Orca cannot run in a process namespace of its own here, or None when it can."""
    if shutil.which("unshare") is None:
        return "unshare (util-linux) is not installed"
    done = subprocess.run([*OWN_PROCESSES, "true"], capture_output=True, text=True)
    if done.returncode != 0:
        return f"{' '.join(OWN_PROCESSES[:-1])} failed: {done.stderr.strip() or done.returncode}"
    return None


def other_orcas():
    """The other Orcas of this user as Orca itself finds them: pid and command line each."""
    found = []
    pids = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                          text=True).stdout.split()
    for pid in pids:
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            command = ""
        command = command or "(ended, or no command line)"
        found.append(f"pid {pid}: {command}")
    return found


class OrcaLog:
    """Orca's debug log, read as Orca writes it from the terminal it was given."""

    def __init__(self, path):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)  # lines as written, no carriage returns added
        self.terminal = os.ttyname(self.slave)
        self.file = open(path, "wb")
        self.lines = []
        self.lock = threading.Lock()
        self.done = threading.Event()
        self.partial = b""
        # Read at once and always: a terminal holds only a few kilobytes, and Orca would stall.
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while not self.done.is_set():
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if not ready:
                continue
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # every writer gone
                break
            self.file.write(chunk)
            *complete, self.partial = (self.partial + chunk).split(b"\n")
            with self.lock:
                self.lines.extend(line.decode(errors="replace") for line in complete)

    def utterances(self):
        with self.lock:
            lines = list(self.lines)
        return [m.group(1) for m in map(UTTERANCE.search, lines) if m]

    def close(self):
        self.done.set()
        self.reader.join(timeout=5)
        self.file.close()
        os.close(self.master)
        os.close(self.slave)


class Desktop(xsession.XSession):
    def __init__(self):
        super().__init__("gridwise-orca-", WAIT)
        self.own_processes = own_processes_unavailable() is None
        self.orca = None
        self.log_of_orca = None
        self.app = None

    def run(self, *argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=WAIT)

    def key(self, *keys):
        done = self.run("xdotool", "key", "--delay", "80", *keys)
        if done.returncode != 0:
            raise Failure(f"xdotool key {' '.join(keys)}: {done.stderr.strip()}")

    def type(self, text):
        self.run("xdotool", "type", "--delay", "80", text)

    def start_desktop(self):
        self.start_display(1280, 1024)
        home = os.path.join(self.dir, "home")
        os.makedirs(home)
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        GSETTINGS_BACKEND="memory",  # Orca's settings never reach the user's
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.start(["openbox", "--sm-disable"], "openbox.log")
        xsession.wait_for("openbox to manage the screen", lambda: xsession.openbox_ready(self.env),
                          WAIT, describe=lambda: self.log("openbox.log"))
        address = self.read_line_from(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus.log")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], "atspi.log")

    def start_speech_server(self):
        # A synthesizer that says nothing, on ALSA's null device: the speech server answers
        # as it would with a voice, on a machine without a sound card.
        config = os.path.join(self.dir, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "silent" "sd_generic" "silent.conf"\n'
                    'DefaultModule silent\n'
                    'AudioOutputMethod "alsa"\n'
                    'AudioALSADevice "null"\n')
        with open(os.path.join(config, "modules", "silent.conf"), "w") as f:
            f.write('GenericExecuteSynth "true"\n'
                    'AddVoice "en" "MALE1" "silent"\n')
        socket = os.path.join(self.dir, "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--communication-method", "unix_socket", "--socket-path", socket,
                    "--log-dir", self.dir], "speechd.log")
        xsession.wait_for("the speech server's socket", lambda: os.path.exists(socket), WAIT,
                          describe=lambda: self.log("speechd.log"))
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"

    def start_orca(self):
        prefs = os.path.join(self.dir, "orca")
        os.makedirs(prefs)
        # Kept in the working directory, for a look after a failure.
        self.log_of_orca = OrcaLog(os.path.abspath("orca-debug.log"))
        command = ["orca", "--user-prefs", prefs, "--disable", "braille", "--debug-file",
                   self.log_of_orca.terminal]
        if self.own_processes:
            command = [*OWN_PROCESSES, *command]
        self.orca = self.start(command, "orca.log")
        # It greets the pupil once it listens.
        self.wait_for_utterance("Orca to start", 0, lambda said: said)

    def stop_orca(self):
        if self.orca is None or self.orca.poll() is not None:
            return
        self.orca.terminate()
        # Orca takes the signal when it next runs, on an event: a key press makes one.
        self.run("xdotool", "key", "shift")
        try:
            self.orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass  # stop() ends it

    def start_program(self, program, lang):
        if self.app is not None:
            self.app.terminate()
            self.app.wait(timeout=WAIT)
        self.env["LANG"] = lang
        try:
            self.app = self.start([program], f"program-{lang}.log")
        finally:
            self.env["LANG"] = "C.UTF-8"  # Orca's own speech stays English

    def close_program(self):
        """Closes the window as the pupil does, Alt+F4, and waits for the program to end."""
        self.key("alt+F4")
        try:
            status = self.app.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Alt+F4") from None
        if status != 0:
            raise Failure(f"the program ended with status {status} after Alt+F4")
        self.app = None

    def window_title(self):
        def title():
            if self.app.poll() is not None:
                raise Failure(f"the program ended with status {self.app.returncode}")
            ids = self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid),
                           "--name", ".").stdout.split()
            names = [self.run("xdotool", "getwindowname", i).stdout.rstrip("\n") for i in ids]
            return next((n for n in names if n.strip()), None)

        return xsession.wait_for("the program's window", title, WAIT)

    def window_size(self):
        """The size of the program's window with a title, as the X server has it."""
        ids = self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid),
                       "--name", ".").stdout.split()
        for window in ids:
            shell = self.run("xdotool", "getwindowgeometry", "--shell", window).stdout
            values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
            if "WIDTH" in values:
                return int(values["WIDTH"]), int(values["HEIGHT"])
        raise Failure("the program's window has no size")

    # ---- what is heard ------------------------------------------------------------------

    def heard(self):
        return self.log_of_orca.utterances()

    def wait_for_utterance(self, what, since, probe):
        """Waits for an utterance after the first `since` that probe accepts; answers its index."""
        def found():
            for i, said in enumerate(self.heard()[since:], since):
                if probe(said):
                    return i + 1  # true even for the first
            if self.orca.poll() is not None:
                raise Failure(f"Orca ended with status {self.orca.returncode}: "
                              + self.log("orca.log"))
            return None

        try:
            return xsession.wait_for(f"Orca to say {what}", found, WAIT) - 1
        except Failure as failure:
            raise Failure(f"{failure}; heard since: {self.heard()[since:]}") from None

    def box_read(self, since, name):
        """Waits for a box to be read by its name; answers where."""
        return self.wait_for_utterance(f"'{name} text.'", since, lambda said: said == f"{name} text.")

    def answer(self, text):
        """Types an answer and leaves the box by Tab: what its message box said between its
        title and its button, and where the button was said."""
        mark = len(self.heard())
        self.type(text)
        self.key("Tab")
        return self.message_box_read(mark)

    def close_box(self, button, box):
        """OK: where the box named `box` was read after it, the focus back in the form."""
        self.key("Return")
        return self.box_read(button, box)

    def typed_text_read(self, box, typed):
        """After a box's name: the box's text, the first word of what is said next."""
        said = self.wait_for_utterance("what is in the box", box + 1, lambda said: said)
        heard = self.heard()[said]
        print(f"back in the box: {self.heard()[box:said + 1]}")
        if heard.split(" ")[0] != typed:
            raise Failure(f"back in the box holding {typed!r}, heard {heard!r}")

    def message_box_read(self, since):
        """Waits for a message box to be read, up to its OK button; answers what was said
        between its title ("alert ...") and the button, and where the button was said."""
        button = self.wait_for_utterance("a message box's button", since,
                                         lambda said: said.endswith("push button."))
        heard = self.heard()
        title = max((i for i in range(since, button) if heard[i].startswith("alert ")),
                    default=None)
        if title is None:
            raise Failure(f"no alert announced before its button: {heard[since:button + 1]}")
        return heard[title + 1:button], button


def said_once(what, heard, probe):
    """Exactly one of the utterances heard is one probe accepts."""
    matching = [said for said in heard if probe(said)]
    if len(matching) != 1:
        raise Failure(f"{what}: heard {len(matching)} times in {heard}, expected once")


def start_heard(desktop, program, lang, first_box):
    """Starts the program: its window's title is said, then the first box by its name."""
    mark = len(desktop.heard())
    desktop.start_program(program, lang)
    title = desktop.window_title().strip()
    first = desktop.box_read(mark, first_box)
    heard = desktop.heard()[mark:first + 1]
    if not any(title in said for said in heard):
        raise Failure(f"the title {title!r} was not said before the first box: {heard}")
    print(f"start: {heard}")


def check_once(what, between, expected=None):
    """The message box's text said once: one utterance between its title and its button."""
    print(f"heard in the box: {between}")
    if len(between) != 1:
        raise Failure(f"{what}: heard {between}, expected the message once")
    if expected is not None and between[0] != expected:
        raise Failure(f"{what}: heard {between[0]!r}, expected {expected!r}")
    return between[0]


def skip_unless_orca_can_start():
    if not os.path.exists(AT_SPI_BUS_LAUNCHER):
        print(f"SKIP: not installed: at-spi2-core ({AT_SPI_BUS_LAUNCHER})")
        sys.exit(xsession.SKIP)
    why_not = own_processes_unavailable()
    if why_not is None:
        return
    others = other_orcas()
    if others:
        print(f"SKIP: Orca refuses to start beside another Orca of this user ({'; '.join(others)}),"
              f" and it cannot run apart from it: {why_not}")
        sys.exit(xsession.SKIP)
    print(f"note: Orca runs beside this user's other processes ({why_not})", flush=True)


def run(program):
    skip_unless_orca_can_start()
    desktop = Desktop()
    try:
        desktop.start_desktop()
        desktop.start_speech_server()
        desktop.start_orca()

        # At start: the window's title, then the box that has the focus: column 0, row 0.
        start_heard(desktop, program, "C.UTF-8", "0 times 0")

        # Ctrl+Plus: the whole window a step larger, its new size said; Ctrl+0: its own size
        # again, said too.
        for keys, percent, size in (("ctrl+plus", 125, (535, 306)), ("ctrl+0", 100, (428, 245))):
            mark = len(desktop.heard())
            desktop.key(keys)
            desktop.wait_for_utterance(f"the size {percent}%", mark,
                                       lambda said, p=percent: said.rstrip(".") == f"Size {p}%")
            xsession.wait_for(f"the window at {size}", lambda s=size: desktop.window_size() == s,
                              WAIT, describe=lambda: f"{desktop.window_size()}")
            print(f"{keys}: {desktop.heard()[mark:]}, {desktop.window_size()}")

        # Tab: the next box along the row. Shift+Tab from the first box: the mode box, where
        # Down picks the next mode and the focus goes back to the first box, named in it.
        mark = len(desktop.heard())
        desktop.key("Tab")
        desktop.box_read(mark, "1 times 0")
        mark = len(desktop.heard())
        desktop.key("shift+Tab")
        desktop.box_read(mark, "0 times 0")
        mark = len(desktop.heard())
        desktop.key("shift+Tab")
        combo = desktop.wait_for_utterance("the mode box", mark, lambda said: "combo box" in said)
        # Its text, once: as its value after its name, not also as a selection before it.
        text = desktop.wait_for_utterance("the mode box's text", combo + 1,
                                          lambda said: "Multiplication" in said)
        said_once("the mode box's text", desktop.heard()[mark:text + 1],
                  lambda said: "Multiplication" in said)
        print(f"the mode box: {desktop.heard()[mark:text + 1]}")
        mark = len(desktop.heard())
        desktop.key("Down")
        first = desktop.box_read(mark, "0 plus 0")
        # The new caption, naming the mode, once, before the box the focus went to.
        addition = "Wizzy's Numberthon - In ADDITION Mode"
        said_once("the new caption", desktop.heard()[mark:first], lambda said: addition in said)
        print(f"mode change: {desktop.heard()[mark:first + 1]}")
        print("names: '1 times 0' after Tab, '0 plus 0' after the mode change")

        # A right answer: praise, once. Then the next box.
        between, button = desktop.answer("0")
        praise = check_once("the praise", between)
        if praise == "Please try again.":
            raise Failure("a right answer was told to try again")
        desktop.close_box(button, "1 plus 0")

        # Back in the box answered: its name, then the answer once, selected; leaving it
        # again praises again.
        mark = len(desktop.heard())
        desktop.key("shift+Tab")
        name = desktop.box_read(mark, "0 plus 0")
        answer = desktop.wait_for_utterance("the answer in the box", name + 1,
                                            lambda said: said.split(" ")[0] == "0")
        said_once("the answer of the box entered again", desktop.heard()[mark:answer + 1],
                  lambda said: said.split(" ")[0] == "0" and "plus" not in said)
        # And that it was answered right, which its colour shows, in words after the answer.
        right = desktop.wait_for_utterance("'right'", answer + 1, lambda said: "right" in said)
        said_once("the box's verdict", desktop.heard()[mark:right + 1],
                  lambda said: said.rstrip(".") == "right")
        print(f"back in the answered box: {desktop.heard()[mark:right + 1]}")
        mark = len(desktop.heard())
        desktop.key("Tab")
        _, button = desktop.message_box_read(mark)
        desktop.close_box(button, "1 plus 0")

        # A wrong answer: "Please try again." once; back in the box, what the pupil typed,
        # all of it (selected, ready to be typed over).
        between, button = desktop.answer("17")
        check_once("the wrong answer's box", between, "Please try again.")
        desktop.typed_text_read(desktop.close_box(button, "1 plus 0"), "17")

        # Not a number: the error, once; back in the box, the text again, selected: once,
        # after the box's name, not also before the error's box.
        mark = len(desktop.heard())
        between, button = desktop.answer("x")
        check_once("the error's box", between, "'x' is not a valid integer value.")
        back = desktop.close_box(button, "1 plus 0")
        desktop.typed_text_read(back, "x")
        # (Orca says a selection as "x selected." or as "x" and then "selected".)
        said_once("the refused text's selection", desktop.heard()[mark:back + 2],
                  lambda said: said.rstrip(".").split(" ")[-1] == "selected")
        print(f"the refused text: {desktop.heard()[mark:back + 2]}")

        # A mode change empties the grid: the boxes answered right say nothing of it now.
        desktop.key("Delete")
        mark = len(desktop.heard())
        desktop.key("shift+Tab")
        desktop.box_read(mark, "0 plus 0")
        mark = len(desktop.heard())
        desktop.key("shift+Tab")  # praised again, then the mode box
        _, button = desktop.message_box_read(mark)
        desktop.key("Return")
        desktop.wait_for_utterance("the mode box", button, lambda said: "combo box" in said)
        mark = len(desktop.heard())
        desktop.key("Down")
        first = desktop.wait_for_utterance("the subtraction caption", mark,
                                           lambda said: "SUBTRACTION" in said)
        # (The first box, emptied as it takes the focus, is heard as "blank"; its
        # neighbour is read by its name, and the first box again on the way back.)
        desktop.key("Tab")
        desktop.box_read(first, "1 minus 0")
        back = len(desktop.heard())
        desktop.key("shift+Tab")
        desktop.box_read(back, "0 minus 0")
        back = len(desktop.heard())
        desktop.key("Tab")
        after = desktop.box_read(back, "1 minus 0")
        if any("right" in said for said in desktop.heard()[first:after + 1]):
            raise Failure(f"an emptied box still said right: {desktop.heard()[first:after + 1]}")
        print(f"after the mode change: {desktop.heard()[first:after + 1]}")

        # Started again, Orca still running: the title again, before the first box; also once
        # the window of the same title, closed by the pupil (Alt+F4), was the one Orca last
        # knew active.
        for _ in range(2):
            start_heard(desktop, program, "C.UTF-8", "0 times 0")
        desktop.close_program()
        start_heard(desktop, program, "C.UTF-8", "0 times 0")

        # German: the title and the boxes' names in German, and a message once; a box
        # answered right says so in German.
        start_heard(desktop, program, "de_DE.UTF-8", "0 mal 0")
        between, button = desktop.answer("5")
        told = check_once("the German wrong answer's box", between)
        if told == "Please try again.":
            raise Failure("the German program's message box was in English")
        desktop.close_box(button, "0 mal 0")
        _, button = desktop.answer("0")
        desktop.close_box(button, "1 mal 0")
        mark = len(desktop.heard())
        desktop.key("shift+Tab")
        name = desktop.box_read(mark, "0 mal 0")
        right = translation("de", "TfrmGridwise", "right")
        told = desktop.wait_for_utterance(repr(right), name + 1, lambda said: right in said)
        said_once("the German box's verdict", desktop.heard()[mark:told + 1],
                  lambda said: said.rstrip(".") == right)
        print(f"back in the answered box, in German: {desktop.heard()[mark:told + 1]}")

        # Russian, Arabic and Japanese: the first box by its name in the language, and the wrong
        # answer's message in the catalogue's words, once.
        for locale, catalogue in LANGUAGES:
            name = translation(catalogue, "DrillModes", "%s times %s").replace("%s", "0")
            start_heard(desktop, program, f"{locale}.UTF-8", name)
            between, _ = desktop.answer("5")
            check_once(f"the wrong answer's box in {locale}", between,
                       translation(catalogue, "RndmStrs", "Please try again."))
            print(f"{locale}: {name!r}, {between[0]!r}")
        return f"heard {len(desktop.heard())} utterances"
    finally:
        desktop.stop_orca()
        if desktop.log_of_orca is not None:
            desktop.log_of_orca.close()
        desktop.stop()


def main(argv):
    return xsession.main(argv, ["PROGRAM"], run, tools=TOOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
