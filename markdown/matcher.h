// The matcher engine of the markdown parser: segments (views into the whole source), the string
// matcher, the pattern matcher with its retry rules, the aggregate matcher (a matcher set in
// precedence order) and segment parsing with its depth limit.
//
// Matching rules:
//   - string matcher: the first occurrence of the needle at or after the segment's start; it
//     matches only when the whole occurrence lies inside the segment;
//   - pattern matcher: the first match of the pattern in the whole source that starts at or after
//     p (the segment's start); none, or one starting after the segment's end, is no match; one
//     ending after the segment's end is retried from its start plus one character; one that the
//     matcher rejects is retried from its end;
//   - aggregate: the match with the smallest start; on equal starts the earlier matcher wins.
//
// Every search sees the whole source, so anchors and look-arounds see the characters around a
// segment. A parse remembers each matcher's candidates (which depend only on the source and the
// start of the search) and, within one segment loop, each matcher's next match while the cursor
// has not passed it; the tree is the same as without this memory. Two shortcuts spare searches
// without changing any answer: a matcher whose pattern needs a byte that the source lacks is
// skipped for the whole parse, and a matcher may name a bound of its next candidate's start
// (the next line start whose first byte may begin a "^" pattern), which answers "none in this
// segment" when the bound lies at or after the segment's end.
//
// Matchers are immutable and shared by all threads; a ParseState belongs to one parse on one
// thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "markdown/markdown_node.h"
#include "markdown/pattern.h"

namespace quillbox::markdown {

// Segments nested this deep are not parsed: the segment becomes one text node.
inline constexpr int kMaxDepth = 32;

// A stretch [start, end) of the source, in bytes.
struct Segment {
  std::string_view source;
  size_t start = 0;
  size_t end = 0;

  std::string_view text() const { return source.substr(start, end - start); }
};

class Matcher;
class AggregateMatcher;
struct ParseContext;

// The memory of one parse: its source and the candidates found so far per matcher.
class ParseState {
 public:
  // REQUIRES: `source` is valid UTF-8 and outlives the state.
  explicit ParseState(std::string_view source);
  ~ParseState();
  ParseState(const ParseState&) = delete;
  ParseState& operator=(const ParseState&) = delete;

  std::string_view source() const { return source_; }

  // The matcher's first candidate that starts at or after `from`, anywhere in the source; none
  // when there is none or, with an `end`, when it starts at or after `end` (it is then not
  // always worked out).
  std::optional<MatchSpan> candidate(const Matcher& matcher, size_t from, size_t end = kNoPosition);

  // Whether the matcher may find anything in the source at all (Matcher::mayMatch on the bytes
  // of the source, asked once per parse).
  bool mayMatch(const Matcher& matcher);

  // The line starts of the source in increasing order: 0 and every position after a line
  // terminator (LF, CR, U+2028, U+2029), the end included when the source ends with one.
  const std::vector<size_t>& lineStarts();

  // The indices of the set's matchers that may find anything in the source, in order (valid
  // until the next call).
  const std::vector<unsigned char>& activeMatchers(const AggregateMatcher& set);

  // Sorted positions that a matcher computes once per parse with `build(source, positions)`
  // (for example where a closing mark may stand); built on the first call for that matcher.
  template <class Build>
  const std::vector<size_t>& positions(const Matcher& matcher, Build build);

 private:
  friend std::vector<Node> parseSegment(const ParseContext&, const Segment&,
                                        const AggregateMatcher&);

  struct Entry {
    size_t key;     // the candidate's start (kNoPosition for none), or a bound of it
    size_t from;    // no candidate starts in [from, key)
    bool resolved;  // whether a candidate at key is known: `match` (else key is only a bound)
    std::optional<MatchSpan> match;
  };

  // One matcher's last answer in a segment loop, still right while the cursor has neither
  // passed the match's start nor landed strictly inside a candidate the search passed over.
  struct Remembered {
    bool known = false;
    std::optional<MatchSpan> match;
    std::vector<std::pair<size_t, size_t>> skipped;
    size_t nextSkip = 0;

    bool stillHolds(size_t cursor) {
      if (!known || (match && cursor > match->start)) return false;
      return nextSkip == skipped.size() || passesSkipped(cursor);
    }
    bool passesSkipped(size_t cursor);
  };
  struct Positions {
    bool built = false;
    std::vector<size_t> list;
  };
  // What a parse allocates, kept per thread for the next parse (a nested parse on the same
  // thread gets its own).
  struct Memory {
    std::vector<std::vector<Entry>> candidates;  // per matcher id, sorted by key
    std::vector<Positions> positions;            // per matcher id
    // The segment loops' memory by depth, reused by one segment after another.
    std::vector<std::vector<Remembered>> remembered;
    std::vector<size_t> lineStarts;
    bool lineStartsKnown = false;
    // Per matcher id: 1 may match the source, 0 cannot, -1 not asked yet.
    std::vector<signed char> active;
    // Per matcher set id: the indices of the set's matchers that may match the source.
    std::vector<std::vector<unsigned char>> activeInSet;
    std::vector<bool> activeKnown;
  };

  std::string_view source_;
  ByteSet bytes_;  // the bytes of the source
  Memory memory_;
  static thread_local Memory spare_;
};

struct ParseContext {
  ParseState* state = nullptr;
  int depth = 0;

  std::string_view source() const { return state->source(); }
};

// Rejected candidates passed over by one search: [start, end) pairs in increasing order.
using SkipList = std::vector<std::pair<size_t, size_t>>;

class Matcher {
 public:
  Matcher();
  virtual ~Matcher() = default;
  Matcher(const Matcher&) = delete;
  Matcher& operator=(const Matcher&) = delete;

  // The earliest match inside `segment` with its node, or none.
  std::optional<std::pair<MatchSpan, Node>> tryMatch(const ParseContext& context,
                                                     const Segment& segment) const;

  // The earliest accepted match that starts at or after `from` and ends by `end`, without its
  // node. Rejected candidates passed over are appended to `skipped` when given.
  std::optional<MatchSpan> locate(ParseState& state, size_t from, size_t end,
                                  SkipList* skipped = nullptr) const;

  // The node of an accepted match; inner stretches are parsed with `context`.
  virtual Node build(const ParseContext& context, const MatchSpan& match) const = 0;

  // The first candidate that starts at or after `from` in the state's source (a pure function
  // of the source and `from`).
  virtual std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const = 0;

  // A position no greater than the start of the first candidate at or after `from` (a cheap
  // look ahead that spares the search when it lies beyond a segment); kNoPosition when surely
  // no candidate starts there.
  virtual size_t candidateStartBound(ParseState& /*state*/, size_t from) const { return from; }

  // False only when no text made of the bytes in `present` holds a candidate; a parse skips
  // the matchers that cannot match its source.
  virtual bool mayMatch(const ByteSet& /*present*/) const { return true; }

  int id() const { return id_; }
  static int count();

 protected:
  // Whether a candidate is accepted; a rejected one is passed over and the search resumes at
  // its end. (An empty candidate is always passed over.)
  virtual bool accept(std::string_view /*source*/, const MatchSpan& /*match*/) const {
    return true;
  }
  // Whether a candidate ending after the segment is retried from its start plus one character
  // (pattern matchers) or ends the search (string matchers).
  virtual bool retriesOverrun() const { return true; }

 private:
  int id_;
};

// Builds a node from a match; `context` is the context of the inner stretches.
using BuildNode = Node (*)(const ParseContext& context, const MatchSpan& match);
using AcceptMatch = bool (*)(std::string_view source, const MatchSpan& match);

class StringMatcher : public Matcher {
 public:
  StringMatcher(std::string needle, BuildNode build);
  Node build(const ParseContext& context, const MatchSpan& match) const override;
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;
  bool mayMatch(const ByteSet& present) const override;

 protected:
  bool retriesOverrun() const override { return false; }

 private:
  std::string needle_;
  BuildNode build_;
};

class RegexMatcher : public Matcher {
 public:
  // `accept` may be null (every match is accepted).
  RegexMatcher(std::string_view pattern, unsigned flags, BuildNode build,
               AcceptMatch accept = nullptr);
  Node build(const ParseContext& context, const MatchSpan& match) const override;
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;

  bool mayMatch(const ByteSet& present) const override { return pattern_.mayMatch(present); }

  const Pattern& pattern() const { return pattern_; }

 protected:
  bool accept(std::string_view source, const MatchSpan& match) const override;

 private:
  Pattern pattern_;
  BuildNode build_;
  AcceptMatch accept_;
};

// An ordered list of matchers; the order decides ties between matches at the same start.
class AggregateMatcher {
 public:
  static constexpr size_t kMaxMatchers = 255;

  // REQUIRES: at most kMaxMatchers matchers.
  explicit AggregateMatcher(std::vector<const Matcher*> matchers);

  // The earliest match of any matcher inside `segment`, with its node.
  std::optional<std::pair<MatchSpan, Node>> tryMatch(const ParseContext& context,
                                                     const Segment& segment) const;

  const std::vector<const Matcher*>& matchers() const { return matchers_; }
  int id() const { return id_; }
  static int count();

 private:
  std::vector<const Matcher*> matchers_;
  int id_;
};

template <class Build>
const std::vector<size_t>& ParseState::positions(const Matcher& matcher, Build build) {
  const auto id = static_cast<size_t>(matcher.id());
  if (id >= memory_.positions.size()) memory_.positions.resize(id + 1);
  Positions& slot = memory_.positions[id];
  if (!slot.built) {
    slot.list.clear();
    build(source_, slot.list);
    slot.built = true;
  }
  return slot.list;
}

// The nodes of one segment: text for the gaps between the matches of `set`, one node per match.
// At depth kMaxDepth or more the whole segment is one text node. Inner stretches are parsed at
// depth + 1.
std::vector<Node> parseSegment(const ParseContext& context, const Segment& segment,
                               const AggregateMatcher& set);

}  // namespace quillbox::markdown
