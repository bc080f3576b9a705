// Emoji image links, the emoji of a text and of a reaction.
#include "formats/emoji_images.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/formats_test_support.h"
#include "markdown/emoji_index.h"

namespace quillbox::formats {
namespace {

using testing::record;
using testing::withCdn;

TEST(ProjectionEmoji, TwemojiLinksDropTheVariationSelectorUnlessJoined) {
  // The heart is U+2764 followed by the selector U+FE0F. With no joiner in the sequence the
  // selector is left out of the file name, so only 2764 remains.
  EXPECT_TRUE(getTwemojiUrl("\u2764\uFE0F").ends_with("/2764.svg"));
  EXPECT_TRUE(getTwemojiUrl("\U0001F44D\U0001F3FD").ends_with("/1f44d-1f3fd.svg"));
  // Here the joiner U+200D is present, so fe0f has to stay in the name between 1f3f3 and 200d.
  EXPECT_TRUE(
      getTwemojiUrl("\U0001F3F3\uFE0F\u200D\U0001F308").ends_with("/1f3f3-fe0f-200d-1f308.svg"));
  EXPECT_EQ(emojiImageUrl("123", "pepe", true), withCdn("{CDN}/emojis/123.gif"));
  EXPECT_EQ(emojiImageUrl("123", "pepe", false), withCdn("{CDN}/emojis/123.png"));
}

TEST(ProjectionEmoji, InlineEmojisAreCustomThenStandardThenCodedAndUniqueByName) {
  std::string smile(markdown::emojiSequence("smile").value());
  auto found = extractInlineEmojis("<:pepe:123> \U0001F600 :smile: \U0001F600 <a:dance:456>");
  std::vector<std::string> names, codes;
  for (const EmojiRecord& emoji : found) {
    names.push_back(emoji.name);
    codes.push_back(emoji.code);
  }
  // The animated "dance" stands last in the text yet comes second here, because custom emojis are
  // listed ahead of standard ones. The repeated U+1F600 appears once.
  EXPECT_EQ(names, (std::vector<std::string>{"pepe", "dance", "\U0001F600", smile}));
  EXPECT_EQ(codes, (std::vector<std::string>{"pepe", "dance", "grinning", "smile"}));
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], (EmojiRecord{"123", "pepe", "pepe", false, withCdn("{CDN}/emojis/123.png")}));
  EXPECT_TRUE(found[1].isAnimated);
  EXPECT_EQ(found[2].imageUrl, getTwemojiUrl("\U0001F600"));

  // A coded emoji and its character count once; unknown short names and broken forms none.
  EXPECT_EQ(extractInlineEmojis("\U0001F600 :grinning:").size(), 1u);
  // The first form is an unknown short name, the second has no id, and the third has no closing
  // bracket right after its digits.
  EXPECT_TRUE(extractInlineEmojis(":not_an_emoji_name: <:zzq:> <:zzq:12 :").empty());
  EXPECT_TRUE(extractInlineEmojis("").empty());
  // The bytes FF and FE cannot occur in UTF-8, so malformed input has to give an empty list.
  EXPECT_TRUE(extractInlineEmojis("\xFF\xFE broken text").empty());
}

TEST(ProjectionEmoji, ReactionEmojiCodes) {
  EXPECT_EQ(reactionEmoji(record(R"({"id":null,"name":"😀"})")).code, "grinning");
  EXPECT_EQ(reactionEmoji(record(R"({"id":"5","name":"pepe","animated":true})")),
            (EmojiRecord{"5", "pepe", "pepe", true, withCdn("{CDN}/emojis/5.gif")}));
  // A name that is no known emoji serves as its own code.
  EXPECT_EQ(reactionEmoji(record(R"({"name":"zz"})")).code, "zz");
}

}  // namespace
}  // namespace quillbox::formats
