// How the client's requests reach the network: through the desktop's proxy settings (System, the
// default), directly (None), or through a proxy the user named (Custom). The desktop's settings
// are read through a ProxyResolver that the application plugs in, so that the engine needs no
// desktop library; without one, System leaves the choice to libcurl's own reading of the
// environment (http_proxy, https_proxy, all_proxy, no_proxy).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace quillbox {

enum class ProxyMode { System, None, Custom };

struct ProxyChoice {
  ProxyMode mode = ProxyMode::System;
  // Custom: "SCHEME://HOST[:PORT]" with SCHEME http, https, socks5 or socks5h (socks5h lets the
  // proxy resolve host names). Default port: libcurl's, proxyDefaultPort.
  std::string url;
  // Custom: the credentials the proxy asks for; "" for none.
  std::string username;
  std::string password;
};

// Which proxy the desktop gives for one URL. Thread-safe: called from any request's thread.
class ProxyResolver {
 public:
  virtual ~ProxyResolver() = default;
  // The proxy URL for `url` (credentials, if any, inside it), or "" to connect directly.
  virtual std::string proxyFor(const std::string& url) = 0;
};

// The choice a command line argument names: "system", "none", or a proxy URL whose credentials
// ("socks5://USER:PASSWORD@HOST:PORT", percent-encoded) become the user name and password. Fails
// with a text for the user on anything else.
Result<ProxyChoice> parseProxyArgument(std::string_view text);

// Whether `url` is a proxy URL of a supported scheme with a host. Credentials inside it are
// accepted (the resolver may give them), a path other than "/" is not.
bool isSupportedProxyUrl(std::string_view url);

// The port libcurl connects to for a proxy address of `scheme` that names none: 443 for https,
// 1080 for the others (http included).
std::string_view proxyDefaultPort(std::string_view scheme);

// How texts name a proxy: "SCHEME://HOST:PORT", never with credentials; `url` as given when it
// does not parse.
std::string proxyDisplayName(std::string_view url);

}  // namespace quillbox
