// The export's date and time writers: the locale's short date and short time styles (ICU), in
// UTC or in the local zone, with fixed fallback patterns when the locale tag cannot be used.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

// The platform's preferred language as a tag ("de-DE") from LC_ALL, LC_MESSAGES or LANG; "" when
// none is set or it is "C"/"POSIX".
std::string platformLanguageTag();

// `requested` when non-empty, else the platform's tag, else "en-US".
std::string effectiveLocale(std::string_view requested);

// True when `tag` is a well-formed language tag that date formatting can use.
bool isUsableLocaleTag(std::string_view tag);

// The language tag of a locale given as a tag ("de-DE") or in the POSIX form of the environment
// ("de_DE.UTF-8", "sr_RS@latin"): "de-DE"; none when it is not well formed or names a language or
// region that ICU does not know.
std::optional<std::string> knownLocaleTag(std::string_view text);

struct TimeFormatters {
  // Milliseconds since 1970 to text. Each function owns its formatter: call it from one thread
  // at a time.
  std::function<std::string(int64_t)> localTime;  // short date + short time ("1/2/24, 3:04 PM")
  std::function<std::string(int64_t)> timeOnly;   // short time ("3:04 PM")
};

// Formatters for `locale`; in UTC when `utc`, else in the local zone (TZ). Fallback patterns
// "YYYY-MM-DD HH:mm" and "h:mm A" when the tag is unusable.
TimeFormatters makeTimeFormatters(std::string_view locale, bool utc);

}  // namespace quillbox
