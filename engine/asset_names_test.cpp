// Media file names, the normalisation of signed links, and the references written into exports.
// The expected hashes are SHA-256 digests of the normalised URLs, computed with another tool.
#include "engine/asset_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/asset_references.h"
#include "text/utf8.h"

namespace quillbox {
namespace {

TEST(AssetDownloaderNames, FileNameIsStemHashAndExtension) {
  const std::string a41(41, 'a');
  const std::string e40(40, 'e');
  struct Case {
    std::string url;
    std::string expected;
  };
  const Case cases[] = {
      // Signed link: the hash is of the link without ex, is and hm.
      {"https://cdn.discordapp.com/attachments/1/2/photo.png?ex=65&is=64&hm=ab",
       "photo-f5f7ad0778227d5f.png"},
      {"https://outside.test/dir/", "74c09b5d3091b324"},                 // no last segment
      {"https://outside.test/.htaccess", ".htaccess-3cf3f995b312dfd1"},  // a dot first is stem
      {"https://outside.test/" + std::string(50, 'a') + ".txt",          // stem cut to 42
       std::string(42, 'a') + "-5313037f13b98370.txt"},
      {"https://outside.test/x." + std::string(42, 'e'),  // extension over 41: all stem
       "x." + e40 + "-754a9f736f35f116"},
      {"https://outside.test/a%3Ab%20c.png", "a_b c-89d2eb275e8a5aaf.png"},  // decoded, escaped
      {"https://outside.test/file.", "file-9ca1510dc1ffe47a"},               // trailing dot removed
      {"https://outside.test/bad%zz.png", "24076832fb2e5d54"},               // malformed escape
      {"https://outside.test/%FF.png", "0991a2e18c8dfcbe"},                  // not UTF-8
      {"not a url", "d8b5bf9b9fd4760c"},
      // 41 units of stem, then an emoji of two: the emoji is left out whole.
      {"https://outside.test/" + a41 + "%F0%9F%98%80.png", a41 + "-c7b89a9d36ad02d6.png"},
      {"https://cdn.discordapp.com/x/caf\xC3\xA9.png", "caf\xC3\xA9-6af60f2c43d8f295.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(assetFileName(c.url), c.expected) << c.url;
}

// A long stem and a long extension of three-byte characters, each within its own limit, still
// give a name the file system takes.
TEST(AssetDownloaderNames, FileNamesFitOneComponentOfTheFileSystem) {
  std::string stem, extension;
  for (int i = 0; i < 50; ++i) stem += "%E8%AA%9E";       // 語
  for (int i = 0; i < 40; ++i) extension += "%E6%96%87";  // 文
  const std::string name = assetFileName("https://outside.test/" + stem + "." + extension);
  EXPECT_LE(name.size(), 255u);
  EXPECT_TRUE(name.starts_with("語")) << name;
  std::string expectedEnd = ".";
  for (int i = 0; i < 40; ++i) expectedEnd += "文";
  EXPECT_TRUE(name.ends_with(expectedEnd)) << name;
  EXPECT_TRUE(isValidUtf8(name));
}

TEST(AssetDownloaderNames, NormalisationDropsOnlyTheSignatureOfServiceLinks) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
      {"https://cdn.discordapp.com/attachments/1/2/a.png?ex=65&is=64&hm=ab",
       "https://cdn.discordapp.com/attachments/1/2/a.png"},
      {"https://media.discordapp.net/attachments/1/2/a.png?ex=1&width=100&is=2&hm=3&height=50",
       "https://media.discordapp.net/attachments/1/2/a.png?width=100&height=50"},
      {"https://CDN.discordapp.com:443/a.png?ex=1", "https://cdn.discordapp.com/a.png"},
      {"https://cdn.discordapp.com:8443/a.png", "https://cdn.discordapp.com:8443/a.png"},
      {"https://cdn.discordapp.com/a.png?size=64#top", "https://cdn.discordapp.com/a.png?size=64"},
      {"https://cdn.discordapp.com/a.png?name=a%20b&flag&&hm=x",
       "https://cdn.discordapp.com/a.png?name=a+b&flag="},
      {"https://cdn.discordapp.com/x/caf\xC3\xA9 1.png",
       "https://cdn.discordapp.com/x/caf%C3%A9%201.png"},
      {"https://outside.test/a.png?ex=1&hm=2", "https://outside.test/a.png?ex=1&hm=2"},
      {"https://discord.com/a.png?ex=1", "https://discord.com/a.png?ex=1"},
      {"not a url", "not a url"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalizeAssetUrl(c.url), c.expected) << c.url;

  const char* signedAt1 = "https://cdn.discordapp.com/attachments/1/2/a.png?ex=1&is=2&hm=3";
  const char* signedAt2 = "https://cdn.discordapp.com/attachments/1/2/a.png?ex=4&is=5&hm=6";
  const char* resized = "https://cdn.discordapp.com/attachments/1/2/a.png?ex=1&is=2&hm=3&size=64";
  EXPECT_EQ(assetFileName(signedAt1), assetFileName(signedAt2));
  EXPECT_NE(assetFileName(signedAt1), assetFileName(resized));
}

TEST(AssetDownloaderReferences, RelativeInsideTheExportFolderElseTheLocalPath) {
  const std::string channelFile =
      "Guild A - general [1] (2024-01-01 00_00_00 to 2024-02-01 00_00_00).html_Files/"
      "photo-0123456789abcdef.png";
  struct Case {
    std::string localPath;
    std::string exportFolder;
    std::string path;  // text, CSV and JSON
    std::string url;   // HTML
  };
  const Case cases[] = {
      {"/exports/" + channelFile, "/exports", channelFile,
       "Guild%20A%20-%20general%20%5B1%5D%20(2024-01-01%2000_00_00%20to%202024-02-01%2000_00_00)"
       ".html_Files/photo-0123456789abcdef.png"},
      {"/media/photo-0123456789abcdef.png", "/exports", "/media/photo-0123456789abcdef.png",
       "file:///media/photo-0123456789abcdef.png"},
      {"/exports//sub/./x.png", "/exports/./", "sub/x.png", "sub/x.png"},
      {"/exports/b/x.png", "/exports/a", "/exports/b/x.png", "file:///exports/b/x.png"},
      {"out/x_Files/a b.png", "out", "x_Files/a b.png", "x_Files/a%20b.png"},
      {"/media\\caf\xC3\xA9 #1.png", "/exports", "/media\\caf\xC3\xA9 #1.png",
       "file:///media/caf%C3%A9%20%231.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(assetReference(c.localPath, c.exportFolder, AssetReferenceForm::kPath), c.path)
        << c.localPath;
    EXPECT_EQ(assetReference(c.localPath, c.exportFolder, AssetReferenceForm::kUrl), c.url)
        << c.localPath;
  }
}

}  // namespace
}  // namespace quillbox
