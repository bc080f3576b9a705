/*
 * Builds the host in dependency order: the HTTP client comes first, then the request function and
 * client registry over it, then the desktop and the two credential stores. The services bundle
 * joins these, and the engine commands, updater and command table are built over the bundle and
 * the client. Each step dereferences what earlier ones made, so moving one up would dereference a
 * null pointer.
 */
#include "src/host/native_host.h"

#include "engine/clock.h"
#include "src/app/desktop_proxy_resolver.h"
#include "src/host/native_commands.h"
#include "src/host/settings_commands.h"
#include "src/host/update_commands.h"

namespace quillbox::host {

Result<std::unique_ptr<NativeHost>> makeNativeHost(PathPicker picker) {
  // The interface shows the engine's texts in its own language: they reach it as keys and values.
  setTextRendering(TextRendering::Keyed);
  auto http = HttpClient::create({}, app::makeDesktopProxyResolver());
  if (!http.ok())
    return Failure::of(UserTextId::HttpClientFailed, {{"message", http.failure().text}});
  auto host = std::make_unique<NativeHost>();
  host->http = *http;
  host->request = std::make_unique<ProxiedRequestFunction>(host->http);
  host->clients = std::make_unique<ApiClientRegistry>(*host->request, Clock::system());
  host->desktop = makeSessionDesktop(std::move(picker));
  host->credentials = makeSecretServiceStore();
  host->proxyCredentials = makeSecretServiceStore(5000, "proxy-password");
  host->services = std::make_unique<HostServices>(HostServices{
      host->http, *host->desktop, *host->credentials, *host->clients, *host->proxyCredentials});
  // The client exists before its stored proxy choice can be applied, because reading that choice
  // needs the proxy credential store.
  host->http->setProxy(storedProxyChoice(*host->proxyCredentials));
  host->engine = std::make_unique<EngineCommands>(*host->services);
  host->updater = std::make_unique<updater::Updater>(host->http);
  host->table = makeNativeCommands(*host->services, host->engine.get());
  addUpdateCommands(host->table, *host->services, *host->updater);
  return host;
}

}  // namespace quillbox::host
