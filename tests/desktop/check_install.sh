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

expected=(
  bin/gridwise
  share/applications/$id.desktop
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/gridwise.1
  share/metainfo/$id.metainfo.xml
)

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

# The manual page renders without a warning and has its sections.
page=$prefix/share/man/man1/gridwise.1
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
  paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
  [[ "$paragraphs" == "$(grep -c '<p>' "$metainfo")" ]] ||
    fail "the description in $language has $paragraphs paragraphs"
done

python3 - "$prefix/share/icons/hicolor/scalable/apps/$id.svg" <<'PY' || fail "the icon is no SVG"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
PY

# `make uninstall` removes every file the install wrote.
make -s -C "$source_dir" uninstall UNINSTALL_FROM="$build" >/dev/null ||
  fail "make uninstall failed"
left=$(find "$prefix" -type f)
[[ -z "$left" ]] || fail "make uninstall left files behind:"$'\n'"$left"

# ---- a prefix whose path needs quoting in a desktop entry ------------------------------
prefix="$work/with space"
install_into "$prefix"
desktop=$prefix/share/applications/$id.desktop
grep -qxF "Exec=\"$prefix/bin/gridwise\"" "$desktop" ||
  fail "Exec is not the quoted full path: $(grep '^Exec=' "$desktop")"

# ---- the system prefix, staged as a package build does ---------------------------------
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
grep -qx "Exec=gridwise" "$work/stage/usr/share/applications/$id.desktop" ||
  fail "under /usr the entry does not name the program on PATH"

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
