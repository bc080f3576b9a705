#include "tests/test_support.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/snowflake.h"

extern char** environ;

namespace quillbox::testing {

int64_t FakeClock::nowMs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return now_;
}

// Returns at once instead of waiting. From a time of 1000, sleepFor(250) moves the clock to 1250
// and records 250. A cancelled token gives false and a wait of zero or less gives true, both
// leaving the time and the record untouched.
bool FakeClock::sleepFor(int64_t ms, const CancelToken* cancel) {
  if (cancel != nullptr && cancel->cancelled()) return false;
  if (ms <= 0) return true;
  std::lock_guard<std::mutex> lock(mutex_);
  now_ += ms;
  sleeps_.push_back(ms);
  return true;
}

// Moves the time without adding to sleeps(), so a test can tell time it passed itself from waits
// the code under test asked for.
void FakeClock::advance(int64_t ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_ += ms;
}

std::vector<int64_t> FakeClock::sleeps() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sleeps_;
}

void FakeClock::clearSleeps() {
  std::lock_guard<std::mutex> lock(mutex_);
  sleeps_.clear();
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillbox-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters in place, so it needs a writable buffer,
  // and pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which matters in a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

// Names come back sorted because directory iteration has no fixed order. A folder that cannot be
// opened gives an empty list.
std::vector<std::string> TempDir::list(const std::string& sub) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(sub.empty() ? path_ : path_ + "/" + sub, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  // The old value is copied before the change, since setenv and unsetenv may invalidate the
  // pointer from getenv. A variable that was not set leaves previous_ empty, and the destructor
  // then unsets it.
  if (const char* old = std::getenv(name_.c_str())) previous_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
  tzset();  // local-time functions read TZ only through tzset
}

ScopedEnv::~ScopedEnv() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
  tzset();
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

HttpResponse ScriptedRequestFunction::response(int status,
                                               std::map<std::string, std::string> headers,
                                               std::string body) {
  HttpResponse answer;
  answer.status = status;
  answer.headers = std::move(headers);
  answer.body = std::move(body);
  return answer;
}

void ScriptedRequestFunction::push(Result<HttpResponse> answer, std::function<void()> onServe) {
  std::lock_guard<std::mutex> lock(mutex_);
  steps_.push_back(Step{std::move(answer), std::move(onServe)});
}

void ScriptedRequestFunction::pushResponse(int status, std::map<std::string, std::string> headers,
                                           std::string body) {
  push(response(status, std::move(headers), std::move(body)));
}

void ScriptedRequestFunction::pushFailure(std::string message) {
  push(Failure::described(std::move(message)));
}

std::vector<ScriptedRequestFunction::Call> ScriptedRequestFunction::calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

Result<HttpResponse> ScriptedRequestFunction::get(const std::string& url, const HeaderList& headers,
                                                  const CancelToken*) {
  const int64_t atMs = clock_ != nullptr ? clock_->nowMs() : 0;
  std::function<void()> onServe;
  Result<HttpResponse> answer = Failure::described("script exhausted");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(Call{url, headers, atMs});
    if (!steps_.empty()) {
      answer = std::move(steps_.front().answer);
      onServe = std::move(steps_.front().onServe);
      steps_.pop_front();
    }
  }
  if (onServe) onServe();
  return answer;
}

std::string snowflakeAt(int64_t ms, int sequence) {
  // The milliseconds since DISCORD_EPOCH sit above the low 22 bits, which hold the sequence: 1 ms
  // after the epoch with sequence 5 gives 4194304 + 5 = 4194309. A time before the epoch would
  // wrap in the unsigned cast.
  return std::to_string((static_cast<uint64_t>(ms - DISCORD_EPOCH) << 22) + sequence);
}

boost::json::object userRecord(const std::string& id, const std::string& name) {
  return boost::json::object{{"id", id},
                             {"username", name},
                             {"global_name", nullptr},
                             {"discriminator", "0"},
                             {"avatar", nullptr}};
}

void addGeneralChannel(fake::FakeService& service, const boost::json::object& channelFields) {
  service.addGuild({{"id", "1"}, {"name", "Guild A"}, {"icon", nullptr}});
  service.addRole("1", {{"id", "900"}, {"name", "Admin"}, {"color", 0x3366ff}, {"position", 2}});
  service.addChannel({{"id", "10"}, {"type", 4}, {"name", "Text"}, {"guild_id", "1"}});
  boost::json::object channel{
      {"id", "123"}, {"type", 0}, {"name", "general"}, {"guild_id", "1"}, {"parent_id", "10"}};
  // Given fields replace the defaults of the same key and add new ones, so passing only a name
  // keeps id 123 and parent 10.
  for (const auto& field : channelFields) channel[field.key()] = field.value();
  service.addChannel(std::move(channel));
}

ExportRequest generalChannelJob(const std::string& token, int format) {
  ExportRequest p;
  p.token = token;
  p.after = "2024/01/01 00:00:00";
  p.before = "2024/02/01 00:00:00";
  p.format = format;
  p.locale = "en-US";
  return p;
}

std::vector<std::string> idsOf(const std::vector<ChannelEntry>& channels) {
  std::vector<std::string> ids;
  for (const ChannelEntry& channel : channels) ids.push_back(channel.id);
  return ids;
}

// A loopback port that nothing listens on: bound once by the system's choice, then closed.
int closedLoopbackPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (socket >= 0) close(socket);
    return 0;
  }
  close(socket);
  return ntohs(address.sin_port);
}

std::shared_ptr<HttpClient> connectTo(const fake::FakeService& service) {
  service.exportEnvironment();
  Result<std::shared_ptr<HttpClient>> client = HttpClient::create();
  if (!client.ok()) {
    // Records a non-fatal failure, so the caller goes on and must check for null.
    ADD_FAILURE() << client.error();
    return nullptr;
  }
  return *client;
}

void FakeServiceTest::connect(const std::vector<std::string>& tokens,
                              std::function<double()> random) {
  for (const std::string& token : tokens) service_.addToken(token);
  http_ = connectTo(service_);
  // On failure this leaves only connect(), with request_ and registry_ not yet made by this call.
  ASSERT_TRUE(http_);
  request_ = std::make_unique<ProxiedRequestFunction>(http_);
  registry_ = std::make_unique<ApiClientRegistry>(*request_, clock_, std::move(random));
}

Result<JobOutput> exportChannelIntoFolder(const ExportRequest& request,
                                          const std::string& channelId, const std::string& folder,
                                          const JobServices& services,
                                          const JobProgressCallback& progress,
                                          const CancelToken* cancel) {
  std::optional<TempFileSink> sink;
  auto plan = [&](const PathContext& names) -> Result<OutputPlan> {
    ResolvedOutput resolved = resolveOutputFile(folder, request.format, names);
    sink.emplace(folder, [resolved](int index, int count) {
      return placeOutputFile(resolved, index, count);
    });
    return OutputPlan{&*sink, nullptr};
  };
  return exportChannelOnThisThread(ChannelJob{.request = request,
                                              .channelId = channelId,
                                              .plan = plan,
                                              .onProgress = progress,
                                              .cancel = cancel},
                                   services);
}

pid_t spawnWithOutputFiles(std::vector<std::string> argv, const std::string& outPath,
                           const std::string& errPath) {
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  if (errPath == outPath) {
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  }
  pid_t pid = -1;
  const int error = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

}  // namespace quillbox::testing
