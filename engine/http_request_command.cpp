#include "engine/http_request_command.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base64.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace json = boost::json;

namespace {

Failure argumentError(std::string_view key, std::string_view problem) {
  return Failure::of(UserTextId::CommandArgInvalid,
                     {{"key", key}, {"name", "http_request"}, {"problem", problem}});
}

// The string argument `key`, or the argument error.
Result<std::string> stringArgument(const json::object& arguments, std::string_view key) {
  // A key that is present with a JSON null passes this test and fails the next one, as "expected a
  // string".
  const json::value* value = arguments.if_contains(key);
  if (value == nullptr) return argumentError(key, "missing required key " + std::string(key));
  if (!value->is_string()) return argumentError(key, "expected a string");
  return std::string(value->get_string());
}

}  // namespace

Result<json::object> runHttpRequestCommand(HttpClient& client, const json::object& arguments,
                                           const CancelToken* cancel) {
  Result<std::string> url = stringArgument(arguments, "url");
  if (!url) return url.failure();
  Result<std::string> method = stringArgument(arguments, "method");
  if (!method) return method.failure();
  HttpRequest request{std::move(url.value()), std::move(method.value()), {}, {}};
  const json::value* headers = arguments.if_contains("headers");
  if (headers == nullptr) return argumentError("headers", "missing required key headers");
  if (!headers->is_object()) return argumentError("headers", "expected an object");
  for (const auto& [name, value] : headers->get_object()) {
    if (!value.is_string()) return argumentError("headers", "expected string values");
    request.headers.emplace_back(std::string(name), std::string(value.get_string()));
  }
  Result<std::string> bodyBase64 = stringArgument(arguments, "bodyBase64");
  if (!bodyBase64) return bodyBase64.failure();

  if (Status checked = checkProxiedRequest(request.url, request.method); !checked) {
    return checked.failure();
  }
  Result<std::string> body = base64Decode(bodyBase64.value());
  if (!body) {
    return Failure::of(UserTextId::RequestBodyUndecodable, {{"message", body.failure().text}});
  }
  request.body = std::move(body.value());

  Result<HttpResponse> response = client.sendProxied(request, cancel);
  if (!response) return response.failure();
  json::object headerRecord;
  for (const auto& [name, value] : response->headers) headerRecord[name] = value;
  json::object record;
  record["status"] = static_cast<std::uint16_t>(response->status);
  record["statusText"] = response->statusText;
  record["headers"] = std::move(headerRecord);
  record["bodyBase64"] = base64Encode(response->body);
  return record;
}

}  // namespace quillbox
