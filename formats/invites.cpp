/*
 * Finds invite codes in message text and turns the service's answer about a code into the record
 * that the HTML formats show. The scan in extractInviteCodes looks for "http", lets autoLinkEndAt
 * decide where the link stops and hands exactly that slice to inviteCode, which takes it as a
 * whole or not at all. normalizeInvite is independent of the scan: it works on an answer already
 * at hand and fills gaps with defaults.
 */
#include "formats/invites.h"

#include <algorithm>

#include "engine/export_model.h"
#include "engine/image_urls.h"
#include "engine/service_hosts.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

// The code of a whole invite link, or "".
std::string_view inviteCode(std::string_view link) {
  for (std::string_view scheme : {"https://", "http://"}) {
    if (!link.starts_with(scheme)) continue;
    std::string_view rest = link.substr(scheme.size());
    // The size is tested before the index, so a link that stops at the host is not read past its
    // end. Asking for the slash also turns away longer hosts that merely begin with this one.
    if (!rest.starts_with(kInviteHost) || rest.size() <= kInviteHost.size() ||
        rest[kInviteHost.size()] != '/') {
      return {};
    }
    std::string_view code = rest.substr(kInviteHost.size() + 1);
    if (code.ends_with('/')) code.remove_suffix(1);
    if (code.empty() ||
        !std::all_of(code.begin(), code.end(), [](char c) { return isAsciiWordCharacter(c); }))
      return {};
    return code;
  }
  return {};
}

}  // namespace

size_t autoLinkEndAt(std::string_view text, size_t start) {
  std::string_view rest = text.substr(start);
  size_t schemeLength = rest.starts_with("https://") ? 8 : rest.starts_with("http://") ? 7 : 0;
  if (schemeLength == 0) return 0;
  size_t end = start + schemeLength;
  while (end < text.size()) {
    size_t next = end;
    // Reads ahead with a copy of the offset, so white space of several bytes stays wholly outside
    // the link.
    if (isWhiteSpace(readCodePoint(text, next))) break;
    end = next;
  }
  while (end > start + schemeLength &&
         std::string_view(".,:;\"'").find(text[end - 1]) != std::string_view::npos) {
    --end;
  }
  return end > start + schemeLength ? end : 0;
}

std::vector<std::string> extractInviteCodes(std::string_view content) {
  std::vector<std::string> codes;
  size_t position = 0;
  while ((position = content.find("http", position)) != std::string_view::npos) {
    size_t end = autoLinkEndAt(content, position);
    if (end == 0) {
      ++position;
      continue;
    }
    std::string_view code = inviteCode(content.substr(position, end - position));
    if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) {
      codes.emplace_back(code);
    }
    position = end;
  }
  return codes;
}

json::object normalizeInvite(const json::object& invite, std::string_view code) {
  json::object record;
  record["code"] = code;
  const json::object* guild = objectOf(invite, "guild");
  std::string_view guildId = textOf(guild, "id");
  std::string_view guildName = textOf(guild, "name");
  std::string_view guildIcon = textOf(guild, "icon");
  record["guild"] = json::object{
      {"id", guildId.empty() ? std::string_view(kDirectMessagesGuildId) : guildId},
      {"name", guildName.empty() ? std::string_view(kDirectMessagesGuildName) : guildName},
      {"iconUrl", guildIcon.empty() ? std::string() : guildIconUrl(guildId, guildIcon, 512)}};
  if (const json::object* channel = objectOf(invite, "channel")) {
    std::string_view channelId = textOf(channel, "id");
    std::string_view channelIcon = textOf(channel, "icon");
    // A channel without a type gets -1, which matches neither 1 nor 3, so isDirect becomes false.
    int64_t type = integerOf(channel, "type").value_or(-1);
    record["channel"] =
        json::object{{"id", channelId},
                     {"name", textOf(channel, "name")},
                     {"isDirect", type == 1 || type == 3},
                     {"iconUrl", channelIcon.empty() ? std::string()
                                                     : groupIconUrl(channelId, channelIcon, 512)}};
  } else {
    record["channel"] = nullptr;
  }
  return record;
}

}  // namespace quillbox::formats
