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


def run(command, env=None):
    """The command's output; on failure its error output, and the run stops."""
    try:
        result = subprocess.run(command, capture_output=True, text=True, env=env, check=False)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is missing: configure with GRIDWISE_BUILD_BENCH=ON and build")
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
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
    startup_bench, in a Wine prefix of the run's own; None when they are not built."""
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
        wine_session.prepare_prefix(work)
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
        output = run([os.path.join(build, "bench", "startup_bench"), launchers[0], launchers[1],
                      "--runs", str(runs), "--idle-runs", "1", "--idle-seconds", "1"])
        return parse_startup(output)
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


def count_startup_instructions(program, display, work):
    """Instructions the program's main thread runs from exec to its first QXcbWindow::show
    (the window being mapped), and from exec to its first frame drawn (the first flush of
    its backing store after that show), counted by callgrind in one run, which dumps its
    counts on entering either function; each dump holds what ran since the one before."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.setdefault("XDG_RUNTIME_DIR", work)
    out = os.path.join(work, os.path.basename(program) + ".callgrind")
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
    """Start-up instruction counts of the three programs, by name, to the first show and to
    the first frame drawn; they do not swing."""
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is missing: run scripts/install-deps bench")
    to_show, to_frame = {}, {}
    with XServer() as server, tempfile.TemporaryDirectory() as work:
        for name, path in STARTUP_PROGRAMS.items():
            to_show[name], to_frame[name] = count_startup_instructions(
                os.path.join(build, *path), server.display, work)
    return to_show, to_frame


def run_google_benchmark(build, program, repetitions, *options):
    """Medians of a Google Benchmark program's benchmarks (offscreen), in ns, by name."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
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


def run_message_boxes(build):
    """The message box on the screen for each text, and the whole answer."""
    return run_google_benchmark(build, "msgbox_bench", 3)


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=int, default=10)
    parser.add_argument("--results", help="the Markdown page the table is written to as well")
    args = parser.parse_args()

    startup = run_startup(args.build, args.runs, args.idle_runs, args.idle_seconds)
    to_show, to_frame = run_instruction_counts(args.build)
    handlers = run_handlers(args.build)

    rows = []  # measure, ratio, ours, floor, goal, met

    def compare(label, kind, key, unit, goal_ratio, floor_name="floor"):
        ours = statistics.median(startup[(kind, "ours")][key])
        floor = statistics.median(startup[(kind, floor_name)][key])
        ratio = ours / floor
        rows.append((label, f"{ratio:.3f}", f"{ours:.1f} {unit}", f"{floor:.1f} {unit}",
                     ratio_goal(goal_ratio), "yes" if ratio <= goal_ratio else "NO"))

    n, k = args.runs, args.idle_runs
    compare(f"Start-up, exec to window mapped (median of {n})", "startup", "map", "ms", 1.10)
    compare(f"CPU used until mapped (median of {n})", "startup", "map_cpu", "ms", 1.12)
    compare(f"Peak RSS (median of {n})", "startup", "rss", "MB", 1.14)
    compare(f"Start-up against the same window (median of {n})", "startup", "map", "ms", 1.03,
            "same")
    compare(f"CPU until mapped against the same window (median of {n})", "startup", "map_cpu",
            "ms", 1.01, "same")
    compare(f"Peak RSS against the same window (median of {n})", "startup", "rss", "MB", 1.005,
            "same")
    # To the first show is the figure with a goal. To the first frame drawn compares like with
    # like where a program loads a font or an image for its first paint rather than before.
    for instructions, until, goals in (
            (to_show, "exec to first show", {"same": 1.02}),
            (to_frame, "exec to first frame drawn", {})):
        for floor_name, label in (("same", "the same window"), ("floor", "the bare window")):
            goal_ratio = goals.get(floor_name)
            ratio = instructions["ours"] / instructions[floor_name]
            rows.append((f"Start-up instructions against {label} (callgrind, {until})",
                         f"{ratio:.3f}", f"{instructions['ours'] / 1e6:.1f} M",
                         f"{instructions[floor_name] / 1e6:.1f} M",
                         ratio_goal(goal_ratio) if goal_ratio else "-",
                         ("yes" if ratio <= goal_ratio else "NO") if goal_ratio else "-"))
    wine = run_wine_startup(args.build, args.runs)
    label = f"Start-up under Wine against the same window, both built for Windows (median of {n})"
    if wine is None:
        rows.append((label, "-", "not built", "-", ratio_goal(1.03), "-"))
    else:
        ours = statistics.median(wine[("startup", "ours")]["map"])
        floor = statistics.median(wine[("startup", "floor")]["map"])
        rows.append((label, f"{ours / floor:.3f}", f"{ours:.1f} ms", f"{floor:.1f} ms",
                     ratio_goal(1.03), "yes" if ours / floor <= 1.03 else "NO"))
    idle_goal = args.idle_seconds  # 10 ms over 10 s
    idle_ours = statistics.median(startup[("idle", "ours")]["idle"])
    idle_floor = statistics.median(startup[("idle", "floor")]["idle"])
    rows.append((f"CPU over {args.idle_seconds} s idle, window open (median of {k})",
                 f"{idle_ours / idle_floor:.2f}" if idle_floor > 0 else "-",
                 f"{idle_ours:.1f} ms", f"{idle_floor:.1f} ms", f"<= {idle_goal:g} ms",
                 "yes" if idle_ours <= idle_goal else "NO"))

    goals = {  # name: (label, goal in ns or None, the same work in plain Qt, goal ratio or None)
        "BM_CheckAnswer": ("CheckAnswer, one check (600 cases)", 50, None, None),
        "BM_CheckAnswerNoNumber": ("CheckAnswer, text no number (raises)", None, None, None),
        "BM_StrToInt": ("StrToInt, one text", None, None, None),
        "BM_FormLoad": ("Form load: read the stream, build 115 controls, delete", 5e6, "BM_FloorBuild",
                        None),
        "BM_ExitEventRight": ("Exit event, right answer (colour, praise)", None,
                              "BM_FloorFocusMove", 1.8),
        "BM_ExitEventWrong": ("Exit event, wrong answer (focus kept)", None, None, None),
        "BM_ModeChange": ("Mode change, ClearCells over 100 filled boxes", None, "BM_FloorClear",
                          1.05),
    }
    needed = list(goals) + [floor for _label, _goal, floor, _ratio in goals.values() if floor]
    missing = [name for name in needed if name not in handlers]
    if missing:
        sys.exit(f"handlers_bench reported no figure for {', '.join(missing)}")
    for name, (label, goal, floor_name, goal_ratio) in goals.items():
        ns = handlers[name]
        floor = handlers[floor_name] if floor_name else None
        if goal_ratio:
            goal_text = ratio_goal(goal_ratio)
            met = "yes" if ns / floor <= goal_ratio else "NO"
        else:
            goal_text = f"< {duration(goal)}" if goal else "-"
            met = ("yes" if ns < goal else "NO") if goal else "-"
        rows.append((label, f"{ns / floor:.3f}" if floor else "-", duration(ns),
                     duration(floor) if floor else "-", goal_text, met))

    edits = run_edits(args.build)
    for name, floor_name, label, goal_ratio in (
            ("BM_KeyInLongBox", "BM_FloorKeyInLongBox",
             "A key and Backspace in a box holding 100,000 characters", 2.0),
            ("BM_TypeFast", "BM_FloorTypeFast", "10,000 keys typed fast into a box", 1.2)):
        if name not in edits or floor_name not in edits:
            sys.exit(f"edit_bench reported no figure for {name} or {floor_name}")
        ns, floor = edits[name], edits[floor_name]
        rows.append((label, f"{ns / floor:.3f}", duration(ns), duration(floor),
                     ratio_goal(goal_ratio), "yes" if ns / floor <= goal_ratio else "NO"))

    # Any text up to 1 MiB pasted into a box: its message box on the screen, and the whole
    # answer against what a plain line edit holding the text spends on losing and regaining
    # the focus.
    box_goal = 300e6
    boxes = run_message_boxes(args.build)
    for name, ns in boxes.items():
        kind, case = name.split("/", 1)
        if kind == "BM_FloorRefocus":
            continue
        floor = boxes.get(f"BM_FloorRefocus/{case}") if kind == "BM_AnswerOnScreen" else None
        what = "Message box on screen" if kind == "BM_MessageBoxOnScreen" else \
            "Tab to message box on screen, text in the box"
        met = ns < box_goal and (floor is None or ns <= floor)
        rows.append((f"{what}: {case.replace('_', ' ')}", f"{ns / floor:.2f}" if floor else "-",
                     duration(ns), duration(floor) if floor else "-",
                     f"< {duration(box_goal)}" + (", ratio <= 1" if floor else ""),
                     "yes" if met else "NO"))

    header = ("Measure", "Ratio", "Ours", "Floor", "Goal", "Met")
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]

    def line(cells):
        return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"

    windows = startup[("startup", "ours")]["window"] | startup[("startup", "floor")]["window"]
    heading = (f"Gridwise benchmarks: Release, {machine()}; windows {', '.join(sorted(windows))}"
               f" on Xvfb; handlers on the offscreen platform, median of 5")
    table = [line(header), "|" + "|".join("-" * (w + 2) for w in widths) + "|"]
    table += [line(row) for row in rows]
    floors = ("Floor: the bare Qt window (bench/bare_window.cpp); \"the same window\": the same"
              " controls in plain Qt (bench/same_window.cpp), whose pixels at rest are"
              f" {startup.get('pixels', 'not compared')} to ours; for the form load, the exit event"
              " and the mode change, the same toolkit work in plain Qt on the bare window's 100"
              " line edits (build them; Tab to the next; empty and whiten them all); for the Tab to"
              " a message box, a plain line edit holding the same text losing the focus and getting"
              " it back with all selected (bench/msgbox_bench.cpp); for keys, the same keys in a"
              " plain line edit (bench/edit_bench.cpp).")
    print(heading)
    print("\n".join(table))
    print(floors)
    if args.results:
        write_results(args.results, heading, table, floors)
    if startup.get("pixels") != "identical":
        sys.exit("the same window does not show our window's pixels: its floor is not ours")


if __name__ == "__main__":
    main()
