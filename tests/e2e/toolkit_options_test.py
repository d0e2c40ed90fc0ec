#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The toolkit's command-line options, as the program lets them through, held to the toolkit
itself: on a real X display (its X11 platform takes the most), each is started with, in each
spelling the program accepts (one dash or two, its value next or after "="), and the toolkit
must take out what the table says it takes, and leave the rest. The toolkit has no list of its
own to ask, so a version other than the one the table was held to fails too.

Usage: toolkit_options_test.py HELPER   (tests/e2e/toolkit_options_helper.cpp)
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402
from xsession import Failure  # noqa: E402

WAIT = 10.0
# A value the toolkit starts with, for the options that need a particular one; any other gets "x".
VALUES = {"platform": "xcb", "geometry": "10x10", "qwindowgeometry": "10x10",
          "style": "fusion", "platformpluginpath": "/nonexistent", "qmljsdebugger": "port:0"}


def run(helper):
    listed = subprocess.run([helper, "--list"], capture_output=True, text=True, check=True,
                            timeout=WAIT).stdout.splitlines()
    version, checked = listed[0].split()
    if ".".join(version.split(".")[:2]) != checked:
        raise Failure(f"the toolkit is {version}; kToolkitOptions (vcl/qt/commandline.h) was "
                      f"held to {checked}: check its options and set kToolkitOptionsCheckedWith")
    x = xsession.XSession("gridwise-options-", WAIT)
    try:
        x.start_display(640, 480)
        wrong = []
        for line in listed[1:]:
            name, takes_value, after_equals, taken = line.split()
            value = x.display if name == "display" else VALUES.get(name, "x")
            spellings = [[dash + name] + ([value] if takes_value == "1" else [])
                         for dash in ("-", "--")]
            if after_equals == "1":
                spellings += [[f"{dash}{name}={value}"] for dash in ("-", "--")]
            for args in spellings:
                left = subprocess.run([helper, *args], env=x.env, capture_output=True, text=True,
                                      timeout=WAIT, preexec_fn=xsession.die_with_parent)
                if left.returncode != 0:
                    wrong.append(f"{' '.join(args)}: the toolkit did not start "
                                 f"({left.stderr.strip()[-300:]})")
                elif left.stdout.split() != ([] if taken == "1" else args):
                    wrong.append(f"{' '.join(args)}: the toolkit left {left.stdout.split()}, "
                                 f"the table says it {'takes it out' if taken == '1' else 'leaves it'}")
        if wrong:
            raise Failure("the toolkit's options are not as kToolkitOptions says:\n  " +
                          "\n  ".join(wrong))
        return f"{len(listed) - 1} options held to Qt {version}"
    finally:
        x.stop()


if __name__ == "__main__":
    sys.exit(xsession.main(sys.argv, ["HELPER"], run, tools=("Xvfb",)))
