# The two commands of the project:
#   make run    installs what is missing, builds, and runs the application: the window, or, without
#               a display (neither DISPLAY nor WAYLAND_DISPLAY), `quillbox serve` for a browser
#   make test   installs what is missing, checks the formatting of the C++ sources, the web UI's
#               TypeScript, lint rules, formatting and unit tests, builds, and
#               runs every test (with the fuzz corpus replay), also under AddressSanitizer +
#               UndefinedBehaviorSanitizer and under ThreadSanitizer, the exported HTML pages in
#               headless Chromium, and the window under Xvfb; last, clang-tidy (make tidy)
#   make check  the quick check of the inner loop: builds core_tests alone in build/ (no program,
#               window module or UI bundle) and runs it; no sanitizers, browser or window.
#               `make check test-ui` adds the web UI's TypeScript and unit tests
# ARGS="..." passes arguments to `make run` (none: the window; ARGS="export --help": the command line).
#   make install   builds and installs the program, its desktop entry, icons, AppStream metadata,
#                  manual page and bash completion under PREFIX (default /usr/local), inside
#                  DESTDIR when given (make install PREFIX=/usr DESTDIR=/tmp/stage)
#   make package   builds the Debian package build/quillbox_VERSION_ARCH.deb

JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: setup build run check test test-plain test-ui test-browser test-window test-install \
	test-asan test-tsan install package format format-check tidy bench clean

# Every C++ source of the project, for clang-format. markdown/emoji_data.cpp is left out: it is
# generated (scripts/generate_emoji_index.mjs), 380 KB of table between "clang-format off" marks.
FORMAT_FILES = $(shell find text engine markdown formats src tests bench \
	-path tests/browser/node_modules -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
	-not -path markdown/emoji_data.cpp -print | sort)

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B build $(CMAKE_FLAGS) > /dev/null
	@ninja -C build -j $(JOBS)

run: build
	@if [ -n "$(ARGS)" ] || [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/quillbox $(ARGS); \
	else echo "No display: serving the interface to a browser instead (Ctrl-C stops)." >&2; \
	./build/quillbox serve; fi

check: setup
	@cmake -S . -B build $(CMAKE_FLAGS) > /dev/null
	@ninja -C build -j $(JOBS) core_tests
	@./build/core_tests --gtest_brief=1

test-plain: build
	@cd build && ctest --output-on-failure

# The web UI's own checks: its TypeScript (vue-tsc), its lint rules (ESLint) and formatting
# (Prettier), and its unit tests (vitest, ui/src/**/*.test.ts), after installing its npm packages
# from the lock file when they are missing or older than it.
test-ui:
	@cd ui && if [ ! -f node_modules/.package-lock.json ] || \
		[ package-lock.json -nt node_modules/.package-lock.json ]; then \
		npm ci --no-audit --no-fund --loglevel=error; fi
	@cd ui && npx vue-tsc --noEmit && npm run --silent lint && npx vitest run

test-browser: build
	@bash tests/browser/run.sh

# The real window under Xvfb: see tests/window/run.sh. Artifacts in build/window-artifacts/.
test-window: build
	@bash tests/window/run.sh build

# The installation and the Debian package: see tests/install/run.sh. Artifacts in
# build/install-artifacts/.
test-install: build
	@bash tests/install/run.sh build

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

package: build
	@cd build && cpack -G DEB

test-asan: setup
	@cmake -S . -B build-asan $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=address > /dev/null
	@ninja -C build-asan -j $(JOBS) test_programs
	@cd build-asan && ctest --output-on-failure

test-tsan: setup
	@cmake -S . -B build-tsan $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=thread > /dev/null
	@ninja -C build-tsan -j $(JOBS) test_programs
	@cd build-tsan && ctest --output-on-failure

format-check: setup
	@clang-format --dry-run --Werror $(FORMAT_FILES)
	@echo "format-check: $(words $(FORMAT_FILES)) files as clang-format writes them"

# clang-tidy with the checks of .clang-tidy over every C++ source of the project that the build
# compiles (its compile_commands.json: the core, the program, the window, the tests, the
# benchmarks), the generated emoji table left out. Any finding fails.
TIDY_FILES = ^$(CURDIR)/(?!markdown/emoji_data\.cpp)(text|engine|markdown|formats|src|tests|bench)/

tidy: setup
	@cmake -S . -B build $(CMAKE_FLAGS) > /dev/null
	@run-clang-tidy -p build -j $(JOBS) -quiet '$(TIDY_FILES)' > build/tidy.log 2>&1 || \
		{ grep -E "(error|warning):" build/tidy.log | sort -u; echo "tidy: see build/tidy.log" >&2; exit 1; }
	@echo "tidy: no finding in $$(grep -c "^clang-tidy" build/tidy.log || true) files"

format: setup
	@clang-format -i $(FORMAT_FILES)
	@cd ui && npx prettier --write --log-level warn .

test: format-check test-ui test-plain test-browser test-window test-install test-asan test-tsan tidy

bench: build
	@./build/export_bench
	@./build/cli_bench --outputs build/bench-outputs
	@bash bench/window_bench.sh build
	@cd tests/browser && { [ -f node_modules/.package-lock.json ] || npm ci --no-audit --no-fund; }
	@node bench/ui_start_bench.mjs
	@node bench/ui_export_bench.mjs

clean:
	rm -rf build build-asan build-tsan build-fuzz
