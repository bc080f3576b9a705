// Embeds as the formats show them: the merge of multi-image posts (normalizeEmbeds), the embed
// kind, and the image list of an embed.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "formats/record_access.h"

namespace quillbox::formats {

// Twitter's web host: posts of it with several images arrive as one embed per image.
inline constexpr std::string_view kTwitterHost = "twitter.com";

// The embeds of a message after normalisation. `items` point into the message's own embeds, or
// into merged copies that this object owns; keep the object and the message alive while reading.
// Not copyable (the pointers would dangle), movable.
class NormalizedEmbeds {
 public:
  NormalizedEmbeds() = default;
  NormalizedEmbeds(const NormalizedEmbeds&) = delete;
  NormalizedEmbeds& operator=(const NormalizedEmbeds&) = delete;
  NormalizedEmbeds(NormalizedEmbeds&&) = default;
  NormalizedEmbeds& operator=(NormalizedEmbeds&&) = default;

  std::vector<const json::object*> items;

 private:
  friend NormalizedEmbeds normalizeEmbeds(const json::array& embeds);
  std::deque<json::object> merged_;
};

// A list of fewer than two embeds unchanged. Otherwise every embed whose `url` contains, in lower
// case, "://" + kTwitterHost + "/" absorbs the run of embeds right after it that have the same
// `url`, no `timestamp`, `author`, `fields`, `footer` or non-zero `color`, a blank description and
// an `image`: it becomes a copy with `images` = its own image and the run's images, and `image` =
// the first of them. Entries of `embeds` that are not objects are left out.
NormalizedEmbeds normalizeEmbeds(const json::array& embeds);

enum class EmbedKind { Rich, Image, Video, Gifv, Link, PollResult };

// By `type` with its first "_" removed, in lower case: "rich", "image", "video", "gifv", "link",
// "pollresult"; anything else, and a missing or empty type, is Rich.
EmbedKind getEmbedKind(const json::object& embed);

// "Rich", "Image", "Video", "Gifv", "Link" or "PollResult".
std::string_view embedKindName(EmbedKind kind);

// The embed's `images` when it has them, else its single `image`, else none.
std::vector<const json::object*> embedImages(const json::object& embed);

}  // namespace quillbox::formats
