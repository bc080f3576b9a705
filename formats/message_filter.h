// The message filter language: free text, the keyed tests from:, mentions:, reaction: and has:,
// negation with "-" or "~", grouping with parentheses, "|" (or), "&" (and) and juxtaposition
// (and). All operators have the same rank and combine left to right: a | b c means (a or b) and c.
//
// Parsing is forgiving: every text parses except one that leaves text over, which in practice is a
// ")" that closes nothing. A filter only selects messages; it never changes one.
//
// Texts are compared after Unicode lower-casing (ICU, root locale). Free text matches where it
// occurs as a word: at the start or end of a field, next to white space or at a boundary between
// an ASCII word character ([A-Za-z0-9_]) and any other character.
//
// Thread-safety: a parsed filter is immutable; any number of threads may test messages with it at
// once. MessageFilterLanguage has no state.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/contracts.h"
#include "engine/export_model.h"
#include "engine/result.h"
#include "formats/filterable_message.h"

namespace quillbox::formats {

// The kinds of has:, in the order in which the parser tries them (so has:pinned is has:pin
// followed by the free text "ned").
inline constexpr std::array<std::string_view, 8> kHasKinds = {"link",  "embed", "file", "video",
                                                              "image", "sound", "pin",  "invite"};

// The message of a parse failure; the text left over follows it.

// Parentheses and negations nested deeper than this fail to parse (at the operand that goes too
// deep), so that no expression can exhaust the stack.
inline constexpr int kMaxFilterNesting = 100;

// A parsed, non-empty filter expression.
class ParsedMessageFilter final : public MessageFilter {
 public:
  struct Node;  // the expression tree (defined in message_filter.cpp)

  explicit ParsedMessageFilter(std::unique_ptr<const Node> root);
  ~ParsedMessageFilter() override;

  // True when the filter accepts the view.
  bool isMatch(const FilterableMessage& message) const;

  // Builds the filterable view of the service's message record and tests it. `context` is not
  // used: the view depends on the record alone.
  bool accepts(const json::object& message, const ExportContext& context) const override;

  // The tree as text, for diagnostics and tests, e.g. and(from("bob"), not(has(image))). Texts
  // appear lower-cased and without escapes; and/or nest to the left as they combine.
  std::string describe() const;

 private:
  std::unique_ptr<const Node> root_;
};

// Parses `expression`. An expression that is empty after trimming white space gives no filter
// (null: every message is accepted). Fails with UserTextId::FilterUnparsable and the text left
// over.
Result<std::shared_ptr<const ParsedMessageFilter>> parseMessageFilter(std::string_view expression);

// The filter language of the channel export job.
class MessageFilterLanguage final : public FilterLanguage {
 public:
  // As parseMessageFilter; a null filter accepts every message.
  Result<std::shared_ptr<const MessageFilter>> parse(std::string_view text) const override;
};

}  // namespace quillbox::formats
