// Media URLs of a message handed to the asset resolver, each once in order.
#include "formats/asset_localization.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "formats/avatars.h"
#include "formats/emoji_images.h"
#include "formats/formats_test_support.h"
#include "formats/projection_helpers.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::record;
using testing::withCdn;

// Answers "local/{n}" for the n-th URL and records the URLs; throws for URLs containing "fail".
class RecordingResolver : public AssetResolver {
 public:
  std::string resolve(const std::string& url) override {
    if (url.find("fail") != std::string::npos) throw std::runtime_error("download failed");
    urls.push_back(url);
    return "local/" + std::to_string(urls.size());
  }
  std::vector<std::string> failedDownloads() const override { return {}; }
  std::vector<std::string> urls;
};

TEST(ProjectionAssets, EveryMediaUrlOnceInOrder) {
  ExportContext context = exampleContext();
  RecordingResolver resolver;
  context.resolveAssetUrl = &resolver;
  json::object message = record(R"({
    "author":{"id":"7","avatar":"av","discriminator":"0042"},
    "member":{"avatar":"srv"},
    "content":"<:pepe:123> hi",
    "attachments":[{"url":"https://cdn/a.png"},{"url":"https://cdn/a.png"},{"url":"https://fail/x"}],
    "sticker_items":[{"id":"9","format_type":1}],
    "embeds":[{"author":{"icon_url":"https://i/au"},"thumbnail":{"url":"https://i/t","proxy_url":"https://p/t"},
               "type":"poll_result","fields":[{"name":"victor_answer_emoji_name","value":"x"},
                                              {"name":"victor_answer_emoji_id","value":"44"}]}],
    "reactions":[{"emoji":{"id":"5","name":"w","animated":true},"count":1}],
    "poll":{"answers":[{"poll_media":{"emoji":{"name":"\ud83c\udf55"}}},{"poll_media":{"text":"no"}}]},
    "components":[{"type":1,"components":[{"type":2,"emoji":{"id":"66","name":"b"}},
                                          {"type":3,"emoji":{"id":"67","name":"menu"}}]}],
    "referenced_message":{"author":{"id":"8"},"attachments":[{"url":"https://cdn/a.png"}]},
    "message_snapshots":[{"message":{"attachments":[{"url":"https://cdn/f.png"}]}}]
  })");
  ProjectionHelpers().localizeAssets(message, context);

  std::vector<std::string> expected = {
      "{CDN}/guilds/81/users/7/avatars/srv.png?size=512",
      getDefaultAvatarUrl("7"),
      "https://cdn/a.png",
      "{CDN}/stickers/9.png",
      "https://i/au",
      "https://i/t",
      "https://p/t",
      "{CDN}/emojis/5.gif",
      "{CDN}/emojis/123.png",
      getTwemojiUrl("\U0001F355"),
      "{CDN}/emojis/44.png",
      "{CDN}/emojis/66.png",
      // the referenced message, with a fresh set of seen URLs
      getDefaultAvatarUrl("8"),
      "https://cdn/a.png",
      // the forwarded snapshot (no author: the default avatar of an empty id)
      getDefaultAvatarUrl(""),
      "https://cdn/f.png",
  };
  for (std::string& url : expected) url = withCdn(url);
  EXPECT_EQ(resolver.urls, expected);

  EXPECT_EQ(assetUrl(message, "https://cdn/a.png"), "local/3");
  EXPECT_EQ(assetUrl(message, "https://fail/x"), "https://fail/x");  // the throw left it unmapped
  EXPECT_EQ(assetUrl(message, ""), "");
  EXPECT_EQ(assetUrl(message.at("referenced_message").as_object(), "https://cdn/a.png"),
            "local/14");
  EXPECT_EQ(assetUrl(message.at("message_snapshots").at(0).at("message").as_object(),
                     "https://cdn/f.png"),
            "local/16");

  // Without a resolver nothing happens.
  json::object untouched = record(R"({"attachments":[{"url":"https://cdn/a.png"}]})");
  ProjectionHelpers().localizeAssets(untouched, exampleContext());
  EXPECT_FALSE(untouched.contains(kAssetMapKey));
}

// A reference in the asset map passes the URL screening like any URL that reaches markup.
TEST(AssetLocalization, ScreensTheReferencesOfTheAssetMap) {
  json::object message = record(R"json({"assetMap":{"https://cdn/a.png":"javascript:alert(1)",
                                                     "https://cdn/b.png":"media/b.png"}})json");
  EXPECT_EQ(assetUrl(message, "https://cdn/a.png"), "#");
  EXPECT_EQ(assetUrl(message, "https://cdn/b.png"), "media/b.png");
}

}  // namespace
}  // namespace quillbox::formats
