// Players of outside services: Spotify, YouTube and Twitch.
#include "formats/special_embeds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

using testing::record;

TEST(ProjectionSpecialEmbeds, PlayersOfOutsideServices) {
  // The id ends at "?", so "si=x" must not reach the player URL.
  auto spotify = getSpotifyTrack(record(
      R"({"type":"link","url":"https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC?si=x"})"));
  ASSERT_TRUE(spotify);
  EXPECT_EQ(spotify->url, "https://open.spotify.com/embed/track/4uLU6hMCjMI75M1A2tKUQC");
  // The track URL would match; the video kind alone makes this fail.
  EXPECT_FALSE(
      getSpotifyTrack(record(R"({"type":"video","url":"https://open.spotify.com/track/x"})")));

  // One row per URL shape, plus a crowded query. There the search starts at the last "&", finds
  // "x=y", and steps back to "&v=" for the id.
  const std::pair<const char*, const char*> youtube[] = {
      {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
      {"https://www.youtube.com/watch?feature=share&t=1&v=dQw4w9WgXcQ&x=y", "dQw4w9WgXcQ"},
      {"https://youtu.be/dQw4w9WgXcQ?t=5", "dQw4w9WgXcQ"},
      {"https://youtube.com/shorts/abcdefghijk", "abcdefghijk"},
      {"https://youtube.com/embed/abc-efg_ijk", "abc-efg_ijk"},
      {"https://youtube.com/live/abcdefghijk", "abcdefghijk"},
      {"https://youtube.com/watch?v=short", nullptr},
  };
  // A null id marks a URL that must give no video: "short" has five characters where eleven are
  // needed.
  for (const auto& [url, id] : youtube) {
    auto video = getYouTubeVideo(record(fmt::format(R"({{"type":"video","url":"{}"}})", url)));
    if (id == nullptr) {
      EXPECT_FALSE(video) << url;
      continue;
    }
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(video) << url;
    EXPECT_EQ(video->url, std::string("https://www.youtube.com/watch?v=") + id);
    EXPECT_EQ(video->thumbnailUrl, std::string("https://i.ytimg.com/vi/") + id + "/hqdefault.jpg");
  }

  auto clip =
      getTwitchClip(record(R"({"type":"video","url":"https://clips.twitch.tv/Fancy?x=1"})"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->url, "https://clips.twitch.tv/embed?clip=Fancy&parent=localhost");
  // Without the clips host the "/clip/" shape is tried, and the trailing "/" ends the id at "Abc".
  auto mainHost =
      getTwitchClip(record(R"({"type":"video","url":"https://www.twitch.tv/clip/Abc/"})"));
  // The default clip turns a failed match into a plain mismatch against "".
  EXPECT_EQ(mainHost.value_or(TwitchClip{}).clipId, "Abc");
  EXPECT_FALSE(getTwitchClip(record(R"({"type":"video","url":" "})")));
}

}  // namespace
}  // namespace quillbox::formats
