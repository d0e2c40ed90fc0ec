#!/usr/bin/env bash
# Installs the build into a fresh prefix, as the README says, and checks that
# every file is in place and that the desktop entry and AppStream data validate.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
id=org.example.Gridwise
prefix=$(mktemp -d "${TMPDIR:-/tmp}/gridwise-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/gridwise
  share/applications/$id.desktop
  share/icons/hicolor/scalable/apps/$id.svg
  share/metainfo/$id.metainfo.xml
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[[ "$actual" == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
  fail "installed files differ from the expected layout:"$'\n'"$actual"
[[ -x "$prefix/bin/gridwise" ]] || fail "bin/gridwise is not executable"

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli refused $id.metainfo.xml"

# The entry starts the installed program and shows the installed icon.
grep -qx "Exec=gridwise" "$desktop" || fail "Exec is not the installed program"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not the application id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo does not launch $id.desktop"
python3 - "$prefix/share/icons/hicolor/scalable/apps/$id.svg" <<'PY' || fail "the icon is no SVG"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
PY
echo "installed and valid: ${expected[*]}"
