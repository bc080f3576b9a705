#!/usr/bin/env bash
# The window's smoke test: the built program in a real window (quillbox-window-test: the program
# with the test build of the window module, the one that holds the self-test), under Xvfb (xvfb-run -a picks a
# free display number) with a session bus of its own (dbus-run-session, so that GIO, the portal
# and the credential store never wait for a bus that is not there), with a temporary home and XDG
# folders. The window's self-test (src/window/selftest.h) checks the page from inside and writes
# what it saw; session.sh checks the window from outside as the X server sees it and closes it;
# check.py holds the expectations about what the page saw.
#
#   tests/window/run.sh [BUILD_DIR]     (default: build)
#
# Artifacts in BUILD_DIR/window-artifacts/: window.png (the web view's snapshot), selftest.json,
# the program's standard error and start-up log, the log of the SOCKS5 proxy the export went
# through and the fake service's address. Nothing leaves the machine: the only address the
# page is sent to is a closed port on 127.0.0.1, which the window refuses to load.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
artifacts="$build/window-artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$here/isolate.sh"
export QUILLBOX_WINDOW_SELFTEST="$artifacts/selftest.json"
export QUILLBOX_WINDOW_SNAPSHOT="$artifacts/window.png"

status=0
# The self-test is the test program's alone: the shipped program holds none of it.
if grep -q QUILLBOX_WINDOW_SELFTEST "$build/quillbox"; then
  echo "FAIL: the shipped program holds the window's self-test" >&2
  status=1
fi
# The whole session is bounded; session.sh bounds each of its waits too.
timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- bash "$here/session.sh" "$build/quillbox-window-test" "$work" || status=1
cp "$work/window.err" "$artifacts/stderr.txt" 2>/dev/null || true
cp "$work/microsocks.log" "$artifacts/microsocks.log" 2>/dev/null || true
cp "$work/fake.env" "$artifacts/fake-service.env" 2>/dev/null || true
cp "$XDG_DATA_HOME/Quillbox/quillbox.log" "$artifacts/startup.log" 2>/dev/null || true
python3 "$here/check.py" "$artifacts/selftest.json" "$artifacts/window.png" "$HOME" \
  "$XDG_DATA_HOME/Quillbox/quillbox.log" || status=1
if [ "$status" -ne 0 ]; then
  echo "window smoke test failed; artifacts in $artifacts" >&2
  sed 's/^/  stderr: /' "$artifacts/stderr.txt" >&2 2>/dev/null || true
fi
exit "$status"
