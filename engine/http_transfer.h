// One request on its way through libcurl for the client (http_client.h): its settings, the state
// that libcurl's callbacks fill on the driving thread, its outcome; and the texts of its failures.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/address_policy.h"
#include "engine/cancellation.h"
#include "engine/http_client.h"
#include "engine/http_types.h"

namespace quillbox {

using SteadyClock = std::chrono::steady_clock;

// RequestSendFailed with the description.
Failure sendFailed(std::string_view description);

// RequestBodyReadFailed with the description.
Failure bodyReadFailed(std::string_view description);

// "30 s", or "300 ms" when not whole seconds.
std::string durationText(int ms);

// One request on its way through the transfer loop: how it runs, the sinks the callbacks fill and
// the outcome.
struct Transfer {
  CURL* easy = nullptr;
  const CancelToken* cancel = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // How it runs.
  bool api = false;                          // https only, redirects left to the caller
  int64_t maxBodyBytes = kMaxAnswerBytes;    // of each response
  int stallMs = 0;                           // > 0: a download, ended by a stall, not a time-out
  const AddressPolicy* addresses = nullptr;  // asked before every connection
  // The proxy set on the handle: none (libcurl reads the environment), "" (direct) or a URL.
  std::optional<std::string> proxy;
  bool customProxy = false;  // the user's own proxy, which must be a proxy address
  std::string proxyUsername;
  std::string proxyPassword;

  // Progress, written by the callbacks on the driving thread.
  int64_t bodyBytes = 0;  // of the current response
  bool tooLarge = false;
  curl_off_t lastBytes = 0;
  SteadyClock::time_point lastMoved;  // when lastBytes last changed
  bool stalled = false;
  std::string refusedAddress;  // of the last connection refused
  std::string redirectUrl;     // of the final response when api

  // Response state, written by the callbacks on the driving thread.
  HeaderList headers;            // of the current response, names lower-cased, plain values only
  int currentStatus = 0;         // from the current status line
  bool sawLocation = false;      // the current response has a location header
  bool headersComplete = false;  // the current response's header block has ended
  bool redirectPending = false;  // the current response is a redirect that libcurl follows
  long redirectsAtHeaders = -1;  // redirects followed when that header block ended
  std::string* body = nullptr;   // the memory sink, or
  const std::string* path = nullptr;  // the file sink, opened at the first byte of a 2xx body
  FILE* file = nullptr;
  bool fileOpened = false;
  int fileErrno = 0;

  // The outcome, handed over by the loop under its lock.
  bool done = false;
  CURLcode code = CURLE_OK;
};

// libcurl's callbacks, their data a Transfer: the header and body sinks, progress (cancellation
// and stalls), and the socket opener that asks the address policy before each connection.
size_t onHeader(char* buffer, size_t size, size_t count, void* data);
size_t onBody(char* buffer, size_t size, size_t count, void* data);
int onProgress(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);
curl_socket_t onOpenSocket(void* data, curlsocktype purpose, curl_sockaddr* address);

}  // namespace quillbox
