#!/usr/bin/env bash
# Checks a Debian package of the program with lintian; fails on any error or warning it reports.
#   lint-package.sh PACKAGE.deb
set -uo pipefail
deb=$1
[ -f "$deb" ] || { echo "no package: $deb"; exit 2; }
output=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)
status=$?
# Lintian warns when it runs as root; that says nothing about the package.
grep -v 'running with root privileges' <<<"$output"
if [ $status -ne 0 ]; then
  echo "lintian finds errors or warnings in $deb"
  exit 1
fi
echo "OK: lintian reports no error and no warning on $(basename "$deb")"
