#include "engine/user_texts.h"

namespace quillbox {

// The wordings are those the program has always shown; most are Chinese, the channel job's own
// are English.
const UserText kUserTexts[] = {
    {UserTextId::EmptyToken, "account.emptyToken", "请输入 Token"},
    {UserTextId::ServerUnreachable, "listing.serverUnreachable", "服务器 {id} 无法访问：{message}"},
    {UserTextId::DirectMessagesUnreachable, "listing.directMessagesUnreachable",
     "私信列表无法访问：{message}"},
    {UserTextId::StatusInvalidToken, "status.invalidToken", "Token 无效或已过期。"},
    {UserTextId::StatusNoAccess, "status.noAccess", "没有访问该资源的权限。"},
    {UserTextId::StatusNotFound, "status.notFound", "找不到对应的资源。"},
    {UserTextId::StatusRateLimited, "status.rateLimited", "请求过于频繁，已被限流。"},
    {UserTextId::StatusServiceError, "status.serviceError", "Discord 服务异常（{status}）。"},
    {UserTextId::StatusRequestFailedWithDetail, "status.requestFailedWithDetail",
     "请求失败：{detail}"},
    {UserTextId::StatusRequestFailed, "status.requestFailed", "请求失败（{status}）。"},
    {UserTextId::ChannelUnreachable, "discovery.channelUnreachable",
     "频道 {id} 无法访问：{message}"},
    {UserTextId::CategoryOutsideServer, "discovery.categoryOutsideServer",
     "分类 {id} 不在服务器中，无法展开"},
    {UserTextId::CategoryWithoutChannels, "discovery.categoryWithoutChannels",
     "分类 {name} 下没有可导出的频道"},
    {UserTextId::ForumNotExportable, "discovery.forumNotExportable",
     "论坛频道 {name} 不能直接导出（其下线程需开启「线程包含模式」）"},
    {UserTextId::NothingToExport, "run.nothingToExport", "没有可导出的频道。"},
    {UserTextId::ChannelWithoutMessages, "run.channelWithoutMessages", "{channel}：没有消息"},
    {UserTextId::ChannelFailed, "run.channelFailed", "{channel}：{message}"},
    {UserTextId::ExportingChannel, "run.exportingChannel", "正在导出 {channel}"},
    {UserTextId::EngineReturnedNothing, "run.engineReturnedNothing", "导出失败：引擎未返回内容"},
    {UserTextId::OutputPathMissing, "run.outputPathMissing", "请先设置输出路径。"},
    {UserTextId::OutputPathOverwrites, "run.outputPathOverwrites",
     "多频道导出时，输出路径必须是目录或包含 %C 等频道变量，否则各频道会互相覆盖。"},
    {UserTextId::TimeError, "job.timeError", "The export time error."},
    {UserTextId::EndBeforeStart, "job.endBeforeStart",
     "The end time must be greater than the start time."},
    {UserTextId::TokenRefused, "job.tokenRefused", "Authentication token is invalid."},
    {UserTextId::ChannelNotFound, "job.channelNotFound",
     "A channel with the provided ID was not found."},
    {UserTextId::ChannelInfoFailed, "job.channelInfoFailed", "Failed to fetch channel info"},
    {UserTextId::ApiError, "job.apiError", "Discord API error: {status}"},
    {UserTextId::ExportFailed, "job.exportFailed", "Export failed"},
    {UserTextId::ExportFailedWithReason, "job.exportFailedWithReason", "Export failed: {reason}"},
    {UserTextId::ExportCancelled, "job.exportCancelled", "Export cancelled."},
    {UserTextId::FilterInvalid, "job.filterInvalid", "过滤表达式无效：{message}"},
    {UserTextId::FilterUnparsable, "filter.unparsable", "过滤表达式无法解析：{message}"},
    {UserTextId::CreateFolderFailed, "file.createFolderFailed", "创建目录失败 ({path}): {message}"},
    {UserTextId::WriteFileFailed, "file.writeFailed", "写入文件失败 ({path}): {message}"},
    {UserTextId::DownloadFailedStatus, "file.downloadFailedStatus", "下载失败：HTTP {status}"},
    {UserTextId::RequestRefusedHost, "request.refusedHost", "拒绝请求非白名单域名: {url}"},
    {UserTextId::RequestBadMethod, "request.badMethod", "非法 HTTP 方法: invalid HTTP method"},
    {UserTextId::RequestSendFailed, "request.sendFailed", "网络请求失败: {message}"},
    {UserTextId::RequestBodyReadFailed, "request.bodyReadFailed", "读取响应体失败: {message}"},
    {UserTextId::RequestBodyUndecodable, "request.bodyUndecodable", "请求体解码失败: {message}"},
    {UserTextId::HttpClientFailed, "request.clientFailed", "构建 HTTP 客户端失败: {message}"},
};
const size_t kUserTextCount = std::size(kUserTexts);

std::string_view userText(UserTextId id) {
  return kUserTexts[static_cast<size_t>(id)].wording;
}

}  // namespace quillbox
