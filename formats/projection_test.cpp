// The helpers of the message projection: names, avatars, emoji, embeds, polls, special embeds,
// attachments, fallback sentences, invites, URL screening, mention resolvers, asset localisation
// and the filterable view.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "formats/asset_localization.h"
#include "formats/attachments.h"
#include "formats/avatars.h"
#include "formats/embeds.h"
#include "formats/emoji_images.h"
#include "formats/filterable_message.h"
#include "formats/formats_test_support.h"
#include "formats/invites.h"
#include "formats/mention_resolvers.h"
#include "formats/poll_results.h"
#include "formats/projection_helpers.h"
#include "formats/special_embeds.h"
#include "formats/system_messages.h"
#include "formats/url_screening.h"
#include "formats/user_names.h"
#include "markdown/emoji_index.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::record;
using testing::withCdn;

TEST(ProjectionNames, EachPlacePicksInItsOwnOrder) {
  using Pick = std::function<std::string(const json::object&)>;
  // These wrappers give functions with different parameters and return types one signature, so
  // that one table can drive them. Where the wrapper builds a std::string, the case compares text
  // that it owns.
  const Pick plainText = [](const json::object& m) { return plainTextAuthorName(m); };
  const Pick csv = [](const json::object& m) { return csvAuthorName(m); };
  const Pick html = [](const json::object& m) { return std::string(htmlAuthorName(m)); };
  // The object is dereferenced without a check, so a message used with this picker must contain an
  // "interaction" object, even an empty one.
  const Pick interaction = [](const json::object& m) {
    return std::string(interactionUserName(*objectOf(m, "interaction")));
  };
  // Subject pickers work on the message's system subject, which the rows below supply as the first
  // mention.
  const Pick subject = [](const json::object& m) {
    return std::string(systemSubjectName(*systemSubject(m)));
  };
  const Pick handle = [](const json::object& m) { return systemSubjectHandle(*systemSubject(m)); };
  const Pick fallback = [](const json::object& m) {
    return std::string(fallbackSubjectName(*systemSubject(m)));
  };
  const Pick filterable = [](const json::object& m) {
    return std::string(filterableDisplayName(m));
  };
  const Pick nickname = [](const json::object& m) {
    return std::string(jsonNickname(objectOf(m, "member"), *objectOf(m, "author")));
  };
  struct Case {
    const char* place;
    // Refers to one of the named pickers above, which live until the end of the test.
    const Pick& pick;
    const char* message;
    const char* expected;
  };
  // Has a nick, a global name and a user name at once, so the expected text reveals which one a
  // place prefers. The discriminator "7" is padded to four digits where it is shown.
  const char* full = R"({"author":{"username":"bob","global_name":"Bobby","discriminator":"7"},
                         "member":{"nick":"Bee"}})";
  // Discriminator "0" marks an account without a number, so the name gets no "#" suffix.
  const char* modern = R"({"author":{"username":"alice","discriminator":"0"}})";
  const char* nameless = R"({"author":{"id":"1"}})";
  // There is no discriminator here, which is not the same as "0": the handle row expects
  // "carol#0000".
  const char* mention = R"({"mentions":[{"username":"carol","global_name":"Caro",
                            "member":{"nick":"C"}}]})";
  const char* bareMention = R"({"mentions":[{"username":"carol","global_name":"Caro"}]})";
  // For the same full record, plain text and CSV give bob#0007, HTML gives the nick Bee and the
  // filter view the global name Bobby. The places also differ when nothing is known: plain text
  // and HTML say "Unknown", CSV stays empty. The fallback subject ignores the global name, so
  // bareMention gives carol there but Caro as the system subject.
  const Case cases[] = {
      {"plain text, legacy", plainText, full, "bob#0007"},
      {"plain text, modern", plainText, modern, "alice"},
      {"plain text, no user name", plainText, nameless, "Unknown"},
      {"csv, legacy", csv, full, "bob#0007"},
      {"csv, no user name", csv, nameless, ""},
      {"html, nick first", html, full, "Bee"},
      {"html, user name", html, modern, "alice"},
      {"html, nothing", html, nameless, "Unknown"},
      {"interaction", interaction, R"({"interaction":{"user":{"username":"u"}}})", "u"},
      {"interaction, nothing", interaction, R"({"interaction":{}})", "Unknown"},
      {"system subject", subject, mention, "C"},
      {"system subject, no member", subject, bareMention, "Caro"},
      {"system handle", handle, mention, "carol#0000"},
      {"fallback subject", fallback, mention, "C"},
      {"fallback subject skips global name", fallback, bareMention, "carol"},
      {"filterable, global name first", filterable, full, "Bobby"},
      {"filterable, user name", filterable, modern, "alice"},
      {"json nickname", nickname, full, "Bee"},
      {"json nickname, no member", nickname, modern, "alice"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.pick(record(c.message)), c.expected) << c.place;
  }
}

TEST(ProjectionAvatars, ServerGlobalLegacyAndDefault) {
  // The "a_" prefix of the hash marks an animated avatar and selects .gif; the next hash lacks it
  // and gets .png.
  EXPECT_EQ(getUserAvatarUrl("7", "a_1b2c"), withCdn("{CDN}/avatars/7/a_1b2c.gif?size=512"));
  EXPECT_EQ(getUserAvatarUrl("7", "1b2c"), withCdn("{CDN}/avatars/7/1b2c.png?size=512"));
  // With a server id and a server avatar hash, the server's picture wins over the user's own hash
  // 1b2c.
  EXPECT_EQ(getUserAvatarUrl("7", "1b2c", "81", "ff"),
            withCdn("{CDN}/guilds/81/users/7/avatars/ff.png?size=512"));
  // Without a hash the old discriminator picks the default picture: 42 mod 5 is 2. The rule by id,
  // further down, divides by 6 instead.
  EXPECT_EQ(getUserAvatarUrl("7", "", "", "", "0042"), withCdn("{CDN}/embed/avatars/2.png"));
  // Discriminator "0" cannot pick a picture, so there is no link; the default by id is a separate
  // call.
  EXPECT_EQ(getUserAvatarUrl("7", "", "", "", "0"), std::nullopt);
  // (id >> 22) mod 6: 5 << 22 gives 5.
  EXPECT_EQ(getDefaultAvatarUrl(std::to_string(5ull << 22)), withCdn("{CDN}/embed/avatars/5.png"));
  // Text that is not a number does not fail but ends at picture 0.
  EXPECT_EQ(getDefaultAvatarUrl("not-an-id"), withCdn("{CDN}/embed/avatars/0.png"));
}

TEST(ProjectionEmoji, TwemojiLinksDropTheVariationSelectorUnlessJoined) {
  // File names are the code points in hex, joined by hyphens. A lone heart drops fe0f and a skin
  // tone stays, while the rainbow flag keeps fe0f because the sequence contains the joiner 200d.
  EXPECT_TRUE(getTwemojiUrl("\u2764\uFE0F").ends_with("/2764.svg"));
  EXPECT_TRUE(getTwemojiUrl("\U0001F44D\U0001F3FD").ends_with("/1f44d-1f3fd.svg"));
  EXPECT_TRUE(
      getTwemojiUrl("\U0001F3F3\uFE0F\u200D\U0001F308").ends_with("/1f3f3-fe0f-200d-1f308.svg"));
  // For a custom emoji the id alone names the file; the name "pepe" does not appear in the link.
  EXPECT_EQ(emojiImageUrl("123", "pepe", true), withCdn("{CDN}/emojis/123.gif"));
  EXPECT_EQ(emojiImageUrl("123", "pepe", false), withCdn("{CDN}/emojis/123.png"));
}

TEST(ProjectionEmoji, InlineEmojisAreCustomThenStandardThenCodedAndUniqueByName) {
  // Taken from the same index that resolves short names, so the expectation follows the index if
  // its character for "smile" changes.
  std::string smile(markdown::emojiSequence("smile").value());
  // The custom emoji "dance" stands last and the grinning face twice, so that grouping and
  // duplicate removal both show in the result.
  auto found = extractInlineEmojis("<:pepe:123> \U0001F600 :smile: \U0001F600 <a:dance:456>");
  std::vector<std::string> names, codes;
  for (const EmojiRecord& emoji : found) {
    names.push_back(emoji.name);
    codes.push_back(emoji.code);
  }
  // The order is by kind, not by position: dance moves ahead of the characters that precede it in
  // the text, and the second grinning face is gone.
  EXPECT_EQ(names, (std::vector<std::string>{"pepe", "dance", "\U0001F600", smile}));
  // A custom emoji uses its own name as code; a standard one gets its short name from the index.
  EXPECT_EQ(codes, (std::vector<std::string>{"pepe", "dance", "grinning", "smile"}));
  // Stops the test here if the count is off, since the lines below index into the list.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], (EmojiRecord{"123", "pepe", "pepe", false, withCdn("{CDN}/emojis/123.png")}));
  EXPECT_TRUE(found[1].isAnimated);
  EXPECT_EQ(found[2].imageUrl, getTwemojiUrl("\U0001F600"));

  // A coded emoji and its character count once; unknown short names and broken forms none.
  EXPECT_EQ(extractInlineEmojis("\U0001F600 :grinning:").size(), 1u);
  // The first broken form has no id and the second no closing bracket. Neither may be taken for an
  // emoji, nor may the short name inside them.
  EXPECT_TRUE(extractInlineEmojis(":not_an_emoji_name: <:zzq:> <:zzq:12 :").empty());
  EXPECT_TRUE(extractInlineEmojis("").empty());
  // These bytes are not valid UTF-8; the scan has to pass over them without throwing.
  EXPECT_TRUE(extractInlineEmojis("\xFF\xFE broken text").empty());
}

TEST(ProjectionEmoji, ReactionEmojiCodes) {
  // A null id marks a standard emoji, whose code comes from the index.
  EXPECT_EQ(reactionEmoji(record(R"({"id":null,"name":"😀"})")).code, "grinning");
  EXPECT_EQ(reactionEmoji(record(R"({"id":"5","name":"pepe","animated":true})")),
            (EmojiRecord{"5", "pepe", "pepe", true, withCdn("{CDN}/emojis/5.gif")}));
  // A name that the index does not know serves as its own code.
  EXPECT_EQ(reactionEmoji(record(R"({"name":"zz"})")).code, "zz");
}

TEST(ProjectionEmbeds, MultiImagePostsMerge) {
  // The capital T in the host is deliberate test data: the merge rows below show that it is still
  // recognised.
  const char* post = R"({"url":"https://Twitter.com/a/status/1","description":"text",
                         "image":{"url":"https://i/1.png"}})";
  const char* imageOnly =
      R"({"url":"https://Twitter.com/a/status/1","image":{"url":"https://i/2.png"}})";
  struct Case {
    const char* name;
    std::string embeds;
    std::vector<size_t> imageCounts;  // per resulting embed, 0 for one without "images"
  };
  // A post absorbs the embeds right after it that share its URL and carry just an image. The count
  // includes the post's own image, so one follower gives 2 and two give 3. A description, a
  // colour, another URL or another site keeps the embeds apart. The last row shows that a run may
  // begin after an unrelated embed.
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
    // Both this value and the normalised list stay named through the loop, because the items are
    // pointers and keep nothing alive.
    json::value embeds = json::parse(c.embeds);
    NormalizedEmbeds normalized = normalizeEmbeds(embeds.as_array());
    std::vector<size_t> counts;
    for (const json::object* embed : normalized.items) {
      // An embed that was not merged has no "images" key at all, which the table writes as 0.
      counts.push_back(embed->contains("images") ? embed->at("images").as_array().size() : 0);
    }
    EXPECT_EQ(counts, c.imageCounts) << c.name;
  }

  // The table checks counts; this pair checks what the merged embed contains.
  json::value pair = json::parse(fmt::format("[{},{}]", post, imageOnly));
  NormalizedEmbeds merged = normalizeEmbeds(pair.as_array());
  ASSERT_EQ(merged.items.size(), 1u);
  std::vector<std::string> urls;
  // The post's own image comes first, followed by the absorbed one.
  for (const json::object* image : embedImages(*merged.items[0])) {
    urls.emplace_back(textOf(image, "url"));
  }
  EXPECT_EQ(urls, (std::vector<std::string>{"https://i/1.png", "https://i/2.png"}));
  // The merged embed keeps its single "image" beside the list, and the text of the post.
  EXPECT_EQ(textOf(objectOf(*merged.items[0], "image"), "url"), "https://i/1.png");
  EXPECT_EQ(textOf(*merged.items[0], "description"), "text");
}

TEST(ProjectionEmbeds, Kinds) {
  // Case does not matter, so "GIFV" is found. Dropping one underscore makes "poll_result" match
  // PollResult, while "poll__result" keeps one and matches nothing. Unknown, empty, missing and
  // non-text types all become Rich.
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
    // Comparing the names lets a failure print a readable kind instead of a bare enum value.
    EXPECT_EQ(embedKindName(getEmbedKind(record(embed))), embedKindName(kind)) << embed;
  }
}

// Takes the fields as finished JSON text, already separated by commas; an empty text gives an
// embed without fields.
std::string pollEmbed(const std::string& fields) {
  return R"({"type":"poll_result","fields":[)" + fields + "]}";
}

// The values are always written as JSON strings, numbers and flags included, because the poll code
// reads them as text.
std::string field(const char* name, const char* value) {
  return fmt::format(R"({{"name":"{}","value":"{}"}})", name, value);
}

TEST(ProjectionPolls, ResultsFromNamedFields) {
  // Every field is present here, so each member of the result has a source. 4 of 10 votes give
  // 0.4, and the animated custom emoji 77 links to a .gif.
  auto result = getPollResultProjection(record(
      pollEmbed(field("poll_question_text", "Lunch?") + "," + field("total_votes", "10") + "," +
                field("victor_answer_votes", "4") + "," + field("victor_answer_id", "2") + "," +
                field("victor_answer_text", "Pizza") + "," + field("victor_answer_emoji_id", "77") +
                "," + field("victor_answer_emoji_name", "pz") + "," +
                field("victor_answer_emoji_animated", "true"))));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->question, "Lunch?");
  EXPECT_EQ(result->totalVoteCount, 10);
  EXPECT_EQ(result->winningVoteCount, 4);
  EXPECT_EQ(result->winningAnswerId, "2");
  EXPECT_EQ(result->winningAnswerText, "Pizza");
  EXPECT_DOUBLE_EQ(result->winningVoteShare, 0.4);
  ASSERT_TRUE(result->winningAnswerEmoji);
  EXPECT_EQ(result->winningAnswerEmoji->imageUrl, withCdn("{CDN}/emojis/77.gif"));

  // Most fields are missing here. The total "x" counts as 0, which leaves the share at 0 instead
  // of dividing, and the blank emoji id makes the pizza character decide the picture.
  auto sparse = getPollResultProjection(record(
      pollEmbed(field("total_votes", "x") + "," + field("victor_answer_emoji_name", "\U0001F355") +
                "," + field("victor_answer_emoji_id", " "))));
  ASSERT_TRUE(sparse);
  // A missing question becomes an empty text, while a missing answer id stays none.
  EXPECT_EQ(sparse->question, "");
  EXPECT_EQ(sparse->totalVoteCount, 0);
  EXPECT_EQ(sparse->winningVoteShare, 0);
  EXPECT_EQ(sparse->winningAnswerId, std::nullopt);
  EXPECT_EQ(sparse->winningAnswerEmoji->imageUrl, getTwemojiUrl("\U0001F355"));

  EXPECT_FALSE(getPollResultProjection(record(R"({"type":"rich"})")));
  // The search begins with the rich embed, gets no result from it and goes on to the poll.
  auto message =
      record(R"({"embeds":[{"type":"rich"},)" + pollEmbed(field("total_votes", "3")) + "]}");
  EXPECT_EQ(getPollResult(message)->totalVoteCount, 3);
}

TEST(ProjectionSpecialEmbeds, PlayersOfOutsideServices) {
  // The player link keeps the track id, gains "/embed" in its path and loses the query "?si=x".
  auto spotify = getSpotifyTrack(record(
      R"({"type":"link","url":"https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC?si=x"})"));
  ASSERT_TRUE(spotify);
  EXPECT_EQ(spotify->url, "https://open.spotify.com/embed/track/4uLU6hMCjMI75M1A2tKUQC");
  EXPECT_FALSE(
      getSpotifyTrack(record(R"({"type":"video","url":"https://open.spotify.com/track/x"})")));

  // Pairs of a link and the video id expected from it; nullptr marks a link that must give no
  // video. The ids have eleven characters, so "short" with five is refused. The "v" parameter may
  // stand anywhere in the query, and youtu.be carries the id in its path.
  const std::pair<const char*, const char*> youtube[] = {
      {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
      {"https://www.youtube.com/watch?feature=share&t=1&v=dQw4w9WgXcQ&x=y", "dQw4w9WgXcQ"},
      {"https://youtu.be/dQw4w9WgXcQ?t=5", "dQw4w9WgXcQ"},
      {"https://youtube.com/shorts/abcdefghijk", "abcdefghijk"},
      {"https://youtube.com/embed/abc-efg_ijk", "abc-efg_ijk"},
      {"https://youtube.com/live/abcdefghijk", "abcdefghijk"},
      {"https://youtube.com/watch?v=short", nullptr},
  };
  for (const auto& [url, id] : youtube) {
    auto video = getYouTubeVideo(record(fmt::format(R"({{"type":"video","url":"{}"}})", url)));
    // This check must come first: building a string from a null id further down would be undefined
    // behaviour.
    if (id == nullptr) {
      EXPECT_FALSE(video) << url;
      continue;
    }
    ASSERT_TRUE(video) << url;
    // Whatever the form of the link, the result is the same watch address, and the thumbnail is
    // built from the id alone.
    EXPECT_EQ(video->url, std::string("https://www.youtube.com/watch?v=") + id);
    EXPECT_EQ(video->thumbnailUrl, std::string("https://i.ytimg.com/vi/") + id + "/hqdefault.jpg");
  }

  // The clip name comes from the path and the query is dropped. Twitch's player needs the
  // embedding host in "parent", here localhost.
  auto clip =
      getTwitchClip(record(R"({"type":"video","url":"https://clips.twitch.tv/Fancy?x=1"})"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->url, "https://clips.twitch.tv/embed?clip=Fancy&parent=localhost");
  // On the main host the name follows "/clip/", and the slash at the end is not part of it.
  auto mainHost =
      getTwitchClip(record(R"({"type":"video","url":"https://www.twitch.tv/clip/Abc/"})"));
  // Should there be no clip, the default record makes this a plain mismatch instead of reading an
  // empty optional.
  EXPECT_EQ(mainHost.value_or(TwitchClip{}).clipId, "Abc");
  EXPECT_FALSE(getTwitchClip(record(R"({"type":"video","url":" "})")));
}

TEST(ProjectionAttachments, KindsAndSizes) {
  // The extension comes back in lower case with its dot, which is why "a.PNG" below still counts
  // as an image.
  EXPECT_EQ(getFileExtension("Photo.JPEG"), ".jpeg");
  EXPECT_EQ(getFileExtension("README"), "");
  EXPECT_TRUE(isImageAttachment("a.PNG"));
  EXPECT_TRUE(isVideoAttachment("b.mov"));
  EXPECT_TRUE(isAudioAttachment("c.flac"));
  EXPECT_FALSE(isImageAttachment("c.flac"));
  // The spoiler prefix, unlike the extension, has to match in case.
  EXPECT_TRUE(isSpoilerAttachment("SPOILER_x.png"));
  EXPECT_FALSE(isSpoilerAttachment("spoiler_x.png"));

  // Units step by 1024, and a value has at most two decimals without trailing zeros: 1536 / 1024
  // is 1.5, and 123456789 / 1048576 is about 117.738, shown as 117.74. The 5 GB row is larger than
  // 32 bits can hold. A number written as text is read too; other text and null count as 0.
  const std::pair<const char*, const char*> sizes[] = {
      {"0", "0 bytes"},           {"1000", "1000 bytes"}, {"1023", "1023 bytes"},
      {"1024", "1 KB"},           {"1536", "1.5 KB"},     {"1152", "1.13 KB"},  // 1.125 up
      {"123456789", "117.74 MB"}, {"5368709120", "5 GB"}, {"\"2048\"", "2 KB"},
      {"\"big\"", "0 bytes"},     {"null", "0 bytes"},
  };
  for (const auto& [size, expected] : sizes) {
    // The row is JSON source, so the inner quotes of "\"2048\"" produce a JSON string and not a
    // number.
    json::value value = json::parse(size);
    EXPECT_EQ(formatFileSize(&value), expected) << size;
  }
  // A null pointer stands for a record without a size.
  EXPECT_EQ(formatFileSize(nullptr), "0 bytes");

  // The format number selects the file type: 3 gives .json, 2 gives .png and a missing number
  // gives .gif.
  EXPECT_EQ(stickerUrl(record(R"({"id":"9","format_type":3})")), withCdn("{CDN}/stickers/9.json"));
  EXPECT_EQ(stickerUrl(record(R"({"id":"9","format_type":2})")), withCdn("{CDN}/stickers/9.png"));
  EXPECT_EQ(stickerUrl(record(R"({"id":"9"})")), withCdn("{CDN}/stickers/9.gif"));
  EXPECT_EQ(stickerFormatName(4), "Gif");
  // A number outside the known formats gets a name as well, not an error.
  EXPECT_EQ(stickerFormatName(9), "Unknown");
}

TEST(ProjectionSystemMessages, FallbackSentences) {
  // The question has spaces around it, and the expected sentence shows them trimmed. The name in
  // the sentence is the global one, Ann.
  const char* pollMessage =
      R"({"type":46,"author":{"username":"ann","global_name":"Ann"},"embeds":[{"type":"poll_result",
          "fields":[{"name":"poll_question_text","value":" Lunch? "}]}]})";
  // A question of spaces counts as none, which leaves the shorter sentence. Without a global name
  // the user name ann is used.
  const char* blankPoll =
      R"({"type":46,"author":{"username":"ann"},"embeds":[{"type":"poll_result",
          "fields":[{"name":"poll_question_text","value":"  "}]}]})";
  struct Case {
    const char* message;
    // The locale changes the number of minutes, not the language. From 00:00 to 20:34 is 20 * 60 +
    // 34 = 1234 minutes, which de-DE writes as 1.234 in an English sentence.
    const char* locale;
    const char* expected;
  };
  // Types 0 and 19 return their own content, and so does type 8, which has no sentence here; type
  // 12 without content gives an empty text. Type 2 compares the ids of author and mention: equal
  // means the person left, different means someone was removed. Type 4 adds the new name if there
  // is one, while types 6 and 18 ignore their content. A closed poll without a readable result
  // does not even name its author.
  const Case cases[] = {
      {R"({"type":0,"content":"hi"})", "en-US", "hi"},
      {R"({"type":19,"content":"re"})", "en-US", "re"},
      {R"({"type":0})", "en-US", ""},
      {R"({"type":1,"mentions":[{"id":"2","username":"bob","member":{"nick":"Bobby"}}]})", "en-US",
       "Added Bobby to the group."},
      {R"({"type":1,"mentions":[]})", "en-US", "Added a recipient."},
      {R"({"type":2,"author":{"id":"1"},"mentions":[{"id":"1","username":"me"}]})", "en-US",
       "Left the group."},
      {R"({"type":2,"author":{"id":"1"},"mentions":[{"id":"2","username":"bob"}]})", "en-US",
       "Removed bob from the group."},
      {R"({"type":2})", "en-US", "Removed a recipient."},
      {R"({"type":3,"timestamp":"2024-01-01T00:00:00+00:00",
           "call":{"ended_timestamp":"2024-01-01T00:02:30+00:00"}})",
       "en-US", "Started a call that lasted 2 minutes."},  // 2.5 rounds to even
      {R"({"type":3,"timestamp":"2024-01-01T00:00:00+00:00",
           "call":{"ended_timestamp":"2024-01-01T00:03:30+00:00"}})",
       "en-US", "Started a call that lasted 4 minutes."},  // 3.5 too
      {R"({"type":3,"timestamp":"2024-01-01T00:00:00+00:00",
           "call":{"ended_timestamp":"2024-01-01T20:34:00+00:00"}})",
       "de-DE", "Started a call that lasted 1.234 minutes."},
      {R"({"type":3,"call":{"ended_timestamp":null}})", "en-US", "Started a call."},
      {R"({"type":4,"content":"new-name"})", "en-US", "Changed the channel name: new-name"},
      {R"({"type":4,"content":""})", "en-US", "Changed the channel name."},
      {R"({"type":5})", "en-US", "Changed the channel icon."},
      {R"({"type":6,"content":"x"})", "en-US", "Pinned a message."},
      {R"({"type":7})", "en-US", "Joined the server."},
      {R"({"type":18,"content":"thread name"})", "en-US", "Started a thread."},
      {R"({"type":8,"content":"boost"})", "en-US", "boost"},
      {R"({"type":12})", "en-US", ""},
      {pollMessage, "en-US", "Ann's poll Lunch? has closed."},
      {blankPoll, "en-US", "ann's poll has closed."},
      {R"({"type":46,"author":{"username":"ann"}})", "en-US", "A poll has closed."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getFallbackContent(record(c.message), c.locale), c.expected) << c.message;
  }
  // Types 19 and 21 lie between 12 and 46 yet are not notifications, so one simple range of
  // numbers cannot decide this.
  EXPECT_TRUE(isSystemNotification(12));
  EXPECT_TRUE(isSystemNotification(46));
  EXPECT_FALSE(isSystemNotification(19));
  EXPECT_FALSE(isSystemNotification(21));
}

TEST(ProjectionInvites, CodesOfWholeInviteLinks) {
  // A link counts when white space or the end of the text follows it, apart from one closing
  // slash. A full stop, a bracket, a further path part or a hyphen in the code rejects the whole
  // link instead of yielding a shortened code such as "a" from "a-b". The wide space U+3000
  // separates links like any other white space.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"join https://discord.gg/abc and https://discord.gg/abc.", {"abc"}},
      {"https://discord.gg/abc/def", {}},
      {"http://discord.gg/xyz/ then https://discord.gg/Q_1", {"xyz", "Q_1"}},
      {"https://discord.gg/a-b", {}},
      {"see (https://discord.gg/abc)", {}},
      {"https://discord.gg/ok\u3000https://discord.gg/two", {"ok", "two"}},
      {"no links at all", {}},
  };
  for (const auto& [content, codes] : cases) {
    EXPECT_EQ(extractInviteCodes(content), codes) << content;
  }
}

TEST(ProjectionInvites, NormalisedRecords) {
  // The guild icon "a_1" is animated and becomes a .gif link, the channel icon "ff" a .png.
  // Channel type 3 turns into isDirect.
  json::object invite = normalizeInvite(record(R"({"guild":{"id":"5","name":"G","icon":"a_1"},
                 "channel":{"id":"6","name":"group","type":3,"icon":"ff"}})"),
                                        "abc");
  // Comparing the whole record also shows that the raw "icon" and "type" keys are gone.
  EXPECT_EQ(invite, record(withCdn(R"({"code":"abc",
      "guild":{"id":"5","name":"G","iconUrl":"{CDN}/icons/5/a_1.gif?size=512"},
      "channel":{"id":"6","name":"group","isDirect":true,
                 "iconUrl":"{CDN}/channel-icons/6/ff.png?size=512"}})")));
  EXPECT_EQ(normalizeInvite(record("{}"), "x"),
            record(R"({"code":"x","guild":{"id":"0","name":"Direct Messages","iconUrl":""},
                       "channel":null})"));
  // Goes through the helper class, to check that its call reaches the same extraction.
  EXPECT_EQ(ProjectionHelpers().inviteCodes("https://discord.gg/abc"),
            std::vector<std::string>{"abc"});
}

TEST(ProjectionUrls, ScriptUrlsAreScreened) {
  // An empty URL gives none, a refused one becomes "#", and an accepted one comes back unchanged,
  // even with its outer spaces. The scheme decides, so "javascript:" inside a query is no reason
  // to refuse. For data URLs the media type matters as well: text/html is refused and image/png
  // passes.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"", std::nullopt},
      {" JAVASCRIPT:alert(1)", "#"},
      {"data:text/html;base64,AAAA", "#"},
      {"\tVBScript:x", "#"},
      // Browsers drop tabs and line breaks anywhere and controls in front before they read the
      // scheme.
      {"java\tscript:alert(1)", "#"},
      {"JaVa\r\nScRiPt:alert(1)", "#"},
      {"\x01\x1f javascript:alert(1)", "#"},
      {"data:text\n/html,x", "#"},
      {"data:image/png;base64,AAAA", "data:image/png;base64,AAAA"},
      {"https://a.test/c?d=javascript:", "https://a.test/c?d=javascript:"},
      {" https://a.test ", " https://a.test "},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(processUrl(url), expected) << url;
}

TEST(ProjectionResolvers, UsersChannelsAndRolesFromTheContextMaps) {
  ExportContext context = exampleContext();
  // Found directly among the mentioned members. The nick becomes the display name and the global
  // name the full name, hence "N1|G1" below.
  context.mentionedMembers["1"] =
      record(R"({"user":{"username":"u1","global_name":"G1"},"nick":"N1"})");
  // An entry without a value means that the member is mentioned but its record is not there, so
  // the lookup goes on to the members cache.
  context.mentionedMembers["2"] = std::nullopt;
  context.membersCache["2"] = record(R"({"user":{"username":"u2"}})");
  // The same empty entry, but the cache has nothing for it either, so user 3 stays unresolved.
  context.mentionedMembers["3"] = std::nullopt;
  // This record has the user's keys at the top level, without a "user" object, and its empty
  // global name must not win over the user name.
  context.membersCache["4"] = record(R"({"username":"bare","global_name":""})");
  context.mentionedChannels["10"] = record(R"({"name":"voice","type":2})");
  context.mentionedChannels["11"] = record(R"({"name":"text","type":0})");
  // An empty channel entry has to resolve to none, not to a channel without a name.
  context.mentionedChannels["12"] = std::nullopt;
  // 3447003 is 0x3498DB, whose bytes are 52, 152 and 219, the text expected below.
  context.mentionedRoles["20"] = record(R"({"name":"Blue","color":3447003})");
  // Colour 0 means that the role has no colour; the role itself still resolves.
  context.mentionedRoles["21"] = record(R"({"name":"Plain","color":0})");
  markdown::RenderOptions options = buildMentionResolvers(context);

  // Folds a resolved user into "display|full" and an unresolved one into "none", so one comparison
  // covers both outcomes.
  auto user = [&](const char* id) {
    auto resolved = options.resolveUser(id);
    return resolved ? resolved->displayName + "|" + resolved->fullName : std::string("none");
  };
  EXPECT_EQ(user("1"), "N1|G1");
  EXPECT_EQ(user("2"), "u2|u2");
  EXPECT_EQ(user("3"), "none");
  EXPECT_EQ(user("4"), "bare|bare");
  // User 5 appears in neither map.
  EXPECT_EQ(user("5"), "none");
  EXPECT_TRUE(options.resolveChannel("10")->isVoice);
  EXPECT_FALSE(options.resolveChannel("11")->isVoice);
  EXPECT_FALSE(options.resolveChannel("12"));
  EXPECT_EQ(options.resolveRole("20")->color, "52, 152, 219");
  EXPECT_EQ(options.resolveRole("21")->color, std::nullopt);
  EXPECT_EQ(options.resolveRole("21")->name, "Plain");
  EXPECT_FALSE(options.resolveRole("22"));
  EXPECT_EQ(options.locale, "en-US");
  // Built without a message, the options have no asset map to consult, so this function is left
  // empty.
  EXPECT_FALSE(options.resolveAssetUrl);

  json::object message = record(R"({"assetMap":{"https://a/1.png":"media/1.png"}})");
  // The message stays a named local because the options are built from its address and used
  // afterwards.
  markdown::RenderOptions forMessage = buildMentionResolvers(context, &message);
  EXPECT_EQ(forMessage.resolveAssetUrl("https://a/1.png"), "media/1.png");
  // A URL without an entry in the map comes back as it was.
  EXPECT_EQ(forMessage.resolveAssetUrl("https://a/2.png"), "https://a/2.png");
}

// Answers "local/{n}" for the n-th URL and records the URLs; throws for URLs containing "fail".
class RecordingResolver : public AssetResolver {
 public:
  std::string resolve(const std::string& url) override {
    // Throws before the URL is recorded, so a failed download uses up no number.
    if (url.find("fail") != std::string::npos) throw std::runtime_error("download failed");
    urls.push_back(url);
    // The size is read after the insertion, so numbering begins at 1. The counter runs on across
    // nested messages when one resolver serves them all.
    return "local/" + std::to_string(urls.size());
  }
  // The successful URLs in the order of the calls, read directly by the test.
  std::vector<std::string> urls;
};

TEST(ProjectionAssets, EveryMediaUrlOnceInOrder) {
  ExportContext context = exampleContext();
  RecordingResolver resolver;
  // The context takes the address of the local resolver, which therefore has to outlive the call
  // that uses it.
  context.resolveAssetUrl = &resolver;
  // Contains the same attachment twice, one that fails, and emoji in the content, a reaction, a
  // poll answer, a poll result, a button and a menu. The answer with text alone and the emoji of
  // the type 3 menu must leave no trace in the expected list. The surrogate pair in the raw string
  // is decoded by the JSON parser, not by the compiler.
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
  // Changes the message in place by adding the map of local paths that the lookups below read.
  ProjectionHelpers().localizeAssets(message, context);

  // The order is fixed by the kind of asset, not by the order of keys in the JSON: reactions come
  // before emoji in the content. The default avatar is fetched in addition to the server one. The
  // main message accounts for entries 1 to 12, the referenced message for 13 and 14, and the
  // snapshot for 15 and 16.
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

  // The attachment is the third URL resolved, after the two avatars; its duplicate caused no
  // second call.
  EXPECT_EQ(assetUrl(message, "https://cdn/a.png"), "local/3");
  EXPECT_EQ(assetUrl(message, "https://fail/x"), "https://fail/x");  // the throw left it unmapped
  EXPECT_EQ(assetUrl(message, ""), "");
  // The nested message has its own map. The same URL was therefore resolved again, as number 14,
  // and does not reuse local/3.
  EXPECT_EQ(assetUrl(message.at("referenced_message").as_object(), "https://cdn/a.png"),
            "local/14");
  EXPECT_EQ(assetUrl(message.at("message_snapshots").at(0).at("message").as_object(),
                     "https://cdn/f.png"),
            "local/16");

  // Without a resolver nothing happens.
  json::object untouched = record(R"({"attachments":[{"url":"https://cdn/a.png"}]})");
  // The example context has no resolver, so not even an empty map may be added to the message.
  ProjectionHelpers().localizeAssets(untouched, exampleContext());
  EXPECT_FALSE(untouched.contains(kAssetMapKey));
}

TEST(ProjectionFilterable, ViewOfAMessage) {
  // Fills every part of the view once, so that each check below traces back to one key in this
  // record.
  FilterableMessage view = toFilterableMessage(record(R"({
    "content":"hello","pinned":true,
    "author":{"id":"1","username":"bob","discriminator":"7"},"member":{"nick":"B"},
    "mentions":[{"id":"2","username":"amy","global_name":"Amy","discriminator":"0"}],
    "reactions":[{"emoji":{"id":null,"name":"😀"}},{"emoji":{"id":"5","name":"pepe"}}],
    "embeds":[{"title":"T","author":{"name":"A"},"description":"D","footer":{"text":"F"},
               "fields":[{"name":"n","value":"v"}]}],
    "attachments":[{"filename":"a.png","content_type":"image/png"}],
    "poll":{"question":{"text":"Q"},"answers":[{"poll_media":{"text":"yes"}}]}
  })"));
  EXPECT_EQ(view.content, "hello");
  EXPECT_TRUE(view.isPinned);
  ASSERT_TRUE(view.author);
  // There is no global name, so the nick is next in line, ahead of the user name.
  EXPECT_EQ(view.author->displayName, "B");
  // The full name pads the discriminator 7 to 0007; for the mention below, "0" means no suffix.
  EXPECT_EQ(view.author->fullName, "bob#0007");
  ASSERT_EQ(view.mentions.size(), 1u);
  EXPECT_EQ(view.mentions[0].displayName, "Amy");
  EXPECT_EQ(view.mentions[0].fullName, "amy");
  // The count is asserted first because the following lines index into the list.
  ASSERT_EQ(view.reactions.size(), 2u);
  // A null id stays none, which tells a standard emoji from a custom one.
  EXPECT_EQ(view.reactions[0].id, std::nullopt);
  EXPECT_EQ(view.reactions[1].id, "5");
  EXPECT_EQ(view.reactions[1].code, "pepe");
  ASSERT_EQ(view.embeds.size(), 1u);
  EXPECT_EQ(view.embeds[0].authorName, "A");
  EXPECT_EQ(view.embeds[0].footerText, "F");
  // Embed fields become plain pairs of name and value.
  EXPECT_EQ(view.embeds[0].fields, (std::vector<std::pair<std::string, std::string>>{{"n", "v"}}));
  EXPECT_EQ(view.attachments[0].contentType, "image/png");
  ASSERT_TRUE(view.poll);
  // Each answer is reduced to the text of its media object.
  EXPECT_EQ(view.poll->answers, std::vector<std::string>{"yes"});
  // An empty record gives a view whose author and poll are absent, not present with empty names.
  EXPECT_FALSE(toFilterableMessage(record("{}")).author);
  EXPECT_FALSE(toFilterableMessage(record("{}")).poll);
}

}  // namespace
}  // namespace quillbox::formats
