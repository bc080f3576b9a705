// Attachment kinds, file sizes and sticker links.
#include "formats/attachments.h"

#include <gtest/gtest.h>

#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

using testing::record;
using testing::withCdn;

TEST(ProjectionAttachments, KindsAndSizes) {
  // The extension comes back in lower case, which lets the kind checks below accept "a.PNG".
  EXPECT_EQ(getFileExtension("Photo.JPEG"), ".jpeg");
  EXPECT_EQ(getFileExtension("README"), "");
  EXPECT_TRUE(isImageAttachment("a.PNG"));
  EXPECT_TRUE(isVideoAttachment("b.mov"));
  EXPECT_TRUE(isAudioAttachment("c.flac"));
  EXPECT_FALSE(isImageAttachment("c.flac"));
  EXPECT_TRUE(isSpoilerAttachment("SPOILER_x.png"));
  EXPECT_FALSE(isSpoilerAttachment("spoiler_x.png"));

  // Each size is JSON text, parsed below, so inner quotes make a string value and null a JSON
  // null. 1.2e27 bytes is about 1.1e18 GB, inside the range written in whole digits, while 1e300
  // needs an exponent. The text 1e999 overflows to infinity, which is treated as 0.
  const std::pair<const char*, const char*> sizes[] = {
      {"0", "0 bytes"},
      {"1000", "1000 bytes"},
      {"1023", "1023 bytes"},
      {"1024", "1 KB"},
      {"1536", "1.5 KB"},
      {"1152", "1.13 KB"},  // 1.125 up
      {"123456789", "117.74 MB"},
      {"5368709120", "5 GB"},
      {"\"2048\"", "2 KB"},
      {"\"big\"", "0 bytes"},
      {"null", "0 bytes"},
      // Sizes no file has, from a hostile record: written, never overflowing.
      {"1e300", "9.313225746154786e+290 GB"},
      {"-1e300", "-9.313225746154786e+290 GB"},
      {"1.2e27", "1117587089538574336 GB"},
      {"\"1e999\"", "0 bytes"},
  };
  for (const auto& [size, expected] : sizes) {
    json::value value = json::parse(size);
    EXPECT_EQ(formatFileSize(&value), expected) << size;
  }
  // A null pointer selects the json::value overload and counts as size 0.
  EXPECT_EQ(formatFileSize(nullptr), "0 bytes");

  EXPECT_EQ(stickerUrl(record(R"({"id":"9","format_type":3})")), withCdn("{CDN}/stickers/9.json"));
  // Format 2 is named "Apng" yet shares the png extension with format 1.
  EXPECT_EQ(stickerUrl(record(R"({"id":"9","format_type":2})")), withCdn("{CDN}/stickers/9.png"));
  EXPECT_EQ(stickerUrl(record(R"({"id":"9"})")), withCdn("{CDN}/stickers/9.gif"));
  EXPECT_EQ(stickerFormatName(4), "Gif");
  EXPECT_EQ(stickerFormatName(9), "Unknown");
}

}  // namespace
}  // namespace quillbox::formats
