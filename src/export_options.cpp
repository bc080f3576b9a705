#include "src/export_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>

#include "engine/kinds.h"
#include "engine/output_paths.h"
#include "engine/partition_limit.h"
#include "engine/snowflake.h"
#include "engine/time_formatters.h"
#include "formats/message_filter.h"
#include "src/app/user_folders.h"
#include "text/ascii.h"
#include "text/id_list.h"

namespace quillbox::cli {
namespace {

// The range start when --after is absent. It has the layout of rangeTextOf because it is compared
// as text with the other end.
constexpr const char* kBeginning = "2015/01/01 00:00:00";

// The alias must be in lower case: readFormat lowers only the typed text before comparing. The
// name is what formatCode is asked for.
struct FormatAlias {
  std::string_view alias;
  std::string_view name;
};
constexpr FormatAlias kFormatAliases[] = {{"text", "Text"},
                                          {"html-dark", "HTML (Dark)"},
                                          {"html-light", "HTML (Light)"},
                                          {"csv", "CSV"},
                                          {"json", "JSON"}};

}  // namespace

// Turns every "-" into "/" and cuts at the first "T" or space: "2024-03-05T10:00" gives the date
// "2024/03/05" and the time "10:00", composed to "2024/03/05 10:00:00".
std::optional<std::string> readRangeDate(std::string_view text) {
  std::string value(text);
  for (char& c : value) {
    if (c == '-') c = '/';
  }
  size_t split = value.find_first_of("T ");
  std::string date = value.substr(0, split);
  // A date without a separator has an empty time, which skips the time check and ends up as
  // midnight. A separator at the very end gives the same, since substr accepts a start equal to
  // the length.
  std::string time = split == std::string::npos ? "" : value.substr(split + 1);
  if (!time.empty() && !isValidTimePart(time)) return std::nullopt;
  return composeExportTime(date, time);
}

// Drops the milliseconds and converts by the process's time zone: with TZ set to UTC,
// 1735732800000 gives "2025/01/01 12:00:00".
std::string rangeTextOf(int64_t ms) {
  time_t seconds = static_cast<time_t>(ms / 1000);
  struct tm t {};
  localtime_r(&seconds, &t);
  // struct tm counts years from 1900 and months from 0, so 125 and 0 print as 2025/01. The padding
  // keeps the text comparable.
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1,
                     t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// Aliases are tried first, in any case; a text that is none of them, such as "HTML (Light)", goes
// to formatCode exactly as typed.
std::optional<int> readFormat(std::string_view text) {
  for (const FormatAlias& alias : kFormatAliases) {
    if (asciiLowerCase(text) == alias.alias) return formatCode(alias.name);
  }
  return formatCode(text);
}

std::string expandHomePath(std::string_view path) {
  std::string_view trimmed = trimAsciiSpace(path);
  if (trimmed == "~" || trimmed.starts_with("~/")) return app::expandPath(trimmed);
  return std::string(path);
}

std::string defaultOutputFolder() {
  return app::defaultOutputFolder();
}

Result<ProxyChoice> readProxyOption(const std::string& given) {
  std::string text = given;
  if (text.empty()) {
    if (const char* fromEnvironment = std::getenv("QUILLBOX_PROXY")) text = fromEnvironment;
  }
  if (trimAsciiSpace(text).empty()) return ProxyChoice{};
  return parseProxyArgument(text);
}

Result<ExportRequest> parseExportOptions(const std::vector<std::string>& args, int64_t nowMs,
                                         ProxyChoice* proxy) {
  CLI::App app{"quillbox export"};
  std::string proxyText;
  app.add_option("--proxy", proxyText);
  std::string token, format = "text", output, after, before, partition, filter, locale;
  std::string threads = "none", parallel = "4", rateLimit = "optimal", guild, mediaDir;
  std::vector<std::string> channels;
  bool bot = false, dm = false, all = false, noGuilds = false, noDms = false, includeVoice = false;
  bool reverse = false, markdown = false, media = false, reuseMedia = false, utc = false;
  bool update = false;
  app.add_option("--token", token);
  app.add_flag("--bot", bot);
  app.add_option("-c,--channel", channels);
  app.add_option("--guild", guild);
  app.add_flag("--dm", dm);
  app.add_flag("--all", all);
  app.add_flag("--no-guilds", noGuilds);
  app.add_flag("--no-dms", noDms);
  app.add_flag("--include-voice", includeVoice);
  app.add_option("-f,--format", format);
  app.add_option("-o,--output", output);
  app.add_option("--after", after);
  app.add_option("--before", before);
  app.add_option("--partition", partition);
  app.add_option("--filter", filter);
  app.add_flag("--reverse", reverse);
  app.add_flag("--markdown", markdown);
  app.add_flag("--media", media);
  app.add_flag("--reuse-media", reuseMedia);
  app.add_option("--media-dir", mediaDir);
  app.add_option("--locale", locale);
  app.add_flag("--utc", utc);
  app.add_flag("--update", update);
  app.add_option("--threads", threads);
  app.add_option("--parallel", parallel);
  app.add_option("--rate-limit", rateLimit);
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    return Failure::described(error.what());
  }

  Result<ProxyChoice> proxyChoice = readProxyOption(proxyText);
  if (!proxyChoice.ok()) return proxyChoice.failure();
  if (proxy != nullptr) *proxy = *proxyChoice;

  ExportRequest request;
  if (token.empty()) {
    if (const char* fromEnvironment = std::getenv("QUILLBOX_TOKEN")) token = fromEnvironment;
  }
  token = std::string(trimAsciiSpace(token));
  if (token.empty()) return Failure::described("no token: give --token or set QUILLBOX_TOKEN");
  request.token = token;
  request.tokenKind = bot ? TokenKind::Bot : TokenKind::User;

  int scopes = (!guild.empty()) + dm + all;
  if (scopes > 1) return Failure::described("--guild, --dm and --all exclude one another");
  if (!all && (noGuilds || noDms || includeVoice)) {
    return Failure::described("--no-guilds, --no-dms and --include-voice go with --all");
  }
  if (all && noGuilds && noDms)
    return Failure::described("--no-guilds with --no-dms leaves nothing");
  if (scopes == 0 && channels.empty()) {
    return Failure::described("nothing to export: give -c, --guild, --dm or --all");
  }
  request.scope.kind = !guild.empty() ? ScopeKind::Guild
                       : dm           ? ScopeKind::DirectMessages
                       : all          ? ScopeKind::All
                                      : ScopeKind::Channels;
  request.scope.guildId = guild;
  request.scope.includeGuilds = !noGuilds;
  request.scope.includeDms = !noDms;
  request.scope.includeVoice = includeVoice;
  // One -c may carry several ids, separated as the interface's field separates them.
  for (const std::string& given : channels) {
    const IdList list = parseIdList(given);
    if (!list.notIds.empty() || list.ids.empty()) {
      const std::string& wrong = list.notIds.empty() ? given : list.notIds.front();
      return Failure::described(fmt::format("not a channel id (15 to 25 digits): {}", wrong));
    }
    for (const std::string& id : list.ids) {
      if (!request.scope.manualChannelIds.empty()) request.scope.manualChannelIds += " ";
      request.scope.manualChannelIds += id;
    }
  }

  auto formatCode = readFormat(format);
  if (!formatCode) return Failure::described(fmt::format("unknown format: {}", format));
  request.format = *formatCode;
  request.outputPath = output.empty() ? defaultOutputFolder() : expandHomePath(output);

  if (after.empty()) {
    request.after = kBeginning;
  } else if (auto range = readRangeDate(after)) {
    request.after = *range;
  } else {
    return Failure::described(fmt::format("--after: not a date: {}", after));
  }
  if (before.empty()) {
    request.before = rangeTextOf(nowMs);
  } else if (auto range = readRangeDate(before)) {
    request.before = *range;
  } else {
    return Failure::described(fmt::format("--before: not a date: {}", before));
  }
  if (!(request.before > request.after)) {
    // Name the end that was not given: the user compared with a default they did not see.
    if (before.empty()) {
      return Failure::described(fmt::format(
          "--after must be earlier than --before, which defaults to now ({})", request.before));
    }
    if (after.empty()) {
      return Failure::described(
          fmt::format("--before must be later than --after, which defaults to the beginning ({})",
                      request.after));
    }
    return Failure::described("--before must be later than --after");
  }

  if (!partition.empty()) {
    if (parsePartitionLimit(partition).unlimited()) {
      return Failure::described(
          fmt::format("--partition: not a size or a message count: {}", partition));
    }
    request.partitionLimit = parsePartitionLimit(partition);
  }
  if (!filter.empty()) {
    if (auto parsed = formats::MessageFilterLanguage().parse(filter); !parsed.ok()) {
      return Failure::described("--filter: " + parsed.error());
    }
  }
  request.messageFilter = filter;
  request.reverseOrder = reverse;
  if (update && reverse) return Failure::of(UserTextId::ArchiveForwardOnly);
  if (update && !output.empty() && output.find('%') == std::string::npos &&
      !hasNoExtension(output) && !endsWithSeparator(output) &&
      !isExistingFolder(request.outputPath)) {
    return Failure::of(UserTextId::ArchiveNeedsFolder);
  }
  request.updateArchive = update;
  request.formatMarkdown = markdown;
  if ((reuseMedia || !mediaDir.empty()) && !media) {
    return Failure::described("--reuse-media and --media-dir go with --media");
  }
  request.downloadAssets = media;
  request.reuseAssets = reuseMedia;
  request.assetsDirPath = mediaDir.empty() ? "" : expandHomePath(mediaDir);
  if (!locale.empty()) {
    auto tag = knownLocaleTag(locale);
    if (!tag)
      return Failure::described(
          fmt::format("--locale: not a locale that dates can be written in: {}", locale));
    request.locale = *tag;
  }
  request.utcNormalization = utc;

  const std::string threadMode = asciiLowerCase(threads);
  if (threadMode == "none" || threadMode == "active" || threadMode == "all") {
    request.threadInclusion = threadMode == "none"     ? ThreadInclusion::None
                              : threadMode == "active" ? ThreadInclusion::Active
                                                       : ThreadInclusion::All;
  } else {
    return Failure::described(fmt::format("--threads: none, active or all, not {}", threads));
  }
  bool parallelIsNumber = parallel.size() <= 2 && isAsciiDigits(parallel);
  if (!parallelIsNumber || std::stoi(parallel) < 1 || std::stoi(parallel) > 16) {
    return Failure::described(fmt::format("--parallel: a number from 1 to 16, not {}", parallel));
  }
  request.parallelLimit = std::stoi(parallel);
  const std::string mode = asciiLowerCase(rateLimit);
  if (mode == "optimal" || mode == "burst" || mode == "disabled") {
    request.rateLimit = mode == "optimal" ? RateLimitMode::Optimal
                        : mode == "burst" ? RateLimitMode::Burst
                                          : RateLimitMode::Disabled;
  } else {
    return Failure::described(
        fmt::format("--rate-limit: optimal, burst or disabled, not {}", rateLimit));
  }
  return request;
}

}  // namespace quillbox::cli
