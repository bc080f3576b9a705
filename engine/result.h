// Result<T>: a value or a failure text meant for the user. The engine reports failures as values,
// never as exceptions crossing threads.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "engine/user_texts.h"

namespace quillbox {

// A failure: the text shown to the user, the HTTP status when one caused it (0 otherwise), and
// whether the failure is a cancellation rather than an error, and whether the proxy failed
// (unreachable, refusing, wanting other credentials) rather than the request: retrying does not
// help then.
struct Failure {
  std::string message;
  int status = 0;
  bool cancelled = false;
  bool proxy = false;

  static Failure cancellation() {
    return Failure{formatText(UserTextId::ExportCancelled), 0, true};
  }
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
  const std::string& error() const { return failure().message; }

 private:
  std::variant<T, Failure> state_;
};

// Status: a Result without a value.
struct Ok {};
using Status = Result<Ok>;
inline Status okStatus() {
  return Ok{};
}

}  // namespace quillbox
