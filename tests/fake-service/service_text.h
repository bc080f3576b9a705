// Small text helpers shared by the fake service's files: snowflakes and times, JSON string
// escaping, percent-decoding and a deterministic hash.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::fake {

inline constexpr int64_t kServiceEpochMs = 1420070400000;  // 2015-01-01T00:00:00Z

inline uint64_t snowflakeFromMs(int64_t ms) {
  return static_cast<uint64_t>(ms - kServiceEpochMs) << 22;
}
inline int64_t msFromSnowflake(uint64_t id) {
  return static_cast<int64_t>(id >> 22) + kServiceEpochMs;
}

// Decimal digits only, fitting 64 bits unsigned.
std::optional<uint64_t> parseU64(std::string_view text);
inline void appendU64(std::string& out, uint64_t value) {
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out.append(buf, end);
}
inline void appendI64(std::string& out, int64_t value) {
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out.append(buf, end);
}

// "2024-01-01T00:00:00.000000+00:00" (the service's form) for milliseconds since 1970 in UTC.
void appendIsoTimestamp(std::string& out, int64_t ms);
// Reads an ISO 8601 date-time with optional fraction and zone (Z or ±HH:MM; none means UTC) into
// milliseconds since 1970; none when it cannot be read.
std::optional<int64_t> parseIsoTimestamp(std::string_view text);

// Appends `text` as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

// %XX sequences decoded (a "+" stays a "+"); malformed sequences are kept as they are.
std::string percentDecode(std::string_view text);

// A 64-bit mixing function (splitmix64 finaliser) and a string hash built on it.
inline uint64_t mix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
uint64_t hashText(std::string_view text);

// Base64 (standard alphabet, padding optional, whitespace ignored); none on a bad character.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace quillbox::fake
