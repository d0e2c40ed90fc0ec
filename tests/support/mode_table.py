# SPDX-License-Identifier: GPL-3.0-or-later
"""The mode table as the program has it, for the real-window tests: each mode's item and the
colour of a right answer, read from the one table (kModes in drill/drillmodes.h, its
colours' values from rtl/graphics.h) rather than typed again. A table this reader cannot read
stops the test with what it could not find."""

import os
import re
from collections import namedtuple

Mode = namedtuple("Mode", "item colour")

_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# A row: its code and item first, then, past its texts, its colour and item index.
_ROW = re.compile(r'\{\s*dm\w+,\s*"([^"]*)",.*?,\s*(cl\w+|RGBToColor\(\s*\d+,\s*\d+,\s*\d+\s*\)),'
                  r'\s*\d+,', re.S)
_RGB = re.compile(r"RGBToColor\(\s*(\d+),\s*(\d+),\s*(\d+)\s*\)")


def _read(path):
    with open(os.path.join(_SOURCE, path), encoding="utf-8") as f:
        return f.read()


def _modes():
    graphics = _read("rtl/graphics.h")
    named = {name: tuple(int(v) for v in rgb) for name, *rgb in re.findall(
        r"inline constexpr TColor (cl\w+) = RGBToColor\((\d+), (\d+), (\d+)\);", graphics)}
    header = _read("drill/drillmodes.h")
    table = re.search(r"kModes\{\{(.*?)\n\}\};", header, re.S)
    if table is None:
        raise RuntimeError("drill/drillmodes.h: no kModes table to read")
    modes = []
    for item, colour in _ROW.findall(table.group(1)):
        rgb = _RGB.fullmatch(colour)
        if rgb is None and colour not in named:
            raise RuntimeError(f"drill/drillmodes.h: the colour {colour} is no RGB colour of "
                               "rtl/graphics.h")
        modes.append(Mode(item, tuple(int(v) for v in rgb.groups()) if rgb else named[colour]))
    if not modes or len(modes) != len(re.findall(r"\{\s*dm\w+,", table.group(1))):
        raise RuntimeError("drill/drillmodes.h: kModes has rows this reader cannot read")
    return modes


# In the mode box's order: the window starts in the first.
MODES = _modes()
