#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark of a Release build and prints one table of figures
against their goals (ratios first: these machines are shared and noisy); with
--results, also writes it as a Markdown page (make bench: bench/results.md).

    python3 bench/run_bench.py BUILD_DIR [--runs N] [--idle-runs N] [--idle-seconds S]
                               [--results FILE]
"""
import argparse
import datetime
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

try:
    import web_first_frame
except ImportError:  # the browser build's tools (install-deps web) are not installed
    web_first_frame = None


def machine():
    model = "unknown CPU"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            for line in info:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{os.cpu_count()} CPUs, {model}"


def idlest_cpu():
    """The CPU of those this process may use that was idlest over half a second."""
    def sample():
        times = {}
        with open("/proc/stat", encoding="utf-8") as stat:
            for line in stat:
                name, *fields = line.split()
                if name.startswith("cpu") and name != "cpu":
                    values = [int(v) for v in fields]
                    times[int(name[3:])] = (values[3] + values[4], sum(values))
        return times
    allowed = os.sched_getaffinity(0)
    before = sample()
    time.sleep(0.5)
    after = sample()

    def idle(cpu):
        spent = after[cpu][1] - before[cpu][1]
        return (after[cpu][0] - before[cpu][0]) / spent if spent else 0
    return max((cpu for cpu in allowed if cpu in before and cpu in after), key=idle)


class Failed(Exception):
    """A program measured that failed, with what it said."""


def run(command, env=None, stop=True):
    """The command's output; on failure its error output, and the run stops (or, with stop
    False, Failed is raised)."""
    try:
        result = subprocess.run(command, capture_output=True, text=True, env=env, check=False)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is missing: configure with GRIDWISE_BUILD_BENCH=ON and build")
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        if not stop:
            raise Failed(result.stderr.strip().splitlines()[-1] if result.stderr.strip() else
                         f"status {result.returncode}")
        sys.exit(f"{os.path.basename(command[0])} failed with status {result.returncode}")
    return result.stdout


def run_startup(build, runs, idle_runs, idle_seconds):
    command = [
        os.path.join(build, "bench", "startup_bench"),
        os.path.join(build, "app", "gridwise"),
        os.path.join(build, "bench", "bare_window"),
        os.path.join(build, "bench", "same_window"),
        "--runs", str(runs), "--idle-runs", str(idle_runs),
        "--idle-seconds", str(idle_seconds),
    ]
    return parse_startup(run(command))


def parse_startup(output):
    """startup_bench's lines, gathered per kind of run and program."""
    rows = {}
    for line in output.splitlines():
        if line.startswith("#") or not line.strip():
            continue
        if line.startswith("pixels\t"):
            rows["pixels"] = line.split("\t")[2]
            continue
        kind, program, _run, map_ms, map_cpu_ms, rss_kb, _cpu, idle_ms, window = line.split("\t")
        if kind == "warmup":
            continue
        entry = rows.setdefault((kind, program),
                                {"map": [], "map_cpu": [], "rss": [], "idle": [], "window": set()})
        entry["map"].append(float(map_ms))
        entry["map_cpu"].append(float(map_cpu_ms))
        entry["rss"].append(int(rss_kb) / 1024)
        entry["idle"].append(float(idle_ms))
        entry["window"].add(window)
    return rows


STARTUP_PROGRAMS = {  # name: path under the build
    "ours": ("app", "gridwise"),
    "same": ("bench", "same_window"),
    "floor": ("bench", "bare_window"),
}


def run_wine_startup(build, runs):
    """Start-up of the Windows build under Wine against the same window built the same way
    (make windows: the zip's folder and bench/same_window.exe), launched alike by
    startup_bench, in a Wine prefix of the run's own; None when they are not built, what
    startup_bench said when it failed twice."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(build)))  # build/<preset> -> tree
    stage = os.path.join(root, "build", "windows", "stage", "Gridwise")
    same = os.path.join(root, "build", "windows", "program", "bench", "same_window.exe")
    if shutil.which("wine") is None or not os.path.exists(stage) or not os.path.exists(same):
        return None
    sys.path.insert(0, os.path.join(root, "tests", "windows"))
    import wine_session  # noqa: E402  (the suite's prefix set-up: Windows' dialog font)
    work = tempfile.mkdtemp(prefix="gridwise-wine-bench-")
    try:
        folder = os.path.join(work, "Gridwise")
        shutil.copytree(stage, folder)
        shutil.copy(same, folder)
        wine_session.prepare_prefix(work, "prefix")
        launchers = []
        for exe in ("gridwise.exe", "same_window.exe"):
            launcher = os.path.join(work, exe.removesuffix(".exe"))
            with open(launcher, "w", encoding="utf-8") as f:
                f.write("#!/bin/sh\n"
                        f"WINEPREFIX='{work}/prefix' WINEDEBUG=-all exec wine '{folder}/{exe}'\n")
            os.chmod(launcher, 0o755)
            launchers.append(launcher)
        # The first start of a prefix sets it up; it is no program's start-up.
        subprocess.run(["wine", os.path.join(folder, "gridwise.exe"), "--version"],
                       env=dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"),
                                WINEDEBUG="-all"), capture_output=True, check=False)
        # Wine starts a program in a second or two, and slower on a loaded machine: a
        # longer limit, one more try, and the row says why when both fail.
        command = [os.path.join(build, "bench", "startup_bench"), launchers[0], launchers[1],
                   "--runs", str(runs), "--idle-runs", "1", "--idle-seconds", "1",
                   "--map-seconds", "60", "--bus-only"]
        try:
            return parse_startup(run(command, stop=False))
        except Failed:
            try:
                return parse_startup(run(command, stop=False))
            except Failed as failure:
                return str(failure)
    finally:
        wine_session.stop(work)
        shutil.rmtree(work, ignore_errors=True)


class XServer:
    """A private Xvfb, as startup_bench starts its own, for the instruction counts."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
             "1280x1024x24"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()
        if not number:
            sys.exit("Xvfb did not start (is it installed?)")
        self.display = ":" + number
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


NO_BUS = "disabled:"  # an address the bus library refuses at once, starting nothing


class SessionBus:
    """The run's own session bus (no services to start), which every program measured finds,
    as on a desktop; startup_bench starts one of its own the same way. A program given no
    bus address at all would start one (dbus-launch) that outlives the run."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="gridwise-bench-bus-")
        config = os.path.join(self.folder, "session-bus.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration'
                    ' 1.0//EN"\n "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    f"<busconfig><type>session</type><listen>unix:dir={self.folder}</listen>"
                    '<auth>EXTERNAL</auth><policy context="default">'
                    '<allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>'
                    '<allow own="*"/></policy></busconfig>\n')
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["dbus-daemon", "--nofork", "--nopidfile", f"--config-file={config}",
             f"--print-address={write_end}"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            self.address = ready.readline().strip()
        if not self.address:
            self.process.wait()
            shutil.rmtree(self.folder, ignore_errors=True)
            sys.exit("dbus-daemon did not start (run scripts/install-deps bench)")
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


FIRST_SHOW = "QXcbWindow::show"  # the window being mapped
FIRST_FLUSH = "QWidgetRepaintManager::flush()"  # a painted frame going to the screen


def read_dump(path):
    """A callgrind dump's trigger and total, or None while it is still being written
    (its totals line comes last)."""
    trigger = None
    with open(path, encoding="utf-8", errors="replace") as counts:
        for line in counts:
            if line.startswith("desc: Trigger:"):
                trigger = line.split("=", 1)[-1].strip()
            elif line.startswith("totals:"):
                return trigger, int(line.split()[1])
    return None


def count_startup_instructions(program, display, bus, work):
    """Instructions the program's main thread runs from exec to its first QXcbWindow::show
    (the window being mapped), and from exec to its first frame drawn (the first flush of
    its backing store after that show), counted by callgrind in one run, which dumps its
    counts on entering either function; each dump holds what ran since the one before."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS=bus)
    env.setdefault("XDG_RUNTIME_DIR", work)
    out = os.path.join(work, os.path.basename(program) + (".nobus" if bus == NO_BUS else "") +
                       ".callgrind")
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", "--separate-threads=yes",
         f"--dump-before={FIRST_SHOW}*", f"--dump-before={FIRST_FLUSH}",
         f"--callgrind-out-file={out}", program],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 180
        part, total, shown = 1, 0, None
        while time.monotonic() < deadline:
            dump = f"{out}.{part}-01"  # the dumps of thread 1, in order
            counts = read_dump(dump) if os.path.exists(dump) else None
            if counts is None:
                if process.poll() is not None:
                    sys.exit(f"{program} ended under callgrind before drawing its window")
                time.sleep(0.2)
                continue
            trigger, instructions = counts
            total += instructions
            if shown is None and trigger.startswith(FIRST_SHOW):
                shown = total
            elif shown is not None and trigger == FIRST_FLUSH:
                return shown, total
            part += 1
        sys.exit(f"{program}: no window shown and drawn under callgrind within 180 s")
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()


def run_instruction_counts(build):
    """Start-up instruction counts of the three programs, to the first show and to the first
    frame drawn, by bus ("bus": the run's own session bus; "none": the bus disabled) and
    program name; they do not swing."""
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is missing: run scripts/install-deps bench")
    to_show, to_frame = {}, {}
    with XServer() as server, SessionBus() as bus, tempfile.TemporaryDirectory() as work:
        for kind, address in (("bus", bus.address), ("none", NO_BUS)):
            for name, path in STARTUP_PROGRAMS.items():
                to_show[kind, name], to_frame[kind, name] = count_startup_instructions(
                    os.path.join(build, *path), server.display, address, work)
    return to_show, to_frame


def real_window_env(display, bus):
    """A program's environment for a real window on our X server, with the run's bus."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS=bus)
    return env


def run_google_benchmark(build, program, repetitions, *options, env=None):
    """Medians of a Google Benchmark program's benchmarks, in ns, by name: offscreen, or in
    the environment given."""
    env = env or dict(os.environ, QT_QPA_PLATFORM="offscreen", DBUS_SESSION_BUS_ADDRESS=NO_BUS)
    command = [
        os.path.join(build, "bench", program),
        "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
        "--benchmark_report_aggregates_only=true", *options,
    ]
    medians = {}
    for bench in json.loads(run(command, env))["benchmarks"]:
        if bench.get("error_occurred"):  # a benchmark that found the path broken
            sys.exit(f"{bench['run_name']}: {bench.get('error_message')}")
        if bench.get("aggregate_name") == "median":
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[bench["time_unit"]]
            medians[bench["run_name"]] = bench["real_time"] * scale  # in ns
    return medians


def run_handlers(build):
    # Repetitions of different benchmarks mixed, so a busy moment of this
    # shared machine does not land on one benchmark only.
    return run_google_benchmark(build, "handlers_bench", 5,
                                "--benchmark_enable_random_interleaving=true")


def run_edits(build):
    """Keys in a box against the same keys in a plain line edit."""
    return run_google_benchmark(build, "edit_bench", 3,
                                "--benchmark_enable_random_interleaving=true")


def run_message_boxes(build, display, bus):
    """The message box on the screen for each text, and the whole answer, in real windows."""
    return run_google_benchmark(build, "msgbox_bench", 3, env=real_window_env(display, bus))


def run_answers(build, display, bus, first_runs, later_runs):
    """Tab to the box that answers painted, in real windows (answer_bench), in ms: the first
    box of a fresh start (first_runs starts of each, alternating) and the later ones, by
    (program, verdict, "first" or "later")."""
    env = real_window_env(display, bus)
    times = {}
    program = os.path.join(build, "bench", "answer_bench")
    for _ in range(first_runs):
        for which in ("ours", "plain"):
            times.setdefault((which, "right", "first"), []).append(
                float(run([program, which, "right", "1"], env).split()[0]))
    for verdict in ("right", "wrong"):
        for which in ("ours", "plain"):
            figures = [float(f) for f in run([program, which, verdict, str(later_runs + 1)],
                                             env).split()]
            times[which, verdict, "later"] = figures[1:]
    return times


def ratio_goal(goal):
    """A goal ratio as written: two decimals, three where it needs them (1.10, 1.005)."""
    return f"ratio <= {goal:.2f}" if round(goal, 2) == goal else f"ratio <= {goal:.3f}"


def duration(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.1f} us"
    return f"{ns:.1f} ns"


def revision():
    """The commit the tree is at, marked when it has changes; "" outside git."""
    try:
        commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True,
                                text=True, check=True).stdout.strip()
        changed = subprocess.run(["git", "status", "--porcelain", "--untracked-files=no"],
                                 capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""
    return commit + (" with uncommitted changes" if changed else "")


def write_results(path, heading, table, floors):
    """The figures as a page of their own, which the documentation links."""
    when = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    tree = revision()
    with open(path, "w", encoding="utf-8") as page:
        page.write("<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                   "<!-- Written by `make bench` (bench/run_bench.py --results); not edited by"
                   " hand. -->\n"
                   "# Benchmark figures\n\n"
                   f"The last `make bench` run: {when}" + (f", tree {tree}" if tree else "") +
                   ".\n\n" + heading + ".\n\n" + "\n".join(table) + "\n\n" + floors + "\n")


# The goals: ours against plain Qt doing the same work.
FIRST_FRAME_GOAL = 1.005  # instructions to the first frame drawn, against the same window
SHOWN_GOAL = 1.03  # to the window shown (mapped): instructions, time, CPU
RSS_GOAL = 1.005  # peak RSS against the same window
HANDLER_GOAL = 1.2  # every handler (and every key) against plain Qt doing the same
ANSWERED_GOAL_NS = 300e6  # any text up to 1 MiB answered: its box on screen, painted
BOX_GOAL_NS = 100e6  # a message box painted after the key
BUSES = (("startup", "bus", "the run's session bus"), ("nobus", "none", "no bus"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=int, default=10)
    parser.add_argument("--answer-runs", type=int, default=9,
                        help="fresh starts for the first box, and boxes after it")
    parser.add_argument("--results", help="the Markdown page the table is written to as well")
    parser.add_argument("--cpu", type=int,
                        help="the one CPU every program measured runs on (the idlest by default)")
    args = parser.parse_args()
    # On one core, programs and floors alike, and their X server with them: the times of a
    # shared machine swing less, and no program gets a second core the other lacks.
    cpu = args.cpu if args.cpu is not None else idlest_cpu()
    os.sched_setaffinity(0, {cpu})

    startup = run_startup(args.build, args.runs, args.idle_runs, args.idle_seconds)
    to_show, to_frame = run_instruction_counts(args.build)
    handlers = run_handlers(args.build)

    rows = []  # measure, ratio, ours, floor, goal, met: every one graded
    reference = []  # the same, against the bare window, for where the time goes: no goal

    def graded(label, ours, floor, shown, goal_ratio=None, goal_ns=None):
        """A row against its goals: a ratio to the floor, a time, or both (figures in ns
        unless shown says how to show them)."""
        ratio = ours / floor if floor else None
        met = (goal_ratio is None or (ratio is not None and ratio <= goal_ratio)) and \
              (goal_ns is None or ours < goal_ns)
        goals = ([ratio_goal(goal_ratio)] if goal_ratio else []) + \
                ([f"< {duration(goal_ns)}"] if goal_ns else [])
        rows.append((label, f"{ratio:.3f}" if ratio is not None else "-", shown(ours),
                     shown(floor) if floor else "-", ", ".join(goals), "yes" if met else "NO"))

    def ms(value):
        return f"{value:.1f} ms"

    def mb(value):
        return f"{value:.1f} MB"

    def millions(value):
        return f"{value / 1e6:.2f} M"

    n, k = args.runs, args.idle_runs
    for kind, key, bus in BUSES:
        for measure, what, shown, goal in (("map", "Start-up, exec to window mapped", ms, SHOWN_GOAL),
                                           ("map_cpu", "CPU used until mapped", ms, SHOWN_GOAL),
                                           ("rss", "Peak RSS", mb, RSS_GOAL)):
            ours = statistics.median(startup[(kind, "ours")][measure])
            graded(f"{what} against the same window, {bus} (median of {n})", ours,
                   statistics.median(startup[(kind, "same")][measure]), shown, goal)
            bare = statistics.median(startup[(kind, "floor")][measure])
            reference.append((f"{what} against the bare window, {bus} (median of {n})",
                              f"{ours / bare:.3f}", shown(ours), shown(bare)))
        for counts, until, goal in ((to_show, "exec to first show", SHOWN_GOAL),
                                    (to_frame, "exec to first frame drawn", FIRST_FRAME_GOAL)):
            graded(f"Start-up instructions against the same window, {bus} (callgrind, {until})",
                   counts[key, "ours"], counts[key, "same"], millions, goal)
            reference.append((f"Start-up instructions against the bare window, {bus}"
                              f" (callgrind, {until})",
                              f"{counts[key, 'ours'] / counts[key, 'floor']:.3f}",
                              millions(counts[key, "ours"]), millions(counts[key, "floor"])))
    wine = run_wine_startup(args.build, args.runs)
    label = f"Start-up under Wine against the same window, both built for Windows (median of {n})"
    if wine is None:
        rows.append((label, "-", "not built", "-", ratio_goal(SHOWN_GOAL), "-"))
    elif isinstance(wine, str):
        rows.append((label, "-", f"failed twice: {wine}", "-", ratio_goal(SHOWN_GOAL), "NO"))
    else:
        graded(label, statistics.median(wine[("startup", "ours")]["map"]),
               statistics.median(wine[("startup", "floor")]["map"]), ms, SHOWN_GOAL)
    # The browser build (make web): the page's first frame in Chromium (web_first_frame.py).
    tree = os.path.dirname(os.path.dirname(os.path.abspath(args.build)))
    web_runs = 5
    web = web_first_frame.measure(tree, web_runs) if web_first_frame is not None else None
    for kind in ("cold", "warm"):
        label = (f"First frame in Chromium against the same window, both built for the browser,"
                 f" {kind} (median of {web_runs})")
        if web is None:
            rows.append((label, "-", "not built", "-", ratio_goal(SHOWN_GOAL), "-"))
        else:
            graded(label, statistics.median(web[(kind, "ours")]),
                   statistics.median(web[(kind, "same")]), ms, SHOWN_GOAL)
    idle_goal = args.idle_seconds  # 10 ms over 10 s
    idle_ours = statistics.median(startup[("idle", "ours")]["idle"])
    idle_floor = statistics.median(startup[("idle", "floor")]["idle"])
    rows.append((f"CPU over {args.idle_seconds} s idle, window open (median of {k})",
                 f"{idle_ours / idle_floor:.2f}" if idle_floor > 0 else "-",
                 f"{idle_ours:.1f} ms", f"{idle_floor:.1f} ms", f"<= {idle_goal:g} ms",
                 "yes" if idle_ours <= idle_goal else "NO"))

    needed = ["BM_CheckAnswer", "BM_CheckAnswerNoNumber", "BM_StrToInt", "BM_FormLoad",
              "BM_FloorBuild", "BM_ExitEventRight", "BM_FloorExitRight", "BM_ExitEventWrong",
              "BM_FloorExitWrong", "BM_ModeChange", "BM_FloorClear"]
    missing = [name for name in needed if name not in handlers]
    if missing:
        sys.exit(f"handlers_bench reported no figure for {', '.join(missing)}")
    graded("CheckAnswer, one check (600 cases)", handlers["BM_CheckAnswer"], None, duration,
           goal_ns=50)
    graded("Form load: read the stream, build 115 controls, delete", handlers["BM_FormLoad"],
           handlers["BM_FloorBuild"], duration, goal_ns=5e6)
    for name, floor_name, label in (
            ("BM_ExitEventRight", "BM_FloorExitRight",
             "Exit event, right answer: focus on, colour, praise (box aside)"),
            ("BM_ExitEventWrong", "BM_FloorExitWrong",
             "Exit event, wrong answer: focus kept, text selected (box aside)"),
            ("BM_ModeChange", "BM_FloorClear", "Mode change, ClearCells over 100 filled boxes")):
        graded(label, handlers[name], handlers[floor_name], duration, HANDLER_GOAL)
    for name, label in (("BM_CheckAnswerNoNumber", "CheckAnswer, text no number (raises)"),
                        ("BM_StrToInt", "StrToInt, one text")):
        reference.append((label, "-", duration(handlers[name]), "-"))

    edits = run_edits(args.build)
    for name, floor_name, label in (
            ("BM_KeyInLongBox", "BM_FloorKeyInLongBox",
             "A key and Backspace in a box holding 100,000 characters"),
            ("BM_TypeFast", "BM_FloorTypeFast", "10,000 keys typed fast into a box")):
        if name not in edits or floor_name not in edits:
            sys.exit(f"edit_bench reported no figure for {name} or {floor_name}")
        graded(label, edits[name], edits[floor_name], duration, HANDLER_GOAL)

    # The real windows: the keys go through the X server, the boxes paint on it.
    with XServer() as server, SessionBus() as bus:
        answers = run_answers(args.build, server.display, bus.address, args.answer_runs,
                              args.answer_runs)
        boxes = run_message_boxes(args.build, server.display, bus.address)
    m = args.answer_runs
    for verdict, when, label in (
            ("right", "first", f"Tab to the praise box painted, first answer of a start (median"
                               f" of {m} starts)"),
            ("right", "later", f"Tab to the praise box painted, later answers (median of {m})"),
            ("wrong", "later", f"Tab to the try-again box painted (median of {m})")):
        graded(label, statistics.median(answers["ours", verdict, when]) * 1e6,
               statistics.median(answers["plain", verdict, when]) * 1e6, duration,
               HANDLER_GOAL, BOX_GOAL_NS)

    # Any text up to 1 MiB pasted into a box: its message box on the screen, and the whole
    # answer, shown beside a plain line edit holding the text losing and regaining the focus.
    for name, ns in boxes.items():
        kind, case = name.split("/", 1)
        if kind == "BM_FloorRefocus":
            continue
        case_label = case.replace("_", " ")
        if kind == "BM_MessageBoxOnScreen":
            graded(f"Message box painted, from the report: {case_label}", ns, None, duration,
                   goal_ns=BOX_GOAL_NS)
        else:
            graded(f"Tab to the box that answers painted, text in the box: {case_label}", ns,
                   None, duration, goal_ns=ANSWERED_GOAL_NS)
            floor = boxes.get(f"BM_FloorRefocus/{case}")
            if floor:
                reference.append((f"The same against a plain line edit losing and regaining the"
                                  f" focus with it: {case_label}", f"{ns / floor:.2f}",
                                  duration(ns), duration(floor)))

    header = ("Measure", "Ratio", "Ours", "Floor", "Goal", "Met")

    def markdown(header, rows):
        widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]

        def line(cells):
            return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"
        return [line(header), "|" + "|".join("-" * (w + 2) for w in widths) + "|"] + \
            [line(row) for row in rows]

    windows = startup[("startup", "ours")]["window"] | startup[("startup", "floor")]["window"]
    heading = (f"Gridwise benchmarks: Release, {machine()}; windows {', '.join(sorted(windows))}"
               f" on Xvfb, each program with the run's own session bus and again with none;"
               f" handlers and keys on the offscreen platform, median of 5 and 3; all on CPU {cpu}")
    table = markdown(header, rows)
    table += ["", "Against the bare window, for where the time goes (no goal):", ""]
    table += markdown(header[:4], reference)
    floors = ("Floors: \"the same window\": the same controls in plain Qt (bench/same_window.cpp),"
              f" whose pixels at rest are {startup.get('pixels', 'not compared')} to ours; the"
              " bare Qt window (bench/bare_window.cpp); for the form load, the exit event and the"
              " mode change, the same toolkit work in plain Qt on the bare window's 100 line edits"
              " (build them; Tab to the next and colour the box, or Tab and back with the text"
              " selected; empty and whiten them all); for the answers in a real window, the bare"
              " window's line edits whose focus change colours the box and opens"
              " QMessageBox::information with the same praise (bench/answer_bench.cpp); for keys,"
              " the same keys in a plain line edit with our boxes' font and one level of undo"
              " (bench/edit_bench.cpp).")
    print(heading)
    print("\n".join(table))
    print(floors)
    if args.results:
        write_results(args.results, heading, table, floors)
    if startup.get("pixels") != "identical":
        sys.exit("the same window does not show our window's pixels: its floor is not ours")


if __name__ == "__main__":
    main()
