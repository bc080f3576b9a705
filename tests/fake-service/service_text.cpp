/*
 * Turns text into values and back for the fake service: UTC times, unsigned numbers, JSON string
 * literals, percent sequences and base64. The append functions write to the end of the caller's
 * string, while the parsers hand back nullopt for input they cannot read. Both timestamp functions
 * go through a count of days since 1970, worked out by the two civil-date helpers at the top. No
 * state is kept between calls, so the same input gives the same output.
 */
#include "tests/fake-service/service_text.h"

#include <cctype>

namespace quillbox::fake {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the last months of the year before, which puts the leap day at
  // the very end of a counted year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  // Moves the zero point from 1970-01-01 to 0000-03-01, so that each era of 400 years starts on a
  // 1 March.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

void appendDigits(std::string& out, int64_t value, int width) {
  // The width may be at most 8 and the value must not be negative. Digits beyond the width are
  // lost: 12345 at width 4 gives 2345.
  char buf[8];
  for (int i = width - 1; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buf, static_cast<size_t>(width));
}

// Reads exactly `width` digits at `pos`.
bool readDigits(std::string_view text, size_t& pos, int width, int& value) {
  if (pos + static_cast<size_t>(width) > text.size()) return false;
  value = 0;
  for (int i = 0; i < width; ++i) {
    char c = text[pos + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<size_t>(width);
  return true;
}

bool expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<uint64_t> parseU64(std::string_view text) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for 64 bits sets ec, and a ptr short of the end means trailing characters,
  // so "12a" fails as well.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

void appendIsoTimestamp(std::string& out, int64_t ms) {
  // Rounds down for times before 1970 too: -1 ms gives day -1 and a rest of 86399999, which prints
  // as 23:59:59.999 on 1969-12-31.
  int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  int64_t rest = ms - days * 86400000;
  int64_t y;
  unsigned m, d;
  civilFromDays(days, y, m, d);
  appendDigits(out, y, 4);
  out += '-';
  appendDigits(out, m, 2);
  out += '-';
  appendDigits(out, d, 2);
  out += 'T';
  appendDigits(out, rest / 3600000, 2);
  out += ':';
  appendDigits(out, rest / 60000 % 60, 2);
  out += ':';
  appendDigits(out, rest / 1000 % 60, 2);
  out += '.';
  appendDigits(out, rest % 1000, 3);
  out += "000+00:00";
}

std::optional<int64_t> parseIsoTimestamp(std::string_view text) {
  size_t pos = 0;
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, month) || !expect(text, pos, '-') || !readDigits(text, pos, 2, day))
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  int64_t fractionMs = 0;
  int64_t offsetMinutes = 0;
  if (pos < text.size()) {
    if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
    ++pos;
    if (!readDigits(text, pos, 2, hour) || !expect(text, pos, ':') ||
        !readDigits(text, pos, 2, minute))
      return std::nullopt;
    // Seconds may be left out, but a colon must be followed by two digits. The comma expression
    // steps over the colon before reading them.
    if (pos < text.size() && text[pos] == ':' && !(++pos, readDigits(text, pos, 2, second)))
      return std::nullopt;
    if (pos < text.size() && text[pos] == '.') {
      ++pos;
      int digits = 0;
      while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // Digits past the third are read but dropped, so .123456 gives 123. The loop further down
        // pads short fractions, so .5 gives 500.
        if (digits < 3) fractionMs = fractionMs * 10 + (text[pos] - '0');
        ++digits;
        ++pos;
      }
      if (digits == 0) return std::nullopt;
      for (int i = digits; i < 3; ++i) fractionMs *= 10;
    }
    if (pos < text.size()) {
      char sign = text[pos++];
      if (sign == 'Z' || sign == 'z') {
        // UTC
      } else if (sign == '+' || sign == '-') {
        int oh, om;
        if (!readDigits(text, pos, 2, oh)) return std::nullopt;
        // Both +05:30 and +0530 are accepted and give 330 minutes.
        if (pos < text.size() && text[pos] == ':') ++pos;
        if (!readDigits(text, pos, 2, om)) return std::nullopt;
        offsetMinutes = (sign == '-' ? -1 : 1) * (oh * 60 + om);
      } else {
        return std::nullopt;
      }
    }
    if (pos != text.size()) return std::nullopt;
  }
  if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
  int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00.
  return ((days * 24 + hour) * 60 + minute - offsetMinutes) * 60000 + second * 1000 + fractionMs;
}

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Plain bytes wait for one bulk copy when an escape or the end comes. Bytes from 0x80 up count
    // as plain, so UTF-8 passes unchanged.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + start, i - start);
    start = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(text.data() + start, text.size() - start);
  out += '"';
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

uint64_t hashText(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ull;
  // An FNV-1a loop over the bytes; mix64 then spreads the result over all 64 bits.
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  return mix64(h);
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z')
      value = c - 'A';
    else if (c >= 'a' && c <= 'z')
      value = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      value = c - '0' + 52;
    else if (c == '+')
      value = 62;
    else if (c == '/')
      value = 63;
    else if (c == '=' || std::isspace(static_cast<unsigned char>(c)))
      continue;
    else
      return std::nullopt;
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    // At most 13 bits are pending here, so one output byte per character is enough. Bits left over
    // at the end are dropped: QQ== carries 12 bits and yields the single byte A.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return out;
}

}  // namespace quillbox::fake
