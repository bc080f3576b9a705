#!/usr/bin/env bash
# Installs every Debian package that building and testing Quillbox needs.
# Idempotent: when everything is present it only runs dpkg-query and exits.
# Node.js and npm come with the machine image (Debian's npm package conflicts with them); the
# browser tests' npm packages are installed from tests/browser/package-lock.json by `make test`.
# The installation and its test need help2man (the manual page), dpkg-dev (dpkg-shlibdeps, for the
# package's dependencies), desktop-file-utils and appstream (the validators), man-db,
# bash-completion, libgtk-3-bin (gtk-launch) and x11-apps (xwd, the screenshot).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ca-certificates curl
  clang clang-format clang-tidy libclang-rt-14-dev
  libcurl4-openssl-dev libboost-json1.81-dev libpcre2-dev libicu-dev libssl-dev
  libcpp-httplib-dev libcli11-dev libfmt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3
  chromium fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk
  libgtk-3-dev libwebkit2gtk-4.1-dev libsecret-1-dev libglib2.0-dev-bin
  xvfb xauth x11-utils x11-apps dbus dbus-x11 gnome-keyring minisign
  help2man man-db desktop-file-utils appstream dpkg-dev libgtk-3-bin bash-completion
  tinyproxy-bin microsocks
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
