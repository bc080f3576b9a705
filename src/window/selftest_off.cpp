// The shipped window module has no self-test (selftest.h): whatever the environment says, there is
// none, and the window never calls the other members.
#include "src/window/selftest.h"

namespace quillbox::window {

// NOLINTNEXTLINE(performance-unnecessary-value-param): the self-test's signature, which keeps it
std::unique_ptr<SelfTest> SelfTest::fromEnvironment(Bridge&, int64_t, std::function<void()>) {
  return nullptr;
}

SelfTest::~SelfTest() = default;

void SelfTest::windowShown(GtkWindow*) {}

void SelfTest::pageLoaded(WebKitWebView*) {}

}  // namespace quillbox::window
