/*
 * Checks the HTML output by comparing complete strings, so a changed attribute, blank or entity
 * fails a case. A table of markdown and expected HTML runs through one parameterized test with UTC
 * options; separate tests cover emoji size, the resolver callbacks and locales. The last two go
 * beyond fixed examples: one renders the same texts from several threads and compares them with a
 * single-threaded result, the other sets the encoder against a plain reference on random input.
 * Expected dates depend on the locale data of ICU as well as on the renderer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "markdown/markdown_renderer.h"

namespace quillbox::markdown {
namespace {

constexpr const char* kGrinning = "\xF0\x9F\x98\x80";  // 😀
const std::string kGrinningImage =
    "src=\"https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/1f600.svg\">";

// The expected times are those of UTC, so that the time zone of the machine does not matter.
RenderOptions utcOptions() {
  RenderOptions options;
  options.utcNormalization = true;
  return options;
}

// The name becomes part of the test's name, so it has to stay unique after the naming function
// below has replaced its punctuation.
struct HtmlCase {
  const char* name;
  std::string text;
  std::string html;
};

// A bare link cannot end in an apostrophe, so the last one falls outside the link and is encoded
// as text. The bytes E2 80 AF are U+202F, the narrow no-break space before AM; the literals are
// split after them because the A of AM is a hex digit and would be read into the escape.
const HtmlCase kHtmlCases[] = {
    {"encoding", "a & b <c> \"d\" 'e'", "a &amp; b &lt;c&gt; &quot;d&quot; &#39;e&#39;"},
    {"bold italic underline strike", "**b** *i* __u__ ~~s~~",
     "<strong>b</strong> <em>i</em> <u>u</u> <s>s</s>"},
    {"spoiler", "||x||",
     R"~(<span class="chatlog__markdown-spoiler chatlog__markdown-spoiler--hidden" onclick="showSpoiler(event, this)">x</span>)~"},
    {"quote", "> q",
     R"~(<div class="chatlog__markdown-quote"><div class="chatlog__markdown-quote-border"></div><div class="chatlog__markdown-quote-content">q</div></div>)~"},
    {"heading", "## h\n", "<h2>h</h2>"},
    {"list", "- a\n- b", "<ul><li>a</li><li>b</li></ul>"},
    {"inline code is encoded", "`<a>`",
     R"~(<code class="chatlog__markdown-pre chatlog__markdown-pre--inline">&lt;a&gt;</code>)~"},
    {"code block with language", "```py\nx = 1\n```",
     R"~(<code class="chatlog__markdown-pre chatlog__markdown-pre--multiline language-py">x = 1</code>)~"},
    {"code block without language", "```\nx\n```",
     R"~(<code class="chatlog__markdown-pre chatlog__markdown-pre--multiline nohighlight">x</code>)~"},
    {"link", "[a](https://example.org/?q=1&r='2'x)",
     R"~(<a href="https://example.org/?q=1&amp;r=&#39;2&#39;x">a</a>)~"},
    {"link text ending in an apostrophe", "https://a.b/'",
     R"~(<a href="https://a.b/">https://a.b/</a>&#39;)~"},
    {"link to a message", "https://discord.com/channels/1/2/3",
     R"~(<a href="https://discord.com/channels/1/2/3" onclick="scrollToMessage(event, '3')">https://discord.com/channels/1/2/3</a>)~"},
    {"link to a message with a final slash", "<https://discordapp.com/channels/@me/2/44/>",
     R"~(<a href="https://discordapp.com/channels/@me/2/44/" onclick="scrollToMessage(event, '44')">https://discordapp.com/channels/@me/2/44/</a>)~"},
    {"link to a channel is no message link", "https://discord.com/channels/1",
     R"~(<a href="https://discord.com/channels/1">https://discord.com/channels/1</a>)~"},
    {"link elsewhere", "https://example.com/channels/1/2/3",
     R"~(<a href="https://example.com/channels/1/2/3">https://example.com/channels/1/2/3</a>)~"},
    {"everyone and here", "@everyone @here",
     R"~(<span class="chatlog__markdown-mention">@everyone</span> <span class="chatlog__markdown-mention">@here</span>)~"},
    {"unknown user", "<@123>",
     R"~(<span class="chatlog__markdown-mention" title="Unknown">@Unknown</span>)~"},
    {"unknown channel", "<#1>",
     R"~(<span class="chatlog__markdown-mention">#deleted-channel</span>)~"},
    {"unknown role", "<@&1>", R"~(<span class="chatlog__markdown-mention">@deleted-role</span>)~"},
    {"custom emoji", "hi <:pepe:12>",
     R"~(hi <img loading="lazy" class="chatlog__emoji " alt="pepe" title="pepe" src="https://cdn.discordapp.com/emojis/12.png">)~"},
    {"animated custom emoji alone is large", "<a:dance:42>",
     R"~(<img loading="lazy" class="chatlog__emoji chatlog__emoji--large" alt="dance" title="dance" src="https://cdn.discordapp.com/emojis/42.gif">)~"},
    {"timestamp", "<t:0:d>",
     "<span class=\"chatlog__markdown-timestamp\" title=\"1/1/70, 12:00\xE2\x80\xAF"
     "AM\">1/1/70</span>"},
    {"long timestamp", "<t:0:F>",
     "<span class=\"chatlog__markdown-timestamp\" title=\"1/1/70, 12:00\xE2\x80\xAF"
     "AM\">"
     "January 1, 1970 at 12:00:00\xE2\x80\xAF"
     "AM</span>"},
    {"invalid timestamp", "<t:1:q>",
     R"~(<span class="chatlog__markdown-timestamp" title="">Invalid date</span>)~"},
    {"empty", "", ""},
};

class MarkdownHtmlTest : public testing::TestWithParam<HtmlCase> {};

TEST_P(MarkdownHtmlTest, Renders) {
  EXPECT_EQ(renderMarkdownToHtml(GetParam().text, utcOptions()), GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(Markdown, MarkdownHtmlTest, testing::ValuesIn(kHtmlCases),
                         [](const testing::TestParamInfo<HtmlCase>& info) {
                           std::string name;
                           for (char c : std::string(info.param.name)) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // "link to a message" becomes link_to_a_message. The cast is needed
                             // because isalnum is undefined for negative values.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(MarkdownHtmlEmoji, JumboOnlyWhenEveryNodeIsEmojiOrBlank) {
  // Alt holds the emoji itself and title its short name. The two strings differ only in the class,
  // where the normal size leaves a blank after chatlog__emoji.
  const std::string large =
      R"~(<img loading="lazy" class="chatlog__emoji chatlog__emoji--large" alt="😀" title="grinning" )~" +
      kGrinningImage;
  const std::string normal =
      R"~(<img loading="lazy" class="chatlog__emoji " alt="😀" title="grinning" )~" + kGrinningImage;
  EXPECT_EQ(formatMarkdown(std::string(kGrinning) + kGrinning), large + large);
  // The blank text between the two mixes a space, a line break and U+3000, the ideographic space,
  // and passes through unchanged. The short name in colons gives the same image as the character.
  EXPECT_EQ(formatMarkdown(std::string(kGrinning) + " \n\xE3\x80\x80:grinning:"),
            large + " \n\xE3\x80\x80" + large);
  EXPECT_EQ(formatMarkdown(std::string("hi ") + kGrinning), "hi " + normal);
  // The emoji is the only content, but its parent is a formatting node, so the size stays normal.
  EXPECT_EQ(formatMarkdown(std::string("**") + kGrinning + "**"),
            "<strong>" + normal + "</strong>");
}

TEST(MarkdownHtmlEmoji, AssetResolverReplacesImageLinks) {
  RenderOptions options;
  std::vector<std::string> asked;
  // The number in each answer shows that the resolver is asked once per image and in document
  // order; the ampersand shows that its answer is encoded afterwards.
  options.resolveAssetUrl = [&asked](const std::string& url) {
    asked.push_back(url);
    return "media/" + std::to_string(asked.size()) + "&.png";
  };
  EXPECT_EQ(
      formatMarkdown(std::string("<:a:1> ") + kGrinning, "en-US", options),
      R"~(<img loading="lazy" class="chatlog__emoji chatlog__emoji--large" alt="a" title="a" src="media/1&amp;.png"> )~"
      R"~(<img loading="lazy" class="chatlog__emoji chatlog__emoji--large" alt="😀" title="grinning" src="media/2&amp;.png">)~");
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "https://cdn.discordapp.com/emojis/1.png",
                       "https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/1f600.svg"}));
}

TEST(MarkdownHtmlMentions, ResolvedNamesAreEncoded) {
  RenderOptions options;
  options.resolveUser = [](std::string_view id) -> std::optional<ResolvedUser> {
    // Only user 1 is known, so the second mention below shows the fallback. The optional
    // exclamation mark in the first is not part of the id.
    if (id != "1") return std::nullopt;
    return ResolvedUser{"<Nick>", "user#0042"};
  };
  options.resolveChannel = [](std::string_view id) -> std::optional<ResolvedChannel> {
    return ResolvedChannel{"room-" + std::string(id), id == "9"};
  };
  options.resolveRole = [](std::string_view id) -> std::optional<ResolvedRole> {
    if (id == "5") return ResolvedRole{"Mods", "52, 152, 219"};
    return ResolvedRole{"Plain & Simple", std::nullopt};
  };
  EXPECT_EQ(formatMarkdown("<@!1> <@2>", "en-US", options),
            R"~(<span class="chatlog__markdown-mention" title="user#0042">@&lt;Nick&gt;</span> )~"
            R"~(<span class="chatlog__markdown-mention" title="Unknown">@Unknown</span>)~");
  EXPECT_EQ(formatMarkdown("<#8> <#9>", "en-US", options),
            R"~(<span class="chatlog__markdown-mention">#room-8</span> )~"
            "<span class=\"chatlog__markdown-mention\">\xF0\x9F\x94\x8Aroom-9</span>");
  EXPECT_EQ(
      formatMarkdown("<@&5> <@&6>", "en-US", options),
      R"~(<span class="chatlog__markdown-mention" style="color: rgb(52, 152, 219); background-color: rgba(52, 152, 219, 0.1);">@Mods</span> )~"
      R"~(<span class="chatlog__markdown-mention">@Plain &amp; Simple</span>)~");
}

TEST(MarkdownHtmlTimestamps, LocaleAndFallback) {
  RenderOptions options = utcOptions();
  // The order of day and month and the 24-hour clock come from the locale. The title has the time
  // although style "d" shows the date alone.
  options.locale = "de-DE";
  EXPECT_EQ(
      renderMarkdownToHtml("<t:0:d>", options),
      R"~(<span class="chatlog__markdown-timestamp" title="01.01.70, 00:00">01.01.70</span>)~");
  // A locale that cannot be used falls back to an ISO 8601 instant, for both the text and the
  // title.
  options.locale = "not a locale";
  EXPECT_EQ(
      renderMarkdownToHtml("<t:0>", options),
      R"~(<span class="chatlog__markdown-timestamp" title="1970-01-01T00:00:00.000Z">1970-01-01T00:00:00.000Z</span>)~");
}

}  // namespace
}  // namespace quillbox::markdown

namespace quillbox::markdown {
namespace {

// Threads share the compiled patterns, the emoji tables and ICU; each has its own search memory
// and formatters.
TEST(MarkdownConcurrency, ThreadsRenderTheSameAsOneThread) {
  const std::vector<std::string> texts = {
      "**a** *b* <@1> \xF0\x9F\x98\x80 :grinning: <t:0:F> https://discord.com/channels/1/2/3",
      "- a\n  - b\n- c\n> q\n> r\n```py\nx\n```", "||s|| ~~t~~ __u__ <a:x:1> [l](http://a.b)"};
  RenderOptions options;
  options.utcNormalization = true;
  std::vector<std::string> expected;
  for (const auto& text : texts) expected.push_back(renderMarkdownToHtml(text, options));

  std::vector<std::thread> threads;
  // The threads count differences here instead of asserting; 4 threads, 50 rounds and 3 texts give
  // 600 comparisons.
  std::atomic<int> mismatches{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 50; ++round) {
        for (size_t i = 0; i < texts.size(); ++i) {
          if (renderMarkdownToHtml(texts[i], options) != expected[i]) ++mismatches;
        }
      }
    });
  }
  // Joining comes before the count is read and before the locals that the threads hold by
  // reference go away.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
}

// The encoder against a character-by-character one, on random texts long enough for every
// position in a block of sixteen bytes to hold each of the five replaced characters.
TEST(MarkdownHtmlEncoding, LongTextsMatchACharacterByCharacterEncoder) {
  auto reference = [](std::string_view text) {
    std::string out;
    for (char c : text) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&#39;";
          break;
        default:
          out += c;
      }
    }
    return out;
  };
  // Besides the five replaced characters it has ";" and "#", which occur inside entities, and
  // bytes from 0x80 up that need not form valid UTF-8: the encoder must copy them unchanged.
  const std::string alphabet = "&<>\"'a b;#=\x80\xC3\xA9\xFF";
  // A fixed seed repeats the same texts on each run with a given standard library.
  std::mt19937 random(99);
  std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
  // Up to 70 letters, each after as many as 40 plain bytes, give texts from empty to 2870 bytes.
  std::uniform_int_distribution<int> length(0, 70);
  std::uniform_int_distribution<int> plainRun(0, 40);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      // Long plain stretches between the special characters.
      text.append(static_cast<size_t>(plainRun(random)), 'x');
      text += alphabet[letter(random)];
    }
    // Starting from a non-empty string shows that the encoder appends and leaves what is there.
    std::string out = "kept";
    appendHtmlEncoded(text, out);
    ASSERT_EQ(out, "kept" + reference(text)) << "text \"" << text << "\"";
  }
}

}  // namespace
}  // namespace quillbox::markdown
