#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A bench run leaves no process behind: the start-up launcher (its X server, the session bus it
gives every program, the programs with the bus and with none) and the instruction counts'
X server, bus and callgrind, run short. This test adopts whatever they leave (a child subreaper),
so a process that outlived its parent is found here, named, and stopped.

Usage: bench_processes_test.py PROGRAM STARTUP_BENCH BARE_WINDOW SAME_WINDOW BENCH_DIR COUNTS
COUNTS is with-callgrind, or without-callgrind for a sanitizer build, which valgrind cannot run."""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36


def left_behind():
    """The processes whose parent is this one, by pid: none should be, once a command ended."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        if int(fields[1]) == os.getpid():
            found[int(entry)] = (fields[0], command)
    return found


def reap_and_list():
    """Reaps the adopted that ended; what still runs is stopped and named. A bench waits for
    what it stops, so once it ended nothing it started may run: not even a process that would
    go by itself later (a bus started for a display goes some time after the display)."""
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        pass
    running = {pid: command for pid, (state, command) in left_behind().items() if state != "Z"}
    for pid in running:
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
    return running


def run(program, startup_bench, bare_window, same_window, bench_dir, counts):
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise xsession.Failure(f"cannot adopt orphans: {os.strerror(ctypes.get_errno())}")
    # None of the caller's buses: a program given no address would start a bus of its own.
    env = {key: value for key, value in os.environ.items()
           if key not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    result = subprocess.run([startup_bench, program, bare_window, same_window, "--runs", "1",
                             "--idle-runs", "1", "--idle-seconds", "1"],
                            env=env, capture_output=True, text=True, timeout=240, check=False)
    if result.returncode != 0:
        raise xsession.Failure(f"startup_bench failed ({result.returncode}): {result.stderr}")
    kinds = {line.split("\t")[0] for line in result.stdout.splitlines() if "\t" in line}
    if not {"startup", "nobus", "idle", "pixels"} <= kinds:
        raise xsession.Failure(f"startup_bench gave no runs of every kind: {sorted(kinds)}")
    left = reap_and_list()
    if left:
        raise xsession.Failure("startup_bench left running: " + "; ".join(left.values()))

    # The instruction counts' own X server and bus, and one program under callgrind with each.
    checked = "startup_bench"
    if counts == "without-callgrind":
        return checked + " (a sanitizer build: no instruction counts)"
    if subprocess.run(["sh", "-c", "command -v valgrind"], capture_output=True,
                      check=False).returncode == 0:
        sys.path.insert(0, bench_dir)
        import run_bench  # noqa: E402
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        with run_bench.XServer() as server, run_bench.SessionBus() as bus, \
                tempfile.TemporaryDirectory() as work:
            for address in (bus.address, run_bench.NO_BUS):
                run_bench.count_startup_instructions(same_window, server.display, address, work)
        left = reap_and_list()
        if left:
            raise xsession.Failure("the instruction counts left running: " +
                                   "; ".join(left.values()))
        checked += " and the instruction counts"
    else:
        checked += " (valgrind is not installed: the instruction counts not run)"
    return checked


if __name__ == "__main__":
    sys.exit(xsession.main(sys.argv, ["PROGRAM", "STARTUP_BENCH", "BARE_WINDOW", "SAME_WINDOW",
                                      "BENCH_DIR"], run, ["with-callgrind", "without-callgrind"],
                           tools=("Xvfb", "dbus-daemon")))
