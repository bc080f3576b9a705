#include "engine/user_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/result.h"
#include "tests/test_support.h"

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
  EXPECT_EQ(kUserTextCount, static_cast<size_t>(UserTextId::Description) + 1);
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

TEST(UserTexts, TheKeyedRenderingCarriesKeyAndValuesAndNests) {
  // The texts are built first and Own is restored before the first ASSERT, which leaves the test
  // at once on failure and would otherwise carry Keyed into later tests.
  setTextRendering(TextRendering::Keyed);
  const std::string inner = formatText(UserTextId::StatusServiceError, fmt::arg("status", 503));
  const std::string outer = formatText(UserTextId::ChannelFailed, fmt::arg("channel", "a\"b{x}"),
                                       fmt::arg("message", inner));
  const std::string plain = formatText(UserTextId::OutputPathMissing);
  setTextRendering(TextRendering::Own);
  ASSERT_EQ(outer.front(), kKeyedTextMark);
  const boost::json::value read = boost::json::parse(outer.substr(1));
  EXPECT_EQ(read.at("key"), "run.channelFailed");
  EXPECT_EQ(read.at("values").at("channel"), "a\"b{x}");
  // The nested text is keyed in turn, whole.
  EXPECT_EQ(read.at("values").at("message").as_string(), inner);
  // Values travel as text: the number 503 comes back as "503". The outer parentheses keep the
  // commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(boost::json::parse(inner.substr(1)),
            (boost::json::object{{"key", "status.serviceError"},
                                 {"values", boost::json::object{{"status", "503"}}}}));
  EXPECT_EQ(
      boost::json::parse(plain.substr(1)),
      (boost::json::object{{"key", "run.outputPathMissing"}, {"values", boost::json::object{}}}));
}

// A failure keeps its kind and values until it is shown: rendered in either wording with the text
// it quotes rendered in the same one, or handed over as nested objects of key and values.
TEST(UserTexts, AFailureIsRenderedOnlyWhereItIsShown) {
  const Failure failure = Failure::of(
      UserTextId::OpenFolderFailed,
      {{"message", KeyedText{UserTextId::PathNotAbsolute, {{"path", "x{message}.html"}}}}});
  EXPECT_EQ(renderText(failure.text, TextRendering::Own),
            "打开文件夹失败: 不是绝对路径: x{message}.html");
  EXPECT_EQ(renderText(failure.text, TextRendering::English),
            "Cannot open the folder: Not an absolute path: x{message}.html");
  EXPECT_EQ(keyedTextObject(failure.text),
            boost::json::parse(R"({"key":"file.openFolderFailed","values":{"message":
                {"key":"file.pathNotAbsolute","values":{"path":"x{message}.html"}}}})"));
  // An event carries the same text keyed, the quoted text keyed in turn.
  const boost::json::value event =
      boost::json::parse(renderText(failure.text, TextRendering::Keyed).substr(1));
  EXPECT_EQ(event.at("values").at("message").as_string(),
            renderText(KeyedText{UserTextId::PathNotAbsolute, {{"path", "x{message}.html"}}},
                       TextRendering::Keyed));
  // A system's own description is quoted as it is in every wording.
  const Failure described = Failure::described("No such device");
  EXPECT_EQ(renderText(described.text, TextRendering::Own), "No such device");
  EXPECT_EQ(renderText(described.text, TextRendering::English), "No such device");
  EXPECT_EQ(described.value("description"), "No such device");
  EXPECT_TRUE(Failure::cancellation().cancelled);
  EXPECT_EQ(Failure::cancellation().id(), UserTextId::ExportCancelled);
}

// The named placeholders of a wording, in order.
std::vector<std::string> placeholders(std::string_view wording) {
  std::vector<std::string> names;
  for (size_t open = wording.find('{'); open != std::string_view::npos;
       open = wording.find('{', open + 1)) {
    // In "Exporting {channel}" the braces sit at 10 and 18, so 18 - 10 - 1 = 7 characters are
    // taken.
    names.emplace_back(wording.substr(open + 1, wording.find('}', open) - open - 1));
  }
  // Sorted because a translation may place its values in another order; repeats are kept, so their
  // counts must match too.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(UserTexts, BothRenderingsCarryTheSamePlaceholders) {
  for (size_t i = 0; i < kUserTextCount; ++i) {
    const UserText& text = kUserTexts[i];
    EXPECT_EQ(placeholders(text.wording), placeholders(text.english)) << text.key;
    EXPECT_FALSE(text.english.empty()) << text.key;
    // English means no Chinese left in it.
    EXPECT_EQ(std::string_view(text.english).find("\xE3"), std::string_view::npos) << text.key;
    EXPECT_EQ(std::string_view(text.english).find("\xE5"), std::string_view::npos) << text.key;
  }
}

TEST(UserTexts, TheLocaleEnvironmentChoosesTheRendering) {
  struct Case {
    std::optional<std::string> all, messages, lang;
    TextRendering rendering;
  };
  // Covers LC_MESSAGES winning over LANG, LC_ALL winning over both, and a language code that
  // merely starts with "zh".
  const Case cases[] = {
      {std::nullopt, std::nullopt, "zh_CN.UTF-8", TextRendering::Own},
      {std::nullopt, std::nullopt, "zh", TextRendering::Own},
      {std::nullopt, "zh_TW.UTF-8", "en_US.UTF-8", TextRendering::Own},
      {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", TextRendering::English},
      {"", std::nullopt, "zh-Hant", TextRendering::Own},  // an empty variable counts as unset
      {std::nullopt, std::nullopt, "zhx_ZZ", TextRendering::English},
      {std::nullopt, std::nullopt, "C", TextRendering::English},
      {std::nullopt, std::nullopt, std::nullopt, TextRendering::English},
  };
  for (const Case& c : cases) {
    testing::ScopedEnv all("LC_ALL", c.all);
    testing::ScopedEnv messages("LC_MESSAGES", c.messages);
    testing::ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(textRenderingForEnvironment(), c.rendering)
        << c.all.value_or("-") << " " << c.messages.value_or("-") << " " << c.lang.value_or("-");
  }
  EXPECT_EQ(userText(UserTextId::ExportingChannel, TextRendering::English), "Exporting {channel}");
  EXPECT_EQ(userText(UserTextId::ExportingChannel, TextRendering::Own), "正在导出 {channel}");
  // Working out the environment's rendering must not switch to it.
  EXPECT_EQ(textRendering(), TextRendering::Own) << "the tests run with the program's own texts";
}

}  // namespace
}  // namespace quillbox
