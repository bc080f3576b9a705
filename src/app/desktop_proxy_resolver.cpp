#include "src/app/desktop_proxy_resolver.h"

#include <gio/gio.h>

#include <mutex>
#include <string>

namespace quillbox::app {
namespace {

class DesktopProxyResolver final : public ProxyResolver {
 public:
  std::string proxyFor(const std::string& url) override {
    // One lookup at a time: GIO's resolvers make no promise for concurrent callers.
    std::lock_guard<std::mutex> lock(mutex_);
    GProxyResolver* resolver = g_proxy_resolver_get_default();  // owned by GIO
    if (resolver == nullptr) return "";
    GError* error = nullptr;
    gchar** proxies = g_proxy_resolver_lookup(resolver, url.c_str(), nullptr, &error);
    if (error != nullptr) g_error_free(error);
    std::string chosen;
    for (gchar** entry = proxies; entry != nullptr && *entry != nullptr; ++entry) {
      std::string proxy(*entry);
      if (proxy.starts_with("direct://")) break;
      if (proxy.starts_with("socks://")) proxy = "socks5://" + proxy.substr(8);
      if (isSupportedProxyUrl(proxy)) {
        chosen = std::move(proxy);
        break;
      }
    }
    g_strfreev(proxies);
    return chosen;
  }

 private:
  std::mutex mutex_;
};

}  // namespace

std::shared_ptr<ProxyResolver> makeDesktopProxyResolver() {
  return std::make_shared<DesktopProxyResolver>();
}

}  // namespace quillbox::app
