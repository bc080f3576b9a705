// Synthetic channels: realistic chat messages computed from their index, deterministic, with no
// storage per message. Also the synthetic media they point at (attachments, thumbnails, avatars,
// custom emoji), whose bytes are computed from the id in the URL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fake-service/fake_service.h"

namespace quillbox::fake {

// The roles every server holding a synthetic channel gets (ids, names, colours, positions); the
// synthetic members carry some of them and messages mention them.
std::string syntheticRolesJsonItems();  // comma-separated role records, no brackets

// Bytes of a synthetic file whose URL names `id` and the file `name` (the extension picks the
// kind: .png/.gif/.webp give a real PNG image, .txt text, others other bytes). A few KB, always
// the same for the same id and kind.
std::string syntheticFileBytes(uint64_t id, std::string_view name);
std::string syntheticContentType(std::string_view name);
// Whether `id` is one of the synthetic custom emoji.
bool isSyntheticEmojiId(uint64_t id);

class SyntheticSource {
 public:
  // `stepMs` below 1 is taken as 1 and `startMs` before the service epoch as the epoch.
  explicit SyntheticSource(SyntheticChannel options);

  const std::string& channelId() const { return options_.channelId; }
  const std::string& guildId() const { return options_.guildId; }
  int64_t count() const { return options_.count; }

  // Message ids grow with the index: the time part is startMs + index * stepMs, the low bits
  // carry the index modulo 4096.
  uint64_t idAt(int64_t index) const;
  // First index whose id is greater than `id` (count() when none).
  int64_t firstAfter(uint64_t id) const;
  // First index whose id is not less than `id` (count() when none).
  int64_t firstNotBefore(uint64_t id) const;
  std::optional<int64_t> indexOf(uint64_t id) const;

  // Appends the messages of indices [from, to) as a JSON list, newest first.
  void appendPage(std::string& out, int64_t from, int64_t to) const;
  // The channel record (type 0 in a server, type 1 with a recipient otherwise).
  std::string channelRecord() const;
  // The guild member record of a synthetic author, none for other users.
  std::optional<std::string> memberRecord(std::string_view userId) const;
  bool hasAvatar(std::string_view userId) const;

  enum class ReactionLookup { Found, UnknownMessage, UnknownEmoji };
  // Users who reacted with `emoji` (the name of a standard emoji, name:id of a custom one) to
  // message `messageId`, at most `limit`, as a JSON list in `out`.
  ReactionLookup reactionUsers(uint64_t messageId, std::string_view emoji, int limit,
                               std::string& out) const;

 private:
  struct Author {
    std::string id;
    std::string avatar;      // hash or ""
    std::string json;        // user record
    std::string memberJson;  // member record without user
  };
  struct Plan;

  Plan plan(int64_t index) const;
  void appendMessage(std::string& out, int64_t index, bool withReference) const;
  size_t authorCount() const;

  SyntheticChannel options_;
  uint64_t seed_;
  std::vector<Author> authors_;
  std::string guildField_;  // ,"guild_id":"..." or ""
};

}  // namespace quillbox::fake
