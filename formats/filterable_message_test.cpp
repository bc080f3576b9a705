// The filterable view of a message.
#include "formats/filterable_message.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

using testing::record;

TEST(ProjectionFilterable, ViewOfAMessage) {
  // The nickname lies outside "author", the two discriminators differ in kind, and the reactions
  // pair a standard emoji with a custom one, so both outcomes of each choice are covered.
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
  EXPECT_EQ(view.author->displayName, "B");
  // The discriminator "7" is padded to four digits, giving "bob#0007". Amy's "0" stands for no
  // discriminator, so her full name below is the bare username.
  EXPECT_EQ(view.author->fullName, "bob#0007");
  // ASSERT stops the test here if the size is wrong; EXPECT would carry on and index past the end.
  ASSERT_EQ(view.mentions.size(), 1u);
  EXPECT_EQ(view.mentions[0].displayName, "Amy");
  EXPECT_EQ(view.mentions[0].fullName, "amy");
  ASSERT_EQ(view.reactions.size(), 2u);
  // A JSON null id has to read as no id, not as an empty string.
  EXPECT_EQ(view.reactions[0].id, std::nullopt);
  EXPECT_EQ(view.reactions[1].id, "5");
  EXPECT_EQ(view.reactions[1].code, "pepe");
  ASSERT_EQ(view.embeds.size(), 1u);
  EXPECT_EQ(view.embeds[0].authorName, "A");
  EXPECT_EQ(view.embeds[0].footerText, "F");
  EXPECT_EQ(view.embeds[0].fields, (std::vector<std::pair<std::string, std::string>>{{"n", "v"}}));
  EXPECT_EQ(view.attachments[0].contentType, "image/png");
  ASSERT_TRUE(view.poll);
  EXPECT_EQ(view.poll->answers, std::vector<std::string>{"yes"});
  // An empty record leaves the optional parts unset instead of filling them with blank values.
  EXPECT_FALSE(toFilterableMessage(record("{}")).author);
  EXPECT_FALSE(toFilterableMessage(record("{}")).poll);
}

}  // namespace
}  // namespace quillbox::formats
