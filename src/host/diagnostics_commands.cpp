/*
 * Answers two commands: one sends a request to each of two service hosts and reports a row for
 * each, the other reports the application's version, folders and platform. A failed request
 * becomes a row with ok = false rather than a failed command, and connectivityFailureMessage picks
 * its text unless a proxy was to blame.
 */
#include "src/host/diagnostics_commands.h"

#include <chrono>

#include "engine/service_hosts.h"
#include "engine/user_texts.h"
#include "src/app/app_identity.h"
#include "src/app/user_folders.h"
#include "text/ascii.h"

namespace quillbox::host {
namespace {

struct Target {
  const char* name;
  std::string url;
};

json::object probe(HttpClient& http, const Target& target) {
  // The steady clock keeps a change of the system time during the probe out of the elapsed time.
  const auto start = std::chrono::steady_clock::now();
  HttpRequest request;
  request.url = target.url;
  // The probes run one after the other, so two that use up their limit take about 16 seconds
  // together.
  request.timeoutMs = 8000;
  Result<HttpResponse> response = http.send(request, nullptr);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
  json::object row;
  row["name"] = target.name;
  // Follows response.ok() alone: the status number is shown but not judged here. Without a
  // response the status is 0.
  row["ok"] = response.ok();
  row["status"] = response.ok() ? response->status : 0;
  row["message"] = response.ok() ? formatText(UserTextId::ConnectivityReachable,
                                              fmt::arg("status", response->status))
                   // A failing proxy says so itself, naming the proxy rather than the service.
                   : response.failure().proxy ? response.failure().message()
                                              : connectivityFailureMessage(response.failure());
  row["elapsedMs"] = static_cast<uint64_t>(elapsed);
  // The proxy the probe went through ("" directly), as the card shows it.
  row["proxy"] = http.proxyFor(target.url);
  return row;
}

}  // namespace

// Matches on lower-case text, so "Connection timed out" is found by "timed out". The time-out test
// comes first and wins when a message fits both: "couldn't connect: timed out" counts as a
// time-out.
std::string connectivityFailureMessage(const Failure& failure) {
  // The HTTP client's own description says what happened on the way.
  const std::string lower = asciiLowerCase(failure.value("message"));
  if (lower.find("timeout") != std::string::npos || lower.find("timed out") != std::string::npos) {
    return formatText(UserTextId::ConnectivityTimedOut);
  }
  if (lower.find("couldn't connect") != std::string::npos ||
      lower.find("connection refused") != std::string::npos) {
    return formatText(UserTextId::ConnectivityRefused);
  }
  return failure.message();
}

void addDiagnosticsCommands(CommandTable& table, HostServices& services) {
  // Holds `services` by reference, so they must outlive the table's use of this command.
  table.add({"check_connectivity", {}, [&services](const json::object&, const Caller&) {
               const Target targets[] = {
                   {"Discord API", std::string(kApiBase) + "/users/@me"},
                   {"Discord CDN", std::string(kCdnBase) + "/embed/avatars/0.png"}};
               json::array rows;
               for (const Target& target : targets) rows.push_back(probe(*services.http, target));
               return Result<json::value>(json::value(std::move(rows)));
             }});
  table.add({"get_app_info", {}, [](const json::object&, const Caller&) {
               json::object info;
               info["version"] = app::kVersion;
               info["defaultOutputPath"] = app::defaultOutputFolder();
               // An unknown home folder still gives the field, with an empty string.
               info["homeDir"] = app::homeFolder().value_or("");
               info["platform"] = app::kPlatform;
               return Result<json::value>(json::value(std::move(info)));
             }});
}

}  // namespace quillbox::host
