// Which connections to an address of this computer or its local network the client makes
// (http_client.h, "The user's own network"): those that are the operator's or the service's
// choice.
#pragma once

#include <curl/curl.h>
#include <sys/socket.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbox {

// The connection rule for addresses of the local network (see http_client.h): which connections to
// them are the operator's or the service's choice. Immutable once built; used on the driving
// thread.
class AddressPolicy {
 public:
  // `connectTo`: the QUILLBOX_CONNECT_TO entries; `proxies`: the socket addresses of the proxies
  // of the environment.
  AddressPolicy(std::vector<std::string> connectTo, std::vector<sockaddr_storage> proxies)
      : connectTo_(std::move(connectTo)), proxies_(std::move(proxies)) {}

  // Whether the connection of `easy` (its current URL, after any redirect) may go to `address`;
  // `viaChosenProxy`: the connection goes to the proxy the client was told to use, which the
  // user chose, wherever it is.
  bool allows(CURL* easy, const sockaddr& address, bool viaChosenProxy = false) const;

 private:
  bool isProxy(const sockaddr& address) const;

  // Whether libcurl's CONNECT_TO sends `host` (lower case, IPv6 in brackets) and `port` to a
  // connect host named in an entry: the first entry that matches both and names a connect host
  // or port decides, as in libcurl.
  bool sendsToNamedHost(std::string_view host, std::string_view port) const;

  std::vector<std::string> connectTo_;
  std::vector<sockaddr_storage> proxies_;
};

// The socket addresses of the proxies that libcurl takes from the environment; a proxy whose host
// does not resolve now is left out.
std::vector<sockaddr_storage> environmentProxies();

}  // namespace quillbox
