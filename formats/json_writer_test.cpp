// The JSON format: the documented example byte for byte, then the members of the head, the
// messages and the embeds. Every document written here is read back with Boost.JSON and its
// message count checked.
#include "formats/json_writer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/iso_time.h"
#include "formats/formats_test_support.h"
#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::record;
using testing::withCdn;

// A fixed export time makes whole documents comparable as text.
const int64_t kExportedAt = *parseIsoTimestampMs("2024-03-05T10:20:30.456Z");

// Lists the member names in stored order. The order needs its own check, because comparing two
// Boost.JSON objects ignores it.
std::vector<std::string> keys(const json::object& object) {
  std::vector<std::string> names;
  for (const auto& entry : object) names.emplace_back(entry.key());
  return names;
}

class JsonWriterTest : public ::testing::Test {
 protected:
  // One whole document of `messages`.
  std::string render(const std::vector<json::object>& messages, const ExportContext& context) {
    // The writer keeps a reference to the clock, which as a fixture member outlives it.
    JsonWriter writer(clock_);
    return testing::renderDocument(writer, messages, context);
  }

  // The document read back; its "messages" and "messageCount" must both be `count`.
  json::object parse(const std::string& document, size_t count) {
    // The overload with an error code lets a malformed document be reported together with its text
    // instead of ending in an exception.
    boost::system::error_code error;
    json::value value = json::parse(document, error);
    EXPECT_FALSE(error) << error.message() << "\n" << document;
    if (error || !value.is_object()) return {};
    json::object& root = value.get_object();
    EXPECT_EQ(root.at("messages").as_array().size(), count);
    EXPECT_EQ(root.at("messageCount").as_int64(), static_cast<int64_t>(count));
    return std::move(root);
  }

  // The message object of one message rendered alone.
  json::object messageObject(const json::object& message, const ExportContext& context) {
    // The root stays in a local because at() gives references into it; the return then copies the
    // message object out.
    json::object root = parse(render({message}, context), 1);
    return root.at("messages").at(0).as_object();
  }

  // Pins the local zone, so that dates written with an offset do not depend on the machine.
  // DatesInTheLocalZone sets another one on top.
  quillbox::testing::ScopedEnv tz_{"TZ", "UTC"};
  quillbox::testing::FakeClock clock_{kExportedAt};
};

TEST_F(JsonWriterTest, DocumentedExample) {
  json::object message = record(R"({
    "id":"1001","type":0,"content":"Hello","timestamp":"2024-01-01T15:04:05.120000+00:00",
    "edited_timestamp":null,"pinned":false,
    "author":{"id":"7","username":"alice","global_name":"Alice","discriminator":"0","avatar":null},
    "attachments":[],"embeds":[],"mentions":[]
  })");
  // With true as second argument the times end in Z; the default context used elsewhere writes an
  // offset such as +00:00.
  std::string document = render({message}, exampleContext("en-US", true));
  // Compared as text, so this also fixes member order, blanks and line ends, including the array's
  // bracket on the same line as the last message's brace. The fraction .120000 is shortened to
  // .12, and the discriminator 0 is padded to 0000.
  EXPECT_EQ(document, withCdn(R"({
  "guild": {
    "id": "81",
    "name": "Example Server",
    "iconUrl": "{CDN}/icons/81/abc.png?size=512"
  },
  "channel": {
    "id": "90",
    "type": "GuildTextChat",
    "categoryId": "85",
    "category": "Text Channels",
    "name": "general",
    "topic": null
  },
  "dateRange": {
    "after": "2024-01-01T00:00:00Z",
    "before": "2024-01-02T00:00:00Z"
  },
  "exportedAt": "2024-03-05T10:20:30.456Z",
  "messages": [
    {
      "id": "1001",
      "type": "Default",
      "timestamp": "2024-01-01T15:04:05.12Z",
      "timestampEdited": null,
      "callEndedTimestamp": null,
      "isPinned": false,
      "content": "Hello",
      "author": {
        "id": "7",
        "name": "alice",
        "discriminator": "0000",
        "nickname": "Alice",
        "color": null,
        "isBot": false,
        "roles": [],
        "avatarUrl": "{CDN}/embed/avatars/0.png"
      },
      "attachments": [],
      "embeds": [],
      "stickers": [],
      "reactions": [],
      "mentions": [],
      "inlineEmojis": []
    }  ],
  "messageCount": 1
})"));
  // Parsing as well shows that the expected text is valid JSON with a count that matches its
  // array.
  parse(document, 1);
}

TEST_F(JsonWriterTest, HeadsOfDirectMessagesAndIconChannels) {
  ExportContext direct = exampleContext();
  direct.guild.reset();
  // A group channel without a parent id, so both category members are expected as null, but with
  // an icon, which adds iconUrl after the topic.
  direct.channel = record(R"({"id":"5","type":3,"name":"group","iconUrl":"https://i/g.png"})");
  // Clears only one end of the range: after has to become null while before is still written as a
  // date.
  direct.after.clear();
  std::string document = render({}, direct);
  // Without messages the closing bracket stands on a line of its own, because the head ends with a
  // line feed and nothing comes between.
  EXPECT_NE(document.find("  \"messages\": [\n  ],\n"), std::string::npos) << document;
  json::object head = parse(document, 0);
  EXPECT_EQ(head.at("guild"), record(withCdn(
                                  R"({"id":"0","name":"Direct Messages",
                                      "iconUrl":"{CDN}/embed/avatars/0.png"})")));
  const json::object& channel = head.at("channel").as_object();
  EXPECT_EQ(keys(channel), (std::vector<std::string>{"id", "type", "categoryId", "category", "name",
                                                     "topic", "iconUrl"}));
  EXPECT_EQ(channel.at("type"), "DirectGroupTextChat");
  EXPECT_TRUE(channel.at("categoryId").is_null());
  EXPECT_TRUE(channel.at("category").is_null());
  EXPECT_TRUE(head.at("dateRange").at("after").is_null());
  EXPECT_EQ(head.at("dateRange").at("before"), "2024-01-02T00:00:00+00:00");

  ExportContext unknownKind = exampleContext();
  // 16 has no name in the export, so the number itself is written as text. The parent id stays
  // while the category name goes, which shows that the two members become null independently in
  // this direction.
  unknownKind.channel["type"] = 16;
  unknownKind.channel.erase("categoryName");
  json::object other = parse(render({}, unknownKind), 0);
  EXPECT_EQ(other.at("channel").at("type"), "16");
  EXPECT_EQ(other.at("channel").at("categoryId"), "85");
  EXPECT_TRUE(other.at("channel").at("category").is_null());
}

TEST_F(JsonWriterTest, MessageMembersInOrderAndOnlyWhenPresent) {
  ExportContext context = exampleContext("en-US", true);
  // The members that each message has, in order, up to mentions. Those that come and go follow
  // after this point, so each case below names only its own tail.
  const std::vector<std::string> common = {
      "id",       "type",      "timestamp", "timestampEdited", "callEndedTimestamp",
      "isPinned", "content",   "author",    "attachments",     "embeds",
      "stickers", "reactions", "mentions"};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> all = common;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  };

  // A record with nothing but id and timestamp still yields all the common members, the author and
  // the empty arrays among them.
  json::object plain =
      messageObject(record(R"({"id":"1","timestamp":"2024-01-02T03:04:05Z"})"), context);
  EXPECT_EQ(keys(plain), with({"inlineEmojis"}));
  EXPECT_EQ(plain.at("timestamp"), "2024-01-02T03:04:05Z");

  // The reference has no type and no guild id: the type falls back to Default and guildId is left
  // out instead of being null.
  json::object reply = messageObject(
      record(R"({"id":"2","type":19,"message_reference":{"message_id":"1","channel_id":"90"}})"),
      context);
  EXPECT_EQ(keys(reply), with({"reference", "inlineEmojis"}));
  EXPECT_EQ(reply.at("type"), "Reply");
  EXPECT_EQ(reply.at("reference"),
            record(R"({"messageId":"1","channelId":"90","type":"Default"})"));

  // The asset map sits in the snapshot's message, not in the outer one, so the local path
  // media/f.png appears only if the forwarded message itself is used for the lookup. The expected
  // key order puts forwardedMessage after inlineEmojis.
  json::object forward = messageObject(record(R"({"id":"3",
      "message_reference":{"message_id":"1","channel_id":"90","guild_id":"81","type":1},
      "message_snapshots":[{"message":{"content":"orig","timestamp":"2024-01-01T00:00:00Z",
        "attachments":[{"id":"4","url":"https://c/f.png","filename":"f.png","size":10}],
        "assetMap":{"https://c/f.png":"media/f.png"}}}]})"),
                                       context);
  EXPECT_EQ(keys(forward), with({"reference", "inlineEmojis", "forwardedMessage"}));
  EXPECT_EQ(forward.at("reference").at("type"), "Forward");
  EXPECT_EQ(forward.at("forwardedMessage"), record(R"({"timestamp":"2024-01-01T00:00:00Z",
      "timestampEdited":null,"content":"orig",
      "attachments":[{"id":"4","url":"media/f.png","fileName":"f.png","fileSizeBytes":10}],
      "embeds":[],"stickers":[]})"));

  // The user of an interaction has neither a global name nor an avatar: the nickname falls back to
  // the username, and the avatar URL is null, where an author would get a default image.
  json::object command = messageObject(record(R"({"id":"5",
      "interaction":{"id":"6","name":"roll","user":{"id":"8","username":"u","discriminator":"0"}}})"),
                                       context);
  EXPECT_EQ(keys(command), with({"interaction", "inlineEmojis"}));
  EXPECT_EQ(command.at("interaction"), record(R"({"id":"6","name":"roll","user":{"id":"8",
      "name":"u","discriminator":"0000","nickname":"u","color":null,"isBot":false,"roles":[],
      "avatarUrl":null}})"));

  // The stored content must give way to the generated text of a join message. The call end has one
  // digit after the point and keeps it, since no digits are filled up.
  json::object joined = messageObject(
      record(
          R"({"id":"7","type":7,"content":"ignored","call":{"ended_timestamp":"2024-01-01T00:00:00.5Z"}})"),
      context);
  EXPECT_EQ(joined.at("type"), "GuildMemberJoin");
  EXPECT_EQ(joined.at("content"), "Joined the server.");
  EXPECT_EQ(joined.at("callEndedTimestamp"), "2024-01-01T00:00:00.5Z");
}

TEST_F(JsonWriterTest, DatesInTheLocalZone) {
  // The sign in a POSIX TZ value is inverted, so XST-8 lies eight hours east of UTC and 03:04:05
  // becomes 11:04:05+08:00.
  quillbox::testing::ScopedEnv tz("TZ", "XST-8");
  json::object object =
      messageObject(record(R"({"id":"1","timestamp":"2024-01-02T03:04:05.000+00:00",
                 "edited_timestamp":"not a date"})"),
                    exampleContext("en-US", false));
  EXPECT_EQ(object.at("timestamp"), "2024-01-02T11:04:05+08:00");
  // Text that does not read as a date passes through unchanged; only empty text would become null.
  EXPECT_EQ(object.at("timestampEdited"), "not a date");
}

TEST_F(JsonWriterTest, AuthorsMentionsRolesAndAvatars) {
  ExportContext context = exampleContext("en-US", true);
  // The role without a colour sits between two coloured ones, so the test covers both a null role
  // colour and the choice of the user's colour from the highest role.
  context.rolesMap = {{"r5", record(R"({"id":"r5","name":"Five","color":0,"position":5})")},
                      {"r3", record(R"({"id":"r3","name":"Three","color":16711680,"position":3})")},
                      {"r9", record(R"({"id":"r9","name":"Nine","color":65280,"position":9})")}};
  // The roles are listed out of order and include gone, which the role map lacks. The result has
  // to be sorted by position and must not contain it.
  context.membersCache["7"] = record(
      R"({"user":{"id":"7"},"nick":"Cached","roles":["r5","r3","gone","r9"],"avatar":"sv"})");
  json::object message = record(R"({"id":"1",
    "author":{"id":"7","username":"alice","global_name":"Alice","discriminator":"12","bot":true},
    "member":{"nick":"Inline"},
    "mentions":[{"id":"8","username":"bob","avatar":"bb","member":{"nick":"Bobby","roles":["r3"]}},
                {"id":"9","username":"cy","global_name":"Cy"}],
    "assetMap":{"{CDN}/guilds/81/users/7/avatars/sv.png?size=512":"media/alice.png",
                "{CDN}/avatars/8/bb.png?size=512":"media/bob.png"}})");
  // The asset map has the CDN placeholder in its keys, so the record is turned into text, expanded
  // and read again. Otherwise no avatar address would match a key.
  message = record(withCdn(json::serialize(message)));
  json::object object = messageObject(message, context);
  // The nickname Cached shows that the cached member wins over the inline one. The user's colour
  // comes from r9 at position 9, and 65280 is 0x00FF00; the red of r3 at position 3 is not
  // reached.
  EXPECT_EQ(object.at("author"), record(R"({"id":"7","name":"alice","discriminator":"0012",
      "nickname":"Cached","color":"#00FF00","isBot":true,"roles":[
        {"id":"r9","name":"Nine","color":"#00FF00","position":9},
        {"id":"r5","name":"Five","color":null,"position":5},
        {"id":"r3","name":"Three","color":"#FF0000","position":3}],
      "avatarUrl":"media/alice.png"})"));
  const json::array& mentions = object.at("mentions").as_array();
  ASSERT_EQ(mentions.size(), 2u);
  // Bob is not in the cache, so nickname and role come from the member inside his mention.
  EXPECT_EQ(mentions[0].at("nickname"), "Bobby");
  EXPECT_EQ(mentions[0].at("color"), "#FF0000");
  // The asset map has a local copy of this avatar, and a mention must still keep the CDN address.
  EXPECT_EQ(mentions[0].at("avatarUrl").as_string(),
            withCdn("{CDN}/avatars/8/bb.png?size=512"));  // remote
  // Cy has no member at all: the global name serves as nickname and the roles are empty.
  EXPECT_EQ(mentions[1].at("nickname"), "Cy");
  EXPECT_EQ(mentions[1].at("roles").as_array().size(), 0u);
}

// Role numbers that are no integer in range read as the integer part, or as absent.
TEST_F(JsonWriterTest, RoleNumbersOutOfRangeOrOfTheWrongTypeReadAsAbsent) {
  ExportContext context = exampleContext("en-US", true);
  context.rolesMap = {{"a", record(R"({"id":"a","name":"A","color":1e300,"position":1.5})")},
                      {"b", record(R"({"id":"b","name":"B","color":"red","position":1e300})")},
                      {"c", record(R"({"id":"c","name":"C","color":255.9,"position":-1e300})")}};
  context.membersCache["7"] = record(R"({"user":{"id":"7"},"roles":["a","b","c"]})");
  json::object object =
      messageObject(record(R"({"id":"1","author":{"id":"7","username":"u"}})"), context);
  // For a, 1.5 reads as 1 and puts the role first. The positions 1e300 and -1e300 count as absent
  // and become 0, so b and c tie and keep the order of the member's list. The colour 255.9 reads
  // as 255, which is #0000FF, while 1e300 and the word red give null.
  EXPECT_EQ(object.at("author").at("roles"), json::parse(R"([
      {"id":"a","name":"A","color":null,"position":1},
      {"id":"b","name":"B","color":null,"position":0},
      {"id":"c","name":"C","color":"#0000FF","position":0}])"));
}

TEST_F(JsonWriterTest, AttachmentsStickersAndReactions) {
  json::object object = messageObject(record(withCdn(R"({"id":"1",
    "content":"<:pepe:123> hi 😀",
    "attachments":[{"id":"a","url":"javascript:x","filename":"x.png"}],
    "sticker_items":[{"id":"9","name":"wave","format_type":3}],
    "reactions":[{"emoji":{"id":null,"name":"😀"},"count":2,
                  "users":[{"id":"7","username":"alice","global_name":"Alice"}]},
                 {"emoji":{"id":"5","name":"pepe","animated":true},"count":1}]})")),
                                      exampleContext());
  // The rejected script URL is replaced by # and the missing size by 0. The expected array is
  // wrapped in an object because record() yields an object.
  EXPECT_EQ(object.at("attachments"),
            record(R"({"a":[{"id":"a","url":"#","fileName":"x.png","fileSizeBytes":0}]})").at("a"));
  // Format 3 is named Lottie and its source is a .json file, not an image.
  EXPECT_EQ(
      object.at("stickers").at(0),
      record(withCdn(
          R"({"id":"9","name":"wave","format":"Lottie","sourceUrl":"{CDN}/stickers/9.json"})")));
  const json::array& reactions = object.at("reactions").as_array();
  EXPECT_EQ(keys(reactions[0].as_object()), (std::vector<std::string>{"emoji", "count", "users"}));
  // A standard emoji gets its short name as code, while the custom one below uses its own name
  // and, being animated, a .gif address.
  EXPECT_EQ(reactions[0].at("emoji").at("code"), "grinning");
  EXPECT_EQ(reactions[0].at("users").as_array().size(), 1u);
  EXPECT_EQ(reactions[1].at("emoji"), record(withCdn(R"({"id":"5","name":"pepe","code":"pepe",
      "isAnimated":true,"imageUrl":"{CDN}/emojis/5.gif"})")));
  // This reaction has a count of 1 but no users in the record, so the array is present and empty.
  EXPECT_EQ(reactions[1].at("users").as_array().size(), 0u);
  std::vector<std::string> inline_;
  for (const json::value& emoji : object.at("inlineEmojis").as_array()) {
    inline_.emplace_back(emoji.at("code").as_string());
  }
  // Custom and standard emojis share one list, in the order in which the content has them.
  EXPECT_EQ(inline_, (std::vector<std::string>{"pepe", "grinning"}));
}

// The users of a reaction arrive as the service lists them; the writer makes each the user object
// of the format: the member's nickname and colour when the member is known, no roles.
TEST_F(JsonWriterTest, ReactionUsersAreWrittenAsUserObjects) {
  ExportContext context = exampleContext();
  // The higher role r5 has colour 0 and must be passed over, so the colour comes from r3: 3368703
  // is 0x3366FF.
  context.rolesMap = {{"r3", record(R"({"id":"r3","name":"Three","color":3368703,"position":2})")},
                      {"r5", record(R"({"id":"r5","name":"Grey","color":0,"position":5})")}};
  context.membersCache["700"] = record(R"({"nick":"Robo","roles":["r3","r5"]})");
  context.membersCache["701"] = std::nullopt;  // looked up, not a member
  // Three kinds of user: 700 with a cached member, 701 with an empty cache entry and 702 with no
  // entry. The last two must come out alike, with a null colour and a nickname from the user
  // record.
  json::object object = messageObject(record(withCdn(R"({"id":"1",
    "reactions":[{"emoji":{"id":"55","name":"party"},"count":3,"users":[
      {"id":"700","username":"robot","discriminator":"7","avatar":null,"bot":true},
      {"id":"701","username":"ann","global_name":"Ann","discriminator":"0","avatar":"ab"},
      {"id":"702","username":"cy"}]}]})")),
                                      context);
  const json::value& users = object.at("reactions").at(0).at("users");
  // No roles member is expected, although 700 has two roles. Robot has no avatar, and 7 modulo 5
  // is 2, the number of the default image expected for the discriminator 7. The wrapper u only
  // serves to read an array through record().
  EXPECT_EQ(users, record(withCdn(R"({"u":[
      {"id":"700","name":"robot","discriminator":"0007","nickname":"Robo","color":"#3366FF",
       "isBot":true,"avatarUrl":"{CDN}/embed/avatars/2.png"},
      {"id":"701","name":"ann","discriminator":"0000","nickname":"Ann","color":null,
       "isBot":false,"avatarUrl":"{CDN}/avatars/701/ab.png?size=512"},
      {"id":"702","name":"cy","discriminator":"0000","nickname":"cy","color":null,
       "isBot":false,"avatarUrl":"{CDN}/embed/avatars/0.png"}]})"))
                       .at("u"));
}

TEST_F(JsonWriterTest, Embeds) {
  json::object object = messageObject(record(R"({"id":"1","embeds":[
    {"title":"T","url":"https://e/1","timestamp":"2024-01-02T03:04:05Z","description":"d :smile:",
     "color":65280,"author":{"name":"A","icon_url":"https://i/a","proxy_icon_url":"https://p/a"},
     "thumbnail":{"url":"https://i/t","width":5,"height":6},
     "footer":{"text":"F","icon_url":"vbscript:x"},
     "fields":[{"name":"n","value":"v","inline":true},{"name":"m","value":"w"}]},
    {"color":0,"author":{"name":"B"},"image":{"url":"https://i/1","proxy_url":"https://p/1"}}]})"),
                                      exampleContext("en-US", true));
  const json::array& embeds = object.at("embeds").as_array();
  // Asserted rather than expected, since the checks below index both embeds.
  ASSERT_EQ(embeds.size(), 2u);
  // The embed has no picture of its own, so image and video are missing from the list, while
  // images and fields are there in any case.
  EXPECT_EQ(keys(embeds[0].as_object()),
            (std::vector<std::string>{"title", "url", "timestamp", "description", "color", "author",
                                      "thumbnail", "footer", "images", "fields", "inlineEmojis"}));
  EXPECT_EQ(embeds[0].at("color"), "#00FF00");
  // With both icon addresses given, the proxy becomes iconUrl and the original iconCanonicalUrl.
  // The author's url is absent and therefore null.
  EXPECT_EQ(embeds[0].at("author"), record(R"({"name":"A","url":null,"iconUrl":"https://p/a",
                                               "iconCanonicalUrl":"https://i/a"})"));
  // Without a proxy the same address fills both members.
  EXPECT_EQ(embeds[0].at("thumbnail"), record(R"({"url":"https://i/t","canonicalUrl":"https://i/t",
                                                  "width":5,"height":6})"));
  // A rejected address is written as # in both members instead of being left out.
  EXPECT_EQ(embeds[0].at("footer"), record(R"({"text":"F","iconUrl":"#","iconCanonicalUrl":"#"})"));
  EXPECT_EQ(embeds[0].at("images").as_array().size(), 0u);
  EXPECT_EQ(embeds[0].at("fields").at(1), record(R"({"name":"m","value":"w","isInline":false})"));
  EXPECT_EQ(embeds[0].at("inlineEmojis").at(0).at("code"), "smile");

  // Colour 0 leaves the member out, and so does the absent footer; the timestamp is absent too but
  // stays in the list as null.
  EXPECT_EQ(keys(embeds[1].as_object()),
            (std::vector<std::string>{"title", "url", "timestamp", "description", "author", "image",
                                      "images", "fields", "inlineEmojis"}));
  EXPECT_EQ(embeds[1].at("title"), "");
  EXPECT_TRUE(embeds[1].at("url").is_null());
  EXPECT_EQ(embeds[1].at("author"), record(R"({"name":"B","url":null})"));
  // The single picture is repeated in images with the same proxy rule. Width and height are
  // missing in the record and therefore in the output.
  EXPECT_EQ(embeds[1].at("images").at(0),
            record(R"({"url":"https://p/1","canonicalUrl":"https://i/1"})"));
}

TEST_F(JsonWriterTest, StringsKeepOnlyTheRequiredEscapes) {
  // A raw literal, so the backslashes reach the JSON parser, which turns them into the real
  // characters before the writer sees them.
  json::object message = record(R"({"id":"1","content":"q\" b\\ c\u0001 n\n t\t é 😀 \u2028 </"})");
  std::string document = render({message}, exampleContext());
  // Quotation mark, backslash and control characters come back escaped, whereas the accented
  // letter, the emoji, U+2028 and the slash stay as they are. U+2028 stands in an ordinary literal
  // between the raw ones because a raw literal would keep the escape as text.
  EXPECT_NE(document.find(R"("content": "q\" b\\ c\u0001 n\n t\t é 😀 )"
                          "\u2028"
                          R"( </",)"),
            std::string::npos)
      << document;
  // Reading the document back must give the same content, which a search for the text alone would
  // not prove.
  EXPECT_EQ(parse(document, 1).at("messages").at(0).at("content"), message.at("content"));
}

TEST_F(JsonWriterTest, EachPartIsAWholeDocument) {
  ExportContext context = exampleContext();
  JsonWriter writer(clock_);
  std::vector<std::string> parts;
  for (int part = 0; part < 2; ++part) {
    std::string out;
    // The flag from the previous part must be reset here; otherwise the second part would have a
    // comma right after its opening bracket.
    writer.preamble(context, out);  // one writer, a fresh part
    // The parts get 2 and 3 messages, so that a count or comma carried over from the first part
    // would show in the second.
    for (int i = 0; i < 2 + part; ++i) {
      writer.message(record(fmt::format(R"({{"id":"{}"}})", i)), context, out);
    }
    writer.postamble(context, 2 + part, out);
    parts.push_back(std::move(out));
  }
  for (size_t part = 0; part < parts.size(); ++part) {
    // The first message follows the bracket without a comma, and the next check finds the comma
    // and line break between two messages.
    EXPECT_NE(parts[part].find("  \"messages\": [\n    {\n"), std::string::npos);
    EXPECT_NE(parts[part].find("\n    },\n    {\n"), std::string::npos);
    // Fixes the end of each part, with the bracket on the line of the last brace and no line feed
    // after the final one.
    EXPECT_TRUE(parts[part].ends_with("    }  ],\n  \"messageCount\": " + std::to_string(2 + part) +
                                      "\n}"));
    parse(parts[part], 2 + part);
  }
}

}  // namespace
}  // namespace quillbox::formats
