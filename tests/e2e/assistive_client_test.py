#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window driven by an assistive client (switch access, a screen reader's commands) through
AT-SPI, as python3-pyatspi drives it, in a real X session with its own session and accessibility
buses. What the client asks goes the way the pupil's keys and clicks go:

  grab-wrong      5 typed into the box "1 times 1", then the client focuses "4 times 4": the
                  answer is checked, "Please try again." and the focus stays with the 5
  grab-right      1 typed there, then the client focuses "4 times 4": praise, the box coloured,
                  and the focus in "4 times 4"
  text-elsewhere  the client writes into a box the focus is not in: the focus moves there first,
                  so a wrong answer being left refuses the write, a right one lets it through
  menu-under-box  while "Please try again." is up the client opens the mode box's list: nothing
                  opens, and after OK the grid still holds the pupil's 5
  mode-text-under-box  while "Please try again." is up the client writes into the mode box's
                  text (a control of its own to the client): the mode box keeps its text
  grab-mode-text-wrong  5 typed into "1 times 1", then the client focuses the mode box's text:
                  "Please try again." and the focus stays with the 5
  refused-under-box  while "Please try again." is up the client focuses a box, writes into one,
                  inserts, pastes into and cuts from the one with the 5, focuses the mode box's
                  text and acts on the mode box: each is refused, and each answered "not done"
  choose-mode     the client chooses Addition through the mode box's selection: the mode
                  changes as by the list, and the selection says so; under a box the choice is
                  refused, answered "not done"; leaving a wrong answer it brings the exit check
A request whose focus move opens a message box is answered while the box is still open; one
refused under a box is answered "not done".
  names-kept      a client that keeps each name it has read, as screen readers do, and hears
                  of a new one only when the program says it changed: after a mode change it
                  says "3 plus 4" for the box it read as "3 times 4"

Usage: assistive_client_test.py PROGRAM SCENARIO
       assistive_client_test.py --client PID ACTION NAME [VALUE]   (the client, run by the test)
       assistive_client_test.py --keeper PID NAME   (the name-keeping client, run by the test)
NAME "text in X" is the editable text inside the control named X.
Screenshots are kept in ./screenshots-assistive-SCENARIO of the working directory.
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (LIME, MODE_BOX_TEXT, TOOLS, WAIT, Failure, Window,  # noqa: E402
                              box_centre, find_main_window, run_scenario)
import xsession  # noqa: E402  (on the path real_window_test puts it on)

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TEXT_IN = "text in "
MODE_TEXT = TEXT_IN + "Mode"


def client(pid, action, name, value=None):
    """Runs in a process of its own: one request of an assistive client to the program's control
    named name, its answer printed as JSON."""
    import pyatspi

    def ours(accessible):
        return accessible is not None and accessible.get_process_id() == int(pid)

    def editable(accessible):
        try:
            return accessible is not None and accessible.queryEditableText() is not None
        except NotImplementedError:
            return False

    inside = name.startswith(TEXT_IN)
    control_name = name[len(TEXT_IN):] if inside else name
    deadline = time.monotonic() + WAIT
    target = None
    while target is None:
        apps = [app for app in pyatspi.Registry.getDesktop(0) if ours(app)]
        for app in apps:
            target = pyatspi.findDescendant(app,
                                            lambda a: a is not None and a.name == control_name)
        if target is not None and inside:
            target = pyatspi.findDescendant(target, editable)
        if target is None:
            if time.monotonic() > deadline:
                raise SystemExit(f"no control named {name!r} in the program's tree")
            time.sleep(0.2)
    answer = None
    if action == "grab":
        answer = bool(target.queryComponent().grabFocus())
    elif action == "write":
        answer = bool(target.queryEditableText().setTextContents(value))
    elif action == "choose":
        answer = bool(target.querySelection().selectChild(int(value)))
    elif action == "chosen":
        selection = target.querySelection()
        answer = {"count": selection.nSelectedChildren,
                  "selected": [i for i in range(3) if selection.isChildSelected(i)],
                  "name": selection.getSelectedChild(0).name}
    elif action == "insert":
        answer = bool(target.queryEditableText().insertText(0, value, len(value)))
    elif action == "paste":
        answer = bool(target.queryEditableText().pasteText(0))
    elif action == "cut":
        answer = bool(target.queryEditableText().cutText(0, 1))
    elif action == "act":
        actions = target.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        answer = bool(actions.doAction(names.index(value)))
    elif action == "read":
        answer = {"text": target.queryText().getText(0, -1),
                  "focused": target.getState().contains(pyatspi.STATE_FOCUSED)}
    print(json.dumps(answer), flush=True)


def keeper(pid, name):
    """Runs in a process of its own: reads the name of the control named name once and keeps it,
    and asks for it again only when the program says it changed (a name-change event, which
    carries no name); prints "ready", then on a line on stdin prints the name it keeps."""
    import pyatspi
    from gi.repository import GLib

    deadline = time.monotonic() + WAIT
    target = None
    while target is None:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == int(pid):
                target = pyatspi.findDescendant(app, lambda a: a is not None and a.name == name)
        if target is None:
            if time.monotonic() > deadline:
                raise SystemExit(f"no control named {name!r} in the program's tree")
            time.sleep(0.2)
    kept = {"name": target.name}

    def told(event):
        if event.source == target:
            kept["name"] = target.name

    def asked(*_):
        sys.stdin.readline()
        print(json.dumps(kept["name"]), flush=True)
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(told, "object:property-change:accessible-name")
    GLib.io_add_watch(sys.stdin, GLib.IO_IN, asked)
    print("ready", flush=True)
    pyatspi.Registry.start()


class Client:
    """The assistive client's requests, each from a process of its own: a request the program
    answers only once a message box it opened is closed must not hold up the test."""

    def __init__(self, s):
        self.s = s

    def start(self, action, name, value=None):
        argv = [sys.executable, os.path.abspath(__file__), "--client", str(self.s.app.pid),
                action, name, *([value] if value is not None else [])]
        return subprocess.Popen(argv, env=self.s.env(), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True,
                                preexec_fn=xsession.die_with_parent)

    def finish(self, request):
        try:
            out, err = request.communicate(timeout=WAIT * 2)
        except subprocess.TimeoutExpired:
            request.kill()
            request.communicate()
            raise Failure("the assistive client's request got no answer")
        if request.returncode != 0:
            raise Failure(f"the assistive client failed: {err.strip()}")
        return json.loads(out)

    def ask(self, action, name, value=None):
        return self.finish(self.start(action, name, value))

    def expect(self, name, text, focused):
        seen = self.ask("read", name)
        self.s.note(f"{name!r}: {seen}")
        if seen != {"text": text, "focused": focused}:
            raise Failure(f"the box {name!r} holds {seen['text']!r} and is "
                          f"{'' if seen['focused'] else 'not '}focused; expected {text!r}, "
                          f"{'' if focused else 'not '}focused")


def close_box_of(s, request, client):
    """The box the request made the program open: it is there, the request was answered before
    it (a client waits 25 s at most, many far less), and Return closes it. Answers the request's
    answer."""
    box = s.wait_window("Information")
    s.wait_focus(box, "the message box")
    s.screenshot("box")
    s.wait_until("the request's answer while the box is open", lambda: request.poll() is not None)
    if s.window_named("Information") != box:
        raise Failure("the box closed before the request was answered")
    answer = client.finish(request)
    s.note(f"answered {answer} with the box still open")
    s.key("Return")
    s.wait_gone(box)
    return answer


def scenario_grab_wrong(s, client, main):
    s.click(main.id, *box_centre(1, 1))
    s.type("5")
    close_box_of(s, client.start("grab", "4 times 4"), client)
    client.expect("1 times 1", "5", True)
    client.expect("4 times 4", "", False)


def scenario_grab_right(s, client, main):
    s.click(main.id, *box_centre(1, 1))
    s.type("1")
    close_box_of(s, client.start("grab", "4 times 4"), client)
    main.expect_boxes([(1, 1)], LIME, "praised")
    client.expect("4 times 4", "", True)


def scenario_text_elsewhere(s, client, main):
    s.click(main.id, *box_centre(1, 1))
    s.type("5")
    close_box_of(s, client.start("write", "4 times 4", "16"), client)
    client.expect("4 times 4", "", False)
    client.expect("1 times 1", "5", True)
    # Into the box the focus is in, the text goes at once; then into another box, after the
    # right answer is praised.
    client.ask("write", "1 times 1", "1")
    client.expect("1 times 1", "1", True)
    close_box_of(s, client.start("write", "2 times 2", "4"), client)
    client.expect("2 times 2", "4", True)
    main.expect_boxes([(1, 1)], LIME, "praised")


def scenario_menu_under_box(s, client, main):
    s.click(main.id, *box_centre(1, 1))
    s.type("5")
    s.key("Tab")
    box = s.wait_window("Information")
    before = set(s.visible_windows())
    if client.ask("act", "Mode", "ShowMenu") is not False:
        raise Failure("the mode box's ShowMenu under the message box was answered as done")
    time.sleep(1)  # a list would be open by now
    opened = set(s.visible_windows()) - before
    s.screenshot("after-show-menu")
    if opened:
        raise Failure(f"the mode box opened its list under the message box: windows {opened}")
    s.key("Return")
    s.wait_gone(box)
    client.expect("1 times 1", "5", True)


def scenario_mode_text_under_box(s, client, main):
    mode = client.ask("read", MODE_TEXT)["text"]
    s.click(main.id, *box_centre(1, 1))
    s.type("5")
    s.key("Tab")
    box = s.wait_window("Information")
    if client.ask("write", MODE_TEXT, "Not a mode") is not False:
        raise Failure("the write into the mode box's text under the message box was answered "
                      "as done")
    client.expect(MODE_TEXT, mode, False)
    s.screenshot("after-write")
    s.key("Return")
    s.wait_gone(box)
    client.expect(MODE_TEXT, mode, False)
    client.expect("1 times 1", "5", True)


def scenario_refused_under_box(s, client, main):
    s.click(main.id, *box_centre(1, 1))
    s.type("5")
    s.key("Tab")
    box = s.wait_window("Information")
    # the request, the control, its value: each refused, so each answered "not done"
    requests = [("grab", "4 times 4", None), ("write", "4 times 4", "16"),
                ("insert", "1 times 1", "7"), ("paste", "1 times 1", None),
                ("cut", "1 times 1", None), ("grab", MODE_TEXT, None),
                ("act", "Mode", "SetFocus")]
    told = {f"{action} {name}": client.ask(action, name, value)
            for action, name, value in requests}
    s.note(f"under the box: {told}")
    done = [request for request, answer in told.items() if answer is not False]
    if done:
        raise Failure(f"refused under the message box but answered as done: {done}")
    s.key("Return")
    s.wait_gone(box)
    client.expect("1 times 1", "5", True)
    client.expect("4 times 4", "", False)


def main_title(s, main):
    return s.run("xdotool", "getwindowname", str(main.id)).stdout.strip()


def scenario_choose_mode(s, client, main):
    """The mode box chosen through its selection, as a screen reader chooses an item: the same
    mode change as a choice from the list, answered "done"; refused under a box, answered "not
    done"; after a wrong answer, the exit check first, answered before its box."""
    before = client.ask("chosen", "Mode")
    s.note(f"the mode box's selection: {before}")
    if before != {"count": 1, "selected": [0], "name": "Multiplication"}:
        raise Failure(f"the mode box's selection reads {before}, expected Multiplication alone")
    if client.ask("choose", "Mode", "1") is not True:
        raise Failure("choosing Addition through the selection was answered as not done")
    s.wait_until("the window's title to name the addition mode",
                 lambda: "ADDITION" in main_title(s, main))
    if client.ask("read", MODE_TEXT)["text"] != "Addition":
        raise Failure("after the choice the mode box does not read Addition")
    after = client.ask("chosen", "Mode")
    if after != {"count": 1, "selected": [1], "name": "Addition"}:
        raise Failure(f"after the choice the selection reads {after}, expected Addition alone")
    s.note(f"after the choice: {after}, the window titled {main_title(s, main)!r}")
    s.click(main.id, *box_centre(2, 2))
    s.type("5")
    s.key("Tab")
    box = s.wait_window("Information")
    if client.ask("choose", "Mode", "2") is not False:
        raise Failure("a choice under the message box was answered as done")
    s.key("Return")
    s.wait_gone(box)
    # 5 is wrong for 2 plus 2: the exit check refuses the focus move into the mode box.
    s.key("BackSpace")
    s.type("7")
    close_box_of(s, client.start("choose", "Mode", "2"), client)
    client.expect("2 plus 2", "7", True)
    if "ADDITION" not in main_title(s, main):
        raise Failure(f"the mode changed behind a refused focus move: {main_title(s, main)!r}")


def scenario_grab_mode_text_wrong(s, client, main):
    mode = client.ask("read", MODE_TEXT)["text"]
    s.click(main.id, *box_centre(1, 1))
    s.type("5")
    close_box_of(s, client.start("grab", MODE_TEXT), client)
    client.expect("1 times 1", "5", True)
    client.expect(MODE_TEXT, mode, False)


def scenario_names_kept(s, client, main):
    argv = [sys.executable, os.path.abspath(__file__), "--keeper", str(s.app.pid), "3 times 4"]
    kept = subprocess.Popen(argv, env=s.env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, preexec_fn=xsession.die_with_parent)
    try:
        if kept.stdout.readline().strip() != "ready":
            raise Failure(f"the name-keeping client did not start: {kept.stderr.read().strip()}")
        s.click(main.id, *MODE_BOX_TEXT)
        s.key("Down")  # the next mode: addition
        s.wait_until("a caption naming addition mode",
                     lambda: "ADDITION" in s.visible_windows().get(main.id, ""))
        time.sleep(1)  # events on their way over the bus
        out, err = kept.communicate("report\n", timeout=WAIT * 2)
    except subprocess.TimeoutExpired:
        kept.kill()
        _, err = kept.communicate()
        raise Failure(f"the name-keeping client gave no answer: {err.strip()}")
    if kept.returncode != 0:
        raise Failure(f"the name-keeping client failed: {err.strip()}")
    name = json.loads(out)
    s.note(f"the box read as '3 times 4' is now {name!r} to the client that kept it")
    if name != "3 plus 4":
        raise Failure(f"after the mode change a client that kept the name says {name!r}; "
                      "expected '3 plus 4'")


SCENARIOS = {"grab-wrong": scenario_grab_wrong, "grab-right": scenario_grab_right,
             "text-elsewhere": scenario_text_elsewhere, "menu-under-box": scenario_menu_under_box,
             "mode-text-under-box": scenario_mode_text_under_box,
             "refused-under-box": scenario_refused_under_box,
             "choose-mode": scenario_choose_mode,
             "grab-mode-text-wrong": scenario_grab_mode_text_wrong,
             "names-kept": scenario_names_kept}


def main(argv):
    if len(argv) >= 5 and argv[1] == "--client":
        client(*argv[2:])
        return 0
    if len(argv) == 4 and argv[1] == "--keeper":
        keeper(*argv[2:])
        return 0

    def run(program, scenario):
        def prepare(s):
            s.start_xvfb()
            home = os.path.join(s.x.dir, "home")
            os.makedirs(home)
            s.x.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"),
                           GSETTINGS_BACKEND="memory", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            s.x.env["DBUS_SESSION_BUS_ADDRESS"] = s.x.read_line_from(
                ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus.log")
            s.x.start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], "atspi.log")

        def drive(s):
            window = find_main_window(s)
            s.wait_focus(window, "the main window at start-up")
            SCENARIOS[scenario](s, Client(s), Window(s, window))

        return run_scenario(program, scenario, os.path.abspath(f"screenshots-assistive-{scenario}"),
                            prepare, drive)

    if not os.path.exists(AT_SPI_BUS_LAUNCHER):
        print(f"SKIP: not installed: at-spi2-core ({AT_SPI_BUS_LAUNCHER})")
        return xsession.SKIP
    return xsession.main(argv, ["PROGRAM"], run, SCENARIOS, (*TOOLS, "dbus-daemon"),
                         (("pyatspi", "python3-pyatspi"),))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
