/*
 * Classifies attachments by the end or the start of their file names, writes sizes in readable
 * units and builds sticker links. The image, video and audio checks share hasExtension, which
 * relies on getFileExtension to lower the case. Both size overloads end in the one taking a
 * double, which picks the unit and leaves the digits to twoDecimals.
 */
#include "formats/attachments.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "engine/service_hosts.h"
#include "text/ascii.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

bool hasExtension(std::string_view fileName, std::initializer_list<std::string_view> extensions) {
  std::string extension = getFileExtension(fileName);
  for (std::string_view candidate : extensions) {
    if (extension == candidate) return true;
  }
  return false;
}

// `value` with two decimals, halves rounded up as the platform's toFixed does, then without
// trailing zeros and a trailing ".".
std::string twoDecimals(double value) {
  // Sizes beyond any file (a service may send anything) are written as the platform writes such
  // numbers, instead of overflowing the integer parts below.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (std::fabs(value) >= 1e21) return fmt::format("{}", value);
  // From 1e15 to below 1e21 the number is written in whole digits without an exponent. Below that,
  // the hundredths stay within about 1e17, so the whole part fits its integer type.
  if (std::fabs(value) >= 1e15) return fmt::format("{:.0f}", value);
  bool negative = value < 0;
  // x * 100 is exact in the wider type, so exact halves are seen as such.
  long double hundredths = std::floor(std::fabs(static_cast<long double>(value)) * 100.0L + 0.5L);
  // 1.125 gives floor(112.5 + 0.5) = 113, so whole is 1 and fraction is 13.
  auto whole = static_cast<unsigned long long>(hundredths / 100.0L);
  auto fraction = static_cast<unsigned>(hundredths - static_cast<long double>(whole) * 100.0L);
  // A negative value that rounds to zero, such as -0.001, loses its sign.
  std::string text =
      fmt::format("{}{}.{:02}", negative && hundredths != 0 ? "-" : "", whole, fraction);
  while (text.back() == '0') text.pop_back();
  // The loop over the zeros stops at the point, so "100.00" becomes "100." and then "100".
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string getFileExtension(std::string_view fileName) {
  // "archive.tar.gz" yields ".gz", and a name ending in a full stop yields ".".
  size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return {};
  return asciiLowerCase(fileName.substr(dot));
}

bool isImageAttachment(std::string_view fileName) {
  return hasExtension(fileName, {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".webp"});
}

bool isVideoAttachment(std::string_view fileName) {
  return hasExtension(fileName, {".gifv", ".mp4", ".webm", ".mov"});
}

bool isAudioAttachment(std::string_view fileName) {
  return hasExtension(fileName, {".mp3", ".wav", ".ogg", ".flac", ".m4a"});
}

bool isSpoilerAttachment(std::string_view fileName) {
  return fileName.starts_with("SPOILER_");
}

std::string formatFileSize(double bytes) {
  if (!std::isfinite(bytes)) bytes = 0;
  double kb = bytes / 1024, mb = kb / 1024, gb = mb / 1024;
  // The magnitude picks the unit before any rounding: 1048575 bytes is just under 1 MB and comes
  // out as "1024 KB".
  if (std::fabs(gb) >= 1) return twoDecimals(gb) + " GB";
  if (std::fabs(mb) >= 1) return twoDecimals(mb) + " MB";
  if (std::fabs(kb) >= 1) return twoDecimals(kb) + " KB";
  return twoDecimals(bytes) + " bytes";
}

std::string formatFileSize(const json::value* size) {
  double bytes = 0;
  if (size != nullptr && size->is_number()) {
    bytes = size->to_number<double>();
  } else if (size != nullptr && size->is_string()) {
    std::string text(trimWhiteSpace(size->get_string()));
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // The whole text has to be a number, so "12 px" stays 0. Empty text needs its own check,
    // because strtod then stops at the start, which is also the end.
    if (!text.empty() && end == text.c_str() + text.size()) bytes = parsed;
  }
  return formatFileSize(bytes);
}

std::string_view stickerFormatName(int64_t formatType) {
  switch (formatType) {
    case 1:
      return "Png";
    case 2:
      return "Apng";
    case 3:
      return "Lottie";
    case 4:
      return "Gif";
    default:
      return "Unknown";
  }
}

std::string_view stickerExtension(int64_t formatType) {
  if (formatType == 1 || formatType == 2) return "png";
  if (formatType == 3) return "json";
  return "gif";
}

std::string stickerUrl(const json::object& sticker) {
  // A missing format_type counts as 0 and so gets "gif".
  return fmt::format("{}/stickers/{}.{}", kCdnBase, textOf(sticker, "id"),
                     stickerExtension(integerOf(&sticker, "format_type").value_or(0)));
}

}  // namespace quillbox::formats
