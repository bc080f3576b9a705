#!/usr/bin/env bash
# The browser tests: installs their npm packages from the lock file when missing or outdated,
# compiles them (strict TypeScript) and runs them with Node's test runner. They need
# build/quillbox and build/fake-service; screenshots go to build/browser-artifacts/.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
rm -rf dist
npx tsc -p .
# A private session bus with an unlocked keyring: serve keeps tokens in a Secret Service of its own,
# never in the user's.
keyring_home="$(mktemp -d)"
trap 'rm -rf "$keyring_home"' EXIT
export XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c '
  echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec node --test --test-concurrency=1 dist/'
