#include "engine/user_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillbox {
namespace {

// The table is indexed by its ids: each row must sit at its id's place, with a key of its own.
TEST(UserTexts, EveryIdHasItsOwnRowAndKey) {
  std::set<std::string_view> keys;
  for (size_t i = 0; i < kUserTextCount; ++i) {
    EXPECT_EQ(static_cast<size_t>(kUserTexts[i].id), i) << kUserTexts[i].key;
    EXPECT_TRUE(keys.insert(kUserTexts[i].key).second) << "two rows share " << kUserTexts[i].key;
    EXPECT_FALSE(kUserTexts[i].wording.empty()) << kUserTexts[i].key;
  }
  EXPECT_EQ(kUserTextCount, static_cast<size_t>(UserTextId::HttpClientFailed) + 1);
}

TEST(UserTexts, FillsNamedPlaceholders) {
  EXPECT_EQ(formatText(UserTextId::ChannelUnreachable, fmt::arg("id", "42"),
                       fmt::arg("message", "找不到对应的资源。")),
            "频道 42 无法访问：找不到对应的资源。");
  EXPECT_EQ(formatText(UserTextId::WriteFileFailed, fmt::arg("path", "/x/a.txt"),
                       fmt::arg("message", "No space left on device")),
            "写入文件失败 (/x/a.txt): No space left on device");
  EXPECT_EQ(formatText(UserTextId::OutputPathMissing), "请先设置输出路径。");
  // A value holding braces is a value, never a placeholder.
  EXPECT_EQ(formatText(UserTextId::ExportingChannel, fmt::arg("channel", "{id}")), "正在导出 {id}");
}

}  // namespace
}  // namespace quillbox
