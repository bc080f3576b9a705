// The page around the messages: title, preamble, themes, scripts, icon symbols, the tail, and a
// style sheet rule for every class that the markup writes.
#include "formats/html_document.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/kinds.h"
#include "formats/format_writers.h"
#include "formats/html_icons.h"
#include "formats/html_style_sheet.h"
#include "formats/html_test_cases.h"
#include "formats/html_writer.h"
#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::htmlMessage;
using testing::renderHtml;

// Returns the head alone, for the dark theme unless told otherwise.
std::string preamble(const ExportContext& context, bool dark = true) {
  std::string out;
  appendHtmlPreamble(dark, context, out);
  return out;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Fixes the time zone to UTC so that expected dates do not depend on the machine. Members are
// initialised in the order declared, so TZ is already set when the context is built.
class HtmlDocumentTest : public ::testing::Test {
 protected:
  quillbox::testing::ScopedEnv tz_{"TZ", "UTC"};
  ExportContext context_ = exampleContext();
};

// Each row changes a fresh example context and names a piece of the title and of the entries that
// must then appear in the head.
TEST_F(HtmlDocumentTest, TitleAndPreambleEntries) {
  struct Case {
    const char* name;
    std::function<void(ExportContext&)> change;
    const char* title;
    const char* entries;
  };
  // The literal is cut around HTML_NNBSP because a macro is not expanded inside a raw string; the
  // compiler joins the adjacent pieces again.
  const char* kServerEntries = R"(        <div class="preamble__entry">Example Server</div>
        <div class="preamble__entry">general</div>
        <div class="preamble__entry preamble__entry--small">Between 1/1/24, 12:00)" HTML_NNBSP
                               R"(AM and 1/2/24, 12:00)" HTML_NNBSP R"(AM</div>
)";
  const Case cases[] = {
      {"server channel", [](ExportContext&) {}, "<title>Example Server - general</title>",
       kServerEntries},
      {"direct conversation",
       [](ExportContext& c) {
         // The guild is present here but carries the name reserved for direct messages, so the
         // title drops the server part and its separator. The first entry stays, but empty.
         c.guild = GuildEntry{"0", "Direct Messages", std::nullopt};
         c.after.clear();
         c.before.clear();
       },
       "<title>general</title>",
       "        <div class=\"preamble__entry\"></div>\n"
       "        <div class=\"preamble__entry\">general</div>\n    </div>"},
      {"no guild, topic, start only",
       [](ExportContext& c) {
         // No guild at all must give the same title as the direct-messages guild. The topic also
         // shows that its text is escaped and that it comes before the date range.
         c.guild.reset();
         c.before.clear();
         c.channel["topic"] = "Rules & <news>";
       },
       "<title>general</title>",
       "<div class=\"preamble__entry preamble__entry--small\">Rules &amp; &lt;news&gt;</div>\n"
       "        <div class=\"preamble__entry preamble__entry--small\">After 1/1/24, "
       "12:00" HTML_NNBSP "AM</div>"},
      {"end only, unreadable",
       [](ExportContext& c) {
         c.after.clear();
         // This bound is not empty, so the range line is still written, but it does not parse, so
         // nothing follows "Before ".
         c.before = "soon";
       },
       "<title>Example Server - general</title>",
       "<div class=\"preamble__entry preamble__entry--small\">Before </div>"},
      {"hostile names",
       [](ExportContext& c) {
         // Angle brackets and both kinds of quote must come out as entities in the title as well
         // as in the entries.
         c.guild->name = "<b>S</b>";
         c.channel["name"] = "a\"b'c";
       },
       "<title>&lt;b&gt;S&lt;/b&gt; - a&quot;b&#039;c</title>",
       "<div class=\"preamble__entry\">&lt;b&gt;S&lt;/b&gt;</div>"},
  };
  for (const Case& c : cases) {
    ExportContext context = exampleContext();
    c.change(context);
    std::string html = preamble(context);
    EXPECT_TRUE(contains(html, c.title)) << c.name << "\n" << html.substr(0, 200);
    EXPECT_TRUE(contains(html, c.entries)) << c.name << "\n"
                                           << html.substr(html.find("preamble__entries"));
  }
}

TEST_F(HtmlDocumentTest, PreambleIcon) {
  // Reads the src of the icon image back from the page. Without a match the sub-match is unset and
  // its text is empty, so a missing image makes the comparison fail rather than crash.
  auto iconOf = [](const ExportContext& context) {
    std::string html = preamble(context);
    std::smatch match;
    std::regex_search(html, match,
                      std::regex(R"re(<img class="preamble__guild-icon" src="([^"]*)")re"));
    return match[1].str();
  };
  ExportContext context = exampleContext();
  EXPECT_EQ(iconOf(context), std::string(kCdnBase) + "/icons/81/abc.png?size=512");
  // The sources pile up: each step adds one of higher priority and leaves the earlier ones in
  // place. Every comparison thus proves which source wins, not merely that it is used.
  context.channel["iconUrl"] = "https://group/icon.png";
  EXPECT_EQ(iconOf(context), "https://group/icon.png");
  context.guildIconUrl = "media/icon.png";
  EXPECT_EQ(iconOf(context), "media/icon.png");
  // Without any icon the page shows no image at all, rather than a broken one.
  for (bool directConversation : {false, true}) {
    context = exampleContext();
    if (directConversation) {
      context.guild.reset();
    } else {
      context.guild->iconUrl.reset();
    }
    std::string html = preamble(context);
    EXPECT_FALSE(contains(html, "<img class=\"preamble__guild-icon\"")) << html;
    EXPECT_FALSE(contains(html, "src=\"\"")) << html;
    EXPECT_TRUE(contains(html, R"(<div class="preamble__entry">general</div>)")) << html;
  }
}

// Checks the sequence of the head's parts for both themes, then the parts of the style sheet that
// depend on the theme.
TEST_F(HtmlDocumentTest, HeadOrderAndThemes) {
  for (bool dark : {true, false}) {
    std::string html = preamble(context_, dark);
    const char* inOrder[] = {
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>",
        "<meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"width=device-width\">",
        "<style>",
        "@font-face",
        "</style>",
        dark ? "<link rel=\"stylesheet\" "
               "href=\"https://cdnjs.cloudflare.com/ajax/libs/highlight.js/9.15.6/styles/"
               "solarized-dark.min.css\">"
             : "<link rel=\"stylesheet\" "
               "href=\"https://cdnjs.cloudflare.com/ajax/libs/highlight.js/9.15.6/styles/"
               "solarized-light.min.css\">",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one tag written over three lines
        "<script "
        "src=\"https://cdnjs.cloudflare.com/ajax/libs/highlight.js/9.15.6/highlight.min.js\"></"
        "script>",
        "hljs.highlightBlock",
        "<script "
        "src=\"https://cdnjs.cloudflare.com/ajax/libs/lottie-web/5.8.1/lottie.min.js\"></script>",
        "<strong>[Sticker cannot be rendered]</strong>",
        "function scrollToMessage(event, id)",
        "function showSpoiler(event, element)",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" style=\"display: none\"><defs>",
        "</head>\n<body>\n\n<div class=\"preamble\">",
        "</div>\n\n<div class=\"chatlog\">\n",
    };
    size_t at = 0;
    for (const char* part : inOrder) {
      // Each search starts just past the beginning of the previous match, so a part that exists
      // but stands too early counts as missing. ASSERT stops at the first failure, since the later
      // searches would have no valid start.
      size_t found = html.find(part, at);
      ASSERT_NE(found, std::string::npos) << (dark ? "dark: " : "light: ") << part;
      at = found + 1;
    }
    EXPECT_TRUE(html.ends_with("<div class=\"chatlog\">\n"));
    std::string_view sheet = htmlStyleSheet(dark);
    // Comparing with the flag checks both directions at once: the dark colours must be in the dark
    // sheet and absent from the light one, and the reverse on the next line.
    EXPECT_EQ(contains(sheet, "background-color: #36393e;\n    color: #dcddde;"), dark);
    EXPECT_EQ(contains(sheet, "background-color: #ffffff;\n    color: #23262a;"), !dark);
    EXPECT_FALSE(contains(sheet, "{{"));
    for (const char* style : {"normal", "italic"}) {
      // Two styles times five weights make ten font files that the sheet has to name.
      for (const char* weight : {"400", "500", "600", "700", "800"}) {
        EXPECT_TRUE(contains(sheet, std::string("/ggsans-") + style + "-" + weight + ".woff2"));
      }
    }
  }
  EXPECT_NE(htmlStyleSheet(true), htmlStyleSheet(false));
}

TEST_F(HtmlDocumentTest, IconSymbols) {
  std::string_view defs = htmlIconDefinitions();
  const std::pair<const char*, const char*> expected[] = {
      {"attachment-icon", "0 0 720 960"}, {"join-icon", "0 0 18 18"},
      {"leave-icon", "0 0 18 18"},        {"call-icon", "0 0 18 18"},
      {"pencil-icon", "0 0 18 18"},       {"pin-icon", "0 0 18 18"},
      {"poll-icon", "0 0 18 18"},         {"forward-icon", "0 0 24 24"},
      {"channel-icon", "0 0 24 24"},      {"thread-icon", "0 0 24 24"},
  };
  for (auto [id, viewBox] : expected) {
    // The text includes the start of the path, so this also requires that every symbol opens with
    // a filled path directly after its viewBox.
    std::string open =
        std::string("<symbol id=\"") + id + "\" viewBox=\"" + viewBox + "\"><path fill=\"#";
    EXPECT_TRUE(contains(defs, open)) << id;
  }
  // An exact count: a symbol added on a line of its own changes this number, as well as needing a
  // row in the table above.
  EXPECT_EQ(std::count(defs.begin(), defs.end(), '\n'), 12);
  EXPECT_TRUE(contains(defs, R"(<path fill="#f4f5fb")") &&
              contains(defs, R"(<path fill="#7789c4")"));
}

// The first comparison covers the whole tail, so it also pins the grouping of 12,345 and the
// absence of a final line feed.
TEST_F(HtmlDocumentTest, Tail) {
  std::string out;
  context_.utcNormalization = true;
  appendHtmlPostamble(context_, 12345, out);
  EXPECT_EQ(out,
            "</div>\n<div class=\"postamble\">\n"
            "    <div class=\"postamble__entry\">Exported 12,345 message(s)</div>\n"
            "    <div class=\"postamble__entry\">Timezone: UTC+0</div>\n"
            "</div>\n</body></html>");
  {
    // Replaces the fixture's TZ within this block only. It takes effect in the running process
    // because currentUtcOffsetSeconds calls tzset before it reads the time. The zone is 19800
    // seconds ahead of UTC, hence 5.5.
    quillbox::testing::ScopedEnv india{"TZ", "Asia/Kolkata"};
    context_.utcNormalization = false;
    out.clear();
    appendHtmlPostamble(context_, 1, out);
    EXPECT_TRUE(contains(out, "Timezone: UTC+5.5</div>")) << out;
  }
  // In the first row the flag overrides a real offset of one hour. The last rows cover half hours
  // and negative values: -34200 / 3600 = -9.5.
  const std::tuple<bool, int64_t, const char*> offsets[] = {
      {true, 3600, "+0"},     {false, 0, "+0"},      {false, 28800, "+8"},
      {false, 19800, "+5.5"}, {false, -10800, "-3"}, {false, -34200, "-9.5"},
  };
  for (auto [utc, seconds, text] : offsets) EXPECT_EQ(timezoneOffsetText(utc, seconds), text);
}

TEST_F(HtmlDocumentTest, WritersOfBothThemes) {
  for (int code : {kHtmlDark, kHtmlLight}) {
    std::unique_ptr<FormatWriter> writer = makeFormatWriter(code);
    // The cast checks that the factory returns the HTML writer for this code; the theme itself is
    // checked through the style sheet link further down.
    ASSERT_NE(dynamic_cast<HtmlWriter*>(writer.get()), nullptr) << code;
    std::string page;
    writer->preamble(context_, page);
    writer->postamble(context_, 0, page);
    EXPECT_TRUE(contains(page, code == kHtmlDark ? "solarized-dark" : "solarized-light"));
    // A file without messages: the chat log opens and closes, no message group.
    EXPECT_TRUE(contains(page, "<div class=\"chatlog\">\n</div>\n<div class=\"postamble\">"));
    EXPECT_TRUE(contains(page, "Exported 0 message(s)"));
  }
}

// Every class that the page, the message markup and the markdown fragments write has a rule.
TEST_F(HtmlDocumentTest, StyleSheetCoversEveryClass) {
  std::string html = preamble(context_);
  // Gathers one long text from the head and every message and system case, so a class is covered
  // here as soon as some case writes it.
  for (const auto& cases : {testing::htmlMessageCases(), testing::htmlSystemCases()}) {
    for (const testing::HtmlCase& c : cases) html += renderHtml({htmlMessage(c.fields)}, context_);
  }
  // The cases above render a single message per call; here two messages, with a later timestamp on
  // the second, go through one call.
  html +=
      renderHtml({htmlMessage(R"("content":"a")", "1"),
                  htmlMessage(R"("content":"b","timestamp":"2024-01-01T15:05:00.000+00:00")", "2")},
                 context_);
  appendHtmlPostamble(context_, 1, html);

  std::set<std::string> classes;
  std::regex attribute(R"re(class="([^"]*)")re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute);
       it != std::sregex_iterator(); ++it) {
    // An attribute may hold several names separated by spaces, and stream extraction splits them.
    // Doubled or trailing spaces give no empty names, and the set drops repeats.
    std::istringstream names((*it)[1].str());
    for (std::string name; names >> name;) classes.insert(name);
  }
  // The highlighter's classes and the markdown-preserve marker have no rule of their own.
  classes.erase("chatlog__markdown-preserve");
  classes.erase("nohighlight");
  classes.erase("language-py");
  // Guards the loop below: if the pattern stopped matching, the set would be nearly empty and the
  // loop would pass without checking much.
  EXPECT_GT(classes.size(), 120u);
  std::string sheet(htmlStyleSheet(true));
  for (const std::string& name : classes) {
    // The character after the name must end it, otherwise a rule for chatlog__embed-title would
    // pass as a rule for chatlog__embed. The name goes into the pattern unescaped, so it must not
    // contain regex metacharacters.
    EXPECT_TRUE(std::regex_search(sheet, std::regex("\\." + name + "[ ,:{.>+]"))) << name;
  }
  // Every icon that the markup uses is defined.
  std::regex use(R"re(<use href="#([^"]+)")re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), use); it != std::sregex_iterator();
       ++it) {
    // The definitions are part of the head, so they are searched for in the same text as the uses.
    EXPECT_TRUE(contains(html, "<symbol id=\"" + (*it)[1].str() + "\"")) << (*it)[1].str();
  }
}

}  // namespace
}  // namespace quillbox::formats
