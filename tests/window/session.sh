#!/usr/bin/env bash
# Inside the X and D-Bus session of run.sh: starts an unlocked keyring, the fake chat service, a
# SOCKS5 proxy (microsocks) and the window with its self-test (which also chooses that proxy in
# Settings and exports one channel of the service through it in the interface), checks it as the
# X server sees it (title, size, minimum size, class, icon), starts a second program beside it
# (a second process with its own window), then closes both with SIGTERM and checks that each
# process, WebKit's included, ends.
#
#   session.sh QUILLBOX WORK_DIR
set -uo pipefail
quillbox="$1"
work="$2"
title="Logwright - Quillbox"
failed=0
pass() { echo "ok: $*"; }
fail() {
  echo "FAIL: $*"
  failed=1
}

# Waits at most SECONDS for COMMAND to succeed.
wait_for() {
  local seconds="$1"
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}
windows_titled() { xwininfo -root -tree | grep -c "\"$title\"" || true; }
has_windows() { [ "$(windows_titled)" -ge "$1" ]; }
gone() { ! kill -0 "$1" 2>/dev/null; }
# Ends PID with SIGTERM and waits at most 30 s; the exit status, or 255 after SIGKILL.
close_program() {
  kill -TERM "$1" 2>/dev/null
  if wait_for 30 gone "$1"; then
    wait "$1"
    return $?
  fi
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 255
}

# A keyring of the session's own, unlocked (in the throwaway home): the token and the proxy's
# password are kept there, and no call waits on a locked keyring's prompt that nobody answers.
echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null ||
  fail "the session's keyring did not start"

# A page on another origin, on this machine, for the self-test to try to leave for: the window must
# refuse before asking it for anything, so the server must see no request at all.
mkdir -p "$work/away"
echo "another origin" >"$work/away/index.html"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/away" >"$work/away.log" 2>&1 &
away_server=$!
trap 'kill "$away_server" 2>/dev/null' EXIT
away_port() { grep -o 'port [0-9]*' "$work/away.log" | head -n 1 | cut -d' ' -f2; }
has_away_port() { [ -n "$(away_port)" ]; }
wait_for 10 has_away_port || fail "the other origin's server did not start"
export QUILLBOX_WINDOW_SELFTEST_AWAY="http://127.0.0.1:$(away_port)/"

# The chat service for the export step: one synthetic channel of 500 messages on 1 January 2024.
"$(dirname "$quillbox")/fake-service" --synthetic 720000000000000001:500:820000000000000001 \
  --token window-token >"$work/fake.env" 2>"$work/fake.err" &
fake_service=$!
trap 'kill "$away_server" "$fake_service" 2>/dev/null' EXIT
has_fake_port() { grep -q '^port=' "$work/fake.env"; }
wait_for 10 has_fake_port || fail "the fake chat service did not start"
mkdir -p "$work/exports"

# A SOCKS5 proxy with a user name and password on 127.0.0.1 (when microsocks is installed; check.py
# says it skipped otherwise): the self-test chooses it in Settings before it connects, so the check,
# the connection and the export go through it, and microsocks logs each connection it carries.
proxy=""
if command -v microsocks >/dev/null; then
  proxy_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  microsocks -i 127.0.0.1 -p "$proxy_port" -u quill -P socks-pass-8Lm >"$work/microsocks.log" 2>&1 &
  microsocks_pid=$!
  trap 'kill "$away_server" "$fake_service" "$microsocks_pid" 2>/dev/null' EXIT
  proxy_listens() { (exec 3<>"/dev/tcp/127.0.0.1/$proxy_port") 2>/dev/null; }
  wait_for 10 proxy_listens || fail "microsocks did not start"
  proxy=", \"proxy\": {\"url\": \"socks5h://127.0.0.1:$proxy_port\", \"username\": \"quill\",
    \"password\": \"socks-pass-8Lm\"}"
fi
export QUILLBOX_WINDOW_SELFTEST_EXPORT="{\"token\": \"window-token\", \"server\": \"Synthetic Server\",
  \"channel\": \"synthetic-720000000000000001\", \"start\": \"2024/01/01\", \"end\": \"2024/01/02\",
  \"outputDir\": \"$work/exports/\"$proxy}"

# The first program reaches the fake service (its texts in English, its clock in UTC).
(
  eval "$(grep '^export ' "$work/fake.env")"
  LANG=C.UTF-8 LANGUAGE= LC_ALL= TZ=UTC exec "$quillbox" >"$work/window.out" 2>"$work/window.err"
) &
first=$!
if wait_for 90 test -s "$QUILLBOX_WINDOW_SELFTEST"; then
  pass "the self-test finished"
else
  fail "no self-test result within 90 s"
fi

id="$(xwininfo -root -tree | grep "\"$title\"" | awk '{print $1}' | head -n 1)"
if [ -n "$id" ]; then
  pass "a window titled \"$title\" is on the display"
  info="$(xwininfo -id "$id")"
  grep -q "Width: 980" <<<"$info" && grep -q "Height: 720" <<<"$info" &&
    pass "it opens at 980x720" || fail "size: $(grep -E 'Width|Height' <<<"$info" | tr -s ' ' | tr '\n' ' ')"
  hints="$(xprop -id "$id" WM_NORMAL_HINTS)"
  grep -q "program specified minimum size: 860 by 600" <<<"$hints" &&
    pass "its minimum size is 860x600" || fail "minimum size: $hints"
  grep -q "user specified location\|program specified location" <<<"$hints" &&
    fail "the program places the window: $hints" || pass "the program leaves the placing to the window manager"
  class="$(xprop -id "$id" WM_CLASS)"
  # Both halves, name and class: the desktop entry's StartupWMClass is matched against either.
  grep -q '= "app.quillbox.Quillbox", "app.quillbox.Quillbox"$' <<<"$class" &&
    pass "its class is the application id, as the desktop entry's StartupWMClass" || fail "class: $class"
  icon="$(xprop -id "$id" -notype 32c _NET_WM_ICON | head -c 100)"
  grep -q "^_NET_WM_ICON = 256, 256," <<<"$icon" &&
    pass "it carries the 256x256 icon" || fail "icon: $icon"
else
  fail "no window titled \"$title\": $(xwininfo -root -tree | grep -c '"')"
fi

# The window module was loaded from a memory file, closed once the module is loaded.
if [ -d "/proc/$first/fd" ]; then
  ls -l "/proc/$first/fd" | grep -q 'memfd:quillbox-window.so' &&
    fail "the window module's memory file is still open" ||
    pass "the window module's memory file is closed once the module is loaded"
else
  fail "the window's process is gone before its files could be seen"
fi

# Not a single-instance application: a second start is a second process with a second window.
env -u QUILLBOX_WINDOW_SELFTEST -u QUILLBOX_WINDOW_SNAPSHOT "$quillbox" >/dev/null 2>"$work/second.err" &
second=$!
if wait_for 30 has_windows 2 && kill -0 "$second" 2>/dev/null; then
  pass "a second start opens a second window in its own process"
else
  fail "a second start: $(windows_titled) window(s), process $(gone "$second" && echo ended || echo running)"
fi
close_program "$second" && pass "SIGTERM closes the second window, exit 0" ||
  fail "the second program after SIGTERM: exit $?"

# WebKit's processes of the first program, as its self-test found them.
children="$(python3 -c 'import json,sys
for p in json.load(open(sys.argv[1])).get("processes", [])[1:]: print(p["pid"])' \
  "$QUILLBOX_WINDOW_SELFTEST" 2>/dev/null)"
close_program "$first"
code=$?
[ "$code" -eq 0 ] && pass "SIGTERM closes the window, exit 0" || fail "the program after SIGTERM: exit $code"
[ "$(windows_titled)" -eq 0 ] && pass "no window is left" || fail "windows left: $(windows_titled)"
for child in $children; do
  wait_for 10 gone "$child" && pass "WebKit process $child ended with the window" ||
    fail "WebKit process $child outlived the window"
done
grep -q '"GET ' "$work/away.log" && fail "the window asked the other origin: $(grep '"GET ' "$work/away.log")" ||
  pass "the other origin was never asked for anything"
exit "$failed"
