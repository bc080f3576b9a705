#include "engine/page_boundary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillbox {
namespace {

struct BoundaryCase {
  const char* body;
  std::optional<std::string> first;
  std::optional<std::string> last;
};

TEST(PageBoundary, ReadsTheTopLevelIdOfEitherEnd) {
  const BoundaryCase cases[] = {
      {R"([{"id":"3","a":{"id":"9"}},{"id":"2"},{"id":"1"}])", "3", "1"},
      // Ids of nested records before the message's own, and white space everywhere.
      {" [ { \"author\" : { \"id\" : \"9\" } , \"id\" : \"3\" } , { \"x\" : [ {\"id\":\"8\"} ], "
       "\"id\" : \"2\" } ] ",
       "3", "2"},
      // Strings holding quotes, backslashes and brackets do not end or open anything.
      {R"([{"content":"}\"{[\\","id":"5"},{"content":"\\\\\"]","id":"4","n":-1.5e3,"b":true}])",
       "5", "4"},
      {"[]", std::nullopt, std::nullopt},
      {"{}", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {R"([{"id":"1"},2])", "1", std::nullopt},
      {R"([null,{"id":"1"}])", std::nullopt, "1"},
      {R"([{"id":1},{"n":"x"}])", std::nullopt, std::nullopt},
      {R"([{"id":"1\u0032"}])", std::nullopt, std::nullopt},
      // Cut short: the first record is whole, the last is not.
      {R"([{"id":"1"},{"id":"2")", "1", std::nullopt},
      {R"([{"id":"1)", std::nullopt, std::nullopt},
  };
  for (const BoundaryCase& c : cases) {
    SCOPED_TRACE(c.body);
    auto first = pageBoundaryId(c.body, PageEnd::kFirst);
    auto last = pageBoundaryId(c.body, PageEnd::kLast);
    EXPECT_EQ(first ? std::optional<std::string>(*first) : std::nullopt, c.first);
    EXPECT_EQ(last ? std::optional<std::string>(*last) : std::nullopt, c.last);
  }
}

}  // namespace
}  // namespace quillbox
