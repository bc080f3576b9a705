// The typed choices of an export request, with the names they travel under at the edges (the
// command line, the window's commands and the settings) and the names written into registry keys.
// Texts are read once, where they enter; inside the engine only these types travel.
#pragma once

#include <optional>
#include <string_view>

namespace quillbox {

// Which channels an export covers; names "channels", "guild", "all", "dm".
enum class ScopeKind { Channels, Guild, All, DirectMessages };
// Which threads of the chosen channels are added; names "None", "Active", "All".
enum class ThreadInclusion { None, Active, All };
// How requests wait on the service's advisory limits; names "Optimal", "Burst", "Disabled".
enum class RateLimitMode { Optimal, Burst, Disabled };
// The kind of the token; names "user", "bot".
enum class TokenKind { User, Bot };

// Each reader takes exactly the name (case-sensitive) and gives none for anything else.
std::optional<ScopeKind> scopeKindFromName(std::string_view name);
std::optional<ThreadInclusion> threadInclusionFromName(std::string_view name);
std::optional<RateLimitMode> rateLimitModeFromName(std::string_view name);
std::optional<TokenKind> tokenKindFromName(std::string_view name);

std::string_view scopeKindName(ScopeKind kind);
std::string_view threadInclusionName(ThreadInclusion mode);
std::string_view rateLimitModeName(RateLimitMode mode);
std::string_view tokenKindName(TokenKind kind);

}  // namespace quillbox
