// The native host of one process, as the window and `serve` build it at start-up: the one HTTP
// client, the service clients over it, the desktop, the credential store, the engine's commands
// and the command table over all of them.
#pragma once

#include <memory>

#include "engine/api_client.h"
#include "engine/http_client.h"
#include "engine/result.h"
#include "src/host/command_table.h"
#include "src/host/credential_store.h"
#include "src/host/desktop.h"
#include "src/host/engine_commands.h"
#include "src/host/host_services.h"
#include "src/updater/updater.h"

namespace quillbox::host {

struct NativeHost {
  std::shared_ptr<HttpClient> http;
  std::unique_ptr<RequestFunction> request;
  std::unique_ptr<ApiClientRegistry> clients;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<CredentialStore> credentials;
  std::unique_ptr<CredentialStore> proxyCredentials;
  std::unique_ptr<HostServices> services;
  std::unique_ptr<EngineCommands> engine;
  std::unique_ptr<updater::Updater> updater;
  CommandTable table;
};

// Builds the host, its client on the proxy of the settings file, and sets the keyed rendering of
// the engine's texts; `picker` shows the file panel
// (none in `serve` without a window). Fails with "构建 HTTP 客户端失败" and the client's error when
// the HTTP client cannot be built.
Result<std::unique_ptr<NativeHost>> makeNativeHost(PathPicker picker);

}  // namespace quillbox::host
