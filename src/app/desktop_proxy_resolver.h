// The desktop's proxy settings for ProxyMode::System (engine/proxy_choice.h): GIO's default proxy
// resolver, which reads the desktop's settings and the environment (http_proxy, https_proxy,
// all_proxy, no_proxy). Thread-safe.
#pragma once

#include <memory>

#include "engine/proxy_choice.h"

namespace quillbox::app {

// GIO's answer for a URL: its first entry that the client can use ("socks://" read as SOCKS5),
// "" for "direct://", for none it can use, or when the lookup fails.
std::shared_ptr<ProxyResolver> makeDesktopProxyResolver();

}  // namespace quillbox::app
