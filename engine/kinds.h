// Channel kinds, message kinds and export formats, with the names written into exports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

enum ChannelType : int {
  GuildText = 0,
  DirectText = 1,
  GuildVoice = 2,
  GroupDirect = 3,
  GuildCategory = 4,
  GuildAnnouncement = 5,
  AnnouncementThread = 10,
  PublicThread = 11,
  PrivateThread = 12,
  GuildStageVoice = 13,
  GuildDirectory = 14,
  GuildForum = 15,
  GuildMedia = 16,
};

// The export name of a channel kind ("GuildTextChat", ...); kinds without one as decimal text.
std::string channelTypeExportName(int type);

// Kinds that category expansion, server channel resolution and thread discovery leave out:
// voice, category, stage, directory, forum.
bool isNonExportable(int type);
inline bool isCategory(int type) {
  return type == GuildCategory;
}
inline bool isForum(int type) {
  return type == GuildForum;
}
inline bool isVoice(int type) {
  return type == GuildVoice || type == GuildStageVoice;
}

// The export name of a message kind ("Default", "Reply", ...); kinds without one as decimal text.
std::string messageTypeName(int type);

// True for 1 <= type <= 18 and for 46.
bool isSystemNotification(int type);

// Export formats: name ("Text", "HTML (Dark)", ...), code 0-4 and file extension.
struct FormatInfo {
  std::string_view name;
  int code;
  std::string_view extension;
};

inline constexpr FormatInfo kFormats[] = {
    {"Text", 0, "txt"}, {"HTML (Dark)", 1, "html"}, {"HTML (Light)", 2, "html"},
    {"CSV", 3, "csv"},  {"JSON", 4, "json"},
};

enum FormatCode : int { kText = 0, kHtmlDark = 1, kHtmlLight = 2, kCsv = 3, kJson = 4 };

// FORMAT_CODE and FORMAT_EXT: by format name; none for an unknown name.
std::optional<int> formatCode(std::string_view name);
std::optional<std::string_view> formatExtension(std::string_view name);
inline bool isHtmlFormat(int code) {
  return code == kHtmlDark || code == kHtmlLight;
}

}  // namespace quillbox
