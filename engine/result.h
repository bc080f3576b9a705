// Result<T>: a value or a failure. The engine reports failures as values, never as exceptions
// crossing threads. A failure is a kind (a text of engine/user_texts.h) with its named values,
// rendered only where it is shown: by the command line in its locale, by the interface in its
// language (the window and `serve` hand it the key and values).
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/user_texts.h"

namespace quillbox {

// A failure: its text (kind and values), the HTTP status when one caused it (0 otherwise),
// whether the failure is a cancellation rather than an error, and whether the proxy failed
// (unreachable, refusing, wanting other credentials) rather than the request: retrying does not
// help then.
struct Failure {
  KeyedText text;
  int status = 0;
  bool cancelled = false;
  bool proxy = false;

  // Failure::of(UserTextId::WriteFileFailed, {{"path", path}, {"message", systemErrorText()}}).
  static Failure of(UserTextId id, std::vector<TextValue> values = {}, int status = 0) {
    return Failure{KeyedText{id, std::move(values)}, status, false};
  }
  // A failure described only by a system's or a library's text (errno, curl, the JSON parser):
  // not ours to translate, shown as it is inside the text that quotes it.
  static Failure described(std::string description, int status = 0) {
    return of(UserTextId::Description, {{"description", std::move(description)}}, status);
  }
  static Failure cancellation() {
    return Failure{KeyedText{UserTextId::ExportCancelled, {}}, 0, true};
  }

  UserTextId id() const { return text.id; }
  // The value named `name` as free text ("" when absent or keyed).
  std::string_view value(std::string_view name) const {
    const TextValue* found = text.value(name);
    return found != nullptr && !found->keyed ? std::string_view(found->text) : std::string_view();
  }
  // The text in the rendering in use (the command line's locale; keyed in the window and `serve`,
  // where it goes into an event).
  std::string message() const { return renderText(text, textRendering()); }
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT: implicit by design
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // REQUIRES: ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // REQUIRES: !ok().
  const Failure& failure() const { return std::get<1>(state_); }
  // The failure's text in the rendering in use: for the command line and tests.
  std::string error() const { return failure().message(); }

 private:
  std::variant<T, Failure> state_;
};

// REQUIRES: !result.ok(). The failure in English whatever the rendering in use: for a detail
// quoted inside the description of another failure (a decoder's or a parser's complaint).
template <typename T>
std::string detailOf(const Result<T>& result) {
  return renderText(result.failure().text, TextRendering::English);
}

// Status: a Result without a value.
struct Ok {};
using Status = Result<Ok>;
inline Status okStatus() {
  return Ok{};
}

}  // namespace quillbox
