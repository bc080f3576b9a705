// Embeds: kinds, and multi-image posts merged into one.
#include "formats/embeds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/formats_test_support.h"
#include "formats/record_access.h"

namespace quillbox::formats {
namespace {

using testing::record;

TEST(ProjectionEmbeds, MultiImagePostsMerge) {
  // The capital T shows that the host is matched without regard to case, while the second embed
  // repeats the url exactly, as a continuation must.
  const char* post = R"({"url":"https://Twitter.com/a/status/1","description":"text",
                         "image":{"url":"https://i/1.png"}})";
  const char* imageOnly =
      R"({"url":"https://Twitter.com/a/status/1","image":{"url":"https://i/2.png"}})";
  struct Case {
    const char* name;
    std::string embeds;
    std::vector<size_t> imageCounts;  // per resulting embed, 0 for one without "images"
  };
  // Counts include the post's own picture, so a post with two image-only embeds gives a single
  // entry of 3. In the {0, 0} cases one condition alone stops the merge: an image that is an empty
  // object still counts as an image, so only the url, the description, the colour or the host
  // stands in the way. In the last case the run starts at index 1, after an unrelated embed.
  // Doubled braces are fmt's escape for single ones in the JSON.
  const Case cases[] = {
      {"single embed untouched", fmt::format("[{}]", post), {0}},
      {"post and one image", fmt::format("[{},{}]", post, imageOnly), {2}},
      {"post and two images", fmt::format("[{},{},{}]", post, imageOnly, imageOnly), {3}},
      {"different URL",
       fmt::format(R"([{},{{"url":"https://twitter.com/b","image":{{}}}}])", post),
       {0, 0}},
      {"image with a description",
       fmt::format(R"([{},{{"url":"https://Twitter.com/a/status/1","description":"x",
                    "image":{{"url":"https://i/2.png"}}}}])",
                   post),
       {0, 0}},
      {"image with a colour",
       fmt::format(R"([{},{{"url":"https://Twitter.com/a/status/1","color":5,"image":{{}}}}])",
                   post),
       {0, 0}},
      {"not a twitter post",
       R"([{"url":"https://x.test/1","image":{}},{"url":"https://x.test/1","image":{}}])",
       {0, 0}},
      {"image run after another embed",
       fmt::format(R"([{{"title":"t"}},{},{}])", post, imageOnly),
       {0, 2}},
  };
  for (const Case& c : cases) {
    // The parsed value has to outlive the loop below, because unmerged items point into it.
    json::value embeds = json::parse(c.embeds);
    NormalizedEmbeds normalized = normalizeEmbeds(embeds.as_array());
    std::vector<size_t> counts;
    for (const json::object* embed : normalized.items) {
      counts.push_back(embed->contains("images") ? embed->at("images").as_array().size() : 0);
    }
    EXPECT_EQ(counts, c.imageCounts) << c.name;
  }

  // Looks inside one merge: the images keep the order of the embeds, "image" is the first of them,
  // and the description survives because the merged embed starts as a copy of the post.
  json::value pair = json::parse(fmt::format("[{},{}]", post, imageOnly));
  NormalizedEmbeds merged = normalizeEmbeds(pair.as_array());
  ASSERT_EQ(merged.items.size(), 1u);
  std::vector<std::string> urls;
  for (const json::object* image : embedImages(*merged.items[0])) {
    urls.emplace_back(textOf(image, "url"));
  }
  EXPECT_EQ(urls, (std::vector<std::string>{"https://i/1.png", "https://i/2.png"}));
  EXPECT_EQ(textOf(objectOf(*merged.items[0], "image"), "url"), "https://i/1.png");
  EXPECT_EQ(textOf(*merged.items[0], "description"), "text");
}

TEST(ProjectionEmbeds, Kinds) {
  // A type that is not a string, such as 7, is treated like a missing one, and upper case makes no
  // difference.
  const std::pair<const char*, EmbedKind> cases[] = {
      {R"({"type":"poll_result"})", EmbedKind::PollResult},
      {R"({"type":"article"})", EmbedKind::Rich},
      {R"({})", EmbedKind::Rich},
      {R"({"type":""})", EmbedKind::Rich},
      {R"({"type":7})", EmbedKind::Rich},
      {R"({"type":"GIFV"})", EmbedKind::Gifv},
      {R"({"type":"image"})", EmbedKind::Image},
      {R"({"type":"video"})", EmbedKind::Video},
      {R"({"type":"link"})", EmbedKind::Link},
      {R"({"type":"poll__result"})", EmbedKind::Rich},  // only the first "_" goes
  };
  for (const auto& [embed, kind] : cases) {
    // Comparing names instead of enum values makes a failure readable and runs embedKindName as
    // well.
    EXPECT_EQ(embedKindName(getEmbedKind(record(embed))), embedKindName(kind)) << embed;
  }
}

}  // namespace
}  // namespace quillbox::formats
