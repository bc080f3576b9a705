#include "formats/special_embeds.h"

#include "formats/embeds.h"
#include "text/ascii.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

// The embed's `url` when it is a non-blank string.
std::optional<std::string_view> embedUrl(const json::object& embed) {
  std::string_view url = textOf(embed, "url");
  if (isBlank(url)) return std::nullopt;
  return url;
}

// The text after the first occurrence of `prefix` up to the first "?", "&", "/" or the end;
// none when `prefix` does not occur or the text is blank.
std::optional<std::string> segmentAfter(std::string_view url, std::string_view prefix) {
  size_t at = url.find(prefix);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = url.substr(at + prefix.size());
  std::string_view id = rest.substr(0, rest.find_first_of("?&/"));
  if (isBlank(id)) return std::nullopt;
  return std::string(id);
}

bool isVideoIdCharacter(char c) {
  return isAsciiWordCharacter(c) || c == '-';
}

// Eleven id characters at the start of `text`.
std::optional<std::string> videoIdAt(std::string_view text) {
  if (text.size() < 11) return std::nullopt;
  for (size_t i = 0; i < 11; ++i) {
    if (!isVideoIdCharacter(text[i])) return std::nullopt;
  }
  return std::string(text.substr(0, 11));
}

// The first match of `prefix` followed by an id, anywhere in `url`.
std::optional<std::string> videoIdAfter(std::string_view url, std::string_view prefix) {
  for (size_t at = url.find(prefix); at != std::string_view::npos; at = url.find(prefix, at + 1)) {
    if (auto id = videoIdAt(url.substr(at + prefix.size()))) return id;
  }
  return std::nullopt;
}

// host/watch? + (any query text on the line ending in "&")? + v={id}: the greedy query text
// takes the last "&" after which "v=" and an id follow.
std::optional<std::string> watchVideoId(std::string_view url) {
  std::string prefix = std::string(kYouTubeHost) + "/watch?";
  for (size_t at = url.find(prefix); at != std::string_view::npos; at = url.find(prefix, at + 1)) {
    std::string_view query = url.substr(at + prefix.size());
    std::string_view line = query.substr(0, query.find_first_of("\r\n"));
    for (size_t amp = line.rfind('&'); amp != std::string_view::npos;
         amp = amp == 0 ? std::string_view::npos : line.rfind('&', amp - 1)) {
      std::string_view after = query.substr(amp + 1);
      if (after.starts_with("v=")) {
        if (auto id = videoIdAt(after.substr(2))) return id;
      }
    }
    if (query.starts_with("v=")) {
      if (auto id = videoIdAt(query.substr(2))) return id;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<SpotifyTrack> getSpotifyTrack(const json::object& embed) {
  auto url = embedUrl(embed);
  if (!url || getEmbedKind(embed) != EmbedKind::Link) return std::nullopt;
  auto id = segmentAfter(*url, std::string(kSpotifyWebHost) + "/track/");
  if (!id) return std::nullopt;
  SpotifyTrack track;
  track.url = std::string(kSpotifyPlayerBase) + "/embed/track/" + *id;
  track.trackId = std::move(*id);
  return track;
}

std::optional<YouTubeVideo> getYouTubeVideo(const json::object& embed) {
  auto url = embedUrl(embed);
  if (!url || getEmbedKind(embed) != EmbedKind::Video) return std::nullopt;
  std::string host(kYouTubeHost);
  std::optional<std::string> id = watchVideoId(*url);
  if (!id) id = videoIdAfter(*url, std::string(kYouTubeShortHost) + "/");
  if (!id) id = videoIdAfter(*url, host + "/embed/");
  if (!id) id = videoIdAfter(*url, host + "/shorts/");
  if (!id) id = videoIdAfter(*url, host + "/live/");
  if (!id) return std::nullopt;
  YouTubeVideo video;
  video.url = std::string(kYouTubeWatchBase) + "/watch?v=" + *id;
  video.thumbnailUrl = std::string(kYouTubeImageBase) + "/vi/" + *id + "/hqdefault.jpg";
  video.videoId = std::move(*id);
  return video;
}

std::optional<TwitchClip> getTwitchClip(const json::object& embed) {
  auto url = embedUrl(embed);
  if (!url || getEmbedKind(embed) != EmbedKind::Video) return std::nullopt;
  std::optional<std::string> id = segmentAfter(*url, std::string(kTwitchClipHost) + "/");
  if (!id) id = segmentAfter(*url, std::string(kTwitchHost) + "/clip/");
  if (!id) return std::nullopt;
  TwitchClip clip;
  clip.url = "https://" + std::string(kTwitchClipHost) + "/embed?clip=" + *id +
             "&parent=" + std::string(kLoopbackHostName);
  clip.clipId = std::move(*id);
  return clip;
}

}  // namespace quillbox::formats
