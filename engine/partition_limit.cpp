/*
 * Turns the user's text into a limit on the messages or bytes of a part. The mode "none" gives no
 * limit and "count" reads a number here; other modes go to parsePartitionLimit, which tries a size
 * first and then plain digits. Text that cannot be read gives no limit instead of an error.
 */
#include "engine/partition_limit.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/ascii.h"

namespace quillbox {
namespace {

PartitionLimit messageLimit(int64_t count) {
  PartitionLimit limit;
  if (count > 0) limit.maxMessages = count;
  return limit;
}

}  // namespace

std::optional<int64_t> tryParseFileSizeBytes(std::string_view text) {
  // number [spaces] [unit] [spaces] b, with spaces allowed around everything.
  text = trimAsciiSpace(text);
  size_t i = 0;
  std::string number;
  while (i < text.size() && isAsciiDigit(text[i])) number += text[i++];
  if (number.empty()) return std::nullopt;
  // A comma is a decimal mark like the point, not a thousands mark: "1,5 GB" gives 1500000000, and
  // "1,000 kb" gives 1000.
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    size_t fractionStart = ++i;
    std::string fraction;
    while (i < text.size() && isAsciiDigit(text[i])) {
      fraction += text[i++];
    }
    if (i == fractionStart) return std::nullopt;
    number += "." + fraction;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  double factor = 1;
  // A unit prefix needs a character after it, so the lone b of "100b" keeps the factor 1.
  if (i + 1 < text.size()) {
    switch (asciiLower(text[i])) {
      case 'g':
        factor = 1e9;
        ++i;
        break;
      case 'm':
        factor = 1e6;
        ++i;
        break;
      case 'k':
        factor = 1e3;
        ++i;
        break;
      default:
        break;
    }
    while (i < text.size() && text[i] == ' ') ++i;
  }
  // Exactly one b must remain. "10m" fails here, and so does "10", which lets parsePartitionLimit
  // read it as a message count.
  if (i + 1 != text.size() || asciiLower(text[i]) != 'b') {
    return std::nullopt;
  }
  double bytes = std::floor(std::strtod(number.c_str(), nullptr) * factor);
  // Larger values would not fit in int64_t, whose maximum is about 9.22e18.
  if (!std::isfinite(bytes) || bytes > 9.2e18) return std::nullopt;
  return static_cast<int64_t>(bytes);
}

PartitionLimit parsePartitionLimit(std::string_view text) {
  text = trimAsciiSpace(text);
  if (text.empty()) return {};
  if (auto bytes = tryParseFileSizeBytes(text)) {
    PartitionLimit limit;
    // "0.5b" is rounded down to 0 and so sets no limit.
    if (*bytes > 0) limit.maxBytes = *bytes;
    return limit;
  }
  if (isAsciiDigits(text)) {
    int64_t count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc()) return {};
    return messageLimit(count);
  }
  return {};
}

PartitionLimit partitionLimitFrom(std::string_view mode, std::string_view value) {
  if (mode == "none") return {};
  value = trimAsciiSpace(value);
  if (mode == "count") {
    std::string copy(value);
    char* end = nullptr;
    double number = copy.empty() ? NAN : std::strtod(copy.c_str(), &end);
    // An empty value leaves `end` null, which must be tested before it is read. The whole text
    // must be a number: "1e3" gives 1000 and "2.7" gives 2, while "10mb" stops at the m and gives
    // no limit.
    if (end == nullptr || *end != '\0' || !std::isfinite(number) || number <= 0 || number > 9e18) {
      return {};
    }
    return messageLimit(static_cast<int64_t>(std::floor(number)));
  }
  return parsePartitionLimit(value);
}

}  // namespace quillbox
