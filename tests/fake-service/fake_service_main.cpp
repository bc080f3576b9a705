// fake-service: runs the fake chat service until SIGINT or SIGTERM. See README.md beside this
// file for the options and the fixture document.
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/fake-service/fake_service.h"

namespace {

namespace fake = quillbox::fake;

constexpr const char* kUsage =
    "usage: fake-service [--fixture FILE] [--synthetic CHANNEL:COUNT[:GUILD]]... [--token "
    "TOKEN]...\n"
    "                    [--bucket LIMIT/SECONDS] [--port N]\n";

// Ends the process with status 2, so a wrong command line can be told apart from the status 1 that
// main returns for an exception. Code after a call may rely on the check having held.
[[noreturn]] void usage(const std::string& problem) {
  std::cerr << "fake-service: " << problem << "\n" << kUsage;
  std::exit(2);
}

// Accepts text only if stoll consumes all of it: for "12a" it stops with used = 2 of 3 characters,
// which is refused. Empty or out-of-range text makes stoll throw and ends in the same message.
long long number(const std::string& text, const std::string& what) {
  try {
    size_t used = 0;
    long long value = std::stoll(text, &used);
    if (used != text.size()) usage("not a number for " + what + ": " + text);
    return value;
  } catch (const std::exception&) {
    usage("not a number for " + what + ": " + text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string fixturePath;
  std::vector<fake::SyntheticChannel> synthetic;
  std::vector<std::string> tokens;
  int bucketLimit = 0;
  double bucketSeconds = 0;
  int port = 0;

  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Every option past this point takes a value, so the check comes before the name is looked at,
    // and the index then moves over the value too.
    if (i + 1 >= argc) usage("missing value for " + option);
    const std::string value = argv[++i];
    if (option == "--fixture") {
      fixturePath = value;
    } else if (option == "--synthetic") {
      fake::SyntheticChannel channel;
      // For "500:10:900", first is 3 and second is 6, which gives channel "500", count text "10"
      // and guild "900". With "500:10" there is no second colon, the count runs to the end and
      // guildId keeps its default.
      const size_t first = value.find(':');
      if (first == std::string::npos) usage("--synthetic needs CHANNEL:COUNT[:GUILD]");
      const size_t second = value.find(':', first + 1);
      channel.channelId = value.substr(0, first);
      channel.count =
          number(value.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1),
                 "--synthetic");
      if (second != std::string::npos) channel.guildId = value.substr(second + 1);
      // A count of 0 is accepted; only an empty channel id or a negative count is refused.
      if (channel.channelId.empty() || channel.count < 0) usage("bad --synthetic " + value);
      synthetic.push_back(std::move(channel));
    } else if (option == "--token") {
      tokens.push_back(value);
    } else if (option == "--bucket") {
      const size_t slash = value.find('/');
      if (slash == std::string::npos) usage("--bucket needs LIMIT/SECONDS");
      bucketLimit = static_cast<int>(number(value.substr(0, slash), "--bucket"));
      try {
        bucketSeconds = std::stod(value.substr(slash + 1));
      } catch (const std::exception&) {
        usage("bad --bucket " + value);
      }
    } else if (option == "--port") {
      port = static_cast<int>(number(value, "--port"));
    } else {
      usage("unknown option " + option);
    }
  }

  // Block the stop signals before any thread starts, so that every thread inherits the mask and
  // only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    fake::FakeService service(port);
    if (!fixturePath.empty()) {
      std::ifstream in(fixturePath, std::ios::binary);
      if (!in) usage("cannot read " + fixturePath);
      std::stringstream text;
      text << in.rdbuf();
      // With an error code, malformed JSON is reported through ec instead of an exception. The
      // is_object test has to precede get_object, which does not check the type itself.
      boost::system::error_code ec;
      fake::json::value doc = fake::json::parse(text.str(), ec);
      if (ec || !doc.is_object()) usage(fixturePath + " is not a JSON object");
      service.loadFixture(doc.get_object());
    }
    for (auto& channel : synthetic) service.addSyntheticChannel(std::move(channel));
    for (const std::string& token : tokens) service.addToken(token);
    // Without --bucket the limit is still 0 and no bucket is set.
    if (bucketLimit > 0) service.setBucket(bucketLimit, bucketSeconds);

    // Printed once the fixture, channels and tokens are in place, so a script that has read these
    // lines can start sending requests. std::endl flushes them before the process blocks in
    // sigwait, which matters when stdout is a pipe.
    std::cout << "export QUILLBOX_CONNECT_TO=" << service.connectTo() << "\n"
              << "export QUILLBOX_CA_FILE=" << service.caFile() << "\n"
              << "port=" << service.port() << std::endl;

    int received = 0;
    // Returns on either blocked signal. Leaving the try block then destroys the service before
    // main returns 0.
    sigwait(&stopSignals, &received);
  } catch (const std::exception& e) {
    std::cerr << "fake-service: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
