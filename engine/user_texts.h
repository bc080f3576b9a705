// The engine's user-facing texts in one table: every text a user can meet from the engine has a
// stable key and two renderings: the program's own wording (the texts it has always shown, most of
// them Chinese) and English. Placeholders are named, in braces ("{id}"), and filled by formatText.
// A failure carries its text unrendered (KeyedText: id and values) until it is shown: the command
// line renders it in the wording its locale picks; the window and `serve` hand the interface its
// key and values (keyedTextObject), and the interface's catalogue puts it into words. The texts of
// events (progress lines, warnings) are rendered when they are made, in the rendering in use: the
// keyed rendering in the window and `serve`, a string holding key and values.
//
// Thread-safety: constant data; the rendering in use is an atomic, set once at start-up.
#pragma once

#include <fmt/format.h>

#include <boost/json/object.hpp>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  NotAnId,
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
  // File and folder commands.
  WriteRefusedNul,
  PathRefusedNul,
  ListRefusedNul,
  PathNotAbsolute,
  ListFolderFailed,
  DownloadFailed,
  DownloadReadFailed,
  DownloadFailedHttp,
  OpenFolderFailed,
  PickerTitle,
  PickerFailed,
  // The settings file.
  SettingsReadFailed,
  SettingsParseFailed,
  SettingsWriteFailed,
  SettingsFolderFailed,
  // The command table and its callers.
  CommandNotFound,
  CommandArgsNotMap,
  CommandArgMissing,
  CommandArgWrongType,
  CommandArgInvalid,
  CommandFailed,
  CallInvalid,
  CallNotText,
  CallWithoutName,
  WindowClosing,
  NoWindowForPanel,
  ServeCannotListen,
  ExportNotOfCaller,
  NoAccountOfCaller,
  UnknownTokenType,
  InvalidExportRequest,
  // Updates and the browser.
  UpdateCheckFailed,
  UpdateFailed,
  UpdateNotFound,
  RelaunchFailed,
  NotWebAddress,
  ProxyUnreachable,
  ProxyRefused,
  ProxyCredentials,
  // The connectivity check.
  ConnectivityReachable,
  ConnectivityTimedOut,
  ConnectivityRefused,
  // A system's or a library's own description, quoted as it is.
  Description,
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

struct KeyedText;

// One named value of a text: free text (a name, a path, a system's description), put in as it is
// in every rendering, or a text of the table in turn, rendered in the same rendering.
struct TextValue {
  TextValue(std::string_view name, std::string text);
  TextValue(std::string_view name, std::string_view text);
  TextValue(std::string_view name, const char* text);
  TextValue(std::string_view name, KeyedText keyed);
  template <std::integral Number>
  requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
      TextValue(std::string_view name, Number number)
      : name(name), text(std::to_string(number)) {}

  std::string name;
  std::string text;                        // when `keyed` is null
  std::shared_ptr<const KeyedText> keyed;  // a text of the table, or null
};

// A text of the table with its named values, not yet rendered: what a failure carries until it
// reaches the command line (rendered there) or the interface (handed over as key and values).
struct KeyedText {
  UserTextId id;
  std::vector<TextValue> values;

  // The value of `name`, or null.
  const TextValue* value(std::string_view name) const;
};

// The text in a rendering, its placeholders filled; a placeholder without a value stays as it is,
// and a value is never searched for placeholders itself.
std::string renderText(const KeyedText& text, TextRendering rendering);

// The text as the interface receives a command's error: {"key": KEY, "values": {NAME: VALUE}},
// a value being free text or such an object in turn.
boost::json::object keyedTextObject(const KeyedText& text);

// The keyed rendering of a text with free-text values.
std::string keyedText(UserTextId id, std::initializer_list<TextValue> values);

// The text in the rendering in use, its placeholders filled:
// formatText(UserTextId::ChannelUnreachable, fmt::arg("id", id), fmt::arg("message", message)).
template <typename... Args>
std::string formatText(UserTextId id, Args&&... args) {
  return renderText(KeyedText{id, {TextValue{args.name, fmt::to_string(args.value)}...}},
                    textRendering());
}

}  // namespace quillbox
