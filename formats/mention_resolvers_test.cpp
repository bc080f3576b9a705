// Mention resolvers built from the export context.
#include "formats/mention_resolvers.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/formats_test_support.h"
#include "formats/message_text.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::record;

TEST(ProjectionResolvers, UsersChannelsAndRolesFromTheContextMaps) {
  ExportContext context = exampleContext();
  // With a nick present, the display name comes from the outer record while the full name comes
  // from the nested "user" object, giving "N1|G1".
  context.mentionedMembers["1"] =
      record(R"({"user":{"username":"u1","global_name":"G1"},"nick":"N1"})");
  // A key stored as none counts the same as a missing key, so the lookup goes on to membersCache
  // and finds u2 there.
  context.mentionedMembers["2"] = std::nullopt;
  context.membersCache["2"] = record(R"({"user":{"username":"u2"}})");
  context.mentionedMembers["3"] = std::nullopt;
  // This record has no "user" object, so the resolver reads the record itself as the user. The
  // empty global_name is passed over in favour of the username.
  context.membersCache["4"] = record(R"({"username":"bare","global_name":""})");
  context.mentionedChannels["10"] = record(R"({"name":"voice","type":2})");
  context.mentionedChannels["11"] = record(R"({"name":"text","type":0})");
  context.mentionedChannels["12"] = std::nullopt;
  // 3447003 is 0x3498DB, whose bytes 0x34, 0x98 and 0xDB give "52, 152, 219".
  context.mentionedRoles["20"] = record(R"({"name":"Blue","color":3447003})");
  context.mentionedRoles["21"] = record(R"({"name":"Plain","color":0})");
  markdown::RenderOptions options = buildMentionResolvers(context);

  // Joins both names so one comparison covers them; an unresolved id becomes "none".
  auto user = [&](const char* id) {
    auto resolved = options.resolveUser(id);
    return resolved ? resolved->displayName + "|" + resolved->fullName : std::string("none");
  };
  EXPECT_EQ(user("1"), "N1|G1");
  EXPECT_EQ(user("2"), "u2|u2");
  EXPECT_EQ(user("3"), "none");
  EXPECT_EQ(user("4"), "bare|bare");
  EXPECT_EQ(user("5"), "none");
  EXPECT_TRUE(options.resolveChannel("10")->isVoice);
  EXPECT_FALSE(options.resolveChannel("11")->isVoice);
  EXPECT_FALSE(options.resolveChannel("12"));
  EXPECT_EQ(options.resolveRole("20")->color, "52, 152, 219");
  EXPECT_EQ(options.resolveRole("21")->color, std::nullopt);
  EXPECT_EQ(options.resolveRole("21")->name, "Plain");
  EXPECT_FALSE(options.resolveRole("22"));
  EXPECT_EQ(options.locale, "en-US");
  // Without a message there is no asset map to read, so the function is left empty and must be
  // tested before it is called.
  EXPECT_FALSE(options.resolveAssetUrl);

  json::object message = record(R"({"assetMap":{"https://a/1.png":"media/1.png"}})");
  // The options keep a pointer to this message, so it has to stay alive while they are used.
  markdown::RenderOptions forMessage = buildMentionResolvers(context, &message);
  EXPECT_EQ(forMessage.resolveAssetUrl("https://a/1.png"), "media/1.png");
  // A URL that the asset map does not list comes back unchanged.
  EXPECT_EQ(forMessage.resolveAssetUrl("https://a/2.png"), "https://a/2.png");
}

// Outside servers no member is ever looked up: the users a message mentions come with it, in its
// "mentions" list, and a mention of the conversation itself names it.
TEST(ProjectionResolvers, DirectConversationsResolveFromTheMessagesOwnMentions) {
  ExportContext context = exampleContext();
  context.guild = GuildEntry{"0", "Direct Messages", std::nullopt};
  // Id 55 is not added to mentionedChannels, so it resolves through the comparison with the
  // exported channel's own id.
  context.channel = record(R"({"id":"55","type":1,"name":"Ann, Bo"})");
  context.mentionedMembers["9"] = std::nullopt;  // in a server: the member lookup failed
  // User 7 has no "member" part, so global_name serves for both names. User 9 takes its display
  // name from the inline nick and its full name from the username.
  json::object message = record(R"({"mentions":[
      {"id":"7","username":"ann","global_name":"Ann"},
      {"id":"9","username":"cy","member":{"nick":"Cyrus"}}]})");
  markdown::RenderOptions options = buildMentionResolvers(context, &message);
  auto user = [&](const char* id) {
    auto resolved = options.resolveUser(id);
    return resolved ? resolved->displayName + "|" + resolved->fullName : std::string("none");
  };
  EXPECT_EQ(user("7"), "Ann|Ann");
  EXPECT_EQ(user("9"), "Cyrus|cy");
  EXPECT_EQ(user("8"), "none");
  EXPECT_EQ(options.resolveChannel("55")->name, "Ann, Bo");
  EXPECT_EQ(buildMentionResolvers(context).resolveUser("7"), std::nullopt) << "no message";
  // The plain-text rendering of the text and CSV formats reads the same records.
  context.formatMarkdown = true;
  // The copy keeps the "mentions" list, which the rendering below needs to turn id 7 into a name.
  json::object withContent = message;
  withContent["content"] = "hi <@7>, see <#55>";
  EXPECT_EQ(plainMessageText(withContent, context), "hi @Ann, see #Ann, Bo");
}

}  // namespace
}  // namespace quillbox::formats
