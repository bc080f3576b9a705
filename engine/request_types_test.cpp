/*
 * Checks that the names of the four request enums read back to the same values and that near
 * misses are refused. One template does the work for each enum, taking its two conversion
 * functions as pointers; a few literal names are then checked on their own.
 */
#include "engine/request_types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace quillbox {
namespace {

// Every value reads back from its own name; other spellings (case, blanks, the other tables'
// names) are refused rather than silently taken as a default.
template <typename Enum>
void expectNamesRoundTrip(std::initializer_list<Enum> values,
                          std::optional<Enum> (*fromName)(std::string_view),
                          std::string_view (*nameOf)(Enum),
                          std::initializer_list<std::string_view> refused) {
  for (Enum value : values) {
    EXPECT_EQ(fromName(nameOf(value)), value) << nameOf(value);
  }
  for (std::string_view text : refused) {
    // The quotes in the message make an empty text or a leading blank visible.
    EXPECT_EQ(fromName(text), std::nullopt) << "'" << text << "'";
  }
}

TEST(RequestTypes, NamesReadBackAndNothingElseIsTaken) {
  expectNamesRoundTrip(
      {ScopeKind::Channels, ScopeKind::Guild, ScopeKind::All, ScopeKind::DirectMessages},
      scopeKindFromName, scopeKindName, {"", "Guild", "dms", " all"});
  // "all" is a scope name and differs from "All" just in case, so it must not be read as a thread
  // choice.
  expectNamesRoundTrip({ThreadInclusion::None, ThreadInclusion::Active, ThreadInclusion::All},
                       threadInclusionFromName, threadInclusionName,
                       {"", "none", "all", "Archived"});
  expectNamesRoundTrip({RateLimitMode::Optimal, RateLimitMode::Burst, RateLimitMode::Disabled},
                       rateLimitModeFromName, rateLimitModeName, {"", "burst", "Off"});
  expectNamesRoundTrip({TokenKind::User, TokenKind::Bot}, tokenKindFromName, tokenKindName,
                       {"", "Bot", "User"});
  // The round trip would pass even with a table in the wrong order, since both directions use the
  // same index. These literals tie names to their values.
  EXPECT_EQ(scopeKindName(ScopeKind::DirectMessages), "dm");
  EXPECT_EQ(tokenKindName(TokenKind::Bot), "bot");
  EXPECT_EQ(rateLimitModeName(RateLimitMode::Burst), "Burst");
}

}  // namespace
}  // namespace quillbox
