#include "engine/user_texts.h"

#include <algorithm>
#include <atomic>
#include <boost/json.hpp>
#include <cstdlib>

namespace quillbox {

// The program's own wordings are those it has always shown: most are Chinese, the channel job's
// own are English (so both renderings agree there).
const UserText kUserTexts[] = {
    {UserTextId::EmptyToken, "account.emptyToken", "请输入 Token", "Enter a token."},
    {UserTextId::ServerUnreachable, "listing.serverUnreachable", "服务器 {id} 无法访问：{message}",
     "Server {id} cannot be read: {message}"},
    {UserTextId::DirectMessagesUnreachable, "listing.directMessagesUnreachable",
     "私信列表无法访问：{message}", "The direct conversations cannot be read: {message}"},
    {UserTextId::StatusInvalidToken, "status.invalidToken", "Token 无效或已过期。",
     "The token is invalid or has expired."},
    {UserTextId::StatusNoAccess, "status.noAccess", "没有访问该资源的权限。",
     "No access to this resource."},
    {UserTextId::StatusNotFound, "status.notFound", "找不到对应的资源。", "Not found."},
    {UserTextId::StatusRateLimited, "status.rateLimited", "请求过于频繁，已被限流。",
     "Too many requests: rate limited."},
    {UserTextId::StatusServiceError, "status.serviceError", "Discord 服务异常（{status}）。",
     "Discord service error ({status})."},
    {UserTextId::StatusRequestFailedWithDetail, "status.requestFailedWithDetail",
     "请求失败：{detail}", "Request failed: {detail}"},
    {UserTextId::StatusRequestFailed, "status.requestFailed", "请求失败（{status}）。",
     "Request failed ({status})."},
    {UserTextId::ChannelUnreachable, "discovery.channelUnreachable",
     "频道 {id} 无法访问：{message}", "Channel {id} cannot be read: {message}"},
    {UserTextId::CategoryOutsideServer, "discovery.categoryOutsideServer",
     "分类 {id} 不在服务器中，无法展开", "Category {id} is not in a server and cannot be expanded"},
    {UserTextId::CategoryWithoutChannels, "discovery.categoryWithoutChannels",
     "分类 {name} 下没有可导出的频道", "Category {name} has no channel that can be exported"},
    {UserTextId::ForumNotExportable, "discovery.forumNotExportable",
     "论坛频道 {name} 不能直接导出（其下线程需开启「线程包含模式」）",
     "Forum {name} cannot be exported itself (turn on thread inclusion to export its posts)"},
    {UserTextId::NotAnId, "discovery.notAnId", "“{text}” 不是频道 ID，已跳过",
     "“{text}” is not a channel ID and was left out"},
    {UserTextId::NothingToExport, "run.nothingToExport", "没有可导出的频道。",
     "No channel to export."},
    {UserTextId::ChannelWithoutMessages, "run.channelWithoutMessages", "{channel}：没有消息",
     "{channel}: no messages"},
    {UserTextId::ChannelFailed, "run.channelFailed", "{channel}：{message}",
     "{channel}: {message}"},
    {UserTextId::ExportingChannel, "run.exportingChannel", "正在导出 {channel}",
     "Exporting {channel}"},
    {UserTextId::RetryingAfterLostConnection, "run.retrying", "连接中断，正在重试 {attempt}/{max}",
     "connection lost, retrying {attempt}/{max}"},
    {UserTextId::RetryingAfterServerError, "run.retryingServerError",
     "Discord 服务异常，正在重试 {attempt}/{max}", "service error, retrying {attempt}/{max}"},
    {UserTextId::WaitingOnRateLimit, "run.rateLimited", "已被限流，等待 {seconds} 秒",
     "rate limited, waiting {seconds} s"},
    {UserTextId::EngineReturnedNothing, "run.engineReturnedNothing", "导出失败：引擎未返回内容",
     "Export failed: the engine returned nothing"},
    {UserTextId::OutputPathMissing, "run.outputPathMissing", "请先设置输出路径。",
     "Set an output path first."},
    {UserTextId::OutputPathOverwrites, "run.outputPathOverwrites",
     "多频道导出时，输出路径必须是目录或包含 %C 等频道变量，否则各频道会互相覆盖。",
     "When several channels are exported, the output path must be a folder or contain a channel "
     "placeholder such as %C; otherwise the channels overwrite one another."},
    {UserTextId::MediaDownloadsFailed, "run.mediaDownloadsFailed",
     "{count} 个媒体文件未能下载，其链接仍指向网络：{files}",
     "{count} media files could not be downloaded; their links point online: {files}"},
    {UserTextId::MediaDownloadsFailedMore, "run.mediaDownloadsFailedMore",
     "{count} 个媒体文件未能下载，其链接仍指向网络：{files}，另有 {more} 个",
     "{count} media files could not be downloaded; their links point online: {files} and {more} "
     "more"},
    {UserTextId::LookupsFailed, "run.lookupsFailed",
     "{channel}：{count} 项查询失败，成员昵称、角色颜色、反应用户或邀请信息可能缺失",
     "{channel}: {count} lookups failed; member names, role colours, reaction users or invites may "
     "be missing"},
    {UserTextId::RecordsSkipped, "run.recordsSkipped",
     "{channel}：跳过了 {count} 条无法识别的记录（不是消息或没有 ID）",
     "{channel}: {count} records that are no message (or have no id) were left out"},
    {UserTextId::OutputPathShared, "run.outputPathShared",
     "{channel}：输出文件与另一频道相同，改为写入 {path}",
     "{channel}: another channel of this export resolves to the same file; this one is written to "
     "{path}"},
    {UserTextId::OutputRenamed, "run.outputRenamed",
     "{channel}：已有同名文件，原文件保留，本次导出写入 {path}",
     "{channel}: a file of that name already exists and is kept; this export is written to {path}"},
    {UserTextId::ArchiveUpToDate, "run.upToDate", "{channel}：已是最新，没有新消息",
     "{channel}: up to date, nothing new"},
    {UserTextId::ArchiveMismatch, "run.archiveMismatch",
     "此文件夹中的存档以 {option} {archived} 写成，本次导出为 {asked}；"
     "请使用相同的选项，或导出到另一个文件夹以开始新的存档",
     "the archive in this folder was written with {option} {archived}, this export "
     "asks for {asked}; use the same options, or export into another folder to start a new "
     "archive"},
    {UserTextId::ArchiveBusy, "run.archiveBusy",
     "另一个导出正在更新 {path} 中的存档，请在其完成后重试",
     "Another export is updating the archive in {path}; try again once it has finished"},
    {UserTextId::ArchiveUnreadable, "run.archiveUnreadable", "无法读取存档记录 {path}：{message}",
     "The archive record {path} cannot be read: {message}"},
    {UserTextId::ArchiveNeedsFolder, "run.archiveNeedsFolder",
     "更新存档需要以文件夹或模板作为输出路径",
     "Updating an archive needs a folder or a template as the output path"},
    {UserTextId::ArchiveForwardOnly, "run.archiveForwardOnly",
     "存档按从旧到新的顺序更新：请关闭倒序",
     "An archive is updated oldest message first: turn off the reverse order"},
    {UserTextId::TimeError, "job.timeError", "The export time error.", "The export time error."},
    {UserTextId::EndBeforeStart, "job.endBeforeStart",
     "The end time must be greater than the start time.",
     "The end time must be greater than the start time."},
    {UserTextId::TokenRefused, "job.tokenRefused", "Authentication token is invalid.",
     "Authentication token is invalid."},
    {UserTextId::ChannelAccessMissing, "job.channelAccessMissing",
     "Missing access to this channel.", "Missing access to this channel."},
    {UserTextId::ChannelNotFound, "job.channelNotFound",
     "A channel with the provided ID was not found.",
     "A channel with the provided ID was not found."},
    {UserTextId::ChannelInfoFailed, "job.channelInfoFailed", "Failed to fetch channel info",
     "Failed to fetch channel info"},
    {UserTextId::ApiError, "job.apiError", "Discord API error: {status}",
     "Discord API error: {status}"},
    {UserTextId::PagingStalled, "job.pagingStalled",
     "The message pages did not advance: the service repeated a page or went back.",
     "The message pages did not advance: the service repeated a page or went back."},
    {UserTextId::ExportFailed, "job.exportFailed", "Export failed", "Export failed"},
    {UserTextId::ExportFailedWithReason, "job.exportFailedWithReason", "Export failed: {reason}",
     "Export failed: {reason}"},
    {UserTextId::ExportCancelled, "job.exportCancelled", "Export cancelled.", "Export cancelled."},
    {UserTextId::FilterInvalid, "job.filterInvalid", "过滤表达式无效：{message}",
     "Invalid filter expression: {message}"},
    {UserTextId::FilterUnparsable, "filter.unparsable", "过滤表达式无法解析：{message}",
     "The filter expression cannot be read from here on: {message}"},
    {UserTextId::CreateFolderFailed, "file.createFolderFailed", "创建目录失败 ({path}): {message}",
     "Cannot create the folder ({path}): {message}"},
    {UserTextId::WriteFileFailed, "file.writeFailed", "写入文件失败 ({path}): {message}",
     "Cannot write the file ({path}): {message}"},
    {UserTextId::DownloadFailedStatus, "file.downloadFailedStatus", "下载失败：HTTP {status}",
     "Download failed: HTTP {status}"},
    {UserTextId::RequestRefusedHost, "request.refusedHost", "拒绝请求非白名单域名: {url}",
     "Request refused, the host is not allowed: {url}"},
    {UserTextId::RequestBadMethod, "request.badMethod", "非法 HTTP 方法: invalid HTTP method",
     "Invalid HTTP method"},
    {UserTextId::RequestSendFailed, "request.sendFailed", "网络请求失败: {message}",
     "Network request failed: {message}"},
    {UserTextId::RequestBodyReadFailed, "request.bodyReadFailed", "读取响应体失败: {message}",
     "Reading the response failed: {message}"},
    {UserTextId::RequestBodyUndecodable, "request.bodyUndecodable", "请求体解码失败: {message}",
     "The request body cannot be decoded: {message}"},
    {UserTextId::HttpClientFailed, "request.clientFailed", "构建 HTTP 客户端失败: {message}",
     "Cannot set up the HTTP client: {message}"},
    {UserTextId::WriteRefusedNul, "file.writeRefusedNul", "写入文件失败: 路径中含有 NUL 字符",
     "Cannot write the file: the path holds a NUL character"},
    {UserTextId::PathRefusedNul, "file.pathRefusedNul", "路径无效: 路径中含有 NUL 字符",
     "Invalid path: it holds a NUL character"},
    {UserTextId::ListRefusedNul, "file.listRefusedNul", "读取目录失败: 路径中含有 NUL 字符",
     "Cannot read the folder: the path holds a NUL character"},
    {UserTextId::PathNotAbsolute, "file.pathNotAbsolute", "不是绝对路径: {path}",
     "Not an absolute path: {path}"},
    {UserTextId::ListFolderFailed, "file.listFailed", "读取目录失败 ({path}): {message}",
     "Cannot read the folder ({path}): {message}"},
    {UserTextId::DownloadFailed, "file.downloadFailed", "下载失败 ({url}): {message}",
     "Download failed ({url}): {message}"},
    {UserTextId::DownloadReadFailed, "file.downloadReadFailed",
     "读取下载内容失败 ({url}): {message}", "Cannot read the download ({url}): {message}"},
    {UserTextId::DownloadFailedHttp, "file.downloadFailedHttp",
     "下载失败 ({url}): HTTP {status} {statusText}",
     "Download failed ({url}): HTTP {status} {statusText}"},
    {UserTextId::OpenFolderFailed, "file.openFolderFailed", "打开文件夹失败: {message}",
     "Cannot open the folder: {message}"},
    {UserTextId::PickerTitle, "file.pickerTitle", "选择输出位置", "Choose where to save"},
    {UserTextId::PickerFailed, "file.pickerFailed", "打开选择器失败: {message}",
     "Cannot open the file picker: {message}"},
    {UserTextId::SettingsReadFailed, "settingsFile.readFailed", "读取设置失败: {message}",
     "Cannot read the settings: {message}"},
    {UserTextId::SettingsParseFailed, "settingsFile.parseFailed", "解析设置失败: {message}",
     "Cannot parse the settings: {message}"},
    {UserTextId::SettingsWriteFailed, "settingsFile.writeFailed", "写入设置失败: {message}",
     "Cannot write the settings: {message}"},
    {UserTextId::SettingsFolderFailed, "settingsFile.createFolderFailed", "创建目录失败: {message}",
     "Cannot create the settings folder: {message}"},
    {UserTextId::CommandNotFound, "command.notFound", "command {name} not found",
     "command {name} not found"},
    {UserTextId::CommandArgsNotMap, "command.argsNotMap",
     "invalid args for command `{name}`: invalid type: {kind}, expected a map",
     "invalid args for command `{name}`: invalid type: {kind}, expected a map"},
    {UserTextId::CommandArgMissing, "command.argMissing",
     "invalid args `{key}` for command `{name}`: command {name} missing required key {key}",
     "invalid args `{key}` for command `{name}`: command {name} missing required key {key}"},
    {UserTextId::CommandArgWrongType, "command.argWrongType",
     "invalid args `{key}` for command `{name}`: invalid type: {kind}, expected {expected}",
     "invalid args `{key}` for command `{name}`: invalid type: {kind}, expected {expected}"},
    {UserTextId::CommandArgInvalid, "command.argInvalid",
     "invalid args `{key}` for command `{name}`: {problem}",
     "invalid args `{key}` for command `{name}`: {problem}"},
    {UserTextId::CommandFailed, "command.failed", "command {name} failed", "command {name} failed"},
    {UserTextId::CallInvalid, "command.invalidCall", "invalid call: {message}",
     "invalid call: {message}"},
    {UserTextId::CallNotText, "command.callNotText",
     "invalid call: the message must be the JSON text of a call",
     "invalid call: the message must be the JSON text of a call"},
    {UserTextId::CallWithoutName, "command.noName", "invalid call: no command name",
     "invalid call: no command name"},
    {UserTextId::WindowClosing, "window.closing", "the window is closing", "the window is closing"},
    {UserTextId::NoWindowForPanel, "window.noPanel", "no window to show the panel in",
     "no window to show the panel in"},
    {UserTextId::ServeCannotListen, "serve.cannotListen",
     "cannot listen on 127.0.0.1:{port}: {reason}", "cannot listen on 127.0.0.1:{port}: {reason}"},
    {UserTextId::ExportNotOfCaller, "engine.noExport", "no export {id} of this page",
     "no export {id} of this page"},
    {UserTextId::NoAccountOfCaller, "engine.noAccount", "no account connected on this page",
     "no account connected on this page"},
    {UserTextId::UnknownTokenType, "engine.unknownTokenType", "unknown token type \"{type}\"",
     "unknown token type \"{type}\""},
    {UserTextId::InvalidExportRequest, "engine.invalidRequest", "invalid export request: {reason}",
     "invalid export request: {reason}"},
    {UserTextId::UpdateCheckFailed, "updater.checkFailed", "update check failed: {message}",
     "update check failed: {message}"},
    {UserTextId::UpdateFailed, "updater.failed", "update failed: {message}",
     "update failed: {message}"},
    {UserTextId::UpdateNotFound, "updater.notFound", "no update {version} was found",
     "no update {version} was found"},
    {UserTextId::RelaunchFailed, "updater.relaunchFailed", "relaunch failed", "relaunch failed"},
    {UserTextId::NotWebAddress, "updater.notWebAddress", "not a web address: {url}",
     "not a web address: {url}"},
    {UserTextId::ProxyUnreachable, "request.proxyUnreachable", "无法连接代理 {proxy}: {message}",
     "Cannot reach the proxy {proxy}: {message}"},
    {UserTextId::ProxyRefused, "request.proxyRefused", "代理 {proxy} 拒绝了请求: {message}",
     "The proxy {proxy} refused the request: {message}"},
    {UserTextId::ProxyCredentials, "request.proxyCredentials",
     "代理 {proxy} 不接受所给的用户名和密码: {message}",
     "The proxy {proxy} wants other credentials: {message}"},
    {UserTextId::ConnectivityReachable, "diag.reachable", "连通（HTTP {status}）",
     "reachable (HTTP {status})"},
    {UserTextId::ConnectivityTimedOut, "diag.timedOut", "超时（网络不可达）",
     "timed out (network unreachable)"},
    {UserTextId::ConnectivityRefused, "diag.refused", "连接被拒绝（网络不可达）",
     "connection refused (network unreachable)"},
    {UserTextId::Description, "description", "{description}", "{description}"},
};
// Taken from the array itself, so it follows when a row is added. The lookups below use the
// numeric value of a UserTextId as the row index and do not search, so rows must stand in the
// order of the enumerators, starting at 0, with none left out. A row in the wrong place would show
// another message's text without any error.
const size_t kUserTextCount = std::size(kUserTexts);

namespace {

// Shared by all threads and therefore atomic: one thread may change it while others fetch texts.
// Until setTextRendering is called it is Own, whatever the environment says.
std::atomic<TextRendering> rendering{TextRendering::Own};

}  // namespace

// Affects later calls of the one-argument userText only. Texts already fetched stay as they are,
// and keyedText does not look at this setting.
void setTextRendering(TextRendering value) {
  rendering.store(value);
}

TextRendering textRendering() {
  return rendering.load();
}

// Own for a Chinese locale, English for others and when no variable is set. The order is that of
// POSIX, where LC_ALL overrides LC_MESSAGES and that overrides LANG, so LC_ALL=de_DE with
// LANG=zh_CN gives English.
TextRendering textRenderingForEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    // "zh" must be the whole language code, so it has to end the text or be followed by a
    // separator: "zh", "zh_CN.UTF-8" and "zh-TW" match, while a three-letter code such as "zha"
    // does not. The size test comes first because there is no third character to look at when the
    // text is just "zh".
    const bool chinese =
        locale.starts_with("zh") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' ||
                                     locale[2] == '.' || locale[2] == '@');
    // The first non-empty variable settles the matter, even if a later one names Chinese.
    return chinese ? TextRendering::Own : TextRendering::English;
  }
  return TextRendering::English;
}

TextValue::TextValue(std::string_view name, std::string text) : name(name), text(std::move(text)) {}
TextValue::TextValue(std::string_view name, std::string_view text) : name(name), text(text) {}
TextValue::TextValue(std::string_view name, const char* text) : name(name), text(text) {}
TextValue::TextValue(std::string_view name, KeyedText keyed)
    : name(name), keyed(std::make_shared<const KeyedText>(std::move(keyed))) {}

const TextValue* KeyedText::value(std::string_view name) const {
  for (const TextValue& value : values) {
    if (value.name == name) return &value;
  }
  return nullptr;
}

namespace {

std::string_view keyOf(UserTextId id) {
  return kUserTexts[static_cast<size_t>(id)].key;
}

// The keyed rendering as events carry it: a nested text is a keyed text in turn, as a string.
boost::json::object keyedStringObject(const KeyedText& text) {
  boost::json::object named;
  for (const TextValue& value : text.values) {
    named[value.name] = value.keyed ? renderText(*value.keyed, TextRendering::Keyed) : value.text;
  }
  return boost::json::object{{"key", keyOf(text.id)}, {"values", std::move(named)}};
}

std::string filled(std::string_view wording, const KeyedText& text, TextRendering in) {
  std::string out;
  out.reserve(wording.size());
  size_t at = 0;
  while (at < wording.size()) {
    const size_t open = wording.find('{', at);
    const size_t close = open == std::string_view::npos ? open : wording.find('}', open);
    if (close == std::string_view::npos) break;
    out += wording.substr(at, open - at);
    const TextValue* value = text.value(wording.substr(open + 1, close - open - 1));
    if (value == nullptr) {
      out += wording.substr(open, close + 1 - open);
    } else {
      out += value->keyed ? renderText(*value->keyed, in) : value->text;
    }
    at = close + 1;
  }
  out += wording.substr(std::min(at, wording.size()));
  return out;
}

}  // namespace

std::string renderText(const KeyedText& text, TextRendering in) {
  if (in == TextRendering::Keyed) {
    return kKeyedTextMark + boost::json::serialize(keyedStringObject(text));
  }
  return filled(userText(text.id, in), text, in);
}

boost::json::object keyedTextObject(const KeyedText& text) {
  boost::json::object named;
  for (const TextValue& value : text.values) {
    if (value.keyed) {
      named[value.name] = keyedTextObject(*value.keyed);
    } else {
      named[value.name] = value.text;
    }
  }
  return boost::json::object{{"key", keyOf(text.id)}, {"values", std::move(named)}};
}

std::string keyedText(UserTextId id, std::initializer_list<TextValue> values) {
  return renderText(KeyedText{id, std::vector<TextValue>(values)}, TextRendering::Keyed);
}

// Independent of the process setting, for callers that need a particular rendering. EmptyToken in
// English gives "Enter a token.". The view refers to the constant table and not to a temporary, so
// it can be kept; the caller has to fill in placeholders in its own copy.
std::string_view userText(UserTextId id, TextRendering in) {
  const UserText& text = kUserTexts[static_cast<size_t>(id)];
  return in == TextRendering::Own ? text.wording : text.english;
}

// Reads the setting anew on each call, so two calls around a setTextRendering can return different
// languages for the same id. Code that builds one message from several texts can fetch the
// rendering once and use the two-argument form.
std::string_view userText(UserTextId id) {
  return userText(id, textRendering());
}

}  // namespace quillbox
