// The command table: the named native commands that the UI calls, the same for the window's
// bridge and for `serve`. A call is one JSON text {"cmd": NAME, "args": {...}}; the answer is a
// JSON value or one error string. The table checks the name and every declared argument before
// a command runs, so a command sees only arguments of the declared kinds:
//   "command NAME not found"
//   "invalid args `KEY` for command `NAME`: command NAME missing required key KEY"
//   "invalid args `KEY` for command `NAME`: invalid type: KIND, expected WANTED"
// Thread-safe once built: any number of dispatches may run at once.
#pragma once

#include <boost/json.hpp>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace quillbox::host {

namespace json = boost::json;

enum class ArgKind {
  String,          // a string
  OptionalString,  // a string, null or absent
  Bytes,           // an array of integers 0-255
  StringMap,       // an object whose values are strings
  Integer,         // an integer
  Object,          // an object
  Any,             // any JSON value, null included, but present
};

struct ArgDeclaration {
  std::string_view name;
  ArgKind kind;
};

// Where the events of a caller go: the window's page, or the `serve` page that made the call.
// `name` is the event's name, `payload` its JSON value. Must be safe to call from any thread.
using EventSink = std::function<void(std::string_view name, const json::value& payload)>;

// The caller of a command: its events and, for commands that keep state per caller (exports), its
// identity.
struct Caller {
  std::string id;  // a window or a page of `serve`; never empty
  EventSink events;
};

using CommandFunction = std::function<Result<json::value>(const json::object& args, const Caller&)>;

struct Command {
  std::string name;
  std::vector<ArgDeclaration> args;
  CommandFunction run;
};

class CommandTable {
 public:
  // Adds a command; a second one of the same name replaces the first.
  void add(Command command);

  // Runs the command `name` with `args` (an object; null counts as an empty one) after the checks
  // above. A command that throws fails with its exception's text instead of ending the process.
  Result<json::value> dispatch(std::string_view name, const json::value& args,
                               const Caller& caller) const;

  // Reads one call text and dispatches it; a text that is no such object fails with
  // "invalid call: " + the reason.
  Result<json::value> dispatchText(std::string_view call, const Caller& caller) const;

  // The names of the commands, sorted.
  std::vector<std::string> names() const;

 private:
  std::vector<Command> commands_;
};

}  // namespace quillbox::host
