// The markdown renderer stands below engine/ and so keeps its own copies of the service's hosts;
// these tests hold them equal to engine/service_hosts.h.
#include "engine/service_hosts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "markdown/emoji_index.h"
#include "markdown/markdown_renderer.h"

namespace quillbox {
namespace {

TEST(ServiceHostsTest, MarkdownUsesTheServiceCdn) {
  EXPECT_EQ(markdown::kCdnBase, std::string_view(kCdnBase));
  EXPECT_EQ(markdown::customEmojiUrl("12", false), std::string(kCdnBase) + "/emojis/12.png");
}

// A link to a message on each web-app host scrolls to the message; on any other host it does
// not.
TEST(ServiceHostsTest, MarkdownLinksToMessagesOnTheWebAppHosts) {
  struct Case {
    std::string host;
    bool scrolls;
  };
  std::vector<Case> cases;
  for (std::string_view host : kWebAppHosts) cases.push_back({std::string(host), true});
  cases.push_back({"example.com", false});
  cases.push_back({std::string(kInviteHost), false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    const std::string html = markdown::formatMarkdown("https://" + c.host + "/channels/1/2/3");
    EXPECT_EQ(html.find("scrollToMessage(event, '3')") != std::string::npos, c.scrolls) << html;
  }
}

}  // namespace
}  // namespace quillbox
