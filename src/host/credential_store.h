// The credential store that keeps secrets out of the settings file: the Secret Service (through
// libsecret) on Linux, one item per secret with service = the application identifier and account
// = "token" (the remembered token) or "proxy-password" (the password of the custom proxy).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/result.h"

namespace quillbox::host {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // The stored secret; none when there is none or the store cannot be reached.
  virtual std::optional<std::string> read() = 0;
  // Creates or replaces the item.
  virtual Status write(const std::string& secret) = 0;
  // Removes the item; removing a missing item succeeds.
  virtual Status erase() = 0;
};

// The Secret Service of the session bus. Every call gives up after `timeoutMs` (a locked keyring
// that would show a password prompt, a service that does not answer), and then behaves as an
// unavailable store: read gives none, write and erase fail.
// `account` names the item.
std::unique_ptr<CredentialStore> makeSecretServiceStore(int timeoutMs = 5000,
                                                        std::string account = "token");

}  // namespace quillbox::host
