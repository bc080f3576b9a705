// Owning wrappers of libcurl's handles and lists for the client (http_client.h): parsed URLs,
// header lists, and the locks of the share that its easy handles use from several threads.
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <mutex>
#include <string>

namespace quillbox {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// A part of a parsed URL as text, "" when it has none.
std::string urlPart(CURLU* url, CURLUPart part, unsigned int flags = 0);

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// Appends `line` to `list`; false when out of memory.
bool append(Slist& list, const std::string& line);

// The locks of the share, one per kind of shared data.
struct ShareLocks {
  std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes;
};

// The lock and unlock functions of a share whose user data is a ShareLocks.
void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* locks);
void unlockShare(CURL*, curl_lock_data data, void* locks);

}  // namespace quillbox
