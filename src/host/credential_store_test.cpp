// The Secret Service store against a real keyring (gnome-keyring on a private session bus, run
// by the test keyring_credentials, see tests/keyring/run.sh) and without any Secret Service.
#include "src/host/credential_store.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/test_support.h"

namespace quillbox::host {
namespace {

using testing::ScopedEnv;

TEST(SecretServiceStore, WithoutASecretServiceNothingIsStoredAndNothingWaits) {
  ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillbox-test-bus");
  ScopedEnv display("DISPLAY", std::nullopt);
  auto store = makeSecretServiceStore(2000);
  EXPECT_FALSE(store->read().has_value());
  EXPECT_FALSE(store->write("token").ok());
  EXPECT_FALSE(store->read().has_value());
}

TEST(SecretServiceStore, KeepsReplacesAndForgetsTheToken) {
  if (std::getenv("QUILLBOX_TEST_KEYRING") == nullptr) {
    GTEST_SKIP() << "needs the unlocked keyring of tests/keyring/run.sh";
  }
  auto store = makeSecretServiceStore();
  ASSERT_TRUE(store->erase().ok());
  EXPECT_FALSE(store->read().has_value());
  ASSERT_TRUE(store->write("first token").ok());
  EXPECT_EQ(store->read(), "first token");
  ASSERT_TRUE(store->write("second token").ok());
  EXPECT_EQ(store->read(), "second token");
  // Another store of the same application finds it: it is the keyring's, not the object's.
  EXPECT_EQ(makeSecretServiceStore()->read(), "second token");
  // The proxy's password is an item of its own: neither replaces nor sees the other.
  auto proxyPassword = makeSecretServiceStore(5000, "proxy-password");
  ASSERT_TRUE(proxyPassword->erase().ok());
  EXPECT_FALSE(proxyPassword->read().has_value());
  ASSERT_TRUE(proxyPassword->write("proxy pass").ok());
  EXPECT_EQ(proxyPassword->read(), "proxy pass");
  EXPECT_EQ(store->read(), "second token");
  ASSERT_TRUE(proxyPassword->erase().ok());
  EXPECT_EQ(store->read(), "second token");
  ASSERT_TRUE(store->erase().ok());
  EXPECT_FALSE(store->read().has_value());
  EXPECT_TRUE(store->erase().ok());  // nothing left to remove is no failure
}

}  // namespace
}  // namespace quillbox::host
