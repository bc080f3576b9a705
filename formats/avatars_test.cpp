// Avatar links: server, global, legacy and default.
#include "formats/avatars.h"

#include <gtest/gtest.h>

#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

using testing::withCdn;

TEST(ProjectionAvatars, ServerGlobalLegacyAndDefault) {
  // The "a_" prefix of the hash selects .gif; a hash without it gives .png.
  EXPECT_EQ(getUserAvatarUrl("7", "a_1b2c"), withCdn("{CDN}/avatars/7/a_1b2c.gif?size=512"));
  EXPECT_EQ(getUserAvatarUrl("7", "1b2c"), withCdn("{CDN}/avatars/7/1b2c.png?size=512"));
  // Both hashes are given, and the server's wins.
  EXPECT_EQ(getUserAvatarUrl("7", "1b2c", "81", "ff"),
            withCdn("{CDN}/guilds/81/users/7/avatars/ff.png?size=512"));
  // 42 mod 5 is 2; the leading zeros do not matter.
  EXPECT_EQ(getUserAvatarUrl("7", "", "", "", "0042"), withCdn("{CDN}/embed/avatars/2.png"));
  // Discriminator 0 has no legacy image, so the result is no link at all, not image 0.
  EXPECT_EQ(getUserAvatarUrl("7", "", "", "", "0"), std::nullopt);
  // (id >> 22) mod 6: 5 << 22 gives 5.
  EXPECT_EQ(getDefaultAvatarUrl(std::to_string(5ull << 22)), withCdn("{CDN}/embed/avatars/5.png"));
  EXPECT_EQ(getDefaultAvatarUrl("not-an-id"), withCdn("{CDN}/embed/avatars/0.png"));
}

}  // namespace
}  // namespace quillbox::formats
