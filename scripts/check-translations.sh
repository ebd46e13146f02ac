#!/usr/bin/env bash
# Fails when the French translation (translations/kestrava_fr.ts) is behind the sources: lupdate is run over
# the sources into a copy of the file, and the check fails when that finds a new English text (an unfinished
# entry), a text the sources no longer have (a vanished or obsolete entry) or anything else to change in the
# file. The fix is `cmake --build --preset dev --target update_translations`, then translate what it added.
# It also fails on a French text with an ordinary space, or no space, before « ; ! ? » (a no-break space goes
# there).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
ts=translations/kestrava_fr.ts
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/kestrava_fr.ts"
"$lupdate" -locations none -extensions cpp,h src -ts "$tmp/kestrava_fr.ts" >"$tmp/lupdate.log" 2>&1 || {
  cat "$tmp/lupdate.log"
  exit 1
}
status=0
if grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$tmp/kestrava_fr.ts"; then
  echo "$ts: texts without their French, or French for texts the program no longer has:"
  grep -B1 'type="\(unfinished\|vanished\|obsolete\)"' "$tmp/kestrava_fr.ts" | grep '<source>' || true
  status=1
fi
if ! cmp -s "$ts" "$tmp/kestrava_fr.ts"; then
  echo "$ts is not what lupdate makes of the sources:"
  diff -u "$ts" "$tmp/kestrava_fr.ts" | head -40 || true
  status=1
fi
if perl -CSD -ne 'next unless /<translation/; s/&#xa0;/\x{a0}/g; s/&[a-z]+;//g; if (/( |[^ \x{a0}])[;!?]| :/) { print; $bad = 1 } END { exit !$bad }' "$ts"; then
  echo "$ts: French puts a no-break space (U+00A0) before ; ! ?"
  status=1
fi
[ "$status" -eq 0 ] && echo "$ts: every text translated, none left over"
exit "$status"
