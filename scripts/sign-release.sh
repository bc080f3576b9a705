#!/usr/bin/env bash
# Signs a release executable with the maintainer's secret release key and prints the manifest
# entry of the linux-x86_64 package.
#
#   scripts/sign-release.sh EXECUTABLE URL [SECRET_KEY]
#
# EXECUTABLE  the built quillbox program of the release
# URL         the https address the executable will be published at
# SECRET_KEY  the minisign secret key file; default: $QUILLBOX_RELEASE_SECRET_KEY
#
# minisign asks for the key's password (from the terminal, or the first line of standard input).
# The signature is written beside the executable as EXECUTABLE.minisig and checked against the
# committed public key src/updater/release_key.pub, so that a release is never signed with another
# key than the one the program trusts. The trusted comment names the version the executable
# reports. Standard output is only the JSON entry, for the "platforms" object of the manifest:
#   "linux-x86_64": {"url": "URL", "signature": "<Base64 of EXECUTABLE.minisig>"}
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  sed -n '5,9p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
executable=$1
url=$2
secret_key=${3:-${QUILLBOX_RELEASE_SECRET_KEY:-}}
public_key="$(cd "$(dirname "$0")/.." && pwd)/src/updater/release_key.pub"

fail() {
  echo "sign-release: $*" >&2
  exit 1
}

command -v minisign >/dev/null || fail "minisign is not installed (scripts/setup.sh installs it)"
[ -n "$secret_key" ] || fail "no secret key: give it as third argument or QUILLBOX_RELEASE_SECRET_KEY"
[ -f "$secret_key" ] || fail "no secret key file at $secret_key"
[ -f "$executable" ] || fail "no executable at $executable"
case "$url" in
  https://*) ;;
  *) fail "the URL must be https: $url" ;;
esac
# The URL goes into JSON as it is: refuse what would need escaping.
case "$url" in
  *'"'* | *'\'* | *[[:space:]]*) fail "the URL holds a quote, a backslash or white space: $url" ;;
esac

version=$("$executable" --version) || fail "$executable --version failed"
case "$version" in
  "quillbox "[0-9]*) ;;
  *) fail "$executable --version printed \"$version\", not \"quillbox VERSION\"" ;;
esac

signature="$executable.minisig"
minisign -S -s "$secret_key" -m "$executable" -x "$signature" \
  -t "$version linux-x86_64" >&2
minisign -V -q -p "$public_key" -m "$executable" -x "$signature" >&2 ||
  fail "the signature does not verify with $public_key: is $secret_key the release key?"

printf '"linux-x86_64": {"url": "%s", "signature": "%s"}\n' "$url" "$(base64 -w0 "$signature")"
