// Verification of minisign signatures (Ed25519): public keys, detached signature files (.minisig)
// of both algorithms, and the check of a file against them. Only verification: signing is the
// maintainer's `minisign -S` (scripts/sign-release.sh). Thread-safe: pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace quillbox::minisign {

using KeyId = std::array<uint8_t, 8>;

struct PublicKey {
  KeyId keyId{};
  std::array<uint8_t, 32> key{};  // Ed25519
};

struct Signature {
  // "ED": the signature is over the BLAKE2b-512 hash of the file (minisign's default).
  // "Ed": the legacy algorithm, over the file's bytes themselves.
  bool prehashed = true;
  KeyId keyId{};
  std::array<uint8_t, 64> signature{};
  std::string trustedComment;                 // the text after "trusted comment: "
  std::array<uint8_t, 64> globalSignature{};  // over `signature` followed by `trustedComment`
};

// A legacy signature needs the whole file in memory, so files above this size are refused rather
// than read; prehashed signatures stream the file and have no limit.
inline constexpr int64_t kMaxLegacyFileBytes = 256 << 20;

// The key id as minisign prints it: the id read as a little-endian number, in upper-case hex
// without leading zeros ("4F73D0266A334264", "7FEC7885153674A").
std::string keyIdText(const KeyId& id);

// Parses a public key given as the public key file that `minisign -G` writes ("untrusted comment:
// ..." and the Base64 line of "Ed", key id and key), or as the Base64 text of that whole file (the
// form built into the program). Fails with "invalid minisign public key: " + what is wrong.
Result<PublicKey> parsePublicKey(std::string_view text);

// Parses the text of a .minisig file. Fails with "invalid minisign signature: " + what is wrong.
Result<Signature> parseSignature(std::string_view text);

// Checks that the file at `path` is the one `signature` signed with `key`, and that the signature's
// trusted comment is intact. Fails with one of:
//   "the signature was made with key X, not with the trusted key Y"
//   "the signature does not match the file"
//   "the trusted comment of the signature does not verify"
//   "cannot read the file to verify (PATH): " + the system's description
//   "the file is too large for a legacy signature (N bytes)"
Status verifyFile(const PublicKey& key, const Signature& signature, const std::string& path);

}  // namespace quillbox::minisign
