#include "text/id_list.h"

#include <gtest/gtest.h>

namespace quillbox {
namespace {

TEST(IdList, SplitsAtEverySeparatorAndKeepsWhatIsNoId) {
  const std::string id15(15, '1'), id25(25, '2'), id18 = "123456789012345678";
  struct Case {
    std::string text;
    std::vector<std::string> ids;
    std::vector<std::string> notIds;
  };
  const Case cases[] = {
      {"123, abc;" + id18 + " " + id18, {id18}, {"123", "abc"}},
      {" ,;\t" + id25 + "\n" + id15 + ",,;;" + id18 + " ", {id25, id15, id18}, {}},
      {std::string(14, '1') + " " + std::string(26, '2') + " " + id18 + "x -" + id15,
       {},
       {std::string(14, '1'), std::string(26, '2'), id18 + "x", "-" + id15}},
      {id15 + ";" + id18 + ";" + id15, {id15, id18}, {}},
      {"", {}, {}},
      // As Chinese, Japanese and Arabic keyboards type them.
      {id15 + "，" + id18 + "、" + id25, {id15, id18, id25}, {}},
      {id15 + "، " + id18 + "；" + id25 + "　" + id15, {id15, id18, id25}, {}},
      {"，、،；　", {}, {}},
      {"频道、" + id18 + "、abc、abc", {id18}, {"频道", "abc"}},
  };
  for (const Case& c : cases) {
    const IdList list = parseIdList(c.text);
    EXPECT_EQ(list.ids, c.ids) << c.text;
    EXPECT_EQ(list.notIds, c.notIds) << c.text;
  }
}

}  // namespace
}  // namespace quillbox
