// libFuzzer target: a channel export job over an in-process service whose answers are the input,
// through the job's record reading (paging, enrichment, the filter) and every writer. The input
// is a page of messages, optionally followed by a NUL byte and the one answer given to every
// lookup (roles, members, mentioned channels, reaction users, invites). The channel is a fixed
// text channel of a fixed server. Replayed on its corpus by the test records_fuzz_replay; run
// with libFuzzer by tests/fuzz/run_fuzz.sh records SECONDS.
//
// Besides not crashing, every run must give valid UTF-8, a JSON export that parses, and HTML
// whose links and sources never carry a script URL.
#include <boost/json.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/api_client.h"
#include "engine/channel_export_job.h"
#include "engine/clock.h"
#include "engine/kinds.h"
#include "engine/part_sink.h"
#include "formats/format_writers.h"
#include "formats/message_filter.h"
#include "formats/projection_helpers.h"
#include "text/ascii.h"
#include "text/utf8.h"

using namespace quillbox;

namespace {

constexpr std::string_view kChannel =
    R"({"id":"123","type":0,"name":"general","guild_id":"1","parent_id":"10","topic":"t"})";
constexpr std::string_view kCategory = R"({"id":"10","type":4,"name":"Text","guild_id":"1"})";
constexpr std::string_view kGuild = R"({"id":"1","name":"Guild A","icon":"abc"})";

// Answers the job's requests from the input: the look-up of the newest message and the first
// page request with the page, later page requests with an empty page, the channel, its category and
// server with fixed records, and every other request with the lookup answer (404 without one).
class InputService : public RequestFunction {
 public:
  InputService(std::string_view page, std::optional<std::string_view> lookup)
      : page_(page), lookup_(lookup) {}

  Result<HttpResponse> get(const std::string& url, const HeaderList&, const CancelToken*) override {
    const std::string_view path = std::string_view(url).substr(url.find("/api/v10") + 8);
    if (path == "/channels/123") return answer(kChannel);
    if (path == "/channels/10") return answer(kCategory);
    if (path == "/guilds/1") return answer(kGuild);
    if (path.starts_with("/channels/123/messages?limit=1&")) return answer(page_);  // the newest
    if (path.starts_with("/channels/123/messages?")) {
      if (pageServed_) return answer("[]");
      pageServed_ = true;
      return answer(page_);
    }
    if (lookup_) return answer(*lookup_);
    HttpResponse missing;
    missing.status = 404;
    missing.body = R"({"message":"Unknown","code":10003})";
    return missing;
  }

 private:
  static HttpResponse answer(std::string_view body) {
    HttpResponse response;
    response.status = 200;
    response.body = std::string(body);
    return response;
  }

  std::string_view page_;
  std::optional<std::string_view> lookup_;
  bool pageServed_ = false;
};

// Local copies of media that are never fetched: each URL maps to a path made of its length.
class NamingResolver : public AssetResolver {
 public:
  std::string resolve(const std::string& url) override {
    return "media/" + std::to_string(url.size()) + ".bin";
  }
  std::vector<std::string> failedDownloads() const override { return {}; }
};

// A script URL in an attribute of the page: a link or source that runs code when followed.
bool hasScriptUrl(const std::string& html) {
  const std::string lower = asciiLowerCase(html);
  for (std::string_view attribute : {"href=\"", "src=\""}) {
    for (size_t at = lower.find(attribute); at != std::string::npos;
         at = lower.find(attribute, at + 1)) {
      std::string_view value = std::string_view(lower).substr(at + attribute.size());
      value = trimAsciiSpace(value.substr(0, value.find('"')));
      if (value.starts_with("javascript:") || value.starts_with("vbscript:") ||
          value.starts_with("data:text/html")) {
        return true;
      }
    }
  }
  return false;
}

void exportOnce(std::string_view page, std::optional<std::string_view> lookup, int format,
                bool withFilterAndMedia) {
  InputService service(page, lookup);
  ApiClientRegistry registry(service, Clock::system(), [] { return 0.0; });
  formats::MessageFilterLanguage filterLanguage;
  formats::ProjectionHelpers helpers;
  JobServices services{registry, formats::makeFormatWriter, &filterLanguage, &helpers};

  ExportRequest request;
  request.token = "fuzz";
  request.format = format;
  request.locale = "en-US";
  request.after = "2015/01/01 00:00:00";
  request.before = "2030/01/01 00:00:00";
  request.downloadAssets = withFilterAndMedia;
  request.formatMarkdown = withFilterAndMedia;
  if (withFilterAndMedia) {
    request.messageFilter = "(has:image | from:alice | mentions:bob | reaction:x) -pinned";
    request.reverseOrder = true;
  }
  MemorySink sink;
  auto plan = [&](const PathContext&) -> Result<OutputPlan> {
    std::shared_ptr<AssetResolver> assets;
    if (withFilterAndMedia) assets = std::make_shared<NamingResolver>();
    return OutputPlan{&sink, assets};
  };
  auto output = exportChannelOnThisThread(
      ChannelJob{.request = request, .channelId = "123", .plan = plan}, services);
  if (!output.ok()) return;
  for (const std::string& part : sink.parts) {
    if (!isValidUtf8(part)) std::abort();
    if (isHtmlFormat(format) && hasScriptUrl(part)) std::abort();
    if (format == kJson) {
      boost::system::error_code error;
      boost::json::parse(part, error);
      if (error) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t separator = input.find('\0');
  const std::string_view page = input.substr(0, separator);
  std::optional<std::string_view> lookup;
  if (separator != std::string_view::npos) lookup = input.substr(separator + 1);
  for (int format : {kText, kHtmlDark, kHtmlLight, kCsv, kJson}) {
    exportOnce(page, lookup, format, format == kHtmlLight || format == kJson);
  }
  return 0;
}
