// Invite codes of a text and normalised invite records.
#include "formats/invites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/formats_test_support.h"
#include "formats/projection_helpers.h"

namespace quillbox::formats {
namespace {

using testing::record;
using testing::withCdn;

// A code counts only when its link is whole: a further path segment as in abc/def, a hyphen as in
// a-b and a closing parenthesis each give no code, while one trailing slash is allowed, as xyz/
// shows. The ideographic space U+3000 ends a link just as a blank does.
TEST(ProjectionInvites, CodesOfWholeInviteLinks) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"join https://discord.gg/abc and https://discord.gg/abc.", {"abc"}},
      {"https://discord.gg/abc/def", {}},
      {"http://discord.gg/xyz/ then https://discord.gg/Q_1", {"xyz", "Q_1"}},
      {"https://discord.gg/a-b", {}},
      {"see (https://discord.gg/abc)", {}},
      {"https://discord.gg/ok\u3000https://discord.gg/two", {"ok", "two"}},
      {"no links at all", {}},
  };
  for (const auto& [content, codes] : cases) {
    EXPECT_EQ(extractInviteCodes(content), codes) << content;
  }
}

TEST(ProjectionInvites, NormalisedRecords) {
  // The icon hash a_1 becomes a .gif and ff a .png, and channel type 3 comes out as isDirect.
  // Boost.JSON compares objects without regard to member order, so these checks fix the members
  // and their values but not their sequence.
  json::object invite = normalizeInvite(record(R"({"guild":{"id":"5","name":"G","icon":"a_1"},
                 "channel":{"id":"6","name":"group","type":3,"icon":"ff"}})"),
                                        "abc");
  EXPECT_EQ(invite, record(withCdn(R"({"code":"abc",
      "guild":{"id":"5","name":"G","iconUrl":"{CDN}/icons/5/a_1.gif?size=512"},
      "channel":{"id":"6","name":"group","isDirect":true,
                 "iconUrl":"{CDN}/channel-icons/6/ff.png?size=512"}})")));
  EXPECT_EQ(normalizeInvite(record("{}"), "x"),
            record(R"({"code":"x","guild":{"id":"0","name":"Direct Messages","iconUrl":""},
                       "channel":null})"));
  EXPECT_EQ(ProjectionHelpers().inviteCodes("https://discord.gg/abc"),
            std::vector<std::string>{"abc"});
}

}  // namespace
}  // namespace quillbox::formats
