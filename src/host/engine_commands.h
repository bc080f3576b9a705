// The engine's commands, per caller (a window, a page of `serve`):
//   connect {token, tokenType}  -> the listings record (engine_records.h); the caller's account
//                                  session now holds the token and the listed channels. Failures
//                                  are the user's texts ("请输入 Token", "Token 无效或已过期。", a
//                                  network failure).
//   disconnect {}               -> null; the token's shared service clients are dropped.
//   start_export {request}      -> {exportId}; the export runs on threads of its own, with the
//                                  token and the listings of the caller's connected session (the
//                                  request names channel ids); "no account connected on this
//                                  page" before a connect has succeeded.
//   running_export {}           -> {exportId} of the caller's export that still runs, or null.
//   cancel_export {exportId}    -> null; "no export EXPORTID of this page" for another caller's
//                                  or an unknown export.
// Events, to the caller that started the export only:
//   export-progress {exportId, percent, label, messages, waiting}
//                   at most about ten a second however fast the export runs; the last one
//                   before the result always goes out.
//   export-result   {exportId, result} with the result record of engine_records.h.
#pragma once

#include <memory>
#include <string_view>

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

// The names of the events above, as the page listens to them.
inline constexpr std::string_view kExportProgressEvent = "export-progress";
inline constexpr std::string_view kExportResultEvent = "export-result";

// The state behind the engine commands: the account sessions and the running exports of every
// caller. Destroying it cancels the running exports and waits for them.
class EngineCommands {
 public:
  explicit EngineCommands(HostServices& services);
  ~EngineCommands();
  EngineCommands(const EngineCommands&) = delete;
  EngineCommands& operator=(const EngineCommands&) = delete;

  void addTo(CommandTable& table);

  // Forgets a caller that went away (a closed page): cancels its exports, disconnects nothing.
  void forgetCaller(const std::string& callerId);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillbox::host
