/*
 * Translates the integer kinds of channels and messages into export names, and export format names
 * into codes and extensions. The channel and message functions are switches that take a plain int,
 * so a number without a case still gets an answer. The format functions share one search over the
 * kFormats table.
 */
#include "engine/kinds.h"

namespace quillbox {

// The names differ from the enumerators in places: AnnouncementThread gives "GuildNewsThread".
// GuildMedia has no case and comes out as "16".
std::string channelTypeExportName(int type) {
  switch (type) {
    case GuildText:
      return "GuildTextChat";
    case DirectText:
      return "DirectTextChat";
    case GuildVoice:
      return "GuildVoiceChat";
    case GroupDirect:
      return "DirectGroupTextChat";
    case GuildCategory:
      return "GuildCategory";
    case GuildAnnouncement:
      return "GuildNews";
    case AnnouncementThread:
      return "GuildNewsThread";
    case PublicThread:
      return "GuildPublicThread";
    case PrivateThread:
      return "GuildPrivateThread";
    case GuildStageVoice:
      return "GuildStageVoice";
    case GuildDirectory:
      return "GuildDirectory";
    case GuildForum:
      return "GuildForum";
    default:
      return std::to_string(type);
  }
}

// Threads, GuildMedia and unknown numbers fall to the default and count as exportable.
bool isNonExportable(int type) {
  switch (type) {
    case GuildVoice:
    case GuildCategory:
    case GuildStageVoice:
    case GuildDirectory:
    case GuildForum:
      return true;
    default:
      return false;
  }
}

std::string messageTypeName(int type) {
  switch (type) {
    case 0:
      return "Default";
    case 1:
      return "RecipientAdd";
    case 2:
      return "RecipientRemove";
    case 3:
      return "Call";
    case 4:
      return "ChannelNameChange";
    case 5:
      return "ChannelIconChange";
    case 6:
      return "ChannelPinnedMessage";
    case 7:
      return "GuildMemberJoin";
    case 18:
      return "ThreadCreated";
    case 19:
      return "Reply";
    case 21:
      return "ThreadStarterMessage";
    case 46:
      return "PollResult";
    default:
      return std::to_string(type);
  }
}

// Independent of messageTypeName: 8 is a system notification although its name is just "8".
bool isSystemNotification(int type) {
  return (type >= 1 && type <= 18) || type == 46;
}

namespace {

// Compares exactly, case included. The pointer leads into the static table, so it stays valid
// after the call; null means no match.
const FormatInfo* findFormat(std::string_view name) {
  for (const FormatInfo& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

}  // namespace

// An empty optional is needed for unknown names because 0 is a real code, that of "Text".
std::optional<int> formatCode(std::string_view name) {
  const FormatInfo* format = findFormat(name);
  if (format == nullptr) return std::nullopt;
  return format->code;
}

std::optional<std::string_view> formatExtension(std::string_view name) {
  const FormatInfo* format = findFormat(name);
  if (format == nullptr) return std::nullopt;
  return format->extension;
}

}  // namespace quillbox
