#include "engine/base64.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>

namespace quillbox {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each alphabet symbol, -1 for every other byte.
constexpr std::array<int, 256> kSymbolValues = [] {
  std::array<int, 256> values{};
  values.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  }
  return values;
}();

Failure invalidByte(unsigned char byte, size_t offset) {
  char text[64];
  std::snprintf(text, sizeof text, "invalid byte 0x%02X at offset %zu", byte, offset);
  return Failure::described(text);
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  // Each started group of 3 bytes gives 4 symbols: 5 bytes need 4 * 2 + 1 = 9, and the resize
  // below cuts the last one off.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP writes a terminating NUL
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

Result<std::string> base64Decode(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() % 4 != 0) {
    return Failure::described("invalid length " + std::to_string(text.size()) +
                              " (not a multiple of 4)");
  }
  // EVP_DecodeBlock is lenient (white space, padding anywhere, trailing bits): check first.
  size_t padding = 0;
  while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  size_t symbols = text.size() - padding;
  for (size_t i = 0; i < symbols; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (kSymbolValues[byte] < 0) {
      if (byte == '=') return Failure::described("invalid padding at offset " + std::to_string(i));
      return invalidByte(byte, i);
    }
  }
  if (padding > 0) {
    // The last symbol before the padding carries 4 (one "=") or 2 (two "=") unused low bits.
    int unusedMask = padding == 1 ? 0x03 : 0x0F;
    if ((kSymbolValues[static_cast<unsigned char>(text[symbols - 1])] & unusedMask) != 0) {
      return Failure::described("invalid last symbol '" + std::string(1, text[symbols - 1]) +
                                "' at offset " + std::to_string(symbols - 1));
    }
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0) return Failure::described("invalid Base64 text");
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace quillbox
