#include "markdown/matcher.h"

#include <algorithm>
#include <atomic>

namespace quillbox::markdown {
namespace {

std::atomic<int> matcherCount{0};

}  // namespace

size_t nextCharacter(std::string_view text, size_t position) {
  if (position >= text.size()) return text.size();
  ++position;
  while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
    ++position;
  }
  return position;
}

thread_local ParseState::Memory ParseState::spare_;

ParseState::ParseState(std::string_view source) : source_(source) {
  std::swap(memory_, spare_);  // empty when a parse on this thread holds it
  for (auto& entries : memory_.candidates) entries.clear();
  memory_.candidates.resize(static_cast<size_t>(Matcher::count()));
  memory_.remembered.resize(kMaxDepth);  // never resized again: segment loops refer into it
}

ParseState::~ParseState() {
  if (spare_.remembered.empty()) std::swap(spare_, memory_);
}

std::optional<MatchSpan> ParseState::candidate(const Matcher& matcher, size_t from) {
  const auto id = static_cast<size_t>(matcher.id());
  if (id >= memory_.candidates.size()) memory_.candidates.resize(id + 1);
  std::vector<Entry>& known = memory_.candidates[id];
  auto byKey = [](const Entry& entry, size_t key) { return entry.key < key; };
  auto it = std::lower_bound(known.begin(), known.end(), from, byKey);
  if (it != known.end() && it->from <= from) return it->match;
  std::optional<MatchSpan> match = matcher.findCandidate(*this, from);
  size_t key = match ? match->start : kNoPosition;
  it = std::lower_bound(known.begin(), known.end(), key, byKey);
  if (it != known.end() && it->key == key) {
    it->from = std::min(it->from, from);
  } else {
    known.insert(it, Entry{key, from, match});
  }
  return match;
}

const std::vector<size_t>& ParseState::positions(const Matcher& matcher, PositionsBuilder build) {
  auto it = positions_.find(matcher.id());
  if (it == positions_.end()) it = positions_.emplace(matcher.id(), build(source_)).first;
  return it->second;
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
    std::optional<MatchSpan> match = state.candidate(*this, p);
    if (!match || match->start > end) return std::nullopt;
    if (match->end > end) {
      if (!retriesOverrun()) return std::nullopt;
      p = nextCharacter(source, match->start);
      continue;
    }
    if (match->end == match->start || !accept(source, *match)) {
      size_t resume = std::max(match->end, nextCharacter(source, match->start));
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
  span.groups.fill(kNoPosition);
  return span;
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
    : matchers_(std::move(matchers)) {}

std::optional<std::pair<MatchSpan, Node>> AggregateMatcher::tryMatch(const ParseContext& context,
                                                                     const Segment& segment) const {
  std::optional<MatchSpan> best;
  const Matcher* winner = nullptr;
  for (const Matcher* matcher : matchers_) {
    std::optional<MatchSpan> match = matcher->locate(*context.state, segment.start, segment.end);
    if (match && (!best || match->start < best->start)) {
      best = match;
      winner = matcher;
      if (best->start == segment.start) break;
    }
  }
  if (!best) return std::nullopt;
  return std::make_pair(*best, winner->build(context, *best));
}

bool ParseState::Remembered::stillHolds(size_t cursor) {
  if (!known) return false;
  if (match && cursor > match->start) return false;
  while (nextSkip < skipped.size() && skipped[nextSkip].second <= cursor) ++nextSkip;
  return nextSkip == skipped.size() || skipped[nextSkip].first >= cursor;
}

std::vector<Node> parseSegment(const ParseContext& context, const Segment& segment,
                               const AggregateMatcher& set) {
  std::vector<Node> nodes;
  if (context.depth >= kMaxDepth) {
    nodes.push_back(Node::makeText(std::string(segment.text())));
    return nodes;
  }
  const ParseContext inner{context.state, context.depth + 1};
  const auto& matchers = set.matchers();
  ParseState& state = *context.state;
  const auto depth = static_cast<size_t>(context.depth);
  // Sibling segments at one depth run one after another, so they share this memory.
  std::vector<ParseState::Remembered>& remembered = state.memory_.remembered[depth];
  if (remembered.size() < matchers.size()) remembered.resize(matchers.size());
  for (size_t i = 0; i < matchers.size(); ++i) remembered[i].known = false;
  size_t cursor = segment.start;
  while (cursor < segment.end) {
    const MatchSpan* best = nullptr;
    size_t winner = 0;
    for (size_t i = 0; i < matchers.size(); ++i) {
      ParseState::Remembered& r = remembered[i];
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
      nodes.push_back(
          Node::makeText(std::string(segment.source.substr(cursor, match.start - cursor))));
    }
    nodes.push_back(matchers[winner]->build(inner, match));
    cursor = match.end;
  }
  if (cursor < segment.end) {
    nodes.push_back(
        Node::makeText(std::string(segment.source.substr(cursor, segment.end - cursor))));
  }
  return nodes;
}

}  // namespace quillbox::markdown
