#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Flatpak manifest is well-formed YAML and builds the program CMakeLists.txt describes: its
id, command, release tag and source; KDE's Qt 6 runtime on a branch still maintained,
cmake-ninja, no tests, and only a display (Wayland, X11 as the fallback with the shared memory
it needs) in its sandbox. As a Flathub review wants it, the source is pinned by the tag's commit
as well, and carries x-checker-data to follow the release tags. Where this checkout has the
release tag, the pinned commit is the one it names.

Usage: check_flatpak.py MANIFEST APP_ID PROGRAM VERSION VCS_URL SOURCE_DIR"""

import re
import subprocess
import sys

import yaml

# KDE runtime branches Flathub has marked end-of-life (flatpak says so on every update of an
# app on one): a manifest on one of them is refused.
END_OF_LIFE_BRANCHES = {"6.2", "6.3", "6.4", "6.5", "6.6", "6.7", "6.8", "6.9"}
# The finish-args: a display and nothing else. X11's fallback needs --share=ipc (shared memory
# with the X server; Flathub's linter: finish-args-x11-without-ipc).
FINISH_ARGS = ["--share=ipc", "--socket=wayland", "--socket=fallback-x11"]
TAG_PATTERN = r"^v([\d.]+)$"


def tag_commit(source_dir, tag):
    """The commit the tag names in this checkout, or None where it has no such tag."""
    done = subprocess.run(["git", "-C", source_dir, "rev-parse", "--verify", "--quiet",
                           f"refs/tags/{tag}^{{commit}}"], capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else None


def main(argv):
    manifest, app_id, program, version, vcs, source_dir = argv[1:]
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
    branch = str(data.get("runtime-version", ""))
    if not branch.startswith("6."):
        problems.append(f"runtime-version {branch!r} is no Qt 6 runtime")
    elif branch in END_OF_LIFE_BRANCHES:
        problems.append(f"runtime-version {branch!r} is end-of-life on Flathub")
    expect("finish-args", data.get("finish-args"), FINISH_ARGS)
    modules = [m for m in data.get("modules") or [] if isinstance(m, dict)]
    ours = [m for m in modules if m.get("name") == program]
    if len(ours) != 1:
        problems.append(f"no one module named {program!r}")
    else:
        module = ours[0]
        expect("the module's buildsystem", module.get("buildsystem"), "cmake-ninja")
        if "-DGRIDWISE_BUILD_TESTS=OFF" not in (module.get("config-opts") or []):
            problems.append("the module builds the tests (no -DGRIDWISE_BUILD_TESTS=OFF)")
        sources = module.get("sources") or [{}]
        source = dict(sources[0]) if isinstance(sources[0], dict) else {}
        commit = str(source.pop("commit", ""))
        expect("the module's sources", [source, *sources[1:]],
               [{"type": "git", "url": vcs + ".git", "tag": "v" + version,
                 "x-checker-data": {"type": "git", "tag-pattern": TAG_PATTERN}}])
        if not re.fullmatch(r"[0-9a-f]{40}", commit):
            problems.append(f"the source is pinned by no commit (commit: {commit!r})")
        tagged = tag_commit(source_dir, "v" + version)
        if tagged is None:
            print(f"note: no tag v{version} in {source_dir}: the commit is checked in form only")
        elif tagged != commit:
            problems.append(f"the source pins commit {commit}, the tag v{version} names {tagged}")
    for problem in problems:
        print(f"FAIL: {manifest}: {problem}", file=sys.stderr)
    if not problems:
        print(f"PASS: {manifest} builds {app_id} {version}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
