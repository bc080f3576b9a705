/*
 * Renders short markdown strings through the two public entry points and compares the whole
 * output. The resolvers are lambdas that know some ids and refuse others, so user, channel and
 * role mentions are each seen both resolved and with their fallback word. Both tests ask for UTC,
 * since the expected times must not follow the host's zone.
 */
#include <gtest/gtest.h>

#include <string>

#include "markdown/markdown_renderer.h"

namespace quillbox::markdown {
namespace {

TEST(MarkdownPlainText, LeavesMarkupAndResolvesMentions) {
  RenderOptions options;
  options.utcNormalization = true;
  options.resolveUser = [](std::string_view id) -> std::optional<ResolvedUser> {
    if (id != "1") return std::nullopt;
    return ResolvedUser{"Nick", "user"};
  };
  options.resolveChannel = [](std::string_view id) -> std::optional<ResolvedChannel> {
    if (id == "3") return std::nullopt;
    // Id 3 is the one refusal; id 9 is a voice channel and any other id, such as 8, is not.
    return ResolvedChannel{"room", id == "9"};
  };
  options.resolveRole = [](std::string_view id) -> std::optional<ResolvedRole> {
    if (id != "5") return std::nullopt;
    return ResolvedRole{"Mods", "1, 2, 3"};
  };
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"**bold** > quote & <b>", "**bold** > quote & <b>"},
      {"> quote\n:grinning: \xF0\x9F\x98\x80", "> quote\n:grinning: \xF0\x9F\x98\x80"},
      {"<:pepe:1> <a:dance:2>", ":pepe: :dance:"},
      {"<@1> <@2> @everyone @here", "@Nick @Unknown @everyone @here"},
      {"<#8> <#9> <#3>", "#room #room [voice] #deleted-channel"},
      {"<@&5> <@&6>", "@Mods @deleted-role"},
      {"<t:0:D> <t:1:q> <t:0>",
       "January 1, 1970 Invalid date 1/1/70, 12:00\xE2\x80\xAF"
       "AM"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(renderMarkdownToPlainText(c.text, options), c.expected) << c.text;
  }
}

TEST(MarkdownPlainText, LocaleWrapperSetsTheLocale) {
  RenderOptions options;
  options.utcNormalization = true;
  options.locale = "en-US";
  EXPECT_EQ(formatMarkdownPlainText("<t:0:d>", "de-DE", options), "01.01.70");
  // The underscore makes the tag malformed, so the ISO form comes out in place of a locale style.
  EXPECT_EQ(formatMarkdownPlainText("<t:0:d>", "en_US", options), "1970-01-01T00:00:00.000Z");
}

}  // namespace
}  // namespace quillbox::markdown
