#!/usr/bin/env bash
# Makes the manual page quillbox(1) from the program's own help, so that the page and the help
# never disagree: help2man reads `quillbox --help` and `quillbox --version`, and the export
# command's options (`quillbox export --help`) become a section of their own, kept as the help
# lays them out.
#
#   scripts/make_manpage.sh QUILLBOX OUT.1.gz
set -euo pipefail
quillbox="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# roff reads a backslash as an escape and a line starting with . or ' as a request.
as_roff() { sed -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/"; }

{
  echo "[EXPORT OPTIONS]"
  echo ".nf"
  "$quillbox" export --help | as_roff
  echo ".fi"
  cat <<'ROFF'
[ENVIRONMENT]
.TP
.B QUILLBOX_TOKEN
The account's token, in place of \fB\-\-token\fR (an environment variable is not visible to
other users in \fBps\fR).
.TP
.BR XDG_CONFIG_HOME ", " XDG_STATE_HOME ", " XDG_DATA_HOME
Where the window keeps its settings and logs (see FILES).
[FILES]
.TP
.I $XDG_CONFIG_HOME/app.quillbox.Quillbox/settings.json
The window's settings (the token itself is kept in the desktop's keyring).
.TP
.I $XDG_STATE_HOME/app.quillbox.Quillbox/quillbox.log
The interface's log.
.TP
.I ~/Downloads/Quillbox
The default output folder.
ROFF
} >"$work/include"

help2man --no-info --locale C.UTF-8 --section 1 \
  --name "export chat history into files you can keep" \
  --include "$work/include" --output "$work/quillbox.1" "$quillbox"
gzip -9n <"$work/quillbox.1" >"$out"
