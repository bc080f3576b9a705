/*
 * Fills a fresh command table: http_request is defined here and runs on the shared HTTP client,
 * and the other groups add their own commands over the same services. Without an engine the table
 * simply lacks the engine's commands.
 */
#include "src/host/native_commands.h"

#include "engine/http_request_command.h"
#include "src/host/diagnostics_commands.h"
#include "src/host/file_commands.h"
#include "src/host/log_commands.h"
#include "src/host/settings_commands.h"

namespace quillbox::host {

CommandTable makeNativeCommands(HostServices& services, EngineCommands* engine) {
  CommandTable table;
  table.add({"http_request",
             {{"url", ArgKind::String},
              {"method", ArgKind::String},
              {"headers", ArgKind::StringMap},
              {"bodyBase64", ArgKind::String}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {
               // The table has checked the four arguments by now; a failure's text goes to the
               // caller unchanged.
               auto response = runHttpRequestCommand(*services.http, args);
               if (!response.ok()) return response.failure();
               return json::value(std::move(*response));
             }});
  addFileCommands(table, services);
  addSettingsCommands(table, services);
  addLogCommands(table, services);
  addDiagnosticsCommands(table, services);
  if (engine != nullptr) engine->addTo(table);
  return table;
}

}  // namespace quillbox::host
