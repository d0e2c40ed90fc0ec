#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into fresh prefixes, as the README says, and checks that
# every file is in place, that the desktop entry, AppStream data and manual page
# are valid and agree on the program's identity, that the menu entry starts the
# installed program wherever it went, and that `make uninstall` takes it all away.
# Usage: check_install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/gridwise-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The identity, read from the one place it is written.
project_version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' "$source_dir/CMakeLists.txt" | head -1)
id=$(sed -n 's/^set(GRIDWISE_APP_ID "\([^"]*\)".*/\1/p' "$source_dir/CMakeLists.txt")
[[ -n "$project_version" && -n "$id" ]] || fail "no version or application id in CMakeLists.txt"

icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/gridwise
  share/applications/$id.desktop
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/gridwise.1
  share/metainfo/$id.metainfo.xml
)
for size in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
# The other placeholders written once beside the homepage.
cmake_value() { sed -n "s|^ *$1 \"\([^\"]*\)\".*|\1|p" "$source_dir/CMakeLists.txt" | head -1; }
homepage=$(cmake_value HOMEPAGE_URL)
vcs=$(cmake_value 'set(GRIDWISE_VCS_URL')
developer_id=$(cmake_value 'set(GRIDWISE_DEVELOPER_ID')
developer_name=$(cmake_value 'set(GRIDWISE_DEVELOPER_NAME')
[[ -n "$homepage" && -n "$vcs" && -n "$developer_id" && -n "$developer_name" ]] ||
  fail "no homepage, VCS URL or developer in CMakeLists.txt"

install_into() {  # PREFIX: installs there and checks the layout
  local prefix=$1
  cmake --install "$build" --prefix "$prefix" >/dev/null
  local actual
  actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
  [[ "$actual" == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
    fail "installed files differ from the expected layout:"$'\n'"$actual"
  [[ -x "$prefix/bin/gridwise" ]] || fail "bin/gridwise is not executable"
  desktop-file-validate "$prefix/share/applications/$id.desktop" ||
    fail "desktop-file-validate refused $id.desktop under $prefix"
}

# ---- a per-user prefix ---------------------------------------------------------------
prefix=$work/home/.local
install_into "$prefix"
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $id.metainfo.xml"

# Outside /usr the entry names the program by its full path: ~/.local/bin is often
# not on the PATH a desktop session starts programs with.
grep -qx "Exec=$prefix/bin/gridwise" "$desktop" ||
  fail "Exec is not the installed program's full path: $(grep '^Exec=' "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not the application id"
grep -qx "StartupNotify=true" "$desktop" || fail "no StartupNotify=true"
grep -qx "StartupWMClass=gridwise" "$desktop" || fail "StartupWMClass is not the window's class"
# What the menu entry runs, with an empty PATH, starts the installed program.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ "$(env PATH=/nonexistent "$exec_line" --version)" == "gridwise $project_version" ]] ||
  fail "the entry's Exec does not start the installed program without PATH"

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo's id is not $id"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" ||
  fail "metainfo's own licence is not CC0-1.0"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "metainfo does not name the project's licence"

# One version everywhere: the project, the program, the AppStream release, the
# manual page and the Debian changelog.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[[ "$release" == "$project_version" ]] || fail "metainfo release $release, project $project_version"
[[ "$("$prefix/bin/gridwise" --version)" == "gridwise $project_version" ]] ||
  fail "gridwise --version does not say $project_version"
grep -q "^\.TH GRIDWISE 1 .*\"Gridwise $project_version\"" "$prefix/share/man/man1/gridwise.1" ||
  fail "the manual page does not carry version $project_version"
if [[ -f "$source_dir/debian/changelog" ]]; then
  head -1 "$source_dir/debian/changelog" | grep -q "^gridwise ($project_version-" ||
    fail "debian/changelog's first entry is not version $project_version"
fi

# One release date: debian/changelog's first entry's, in UTC, in the AppStream
# release and on the manual page.
page=$prefix/share/man/man1/gridwise.1
if [[ -f "$source_dir/debian/changelog" ]]; then
  changelog_date=$(sed -n 's/^ -- .*>  //p' "$source_dir/debian/changelog" | head -1)
  release_date=$(date -u -d "$changelog_date" +%Y-%m-%d) || fail "debian/changelog's date '$changelog_date'"
  grep -q "<release version=\"$project_version\" date=\"$release_date\">" "$metainfo" ||
    fail "metainfo's release is not dated $release_date: $(grep '<release ' "$metainfo")"
  grep -q "^\.TH GRIDWISE 1 \"$release_date\" " "$page" ||
    fail "the manual page is not dated $release_date: $(grep '^\.TH' "$page")"
fi

# What software centres and Flathub ask of the AppStream data beyond validity.
python3 - "$metainfo" "$source_dir" "$homepage" "$vcs" "$developer_id" "$developer_name" <<'PY' ||
import os, re, struct, sys
import xml.etree.ElementTree as ET
metainfo, source_dir, homepage, vcs, developer_id, developer_name = sys.argv[1:]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(metainfo).getroot()
problems = []
def check(ok, what):
    if not ok:
        problems.append(what)
developer = root.find("developer")
check(developer is not None and developer.get("id") == developer_id
      and developer.findtext("name") == developer_name,
      f"no <developer id={developer_id!r}><name>{developer_name}</name>")
check(root.find("developer_name") is None, "the old <developer_name> is still there")
colours = {c.get("scheme_preference"): c.text for c in root.iterfind("branding/color")
           if c.get("type") == "primary"}
check(set(colours) == {"light", "dark"} and all(re.fullmatch(r"#[0-9a-f]{6}", c or "")
                                               for c in colours.values()),
      f"<branding> primary colours for light and dark: {colours}")
urls = {u.get("type"): u.text for u in root.iterfind("url")}
check(urls == {"homepage": homepage, "bugtracker": vcs + "/issues", "vcs-browser": vcs},
      f"urls {urls}")
for summary in root.iterfind("summary"):
    check(len(summary.text or "") <= 35,
          f"the summary in {summary.get(LANG, 'English')} has {len(summary.text or '')} "
          f"characters, more than 35: {summary.text!r}")
release = root.find("releases/release")
check(release is not None and (release.findtext("description/p") or "").strip(),
      "the release has no description")
image = root.find("screenshots/screenshot[@type='default']/image")
check(image is not None, "no default screenshot")
if image is not None:
    # The screenshot in the tree, where the release tag keeps it, at its own size.
    path = "packaging/screenshots/multiplication.png"
    version = release.get("version")
    check(image.text == f"{vcs}/raw/tag/v{version}/{path}", f"screenshot URL {image.text}")
    with open(os.path.join(source_dir, path), "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    width, height = struct.unpack(">II", head[16:24])
    check((image.get("width"), image.get("height")) == (str(width), str(height)),
          f"screenshot {image.get('width')} x {image.get('height')}, the file {width} x {height}")
    check(width >= 620 and height >= 350, f"the screenshot is only {width} x {height}")
for problem in problems:
    print(f"metainfo: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PY
  fail "the AppStream data lacks what software centres ask for (above)"

# Valid at --pedantic, apart from what this validator cannot yet know or what the
# packaging/README.md explains: the application id's capital letter (reverse-DNS ids keep the
# name's case), and, from appstream before 1.0, <developer>, which AppStream 1.0
# brought in place of <developer_name>.
allowed='^P: [^:]*:[0-9]*: cid-contains-uppercase-letter|^I: [^:]*:[0-9]*: unknown-tag developer$'
findings=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 | grep -E '^[EWIP]: ' || true)
unexplained=$(grep -vE "$allowed" <<<"$findings" || true)
[[ -z "$unexplained" ]] || fail "appstreamcli validate --pedantic:"$'\n'"$unexplained"

# The icon theme's PNGs: each a PNG of its folder's size.
for size in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  header=$(head -c 24 "$png" | od -An -tx1 | tr -d ' \n')
  [[ ${header:0:16} == 89504e470d0a1a0a ]] || fail "$png is no PNG"
  [[ $((16#${header:32:8})) == "$size" && $((16#${header:40:8})) == "$size" ]] ||
    fail "$png is not $size x $size"
done

# The manual page renders without a warning and has its sections.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || echo "man failed")
[[ -z "$warnings" ]] || fail "man -l warns:"$'\n'"$warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES; do
  grep -qx "$section" <<<"$rendered" || fail "the manual page has no $section section"
done
# Its list of languages carried is the build's, one name for each.
languages=$(grep -v '^#' "$source_dir/po/LINGUAS")
carried=$(sed -n 's/^\(.*\) are carried, English otherwise.*/\1/p' "$page" | sed 's/ and /, /')
IFS=, read -ra names <<<"$carried"
[[ ${#names[@]} == $(wc -w <<<"$languages") ]] ||
  fail "the manual page names ${#names[@]} languages ($carried), po/LINGUAS lists $(wc -w <<<"$languages")"
grep -q "^ *LANGUAGE$" <<<"$rendered" || fail "the manual page does not explain LANGUAGE"

# The menu entry and the software centre speak the program's languages; the
# word in the title bar finds the entry too.
grep -qx "Keywords=.*;Numberthon;" "$desktop" || fail "Numberthon is no keyword"
for language in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "no $key[$language] in $id.desktop"
  done
  grep -q "^Keywords\[$language\]=.*;Numberthon;" "$desktop" ||
    fail "Numberthon is no keyword in $language"
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      fail "no $element in $language in $id.metainfo.xml"
  done
  # (the release notes stay English)
  paragraphs=$(sed '/<releases>/,/<\/releases>/d' "$metainfo" | grep -c "<p xml:lang=\"$language\">" || true)
  [[ "$paragraphs" == "$(sed '/<releases>/,/<\/releases>/d' "$metainfo" | grep -c '<p>')" ]] ||
    fail "the description in $language has $paragraphs paragraphs"
done

python3 - "$prefix/share/icons/hicolor/scalable/apps/$id.svg" <<'PY' || fail "the icon is no SVG"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
PY

# ---- a prefix whose path needs quoting in a desktop entry ------------------------------
user_prefix=$prefix
prefix="$work/with space"
mkdir -p "$prefix/share/man"  # a folder that was there before stays
install_into "$prefix"
desktop=$prefix/share/applications/$id.desktop
grep -qxF "Exec=\"$prefix/bin/gridwise\"" "$desktop" ||
  fail "Exec is not the quoted full path: $(grep '^Exec=' "$desktop")"

# `make uninstall PREFIX=...` takes away one install whole, the folders it made too,
# and leaves the other prefix's alone; then the other's.
uninstall() { make -s -C "$source_dir" uninstall UNINSTALL_FROM="$build" "$@" >/dev/null; }
uninstall PREFIX="$user_prefix" || fail "make uninstall PREFIX=$user_prefix failed"
[[ ! -e "$user_prefix" ]] ||
  fail "make uninstall left behind in $user_prefix:"$'\n'"$(find "$user_prefix")"
[[ -d "$work/home" ]] || fail "make uninstall removed $work/home, which the install did not make"
[[ -x "$prefix/bin/gridwise" ]] || fail "uninstalling $user_prefix removed $prefix's program"
uninstall PREFIX="$prefix" || fail "make uninstall PREFIX=$prefix failed"
left=$(cd "$prefix" && find . -mindepth 1)
[[ "$left" == "./share"$'\n'"./share/man" ]] ||
  fail "make uninstall did not leave $prefix as it found it:"$'\n'"$left"
! uninstall PREFIX="$prefix" 2>/dev/null || fail "a second uninstall of $prefix did not fail"

# ---- the system prefix, staged as a package build does ---------------------------------
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
grep -qx "Exec=gridwise" "$work/stage/usr/share/applications/$id.desktop" ||
  fail "under /usr the entry does not name the program on PATH"
# Uninstalling a staged install takes away the staged files, never the system's.
record=$(grep -lx "prefix $work/stage/usr" "$build"/install-records/*.txt) ||
  fail "no install record for $work/stage/usr"
outside=$(grep -v -e "^prefix " -e "^[a-z]* $work/stage/usr" "$record" || true)
[[ -z "$outside" ]] || fail "the staged install's record names what is not staged:"$'\n'"$outside"
uninstall PREFIX="$work/stage/usr" || fail "make uninstall PREFIX=$work/stage/usr failed"
left=$(find "$work/stage" -mindepth 1)
[[ -z "$left" ]] || fail "make uninstall left in the staged prefix:"$'\n'"$left"

# ---- debian/ and the Flatpak manifest name the project as CMakeLists.txt does ------------
if [[ -d "$source_dir/debian" ]]; then
  field() { sed -n "s|^$1: *||p" "$2"; }
  [[ "$(field Homepage "$source_dir/debian/control")" == "$homepage" ]] ||
    fail "debian/control's Homepage is not $homepage"
  [[ "$(field Vcs-Browser "$source_dir/debian/control")" == "$vcs" ]] ||
    fail "debian/control's Vcs-Browser is not $vcs"
  metadata=$source_dir/debian/upstream/metadata
  [[ "$(field Repository-Browse "$metadata")" == "$vcs" &&
     "$(field Bug-Database "$metadata")" == "$vcs/issues" ]] ||
    fail "debian/upstream/metadata does not name $vcs and its issues"
  grep -q "^  *$vcs/tags " "$source_dir/debian/watch" || fail "debian/watch does not look at $vcs/tags"
fi

# ---- the licence -------------------------------------------------------------------------
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 ||
  fail "LICENSE is not the text of the GPL version 3"
# Every tracked file carries its licence line (a source tree without git has none to list).
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && python3 scripts/add-spdx --check) ||
    fail "files without the licence line (scripts/add-spdx adds it)"
else
  echo "not a git work tree: the licence lines of tracked files are not checked"
fi

echo "installed and valid: ${expected[*]}"
