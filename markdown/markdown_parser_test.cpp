/*
 * Checks the parser from the outside: a text goes through parseMarkdown or parseMinimalMarkdown,
 * describeNodes writes the resulting tree as one string, and that string is compared with an
 * expected one. Rules of the full set sit in one table whose rows each run as a test of their own,
 * so a new rule needs only a new row. Separate tests cover what a row cannot show, such as the
 * minimal set, the depth limit, and that a parse on a fresh thread agrees with one on a thread
 * that has parsed before.
 */
#include "markdown/markdown_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quillbox::markdown {
namespace {

// One row of the table. Non-ASCII characters are written as byte escapes in the texts, while the
// expected strings hold the characters themselves.
struct ParseCase {
  // Becomes the last part of the test's name, with an underscore for each character that is not a
  // letter or digit. Names must differ in more than such characters: "list of two" and
  // "list-of-two" would both give list_of_two, and googletest refuses duplicates.
  const char* name;
  std::string text;
  std::string expected;  // describeNodes of the full-set parse
};

// Each case is a rule of the dialect that a plausible implementation gets wrong.
const ParseCase kFullSetCases[] = {
    // Bold, italic and underline, and how they nest.
    {"bold", "**bold**", R"~(bold("bold"))~"},
    // The inner stretch of italic-bold is parsed on its own with the bold matcher alone: the
    // inner bold ends where the stretch ends, as people see it in the service.
    {"italic bold", "***a**b***", R"~(italic(bold("a") "b**"))~"},
    {"italic containing bold", "***both***", R"~(italic(bold("both")))~"},
    {"italic containing underline", "___both___", R"~(italic(underline("both")))~"},
    {"star italic around underline", "*__a__*", R"~(italic(underline("a")))~"},
    {"underline around bold", "__**x**__", R"~(underline(bold("x")))~"},
    {"italic star", "a *b* c", R"~("a " italic("b") " c")~"},
    {"italic needs no blank before the closing star", "*not italic *", R"~("*not italic *")~"},
    {"italic needs no blank after the opening star", "a * x*", R"~("a * x*")~"},
    {"underscore italic", "_x_", R"~(italic("x"))~"},
    {"snake case", "snake_case_name", R"~("snake_case_name")~"},
    {"strikethrough and spoiler", "~~s~~ ||p||", R"~(strikethrough("s") " " spoiler("p"))~"},
    {"formatting spans lines", "**a\nb**", R"~(bold("a\nb"))~"},
    {"bold inside italic", "*a **b** c*", R"~(italic("a " bold("b") " c"))~"},
    {"unclosed bold", "**a", R"~("**a")~"},
    // Quotes.
    {"single quote", "> a", R"~(quote("a"))~"},
    {"repeated quote lines", "> a\n> b\n", R"~(quote("a\n" "b\n"))~"},
    {"quote then text", "> a\nb", R"~(quote("a\n") "b")~"},
    {"multi-line quote", ">>> a\nb", R"~(quote("a\nb"))~"},
    {"quote only at a line start", "a > b", R"~("a > b")~"},
    {"quote marker needs a blank", ">a", R"~(">a")~"},
    // Headings.
    {"heading needs a line feed", "# Title", R"~("# Title")~"},
    {"heading", "# Title\n", R"~(h1("Title"))~"},
    {"heading level 3", "### x\n", R"~(h3("x"))~"},
    {"four hashes are no heading", "#### x\n", R"~("#### x\n")~"},
    // Lists.
    {"list of two", "- a\n- b", R"~(list(item("a") item("b")))~"},
    {"list continuation line", "- a\n  more\n- b", R"~(list(item("a\n  more") item("b")))~"},
    {"star list at a line start", "* x", R"~(list(item("x")))~"},
    {"list marker needs a blank", "-a", R"~("-a")~"},
    {"nested list", "- a\n - b", R"~(list(item("a\n" list(item("b")))))~"},
    {"list after a blank line has no items", "x\n\n- a", R"~("x\n" list())~"},
    // Code.
    {"inline code", "a `b` c", R"~("a " code("b") " c")~"},
    {"double backticks", "``a``", R"~(code("a"))~"},
    {"no backtick inside code", "``a`b``", R"~("`" code("a") "b``")~"},
    {"code keeps markup", "`**x**`", R"~(code("**x**"))~"},
    {"code block with language", "```py\nprint(1)\n```", R"~(codeblock(py,"print(1)"))~"},
    {"code block without language", "```\nx\n\n```", R"~(codeblock(,"x"))~"},
    {"code block on one line", "```a b```", R"~(codeblock(,"a b"))~"},
    // Mentions.
    {"user mention", "<@123>", R"~(@user(123))~"},
    {"user mention with nickname mark", "<@!123>", R"~(@user(123))~"},
    {"role mention", "<@&5>", R"~(@role(5))~"},
    {"channel mention", "<#7>", R"~(@channel(7))~"},
    {"everyone and here", "@everyone @here", R"~(@everyone " " @here)~"},
    {"mention id must be digits", "<@abc>", R"~("<@abc>")~"},
    // Links.
    {"masked link", "[site](https://a.b/x)", R"~(link(https://a.b/x "site"))~"},
    {"masked link with bold text", "[**s**](http://a.b)", R"~(link(http://a.b bold("s")))~"},
    {"hidden link", "<https://a.b/c>", R"~(link(https://a.b/c "https://a.b/c"))~"},
    {"auto link drops the final full stop", "https://a.b/c.",
     R"~(link(https://a.b/c "https://a.b/c") ".")~"},
    {"auto link inside text", "see https://a.b, ok",
     R"~("see " link(https://a.b "https://a.b") ", ok")~"},
    {"url overrunning the masked text is not linked", "[x https://a.b](https://c.d)",
     R"~(link(https://c.d "x https://a.b"))~"},
    {"link needs a scheme", "[a](ftp://x)", R"~("[a](ftp://x)")~"},
    // Escapes.
    {"escaped stars", "\\*not bold\\*", R"~("*" "not bold" "*")~"},
    {"escaped emoji stays text", "\\\xF0\x9F\x98\x80", R"~("😀")~"},
    {"backslash before a letter stays", "\\a", R"~("\\a")~"},
    {"shrug", "\xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF", R"~("¯\\_(ツ)_/¯")~"},
    {"ignored emoji character", "\xC2\xA9", R"~("©")~"},
    // Emoji.
    {"standard emoji", "\xF0\x9F\x98\x80", R"~(emoji(😀:grinning))~"},
    {"emoji with skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
     R"~(emoji(👍🏽:thumbsup_tone3))~"},
    {"flag", "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB2", R"~(emoji(🇺🇲:flag_um))~"},
    {"zwj sequence", "\xF0\x9F\x8F\xB4\xE2\x80\x8D\xE2\x98\xA0\xEF\xB8\x8F",
     R"~(emoji(🏴‍☠️:pirate_flag))~"},
    {"two emoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", R"~(emoji(😀:grinning) emoji(😀:grinning))~"},
    {"keycap", "#\xEF\xB8\x8F\xE2\x83\xA3", R"~(emoji(#️⃣:hash))~"},
    {"lone regional indicator is no emoji", "\xF0\x9F\x87\xBA", R"~("🇺")~"},
    {"coded emoji", ":grinning:", R"~(emoji(😀:grinning))~"},
    {"unknown coded emoji", ":nosuchname:", R"~(":nosuchname:")~"},
    {"rejected coded emoji consumes its closing colon",
     ":nosuch:grinning:", R"~(":nosuch:grinning:")~"},
    {"coded emoji after a rejected one",
     ":nosuch: :grinning:", R"~(":nosuch: " emoji(😀:grinning))~"},
    {"custom emoji", "<:pepe:1>", R"~(custom(pepe:1))~"},
    {"animated custom emoji", "<a:dance:42>", R"~(animated(dance:42))~"},
    // Timestamps.
    {"timestamp default style", "<t:0>", R"~(time(0,default))~"},
    {"relative style gives the default", "<t:0:R>", R"~(time(0,default))~"},
    {"timestamp with style", "<t:1700000000:d>", R"~(time(1700000000000,d))~"},
    {"negative timestamp", "<t:-1:F>", R"~(time(-1000,F))~"},
    {"unknown style", "<t:1700000000:x>", R"~(time(invalid))~"},
    {"timestamp out of range", "<t:99999999999999>", R"~(time(invalid))~"},
    {"largest timestamp", "<t:8640000000000>", R"~(time(8640000000000000,default))~"},
    // Text stays text.
    {"empty", "", ""},
    {"plain", "hello", R"~("hello")~"},
};

class MarkdownParserTest : public testing::TestWithParam<ParseCase> {};

// One comparison covers order, nesting and text of the whole tree. The source is added to the
// failure message because the test's name does not show it.
TEST_P(MarkdownParserTest, FullSet) {
  EXPECT_EQ(describeNodes(parseMarkdown(GetParam().text)), GetParam().expected)
      << "text: " << GetParam().text;
}

// Names a test, for instance, Markdown/MarkdownParserTest.FullSet/italic_bold, so that a filter
// can pick a single rule.
INSTANTIATE_TEST_SUITE_P(Markdown, MarkdownParserTest, testing::ValuesIn(kFullSetCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                           std::string name;
                           for (char c : std::string(info.param.name)) {
                             // std::isalnum is undefined for negative values other than EOF, which
                             // a plain char may hold; the cast rules them out.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(MarkdownMinimalSet, KnowsOnlyMentionsCustomEmojiAndTimestamps) {
  // The stars stay in the text before the first mention, and the blanks between the other nodes
  // become text nodes of their own.
  EXPECT_EQ(describeNodes(parseMinimalMarkdown("**a** <@1> <:e:2> <t:3>")),
            R"~("**a** " @user(1) " " custom(e:2) " " time(3000,default))~");
  // With the full set the quote marker, the emoji and its code would each make a node; here they
  // stay in a single text that runs up to "@here".
  EXPECT_EQ(describeNodes(parseMinimalMarkdown("> q\n\xF0\x9F\x98\x80 :grinning: @here <#5>")),
            R"~("> q\n😀 :grinning: " @here " " @channel(5))~");
}

// Forty lines, each indented one blank more than the one before, nest one list per line until
// the depth limit: the 32nd list's item is one text node with the remaining lines unparsed.
TEST(MarkdownDepthLimit, DeeplyNestedListStopsAtDepth32) {
  std::string text;
  for (int i = 0; i < 40; ++i) {
    // Gives "- x0", " - x1", "  - x2" and so on. The extra blank puts each line inside the item
    // above it instead of beside it, as in the "nested list" case.
    text += (i == 0 ? "" : "\n") + std::string(i, ' ') + "- x" + std::to_string(i);
  }
  std::vector<Node> nodes = parseMarkdown(text);

  int lists = 0;
  // Walks down the tree: the nested list is the last node of each level, after the text of its own
  // line, and its only item is the next level. The pointer refers into nodes, which must not
  // change meanwhile.
  const std::vector<Node>* level = &nodes;
  while (true) {
    // An ASSERT, not an EXPECT: back() on an empty vector is undefined, and a failed ASSERT leaves
    // the test at once. The size check before items[0] works the same way.
    ASSERT_FALSE(level->empty());
    const Node& last = level->back();
    if (last.kind != NodeKind::kList) break;
    ++lists;
    ASSERT_EQ(last.items.size(), 1u);
    level = &last.items[0];
  }
  // The whole text is at depth 0 and each list's item one deeper, so the item of list 32 is at
  // depth 32, where parsing stops. List 1 belongs to x0, hence list 32 to x31.
  EXPECT_EQ(lists, 32);
  ASSERT_EQ(level->size(), 1u);
  std::string rest = "x31";
  // x32 to x39 keep their blanks and markers because nothing has parsed them; those of x31 were
  // consumed by its list.
  for (int i = 32; i < 40; ++i) rest += "\n" + std::string(i, ' ') + "- x" + std::to_string(i);
  EXPECT_EQ(describeNodes(*level), describeNodes({Node::makeText(rest)}));
}

TEST(MarkdownInput, InvalidUtf8IsRepaired) {
  // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that "*" cannot complete, so
  // each becomes one U+FFFD. The star after 0xC3 is not swallowed, which lets the bold stretch
  // close.
  EXPECT_EQ(describeNodes(parseMarkdown("a\xFF**b\xC3**")), R"~("a�" bold("b�"))~");
}

// A nested stretch is matched as a window on the whole source. Cut out and parsed alone, "> b"
// would become a quote, as the "single quote" case shows.
TEST(MarkdownInput, PatternsSeeTheTextAroundASegment) {
  // Inside the bold stretch "> b", the quote marker is not at a line start of the source.
  EXPECT_EQ(describeNodes(parseMarkdown("a**> b**")), R"~("a" bold("> b"))~");
  // The closing "_" of "_x_" is followed by a word character outside the bold stretch.
  EXPECT_EQ(describeNodes(parseMarkdown("**_x**_y")), R"~(bold("_x") "_y")~");
}

// The first parse on a thread starts with no memory kept from earlier parses; nested stretches
// parsed with other matcher sets (italic-bold's bold-only set, italic-underline's
// underline-only set) must not disturb the stretch around them.
TEST(MarkdownInput, FirstParseOnAThreadWithNestedSets) {
  const std::string texts[] = {"\r*****************{", "***a**b***", "___a__b___ **c**",
                               "> ***x*** ___y___\n- ***z***"};
  for (const std::string& text : texts) {
    // The two parses are compared with each other, not with a fixed tree; the tree of "***a**b***"
    // is fixed by the "italic bold" case. From the second text on, the calling thread has
    // certainly parsed before.
    const std::string expected = describeNodes(parseMarkdown(text));
    std::string found;
    // A new thread for each text, so that its thread-local memory is empty. The join comes before
    // `found` is read and before the captured references end.
    std::thread([&] { found = describeNodes(parseMarkdown(text)); }).join();
    EXPECT_EQ(found, expected) << "text \"" << text << "\"";
  }
}

}  // namespace
}  // namespace quillbox::markdown
