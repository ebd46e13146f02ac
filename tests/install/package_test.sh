#!/usr/bin/env bash
# Makes the Debian package from the build (cpack) and checks it with lintian, as scripts/package.sh does.
#   package_test.sh CPACK BUILD_DIR WORK HARDENED
# Exit 77 (skipped) when lintian or dpkg-shlibdeps is not installed, or when the build is not one the
# package ships (HARDENED is OFF: a debug or sanitizer build, without the hardening flags).
set -euo pipefail
cpack=$1 build=$2 work=$3 hardened=$4
here=$(cd "$(dirname "$0")" && pwd)
for tool in lintian dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
case "$hardened" in
  ON) ;;
  *) echo "SKIP: a debug or sanitizer build is not packaged (the release and CI builds are)"; exit 77 ;;
esac
rm -rf "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
debs=("$work"/kestrava-messages_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single package in $work"; exit 1; }
"$here/../../scripts/lint-package.sh" "${debs[0]}"
