#include "formats/mention_resolvers.h"

#include <fmt/format.h>

#include "formats/asset_localization.h"
#include "formats/record_access.h"
#include "formats/user_names.h"

namespace quillbox::formats {
namespace {

// The record stored under `id`, or null when absent or stored as none.
const json::object* cached(const RecordCache& cache, std::string_view id) {
  auto it = cache.find(std::string(id));
  return it == cache.end() || !it->second ? nullptr : &*it->second;
}

// The user of the message's `mentions` list with that id, or null.
const json::object* mentionedUser(const json::object* message, std::string_view id) {
  if (message == nullptr) return nullptr;
  for (const json::value& value : listOf(*message, "mentions")) {
    if (value.is_object() && textOf(value.get_object(), "id") == id) return &value.get_object();
  }
  return nullptr;
}

}  // namespace

markdown::RenderOptions buildMentionResolvers(const ExportContext& context,
                                              const json::object* message, bool withAssets) {
  markdown::RenderOptions options;
  if (!context.locale.empty()) options.locale = context.locale;
  options.utcNormalization = context.utcNormalization;
  const ExportContext* source = &context;
  options.resolveUser = [source,
                         message](std::string_view id) -> std::optional<markdown::ResolvedUser> {
    const json::object* member = cached(source->mentionedMembers, id);
    if (member == nullptr) member = cached(source->membersCache, id);
    if (member != nullptr) {
      const json::object* user = objectOf(member, "user");
      if (user == nullptr) user = member;
      return markdown::ResolvedUser{std::string(resolverDisplayName(member, user)),
                                    std::string(resolverFullName(user))};
    }
    // No member known (a direct conversation, or the lookup failed): the message's own record of
    // the user it mentions, with the member part the service may have put in it.
    if (const json::object* user = mentionedUser(message, id)) {
      const json::object* inline_ = objectOf(*user, "member");
      return markdown::ResolvedUser{std::string(resolverDisplayName(inline_, user)),
                                    std::string(resolverFullName(user))};
    }
    return std::nullopt;
  };
  options.resolveChannel =
      [source](std::string_view id) -> std::optional<markdown::ResolvedChannel> {
    // The conversation being exported, by the name the export gives it.
    if (textOf(source->channel, "id") == id) {
      int64_t type = integerOf(&source->channel, "type").value_or(-1);
      return markdown::ResolvedChannel{std::string(textOf(source->channel, "name")),
                                       type == 2 || type == 13};
    }
    const json::object* channel = cached(source->mentionedChannels, id);
    if (channel == nullptr) return std::nullopt;
    int64_t type = integerOf(channel, "type").value_or(-1);
    return markdown::ResolvedChannel{std::string(textOf(channel, "name")), type == 2 || type == 13};
  };
  options.resolveRole = [source](std::string_view id) -> std::optional<markdown::ResolvedRole> {
    const json::object* role = cached(source->mentionedRoles, id);
    if (role == nullptr) return std::nullopt;
    markdown::ResolvedRole resolved{std::string(textOf(role, "name")), std::nullopt};
    int64_t color = integerOf(role, "color").value_or(0) & 0xFFFFFF;
    if (color != 0) {
      resolved.color =
          fmt::format("{}, {}, {}", (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    }
    return resolved;
  };
  if (message != nullptr && withAssets) {
    options.resolveAssetUrl = [message](const std::string& url) { return assetUrl(*message, url); };
  }
  return options;
}

}  // namespace quillbox::formats
