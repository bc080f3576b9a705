/*
 * Parses minisign public keys and signature files, then checks a file against them with OpenSSL's
 * Ed25519. The parsers split the text into lines, decode the Base64 ones and cut the bytes at
 * fixed offsets: two for the algorithm, eight for the key id, the rest for the key or signature.
 * verifyFile takes the parsed values, compares the key ids, has the file hashed or read, and
 * checks two signatures in turn: one over the file, one over the first signature and the trusted
 * comment. Nothing is kept between calls, and a failure travels back as a Result or Status with
 * its reason.
 */
#include "src/updater/minisign.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base64.h"

namespace quillbox::minisign {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
// The trailing space belongs to the prefix. What follows it goes byte for byte into the message of
// the global signature, so a space left in would make that check fail.
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

Failure keyError(std::string_view what) {
  return Failure::described("invalid minisign public key: " + std::string(what));
}

Failure signatureError(std::string_view what) {
  return Failure::described("invalid minisign signature: " + std::string(what));
}

// The lines of `text` without their "\n" or "\r\n"; trailing empty lines are dropped, since files
// written by editors and tools end with a line break or two.
std::vector<std::string_view> lines(std::string_view text) {
  // The views point into `text`, which must outlive them. Empty lines in the middle stay, so line
  // numbers hold: "a\r\n\nb\n\n" gives "a", "" and "b".
  std::vector<std::string_view> out;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

template <size_t N>
void copyBytes(std::array<uint8_t, N>& to, std::string_view from) {
  // Copies exactly N bytes without looking at the length of `from`. The parsers therefore check
  // the decoded size before they cut pieces out of it.
  std::memcpy(to.data(), from.data(), N);
}

// Ed25519 verification of `signature` over `message`; false on any mismatch or bad input.
bool ed25519Verify(const std::array<uint8_t, 32>& key, const std::array<uint8_t, 64>& signature,
                   const std::string& message) {
  std::unique_ptr<EVP_PKEY, PkeyFree> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
  MdCtx ctx(EVP_MD_CTX_new());
  if (!pkey || !ctx) return false;
  // Ed25519 hashes internally: no digest is given, and the message goes in one call.
  if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  // The call returns 1 only for a match; a mismatch or an error gives another value, possibly
  // negative, so the result is compared with 1 and not used as a truth value.
  return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(message.data()),
                          message.size()) == 1;
}

Failure readError(const std::string& path, int error) {
  return Failure::described("cannot read the file to verify (" + path +
                            "): " + std::strerror(error));
}

// What the file's signature covers: the BLAKE2b-512 hash of the file, computed in chunks, or for
// the legacy algorithm the file's bytes.
Result<std::string> signedMessage(const std::string& path, bool prehashed) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return readError(path, errno);
  // Closes the descriptor on each return below. The error text is built before the destructor
  // runs, so close cannot disturb the errno it reports.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return readError(path, errno);
  // Refuses before reading anything. The limit is 268435456 bytes, and a file of exactly that size
  // still passes.
  if (!prehashed && info.st_size > kMaxLegacyFileBytes) {
    return Failure::described("the file is too large for a legacy signature (" +
                              std::to_string(info.st_size) + " bytes)");
  }

  MdCtx hash(EVP_MD_CTX_new());
  if (prehashed && (!hash || EVP_DigestInit_ex(hash.get(), EVP_blake2b512(), nullptr) != 1)) {
    return Failure::described("BLAKE2b-512 is not available in this OpenSSL");
  }
  std::string whole;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    // A signal interrupted the read before it delivered data, so the same read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return readError(path, errno);
    if (got == 0) break;
    if (prehashed) {
      EVP_DigestUpdate(hash.get(), buffer.data(), static_cast<size_t>(got));
    } else {
      // The size was checked above, but the file may grow while it is read.
      if (static_cast<int64_t>(whole.size()) + got > kMaxLegacyFileBytes) {
        return Failure::described("the file is too large for a legacy signature");
      }
      whole.append(buffer.data(), static_cast<size_t>(got));
    }
  }
  if (!prehashed) return whole;
  // The buffer has room for the largest digest OpenSSL knows and is then cut to the length
  // reported, 64 bytes for BLAKE2b-512. The result is the raw digest, not hex, because those bytes
  // are what was signed.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  EVP_DigestFinal_ex(hash.get(), reinterpret_cast<unsigned char*>(digest.data()), &length);
  digest.resize(length);
  return digest;
}

}  // namespace

std::string keyIdText(const KeyId& id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  // Runs from the last byte to the first because the id is little-endian: 64 42 33 6A 26 D0 73 4F
  // becomes "4F73D0266A334264". The condition tests before it decrements, so the unsigned index is
  // in range throughout the body.
  for (size_t i = id.size(); i-- > 0;) {
    text += kHex[id[i] >> 4];
    text += kHex[id[i] & 0xF];
  }
  // The signing tool prints the id as a plain hexadecimal number, without leading zeros.
  size_t first = text.find_first_not_of('0');
  return first == std::string::npos ? "0" : text.substr(first);
}

Result<PublicKey> parsePublicKey(std::string_view text) {
  // Declared outside the branch because `text`, and the lines cut from it, may point into this
  // string until the end of the function.
  std::string decoded;
  // The two forms cannot be confused: the prefix contains a space and a colon, which Base64 does
  // not use.
  if (!text.starts_with(kUntrustedPrefix)) {
    // The built-in form: the whole key file in Base64, possibly with a line break after it.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    Result<std::string> file = base64Decode(text);
    if (!file.ok()) {
      return keyError("neither a key file nor the Base64 text of one (" + detailOf(file) + ")");
    }
    decoded = std::move(*file);
    if (!std::string_view(decoded).starts_with(kUntrustedPrefix)) {
      return keyError("the first line is not an untrusted comment");
    }
    text = decoded;
  }
  std::vector<std::string_view> parts = lines(text);
  if (parts.size() != 2) return keyError("expected 2 lines, found " + std::to_string(parts.size()));
  Result<std::string> bytes = base64Decode(parts[1]);
  if (!bytes.ok()) return keyError("the key line is not Base64 (" + detailOf(bytes) + ")");
  // 2 bytes of algorithm, 8 of key id and 32 of key. The fixed offsets below rely on this check.
  if (bytes->size() != 42) {
    return keyError("the key is " + std::to_string(bytes->size()) + " bytes, not 42");
  }
  // The comparison is case-sensitive. A key carries "Ed" whichever of the two signature algorithms
  // it is used with.
  if (!bytes->starts_with("Ed")) return keyError("the algorithm is not Ed25519");
  PublicKey key;
  copyBytes(key.keyId, std::string_view(*bytes).substr(2, 8));
  copyBytes(key.key, std::string_view(*bytes).substr(10, 32));
  return key;
}

Result<Signature> parseSignature(std::string_view text) {
  std::vector<std::string_view> parts = lines(text);
  if (parts.size() != 4) {
    return signatureError("expected 4 lines, found " + std::to_string(parts.size()));
  }
  if (!parts[0].starts_with(kUntrustedPrefix)) {
    return signatureError("the first line is not an untrusted comment");
  }
  Result<std::string> bytes = base64Decode(parts[1]);
  if (!bytes.ok())
    return signatureError("the signature line is not Base64 (" + detailOf(bytes) + ")");
  // 2 bytes of algorithm, 8 of key id and 64 of signature.
  if (bytes->size() != 74) {
    return signatureError("the signature is " + std::to_string(bytes->size()) + " bytes, not 74");
  }
  Signature signature;
  // Only the case of the second letter tells the algorithms apart, and it decides whether
  // signedMessage returns a hash or the file's bytes.
  if (bytes->starts_with("ED")) {
    signature.prehashed = true;
  } else if (bytes->starts_with("Ed")) {
    signature.prehashed = false;
  } else {
    return signatureError("unknown algorithm \"" + bytes->substr(0, 2) + "\"");
  }
  copyBytes(signature.keyId, std::string_view(*bytes).substr(2, 8));
  copyBytes(signature.signature, std::string_view(*bytes).substr(10, 64));
  if (!parts[2].starts_with(kTrustedPrefix)) {
    return signatureError("the third line is not a trusted comment");
  }
  signature.trustedComment = std::string(parts[2].substr(kTrustedPrefix.size()));
  Result<std::string> global = base64Decode(parts[3]);
  if (!global.ok()) {
    return signatureError("the global signature is not Base64 (" + detailOf(global) + ")");
  }
  // Unlike the signature line, this one has no algorithm or key id in front: it is the bare
  // signature.
  if (global->size() != 64) {
    return signatureError("the global signature is " + std::to_string(global->size()) +
                          " bytes, not 64");
  }
  copyBytes(signature.globalSignature, *global);
  return signature;
}

Status verifyFile(const PublicKey& key, const Signature& signature, const std::string& path) {
  // Comparing ids first gives a clearer message than a failed signature would. The id itself is
  // not signed, so a match proves nothing yet and both checks below must still pass.
  if (signature.keyId != key.keyId) {
    return Failure::described("the signature was made with key " + keyIdText(signature.keyId) +
                              ", not with the trusted key " + keyIdText(key.keyId));
  }
  Result<std::string> message = signedMessage(path, signature.prehashed);
  if (!message.ok()) return message.failure();
  if (!ed25519Verify(key.key, signature.signature, *message)) {
    return Failure::described("the signature does not match the file");
  }
  // The signed message is the 64 raw signature bytes followed directly by the comment, with no
  // separator. This ties the comment to this one file signature, so it cannot be moved to another.
  std::string global(signature.signature.begin(), signature.signature.end());
  global += signature.trustedComment;
  if (!ed25519Verify(key.key, signature.globalSignature, global)) {
    return Failure::described("the trusted comment of the signature does not verify");
  }
  return okStatus();
}

}  // namespace quillbox::minisign
