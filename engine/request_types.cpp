/*
 * Translates the enums of an export request to their names and back. Each enum has one table, in
 * which an enumerator's value is the index of its name: fromName scans for an equal text and casts
 * the index, and the name functions index by the cast value. A new or moved enumerator therefore
 * needs the same change in its table.
 */
#include "engine/request_types.h"

namespace quillbox {
namespace {

// One table per type: the name of each value, in the enum's order.
template <typename Enum, size_t N>
std::optional<Enum> fromName(const std::string_view (&names)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    // For example "dm" is found at index 3, which is ScopeKind::DirectMessages.
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

constexpr std::string_view kScopeKindNames[] = {"channels", "guild", "all", "dm"};
constexpr std::string_view kThreadInclusionNames[] = {"None", "Active", "All"};
constexpr std::string_view kRateLimitModeNames[] = {"Optimal", "Burst", "Disabled"};
constexpr std::string_view kTokenKindNames[] = {"user", "bot"};

}  // namespace

std::optional<ScopeKind> scopeKindFromName(std::string_view name) {
  return fromName<ScopeKind>(kScopeKindNames, name);
}
std::optional<ThreadInclusion> threadInclusionFromName(std::string_view name) {
  return fromName<ThreadInclusion>(kThreadInclusionNames, name);
}
std::optional<RateLimitMode> rateLimitModeFromName(std::string_view name) {
  return fromName<RateLimitMode>(kRateLimitModeNames, name);
}
std::optional<TokenKind> tokenKindFromName(std::string_view name) {
  return fromName<TokenKind>(kTokenKindNames, name);
}

// REQUIRES: a declared enumerator, here and in the three functions below, since the value indexes
// the table unchecked.
std::string_view scopeKindName(ScopeKind kind) {
  return kScopeKindNames[static_cast<size_t>(kind)];
}
std::string_view threadInclusionName(ThreadInclusion mode) {
  return kThreadInclusionNames[static_cast<size_t>(mode)];
}
std::string_view rateLimitModeName(RateLimitMode mode) {
  return kRateLimitModeNames[static_cast<size_t>(mode)];
}
std::string_view tokenKindName(TokenKind kind) {
  return kTokenKindNames[static_cast<size_t>(kind)];
}

}  // namespace quillbox
