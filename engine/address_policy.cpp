#include "engine/address_policy.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/curl_handles.h"
#include "engine/local_network.h"
#include "engine/proxy_choice.h"
#include "engine/service_allow_list.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

// "localhost" and its subdomains, or an IP literal of the local network ("[::1]" in brackets).
bool namesLocalAddress(std::string_view host) {
  if (host == "localhost" || host.ends_with(".localhost")) return true;
  sockaddr_storage storage{};
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    const std::string literal(host.substr(1, host.size() - 2));
    if (inet_pton(AF_INET6, literal.c_str(), &v6->sin6_addr) != 1) return false;
    v6->sin6_family = AF_INET6;
  } else if (inet_pton(AF_INET, std::string(host).c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
  } else {
    return false;
  }
  return isLocalNetworkAddress(*reinterpret_cast<const sockaddr*>(&storage));
}

}  // namespace

bool AddressPolicy::allows(CURL* easy, const sockaddr& address, bool viaChosenProxy) const {
  if (!isLocalNetworkAddress(address)) return true;
  char* current = nullptr;
  if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || current == nullptr) {
    return false;
  }
  UrlHandle url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, current, 0) != CURLUE_OK) return false;
  const std::string host = asciiLowerCase(urlPart(url.get(), CURLUPART_HOST));
  // The proxy resolves the target: only a URL that names a local address itself is refused.
  if (viaChosenProxy || isProxy(address)) return !namesLocalAddress(host);
  if (asciiLowerCase(urlPart(url.get(), CURLUPART_SCHEME)) == "https" && isProxiedDomain(host)) {
    return true;
  }
  return sendsToNamedHost(host, urlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

bool AddressPolicy::isProxy(const sockaddr& address) const {
  for (const sockaddr_storage& proxy : proxies_) {
    if (proxy.ss_family != address.sa_family) continue;
    if (address.sa_family == AF_INET) {
      sockaddr_in a;
      sockaddr_in b;
      std::memcpy(&a, &address, sizeof a);
      std::memcpy(&b, &proxy, sizeof b);
      if (a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr) return true;
    } else if (address.sa_family == AF_INET6) {
      sockaddr_in6 a;
      sockaddr_in6 b;
      std::memcpy(&a, &address, sizeof a);
      std::memcpy(&b, &proxy, sizeof b);
      if (a.sin6_port == b.sin6_port &&
          std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0) {
        return true;
      }
    }
  }
  return false;
}

bool AddressPolicy::sendsToNamedHost(std::string_view host, std::string_view port) const {
  for (std::string_view entry : connectTo_) {
    size_t hostEnd = entry.find(':');
    if (entry.front() == '[') {
      const size_t close = entry.find(']');
      hostEnd = close == std::string_view::npos ? close : close + 1;
    }
    if (hostEnd >= entry.size() || entry[hostEnd] != ':') continue;
    const std::string_view entryHost = entry.substr(0, hostEnd);
    entry.remove_prefix(hostEnd + 1);
    const size_t portEnd = entry.find(':');
    if (portEnd == std::string_view::npos) continue;
    const std::string_view entryPort = entry.substr(0, portEnd);
    const std::string_view target = entry.substr(portEnd + 1);
    if (!entryHost.empty() && !equalsAsciiNoCase(entryHost, host)) continue;
    if (!entryPort.empty() && entryPort != port) continue;
    if (target.empty() || target == ":") continue;  // neither a host nor a port to go to
    return target.front() != ':';
  }
  return false;
}

std::vector<sockaddr_storage> environmentProxies() {
  std::vector<sockaddr_storage> addresses;
  for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string text(value);
    if (text.find("://") == std::string::npos) text = "http://" + text;
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
                    CURLUE_OK) {
      continue;
    }
    std::string host = urlPart(url.get(), CURLUPART_HOST);
    if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
    std::string port = urlPart(url.get(), CURLUPART_PORT);
    if (port.empty()) {  // libcurl's defaults for a proxy
      port = proxyDefaultPort(urlPart(url.get(), CURLUPART_SCHEME));
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) continue;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
      sockaddr_storage address{};
      std::memcpy(&address, entry->ai_addr,
                  std::min(static_cast<size_t>(entry->ai_addrlen), sizeof address));
      addresses.push_back(address);
    }
    freeaddrinfo(found);
  }
  return addresses;
}

}  // namespace quillbox
