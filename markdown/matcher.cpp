/*
 * Splits a segment of the source into plain text and the nodes that a set's matchers build, taking
 * at each step the match that starts earliest. parseSegment drives this: it asks the matchers'
 * locate, which takes candidates from ParseState::candidate and drops those that overrun the
 * segment or are rejected; the winner's build then gets a context one level deeper for what it
 * parses inside. Searches run over the whole source, not the segment, so ParseState can keep their
 * results for later segments. Its tables serve one parse at a time and pass to a later parse on
 * the same thread.
 */
#include "markdown/matcher.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "text/utf8.h"

namespace quillbox::markdown {
namespace {

// Ids count up from 0 and index the tables of ParseState. The counters are atomic so that objects
// constructed on different threads still get different ids.
std::atomic<int> matcherCount{0};
std::atomic<int> setCount{0};

}  // namespace

// Tables of a finished parse, kept for their allocated storage. Each thread has its own, so no
// lock is needed.
thread_local ParseState::Memory ParseState::spare_;

ParseState::ParseState(std::string_view source) : source_(source), bytes_(ByteSet::of(source)) {
  std::swap(memory_, spare_);  // empty when a parse on this thread holds it
  // Clearing the inner vectors keeps their storage. The entries must go, since their positions
  // belong to another source.
  for (auto& entries : memory_.candidates) entries.clear();
  memory_.candidates.resize(static_cast<size_t>(Matcher::count()));
  for (Positions& slot : memory_.positions) slot.built = false;
  memory_.positions.resize(static_cast<size_t>(Matcher::count()));
  memory_.lineStartsKnown = false;
  // -1 means not asked yet; mayMatch replaces it by 0 or 1 on first use.
  memory_.active.assign(static_cast<size_t>(Matcher::count()), -1);
  memory_.activeKnown.assign(static_cast<size_t>(AggregateMatcher::count()), false);
  memory_.activeInSet.resize(static_cast<size_t>(AggregateMatcher::count()));
  memory_.remembered.resize(kMaxDepth);  // never resized again: segment loops refer into it
}

ParseState::~ParseState() {
  // Only an empty spare is filled. If two parses overlap on a thread, the one that ends first
  // leaves its tables here and the other's are freed with it.
  if (spare_.remembered.empty()) std::swap(spare_, memory_);
}

// Returns the first candidate starting at or after `from` and before `end`; it may still end past
// `end`. Entries are sorted by key, and each states that no candidate starts between its `from`
// and its key. A resolved entry also holds the candidate at the key, or the knowledge that none
// follows; an unresolved one is only a bound.
std::optional<MatchSpan> ParseState::candidate(const Matcher& matcher, size_t from, size_t end) {
  const auto id = static_cast<size_t>(matcher.id());
  // A matcher constructed after this state has an id beyond the tables.
  if (id >= memory_.candidates.size()) memory_.candidates.resize(id + 1);
  std::vector<Entry>& known = memory_.candidates[id];
  auto byKey = [](const Entry& entry, size_t key) { return entry.key < key; };
  auto it = std::lower_bound(known.begin(), known.end(), from, byKey);
  size_t searchFrom = from;  // the first candidate at or after `from` is the first from here
  if (it != known.end() && it->from <= from) {
    if (it->resolved) {
      if (it->match && it->match->start >= end) return std::nullopt;
      return it->match;
    }
    if (it->key >= end) return std::nullopt;
    searchFrom = it->key;
  } else {
    // With from 10, end 40 and a bound of 60, no search is made and the entry {key 60, from 10} is
    // stored. A later call from 30 with end 50 is answered by it at once; one with end 80 searches
    // from 60.
    size_t bound = matcher.candidateStartBound(*this, from);
    if (bound != kNoPosition && bound < end) {
      searchFrom = bound;
    } else {
      // Nothing starts before the bound: remember that much (or that nothing starts at all).
      it = std::lower_bound(known.begin(), known.end(), bound, byKey);
      if (it != known.end() && it->key == bound) {
        it->from = std::min(it->from, from);
      } else {
        known.insert(it, Entry{bound, from, bound == kNoPosition, std::nullopt});
      }
      return std::nullopt;
    }
  }
  std::optional<MatchSpan> match = matcher.findCandidate(*this, searchFrom);
  const size_t key = match ? match->start : kNoPosition;
  // Entries whose bounds this search passed become part of this one.
  size_t covered = from;
  // Suppose a call from 10 met the unresolved entry {key 15, from 4} and the search from 15 found
  // 20. The old entry is replaced by {key 20, from 4}: taking the smaller `from` keeps what was
  // known about 4 to 10.
  auto first = std::lower_bound(known.begin(), known.end(), from, byKey);
  auto last = first;
  while (last != known.end() && last->key < key && !last->resolved) {
    covered = std::min(covered, last->from);
    ++last;
  }
  it = known.erase(first, last);
  // The same candidate may already be stored from a search begun further on. Widening that entry
  // keeps the keys unique.
  if (it != known.end() && it->key == key) {
    it->from = std::min(it->from, covered);
    it->resolved = true;
    it->match = match;
  } else {
    known.insert(it, Entry{key, covered, true, match});
  }
  // Already stored, so a segment that reaches further gets it without another search.
  if (match && match->start >= end) return std::nullopt;
  return match;
}

// The offsets at which lines begin, ascending, built on the first call. A final line feed adds a
// start equal to the size: "a\n" gives 0 and 2.
const std::vector<size_t>& ParseState::lineStarts() {
  std::vector<size_t>& starts = memory_.lineStarts;
  if (memory_.lineStartsKnown) return starts;
  memory_.lineStartsKnown = true;
  starts.assign(1, 0);
  const char* data = source_.data();
  const size_t size = source_.size();
  // U+2028 and U+2029 begin with the byte 0xE2. Other characters do too; they merely lead to the
  // slower loop, which finds the same starts.
  if (!bytes_.contains('\r') && !bytes_.contains(0xE2)) {
    // Line feeds only.
    for (const void* at = std::memchr(data, '\n', size); at != nullptr;) {
      const size_t next = static_cast<size_t>(static_cast<const char*>(at) - data) + 1;
      starts.push_back(next);
      at = next < size ? std::memchr(data + next, '\n', size - next) : nullptr;
    }
    return starts;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  for (size_t at = 0; at < size; ++at) {
    const unsigned char c = bytes[at];
    // Carriage return and line feed each end a line: "a\r\nb" gives 0, 2 and 3.
    if (c == '\n' || c == '\r') {
      starts.push_back(at + 1);
    } else if (c == 0xE2 && at + 2 < size && bytes[at + 1] == 0x80 &&
               (bytes[at + 2] == 0xA8 || bytes[at + 2] == 0xA9)) {
      // U+2028 and U+2029: E2 80 A8 and E2 80 A9.
      at += 2;
      starts.push_back(at + 1);
    }
  }
  return starts;
}

// Gives indexes into set.matchers(), in the set's order. The reference can dangle after a call for
// another set, which may resize the outer table.
const std::vector<unsigned char>& ParseState::activeMatchers(const AggregateMatcher& set) {
  const auto id = static_cast<size_t>(set.id());
  if (id >= memory_.activeKnown.size()) {
    memory_.activeKnown.resize(id + 1, false);
    memory_.activeInSet.resize(id + 1);
  }
  std::vector<unsigned char>& active = memory_.activeInSet[id];
  if (!memory_.activeKnown[id]) {
    active.clear();
    const auto& matchers = set.matchers();
    for (size_t i = 0; i < matchers.size(); ++i) {
      if (mayMatch(*matchers[i])) active.push_back(static_cast<unsigned char>(i));
    }
    memory_.activeKnown[id] = true;
  }
  return active;
}

bool ParseState::mayMatch(const Matcher& matcher) {
  const auto id = static_cast<size_t>(matcher.id());
  std::vector<signed char>& active = memory_.active;
  if (id >= active.size()) active.resize(id + 1, -1);
  if (active[id] < 0) active[id] = matcher.mayMatch(bytes_) ? 1 : 0;
  return active[id] != 0;
}

Matcher::Matcher() : id_(matcherCount.fetch_add(1)) {}

int Matcher::count() {
  return matcherCount.load();
}

std::optional<MatchSpan> Matcher::locate(ParseState& state, size_t from, size_t end,
                                         SkipList* skipped) const {
  std::string_view source = state.source();
  size_t p = from;
  while (p <= end) {
    // A candidate starting at `end` is no match either: it overruns the segment (candidates
    // are never empty there) and the retry starts after `end`.
    std::optional<MatchSpan> match = state.candidate(*this, p, end);
    if (!match) return std::nullopt;
    // A shorter match may still start inside an overrunning candidate, so matchers that retry go
    // on one character after its start; the others give up.
    if (match->end > end) {
      if (!retriesOverrun()) return std::nullopt;
      p = nextCharacter(source, match->start);
      continue;
    }
    if (match->end == match->start || !accept(source, *match)) {
      // A rejected candidate is consumed whole: after one from 0 to 8 the search goes on at 8, not
      // at 1. For an empty one the next character is the larger value, which keeps the loop
      // moving.
      size_t resume = std::max(match->end, nextCharacter(source, match->start));
      // Reported because no match was looked for inside this span, though a search begun there
      // could find one.
      if (skipped != nullptr) skipped->emplace_back(match->start, resume);
      p = resume;
      continue;
    }
    return match;
  }
  return std::nullopt;
}

std::optional<std::pair<MatchSpan, Node>> Matcher::tryMatch(const ParseContext& context,
                                                            const Segment& segment) const {
  std::optional<MatchSpan> match = locate(*context.state, segment.start, segment.end);
  if (!match) return std::nullopt;
  return std::make_pair(*match, build(context, *match));
}

StringMatcher::StringMatcher(std::string needle, BuildNode build)
    : needle_(std::move(needle)), build_(build) {}

Node StringMatcher::build(const ParseContext& context, const MatchSpan& match) const {
  return build_(context, match);
}

std::optional<MatchSpan> StringMatcher::findCandidate(ParseState& state, size_t from) const {
  size_t at = state.source().find(needle_, from);
  if (at == std::string_view::npos) return std::nullopt;
  MatchSpan span;
  span.start = at;
  span.end = at + needle_.size();
  // A fixed string captures nothing, so its groups are all unset.
  span.groups.fill(kNoPosition);
  return span;
}

// A necessary condition only: the needle's bytes all occur somewhere, in whatever order. If one is
// missing, the matcher is left out of the whole parse.
bool StringMatcher::mayMatch(const ByteSet& present) const {
  for (char c : needle_) {
    if (!present.contains(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

RegexMatcher::RegexMatcher(std::string_view pattern, unsigned flags, BuildNode build,
                           AcceptMatch accept)
    : pattern_(pattern, flags), build_(build), accept_(accept) {}

Node RegexMatcher::build(const ParseContext& context, const MatchSpan& match) const {
  return build_(context, match);
}

std::optional<MatchSpan> RegexMatcher::findCandidate(ParseState& state, size_t from) const {
  return pattern_.search(state.source(), from);
}

bool RegexMatcher::accept(std::string_view source, const MatchSpan& match) const {
  return accept_ == nullptr || accept_(source, match);
}

AggregateMatcher::AggregateMatcher(std::vector<const Matcher*> matchers)
    : matchers_(std::move(matchers)), id_(setCount.fetch_add(1)) {
  // parseSegment copies matcher indexes into an array of kMaxMatchers elements, which a larger set
  // could overrun.
  if (matchers_.size() > kMaxMatchers) std::abort();
}

int AggregateMatcher::count() {
  return setCount.load();
}

std::optional<std::pair<MatchSpan, Node>> AggregateMatcher::tryMatch(const ParseContext& context,
                                                                     const Segment& segment) const {
  std::optional<MatchSpan> best;
  const Matcher* winner = nullptr;
  for (const Matcher* matcher : matchers_) {
    if (!context.state->mayMatch(*matcher)) continue;
    std::optional<MatchSpan> match = matcher->locate(*context.state, segment.start, segment.end);
    // The strict comparison gives a tie to the matcher listed first. For the same reason a match
    // at the segment's start cannot be beaten and ends the loop.
    if (match && (!best || match->start < best->start)) {
      best = match;
      winner = matcher;
      if (best->start == segment.start) break;
    }
  }
  if (!best) return std::nullopt;
  // Only the winner's node is built, since building may parse inner segments.
  return std::make_pair(*best, winner->build(context, *best));
}

// Tells whether `cursor` is strictly inside none of the skipped spans. With a span from 0 to 8,
// cursor 8 passes but cursor 5 does not, because a search from 5 could find a match the earlier
// one jumped over. nextSkip only moves forward, so calls must come with a cursor that never
// decreases.
bool ParseState::Remembered::passesSkipped(size_t cursor) {
  while (nextSkip < skipped.size() && skipped[nextSkip].second <= cursor) ++nextSkip;
  return nextSkip == skipped.size() || skipped[nextSkip].first >= cursor;
}

namespace {

// Node::makeText in place.
void appendText(std::vector<Node>& nodes, std::string_view text) {
  Node& node = nodes.emplace_back();
  node.kind = NodeKind::kText;
  node.text.assign(text.data(), text.size());
}

}  // namespace

// For "a `b` c" the first match is the code from 2 to 5: the text "a " is added, then the code
// node, and the cursor moves to 5. Nothing matches from there, so " c" becomes the last text.
std::vector<Node> parseSegment(const ParseContext& context, const Segment& segment,
                               const AggregateMatcher& set) {
  std::vector<Node> nodes;
  if (context.depth >= kMaxDepth) {
    appendText(nodes, segment.text());
    return nodes;
  }
  const ParseContext inner{context.state, context.depth + 1};
  // A guess at the node count: 240 bytes reserve 14 places, and long texts at most 64.
  if (context.depth == 0)
    nodes.reserve(std::min<size_t>((segment.end - segment.start) / 24 + 4, 64));
  const auto& matchers = set.matchers();
  ParseState& state = *context.state;
  const auto depth = static_cast<size_t>(context.depth);
  // Sibling segments at one depth run one after another, so they share this memory.
  std::vector<ParseState::Remembered>& remembered = state.memory_.remembered[depth];
  if (remembered.size() < matchers.size()) remembered.resize(matchers.size());
  // The matchers that may match anything in this source, in their order (a copy: nested
  // parses may add the lists of other sets).
  unsigned char active[AggregateMatcher::kMaxMatchers];
  size_t activeCount = 0;
  for (unsigned char i : state.activeMatchers(set)) {
    active[activeCount++] = i;
    // The slot may hold a result from a sibling segment or an earlier parse, possibly of another
    // set's matcher at the same index.
    remembered[i].known = false;
  }
  size_t cursor = segment.start;
  while (cursor < segment.end && activeCount > 0) {
    const MatchSpan* best = nullptr;
    size_t winner = 0;
    for (size_t k = 0; k < activeCount; ++k) {
      const size_t i = active[k];
      ParseState::Remembered& r = remembered[i];
      // A matcher searches again only when its remembered result does not hold at the cursor,
      // which spares a search per matcher after each node.
      if (!r.stillHolds(cursor)) {
        r.skipped.clear();
        r.nextSkip = 0;
        r.match = matchers[i]->locate(*context.state, cursor, segment.end, &r.skipped);
        r.known = true;
      }
      if (r.match && (best == nullptr || r.match->start < best->start)) {
        best = &*r.match;
        winner = i;
        if (best->start == cursor) break;
      }
    }
    if (best == nullptr) break;
    const MatchSpan match = *best;
    if (match.start > cursor) {
      appendText(nodes, segment.source.substr(cursor, match.start - cursor));
    }
    nodes.push_back(matchers[winner]->build(inner, match));
    // locate never returns an empty match, so the cursor advances each time and the loop ends.
    cursor = match.end;
  }
  if (cursor < segment.end) {
    appendText(nodes, segment.source.substr(cursor, segment.end - cursor));
  }
  return nodes;
}

}  // namespace quillbox::markdown
