// Numbers in exports: rounding half to even, integers with the locale's digit grouping, whole
// percentages, and one-decimal offsets. Locale data comes from ICU; a locale tag that cannot be
// used falls back to fixed rules and never fails.
//
// Thread-safe: formatters are built once per locale and shared read-only.
#pragma once

#include <string>
#include <string_view>

namespace quillbox::formats {

// Rounds half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double roundToEven(double x);

// `x` rounded half to even, its absolute value written with the locale's grouping and no
// fraction digits, "-" in front when negative ("en-US": 1234 gives "1,234"; "de-DE" "1.234").
// "0" for a non-finite x; plain digits with "," every three when the locale is not usable.
std::string formatNumberN0(double x, std::string_view locale);

// The locale's percent format of the fraction `f` with no fraction digits, halves rounded away
// from zero, every U+00A0 replaced by a space ("en-US": 0.456 gives "46%"). "0%" for a non-finite
// f; f * 100 rounded half to even and "%" when the locale is not usable.
std::string formatPercentP0(double f, std::string_view locale);

// `x` rounded to one decimal (halves up) in the shortest form: "8", "5.5".
std::string formatOffsetNumber(double x);

// The shortest text that reads back as `x`, as the platform's number-to-text conversion writes
// it: plain decimals for 1e-6 <= |x| < 1e21, else an exponent ("1e+21", "1e-7"); "null" for a
// non-finite x (as JSON writes it).
std::string shortestNumber(double x);

}  // namespace quillbox::formats
