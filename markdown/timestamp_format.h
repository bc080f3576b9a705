// The dates of markdown timestamps ("<t:seconds:style>") in a locale's standard styles (ICU):
//
//   style   date    time
//   "t"     none    short
//   "T"     none    medium
//   "d"     short   none
//   "D"     long    none
//   "f"     short   short
//   "F"     long    medium
//   other   short   short    (the default, e.g. "1/2/24, 3:04 PM" in "en-US")
//
// ICU's text is kept as it is (en-US times hold U+202F before AM/PM).
//
// Thread-safe: formatters are cached per thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::markdown {

// The instant (milliseconds since 1970-01-01T00:00:00Z) in `style` for `locale` (a language tag
// such as "en-US"), in UTC when `utc`, else in the local zone (TZ). An absent instant gives "";
// a locale tag that is not well-formed gives the ISO 8601 form in UTC with milliseconds
// ("2024-01-02T03:04:05.000Z").
std::string formatTimestampDate(std::optional<int64_t> instant, std::string_view style,
                                std::string_view locale, bool utc);

// The ISO 8601 form in UTC with milliseconds; years outside 0-9999 are written with a sign and
// six digits ("+275760-09-13T00:00:00.000Z").
std::string isoUtcString(int64_t instant);

}  // namespace quillbox::markdown
