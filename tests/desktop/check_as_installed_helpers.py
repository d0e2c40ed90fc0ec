#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package's as-installed tests build every program they start.

debian/tests/real-window configures the source tree against an installed program and builds
only the targets it names. This configures a tree the same way (against a prefix of its own),
lists the tests real-window runs and every file of the build tree their commands name, and
fails for each one that neither exists once configured nor is made by the targets real-window
builds (with what those targets depend on): that test would find no program to start.

Usage: check_as_installed_helpers.py SOURCE_DIR WORK_DIR
Exits 77 (a skip) in a source tree without debian/ (an upstream tarball).
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys


def logical_lines(script):
    """The script's lines, each continued one (a trailing backslash) joined to the next."""
    return script.replace("\\\n", " ").splitlines()


def script_commands(script, build):
    """Each `cmake ...` command line of the script, split, with its build folder put in."""
    commands = []
    for line in logical_lines(script):
        line = line.strip()
        if line.startswith("cmake "):
            words = shlex.split(line.replace('"$build"', shlex.quote(build)))
            commands.append(words)
    return commands


def configure_and_build_steps(commands, source, build):
    """The configure command (source folder put in) and the targets the build commands name."""
    configure = None
    targets = []
    for words in commands:
        if "--build" in words:
            if "--target" in words:
                rest = words[words.index("--target") + 1:]
                for word in rest:
                    if word.startswith("-"):
                        break
                    targets.append(word)
            else:
                targets.append("all")
        elif "-S" in words:
            words = list(words)
            words[words.index("-S") + 1] = source
            configure = words
    return configure, targets


def code_model(build):
    """The targets of the configured tree, by id, from CMake's file API."""
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    index = sorted(f for f in os.listdir(reply) if f.startswith("index-"))[-1]
    with open(os.path.join(reply, index), encoding="utf-8") as f:
        objects = json.load(f)["objects"]
    model_file = next(o["jsonFile"] for o in objects if o["kind"] == "codemodel")
    with open(os.path.join(reply, model_file), encoding="utf-8") as f:
        configuration = json.load(f)["configurations"][0]
    targets = {}
    for entry in configuration["targets"]:
        with open(os.path.join(reply, entry["jsonFile"]), encoding="utf-8") as f:
            targets[entry["id"]] = json.load(f)
    return targets


def made_by(targets, names, build):
    """The files the named targets make, with those of the targets they depend on."""
    by_name = {t["name"]: i for i, t in targets.items()}
    unknown = [n for n in names if n != "all" and n not in by_name]
    if unknown:
        sys.exit(f"FAIL: debian/tests/real-window builds targets the tree does not have: "
                 f"{' '.join(unknown)}")
    if "all" in names:
        todo = [i for i, t in targets.items() if not t.get("isGeneratorProvided")]
    else:
        todo = [by_name[n] for n in names]
    seen = set()
    files = set()
    while todo:
        target_id = todo.pop()
        if target_id in seen:
            continue
        seen.add(target_id)
        target = targets[target_id]
        for artifact in target.get("artifacts", []):
            files.add(os.path.normpath(os.path.join(build, artifact["path"])))
        todo.extend(d["id"] for d in target.get("dependencies", []))
    return files


def main():
    source, work = sys.argv[1:3]
    script_path = os.path.join(source, "debian", "tests", "real-window")
    if not os.path.exists(script_path):
        print(f"SKIP: no {script_path} in this source tree")
        return 77
    with open(script_path, encoding="utf-8") as f:
        script = f.read()

    shutil.rmtree(work, ignore_errors=True)
    build = os.path.join(work, "build")
    prefix = os.path.join(work, "prefix")
    configure, targets = configure_and_build_steps(script_commands(script, build), source, build)
    if configure is None:
        print("FAIL: debian/tests/real-window configures no tree (no `cmake -S . -B ...` line)")
        return 1
    query = os.path.join(build, ".cmake", "api", "v1", "query")
    os.makedirs(query)
    open(os.path.join(query, "codemodel-v2"), "w").close()
    # The prefix the package installs to is put in by the script itself; a prefix of this
    # test's own in its place keeps the installed program (if any) out of it.
    configure = [w for w in configure if not w.startswith("-DGRIDWISE_TEST_INSTALLED_PREFIX=")]
    configure.append(f"-DGRIDWISE_TEST_INSTALLED_PREFIX={prefix}")
    done = subprocess.run(configure, capture_output=True, text=True)
    if done.returncode != 0:
        print(f"FAIL: configuring as real-window does failed:\n{done.stdout}{done.stderr}")
        return 1

    labels = []
    ctest_line = next((ln for ln in logical_lines(script) if ln.strip().startswith("ctest ")), "")
    words = shlex.split(ctest_line)
    if "-L" in words:
        labels = ["-L", words[words.index("-L") + 1]]
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1", *labels],
                             capture_output=True, text=True, check=True)
    tests = json.loads(listing.stdout)["tests"]
    if not tests:
        print(f"FAIL: real-window's tree lists no test for {' '.join(labels)}")
        return 1

    made = made_by(code_model(build), targets, build)
    build_root = os.path.realpath(build) + os.sep
    missing = []
    for test in tests:
        for word in test.get("command", []):
            # An argument may carry a path after an option's "=".
            for path in re.findall(r"(?:^|=)(/[^=]*)$", word):
                path = os.path.normpath(path)
                if not os.path.realpath(path).startswith(build_root):
                    continue
                if os.path.exists(path) or path in made:
                    continue
                missing.append(f"{test['name']}: {os.path.relpath(path, build)}")
    print(f"real-window builds {' '.join(targets) or 'nothing'}; it runs {len(tests)} tests")
    if missing:
        print("FAIL: tests real-window runs start what it does not build:\n  " +
              "\n  ".join(missing))
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
