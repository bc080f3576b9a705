// The window's page rules: which URIs are the UI's origin, which navigations load, open in the
// browser or are refused, and the script text that carries an event into the page.
#include "src/host/window_page.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <optional>
#include <string>

namespace quillbox::host {
namespace {

namespace json = boost::json;

// Pairs each URI with the path expected from it, or with none when it belongs to another origin.
TEST(WindowPage, AppPathOfAcceptsOnlyTheUiOrigin) {
  struct Case {
    const char* uri;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"quillbox://app/index.html", "/index.html"},
      {"QUILLBOX://APP/assets/index-x.js", "/assets/index-x.js"},
      {"quillbox://app/index.html?x=1#top", "/index.html"},
      {"quillbox://app", "/"},
      {"quillbox://app#top", "/"},
      {"quillbox://app/../etc/passwd", "/../etc/passwd"},  // refused by the asset lookup
      {"quillbox://app.evil/index.html", std::nullopt},
      {"quillbox://app:8080/index.html", std::nullopt},
      {"quillbox://app@evil/index.html", std::nullopt},
      {"quillbox://other/index.html", std::nullopt},
      {"quillbox:/app/index.html", std::nullopt},
      {"https://app/index.html", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(appPathOf(c.uri), c.path) << c.uri;
}

// Checks the verdict for combinations of address, new window and user gesture.
TEST(WindowPage, NavigationLoadsTheUiOpensFollowedHttpsLinksAndRefusesTheRest) {
  using V = NavigationVerdict;
  struct Case {
    const char* uri;
    bool newWindow;
    bool userGesture;
    V verdict;
  };
  // The same https link appears with and without a gesture, so the gesture alone changes its
  // verdict. A new window makes no difference to a followed https link, but it turns a page of the
  // UI from Load into Ignore. The schemes further down are tried mostly with a gesture, to show
  // that a click does not open them.
  const Case cases[] = {
      {"quillbox://app/index.html", false, false, V::Load},
      {"quillbox://app/index.html#settings", false, true, V::Load},
      {"quillbox://app/index.html", true, true, V::Ignore},  // never a second window
      {"https://discord.com/channels/1/2", false, true, V::OpenInBrowser},
      {"HTTPS://example.org", true, true, V::OpenInBrowser},
      {"https://discord.com/channels/1/2", false, false, V::Ignore},  // script-driven
      {"https://discord.com/", true, false, V::Ignore},               // window.open by script
      {"https:///path", false, true, V::Ignore},                      // no host
      {"http://127.0.0.1:9/", false, true, V::Ignore},
      {"file:///etc/passwd", false, true, V::Ignore},
      {"javascript:alert(1)", false, true, V::Ignore},
      {"data:text/html,<p>x", false, true, V::Ignore},
      {"about:blank", false, false, V::Ignore},
      {"mailto:someone@example.org", false, true, V::Ignore},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decideNavigation({c.uri, c.newWindow, c.userGesture}), c.verdict)
        << c.uri << " newWindow=" << c.newWindow << " gesture=" << c.userGesture;
  }
}

// Tests each literal twice: its exact characters, and the text it gives when read back.
TEST(WindowPage, ScriptStringLiteralsEscapeWhatWouldBreakOrEndThem) {
  struct Case {
    std::string text;
    std::string literal;
    std::string reads;  // what the literal reads as
  };
  // In the last row the byte C3 announces a two-byte sequence but a space follows, so it is
  // replaced by U+FFFD. It is the one row whose text does not come back unchanged, which is why
  // the expected reading has a field of its own. Chinese text and emoji stay as plain UTF-8.
  const Case cases[] = {
      {"plain", "\"plain\"", "plain"},
      {"a\"b\\c", "\"a\\\"b\\\\c\"", "a\"b\\c"},
      {"line\nend\r\t\x01", "\"line\\nend\\r\\t\\u0001\"", "line\nend\r\t\x01"},
      {"\xE2\x80\xA8 and \xE2\x80\xA9", "\"\\u2028 and \\u2029\"", "\xE2\x80\xA8 and \xE2\x80\xA9"},
      {"</script><!--", "\"</script><!--\"", "</script><!--"},
      {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"",
       "\xE4\xB8\xAD\xF0\x9F\x98\x80"},
      {"bad \xC3 byte", "\"bad \xEF\xBF\xBD byte\"", "bad \xEF\xBF\xBD byte"},
  };
  for (const Case& c : cases) {
    const std::string literal = scriptStringLiteral(c.text);
    EXPECT_EQ(literal, c.literal);
    // The literal is also valid JSON, so a JSON parser can read it back here without a script
    // engine.
    EXPECT_EQ(json::value_to<std::string>(json::parse(literal)), c.reads) << literal;
  }
}

// The label holds a quote, which shows both layers of escaping: JSON text writes a\"b, and quoting
// that text as a literal gives a\\\"b. The second check uses a name with a quote and a closing
// parenthesis, and a null payload, which arrives as the text "null".
TEST(WindowPage, EventScriptPassesTheNameAndThePayloadTextAsLiterals) {
  const json::value payload = json::parse(R"({"exportId":"e1","label":"a\"b","n":3})");
  const std::string script = eventScript("export-progress", payload);
  EXPECT_EQ(script,
            "window.__quillboxEvent && window.__quillboxEvent(\"export-progress\", "
            "\"{\\\"exportId\\\":\\\"e1\\\",\\\"label\\\":\\\"a\\\\\\\"b\\\",\\\"n\\\":3}\")");
  // A name cannot break out of its literal either.
  EXPECT_EQ(eventScript("x\"); evil(\"", nullptr),
            "window.__quillboxEvent && window.__quillboxEvent(\"x\\\"); evil(\\\"\", \"null\")");
}

}  // namespace
}  // namespace quillbox::host
