// The author and subject names that each place of the output picks.
#include "formats/user_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "formats/formats_test_support.h"
#include "formats/record_access.h"

namespace quillbox::formats {
namespace {

using testing::record;

// Wraps each function in the same signature, from a message record to an owned string, so that one
// table can cover them all.
TEST(ProjectionNames, EachPlacePicksInItsOwnOrder) {
  using Pick = std::function<std::string(const json::object&)>;
  const Pick plainText = [](const json::object& m) { return plainTextAuthorName(m); };
  const Pick csv = [](const json::object& m) { return csvAuthorName(m); };
  const Pick html = [](const json::object& m) { return std::string(htmlAuthorName(m)); };
  // Dereferences the interaction without a check, so a row using it needs that object in its
  // message; the "nothing" row therefore passes an empty one.
  const Pick interaction = [](const json::object& m) {
    return std::string(interactionUserName(*objectOf(m, "interaction")));
  };
  // Needs a message whose first mention is an object, since systemSubject returns null otherwise.
  // The same holds for the two picks below that call it.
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
  // The member may be absent and is passed on as null, but the author is dereferenced and must be
  // present.
  const Pick nickname = [](const json::object& m) {
    return std::string(jsonNickname(objectOf(m, "member"), *objectOf(m, "author")));
  };
  struct Case {
    const char* place;
    // Refers to one of the named picks above, which live until the test ends.
    const Pick& pick;
    const char* message;
    const char* expected;
  };
  // All three names differ, so the result tells which field was picked.
  const char* full = R"({"author":{"username":"bob","global_name":"Bobby","discriminator":"7"},
                         "member":{"nick":"Bee"}})";
  // Has discriminator "0" and no member, so every order used with it falls through to the bare
  // user name.
  const char* modern = R"({"author":{"username":"alice","discriminator":"0"}})";
  // An author without a user name separates the plain-text "Unknown" from the empty CSV name.
  const char* nameless = R"({"author":{"id":"1"}})";
  const char* mention = R"({"mentions":[{"username":"carol","global_name":"Caro",
                            "member":{"nick":"C"}}]})";
  // Without a member the two subject orders part: systemSubjectName gives "Caro",
  // fallbackSubjectName skips to "carol".
  const char* bareMention = R"({"mentions":[{"username":"carol","global_name":"Caro"}]})";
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

}  // namespace
}  // namespace quillbox::formats
