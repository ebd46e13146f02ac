#!/usr/bin/env bash
# Installs the build into an empty staging folder (DESTDIR, prefix /usr) and checks it.
#   install_test.sh files    CMAKE BUILD_DIR STAGE   the installed files and what they name
#   install_test.sh validate CMAKE BUILD_DIR STAGE   desktop-file-validate and appstreamcli on them
# Exit 77 (skipped) when a validator is not installed.
set -euo pipefail
mode=$1 cmake=$2 build=$3 stage=$4
id=org.kestrava.messages
share=$stage/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

if [ "$mode" = validate ]; then
  for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
fi

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ "$mode" = validate ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  # The tree check also looks for the desktop entry that the metainfo launches.
  appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli rejects the installed tree"
  [ $failures -eq 0 ] && echo "OK: desktop entry and metainfo validate"
  exit $((failures > 0))
fi

# Exactly these files, nothing missing and nothing more.
expected="usr/bin/KestravaMessages
usr/share/applications/$id.desktop
usr/share/doc/kestrava-messages/changelog.gz
usr/share/doc/kestrava-messages/copyright
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man1/KestravaMessages.1.gz
usr/share/metainfo/$id.metainfo.xml"
installed=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"

[ -x "$stage/usr/bin/KestravaMessages" ] || fail "the program is not executable"

# The value of KEY in the [Desktop Entry] group.
entry() {
  [ -f "$desktop" ] || return 0
  awk -v key="$1" -F= '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$desktop"
}
[ "$(entry Type)" = Application ] || fail "Type is not Application"
[ "$(entry Name)" = "Messages de Kestrava" ] || fail "Name is '$(entry Name)'"
[ -n "$(entry Comment)" ] || fail "no English Comment"
[ -n "$(entry 'Comment[fr]')" ] || fail "no French Comment[fr]"
[ "$(entry Comment)" != "$(entry 'Comment[fr]')" ] || fail "the French comment repeats the English one"
case ";$(entry Categories)" in
  *";Education;"*) ;;
  *) fail "Categories '$(entry Categories)' lack Education" ;;
esac
exec_program=$(entry Exec | cut -d' ' -f1)
[ -n "$exec_program" ] && [ -x "$stage/usr/bin/$exec_program" ] ||
  fail "Exec names '$exec_program', which is not an installed program"
# The program the menu starts has its manual page, compressed, whose header names it.
man=$stage/usr/share/man/man1/$exec_program.1.gz
if [ -n "$exec_program" ] && [ -f "$man" ]; then
  gzip -t "$man" 2>/dev/null && zcat "$man" | grep -qi "^\.TH $exec_program 1 " ||
    fail "the manual page of $exec_program is not a compressed section-1 page of it"
else
  fail "no manual page for '$exec_program'"
fi
icon=$(entry Icon)
for size in scalable/apps/$icon.svg 256x256/apps/$icon.png; do
  [ -n "$icon" ] && [ -f "$share/icons/hicolor/$size" ] || fail "Icon '$icon' has no hicolor/$size"
done

png=$share/icons/hicolor/256x256/apps/$id.png
if [ -f "$png" ]; then
  # A PNG starts with its signature, then the IHDR chunk: width and height, 4 bytes each, big-endian.
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
  [ "$signature" = 89504e470d0a1a0a ] || fail "the 256 px icon is not a PNG"
  [ "$size" = 256x256 ] || fail "the 256 px icon is $size"
fi
svg=$share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] && grep -q '<svg[^>]*xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the scalable icon is not an SVG"

if [ -f "$metainfo" ]; then
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
fi

[ $failures -eq 0 ] && echo "OK: $(echo "$expected" | wc -l) files installed as expected"
exit $((failures > 0))
