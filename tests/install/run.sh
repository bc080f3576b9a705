#!/usr/bin/env bash
# The installation as a user gets it: `cmake --install` into a temporary DESTDIR with the prefix
# /usr, the files it puts there, the desktop entry (desktop-file-validate) and the AppStream
# metadata (appstreamcli validate --no-net) as the installed copies read, the manual page and the
# bash completion; then the Debian package (cpack): its dependencies, its contents, whether this
# machine could install it (dpkg --dry-run, as root), `quillbox --version` from its extracted
# tree, and, under Xvfb, the window started through the extracted desktop entry (launch.sh).
#
#   tests/install/run.sh [BUILD_DIR]     (default: build)
#
# Artifacts in BUILD_DIR/install-artifacts/: package-contents.txt (dpkg-deb -c), package-info.txt
# (dpkg-deb -I), installed-files.txt, desktop-launch.png (the window as the X server shows it)
# and the launched program's standard error and start-up log.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
artifacts="$build/install-artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
pass() {
  echo "ok: $*"
  passed=$((passed + 1))
}
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}
check() { # DESCRIPTION COMMAND...: passes when the command succeeds
  local description="$1"
  shift
  if "$@" >"$work/check.out" 2>&1; then pass "$description"; else
    fail "$description: $(head -c 2000 "$work/check.out")"
  fi
}

app_id="app.quillbox.Quillbox"
expected_files=(
  usr/bin/quillbox
  usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
  usr/share/man/man1/quillbox.1.gz
  usr/share/bash-completion/completions/quillbox
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# Each expected file in ROOT, and nothing else there.
same_files() {
  local root="$1"
  diff <(printf '%s\n' "${expected_files[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort)
}
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

# --- make install into a DESTDIR -------------------------------------------------------------
stage="$work/stage"
if DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  pass "cmake --install puts the files under DESTDIR/usr"
else
  fail "cmake --install: $(tail -n 5 "$work/install.log")"
fi
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) >"$artifacts/installed-files.txt"
check "it installs exactly the program, desktop entry, metadata, icons, manual page and completion" \
  same_files "$stage"
desktop="$stage/usr/share/applications/$app_id.desktop"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "appstreamcli validate --no-net accepts the metadata" \
  appstreamcli validate --no-net "$stage/usr/share/metainfo/$app_id.metainfo.xml"
entry_value() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry_value Icon)" = "$app_id" ] && [ "$(entry_value StartupWMClass)" = "$app_id" ] &&
  [ "$(entry_value Exec)" = "quillbox" ] &&
  pass "the entry runs quillbox, with the icon and window class named by the application id" ||
  fail "the entry: Exec=$(entry_value Exec) Icon=$(entry_value Icon) StartupWMClass=$(entry_value StartupWMClass)"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml" && grep -q '<release version="1.0.5"' \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml" &&
  pass "the metadata launches the desktop entry and lists release 1.0.5" ||
  fail "the metadata lacks the launchable or release 1.0.5"
sizes_ok=1
for size in 16 32 48 256 512; do
  got="$(png_size "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")"
  [ "$got" = "${size}x${size}" ] || {
    sizes_ok=0
    fail "the ${size}x${size} icon is $got"
  }
done
[ "$sizes_ok" -eq 1 ] && pass "each hicolor PNG is drawn at its folder's size"
manual="$(MANWIDTH=100 man -l "$stage/usr/share/man/man1/quillbox.1.gz" 2>/dev/null)"
grep -q "quillbox - export chat history" <<<"$manual" && grep -q "EXPORT OPTIONS" <<<"$manual" &&
  grep -q -- "--rate-limit MODE" <<<"$manual" && grep -q "Quillbox 1.0.5 —" <<<"$manual" &&
  pass "the manual page renders, with the commands and the export options of the help" ||
  fail "the manual page: $(head -n 12 <<<"$manual")"
# The completion as bash-completion loads it: what Tab offers after a few words.
complete_words() {
  bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _quillbox quillbox "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ \
    "$stage/usr/share/bash-completion/completions/quillbox" "$@"
}
if [ -f /usr/share/bash-completion/bash_completion ]; then
  got="$(complete_words quillbox e)|$(complete_words quillbox export --for)|$(complete_words quillbox export -f h)|$(complete_words quillbox export --threads "")"
  [ "$got" = "export |--format |html-dark html-light |active all none " ] &&
    pass "bash completes the commands, the export options and their values" ||
    fail "bash completion offers: $got"
else
  fail "bash-completion is not installed (scripts/setup.sh installs it)"
fi

# --- make package ----------------------------------------------------------------------------
rm -f "$build"/quillbox_*.deb
if (cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1; then pass "cpack builds the Debian package"; else
  fail "cpack: $(tail -n 8 "$work/cpack.log")"
fi
package="$(ls "$build"/quillbox_*_*.deb 2>/dev/null | head -n 1)"
if [ -n "$package" ]; then
  dpkg-deb -c "$package" >"$artifacts/package-contents.txt"
  dpkg-deb -I "$package" >"$artifacts/package-info.txt"
  echo "package: $(basename "$package"), $(stat -c %s "$package") bytes"
  echo "contents:"
  sed 's/^/  /' "$artifacts/package-contents.txt"
  depends="$(dpkg-deb -f "$package" Depends)"
  echo "depends: $depends"
  missing=""
  # The program's own libraries and the window module's, which its ELF header does not name.
  for library in libc6 libstdc++6 libcurl4 libicu72 libboost-json1.81.0 libsecret-1-0 libgtk-3-0 \
    libwebkit2gtk-4.1-0; do
    grep -q "\(^\|, \)$library\( \|,\|$\)" <<<"$depends" || missing+=" $library"
  done
  [ -z "$missing" ] && pass "its dependencies, from dpkg-shlibdeps, include the window's GTK and WebKit" ||
    fail "Depends lacks$missing: $depends"
  [ "$(dpkg-deb -f "$package" Package)" = quillbox ] && [ "$(dpkg-deb -f "$package" Version)" = 1.0.5 ] &&
    pass "the package is quillbox 1.0.5" || fail "the package: $(dpkg-deb -f "$package" Package Version)"
  extracted="$work/extracted"
  dpkg-deb -x "$package" "$extracted"
  check "the package holds the same files as the installation" same_files "$extracted"
  version="$("$extracted/usr/bin/quillbox" --version 2>&1)"
  [ "$version" = "quillbox 1.0.5" ] && pass "quillbox --version from the extracted package: $version" ||
    fail "quillbox --version from the extracted package: $version"
  if [ "$(id -u)" -eq 0 ]; then
    check "dpkg --dry-run finds everything the package needs on this machine" \
      dpkg --dry-run -i "$package"
  fi

  # --- the window, started through the extracted desktop entry, under Xvfb --------------------
  . "$source_dir/tests/window/isolate.sh"
  timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash "$here/launch.sh" "$extracted" "$work" "$artifacts" >"$work/launch.out" \
    2>"$artifacts/session-stderr.txt"
  cat "$work/launch.out"
  passed=$((passed + $(grep -c '^ok: ' "$work/launch.out")))
  failed=$((failed + $(grep -c '^FAIL: ' "$work/launch.out")))
  grep -q '^ok: ' "$work/launch.out" || fail "the desktop session did not run: $(tail -n 3 "$work/launch.out")"
else
  fail "no package was built"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
