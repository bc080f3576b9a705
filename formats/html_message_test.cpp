// The message markup of the HTML formats: the main message shapes and the system notifications
// (tables of messages and the fragments their markup holds), grouping, local references and the
// escaping of hostile values.
#include "formats/html_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/contracts.h"
#include "formats/asset_localization.h"
#include "formats/html_test_cases.h"
#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::htmlMessage;
using testing::record;
using testing::renderHtml;
using testing::withCdn;

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa". For the tags counted here, which can't overlap themselves, this is the plain
// number of occurrences.
size_t countOf(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Holds no line feed, although the writer puts one after it; tests that need the whole line add it
// themselves.
constexpr std::string_view kGroupOpen = R"(<div class="chatlog__message-group">)";

// The time zone is fixed because the tests compare printed times. Members are built in the order
// of their declaration, so TZ is set before the context is made, and it is released after the
// context is gone; keep tz_ first.
class HtmlMessageTest : public ::testing::Test {
 protected:
  quillbox::testing::ScopedEnv tz_{"TZ", "UTC"};
  ExportContext context_ = exampleContext();
};

TEST_F(HtmlMessageTest, MessageShapes) {
  // Both tables are copied into one list, which lives as long as the loop, so the references to
  // cases and fragments in the inner loops stay valid.
  for (const auto& cases : {testing::htmlMessageCases(), testing::htmlSystemCases()}) {
    for (const testing::HtmlCase& c : cases) {
      // Each case is rendered alone, so no earlier message can turn its header into a short
      // timestamp or change its grouping.
      std::string html = renderHtml({htmlMessage(c.fields)}, context_);
      for (const std::string& fragment : c.fragments) {
        EXPECT_NE(html.find(withCdn(fragment)), std::string::npos)
            << c.name << ": missing\n  " << withCdn(fragment) << "\nin\n  " << html;
      }
      // One group, left open for the next message, and one container with every div closed.
      EXPECT_TRUE(html.starts_with(std::string(kGroupOpen) + "\n")) << c.name;
      // The single surplus opening div is the group itself. A part that forgets a closing div, or
      // writes one too many, shifts this difference away from 1 even when all its fragments are
      // found.
      EXPECT_EQ(countOf(html, "<div"), countOf(html, "</div>") + 1) << c.name << "\n" << html;
    }
  }
}

TEST_F(HtmlMessageTest, ContinuingMessageShowsShortTimeInsteadOfHeader) {
  // The first message keeps the default time, 15:04:05, and the second is sent at 15:06:00. They
  // are 1 minute 55 seconds apart, well inside the window, so the second continues the group.
  std::string html = renderHtml(
      {htmlMessage(R"("content":"one")", "1"),
       htmlMessage(R"("content":"two","timestamp":"2024-01-01T15:06:00.000+00:00")", "2")},
      context_);
  EXPECT_EQ(countOf(html, kGroupOpen), 1u);
  // One header for two messages: the continuing one must not write its own.
  EXPECT_EQ(countOf(html, "chatlog__header"), 1u);
  // The title holds the full local time and the text only the time of day. HTML_NNBSP is a literal
  // macro placed between raw strings, so the compiler joins them into one expected fragment.
  EXPECT_NE(
      html.find(
          R"(<div class="chatlog__message-aside"><div class="chatlog__short-timestamp" title="1/1/24, 3:06)" HTML_NNBSP
          R"(PM">3:06)" HTML_NNBSP R"(PM</div></div>)"),
      std::string::npos)
      << html;
}

TEST_F(HtmlMessageTest, Grouping) {
  // Builds the fields of a message from a time of day on one fixed date. The extra part is put
  // straight after the timestamp, so it has to begin with its own comma.
  auto at = [](std::string_view time, std::string_view extra = "") {
    return "\"timestamp\":\"2024-01-01T" + std::string(time) + "+00:00\"" + std::string(extra);
  };
  const std::string carol = R"(,"author":{"id":"8","username":"carol"})";
  // Changes the user name while the case keeps the author id, so the group can be split only by
  // the comparison of full names.
  const std::string renamed = R"(,"author":{"id":"7","username":"alice2","global_name":"Alice"})";
  struct Case {
    const char* name;
    std::vector<std::string> messages;  // htmlMessage fields
    size_t groups;
  };
  // Each row gives messages in output order and the number of groups expected. In the first, 10:05
  // is 5 minutes after 10:00 and continues, while 10:13 is 8 minutes after 10:05 and opens a
  // second group. The limit is tested from both sides: 420000 ms continues and 420001 ms does not.
  // The last row shows that neither author nor time separates system notifications.
  const Case cases[] = {
      {"5 then 8 minutes apart", {at("10:00:00.000"), at("10:05:00.000"), at("10:13:00.000")}, 2},
      {"exactly 7 minutes", {at("10:00:00.000"), at("10:07:00.000")}, 1},
      {"just over 7 minutes", {at("10:00:00.000"), at("10:07:00.001")}, 2},
      {"earlier within 7 minutes", {at("10:07:00.000"), at("10:00:00.000")}, 1},
      {"another author", {at("10:00:00.000"), at("10:01:00.000", carol)}, 2},
      {"same id, new name", {at("10:00:00.000"), at("10:01:00.000", renamed)}, 2},
      {"reply", {at("10:00:00.000"), at("10:01:00.000", R"(,"type":19)")}, 2},
      {"slash command",
       {at("10:00:00.000"), at("10:01:00.000", R"(,"interaction":{"name":"x"})")},
       2},
      {"system after regular", {at("10:00:00.000"), at("10:01:00.000", R"(,"type":7)")}, 2},
      {"regular after system", {at("10:00:00.000", R"(,"type":7)"), at("10:01:00.000")}, 2},
      {"systems of two authors, an hour apart",
       {at("10:00:00.000", R"(,"type":7)"), at("11:00:00.000", R"(,"type":7)" + carol)},
       1},
  };
  for (const Case& c : cases) {
    std::vector<json::object> messages;
    for (size_t i = 0; i < c.messages.size(); ++i) {
      // Ids count up from 1, so each message of a case has its own container id.
      messages.push_back(htmlMessage(c.messages[i], std::to_string(i + 1)));
    }
    // All messages of a case are rendered in one call, because grouping depends on the state
    // carried from one message to the next.
    std::string html = renderHtml(messages, context_);
    // Counts opened groups rather than headers, since a system notification opens a group but has
    // no header of the regular kind.
    EXPECT_EQ(countOf(html, kGroupOpen), c.groups) << c.name;
    // Each new group but the first closes the one before; the job closes the last.
    EXPECT_EQ(countOf(html, "</div>\n" + std::string(kGroupOpen)), c.groups - 1) << c.name;
  }
}

TEST_F(HtmlMessageTest, RenderStateRecordsTheLastMessage) {
  RenderState state;
  std::string out;
  appendHtmlMessage(htmlMessage(R"("author":{"id":"8","username":"o'neil","discriminator":"7"})"),
                    context_, state, out);
  // The stored id is an optional; comparing it directly with the text also fails if it was never
  // set.
  EXPECT_EQ(state.lastAuthorId, "8");
  // 2024-01-01 15:04:05 UTC in milliseconds, the time a test message has when its fields give
  // none.
  EXPECT_EQ(state.lastTimestamp, 1704121445000);
  EXPECT_FALSE(state.lastIsSystem);
  // The name is kept in its escaped form, the one the next message is compared with, and the
  // discriminator 7 is padded to four digits.
  EXPECT_EQ(state.lastAuthorFullName, "o&#039;neil#0007");
  EXPECT_TRUE(state.hasRenderedAnyHtml);
  // A fresh state (a new partition file) opens a new group whatever came before.
  RenderState fresh;
  std::string next;
  appendHtmlMessage(htmlMessage(R"("author":{"id":"8","username":"o'neil","discriminator":"7"})"),
                    context_, fresh, next);
  // The output has to begin with the opening div itself. A closing div before it would mean that
  // the writer tried to end a group that this output never opened.
  EXPECT_TRUE(next.starts_with(kGroupOpen)) << next;
  EXPECT_NE(next.find("chatlog__header"), std::string::npos);
}

// A resolver that maps every URL to a file of the export's media folder.
class MediaFolder : public AssetResolver {
 public:
  // The name is a hash of the address, so it contains no part of the source and a search for the
  // source finds only references that were not replaced. Hash values differ between standard
  // libraries, so the tests may rely on the "media/" prefix but not on the number.
  std::string resolve(const std::string& url) override {
    return "media/" + std::to_string(std::hash<std::string>()(url) % 100000) + ".bin";
  }
  std::vector<std::string> failedDownloads() const override { return {}; }
};

TEST_F(HtmlMessageTest, DownloadedMediaIsReferencedLocally) {
  MediaFolder folder;
  // The context holds only a pointer, so the folder must live until the last render of this test.
  context_.resolveAssetUrl = &folder;
  // One message carries media in many places at once: author, attachment, embed, sticker,
  // reaction, answered message and forwarded snapshot. The last two have media of their own, which
  // are looked up with the nested record as owner.
  json::object message = htmlMessage(
      R"("author":{"id":"7","username":"alice","avatar":"abc"},
         "attachments":[{"id":"1","filename":"p.png","size":1,"url":"https://files/p.png"}],
         "embeds":[{"type":"rich","title":"t","thumbnail":{"url":"https://thumbs/t.png"}}],
         "sticker_items":[{"id":"11","name":"Wave","format_type":1}],
         "reactions":[{"emoji":{"id":"55","name":"pepe"},"count":1}],
         "type":19,"message_reference":{"message_id":"900"},
         "referenced_message":{"id":"900","content":"x","author":{"id":"9","username":"bob","avatar":"def"}},
         "message_snapshots":[{"message":{"attachments":[{"id":"2","filename":"q.png","size":1,"url":"https://files/q.png"}]}}])");
  // Emoji of the answered message and of an embed's texts; a slash command's user and an invite.
  message["referenced_message"].as_object()["content"] = "x <:blob:77> 🎉";
  message["embeds"].as_array()[0].as_object()["description"] = "d <:e:66>";
  // A second message is needed because the reply line shows either an answered message or a slash
  // command, never both, and the first message already uses it for the answer.
  json::object command = htmlMessage(
      R"("type":20,"interaction":{"id":"5","name":"ping","user":{"id":"9","username":"bob","avatar":"fed"}},
         "invites":[{"code":"abc","guild":{"name":"G","iconUrl":"https://icons/g.png"},"channel":{"name":"c"}}])",
      "1002");
  // Must run before rendering: the markup only looks addresses up in the asset maps, and an
  // address without an entry is written as it came.
  localizeMessageAssets(message, context_);
  localizeMessageAssets(command, context_);
  std::string html = renderHtml({message, command}, context_);
  // One entry for each source that must be gone. "1f389.svg" is the image of the party emoji in
  // the answered text, named after its code point U+1F389.
  for (std::string_view url :
       {"https://files/p.png", "https://thumbs/t.png", "https://files/q.png", "/avatars/7/abc.png",
        "/avatars/9/def.png", "/stickers/11.png", "/emojis/55.png", "/emojis/77.png", "1f389.svg",
        "/emojis/66.png", "/avatars/9/fed.png", "https://icons/g.png"}) {
    // The number 20 below is the length of the attribute name with its equals sign and quotation
    // mark, so the address must start right after them. The count of 1 then rules out a second use
    // elsewhere, such as in an image source.
    size_t at = html.find(url);
    // Only the canonical-URL attribute of the thumbnail keeps the source.
    bool onlyCanonical = at != std::string::npos &&
                         html.rfind("data-canonical-url=\"", at) + 20 == at &&
                         countOf(html, url) == 1;
    EXPECT_TRUE(at == std::string::npos || onlyCanonical) << url << " in\n" << html;
  }
  // A lower bound, not an exact count, because one file can be referenced more than once: an
  // attached picture has both a link and an image.
  EXPECT_GE(countOf(html, "media/"), 14u) << html;
}

// The preview of the answered message shows its mentions as its own body would: its `mentions`
// list and the export's caches (roles, channels, members) resolve them.
TEST_F(HtmlMessageTest, ReplyPreviewResolvesMentions) {
  // The caches are keyed by the id as text. Each of these three records serves one mention in the
  // answered message, and user 9 is left to that message's own mentions list.
  context_.mentionedRoles["5"] = record(R"({"id":"5","name":"Mods","color":3447003})");
  context_.mentionedChannels["301"] = record(R"({"id":"301","type":0,"name":"rules"})");
  context_.membersCache["10"] = record(R"({"nick":"Ali","user":{"id":"10","username":"alice"}})");
  // The content is 35 characters long, below the preview's limit of 80, so no mention is cut off.
  // User 11 has no record in this test and stands for the unresolved case.
  json::object message = htmlMessage(
      R"("type":19,"message_reference":{"message_id":"900"},
         "referenced_message":{"id":"900","content":"<@9> <@10> <@&5> <#301> <#90> <@11>",
           "author":{"id":"9","username":"bob"},
           "mentions":[{"id":"9","username":"bob","global_name":"Bobby"}]})");
  std::string html = renderHtml({message}, context_);
  std::smatch preview;
  // The lazy group ends at the first closing span directly followed by a closing div. That is the
  // end of the reply link, because the answered message has no edited mark that would add another
  // span before the div.
  ASSERT_TRUE(std::regex_search(
      html, preview, std::regex(R"(<span class="chatlog__reply-link"[^>]*>(.*?)</span></div>)")))
      << html;
  std::vector<std::string> mentions;
  const std::regex mention(R"(<span class="chatlog__markdown-mention"[^>]*>([^<]*)</span>)");
  // A named copy is needed: the iterator and its matches point into this string and would dangle
  // on a temporary.
  std::string text = preview[1].str();
  for (std::sregex_iterator it(text.begin(), text.end(), mention), end; it != end; ++it) {
    mentions.push_back((*it)[1].str());
  }
  // The whole list is compared in order, so a mention that is missing, doubled or resolved by the
  // wrong source fails the test. User 10 shows the nickname from the member cache, not the user
  // name.
  EXPECT_EQ(mentions,
            (std::vector<std::string>{"@Bobby", "@Ali", "@Mods", "#rules", "#general", "@Unknown"}))
      << text;
}

TEST_F(HtmlMessageTest, HostileValuesAreEscaped) {
  // The backslashes are JSON escapes: this is a raw string put into JSON text, and the parsed
  // value holds plain quotation marks. It combines a script element, both kinds of quotation mark,
  // an image with a handler and a bare attribute, to cover text and attribute positions alike.
  const std::string evil =
      R"(<script>alert(1)</script>\"'><img src=x onerror=alert(2)> \" onmouseover=\"alert(3))";
  auto with = [&](const char* pattern) {
    std::string fields = pattern;
    // The search starts again from the beginning each time. It ends because the inserted text
    // doesn't contain the upper-case placeholder.
    for (size_t at = fields.find("EVIL"); at != std::string::npos; at = fields.find("EVIL")) {
      fields.replace(at, 4, evil);
    }
    return fields;
  };
  // Each shape puts the value into the fields of one part of the markup, so a failure points to
  // the writer concerned. A new part that writes values from a record needs a shape here.
  const char* shapes[] = {
      R"("author":{"id":"EVIL","username":"EVIL","global_name":"EVIL","discriminator":"EVIL"},"member":{"nick":"EVIL"},"content":"EVIL")",
      R"("type":7,"author":{"id":"EVIL","username":"EVIL"},"id":"EVIL")",
      R"("type":1,"mentions":[{"id":"1","username":"EVIL","global_name":"EVIL","discriminator":"EVIL"}])",
      R"("type":4,"content":"EVIL")",
      R"("type":46,"message_reference":{"message_id":"EVIL"},"embeds":[{"type":"poll_result","fields":[{"name":"poll_question_text","value":"EVIL"},{"name":"victor_answer_id","value":"1"},{"name":"victor_answer_text","value":"EVIL"},{"name":"victor_answer_emoji_name","value":"EVIL"},{"name":"victor_answer_emoji_id","value":"EVIL"}]}])",
      R"("type":19,"message_reference":{"message_id":"EVIL"},"referenced_message":{"id":"EVIL","content":"EVIL","author":{"id":"EVIL","username":"EVIL","avatar":"EVIL"},"member":{"nick":"EVIL"}})",
      R"("interaction":{"name":"EVIL","user":{"id":"EVIL","username":"EVIL","avatar":"EVIL"}})",
      R"("attachments":[{"filename":"EVIL.png","url":"https://x/EVIL","description":"EVIL","size":"EVIL"},{"filename":"SPOILER_EVIL","url":"https://x/EVIL"}])",
      R"("message_snapshots":[{"message":{"content":"EVIL","timestamp":"EVIL","attachments":[{"filename":"EVIL.mp4","url":"EVIL"}]}}])",
      R"("embeds":[{"type":"rich","url":"https://x/EVIL","title":"EVIL","description":"EVIL","timestamp":"EVIL",
          "author":{"name":"EVIL","url":"https://x/EVIL","icon_url":"https://x/EVIL"},"fields":[{"name":"EVIL","value":"EVIL"}],
          "thumbnail":{"url":"https://x/EVIL"},"image":{"url":"https://x/EVIL"},"footer":{"text":"EVIL","icon_url":"EVIL"}}])",
      R"("embeds":[{"type":"image","url":"https://x/EVIL"},{"type":"gifv","url":"https://x/EVIL","video":{"url":"EVIL"}},
                   {"type":"video","url":"https://www.youtube.com/watch?v=dQw4w9WgXcQ&EVIL","title":"EVIL","thumbnail":{"url":"EVIL"}}])",
      R"("sticker_items":[{"id":"EVIL","name":"EVIL","format_type":3}])",
      R"("reactions":[{"emoji":{"id":"EVIL","name":"EVIL"},"count":1},{"emoji":{"name":"EVIL"},"count":2}])",
      R"("components":[{"type":1,"components":[{"type":2,"label":"EVIL","emoji":{"id":"EVIL","name":"EVIL"}}]}])",
      R"("invites":[{"code":"EVIL","guild":{"name":"EVIL","iconUrl":"EVIL"},"channel":{"name":"EVIL","iconUrl":"EVIL"}}])",
      R"("poll":{"question":{"text":"EVIL"},"expiry":"EVIL","answers":[{"answer_id":1,"poll_media":{"text":"EVIL","emoji":{"id":"EVIL","name":"EVIL"}}}]})",
  };
  for (const char* shape : shapes) {
    std::string html = renderHtml({htmlMessage(with(shape))}, context_);
    // Shows that the value reached the output in escaped form. Without this, a part that wrote
    // nothing at all would pass the searches below.
    EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos) << shape << "\n" << html;
    // Each fragment would appear if the value ended its surroundings: an element in text, a closed
    // attribute, or a closed script string. An answered message without text would itself put a
    // tag right after the script call, so the reply shape has to give it content.
    for (std::string_view live : {"<script", "<img src=x", "\" onmouseover=\"alert", "'>", "')\"><",
                                  "scrollToMessage(event, '<"}) {
      EXPECT_EQ(html.find(live), std::string::npos) << live << " live in " << shape << "\n" << html;
    }
    // A message id inside the script of an attribute keeps only its digits.
    if (html.find("scrollToMessage") != std::string::npos) {
      // The id holds alert(1), alert(2) and alert(3) among other characters; its digits in order
      // are 1, 2 and 3, which leaves '123'.
      EXPECT_NE(html.find("scrollToMessage(event, '123')\""), std::string::npos) << html;
    }
  }
}

TEST_F(HtmlMessageTest, ScriptUrlsDoNotBecomeLinks) {
  // The variants cover a leading space and upper case, which a plain comparison of the prefix
  // would miss, and two further schemes that can carry active content.
  const char* urls[] = {"javascript:alert(1)", " JAVASCRIPT:alert(1)", "data:text/html,<b>x</b>",
                        "vbscript:msgbox"};
  for (const char* url : urls) {
    // The raw string needs its own delimiter because the markdown link ends in a parenthesis
    // followed by a quotation mark, which would close a plain one.
    std::string fields =
        R"~("attachments":[{"filename":"a.png","url":"URL"},{"filename":"b.txt","url":"URL"}],
        "embeds":[{"type":"rich","url":"URL","title":"t","author":{"name":"a","url":"URL","icon_url":"URL"},
                   "thumbnail":{"url":"URL"},"image":{"url":"URL"},"footer":{"text":"f","icon_url":"URL"}},
                  {"type":"image","url":"URL"},{"type":"video","url":"URL","video":{"url":"URL"}}],
        "content":"[x](URL)")~";
    // Ends because none of the addresses contains "URL" in upper case.
    for (size_t at = fields.find("URL"); at != std::string::npos; at = fields.find("URL")) {
      fields.replace(at, 3, url);
    }
    std::string html = renderHtml({htmlMessage(fields)}, context_);
    // Lower-casing changes bytes one for one, so a position found in this copy is also valid in
    // the original, which the failure message prints.
    std::string lower = html;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    for (std::string_view attribute : {"href=\"", "src=\"", "data-canonical-url=\""}) {
      for (size_t at = lower.find(attribute); at != std::string::npos;
           at = lower.find(attribute, at + 1)) {
        // Twelve characters are enough for the longest prefix tested, " javascript" with its 11.
        // The view starts at most at the end of the text, so taking it can't fail.
        std::string_view value = std::string_view(lower).substr(at + attribute.size(), 12);
        EXPECT_FALSE(value.starts_with("javascript") || value.starts_with(" javascript") ||
                     value.starts_with("data:text") || value.starts_with("vbscript"))
            << url << ": " << html.substr(at, 60);
      }
    }
    // The attachment must still be there with "#" as both link and source. This separates a
    // replaced address from an element that was dropped, which the loop above could not tell
    // apart.
    EXPECT_NE(html.find(R"(<a href="#"><img class="chatlog__attachment-media" src="#")"),
              std::string::npos)
        << html;
  }
}

}  // namespace
}  // namespace quillbox::formats
