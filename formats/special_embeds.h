// Embeds that the HTML format shows as players of outside services: Spotify tracks, YouTube
// videos and Twitch clips. Hosts are matched as plain text anywhere in the embed's URL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/record_access.h"

namespace quillbox::formats {

inline constexpr std::string_view kSpotifyWebHost = "open.spotify.com";
inline constexpr std::string_view kSpotifyPlayerBase = "https://open.spotify.com";
inline constexpr std::string_view kYouTubeHost = "youtube.com";
inline constexpr std::string_view kYouTubeShortHost = "youtu.be";
inline constexpr std::string_view kYouTubeWatchBase = "https://www.youtube.com";
inline constexpr std::string_view kYouTubeImageBase = "https://i.ytimg.com";
inline constexpr std::string_view kTwitchClipHost = "clips.twitch.tv";
inline constexpr std::string_view kTwitchHost = "twitch.tv";
inline constexpr std::string_view kLoopbackHostName = "localhost";

struct SpotifyTrack {
  std::string trackId;
  std::string url;  // the embedded player
};

struct YouTubeVideo {
  std::string videoId;
  std::string url;  // the watch page
  std::string thumbnailUrl;
};

struct TwitchClip {
  std::string clipId;
  std::string url;  // the embedded player
};

// A Link embed whose URL has kSpotifyWebHost + "/track/{id}".
std::optional<SpotifyTrack> getSpotifyTrack(const json::object& embed);
// A Video embed whose URL names an eleven-character video id in one of YouTube's URL shapes.
std::optional<YouTubeVideo> getYouTubeVideo(const json::object& embed);
// A Video embed whose URL has kTwitchClipHost + "/{id}" or kTwitchHost + "/clip/{id}".
std::optional<TwitchClip> getTwitchClip(const json::object& embed);

}  // namespace quillbox::formats
