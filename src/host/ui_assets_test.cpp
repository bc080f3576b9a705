// The packaged UI as the window uses it beyond its pages: the window's icon comes from the UI's
// files, so they must carry the application icon itself.
#include "src/host/ui_assets.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"

namespace quillbox::host {
namespace {

TEST(UiAssets, CarryTheApplicationIconForTheWindow) {
  const auto icon = findUiAsset("/icon.png");
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->contentType, "image/png");
  EXPECT_EQ(std::string(icon->bytes), testing::readFile(QUILLBOX_SOURCE_DIR "/icons/icon.png"))
      << "ui/public/icon.png differs from icons/icon.png";
}

}  // namespace
}  // namespace quillbox::host
