// Rendering speed of the plain-text, CSV, JSON and HTML writers on realistic parsed messages (the
// fake service's synthetic channel: chat text with mentions, emoji and links, some attachments,
// embeds, reactions and replies). Only rendering is timed: the messages are parsed before the
// clock runs.
//
// Usage: formats_bench [MESSAGES] [ROUNDS]   (default: 5000 messages, 20 rounds)
// Prints messages per second (one thread) and output bytes per message for each writer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/kinds.h"
#include "engine/time_formatters.h"
#include "formats/csv_writer.h"
#include "formats/html_writer.h"
#include "formats/json_writer.h"
#include "formats/text_writer.h"
#include "tests/fake-service/synthetic_messages.h"

namespace quillbox::formats {
namespace {

constexpr const char* kChannelId = "4242";
constexpr const char* kGuildId = "81";

// Builds everything the writers read, so that no lookup or parsing falls inside the timed loop of
// measure. run calls it twice, and the two contexts differ only in the markdown flag.
ExportContext benchContext(const fake::SyntheticSource& source, const json::array& messages,
                           bool markdown) {
  ExportContext context;
  context.channel = json::parse(source.channelRecord()).as_object();
  context.channel["categoryName"] = "Text Channels";
  context.guild = GuildEntry{kGuildId, "Bench Server", std::nullopt};
  // Engages the optional map, which the role loop dereferences; it has to come first.
  context.rolesMap.emplace();
  json::value roles = json::parse("[" + fake::syntheticRolesJsonItems() + "]");
  for (json::value& role : roles.as_array()) {
    std::string id(role.at("id").as_string());
    // This copy comes before the move on the next line, which leaves the role's object emptied.
    context.mentionedRoles[id] = role.as_object();
    (*context.rolesMap)[id] = std::move(role.as_object());
  }
  // The members the job would have fetched: authors and mentioned users.
  auto addMember = [&](const std::string& id) {
    // Looks up each id once, however many messages its author wrote. An id without a record is
    // stored as nullopt, which also counts as contained and is not asked for again.
    if (context.membersCache.contains(id)) return;
    auto member = source.memberRecord(id);
    context.membersCache[id] =
        member ? std::optional<json::object>(json::parse(*member).as_object()) : std::nullopt;
  };
  for (const json::value& message : messages) {
    addMember(std::string(message.at("author").at("id").as_string()));
    // A message may lack mentions, since if_contains then gives null, but it must have an author
    // with an id, because at throws otherwise.
    if (const json::value* mentions = message.as_object().if_contains("mentions")) {
      for (const json::value& user : mentions->as_array()) {
        addMember(std::string(user.at("id").as_string()));
      }
    }
  }
  context.after = "2024/01/01 00:00:00";
  context.before = "2025/01/01 00:00:00";
  context.locale = "en-US";
  TimeFormatters formatters = makeTimeFormatters(context.locale, false);
  context.formatLocalTime = std::move(formatters.localTime);
  context.formatTimeOnly = std::move(formatters.timeOnly);
  context.formatMarkdown = markdown;
  return context;
}

// Takes the context by value, so setting the format here leaves the caller's copy alone; run
// passes the same plain context to four measurements.
void measure(const char* name, FormatWriter& writer, const json::array& messages,
             ExportContext context, int format, int rounds) {
  context.format = format;
  std::string out;
  size_t bytes = 0;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    // Clearing normally keeps the string's capacity, so rounds after the first spend little time
    // on reallocation.
    out.clear();
    writer.preamble(context, out);
    for (const json::value& message : messages) writer.message(message.get_object(), context, out);
    writer.postamble(context, static_cast<int64_t>(messages.size()), out);
    // Holds the size of the last round only. It includes the preamble and postamble, so with few
    // messages the bytes per message are higher than what a message itself adds.
    bytes = out.size();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Counts rendered messages over all rounds: 5000 messages in 20 rounds make 100000, and 0.5
  // seconds for them would print 200000 messages/s.
  double count = static_cast<double>(messages.size()) * rounds;
  std::printf("%-22s %10.0f messages/s  %6.0f bytes/message\n", name, count / seconds,
              static_cast<double>(bytes) / static_cast<double>(messages.size()));
}

int run(long count, int rounds) {
  fake::SyntheticSource source(fake::SyntheticChannel{kChannelId, kGuildId, count});
  std::string page;
  source.appendPage(page, 0, count);
  json::array messages = std::move(json::parse(page).as_array());
  std::reverse(messages.begin(), messages.end());  // oldest first, as the job writes them
  ExportContext plain = benchContext(source, messages, false);
  ExportContext markdown = benchContext(source, messages, true);
  std::printf("%ld synthetic messages, %d rounds, one thread\n", count, rounds);
  TextWriter text;
  CsvWriter csv;
  JsonWriter jsonWriter;
  HtmlWriter html(true);
  measure("text", text, messages, plain, kText, rounds);
  measure("text (markdown on)", text, messages, markdown, kText, rounds);
  measure("csv", csv, messages, plain, kCsv, rounds);
  measure("json", jsonWriter, messages, plain, kJson, rounds);
  measure("html (dark)", html, messages, plain, kHtmlDark, rounds);
  return 0;
}

}  // namespace
}  // namespace quillbox::formats

int main(int argc, char** argv) {
  long count = argc > 1 ? std::atol(argv[1]) : 5000;
  int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
  // atol and atoi give 0 for text that is not a number, so such arguments end here with exit
  // status 2, as do zero and negative ones.
  if (count <= 0 || rounds <= 0) {
    std::fprintf(stderr, "usage: formats_bench [MESSAGES] [ROUNDS]\n");
    return 2;
  }
  return quillbox::formats::run(count, rounds);
}
