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
// has not passed it; the tree is the same as without this memory.
//
// Matchers are immutable and shared by all threads; a ParseState belongs to one parse on one
// thread.
#pragma once

#include <cstddef>
#include <map>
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

  // The matcher's first candidate that starts at or after `from`, anywhere in the source.
  std::optional<MatchSpan> candidate(const Matcher& matcher, size_t from);

  // Sorted positions that a matcher computes once per parse with `build` (for example where a
  // closing mark may stand); built on the first call for that matcher.
  using PositionsBuilder = std::vector<size_t> (*)(std::string_view source);
  const std::vector<size_t>& positions(const Matcher& matcher, PositionsBuilder build);

 private:
  friend std::vector<Node> parseSegment(const ParseContext&, const Segment&,
                                        const AggregateMatcher&);

  struct Entry {
    size_t key;   // the candidate's start, kNoPosition for none
    size_t from;  // no candidate starts in [from, key)
    std::optional<MatchSpan> match;
  };

  // One matcher's last answer in a segment loop, still right while the cursor has neither
  // passed the match's start nor landed strictly inside a candidate the search passed over.
  struct Remembered {
    bool known = false;
    std::optional<MatchSpan> match;
    std::vector<std::pair<size_t, size_t>> skipped;
    size_t nextSkip = 0;

    bool stillHolds(size_t cursor);
  };
  // What a parse allocates, kept per thread for the next parse (a nested parse on the same
  // thread gets its own).
  struct Memory {
    std::vector<std::vector<Entry>> candidates;  // per matcher id, sorted by key
    // The segment loops' memory by depth, reused by one segment after another.
    std::vector<std::vector<Remembered>> remembered;
  };

  std::string_view source_;
  Memory memory_;
  std::map<int, std::vector<size_t>> positions_;  // per matcher id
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
  explicit AggregateMatcher(std::vector<const Matcher*> matchers);

  // The earliest match of any matcher inside `segment`, with its node.
  std::optional<std::pair<MatchSpan, Node>> tryMatch(const ParseContext& context,
                                                     const Segment& segment) const;

  const std::vector<const Matcher*>& matchers() const { return matchers_; }

 private:
  std::vector<const Matcher*> matchers_;
};

// The nodes of one segment: text for the gaps between the matches of `set`, one node per match.
// At depth kMaxDepth or more the whole segment is one text node. Inner stretches are parsed at
// depth + 1.
std::vector<Node> parseSegment(const ParseContext& context, const Segment& segment,
                               const AggregateMatcher& set);

// The index of the character after the one at `position` (the end when at the end).
size_t nextCharacter(std::string_view text, size_t position);

}  // namespace quillbox::markdown
