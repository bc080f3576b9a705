// Pattern: one regular expression of the markdown dialect, compiled with PCRE2 (UTF mode, JIT).
//
// Patterns are written in the dialect's Perl-style notation and translated when compiled so that
// they keep the dialect's meaning:
//   - "\s" is any Unicode white space ([\s\p{Z}\x{FEFF}], line feed included) and "\S" its
//     complement; "\w", "\d" and "\b" stay ASCII-only (PCRE2_UCP is not set);
//   - without kDotAll, "." matches any character but LF, CR, U+2028 and U+2029;
//   - with kMultiline, "^" matches at the start and after each of those four line terminators
//     (and "$" before them); without it "^" is the start of the text and "$" its end.
//
// A Pattern is immutable after construction: any number of threads may search with one at once
// (the match data and the JIT stack are per thread).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::markdown {

inline constexpr size_t kNoPosition = static_cast<size_t>(-1);

// One match: its stretch and the stretches of up to kMaxGroups groups, as byte offsets into the
// searched text. A group that took no part in the match has kNoPosition for both ends.
struct MatchSpan {
  static constexpr int kMaxGroups = 4;
  size_t start = 0;
  size_t end = 0;
  std::array<size_t, 2 * kMaxGroups> groups{};

  bool hasGroup(int index) const { return groups[2 * (index - 1)] != kNoPosition; }
  size_t groupStart(int index) const { return groups[2 * (index - 1)]; }
  size_t groupEnd(int index) const { return groups[2 * (index - 1) + 1]; }
  // The group's text, empty when it took no part.
  std::string_view group(std::string_view text, int index) const {
    if (!hasGroup(index)) return {};
    return text.substr(groupStart(index), groupEnd(index) - groupStart(index));
  }
};

// A set of byte values, for example the bytes that occur in a text.
class ByteSet {
 public:
  // The bytes of `text`.
  static ByteSet of(std::string_view text) {
    ByteSet set;
    // ASCII bytes go to two words held in registers, without a branch on which word.
    uint64_t low = 0;
    uint64_t high = 0;
    for (char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c >= 0x80) {
        set.add(c);
        continue;
      }
      const uint64_t bit = uint64_t{1} << (c & 63);
      const uint64_t isHigh = 0 - static_cast<uint64_t>(c >> 6);
      high |= bit & isHigh;
      low |= bit & ~isHigh;
    }
    set.bits_[0] |= low;
    set.bits_[1] |= high;
    return set;
  }
  static ByteSet all() {
    ByteSet set;
    set.bits_.fill(~uint64_t{0});
    return set;
  }

  void add(unsigned char byte) { bits_[byte >> 6] |= uint64_t{1} << (byte & 63); }
  void addRange(unsigned char first, unsigned char last) {
    for (unsigned b = first; b <= last; ++b) add(static_cast<unsigned char>(b));
  }
  bool contains(unsigned char byte) const { return (bits_[byte >> 6] >> (byte & 63)) & 1; }
  bool intersects(const ByteSet& other) const {
    return ((bits_[0] & other.bits_[0]) | (bits_[1] & other.bits_[1]) |
            (bits_[2] & other.bits_[2]) | (bits_[3] & other.bits_[3])) != 0;
  }

 private:
  std::array<uint64_t, 4> bits_{};
};

enum PatternFlags : unsigned {
  kNoFlags = 0,
  kDotAll = 1,     // s
  kMultiline = 2,  // m
};

class Pattern {
 public:
  // Compiles the pattern. A pattern that does not compile is a programming error: the process
  // aborts with the PCRE2 message. At most MatchSpan::kMaxGroups groups.
  Pattern(std::string_view pattern, unsigned flags);
  ~Pattern();
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // The first match that starts at or after byte `from` of `text` (look-behinds, anchors and
  // look-aheads see all of `text`). None when there is none, or when the search exceeds the
  // engine's resource limits (a pathological input; then the search counts as failed).
  // REQUIRES: `text` is valid UTF-8 (it is not checked again) and `from` is at the start of a
  // character, or at the end.
  std::optional<MatchSpan> search(std::string_view text, size_t from) const;

  // The match that starts exactly at `from`, if any. REQUIRES as for search.
  std::optional<MatchSpan> matchAt(std::string_view text, size_t from) const;

  // False only when no text whose bytes all lie in `present` holds a match: every match begins
  // with one of the pattern's possible first bytes and contains its required byte, if any (both
  // as PCRE2 itself works them out to skip start positions).
  bool mayMatch(const ByteSet& present) const {
    return present.intersects(firstBytes_) &&
           (requiredByte_ < 0 || present.contains(static_cast<unsigned char>(requiredByte_)));
  }

  // Whether a match may begin with `byte` (false only when none can).
  bool mayBeginWith(unsigned char byte) const { return firstBytes_.contains(byte); }

  // The pattern as written in the dialect's notation.
  const std::string& source() const { return source_; }

  // The PCRE2 form of a dialect pattern (the translation described above).
  static std::string translate(std::string_view pattern, unsigned flags);

 private:
  std::optional<MatchSpan> run(const void* compiled, bool jit, std::string_view text,
                               size_t from) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string source_;
  ByteSet firstBytes_ = ByteSet::all();
  int requiredByte_ = -1;
};

}  // namespace quillbox::markdown
