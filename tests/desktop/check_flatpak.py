#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Flatpak manifest is well-formed YAML and builds the program CMakeLists.txt describes: its
id, command, release tag and source; KDE's Qt 6 runtime, cmake-ninja, no tests, and only a
display (Wayland, X11 as the fallback) in its sandbox.

Usage: check_flatpak.py MANIFEST APP_ID PROGRAM VERSION VCS_URL"""

import sys

import yaml


def main(argv):
    manifest, app_id, program, version, vcs = argv[1:]
    try:
        with open(manifest) as f:
            data = yaml.safe_load(f)
    except (OSError, yaml.YAMLError) as error:
        print(f"FAIL: {manifest}: {error}", file=sys.stderr)
        return 1
    problems = []

    def expect(what, found, wanted):
        if found != wanted:
            problems.append(f"{what} is {found!r}, expected {wanted!r}")

    if not isinstance(data, dict):
        problems.append("the manifest is not a mapping")
        data = {}
    expect("id", data.get("id"), app_id)
    expect("command", data.get("command"), program)
    expect("runtime", data.get("runtime"), "org.kde.Platform")
    expect("sdk", data.get("sdk"), "org.kde.Sdk")
    if not str(data.get("runtime-version", "")).startswith("6."):
        problems.append(f"runtime-version {data.get('runtime-version')!r} is no Qt 6 runtime")
    expect("finish-args", data.get("finish-args"), ["--socket=wayland", "--socket=fallback-x11"])
    modules = [m for m in data.get("modules") or [] if isinstance(m, dict)]
    ours = [m for m in modules if m.get("name") == program]
    if len(ours) != 1:
        problems.append(f"no one module named {program!r}")
    else:
        module = ours[0]
        expect("the module's buildsystem", module.get("buildsystem"), "cmake-ninja")
        if "-DGRIDWISE_BUILD_TESTS=OFF" not in (module.get("config-opts") or []):
            problems.append("the module builds the tests (no -DGRIDWISE_BUILD_TESTS=OFF)")
        expect("the module's sources", module.get("sources"),
               [{"type": "git", "url": vcs + ".git", "tag": "v" + version}])
    for problem in problems:
        print(f"FAIL: {manifest}: {problem}", file=sys.stderr)
    if not problems:
        print(f"PASS: {manifest} builds {app_id} {version}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
