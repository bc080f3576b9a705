/*
 * Prepares a message's embeds for rendering: joins the embeds over which a post spreads its
 * images, tells the kind of an embed and lists its images. normalizeEmbeds makes one forward pass,
 * in which isTwitterPost picks the embeds that may start a run and isImageOnlyContinuation decides
 * how far the run reaches. A merged embed carries its pictures under "images", the key that
 * embedImages reads before "image", so the two functions must agree on it.
 */
#include "formats/embeds.h"

#include <string>

#include "text/ascii.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

bool isTwitterPost(std::string_view url) {
  const std::string lower = asciiLowerCase(url);
  std::string needle = "://";
  needle += kTwitterHost;
  needle += '/';
  return lower.find(needle) != std::string::npos;
}

// A JSON null counts as absent, the same as a missing key.
bool isPresent(const json::object& embed, std::string_view key) {
  const json::value* value = embed.if_contains(key);
  return value != nullptr && !value->is_null();
}

// An embed that carries nothing but one more image of the post at `url`.
bool isImageOnlyContinuation(const json::object& embed, std::string_view url) {
  const json::value* ownUrl = embed.if_contains("url");
  // This comparison is exact, letter case included, unlike the host check in isTwitterPost.
  if (ownUrl == nullptr || !ownUrl->is_string() || ownUrl->get_string() != url) return false;
  if (isPresent(embed, "timestamp") || isPresent(embed, "author") || isPresent(embed, "footer")) {
    return false;
  }
  if (integerOf(&embed, "color").value_or(0) != 0) return false;
  if (!isBlank(textOf(embed, "description"))) return false;
  if (!listOf(embed, "fields").empty()) return false;
  // normalizeEmbeds relies on this last condition: it reads "image" of each embed in the run with
  // at(), which throws when the key is missing.
  return objectOf(embed, "image") != nullptr;
}

}  // namespace

NormalizedEmbeds normalizeEmbeds(const json::array& embeds) {
  NormalizedEmbeds result;
  result.items.reserve(embeds.size());
  if (embeds.size() < 2) {
    for (const json::value& embed : embeds) {
      if (embed.is_object()) result.items.push_back(&embed.get_object());
    }
    return result;
  }
  for (size_t i = 0; i < embeds.size(); ++i) {
    if (!embeds[i].is_object()) continue;
    const json::object& embed = embeds[i].get_object();
    const json::value* url = embed.if_contains("url");
    if (url == nullptr || !url->is_string() || !isTwitterPost(url->get_string())) {
      result.items.push_back(&embed);
      continue;
    }
    // `end` is one past the run. Candidates are compared with the url of embed i, not with that of
    // their neighbour.
    size_t end = i + 1;
    while (end < embeds.size() && embeds[end].is_object() &&
           isImageOnlyContinuation(embeds[end].get_object(), url->get_string())) {
      ++end;
    }
    if (end == i + 1) {
      result.items.push_back(&embed);
      continue;
    }
    // A deque keeps its elements in place when it grows at the end, so the pointers already in
    // `items` survive later merges; a vector could move its elements and leave them dangling.
    json::object& merged = result.merged_.emplace_back(embed);
    json::array images;
    if (const json::object* image = objectOf(embed, "image")) images.push_back(*image);
    for (size_t k = i + 1; k < end; ++k) images.push_back(embeds[k].get_object().at("image"));
    // The list cannot be empty here, as the run has at least one continuation with an image. If
    // the post has no image of its own, the first one of the run takes that role. The copy must be
    // made before the list is moved away below.
    merged["image"] = images.front();
    merged["images"] = std::move(images);
    result.items.push_back(&merged);
    // The loop's own increment then lands on `end`: for a run over 0 to 2, `end` is 3, i becomes 2
    // and the next embed looked at is 3.
    i = end - 1;
  }
  return result;
}

EmbedKind getEmbedKind(const json::object& embed) {
  std::string type = asciiLowerCase(textOf(embed, "type"));
  if (type.empty()) return EmbedKind::Rich;
  if (size_t underscore = type.find('_'); underscore != std::string::npos)
    type.erase(underscore, 1);
  if (type == "image") return EmbedKind::Image;
  if (type == "video") return EmbedKind::Video;
  if (type == "gifv") return EmbedKind::Gifv;
  if (type == "link") return EmbedKind::Link;
  if (type == "pollresult") return EmbedKind::PollResult;
  return EmbedKind::Rich;
}

std::string_view embedKindName(EmbedKind kind) {
  switch (kind) {
    case EmbedKind::Image:
      return "Image";
    case EmbedKind::Video:
      return "Video";
    case EmbedKind::Gifv:
      return "Gifv";
    case EmbedKind::Link:
      return "Link";
    case EmbedKind::PollResult:
      return "PollResult";
    // With no default label, a compiler can warn when a new kind lacks its case.
    case EmbedKind::Rich:
      break;
  }
  return "Rich";
}

std::vector<const json::object*> embedImages(const json::object& embed) {
  std::vector<const json::object*> images;
  // An "images" array decides alone: when it is empty or holds no objects the result is empty, and
  // "image" is not consulted.
  if (const json::value* list = embed.if_contains("images"); list != nullptr && list->is_array()) {
    for (const json::value& image : list->get_array()) {
      if (image.is_object()) images.push_back(&image.get_object());
    }
    return images;
  }
  if (const json::object* image = objectOf(embed, "image")) images.push_back(image);
  return images;
}

}  // namespace quillbox::formats
