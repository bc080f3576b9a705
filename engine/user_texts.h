// The engine's user-facing texts in one table: every text a user can meet from the engine has a
// stable key and one wording, so that each is spelt once and can be given languages. Placeholders
// are named, in braces ("{id}"), and filled by formatText.
//
// Thread-safety: constant data and pure functions.
#pragma once

#include <fmt/format.h>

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
  EngineReturnedNothing,
  OutputPathMissing,
  OutputPathOverwrites,
  // One channel.
  TimeError,
  EndBeforeStart,
  TokenRefused,
  ChannelNotFound,
  ChannelInfoFailed,
  ApiError,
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
};

struct UserText {
  UserTextId id;
  std::string_view key;      // stable, dotted: the catalogue key of the window's languages
  std::string_view wording;  // with named placeholders in braces
};

// Every text, in the order of UserTextId.
extern const UserText kUserTexts[];
extern const size_t kUserTextCount;

// The wording of a text.
std::string_view userText(UserTextId id);

// The wording with its placeholders filled: formatText(UserTextId::ChannelUnreachable,
// fmt::arg("id", id), fmt::arg("message", message)).
template <typename... Args>
std::string formatText(UserTextId id, Args&&... args) {
  return fmt::format(fmt::runtime(userText(id)), std::forward<Args>(args)...);
}

}  // namespace quillbox
