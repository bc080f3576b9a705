#!/usr/bin/env bash
# Benchmark of the window, through its self-test hook (src/window/selftest.h, in the program
# quillbox-window-test), under Xvfb with a session bus of its own and a temporary home:
#   - start-up: from the exec of quillbox to the window shown, the page's load finished and its
#     first contentful paint (the median of RUNS starts, with the fastest and slowest);
#   - the bridge: CALLS round trips of get_home_dir (a command that does next to nothing) from page
#     script, one after the other: median, p99 and mean per call. The page's clock is WebKit's
#     coarse one (its step is printed): the median and p99 are in its steps, the mean is exact
#     within a step over the whole run;
#   - memory: the resident memory (VmRSS) and the proportional share (Pss, shared library pages
#     divided among the processes that map them) of quillbox and of each of WebKit's processes
#     right after the page loaded (the median over the runs).
#
#   bench/window_bench.sh [BUILD_DIR] [RUNS] [CALLS]     (default: build 5 1000)
#
# Each run's self-test result is kept in BUILD_DIR/window-bench/. Nothing leaves the machine.
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-5}"
calls="${3:-1000}"
out="$build/window-bench"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../tests/window/isolate.sh"
export QUILLBOX_WINDOW_SELFTEST_CALLS="$calls"

# One session for every run: starting Xvfb and the bus is not the window's start-up.
timeout $((120 * runs)) xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- bash -c '
    quillbox="$1"; out="$2"; runs="$3"
    for run in $(seq "$runs"); do
      export QUILLBOX_WINDOW_SELFTEST="$out/run-$run.json"
      date +%s%3N >"$out/run-$run.launched"
      "$quillbox" >/dev/null 2>"$out/run-$run.stderr" &
      pid=$!
      for _ in $(seq 900); do
        [ -s "$QUILLBOX_WINDOW_SELFTEST" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -TERM "$pid" 2>/dev/null
      for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done' bench "$build/quillbox-window-test" "$out" "$runs" 2>"$out/session.stderr"

python3 - "$out" "$runs" <<'PY'
import json, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])
results = []
for run in range(1, runs + 1):
    try:
        with open(f"{out}/run-{run}.json") as file:
            result = json.load(file)
        with open(f"{out}/run-{run}.launched") as file:
            result["launchedEpochMs"] = int(file.read())
    except (OSError, ValueError) as error:
        sys.exit(f"window_bench: run {run} left no result ({error}); see {out}")
    if "incomplete" in result or "pageError" in result:
        sys.exit(f"window_bench: run {run} did not finish its self-test; see {out}/run-{run}.json")
    results.append(result)

def spread(values, unit="ms"):
    return f"{statistics.median(values):7.0f} {unit}   [{min(values):.0f} - {max(values):.0f}]"

print(f"window start-up, {runs} runs: median [fastest - slowest]")
for label, key in [("exec -> runWindow", "startedEpochMs"), ("exec -> window shown", "windowShownEpochMs"),
                   ("exec -> load finished", "loadFinishedEpochMs")]:
    print(f"  {label:34} {spread([r[key] - r['launchedEpochMs'] for r in results])}")
paints = [r["page"]["firstContentfulPaintEpochMs"] - r["launchedEpochMs"] for r in results
          if r["page"].get("firstContentfulPaintEpochMs")]
if paints:
    print(f"  {'exec -> first contentful paint':34} {spread(paints)}")

trips = [r["page"]["roundTrips"] for r in results]
print(f"bridge round trip, get_home_dir from page script, {trips[0]['count']} calls a run "
      f"(page clock step {trips[0]['clockStepMs']:g} ms), median over the runs:")
step = trips[0]["clockStepMs"]
for label, key in [("median", "medianMs"), ("p99", "p99Ms"), ("max", "maxMs"), ("mean", "meanMs")]:
    value = statistics.median(t[key] for t in trips)
    if key != "meanMs" and value < step:
        print(f"  {label:34} under one clock step (< {step:g} ms)")
    else:
        print(f"  {label:34} {value:7.2f} ms")

print("memory right after the load, median over the runs:      resident (VmRSS)   proportional (Pss)")
rows = {}
for r in results:
    for index, process in enumerate(r["processes"]):
        name = "quillbox" if index == 0 else process["name"]
        rows.setdefault(name, []).append((process["rssKb"], process.get("pssKb", 0)))
    rows.setdefault("all together", []).append((sum(p["rssKb"] for p in r["processes"]),
                                                sum(p.get("pssKb", 0) for p in r["processes"])))
for name, values in rows.items():
    rss = statistics.median(v[0] for v in values) / 1024
    pss = statistics.median(v[1] for v in values) / 1024
    print(f"  {name:34} {rss:9.1f} MiB {pss:16.1f} MiB")
PY
