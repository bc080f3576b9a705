#!/usr/bin/env bash
# Runs the credential store's keyring test against a real Secret Service (alone in its process:
# libsecret keeps the service connection of the first call for the whole process): a private session bus
# (dbus-run-session) with gnome-keyring unlocked by an empty password, in a throwaway home so
# that no keyring of the user is touched.
#
#   tests/keyring/run.sh CORE_TESTS_BINARY
set -euo pipefail
binary="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
exec dbus-run-session -- sh -c '
  echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  QUILLBOX_TEST_KEYRING=1 exec "$0" --gtest_filter="SecretServiceStore.KeepsReplacesAndForgetsTheToken"' "$binary"
