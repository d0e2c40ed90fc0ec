# SPDX-License-Identifier: GPL-3.0-or-later
"""An X display of a test's own and the processes started on it, for the Python tests that run
the built program in a real window: an Xvfb that picks a free display itself (-displayfd, so
parallel runs never race for one), a clean environment, every process's output kept in a log
file, and everything stopped at the end whatever happens, also when the test is killed."""

import ctypes
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def die_with_parent():
    # Runs in each child before exec: if the test is killed (a CTest timeout sends SIGKILL, which
    # no handler sees), the kernel takes its children down with it.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


# A skip, to CTest (SKIP_RETURN_CODE): a tool the test needs is not installed. Never a failure,
# so a package build whose Build-Depends leave one out still passes, and says why.
SKIP = 77


def main(argv, operands, run, scenarios=None, tools=(), modules=()):
    """The start every real-window script shares. The command line is the operands named (the
    first the program, made absolute), then one of scenarios when there are any; a wrong one
    gets the usage line and status 2. A missing tool (a command, or a Python module of modules,
    given as (module, Debian package)) is a skip, status 77. run(*operands[, scenario]) is the
    test: a Failure it raises is printed as the verdict, status 1; what it returns is added to
    the PASS line. SIGTERM (ctest on Ctrl+C, a parent shutting down) still runs the clean-up
    of whatever run started."""
    names = [*operands, *(["{" + "|".join(scenarios) + "}"] if scenarios else [])]
    if len(argv) != 1 + len(names) or (scenarios and argv[-1] not in scenarios):
        print(f"usage: {argv[0]} {' '.join(names)}", file=sys.stderr)
        return 2
    missing = [tool for tool in tools if shutil.which(tool) is None]
    missing += [f"{package} (Python module {module})" for module, package in modules
                if importlib.util.find_spec(module) is None]
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)} (scripts/install-deps test brings it)")
        return SKIP
    args = [os.path.abspath(argv[1]), *argv[2:]]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        detail = run(*args)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    name = argv[-1] if scenarios else os.path.basename(argv[0]).removesuffix("_test.py")
    print(f"PASS: {name}{'; ' + detail if detail else ''}")
    return 0


def wait_for(what, probe, timeout, pump=None, describe=None):
    """Polls probe until it gives something true and returns that; pump runs before each try,
    describe adds what is on the screen to the failure."""
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            seen = f"; {describe()}" if describe else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{seen}")
        time.sleep(0.05)


# What the test's own desktop must not inherit from the one it was started on.
_INHERITED = ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY",
              "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
              "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI",
              "LANGUAGE", "LC_ALL", "LC_MESSAGES")


def openbox_ready(env):
    """Whether openbox has taken over the screen and loaded its theme. It names itself on the
    root window before it loads the theme's fonts, and a window mapped in between is never
    managed: with a font cache still to build (a new tree) that gap is long enough to lose the
    first window a test starts."""
    done = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_OB_THEME"], env=env,
                          capture_output=True, text=True, timeout=30)
    return "window id #" in done.stdout and "_OB_THEME(UTF8_STRING)" in done.stdout


class XSession:
    """One Xvfb and the processes started on it. env is what they all run with."""

    def __init__(self, prefix, wait):
        self.wait = wait
        self.dir = tempfile.mkdtemp(prefix=prefix)
        os.chmod(self.dir, 0o700)
        self.processes = []
        self.logs = {}
        self.display = None
        self.env = {k: v for k, v in os.environ.items() if k not in _INHERITED}
        self.env.update(XDG_RUNTIME_DIR=self.dir, LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")

    def start(self, argv, log_name, **kwargs):
        # Files, not pipes: nobody reads them while the run goes on, and a full pipe would
        # stall the writer.
        log = open(os.path.join(self.dir, log_name), "w+")
        self.logs[log_name] = log
        process = subprocess.Popen(argv, env=self.env, stdout=kwargs.pop("stdout", log),
                                   stderr=log, preexec_fn=kwargs.pop("preexec_fn", die_with_parent),
                                   **kwargs)
        self.processes.append(process)
        return process

    def read_line_from(self, argv, log_name, **kwargs):
        """Starts a server that writes one line (its address or display) to the descriptor put
        in place of {fd}, and answers that line once it is there."""
        read_fd, write_fd = os.pipe()
        argv = [a.replace("{fd}", str(write_fd)) for a in argv]
        process = self.start(argv, log_name, pass_fds=[write_fd], **kwargs)
        os.close(write_fd)
        os.set_blocking(read_fd, False)
        data = b""

        def line():
            nonlocal data
            if process.poll() is not None:
                raise Failure(f"{argv[0]} ended: {self.log(log_name)}")
            try:
                chunk = os.read(read_fd, 4096)
            except BlockingIOError:
                return False
            if not chunk:
                raise Failure(f"{argv[0]} closed its pipe without a line: {self.log(log_name)}")
            data += chunk
            return data.endswith(b"\n")

        try:
            wait_for(f"{argv[0]} to start", line, self.wait)
        finally:
            os.close(read_fd)
        return data.decode().strip()

    def start_display(self, width, height, depth=24):
        number = self.read_line_from(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{width}x{height}x{depth}", "-nolisten",
             "tcp", "-noreset"], "xvfb.log")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def log(self, name, tail=2000):
        log = self.logs[name]
        log.flush()
        with open(log.name, errors="replace") as f:
            return f.read()[-tail:] if tail else f.read()

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for log in self.logs.values():
            log.close()
        shutil.rmtree(self.dir, ignore_errors=True)
