#include "engine/proxy_choice.h"

#include <curl/curl.h>

#include "engine/curl_handles.h"
#include "engine/http_syntax.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

constexpr std::string_view kSchemes[] = {"http", "https", "socks5", "socks5h"};

// The parsed URL when it is a supported proxy URL, null otherwise.
UrlHandle parseProxyUrl(std::string_view text) {
  UrlHandle url(curl_url());
  if (!url) return nullptr;
  const std::string owned(text);
  if (owned.find("://") == std::string::npos ||
      curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
          CURLUE_OK) {
    return nullptr;
  }
  const std::string scheme = asciiLowerCase(urlPart(url.get(), CURLUPART_SCHEME));
  bool known = false;
  for (std::string_view supported : kSchemes) known = known || scheme == supported;
  const std::string path = urlPart(url.get(), CURLUPART_PATH);
  if (!known || urlPart(url.get(), CURLUPART_HOST).empty() || (!path.empty() && path != "/") ||
      !urlPart(url.get(), CURLUPART_QUERY).empty()) {
    return nullptr;
  }
  return url;
}

}  // namespace

std::string_view proxyDefaultPort(std::string_view scheme) {
  return asciiLowerCase(scheme) == "https" ? "443" : "1080";
}

bool isSupportedProxyUrl(std::string_view url) {
  return parseProxyUrl(url) != nullptr;
}

std::string proxyDisplayName(std::string_view text) {
  UrlHandle url = parseProxyUrl(text);
  if (!url) {
    // Never a password, even in a text that does not parse.
    const size_t at = text.rfind('@');
    const size_t scheme = text.find("://");
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, scheme == std::string_view::npos ? 0 : scheme + 3)) +
           std::string(text.substr(at + 1));
  }
  const std::string scheme = asciiLowerCase(urlPart(url.get(), CURLUPART_SCHEME));
  std::string port = urlPart(url.get(), CURLUPART_PORT);
  if (port.empty()) port = proxyDefaultPort(scheme);
  return scheme + "://" + asciiLowerCase(urlPart(url.get(), CURLUPART_HOST)) + ":" + port;
}

Result<ProxyChoice> parseProxyArgument(std::string_view text) {
  const std::string_view trimmed = trimWhitespace(text);
  const std::string lower = asciiLowerCase(trimmed);
  if (lower == "system") return ProxyChoice{};
  if (lower == "none") return ProxyChoice{ProxyMode::None, "", "", ""};
  UrlHandle url = parseProxyUrl(trimmed);
  if (!url) {
    return Failure::described(
        "--proxy takes system, none, or a proxy address such as "
        "socks5://127.0.0.1:1080 (http, https, socks5 or socks5h): " +
        proxyDisplayName(trimmed));
  }
  ProxyChoice choice;
  choice.mode = ProxyMode::Custom;
  choice.username = urlPart(url.get(), CURLUPART_USER, CURLU_URLDECODE);
  choice.password = urlPart(url.get(), CURLUPART_PASSWORD, CURLU_URLDECODE);
  curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
  char* bare = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &bare, 0) != CURLUE_OK || bare == nullptr) {
    return Failure::described("--proxy: cannot read " + proxyDisplayName(trimmed));
  }
  choice.url = bare;
  curl_free(bare);
  if (choice.url.ends_with("/")) choice.url.pop_back();
  return choice;
}

}  // namespace quillbox
