#include "engine/http_client.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/address_policy.h"
#include "engine/curl_handles.h"
#include "engine/curl_http_client.h"
#include "engine/http_syntax.h"

namespace quillbox {
namespace {

constexpr long kMaxPooledConnections = 64;

}  // namespace

Result<std::shared_ptr<HttpClient>> HttpClient::create(ProxyChoice proxy,
                                                       std::shared_ptr<ProxyResolver> resolver) {
  static std::once_flag initialised;
  static CURLcode initResult = CURLE_OK;
  std::call_once(initialised, [] { initResult = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (initResult != CURLE_OK) return Failure::described(curl_easy_strerror(initResult));

  auto locks = std::make_unique<ShareLocks>();
  CURLSH* share = curl_share_init();
  if (share == nullptr) return Failure::described("curl_share_init failed");
  if (curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lockShare) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlockShare) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_USERDATA, locks.get()) != CURLSHE_OK) {
    curl_share_cleanup(share);
    return Failure::described("curl_share_setopt failed");
  }
  CURLM* multi = curl_multi_init();
  if (multi == nullptr) {
    curl_share_cleanup(share);
    return Failure::described("curl_multi_init failed");
  }
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kMaxPooledConnections);

  Slist connectTo;
  std::vector<std::string> connectToEntries;
  if (const char* value = std::getenv("QUILLBOX_CONNECT_TO")) {
    std::string_view entries(value);
    while (!entries.empty()) {
      size_t comma = entries.find(',');
      std::string_view entry = trimWhitespace(entries.substr(0, comma));
      entries = comma == std::string_view::npos ? std::string_view() : entries.substr(comma + 1);
      if (entry.empty()) continue;
      if (!append(connectTo, std::string(entry))) {
        curl_multi_cleanup(multi);
        curl_share_cleanup(share);
        return Failure::described(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
      }
      connectToEntries.emplace_back(entry);
    }
  }
  const char* caFile = std::getenv("QUILLBOX_CA_FILE");
  // Only libcurl's own reading of the environment (no resolver) reaches a proxy the client was
  // not told of; with a resolver every proxy is a chosen one, so the environment's need not be
  // looked up.
  std::vector<sockaddr_storage> unchosenProxies;
  if (resolver == nullptr) unchosenProxies = environmentProxies();
  return std::shared_ptr<HttpClient>(std::make_shared<CurlHttpClient>(
      share, std::move(locks), multi, std::move(connectTo), caFile != nullptr ? caFile : "",
      AddressPolicy(std::move(connectToEntries), std::move(unchosenProxies)), std::move(proxy),
      std::move(resolver)));
}

}  // namespace quillbox
