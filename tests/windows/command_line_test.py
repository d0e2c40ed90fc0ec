#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program's command line under Wine: "/?", as Windows' own commands take it,
prints the help that --help and -h print, and ends with status 0 without opening a window;
any other word after a slash is refused as an argument, status 2.

    command_line_test.py LAUNCHER"""
import os
import subprocess
import sys

WAIT = 60


def run(launcher, *args):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    try:
        return subprocess.run([launcher, *args], env=env, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=WAIT)
    except subprocess.TimeoutExpired:
        sys.exit(f"FAIL: {launcher} {' '.join(args)} did not end within {WAIT} s")


def main(argv):
    if len(argv) != 2:
        print(f"usage: {argv[0]} LAUNCHER", file=sys.stderr)
        return 2
    launcher = argv[1]
    help_text = run(launcher, "--help")
    if help_text.returncode == 77:
        print(help_text.stdout.strip())
        return 77
    failures = []
    if help_text.returncode != 0 or not help_text.stdout.startswith("Usage: gridwise [OPTION]..."):
        failures.append(f"--help: status {help_text.returncode}, stdout {help_text.stdout!r}, "
                        f"stderr {help_text.stderr!r}")
    for args in (["/?"], ["-h"]):
        done = run(launcher, *args)
        if (done.returncode, done.stdout, done.stderr) != (0, help_text.stdout, ""):
            failures.append(f"{args}: status {done.returncode}, stdout {done.stdout!r}, "
                            f"stderr {done.stderr!r}; expected --help's, status 0")
        else:
            print(f"ok {args}: the help, status 0")
    refused = run(launcher, "/x")
    hint = "Try 'gridwise --help' for more information.\n"
    if refused.returncode != 2 or refused.stderr != f"gridwise: unexpected argument '/x'\n{hint}":
        failures.append(f"['/x']: status {refused.returncode}, stderr {refused.stderr!r}")
    else:
        print("ok ['/x']: refused, status 2")
    if failures:
        print("FAIL: " + "\n".join(failures), file=sys.stderr)
        return 1
    print("PASS: command_line")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
