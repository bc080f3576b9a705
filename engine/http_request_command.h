// The native command `http_request`: the UI's request to the service, carried out by the shared
// HttpClient after the allow-list check, with bodies in Base64 on both sides.
//
// Arguments (one JSON object): url (string), method (string, any case), headers (object of string
// values), bodyBase64 (string, "" for no body). Result: an object with the keys status,
// statusText, headers and bodyBase64 in that order. Any HTTP status is a result.
//
// Failures, checked in this order: a missing or mistyped argument (CommandArgInvalid); a URL off
// the allow-list (RequestRefusedHost, "拒绝请求非白名单域名: " + url); a bad method
// (RequestBadMethod); a body that is not Base64 (RequestBodyUndecodable, quoting the decoder);
// then the failures of HttpClient::sendProxied (RequestSendFailed, RequestBodyReadFailed).
//
// Thread-safe: any number of calls may run at once on one client.
#pragma once

#include <boost/json.hpp>

#include "engine/cancellation.h"
#include "engine/http_client.h"
#include "engine/result.h"

namespace quillbox {

// Runs `http_request` with `arguments` on `client`; `cancel` may be null.
Result<boost::json::object> runHttpRequestCommand(HttpClient& client,
                                                  const boost::json::object& arguments,
                                                  const CancelToken* cancel = nullptr);

}  // namespace quillbox
