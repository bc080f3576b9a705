// The public half of the project's release key: the updater installs only packages signed with its
// secret half (scripts/sign-release.sh). The Base64 text of the key file
// src/updater/release_key.pub (key id 4F73D0266A334264), as minisign::parsePublicKey reads it.
#pragma once

#include <string_view>

namespace quillbox::updater {

inline constexpr std::string_view kReleasePublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNEY3M0QwMjY2QTMzNDI2NApSV1JrUWpOcUp0QnpUK3"
    "g4UzBzODV1cXlJWXVJQTA2N0lzU1lkZXhCN3FVN0JWRjl0Qk5ydWFDSQo=";

}  // namespace quillbox::updater
