#!/usr/bin/env bash
# Builds the web UI of ui/ and turns it into a C source that embeds it as a GResource.
#
#   scripts/build_ui.sh OUT_DIR C_SOURCE
#
# Installs the npm packages from ui/package-lock.json when they are missing or older than the lock
# file, checks the TypeScript (vue-tsc), builds with Vite into OUT_DIR (refusing a bundle that
# carries the developer hooks), lists every built file in a GResource description under
# /app/quillbox/ui/ and compiles it into C_SOURCE (function quillbox_ui_get_resource).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
source="$2"
cd "$root/ui"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
npx vue-tsc --noEmit
npx vite build --outDir "$out" --emptyOutDir --logLevel warn
# The developer console's hooks belong to development builds only (ui/src/main.ts).
if grep -rqE '__qb(Diag|Settings)' "$out"; then
  echo "build_ui.sh: the built UI carries the developer hooks" >&2
  exit 1
fi

xml="$out.gresource.xml"
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<gresources><gresource prefix="/app/quillbox/ui">'
  (cd "$out" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
    echo "  <file>$file</file>"
  done
  echo '</gresource></gresources>'
} > "$xml"
glib-compile-resources --sourcedir "$out" --generate-source --c-name quillbox_ui \
  --target "$source" "$xml"
