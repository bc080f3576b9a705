/*
 * Runs a scripted check of the live window and leaves its findings as one JSON file, or does
 * nothing when the environment names no result path. fromEnvironment() builds the shared State and
 * starts the give-up timer; the first pageLoaded() then starts a chain of asynchronous page
 * scripts: page checks, an event sent from a worker, an optional export, navigation attempts, an
 * optional snapshot. A step's callback stores its outcome or error in State::result and starts the
 * next step either way, so one failure does not lose the rest. The run ends once, through
 * State::finish() or through the give-up timer, and `finished` makes callbacks that arrive later
 * do nothing.
 */
#include "src/window/selftest.h"

#include <cairo.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quillbox::window {

namespace json = boost::json;

namespace {

// How many get_home_dir round trips kPageChecks times when the environment gives no count.
constexpr int kDefaultCalls = 20;
// One budget for the whole run, counted from fromEnvironment() and not renewed between steps.
// Waits added to the page scripts have to fit in it, or the result is written as incomplete.
constexpr guint kGiveUpSeconds = 90;
// How long the window remains open after the result is written, before it closes itself. Closing
// it sooner is fine: the destructor removes the timer.
constexpr guint kStayOpenSeconds = 120;

// The checks inside the page, as the body of an async function with the argument `calls`. Its
// result is the JSON text of what it saw.
constexpr const char* kPageChecks = R"js(
const bridge = window.webkit.messageHandlers.quillbox;
const call = (cmd, args) => bridge.postMessage(JSON.stringify({ cmd, args: args || {} }));
const errorText = (e) => (e && typeof e === 'object' && 'message' in e ? String(e.message) : String(e));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const until = async (test, ms) => {
  for (let waited = 0; waited < ms && !test(); waited += 20) await sleep(20);
  return test();
};
const out = {};
out.url = location.href;
out.origin = location.origin;
out.isSecureContext = window.isSecureContext;
out.host = window.__QUILLBOX__ ? window.__QUILLBOX__.host : null;

const violations = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
window.__quillboxInlineRan = false;
const inline = document.createElement('script');
inline.textContent = 'window.__quillboxInlineRan = true;';
document.head.appendChild(inline);
let evalRan = false;
try { evalRan = eval('true'); } catch (e) { out.evalError = errorText(e); }
await until(() => violations.length >= 2, 2000);
out.inlineScriptRan = window.__quillboxInlineRan === true;
out.evalRan = evalRan === true;
out.violations = violations;

await until(() => document.querySelector('header h1') !== null && document.querySelectorAll('nav button').length > 0, 10000);
out.shellTitle = document.querySelector('header h1')?.textContent.trim() ?? null;
out.navLabels = Array.from(document.querySelectorAll('nav button')).map((button) => button.textContent.replace(/\s+/g, ' ').trim());
out.styleSheets = Array.from(document.styleSheets).map((sheet) => {
  try { return { href: sheet.href, rules: sheet.cssRules.length }; } catch (e) { return { href: sheet.href, error: errorText(e) }; }
});
const missing = await fetch('missing.txt');
out.missingFile = { status: missing.status, policy: missing.headers.get('content-security-policy') };
const index = await fetch('index.html');
out.indexFile = { status: index.status, type: index.headers.get('content-type'), policy: index.headers.get('content-security-policy') };

out.appInfo = JSON.parse(await call('get_app_info'));
try { await call('no_such_command'); out.unknownCommand = 'resolved'; } catch (e) { out.unknownCommand = errorText(e); }
try { await bridge.postMessage({ cmd: 'get_app_info' }); out.nonTextCall = 'resolved'; } catch (e) { out.nonTextCall = errorText(e); }
const settled = await Promise.allSettled(Array.from({ length: 32 }, (_, i) => call('missing_' + i)));
out.concurrentAnswers = settled.map((r) => (r.status === 'rejected' ? errorText(r.reason) : 'resolved'));

// The page's clock is coarse (WebKit rounds it): its step is measured and reported beside the
// times, and the mean comes from the whole run.
const nextTick = () => {
  const start = performance.now();
  let now = start;
  for (let i = 0; i < 1000000 && now === start; i++) now = performance.now();
  return now;
};
const tickStart = nextTick();
const step = nextTick() - tickStart;
const times = [];
let homeDir = null;
const runStarted = performance.now();
for (let i = 0; i < calls; i++) {
  const started = performance.now();
  homeDir = JSON.parse(await call('get_home_dir'));
  times.push(performance.now() - started);
}
const total = performance.now() - runStarted;
times.sort((a, b) => a - b);
const at = (q) => (times.length ? times[Math.min(times.length - 1, Math.ceil(times.length * q) - 1)] : null);
out.roundTrips = {
  count: times.length, homeDir, clockStepMs: step, totalMs: total, meanMs: times.length ? total / times.length : null,
  medianMs: at(0.5), p99Ms: at(0.99), maxMs: at(1),
};

const paint = performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint');
out.firstContentfulPaintEpochMs = paint ? performance.timeOrigin + paint.startTime : null;

window.__quillboxSelftestEvents = [];
const deliver = window.__quillboxEvent;
window.__quillboxEvent = (name, payload) => {
  window.__quillboxSelftestEvents.push({ name, payload });
  if (deliver) deliver(name, payload);
};
return JSON.stringify(out);
)js";

// Waits for the event the host sends after the checks; the result is the JSON text of the list
// of {name, payload text} the page received.
constexpr const char* kEventWait = R"js(
for (let waited = 0; waited < 5000 && window.__quillboxSelftestEvents.length === 0; waited += 20) {
  await new Promise((resolve) => setTimeout(resolve, 20));
}
return JSON.stringify(window.__quillboxSelftestEvents);
)js";

// With QUILLBOX_WINDOW_SELFTEST_EXPORT: the whole job once, as a user does it in the window
// (English texts): connects with `token`, ticks `channel` of `server` in the channel picker, sets
// the range and the output folder, exports, and waits for the result box. `flow` is the JSON text
// {token, server, channel, start, end, outputDir, proxy?}; the result is the JSON text of what it
// saw. With `proxy` {url, username, password}, first chooses that Custom proxy in Settings, as a
// user types it, and runs check_connectivity through the bridge (its rows in `connectivity`).
constexpr const char* kExportFlow = R"js(
const f = JSON.parse(flow);
const out = {};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const until = async (find, ms) => {
  for (let waited = 0; waited < ms; waited += 50) {
    const found = find();
    if (found) return found;
    await sleep(50);
  }
  throw new Error('not found in time: ' + find.toString());
};
const text = (element) => (element ? element.textContent.replace(/\s+/g, ' ').trim() : null);
const buttonIn = (root, wanted) => Array.from(root.querySelectorAll('button, [role="button"]')).find((b) => wanted(text(b)));
const type = (element, value) => {
  element.value = value;
  element.dispatchEvent(new Event('input', { bubbles: true }));
  element.dispatchEvent(new Event('change', { bubbles: true }));
};
const started = performance.now();
try {
  if (f.proxy) {
    const nav = (label) => buttonIn(document.querySelector('nav'), (t) => t === label);
    nav('Settings').click();
    const choice = await until(() => document.querySelector('[aria-labelledby="proxy-label"]'), 5000);
    buttonIn(choice, (t) => t === 'Custom').click();
    type(await until(() => document.querySelector('#proxy-url'), 5000), f.proxy.url);
    type(document.querySelector('#proxy-username'), f.proxy.username);
    type(document.querySelector('#proxy-password'), f.proxy.password);
    const bridge = window.webkit.messageHandlers.quillbox;
    const call = async (cmd) => JSON.parse(await bridge.postMessage(JSON.stringify({ cmd, args: {} })));
    // The three fields change in one tick, so the one debounced save that follows holds all three;
    // it has run once the stored choice reads back with its password (which only the keyring keeps).
    for (let waited = 0; waited < 10000; waited += 100) {
      out.storedProxy = (await call('load_settings'))?.proxy ?? null;
      if (out.storedProxy?.password === f.proxy.password) break;
      await sleep(100);
    }
    out.connectivity = await call('check_connectivity');
    nav('Home').click();
    await until(() => document.querySelector('#channel-card'), 5000);
  }
  document.querySelector('[data-account-chip]').click();
  const tokenField = await until(() => document.querySelector('[aria-label="Discord Token"]'), 5000);
  type(tokenField, f.token);
  (await until(() => buttonIn(tokenField.closest('[role="dialog"]'), (t) => t === 'Connect'), 5000)).click();
  await until(() => !/Not connected/.test(text(document.querySelector('[data-account-chip]'))) && !document.querySelector('[aria-label="Discord Token"]'), 20000);
  out.account = document.querySelector('[data-account-chip]').getAttribute('aria-label');
  document.querySelector('#channel-card').click();
  const picker = await until(() => document.querySelector('[aria-label="Search servers…"]')?.closest('[role="dialog"]'), 5000);
  (await until(() => buttonIn(picker, (t) => t.includes(f.server)), 5000)).click();
  (await until(() => Array.from(picker.querySelectorAll('[role="checkbox"]')).find((c) => text(c).includes(f.channel)), 5000)).click();
  (await until(() => buttonIn(picker, (t) => t.startsWith('Done')), 5000)).click();
  await sleep(300);
  type(document.querySelector('[aria-label="Start date"]'), f.start);
  type(document.querySelector('[aria-label="Start time"]'), '00:00:00');
  type(document.querySelector('[aria-label="End date"]'), f.end);
  type(document.querySelector('[aria-label="End time"]'), '00:00:00');
  type(document.querySelector('[aria-label="Output path"]'), f.outputDir);
  out.card = text(document.querySelector('#channel-card'));
  buttonIn(document, (t) => t && t.endsWith('Export')).click();
  const result = await until(() => document.querySelector('.result'), 60000);
  out.done = text(result.querySelector('.done'));
  out.files = Array.from(result.querySelectorAll('code')).map(text);
  out.problems = text(document.querySelector('.problems'));
} catch (e) {
  out.error = String(e && e.message ? e.message : e);
}
out.elapsedMs = performance.now() - started;
return JSON.stringify(out);
)js";

// Tries to leave the page for `away` (a URL of another origin) and for another host of the app's
// scheme, and to open a window, last: a navigation that went through would end the page's script.
constexpr const char* kNavigationChecks = R"js(
const out = { url: location.href };
out.windowOpen = String(window.open(away));
for (const target of [away, 'quillbox://elsewhere/index.html']) {
  location.href = target;
  await new Promise((resolve) => setTimeout(resolve, 500));
}
out.urlAfterNavigation = location.href;
return JSON.stringify(out);
)js";

// Text that a careless event path would break: quotes, backslashes, the two line separators that
// end older script string literals, a closing script tag, CJK and an emoji.
constexpr const char* kEventPayload =
    R"({"exportId":"selftest","label":"quote \" backslash \\ ls \u2028 ps \u2029 </script> 中文 😀","n":42,"nested":{"a":[1,null,true]}})";

// An unset variable and one set to nothing both come back as an empty string, so callers only test
// empty().
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The process tree of `root`: each process's id, name and resident memory.
json::array processTreeMemory(pid_t root) {
  // Both maps are filled completely before any ancestry is followed, because a child may be read
  // before its parent. They are ordered by process id, and so is the resulting array.
  std::map<long, long> parentOf;
  std::map<long, std::string> nameOf;
  if (DIR* proc = opendir("/proc")) {
    while (dirent* entry = readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      // /proc also holds entries that are not processes, such as "self" or "meminfo". Only names
      // that are digits to the end pass: either no digit was read, or something follows the
      // digits, and the entry is skipped.
      if (end == entry->d_name || *end != '\0') continue;
      std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
      std::string line;
      // A process may exit between readdir() and this read; it is then left out.
      if (!std::getline(stat, line)) continue;
      // "PID (COMM) STATE PPID ...": COMM may hold spaces and parentheses.
      const size_t open = line.find('(');
      // The last parenthesis ends the name, so one inside it does no harm. For "42 (a) b) S 7",
      // open is 3 and close is 8: the name is the 4 characters "a) b", and the rest " S 7" gives
      // state S and parent 7.
      const size_t close = line.rfind(')');
      if (open == std::string::npos || close == std::string::npos || close < open) continue;
      std::istringstream rest(line.substr(close + 1));
      std::string state;
      long parent = 0;
      rest >> state >> parent;
      parentOf[pid] = parent;
      nameOf[pid] = line.substr(open + 1, close - open - 1);
    }
    closedir(proc);
  }
  json::array processes;
  for (const auto& [pid, name] : nameOf) {
    bool inTree = false;
    // Bounded walk up the parents: a process table has no cycles, but it changes while read.
    long at = pid;
    // The test comes before the step up, so `root` itself counts as part of its tree. With root
    // 100, a process 300 whose parent is 200, itself a child of 100, is visited as 300, 200, 100
    // and matches on the third round. Reaching process 1, or a parent that was not read, ends the
    // walk without a match.
    for (int step = 0; step < 64 && at > 1; ++step) {
      if (at == root) {
        inTree = true;
        break;
      }
      auto parent = parentOf.find(at);
      if (parent == parentOf.end()) break;
      at = parent->second;
    }
    if (!inTree) continue;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long rssKb = 0;
    for (std::string line; std::getline(status, line);) {
      // rfind() with position 0 is a test for the start of the line. strtol() skips the blanks
      // after the label and stops at the unit, so "VmRSS:   1234 kB" gives 1234. If the process is
      // gone or the line is missing, the value stays 0.
      if (line.rfind("VmRSS:", 0) == 0) rssKb = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    // The proportional share as well: the processes share the pages of WebKit's libraries, which
    // the resident sizes of each count whole.
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long pssKb = 0;
    for (std::string line; std::getline(rollup, line);) {
      // The colon belongs to the match: it keeps out lines such as "Pss_Anon:", which would
      // otherwise overwrite the total.
      if (line.rfind("Pss:", 0) == 0) pssKb = std::strtol(line.c_str() + 4, nullptr, 10);
    }
    // The program's file name where it can be read: the kernel cuts names at 15 characters.
    std::string program = name;
    std::ifstream commandLine("/proc/" + std::to_string(pid) + "/cmdline");
    // Arguments in cmdline are separated by NUL bytes, so reading up to the first one gives the
    // program path alone. When it is empty or unreadable, the shorter name from stat is kept.
    if (std::string first; std::getline(commandLine, first, '\0') && !first.empty()) {
      // Without a slash rfind() returns npos, and npos + 1 wraps to 0, which keeps the whole
      // string.
      program = first.substr(first.rfind('/') + 1);
    }
    processes.push_back(
        json::object{{"pid", pid}, {"name", program}, {"rssKb", rssKb}, {"pssKb", pssKb}});
  }
  return processes;
}

}  // namespace

// What the steps of one run share. SelfTest holds it through a shared_ptr and a pending page call
// holds another share (see hold()), while the two timers only have a plain pointer and are
// therefore removed in ~SelfTest().
struct SelfTest::State {
  // Borrowed from the caller of fromEnvironment(), not owned.
  Bridge* bridge = nullptr;
  std::function<void()> closeWindow;
  std::string resultPath;
  std::string snapshotPath;
  int calls = kDefaultCalls;
  std::string awayUrl = "http://127.0.0.1:9/";
  std::string exportFlow;  // the JSON text of the export step, none when empty
  // Set by the first pageLoaded(), so that a later load in the same view does not start a second
  // chain.
  bool started = false;
  // Set by finish() and by the give-up timer. The step callbacks check it first, so nothing
  // changes the result or starts another step after it was written.
  bool finished = false;
  // The text reported under "incomplete" if time runs out. It has to be set before a step's
  // asynchronous call, otherwise a hang would be blamed on the step before.
  std::string step = "waiting for the page to load";
  json::object result;
  // Null until pageLoaded(); the steps that use it are started only after that.
  WebKitWebView* view = nullptr;
  // GLib source ids of the two timers; 0 means not running. An id is reset when its timer fires or
  // is removed, because g_source_remove() must not be given a source that no longer exists.
  guint giveUp = 0;
  guint stayOpen = 0;

  // Writes to a neighbouring temporary file and renames it over the result path, so a program
  // waiting for the result never opens a half-written one. Being in the same directory, the rename
  // stays within one file system.
  void write() {
    const std::string temporary = resultPath + ".tmp";
    {
      // The inner block closes the stream, and so flushes it, before the rename below makes the
      // file visible.
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << json::serialize(result) << "\n";
    }
    std::rename(temporary.c_str(), resultPath.c_str());
  }

  // The regular end of the chain: stops the give-up timer, writes the result and leaves the window
  // open for a while. The timeout path does not come through here, since it closes the window at
  // once.
  void finish() {
    finished = true;
    if (giveUp != 0) g_source_remove(giveUp);
    giveUp = 0;
    write();
    // The timer gets a plain `this` and does not keep the State alive; ~SelfTest() removes it if
    // the window goes first.
    stayOpen = g_timeout_add_seconds(
        kStayOpenSeconds,
        [](gpointer data) {
          auto* state = static_cast<State*>(data);
          // Reset before closeWindow(): this source ends through G_SOURCE_REMOVE, so the
          // destructor must not find its id still set if closing leads there.
          state->stayOpen = 0;
          state->closeWindow();
          return G_SOURCE_REMOVE;
        },
        this);
  }
};

namespace {

using StatePtr = std::shared_ptr<SelfTest::State>;

// The async steps hold the state through a heap copy of its pointer, released by the step.
gpointer hold(const StatePtr& state) {
  // Each hold() needs exactly one release(), made at the top of the callback that receives the
  // pointer. Without it the State would leak; a second one would delete the copy twice.
  return new StatePtr(state);
}
// Frees the heap copy but hands its share on to the caller, so the State lives at least until the
// callback returns, even if the SelfTest is destroyed during it.
StatePtr release(gpointer data) {
  auto* held = static_cast<StatePtr*>(data);
  StatePtr state = std::move(*held);
  delete held;
  return state;
}

// The string a page function returned, or the error.
std::optional<std::string> functionResult(WebKitWebView* view, GAsyncResult* result,
                                          std::string& error) {
  // Returns the text, or nullopt with `error` filled in; on success `error` is left as it was.
  GError* failure = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(view, result, &failure);
  // No value means that the call failed, for example because the script threw or its promise was
  // rejected.
  if (value == nullptr) {
    error = failure != nullptr ? failure->message : "no value";
    g_clear_error(&failure);
    return std::nullopt;
  }
  // Values that are not strings are converted too: a script that returned nothing gives
  // "undefined". That is not JSON, so the callers' parse check deals with it.
  char* text = jsc_value_to_string(value);
  std::string copy(text == nullptr ? "" : text);
  g_free(text);
  g_object_unref(value);
  return copy;
}

// The last step. A failed snapshot or PNG write is only noted in the result, and both branches
// reach finish(), so the result file is still written.
void snapshotTaken(GObject* source, GAsyncResult* result, gpointer data) {
  StatePtr state = release(data);
  // Checked after release(), so that a callback arriving too late still frees its heap copy.
  if (state->finished) return;
  GError* failure = nullptr;
  cairo_surface_t* surface =
      webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &failure);
  if (surface == nullptr) {
    state->result["snapshotError"] = failure != nullptr ? failure->message : "no snapshot";
    g_clear_error(&failure);
  } else {
    json::object snapshot{{"path", state->snapshotPath}};
    // The width and height getters are meaningful only for image surfaces; for another surface
    // type the size is left out.
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
      snapshot["width"] = cairo_image_surface_get_width(surface);
      snapshot["height"] = cairo_image_surface_get_height(surface);
    }
    const cairo_status_t written = cairo_surface_write_to_png(surface, state->snapshotPath.c_str());
    if (written != CAIRO_STATUS_SUCCESS) snapshot["error"] = cairo_status_to_string(written);
    state->result["snapshot"] = std::move(snapshot);
    cairo_surface_destroy(surface);
  }
  state->finish();
}

// Without a snapshot path the run ends here, directly through finish().
void takeSnapshot(const StatePtr& state) {
  if (state->snapshotPath.empty()) {
    state->finish();
    return;
  }
  state->step = "taking the snapshot";
  webkit_web_view_get_snapshot(state->view, WEBKIT_SNAPSHOT_REGION_VISIBLE,
                               WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr, snapshotTaken, hold(state));
}

void navigationTried(GObject* source, GAsyncResult* result, gpointer data) {
  StatePtr state = release(data);
  if (state->finished) return;
  std::string error;
  if (auto text = functionResult(WEBKIT_WEB_VIEW(source), result, error)) {
    boost::system::error_code parseError;
    json::value navigation = json::parse(*text, parseError);
    // Text that does not parse is stored as a plain string, so whatever the page returned can
    // still be read in the result.
    state->result["navigation"] = parseError ? json::value(*text) : std::move(navigation);
  } else {
    state->result["navigationError"] = error;
  }
  takeSnapshot(state);
}

// Declared ahead because eventsReceived() continues with one or the other, depending on whether an
// export was asked for.
void exportDone(GObject* source, GAsyncResult* result, gpointer data);
void tryToNavigateAway(const StatePtr& state);

// An empty "events" array means that no event came within the wait of kEventWait, or that the
// returned text was not a JSON array. A failed script call is reported as "eventsError" instead.
void eventsReceived(GObject* source, GAsyncResult* result, gpointer data) {
  StatePtr state = release(data);
  if (state->finished) return;
  std::string error;
  if (auto text = functionResult(WEBKIT_WEB_VIEW(source), result, error)) {
    json::array events;
    boost::system::error_code parseError;
    json::value received = json::parse(*text, parseError);
    if (!parseError && received.is_array()) events = received.as_array();
    state->result["events"] = std::move(events);
  } else {
    state->result["eventsError"] = error;
  }
  if (!state->exportFlow.empty()) {
    state->step = "exporting through the interface";
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    // The key is the name under which the script sees the value, so it must match the `flow` used
    // in kExportFlow.
    g_variant_dict_insert(&arguments, "flow", "s", state->exportFlow.c_str());
    webkit_web_view_call_async_javascript_function(state->view, kExportFlow, -1,
                                                   g_variant_dict_end(&arguments), nullptr, nullptr,
                                                   nullptr, exportDone, hold(state));
    return;
  }
  tryToNavigateAway(state);
}

void exportDone(GObject* source, GAsyncResult* result, gpointer data) {
  StatePtr state = release(data);
  if (state->finished) return;
  std::string error;
  // kExportFlow catches what goes wrong while it works the interface and returns it as the `error`
  // member of its object. The else branch is for failures outside that block, such as a `flow`
  // text that is not JSON, and uses the same member name.
  if (auto text = functionResult(WEBKIT_WEB_VIEW(source), result, error)) {
    boost::system::error_code parseError;
    json::value flow = json::parse(*text, parseError);
    state->result["exportFlow"] = parseError ? json::value(*text) : std::move(flow);
  } else {
    state->result["exportFlow"] = json::object{{"error", error}};
  }
  tryToNavigateAway(state);
}

// Comes after the steps that need the page's script state, since a navigation that went through
// would take that state away. Only the snapshot follows.
void tryToNavigateAway(const StatePtr& state) {
  state->step = "trying to navigate away";
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  g_variant_dict_insert(&arguments, "away", "s", state->awayUrl.c_str());
  webkit_web_view_call_async_javascript_function(state->view, kNavigationChecks, -1,
                                                 g_variant_dict_end(&arguments), nullptr, nullptr,
                                                 nullptr, navigationTried, hold(state));
}

// Goes on to the event step even if the checks failed. If they stopped before creating the page's
// event list, kEventWait throws on reading it, and the result holds "eventsError" beside
// "pageError".
void pageChecked(GObject* source, GAsyncResult* result, gpointer data) {
  StatePtr state = release(data);
  if (state->finished) return;
  std::string error;
  if (auto text = functionResult(WEBKIT_WEB_VIEW(source), result, error)) {
    boost::system::error_code parseError;
    json::value page = json::parse(*text, parseError);
    state->result["page"] = parseError ? json::value(*text) : std::move(page);
  } else {
    state->result["pageError"] = error;
  }
  // An event from a worker thread, as the engine sends them.
  const json::value payload = json::parse(kEventPayload);
  // Kept next to the "events" that the page reports, so that the payload sent and the payload
  // received can be compared.
  state->result["eventSent"] = payload;
  // The sink is fetched here because the methods of Bridge belong to the main thread; the sink
  // itself may be called from any thread.
  host::EventSink events = state->bridge->currentPageEvents();
  // The task has its own copies of sink and payload, as it may run after this function has
  // returned. The event may also arrive before kEventWait starts: kPageChecks has already put its
  // recorder in place, and the list keeps the event.
  state->bridge->post([events, payload] { events("selftest-event", payload); });
  state->step = "waiting for the event in the page";
  webkit_web_view_call_async_javascript_function(state->view, kEventWait, -1, nullptr, nullptr,
                                                 nullptr, nullptr, eventsReceived, hold(state));
}

}  // namespace

// Returns null when no result path is set, which is the normal run without a self-test. The other
// variables are optional and only adjust the steps.
std::unique_ptr<SelfTest> SelfTest::fromEnvironment(Bridge& bridge, int64_t startedEpochMs,
                                                    std::function<void()> closeWindow) {
  const std::string resultPath = environment("QUILLBOX_WINDOW_SELFTEST");
  if (resultPath.empty()) return nullptr;
  auto state = std::make_shared<State>();
  state->bridge = &bridge;
  state->closeWindow = std::move(closeWindow);
  state->resultPath = resultPath;
  state->snapshotPath = environment("QUILLBOX_WINDOW_SNAPSHOT");
  if (const std::string away = environment("QUILLBOX_WINDOW_SELFTEST_AWAY"); !away.empty()) {
    state->awayUrl = away;
  }
  state->exportFlow = environment("QUILLBOX_WINDOW_SELFTEST_EXPORT");
  const std::string calls = environment("QUILLBOX_WINDOW_SELFTEST_CALLS");
  // atoi() gives 0 for text that is not a number, and negative counts are raised to 0: "50" gives
  // 50, "abc" and "-5" give 0. With 0 the page times nothing and reports its mean and percentiles
  // as null.
  if (!calls.empty()) state->calls = std::max(0, std::atoi(calls.c_str()));
  state->result["startedEpochMs"] = startedEpochMs;
  // Started before any page has loaded, so a page that never loads still produces a result, with
  // the initial step text as the reason. The plain pointer stays valid because ~SelfTest() removes
  // the timer before giving up its share.
  state->giveUp = g_timeout_add_seconds(
      kGiveUpSeconds,
      [](gpointer data) {
        auto* state = static_cast<State*>(data);
        state->giveUp = 0;
        // This key appears only in results of runs that ran out of time; what earlier steps stored
        // is written along with it.
        state->result["incomplete"] = state->step;
        state->finished = true;
        state->write();
        state->closeWindow();
        return G_SOURCE_REMOVE;
      },
      state.get());
  return std::unique_ptr<SelfTest>(new SelfTest(std::move(state)));
}

// Only the timers are stopped here. A page call still under way keeps its own share of the State,
// which is freed when the last share goes.
SelfTest::~SelfTest() {
  if (state_->giveUp != 0) g_source_remove(state_->giveUp);
  if (state_->stayOpen != 0) g_source_remove(state_->stayOpen);
}

// Records the title and size as they are at this moment; later changes to the window are not
// followed.
void SelfTest::windowShown(GtkWindow* window) {
  state_->result["windowShownEpochMs"] = epochMs();
  int width = 0, height = 0;
  gtk_window_get_size(window, &width, &height);
  state_->result["window"] =
      json::object{{"title", gtk_window_get_title(window)}, {"width", width}, {"height", height}};
}

void SelfTest::pageLoaded(WebKitWebView* view) {
  if (state_->started) return;
  state_->started = true;
  state_->view = view;
  state_->result["loadFinishedEpochMs"] = epochMs();
  // Measured before the checks start, so the memory figures show the loaded page without the work
  // of the test scripts.
  state_->result["processes"] = processTreeMemory(getpid());
  state_->step = "checking the page";
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  // `calls` is the argument name used in kPageChecks, and "i" is GVariant's 32-bit integer,
  // matching the int in State.
  g_variant_dict_insert(&arguments, "calls", "i", state_->calls);
  webkit_web_view_call_async_javascript_function(view, kPageChecks, -1,
                                                 g_variant_dict_end(&arguments), nullptr, nullptr,
                                                 nullptr, pageChecked, hold(state_));
}

}  // namespace quillbox::window
