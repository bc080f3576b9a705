// Real proxies on 127.0.0.1 for the tests, each a child process with its own log: tinyproxy (an
// http proxy that tunnels with CONNECT) and microsocks (SOCKS5 with a user name and password).
// Neither resolves the service's host names: with QUILLBOX_CONNECT_TO the client asks the proxy
// for the entry's connect host and port, the fake service on 127.0.0.1, while TLS, SNI, the Host
// header and the certificate check keep the real host name.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace quillbox::testing {

class LoopbackProxy {
 public:
  // Null when the program is not installed (the caller skips with a message) or does not come up
  // listening within 5 s (the caller fails).
  // `extraConfig`: more lines of tinyproxy's configuration (e.g. "BasicAuth USER PASSWORD\n").
  static std::unique_ptr<LoopbackProxy> tinyproxy(const std::string& folder,
                                                  const std::string& extraConfig = "");
  static std::unique_ptr<LoopbackProxy> microsocks(const std::string& folder,
                                                   const std::string& username,
                                                   const std::string& password);
  // Whether the program of tinyproxy() or microsocks() is installed.
  static bool installed(const std::string& program);

  ~LoopbackProxy();
  LoopbackProxy(const LoopbackProxy&) = delete;
  LoopbackProxy& operator=(const LoopbackProxy&) = delete;

  int port() const { return port_; }
  // "SCHEME://127.0.0.1:PORT".
  std::string url(const std::string& scheme) const;
  // What the proxy logged so far.
  std::string log() const;

 private:
  LoopbackProxy(pid_t pid, int port, std::string logPath)
      : pid_(pid), port_(port), logPath_(std::move(logPath)) {}
  static std::unique_ptr<LoopbackProxy> start(const std::string& program,
                                              const std::vector<std::string>& args, int port,
                                              const std::string& outputPath,
                                              const std::string& logPath);

  pid_t pid_;
  int port_;
  std::string logPath_;
};

}  // namespace quillbox::testing
