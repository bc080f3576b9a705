/*
 * Builds image links by formatting ids and hashes onto the CDN base address, without any request.
 * The file extension follows from the hash, and a user's avatar is picked by falling through from
 * the most specific image to the least.
 */
#include "engine/image_urls.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/api_client.h"
#include "engine/snowflake.h"

namespace quillbox {

std::string_view imageExtension(std::string_view hash) {
  return hash.starts_with("a_") ? "gif" : "png";
}

std::string defaultAvatarUrl(std::string_view userId) {
  auto id = parseSnowflake(userId);
  // Drops the low 22 bits before taking the remainder: 29360128 >> 22 is 7, and 7 % 6 gives image
  // 1.
  uint64_t index = id ? (*id >> 22) % 6 : 0;
  return fmt::format("{}/embed/avatars/{}.png", kCdnBase, index);
}

std::string userAvatarUrl(std::string_view userId, std::string_view avatarHash,
                          std::string_view guildId, std::string_view guildAvatarHash,
                          std::string_view discriminator) {
  if (!guildId.empty() && !guildAvatarHash.empty()) {
    return fmt::format("{}/guilds/{}/users/{}/avatars/{}.{}?size=512", kCdnBase, guildId, userId,
                       guildAvatarHash, imageExtension(guildAvatarHash));
  }
  if (!avatarHash.empty()) {
    return fmt::format("{}/avatars/{}/{}.{}?size=512", kCdnBase, userId, avatarHash,
                       imageExtension(avatarHash));
  }
  int64_t number = 0;
  auto [end, error] =
      std::from_chars(discriminator.data(), discriminator.data() + discriminator.size(), number);
  // The whole text must be a number other than zero, so "12a", "0" and "0000" all end in the empty
  // result.
  if (!discriminator.empty() && error == std::errc() &&
      end == discriminator.data() + discriminator.size() && number != 0) {
    // The second remainder keeps the index in 0 to 4 for negative numbers too: "0007" gives 2, and
    // "-3" gives -3, then 2.
    return fmt::format("{}/embed/avatars/{}.png", kCdnBase, ((number % 5) + 5) % 5);
  }
  return "";
}

std::string guildIconUrl(std::string_view guildId, std::string_view hash, int size) {
  return fmt::format("{}/icons/{}/{}.{}?size={}", kCdnBase, guildId, hash, imageExtension(hash),
                     size);
}

std::string groupIconUrl(std::string_view channelId, std::string_view hash, int size) {
  return fmt::format("{}/channel-icons/{}/{}.{}?size={}", kCdnBase, channelId, hash,
                     imageExtension(hash), size);
}

}  // namespace quillbox
