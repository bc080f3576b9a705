// Script URLs screened out of links.
#include "formats/url_screening.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

TEST(ProjectionUrls, ScriptUrlsAreScreened) {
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

}  // namespace
}  // namespace quillbox::formats
