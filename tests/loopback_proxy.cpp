/*
 * Starts a proxy program as a child process and ties its life to an object. Each factory picks a
 * port, prepares the arguments and file names, and hands them to start(), which finds the program,
 * spawns it and polls the port until a connection succeeds. A caller therefore gets either a proxy
 * that is already listening or null. The destructor ends the child, so the object must outlive all
 * use of its URL.
 */
#include "tests/loopback_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/test_support.h"

namespace quillbox::testing {
namespace {

// Looks in fixed folders rather than in PATH; the first executable match wins, and an empty string
// means none was found.
std::string programPath(const std::string& program) {
  for (const char* folder : {"/usr/bin/", "/usr/sbin/", "/usr/local/bin/"}) {
    std::string path = folder + program;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

// Probes by making a real TCP connection and closing it at once, so the proxy sees a client that
// sends nothing.
bool accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected =
      fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return connected;
}

}  // namespace

bool LoopbackProxy::installed(const std::string& program) {
  return !programPath(program).empty();
}

std::unique_ptr<LoopbackProxy> LoopbackProxy::start(const std::string& program,
                                                    const std::vector<std::string>& args, int port,
                                                    const std::string& outputPath,
                                                    const std::string& logPath) {
  const std::string path = programPath(program);
  if (path.empty() || port == 0) return nullptr;
  std::vector<std::string> argv{path};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = spawnWithOutputFiles(std::move(argv), outputPath, outputPath);
  if (pid < 0) return nullptr;
  // Takes ownership of the child before the wait, so that the null return on timeout below also
  // stops and reaps it through the destructor.
  std::unique_ptr<LoopbackProxy> proxy(new LoopbackProxy(pid, port, logPath));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!accepts(port)) {
    // Checked only after a failed probe, so at least one attempt is made; with 20 ms pauses that
    // is at most about 250 in 5 s.
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return proxy;
}

std::unique_ptr<LoopbackProxy> LoopbackProxy::tinyproxy(const std::string& folder,
                                                        const std::string& extraConfig) {
  const int port = closedLoopbackPort();
  const std::string name = "tinyproxy-" + std::to_string(port);
  const std::string config = folder + "/" + name + ".conf";
  const std::string log = folder + "/" + name + ".log";
  std::ofstream(config) << "Port " << port << "\n"
                        << "Listen 127.0.0.1\n"
                        << "Timeout 30\n"
                        << "MaxClients 16\n"
                        << "Allow 127.0.0.1\n"
                        << "LogLevel Info\n"
                        << "LogFile \"" << log << "\"\n"
                        << extraConfig;
  // -d: in the foreground, so that the test owns the process.
  return start("tinyproxy", {"-d", "-c", config}, port, folder + "/" + name + ".out", log);
}

std::unique_ptr<LoopbackProxy> LoopbackProxy::microsocks(const std::string& folder,
                                                         const std::string& username,
                                                         const std::string& password) {
  const int port = closedLoopbackPort();
  const std::string log = folder + "/microsocks-" + std::to_string(port) + ".log";
  // The log path is passed twice because the program's captured output serves as its log, while
  // tinyproxy writes a separate LogFile.
  return start("microsocks",
               {"-i", "127.0.0.1", "-p", std::to_string(port), "-u", username, "-P", password},
               port, log, log);
}

LoopbackProxy::~LoopbackProxy() {
  // A pid of 0 would make kill() signal the test's own process group. The waitpid() leaves no
  // zombie behind.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::string LoopbackProxy::url(const std::string& scheme) const {
  return scheme + "://127.0.0.1:" + std::to_string(port_);
}

// Reads the file anew on each call, so a later call can return more text.
std::string LoopbackProxy::log() const {
  return readFile(logPath_);
}

}  // namespace quillbox::testing
