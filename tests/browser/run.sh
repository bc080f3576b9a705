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
node --test --test-concurrency=1 dist/
