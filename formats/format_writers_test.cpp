// The writers end to end: a fixture channel exported from the fake service by the channel export
// job with the format writers and the projection helpers into temporary files.
#include "formats/format_writers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/channel_export_job.h"
#include "engine/kinds.h"
#include "formats/projection_helpers.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

using quillbox::testing::kJan1;
using quillbox::testing::snowflakeAt;
using quillbox::testing::userRecord;

constexpr const char* kToken = "test-token";

// Builds a record whose id and timestamp come from the same moment, `seconds` after kJan1: 2 gives
// an id for kJan1 + 2000 ms and the time 00:00:02. The number is printed straight into the seconds
// field, so it must stay within 0 to 59. Callers overwrite fields such as "type" or "pinned"
// afterwards.
json::object message(int seconds, const std::string& content, json::object author) {
  int64_t ms = kJan1 + seconds * 1000;
  return json::object{{"id", snowflakeAt(ms)},
                      {"type", 0},
                      {"content", content},
                      {"timestamp", fmt::format("2024-01-01T00:00:{:02}.000000+00:00", seconds)},
                      {"author", std::move(author)},
                      {"mentions", json::array()},
                      {"attachments", json::array()},
                      {"embeds", json::array()},
                      {"pinned", false}};
}

// "messages" and "messageCount" of a JSON document, read by Boost.JSON.
std::pair<size_t, int64_t> jsonCounts(const std::string& document) {
  json::value root = json::parse(document);
  // A missing key or a value of another kind throws here, which fails the test instead of yielding
  // a misleading count.
  return {root.at("messages").as_array().size(), root.at("messageCount").as_int64()};
}

// The same read by Python's json module: "messages messageCount".
std::string pythonCounts(const std::string& path) {
  // The path is in single quotes because the exported file names hold spaces, brackets and
  // parentheses that the shell would otherwise interpret. Standard error is merged into the
  // output, so a Python traceback shows up in the failed comparison.
  std::string command = fmt::format(
      "python3 -c \"import json,sys; d=json.load(open(sys.argv[1], encoding='utf-8')); "
      "print(len(d['messages']), d['messageCount'])\" '{}' 2>&1",
      path);
  // The deleter closes the pipe and waits for the child on return. If popen fails, the pointer is
  // null, the loop below does not run, and the result is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  return output;
}

// Fills the fake service with three messages that exercise different paths: one with a mention, an
// attachment and a reaction, one pinned with two lines of text, and one system message without
// text. Tests build a request with parameters() and export it through run().
class FormatExportTest : public quillbox::testing::FakeServiceTest {
 protected:
  void SetUp() override {
    // A fatal failure inside connect() only leaves that function, so the macro is needed to stop
    // SetUp as well.
    ASSERT_NO_FATAL_FAILURE(connect({kToken}, [] { return 0.5; }));

    quillbox::testing::addGeneralChannel(service_, {{"topic", "Say \"hi\""}});
    json::object bob = userRecord("600", "bob");
    // The message records carry only Bob's user record. The nickname "Bobby" exists solely in this
    // membership, so finding it in an export proves that the member was looked up.
    service_.addMember("1", {{"user", bob}, {"nick", "Bobby"}, {"roles", {"900"}}});

    json::object first = message(1, "Hello <@600> :smile:", userRecord("500", "alice"));
    first["mentions"] = json::array{bob};
    first["attachments"] =
        json::array{json::object{{"id", "77"},
                                 {"filename", "a.png"},
                                 {"size", 2048},
                                 {"url", "https://cdn.discordapp.com/attachments/123/77/a.png"}}};
    first["reactions"] =
        json::array{json::object{{"emoji", {{"id", nullptr}, {"name", "👍"}}}, {"count", 2}}};
    service_.addMessage("123", first);
    // The id has to equal that of the first message, which message(1, ...) derived from the same
    // kJan1 + 1000 ms.
    service_.addReactionUsers("123", snowflakeAt(kJan1 + 1000), "👍", {bob});
    json::object second = message(2, "line one\nline two", bob);
    second["pinned"] = true;
    service_.addMessage("123", second);
    json::object third = message(3, "", userRecord("501", "carol"));
    // With type 7 and empty content, the exported text has to come from the message type: "Joined
    // the server."
    third["type"] = 7;
    service_.addMessage("123", third);
  }

  ExportRequest parameters(int format) {
    ExportRequest p = quillbox::testing::generalChannelJob(kToken, format);
    // Keeps the expected times in UTC, whatever the zone of the machine.
    p.utcNormalization = true;
    return p;
  }

  Result<JobOutput> run(const ExportRequest& p, const std::string& folder) {
    // The factory function itself is passed, so the job picks its writer by the request's format
    // code. The helpers go in by address and therefore live in the fixture, outlasting the job.
    JobServices services{*registry_, makeFormatWriter, nullptr, &helpers_};
    return quillbox::testing::exportChannelIntoFolder(p, "123", folder, services);
  }

  // Declared before helpers_, so TZ is already set when the helpers are constructed.
  quillbox::testing::ScopedEnv tz_{"TZ", "UTC"};
  ProjectionHelpers helpers_;
};

TEST_F(FormatExportTest, TextCsvAndJsonFiles) {
  struct Case {
    int format;
    const char* extension;
  };
  for (const Case& c : {Case{kText, "txt"}, Case{kCsv, "csv"}, Case{kJson, "json"}}) {
    // A new folder for each format lets the listing below show exactly one file, with nothing left
    // over from the previous case.
    quillbox::testing::TempDir dir;
    auto result = run(parameters(c.format), dir.path());
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->totalMessages, 3);
    std::string name =
        fmt::format("Guild A - Text - general [123] (2024-01-01 to 2024-02-01).{}", c.extension);
    ASSERT_EQ(dir.list(), std::vector<std::string>{name});
    std::string path = dir.path() + "/" + name;
    std::string file = quillbox::testing::readFile(path);

    if (c.format == kText) {
      // The character before "AM" is the narrow no-break space U+202F; an ordinary space would not
      // match.
      EXPECT_TRUE(
          file.starts_with("==============================================================\n"
                           "Guild: Guild A\nChannel: Text / general\nTopic: Say \"hi\"\nAfter: "
                           "1/1/24, 12:00\u202FAM\n"))
          << file;
      // The search starts at the closing bracket, which leaves the message's own date out of the
      // comparison.
      EXPECT_NE(file.find("] alice\nHello <@600> :smile:\n\n{Attachments}\n"
                          "https://cdn.discordapp.com/attachments/123/77/a.png\n\n{Reactions}\n"
                          "👍 (2)\n\n["),
                std::string::npos)
          << file;
      EXPECT_NE(file.find("] bob (pinned)\nline one\nline two\n\n\n"), std::string::npos);
      EXPECT_NE(file.find("] carol\nJoined the server.\n\n\n"), std::string::npos);
      EXPECT_TRUE(
          file.ends_with("Exported 3 message(s)\n"
                         "==============================================================\n"));
    } else if (c.format == kCsv) {
      // Comparing the whole file pins the quoting: the header is bare, every value is quoted even
      // when empty, and the line feed in Bob's message stays inside its quotes.
      EXPECT_EQ(
          file,
          "AuthorID,Author,Date,Content,Attachments,Reactions\n"
          "\"500\",\"alice\",\"2024-01-01T00:00:01.0000000Z\",\"Hello <@600> :smile:\","
          "\"https://cdn.discordapp.com/attachments/123/77/a.png\",\"👍 (2)\"\n"
          "\"600\",\"bob\",\"2024-01-01T00:00:02.0000000Z\",\"line one\nline two\",\"\",\"\"\n"
          "\"501\",\"carol\",\"2024-01-01T00:00:03.0000000Z\",\"Joined the server.\",\"\","
          "\"\"\n");
    } else {
      EXPECT_EQ(jsonCounts(file), (std::pair<size_t, int64_t>{3, 3}));
      // A second, independent parser guards against output that only Boost.JSON would accept.
      EXPECT_EQ(pythonCounts(path), "3 3\n");
      json::value root = json::parse(file);
      const json::array& messages = root.at("messages").as_array();
      EXPECT_EQ(root.at("channel").at("topic"), "Say \"hi\"");
      EXPECT_EQ(messages[0].at("mentions").at(0).at("nickname"), "Bobby");
      EXPECT_EQ(messages[0].at("mentions").at(0).at("color"), "#3366FF");
      EXPECT_EQ(messages[0].at("reactions").at(0).at("users").at(0).at("nickname"), "Bobby");
      EXPECT_EQ(messages[0].at("inlineEmojis").at(0).at("code"), "smile");
      EXPECT_EQ(messages[1].at("author").at("nickname"), "Bobby");
      EXPECT_EQ(messages[1].at("isPinned"), true);
      // The numeric type 7 is written as a name in JSON.
      EXPECT_EQ(messages[2].at("type"), "GuildMemberJoin");
    }
  }
}

TEST_F(FormatExportTest, JsonPartsAreWholeDocuments) {
  quillbox::testing::TempDir dir;
  auto p = parameters(kJson);
  // Three messages with a limit of 2 split into parts of 2 and 1.
  p.partitionLimit = parsePartitionLimit("2");
  auto result = run(p, dir.path());
  ASSERT_TRUE(result.ok()) << result.error();
  ASSERT_EQ(result->parts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    std::string file = quillbox::testing::readFile(result->parts[i].path);
    int64_t count = i == 0 ? 2 : 1;
    // Each part has to report its own number of messages, not the total of 3, and must parse
    // without the other part.
    EXPECT_EQ(jsonCounts(file), (std::pair<size_t, int64_t>{count, count}));
    EXPECT_NE(file.find("  \"messages\": [\n    {\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace quillbox::formats
