// The engine's user-facing texts in one table: every text a user can meet from the engine has a
// stable key and two renderings: the program's own wording (the texts it has always shown, most of
// them Chinese) and English. Placeholders are named, in braces ("{id}"), and filled by formatText.
// The command line picks a rendering from its locale environment; the window and `serve` use the
// keyed rendering, which hands the interface each text as its key and values, so the interface
// shows it in its own language through its catalogue.
//
// Thread-safety: constant data; the rendering in use is an atomic, set once at start-up.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quillbox {

enum class UserTextId {
  // Connecting and listings.
  EmptyToken,
  ServerUnreachable,
  DirectMessagesUnreachable,
  // The service's answers.
  StatusInvalidToken,
  StatusNoAccess,
  StatusNotFound,
  StatusRateLimited,
  StatusServiceError,
  StatusRequestFailedWithDetail,
  StatusRequestFailed,
  // Typed ids and servers.
  ChannelUnreachable,
  CategoryOutsideServer,
  CategoryWithoutChannels,
  ForumNotExportable,
  // The run.
  NothingToExport,
  ChannelWithoutMessages,
  ChannelFailed,
  ExportingChannel,
  RetryingAfterLostConnection,
  RetryingAfterServerError,
  WaitingOnRateLimit,
  EngineReturnedNothing,
  OutputPathMissing,
  OutputPathOverwrites,
  MediaDownloadsFailed,
  MediaDownloadsFailedMore,
  LookupsFailed,
  RecordsSkipped,
  OutputPathShared,
  OutputRenamed,
  // Archives kept up to date.
  ArchiveUpToDate,
  ArchiveMismatch,
  ArchiveBusy,
  ArchiveUnreadable,
  ArchiveNeedsFolder,
  ArchiveForwardOnly,
  // One channel.
  TimeError,
  EndBeforeStart,
  TokenRefused,
  ChannelAccessMissing,
  ChannelNotFound,
  ChannelInfoFailed,
  ApiError,
  PagingStalled,
  ExportFailed,
  ExportFailedWithReason,
  ExportCancelled,
  FilterInvalid,
  FilterUnparsable,
  // Files and requests.
  CreateFolderFailed,
  WriteFileFailed,
  DownloadFailedStatus,
  RequestRefusedHost,
  RequestBadMethod,
  RequestSendFailed,
  RequestBodyReadFailed,
  RequestBodyUndecodable,
  HttpClientFailed,
  ProxyUnreachable,
  ProxyRefused,
  ProxyCredentials,
  // The connectivity check.
  ConnectivityReachable,
  ConnectivityTimedOut,
  ConnectivityRefused,
};

struct UserText {
  UserTextId id;
  std::string_view key;      // stable, dotted: the catalogue key of the window's languages
  std::string_view wording;  // the program's own, with named placeholders in braces
  std::string_view english;  // the same in English, with the same placeholders
};

// Keyed: kKeyedTextMark followed by a JSON object {"key": KEY, "values": {NAME: TEXT, …}}; a value
// that is itself a text of the table is keyed in turn.
enum class TextRendering { Own, English, Keyed };

// The first character of a keyed text (a control character no wording begins with).
inline constexpr char kKeyedTextMark = '\x1f';

// The rendering userText gives; Own until set.
void setTextRendering(TextRendering rendering);
TextRendering textRendering();

// The rendering for a locale environment: Own when the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty names a Chinese locale ("zh", "zh_CN.UTF-8", "zh-Hant"), English
// otherwise.
TextRendering textRenderingForEnvironment();

// Every text, in the order of UserTextId.
extern const UserText kUserTexts[];
extern const size_t kUserTextCount;

// The wording of a text; English for the keyed rendering.
std::string_view userText(UserTextId id);
std::string_view userText(UserTextId id, TextRendering rendering);

// One named value of a keyed text.
struct TextValue {
  std::string_view name;
  std::string text;
};

// The keyed rendering of a text with its values.
std::string keyedText(UserTextId id, std::initializer_list<TextValue> values);

// The text in the rendering in use, its placeholders filled:
// formatText(UserTextId::ChannelUnreachable, fmt::arg("id", id), fmt::arg("message", message)).
template <typename... Args>
std::string formatText(UserTextId id, Args&&... args) {
  if (textRendering() == TextRendering::Keyed) {
    return keyedText(id, {TextValue{args.name, fmt::to_string(args.value)}...});
  }
  return fmt::format(fmt::runtime(userText(id)), std::forward<Args>(args)...);
}

}  // namespace quillbox
