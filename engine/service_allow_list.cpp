#include "engine/service_allow_list.h"

#include <string>
#include <utility>

#include "engine/http_syntax.h"
#include "engine/service_hosts.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {

bool isProxiedDomain(std::string_view host) {
  for (std::string_view domain : kProxiedDomains) {
    if (host == domain) return true;
    if (host.size() > domain.size() && host.ends_with(domain) &&
        host[host.size() - domain.size() - 1] == '.') {
      return true;
    }
  }
  return false;
}

bool isAllowedUrl(std::string_view url) {
  return parseAllowedUrl(url) != nullptr;
}

Status checkProxiedRequest(std::string_view url, std::string_view method) {
  if (!isAllowedUrl(url)) return refusedUrl(url);
  if (!normalizeHttpMethod(method)) return Failure::of(UserTextId::RequestBadMethod);
  return okStatus();
}

UrlHandle parseAllowedUrl(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return nullptr;
  UrlHandle handle(curl_url());
  if (!handle) return nullptr;
  if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return nullptr;
  }
  char* scheme = nullptr;
  char* host = nullptr;
  bool allowed = false;
  if (curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string lowerScheme = asciiLowerCase(scheme);
    const std::string lowerHost = asciiLowerCase(host);
    allowed = lowerScheme == "https" && !lowerHost.empty() && isProxiedDomain(lowerHost);
  }
  curl_free(scheme);
  curl_free(host);
  return allowed ? std::move(handle) : nullptr;
}

Failure refusedUrl(std::string_view url) {
  return Failure::of(UserTextId::RequestRefusedHost, {{"url", url}});
}

}  // namespace quillbox
