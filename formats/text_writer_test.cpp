// The plain-text format: the documented example byte for byte, then header, block and footer
// cases.
#include "formats/text_writer.h"

#include <gtest/gtest.h>

#include "formats/formats_test_support.h"
#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::record;
using testing::withCdn;

// ICU writes a narrow no-break space before AM and PM in en-US times.
#define NNBSP "\u202F"

// Every call builds its own writer, so a document never depends on what an earlier case wrote.
std::string render(const std::vector<json::object>& messages, const ExportContext& context) {
  TextWriter writer;
  return testing::renderDocument(writer, messages, context);
}

// Runs message() alone into an empty string, so the expected text in MessageBlocks holds no header
// or footer. This works without a preamble() first because the writer keeps no state between
// calls.
std::string block(const json::object& message, const ExportContext& context) {
  TextWriter writer;
  std::string out;
  writer.message(message, context, out);
  return out;
}

// GoogleTest builds a new fixture for each test, so the time zone is set before the body runs and
// the guard is destroyed after it.
class TextWriterTest : public ::testing::Test {
 protected:
  // The expected times are written for UTC: 15:04:05+00:00 must come out as 3:04 PM. In another
  // zone the hour, and near midnight the date, would differ.
  quillbox::testing::ScopedEnv tz_{"TZ", "UTC"};
};

TEST_F(TextWriterTest, DocumentedExample) {
  // Both the record and the expected document go through withCdn, so {CDN} is treated alike on the
  // two sides and the attachment link can be compared byte for byte.
  json::object message = record(withCdn(R"({
    "id":"1001","type":0,"content":"Hello there","timestamp":"2024-01-01T15:04:05.120000+00:00",
    "edited_timestamp":null,"pinned":false,
    "author":{"id":"7","username":"alice","global_name":"Alice","discriminator":"0","avatar":null},
    "attachments":[{"id":"2","filename":"photo.png","size":1234,
                    "url":"{CDN}/attachments/1/2/photo.png"}],
    "embeds":[],"mentions":[],
    "reactions":[{"emoji":{"id":null,"name":"👍"},"count":2},{"emoji":{"id":null,"name":"🎉"},"count":1}]
  })"));
  // The blank line before the footer frame belongs to the message block, not to the footer. A
  // count shows only above one, so the first reaction has "(2)" and the second stands bare.
  EXPECT_EQ(render({message}, exampleContext()),
            withCdn("==============================================================\n"
                    "Guild: Example Server\n"
                    "Channel: Text Channels / general\n"
                    "After: 1/1/24, 12:00" NNBSP "AM\n"
                    "Before: 1/2/24, 12:00" NNBSP "AM\n"
                    "==============================================================\n"
                    "\n"
                    "[1/1/24, 3:04" NNBSP "PM] alice\n"
                    "Hello there\n"
                    "\n"
                    "{Attachments}\n"
                    "{CDN}/attachments/1/2/photo.png\n"
                    "\n"
                    "{Reactions}\n"
                    "👍 (2) 🎉\n"
                    "\n"
                    "==============================================================\n"
                    "Exported 1 message(s)\n"
                    "==============================================================\n"));
}

TEST_F(TextWriterTest, Headers) {
  struct Case {
    const char* name;
    // Edits a fresh example context in place; whatever a case leaves alone keeps its example
    // value.
    std::function<void(ExportContext&)> change;
    // Holds every line expected between the two frames, so the topic case carries its "Topic:"
    // line here too.
    const char* guildAndChannel;
  };
  // The two category cases differ on purpose. A channel record with just an id and a name prints
  // no category part, while erasing only categoryName from the example channel still prints one,
  // as "Unknown / general".
  const Case cases[] = {
      {"direct messages",
       [](ExportContext& c) {
         // The guild has to go as well as the channel: the expected "Guild: Direct Messages"
         // replaces the example server's name.
         c.guild.reset();
         c.channel = record(R"({"id":"5","type":1,"name":"alice, bob"})");
       },
       "Guild: Direct Messages\nChannel: alice, bob\n"},
      {"no category",
       [](ExportContext& c) { c.channel = record(R"({"id":"90","name":"general"})"); },
       "Guild: Example Server\nChannel: general\n"},
      {"parent without a known name", [](ExportContext& c) { c.channel.erase("categoryName"); },
       "Guild: Example Server\nChannel: Unknown / general\n"},
      {"topic", [](ExportContext& c) { c.channel["topic"] = "Talk here"; },
       "Guild: Example Server\nChannel: Text Channels / general\nTopic: Talk here\n"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so that a guild reset or a channel replaced by one case cannot
    // reach the next.
    ExportContext context = exampleContext();
    c.change(context);
    // With both ends of the range empty, no "After:" or "Before:" line is expected, and the cases
    // need to spell out only the guild, channel and topic lines.
    context.after.clear();
    context.before.clear();
    std::string out;
    TextWriter().preamble(context, out);
    EXPECT_EQ(out,
              std::string(kTextFrameLine) + c.guildAndChannel + std::string(kTextFrameLine) + "\n")
        << c.name;
  }
}

TEST_F(TextWriterTest, MessageBlocks) {
  struct Case {
    const char* name;
    std::string message;
    // Copied to formatMarkdown. When on, <@123> turns into @Nick and <@999>, which the loop never
    // adds to the cache, into @Unknown, while **bold** keeps its stars. When off, <@123> stays as
    // it is. The type 7 case turns it on and still expects the fixed sentence instead of the
    // content.
    bool markdown;
    std::string expected;
  };
  // The prefix shared by the cases stamped 2024-01-02T03:04:05Z; seconds are not shown. The case
  // with an unreadable time expects empty brackets, so it writes its own prefix.
  const std::string time = "[1/2/24, 3:04" NNBSP "AM] ";
  // Blank lines are part of the check. An empty message still gets its empty text line, hence
  // "amy\n\n\n{Stickers}". Attachments, stickers and embeds end a block with two blank lines,
  // reactions with one. Thumbnails differ by place: a direct embed shows proxy_url, a forwarded
  // one shows url, and a thumbnail with only a proxy_url shows nothing. An attachment found in
  // assetMap shows its local path, others their URL; a forwarded attachment is looked up in the
  // snapshot's own assetMap.
  const Case cases[] = {
      {"pinned legacy user",
       R"({"timestamp":"2024-01-02T03:04:05Z","pinned":true,"content":"hi",
           "author":{"username":"bob","discriminator":"7"}})",
       false, time + "bob#0007 (pinned)\nhi\n\n\n"},
      {"empty message with a sticker",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},
           "sticker_items":[{"id":"9","name":"wave","format_type":1}]})",
       false, time + "amy\n\n\n{Stickers}\n{CDN}/stickers/9.png\n\n\n"},
      {"reactions counted only above one",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},"content":"x",
           "reactions":[{"emoji":{"name":"😀"},"count":1},{"emoji":{"id":"5","name":"pepe"},"count":3}]})",
       false, time + "amy\nx\n\n{Reactions}\n😀 pepe (3)\n\n"},
      {"system notification is never markdown",
       R"({"type":7,"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},"content":"**x**"})",
       true, time + "amy\nJoined the server.\n\n\n"},
      {"markdown mentions, formatting kept",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},
           "content":"<@123> <@999> **bold**"})",
       true, time + "amy\n@Nick @Unknown **bold**\n\n\n"},
      {"markdown off keeps the text",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},"content":"<@123>"})",
       false, time + "amy\n<@123>\n\n\n"},
      {"one attachment downloaded",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},
           "attachments":[{"url":"https://c/a.png"},{"url":"https://c/b.txt"}],
           "assetMap":{"https://c/a.png":"media/a.png"}})",
       false, time + "amy\n\n\n{Attachments}\nmedia/a.png\nhttps://c/b.txt\n\n\n"},
      {"forwarded image",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},"content":"look",
           "message_reference":{"type":1},
           "message_snapshots":[{"message":{"content":"orig","timestamp":"2024-01-01T10:00:00Z",
             "attachments":[{"url":"https://c/f.png"}],
             "embeds":[{"title":"T","thumbnail":{"url":"https://t/u","proxy_url":"https://t/p"}}],
             "assetMap":{"https://c/f.png":"media/f.png"}}}]})",
       false,
       time + "amy\nlook\n\n{Forwarded Message}\norig\nOriginally sent: 1/1/24, 10:00" NNBSP
              "AM\n{Attachments}\nmedia/f.png\n\n{Embed}\nT\nhttps://t/u\n\n\n\n"},
      {"forwarded without time",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},
           "message_snapshots":[{"message":{}}]})",
       false, time + "amy\n\n\n{Forwarded Message}\nOriginally sent: \n\n\n"},
      {"embed lines",
       R"({"timestamp":"2024-01-02T03:04:05Z","author":{"username":"amy"},
           "embeds":[{"author":{"name":"Au"},"url":"javascript:x","title":"**T**","description":"D",
             "fields":[{"name":"N","value":""},{"name":"","value":"V"}],
             "thumbnail":{"url":"https://t/u","proxy_url":"https://t/p"},
             "image":{"url":"https://i/u"},"footer":{"text":"F"}},
             {"thumbnail":{"proxy_url":"https://t/only-proxy"}}]})",
       false,
       time + "amy\n\n\n{Embed}\nAu\njavascript:x\n**T**\nD\nN\nV\nhttps://t/p\nhttps://i/u\nF\n\n"
              "{Embed}\n\n\n"},
      {"unreadable time and no user name", R"({"timestamp":"soon","content":"x"})", false,
       "[] Unknown\nx\n\n\n"},
  };
  for (const Case& c : cases) {
    ExportContext context = exampleContext();
    context.formatMarkdown = c.markdown;
    // Gives the member both a user name and a nick, so that "@Nick" in the markdown case proves
    // the nick wins. The entry is there for every case but shows only where a mention is resolved.
    context.membersCache["123"] = record(R"({"user":{"username":"u"},"nick":"Nick"})");
    // The substitution runs on the JSON text before record() parses it, and on the expected text
    // as well; the case name is printed on a mismatch.
    EXPECT_EQ(block(record(withCdn(c.message)), context), withCdn(c.expected)) << c.name;
  }
}

TEST_F(TextWriterTest, FootersCountTheirOwnPart) {
  // German grouping writes 1234 as "1.234", so a count written without the context's locale would
  // fail here.
  ExportContext context = exampleContext("de-DE");
  std::string out;
  // No message is written first: the number must come from the argument, not from anything the
  // writer counted.
  TextWriter().postamble(context, 1234, out);
  EXPECT_EQ(out, std::string(kTextFrameLine) + "Exported 1.234 message(s)\n" +
                     std::string(kTextFrameLine));
}

}  // namespace
}  // namespace quillbox::formats
