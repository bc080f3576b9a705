/*
 * Turns doubles into export text, trying ICU for the requested locale and dropping to hand-written
 * rules when no formatter is available or formatting fails. The public functions deal with
 * non-finite input first, so the formatters and digit conversions see finite values. Integers are
 * rounded before they reach ICU, whereas percentages are rounded by ICU itself, so the two paths
 * treat halves differently.
 */
#include "formats/number_format.h"

#include <unicode/numberformatter.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/time_formatters.h"

namespace quillbox::formats {
namespace {

namespace number = icu::number;

struct LocaleFormatters {
  number::LocalizedNumberFormatter integer;
  number::LocalizedNumberFormatter percent;
};

// The formatters of a usable locale tag, built on first use; none for an unusable tag. Each
// thread has its own, as with the date formats of markdown/timestamp_format.cpp: an ICU number
// formatter builds a faster form of itself on its third call and hands it to the other threads
// through atomics inside ICU, an ordering that ThreadSanitizer cannot see.
const LocaleFormatters* formattersFor(std::string_view tag) {
  // A null entry is stored for an unusable tag too, so its checks run once per thread. The
  // transparent comparator lets a string_view be looked up without building a string.
  thread_local std::map<std::string, std::unique_ptr<LocaleFormatters>, std::less<>> cache;
  if (auto it = cache.find(tag); it != cache.end()) return it->second.get();
  std::unique_ptr<LocaleFormatters> made;
  if (isUsableLocaleTag(tag)) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(std::string(tag), status);
    if (U_SUCCESS(status) && !locale.isBogus()) {
      // The percent formatter multiplies by 10^2 before rounding: 0.125 becomes 12.5 and then 13.
      made = std::make_unique<LocaleFormatters>(
          LocaleFormatters{number::NumberFormatter::withLocale(locale)
                               .precision(number::Precision::integer())
                               .roundingMode(UNUM_ROUND_HALFEVEN),
                           number::NumberFormatter::withLocale(locale)
                               .unit(icu::NoUnit::percent())
                               .scale(number::Scale::powerOfTen(2))
                               .precision(number::Precision::integer())
                               .roundingMode(UNUM_ROUND_HALFUP)});
    }
  }
  // Taken before the move empties the owner; the object stays at the same address under the
  // cache's ownership.
  const LocaleFormatters* result = made.get();
  cache.emplace(std::string(tag), std::move(made));
  return result;
}

// An ICU error gives nullopt, which sends the callers to their fixed-rule fallback.
std::optional<std::string> formatWith(const number::LocalizedNumberFormatter& formatter,
                                      double value) {
  UErrorCode status = U_ZERO_ERROR;
  number::FormattedNumber formatted = formatter.formatDouble(value, status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text = formatted.toString(status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string groupedDigits(double wholeAbsolute) {
  char digits[32];
  auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, wholeAbsolute, std::chars_format::fixed, 0);
  std::string_view plain(digits, error == std::errc() ? static_cast<size_t>(end - digits) : 0);
  std::string out;
  for (size_t i = 0; i < plain.size(); ++i) {
    // A comma goes in wherever the digits still to write are a multiple of three: 1234567 gets one
    // with six left and one with three left, "1,234,567".
    if (i > 0 && (plain.size() - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  return out;
}

}  // namespace

double roundToEven(double x) {
  if (!std::isfinite(x)) return x;
  double floor = std::floor(x);
  double difference = x - floor;
  if (difference < 0.5) return floor;
  if (difference > 0.5) return floor + 1;
  // On an exact half the even neighbour wins. For -2.5 the floor is -3, which is odd, so the
  // result is -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::string formatNumberN0(double x, std::string_view locale) {
  if (!std::isfinite(x)) return "0";
  double rounded = roundToEven(x);
  double absolute = std::fabs(rounded);
  // The sign is read after rounding, so -0.4 gives "0" and not "-0".
  std::string sign = rounded < 0 ? "-" : "";
  if (const LocaleFormatters* formatters = formattersFor(locale)) {
    if (auto text = formatWith(formatters->integer, absolute)) return sign + *text;
  }
  return sign + groupedDigits(absolute);
}

std::string formatPercentP0(double f, std::string_view locale) {
  if (!std::isfinite(f)) return "0%";
  if (const LocaleFormatters* formatters = formattersFor(locale)) {
    if (auto text = formatWith(formatters->percent, f)) {
      std::string out;
      out.reserve(text->size());
      for (size_t i = 0; i < text->size(); ++i) {
        // U+00A0 takes two bytes in UTF-8, so a match skips the second one; other bytes are copied
        // as they are.
        if (text->compare(i, 2, "\xC2\xA0") == 0) {
          out += ' ';
          ++i;
        } else {
          out += (*text)[i];
        }
      }
      return out;
    }
  }
  // Halves go to even here, unlike in the ICU path: 0.125 gives "12%".
  return shortestNumber(roundToEven(f * 100)) + "%";
}

std::string formatOffsetNumber(double x) {
  // Halves move towards positive infinity: 5.25 gives 5.3, but -5.25 gives -5.2.
  return shortestNumber(std::floor(x * 10 + 0.5) / 10);
}

std::string shortestNumber(double x) {
  if (!std::isfinite(x)) return "null";
  // Negative zero also compares equal to 0, so it loses its sign here.
  if (x == 0) return "0";
  char buffer[64];
  double magnitude = std::fabs(x);
  if (magnitude >= 1e-6 && magnitude < 1e21) {
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    return std::string(buffer, end);
  }
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
  std::string text(buffer, end);
  // "1e+21" and "1e-7" rather than "1e+21" and "1e-07": no leading zeros in the exponent.
  size_t e = text.find('e');
  // Skips the "e" and the exponent's sign. The loop then drops leading zeros but keeps the last
  // digit, so "1e-07" becomes "1e-7".
  size_t digits = e + 2;
  while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  return text;
}

}  // namespace quillbox::formats
