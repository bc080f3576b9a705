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

  // The PCRE2 form of a dialect pattern (the translation described above).
  static std::string translate(std::string_view pattern, unsigned flags);

 private:
  std::optional<MatchSpan> run(const void* compiled, std::string_view text, size_t from) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quillbox::markdown
