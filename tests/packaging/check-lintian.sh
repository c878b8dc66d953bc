#!/usr/bin/env bash
# Runs Debian's package checker, lintian, on the .deb that the packaging.deb test made: it must
# report no error and no warning (informational notes are not shown). An override, if ever
# needed, goes into the package with a comment that says why.
# Usage: check-lintian.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(find "$build/package-test" -maxdepth 1 -name '*.deb' 2>/dev/null | head -n 1)
[[ -n "$deb" ]] || { echo "FAIL: no .deb in $build/package-test (the packaging.deb test makes it)"; exit 1; }
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/setup.sh installs it)"; exit 1; }

echo "lintian $(basename "$deb")"
# lintian says that running as root is not recommended; that line is not about the package.
status=0
report=$(lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>&1) || status=$?
report=$(grep -v 'running with root privileges is not recommended' <<<"$report" || true)
if ((status)) || [[ -n "$report" ]]; then
    echo "$report"
    echo "FAIL: lintian reports the above (exit status $status)"
    exit 1
fi
echo "lintian reports nothing"
