// The allow-list of requests to the service: https URLs on its domains (service_hosts.h), and the
// first proxy steps that refuse any other URL or a malformed method.
#pragma once

#include <curl/curl.h>

#include <string_view>

#include "engine/curl_handles.h"
#include "engine/result.h"

namespace quillbox {

// True when `host` (lower case, as a URL parser gives it) is on the allow-list.
bool isProxiedDomain(std::string_view host);

// True when `url` parses, its scheme is "https", and its host is on the allow-list.
bool isAllowedUrl(std::string_view url);

// The first two proxy steps of a request to the service: fails with RequestRefusedHost naming
// `url` (exactly as given) when the URL is not allowed, then with RequestBadMethod when the method
// is not a token.
Status checkProxiedRequest(std::string_view url, std::string_view method);

// The parsed URL when it is an https URL of an allowed host, null otherwise. The same parsed
// handle is then given to libcurl, so the host checked is the host connected to.
UrlHandle parseAllowedUrl(std::string_view url);

// RequestRefusedHost ("拒绝请求非白名单域名: " + `url`).
Failure refusedUrl(std::string_view url);

}  // namespace quillbox
