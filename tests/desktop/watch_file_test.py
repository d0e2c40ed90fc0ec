#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""debian/watch finds and fetches a release as a packager's uscan does: against a tags page of
the forge's shape served on the loopback (no network), it takes the newest release tag, saves
the forge's tarball as <package>-<version> with its extension, and mk-origtargz makes the orig
tarball of it. The watch file is used as it stands, only its forge address pointed here.

Usage: watch_file_test.py WATCH_FILE FORGE_URL   (the package named by debian/control beside it)
Exits 77 (a skip) where uscan or mk-origtargz (devscripts) is not installed.
"""

import functools
import http.server
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import threading

SKIP = 77
OLDER, NEWEST = "1.0.0", "1.1.0"


def tarball(path, top):
    """A .tar.gz of one folder top/ holding a file, as the forge makes of a tag."""
    with tarfile.open(path, "w:gz") as archive:
        data = b"a release\n"
        member = tarfile.TarInfo(f"{top}/README")
        member.size = len(data)
        archive.addfile(member, io.BytesIO(data))


def tags_page(project_path):
    """The forge's tags page: a link to each tag's tarball (and other links beside them)."""
    links = [f'<a href="{project_path}/archive/v{v}.tar.gz">v{v}</a>' for v in (OLDER, NEWEST)]
    links += [f'<a href="{project_path}/commits">commits</a>',
              f'<a href="{project_path}/archive/main.tar.gz">main</a>']
    return "<html><body>\n" + "\n".join(links) + "\n</body></html>\n"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        print("served: " + format % args)


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} WATCH_FILE FORGE_URL", file=sys.stderr)
        return 2
    watch_file, forge = argv[1:]
    with open(os.path.join(os.path.dirname(watch_file), "control")) as f:
        package = next(line.split(":", 1)[1].strip() for line in f if line.startswith("Source:"))
    missing = [tool for tool in ("uscan", "mk-origtargz") if shutil.which(tool) is None]
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)} (devscripts; scripts/install-deps test"
              " brings it)")
        return SKIP
    with open(watch_file) as f:
        watch = f.read()
    # The forge's address, and the project's path on it: https://host/path.
    host = forge.split("://", 1)[1].split("/", 1)[0]
    forge_root = forge.split(host, 1)[0] + host
    project_path = forge[len(forge_root):]
    if f"{forge}/tags" not in watch:
        print(f"FAIL: {watch_file} does not follow {forge}/tags", file=sys.stderr)
        return 1

    with tempfile.TemporaryDirectory(prefix="gridwise-watch-") as work:
        site = os.path.join(work, "site")
        os.makedirs(os.path.join(site, project_path.strip("/"), "archive"))
        archive_dir = os.path.join(site, project_path.strip("/"), "archive")
        for version in (OLDER, NEWEST):
            tarball(os.path.join(archive_dir, f"v{version}.tar.gz"), f"{package}-{version}")
        tarball(os.path.join(archive_dir, "main.tar.gz"), f"{package}-main")
        with open(os.path.join(site, project_path.strip("/"), "tags"), "w") as f:
            f.write(tags_page(project_path))

        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            local = f"http://127.0.0.1:{server.server_address[1]}"
            # A source tree of the older release: its changelog names the package and the
            # version uscan looks past.
            tree = os.path.join(work, package)
            os.makedirs(os.path.join(tree, "debian"))
            with open(os.path.join(tree, "debian", "watch"), "w") as f:
                f.write(watch.replace(forge_root, local))
            shutil.copytree(os.path.join(os.path.dirname(watch_file), "source"),
                            os.path.join(tree, "debian", "source"))
            with open(os.path.join(tree, "debian", "changelog"), "w") as f:
                f.write(f"{package} ({OLDER}-1) unstable; urgency=medium\n\n  * A release.\n\n"
                        " -- A Packager <packager@example.org>  Fri, 01 Jan 2027 00:00:00 +0000\n")
            downloads = os.path.join(work, "downloads")
            os.makedirs(downloads)
            home = os.path.join(work, "home")
            os.makedirs(home)
            environment = {k: v for k, v in os.environ.items()
                           if not k.lower().endswith("_proxy") and not k.startswith("DEB")}
            environment.update(HOME=home, no_proxy="127.0.0.1")
            done = subprocess.run(
                ["uscan", "--no-conf", "--verbose", "--destdir", downloads],
                cwd=tree, env=environment, capture_output=True, text=True, timeout=120)
        finally:
            server.shutdown()
            server.server_close()
        print(done.stdout + done.stderr)
        saved = sorted(os.listdir(downloads))
        print(f"saved: {saved}")
        wanted_download = f"{package}-{NEWEST}.tar.gz"
        wanted_orig = f"{package}_{NEWEST}.orig.tar.gz"
        if done.returncode != 0:
            print(f"FAIL: uscan exited with status {done.returncode}", file=sys.stderr)
            return 1
        for name in (wanted_download, wanted_orig):
            if name not in saved:
                print(f"FAIL: uscan left {saved} in its folder, not {name}", file=sys.stderr)
                return 1
        with tarfile.open(os.path.join(downloads, wanted_orig)) as archive:
            names = archive.getnames()
        if f"{package}-{NEWEST}/README" not in names:
            print(f"FAIL: the orig tarball holds {names}, not the release", file=sys.stderr)
            return 1
    print(f"PASS: {wanted_download} fetched, {wanted_orig} made of it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
