/*
 * Checks message filters from two sides: an expression is parsed and its tree compared as text
 * through describe(), or the parsed filter is run with accepts() on small JSON messages. Most
 * tests walk a table of rows and print the row's expression or message on failure, so a new rule
 * is usually covered by adding a row. No state passes between tests, so they can run in any order.
 * The last test shares one parsed filter between threads, which relies on accepts() leaving the
 * filter unchanged in any way that matters to other callers.
 */
#include "formats/message_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quillbox::formats {
namespace {

// Returns the object by value, so it outlives the parsed value it comes from. Text that is not
// valid JSON, or whose top level is not an object, throws and fails the test that passed it.
json::object record(std::string_view text) {
  return json::parse(text).as_object();
}

// Folds the three outcomes of a parse into one string, so that a table can hold trees, empty
// filters and failures side by side: "a b" gives and(contains("a"), contains("b")), a blank
// expression "none", and "a)" the text "error: " with the parser's message.
std::string treeOf(std::string_view expression) {
  auto parsed = parseMessageFilter(expression);
  if (!parsed.ok()) return "error: " + parsed.error();
  // A successful parse may still hold a null filter, so the pointer is tested before describe() is
  // called on it.
  return *parsed ? (*parsed)->describe() : "none";
}

TEST(MessageFilter, ParsesTheGrammar) {
  struct Case {
    const char* expression;
    const char* tree;
  };
  // The trees print their text unescaped, so 'say "hi"' appears as contains("say "hi""). A minus
  // negates even inside a word: "well-known" splits into "well" and a negated "known", and only a
  // backslash or quotes keep such text whole. U+3000, the ideographic space, parts words as an
  // ASCII blank does. Missing pieces are filled in: an open quote or parenthesis closes at the
  // end, and an absent operand becomes the empty text.
  const Case cases[] = {
      {"hello", R"(contains("hello"))"},
      {"  hello\t", R"(contains("hello"))"},
      {"hello world", R"(and(contains("hello"), contains("world")))"},
      {"hello\u3000world", R"(and(contains("hello"), contains("world")))"},
      {R"("hello world")", R"(contains("hello world"))"},
      {R"('say "hi"')", R"(contains("say "hi""))"},
      {R"("a\"b\\c")", R"(contains("a"b\c"))"},
      {R"("runs to the end)", R"(contains("runs to the end"))"},
      {"ÄPFEL", R"(contains("äpfel"))"},
      {"foo:bar", R"(contains("foo:bar"))"},
      {"well-known", R"(and(contains("well"), not(contains("known"))))"},
      {R"(well\-known)", R"(contains("well-known"))"},
      {R"(trailing\)", R"(contains("trailing"))"},
      // Operators: equal rank, left to right; juxtaposition is and.
      {"a | b & c", R"(and(or(contains("a"), contains("b")), contains("c")))"},
      {"a | b c", R"(and(or(contains("a"), contains("b")), contains("c")))"},
      {"a b | c", R"(or(and(contains("a"), contains("b")), contains("c")))"},
      {"a&(b|c)", R"(and(contains("a"), or(contains("b"), contains("c"))))"},
      {"(a | b", R"(or(contains("a"), contains("b")))"},
      {"a |", R"(or(contains("a"), contains("")))"},
      {"()", R"(contains(""))"},
      // Negation binds to one operand.
      {"-from:bot has:image", R"(and(not(from("bot")), has(image)))"},
      {"~a b", R"(and(not(contains("a")), contains("b")))"},
      {"-(a b)", R"(not(and(contains("a"), contains("b"))))"},
      {"--a", R"(not(not(contains("a"))))"},
      // Keywords, without regard to case; the value may follow blanks.
      {"FROM:Alice", R"(from("alice"))"},
      {"from: alice", R"(from("alice"))"},
      {"from:alice#0001", R"(from("alice#0001"))"},
      {"mentions:Bob", R"(mentions("bob"))"},
      {"reaction:👍", R"(reaction("👍"))"},
      {R"(from:"Big Bob")", R"(from("big bob"))"},
      {"from:", R"(from(""))"},
      // has: takes the first kind its text begins with and leaves the rest.
      {"has:link has:embed has:file has:video",
       "and(and(and(has(link), has(embed)), has(file)), has(video))"},
      {"has:image has:sound has:pin has:invite",
       "and(and(and(has(image), has(sound)), has(pin)), has(invite))"},
      {"HAS:Image", "has(image)"},
      {"has:imagefoo", R"(and(has(image), contains("foo")))"},
      {"has:images", R"(and(has(image), contains("s")))"},
      {"has:pinned", R"(and(has(pin), contains("ned")))"},
      {"has:nothing", R"(contains("has:nothing"))"},
      {"has: image", R"(and(contains("has:"), contains("image")))"},
      // Empty expressions give no filter.
      {"", "none"},
      {" \t\u3000", "none"},
      // Only text left over fails.
      {"a)", "error: 过滤表达式无法解析：)"},
      {"(a)) b", "error: 过滤表达式无法解析：) b"},
      {")", "error: 过滤表达式无法解析：)"},
  };
  for (const Case& c : cases) {
    // The left side is a std::string, so this compares characters and not pointers. A row that
    // fails does not stop the rows after it.
    EXPECT_EQ(treeOf(c.expression), c.tree) << c.expression;
  }
}

// Pins the nesting limit for both constructs that nest, parentheses and negation. Beyond the limit
// the parser stops and reports the text it has not consumed, just as it does for a stray
// parenthesis.
TEST(MessageFilter, RejectsNestingTooDeepForTheStack) {
  // Of the kMaxFilterNesting + 2 parentheses all but the last are consumed, which leaves "(x" in
  // the message.
  EXPECT_EQ(treeOf(std::string(kMaxFilterNesting + 2, '(') + "x"), "error: 过滤表达式无法解析：(x");
  // Here one opener fewer is given, so all the minus signs are consumed and only "x" is left over.
  EXPECT_EQ(treeOf(std::string(kMaxFilterNesting + 1, '-') + "x"), "error: 过滤表达式无法解析：x");
  // Exactly kMaxFilterNesting levels still parse. The groups are never closed and add no node of
  // their own, so the tree is the bare word.
  EXPECT_EQ(treeOf(std::string(kMaxFilterNesting, '(') + "x"), R"(contains("x"))");
}

TEST(MessageFilter, LanguageReportsParseFailuresAndEmptyFilters) {
  MessageFilterLanguage language;
  auto failed = language.parse("from:alice)");
  // Asserted rather than expected, because the lines below read failure(), which has a meaning
  // only when the parse failed.
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.failure().id(), UserTextId::FilterUnparsable);
  // The value carries only the leftover text, whereas the error of parseMessageFilter is a whole
  // sentence around it.
  EXPECT_EQ(failed.failure().value("message"), ")");
  auto none = language.parse("   ");
  ASSERT_TRUE(none.ok());
  // A blank expression is a success with a null filter, so a caller has to test the pointer before
  // calling accepts().
  EXPECT_EQ(*none, nullptr);
  auto filter = language.parse("from:alice");
  ASSERT_TRUE(filter.ok());
  ExportContext context;
  EXPECT_TRUE((*filter)->accepts(record(R"({"author":{"id":"1","username":"Alice"}})"), context));
  EXPECT_FALSE((*filter)->accepts(record(R"({"author":{"id":"2","username":"bob"}})"), context));
}

// A message from alice (id 1, discriminator 1) mentioning bob, with a custom and a standard
// reaction.
constexpr const char* kAliceMessage = R"({
  "content": "the cat sat",
  "author": {"id": "1", "username": "alice", "discriminator": "1", "global_name": "Alice A"},
  "mentions": [{"id": "2", "username": "bob", "global_name": "Bobby", "discriminator": "0"}],
  "reactions": [{"emoji": {"id": "77", "name": "party"}}, {"emoji": {"id": null, "name": "👍"}}]
})";

// Names match without regard to case, against the id, user name, display name or full name. The
// discriminator "1" is padded, so "alice#0001" matches, while "0" yields no "#0000" form: both
// "carol#0000" and "bob#0000" are refused. A global_name hides the nick, which is why "Caz" fails
// once "C" is present. A message without an author matches no from: term.
TEST(MessageFilter, MatchesPeopleAndReactions) {
  struct Case {
    const char* expression;
    const char* message;
    bool accepted;
  };
  const Case cases[] = {
      {"from:alice", kAliceMessage, true},
      {"FROM:ALICE", kAliceMessage, true},
      {R"(from:"alice a")", kAliceMessage, true},  // display name
      {"from:alice#0001", kAliceMessage, true},    // full name
      {"from:1", kAliceMessage, true},
      {"from:bob", kAliceMessage, false},
      {"from:alice", R"({"content": "no author"})", false},
      {"from:carol#0000", R"({"author": {"id": "3", "username": "carol", "discriminator": "0"}})",
       false},
      {"from:carol", R"({"author": {"id": "3", "username": "carol", "discriminator": "0"}})", true},
      // The display name falls back to the member's nick, then to the user name.
      {"from:Caz", R"({"author": {"id": "3", "username": "carol"}, "member": {"nick": "Caz"}})",
       true},
      {"from:Caz",
       R"({"author": {"id": "3", "username": "carol", "global_name": "C"},
           "member": {"nick": "Caz"}})",
       false},
      {"mentions:bob", kAliceMessage, true},
      {"mentions:BOBBY", kAliceMessage, true},
      {"mentions:2", kAliceMessage, true},
      {"mentions:bob#0000", kAliceMessage, false},
      {"mentions:alice", kAliceMessage, false},
      {"reaction:77", kAliceMessage, true},
      {"reaction:PARTY", kAliceMessage, true},
      {"reaction:👍", kAliceMessage, true},
      {"reaction:78", kAliceMessage, false},
      {"-from:bot has:image",
       R"({"author": {"id": "5", "username": "ann"},
           "attachments": [{"filename": "a.png", "content_type": "image/png"}]})",
       true},
      {"-from:bot has:image",
       R"({"author": {"id": "6", "username": "bot"},
           "attachments": [{"filename": "a.png", "content_type": "image/png"}]})",
       false},
      {"-from:bot has:image", R"({"author": {"id": "5", "username": "ann"}})", false},
  };
  ExportContext context;
  for (const Case& c : cases) {
    auto filter = parseMessageFilter(c.expression);
    // Covers failure and the null filter together, since the next line dereferences both. A row
    // that does not parse ends the whole test.
    ASSERT_TRUE(filter.ok() && *filter) << c.expression;
    EXPECT_EQ((*filter)->accepts(record(c.message), context), c.accepted)
        << c.expression << " on " << c.message;
  }
}

TEST(MessageFilter, MatchesFreeTextAsWords) {
  struct Case {
    const char* expression;
    const char* content;
    bool accepted;
  };
  // A term must stand as a whole word: "cat" is found in "cat's" but not in "concatenate", and
  // "你好" is not found between other Chinese characters. The row "a | b & c" on "a" shows the equal
  // rank of operators: it reads as (a or b) and c, so the missing "c" refuses it, though the usual
  // precedence would accept it. "well-known" accepts "well done" because its second half is a
  // negation.
  const Case cases[] = {
      {"cat", "the cat sat", true},
      {"cat", "cat's toy", true},
      {"cat", "concatenate", false},
      {"CAT", "Cat", true},
      {"ÄPFEL", "grüne äpfel", true},
      {"äpfel", "GRÜNE ÄPFEL", true},
      {"你好", "大家你好啊", false},
      {"你好", "你好 世界", true},
      {"你好", "世界\u3000你好", true},
      {"c++", "I like c++ a lot", true},
      {"e.g", "see e.g. this", true},
      {R"("hello world")", "say hello world now", true},
      {R"("hello world")", "world hello", false},
      {"hello world", "world hello", true},
      {"hello world", "hello there", false},
      {"a | b & c", "a", false},
      {"a | b & c", "a c", true},
      {"a | b c", "b c", true},
      {"a b | c", "c", true},
      {"well-known", "well known", false},
      {"well-known", "well done", true},
      {R"(well\-known)", "a well-known fact", true},
      {"foo:bar", "foo:bar", true},
      // An operator with nothing after it adds the empty text: any ASCII word character.
      {"zzz |", "!!! ?", false},
      {"zzz |", "x", true},
      {"zzz |", "   ", false},
  };
  ExportContext context;
  for (const Case& c : cases) {
    auto filter = parseMessageFilter(c.expression);
    ASSERT_TRUE(filter.ok() && *filter) << c.expression;
    // Built directly instead of through record(), so the content needs no JSON escaping.
    json::object message{{"content", c.content}};
    EXPECT_EQ((*filter)->accepts(message, context), c.accepted)
        << c.expression << " on " << c.content;
  }
}

TEST(MessageFilter, SearchesEmbedsAndPolls) {
  // Each record holds the word in a single field, so a failing row names the field that is not
  // searched. The fifth has an empty embed first, to show that the search goes on to later ones.
  const char* places[] = {
      R"({"embeds": [{"title": "the needle"}]})",
      R"({"embeds": [{"author": {"name": "needle"}}]})",
      R"({"embeds": [{"description": "a needle."}]})",
      R"({"embeds": [{"footer": {"text": "needle"}}]})",
      R"({"embeds": [{}, {"fields": [{"name": "needle", "value": "x"}]}]})",
      R"({"embeds": [{"fields": [{"name": "x", "value": "Needle"}]}]})",
      R"({"poll": {"question": {"text": "needle?"}, "answers": []}})",
      R"({"poll": {"question": {"text": "q"}, "answers": [{"poll_media": {"text": "needle"}}]}})",
  };
  auto filter = parseMessageFilter("needle");
  ASSERT_TRUE(filter.ok());
  ExportContext context;
  for (const char* place : places) {
    EXPECT_TRUE((*filter)->accepts(record(place), context)) << place;
  }
  // A longer word, an embed's url and an attachment's file name do not count as message text. The
  // last record has an answer without poll_media, which must be passed over without an error.
  const char* misses[] = {
      R"({"content": "needles", "embeds": [{"url": "needle"}]})",
      R"({"attachments": [{"filename": "needle", "content_type": "text/plain"}]})",
      R"({"poll": {"question": {"text": "q"}, "answers": [{"answer_id": 1}]}})",
  };
  for (const char* miss : misses) {
    EXPECT_FALSE((*filter)->accepts(record(miss), context)) << miss;
  }
}

TEST(MessageFilter, TestsEachHasKind) {
  struct Case {
    const char* expression;
    const char* message;
    bool accepted;
  };
  const Case cases[] = {
      {"has:link", R"({"content": "see https://example.com/a"})", true},
      {"has:link", R"({"content": "see <http://x>"})", true},
      {"has:link", R"({"content": "bare https:// here"})", false},
      {"has:link", R"j({"content": "(https://)"})j", false},
      {"has:link", R"({"content": "example.com"})", false},
      {"has:embed", R"({"embeds": [{}]})", true},
      {"has:embed", R"({"embeds": []})", false},
      {"has:file", R"({"attachments": [{"filename": "a.zip"}]})", true},
      {"has:file", R"({"content": "a.zip"})", false},
      {"has:video", R"({"attachments": [{"content_type": "video/mp4"}]})", true},
      {"has:video", R"({"attachments": [{"content_type": "image/png"}]})", false},
      {"has:image", R"({"attachments": [{"content_type": "text/plain"},
                                         {"content_type": "image/gif"}]})",
       true},
      {"has:image", R"({"attachments": [{"filename": "a.png"}]})", false},
      {"has:sound", R"({"attachments": [{"content_type": "audio/ogg"}]})", true},
      {"has:sound", R"({"attachments": [{"content_type": "video/ogg"}]})", false},
      {"has:pin", R"({"pinned": true})", true},
      {"has:pin", R"({"pinned": false})", false},
      {"has:pin", R"({"pinned": "yes"})", false},
      {"has:invite", R"({"content": "join https://discord.gg/abc-123 now"})", true},
      {"has:invite", R"({"content": "https://DISCORD.GG/Abc"})", true},
      {"has:invite", R"({"content": "https://discord.com/invite/xyz"})", true},
      {"has:invite", R"({"content": "https://www.discordapp.com/invite/xyz"})", true},
      {"has:invite", R"({"content": "https://discord.com/channels/1/2"})", false},
      {"has:invite", R"({"content": "https://discord.gg/"})", false},
      {"has:invite", R"({"content": "https://discord.gg/_x"})", false},
      {"has:invite", R"({"content": "discord.gg/abc without a scheme"})", false},
      {"has:invite", R"({"content": "https://example.com and discord.gg/abc"})", false},
  };
  ExportContext context;
  for (const Case& c : cases) {
    auto filter = parseMessageFilter(c.expression);
    ASSERT_TRUE(filter.ok() && *filter) << c.expression;
    EXPECT_EQ((*filter)->accepts(record(c.message), context), c.accepted)
        << c.expression << " on " << c.message;
  }
}

TEST(MessageFilterConcurrency, OneFilterServesManyThreads) {
  auto filter = parseMessageFilter("(ÄPFEL | from:alice) -has:pin");
  ASSERT_TRUE(filter.ok());
  // The first message passes by its text and the second by its author; the third has the text but
  // is pinned, so the negated term refuses it. All threads read these same objects.
  const json::object messages[] = {
      record(R"({"content": "grüne äpfel"})"),
      record(R"({"content": "x", "author": {"id": "1", "username": "Alice"}})"),
      record(R"({"content": "äpfel", "pinned": true})"),
  };
  const bool expected[] = {true, true, false};
  std::vector<std::thread> threads;
  // Sized before any thread starts and never resized, so each thread writes only its own element
  // and no lock is needed.
  std::vector<int> mismatches(4, 0);
  for (int t = 0; t < 4; ++t) {
    // The loop variable t is captured by value because it changes while the threads run; the rest
    // is by reference and stays alive until the joins below.
    threads.emplace_back([&, t] {
      // Each thread has its own context, which leaves the filter and the messages as the shared
      // objects under test.
      ExportContext context;
      for (int round = 0; round < 500; ++round) {
        for (int i = 0; i < 3; ++i) {
          if ((*filter)->accepts(messages[i], context) != expected[i]) ++mismatches[t];
        }
      }
    });
  }
  // Joining comes before the counts are read, and destroying a thread that is still joinable would
  // terminate the program.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace quillbox::formats
