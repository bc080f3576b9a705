#include "engine/output_paths.h"

#include <time.h>

#include <filesystem>
#include <system_error>

#include "engine/kinds.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace quillbox {
namespace {

bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

size_t lastSeparator(std::string_view path) {
  return path.find_last_of("/\\");
}

// The position of the extension's "." or npos.
size_t extensionStart(std::string_view path) {
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return dot;
  size_t separator = lastSeparator(path);
  return separator == std::string_view::npos || dot > separator ? dot : std::string_view::npos;
}

std::string_view withoutTrailingSeparators(std::string_view path) {
  while (!path.empty() && isSeparator(path.back())) path.remove_suffix(1);
  return path;
}

std::string dashed(std::string_view rangeText) {
  std::string text(rangeText);
  for (char& c : text) {
    if (c == '/') c = '-';
  }
  return text;
}

std::string localDate(int64_t ms) {
  time_t seconds = static_cast<time_t>(ms / 1000);
  struct tm local {};
  localtime_r(&seconds, &local);
  char buffer[16];
  strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
  return buffer;
}

std::string positionText(const std::optional<int>& position) {
  return position ? std::to_string(*position) : "0";
}

}  // namespace

PathContext makePathContext(const ChannelEntry& channel, std::string_view after,
                            std::string_view before, const std::vector<ChannelEntry>& listings,
                            const Clock& clock) {
  PathContext context;
  context.guildId = channel.guildId;
  context.guildName = channel.guildName;
  context.channelId = channel.id;
  context.channelName = channel.name;
  context.parentId = channel.parentId;
  context.parentName = channel.parentName;
  context.position = channel.position;
  if (channel.parentId) {
    for (const ChannelEntry& entry : listings) {
      if (entry.id == *channel.parentId) {
        context.parentPosition = entry.position;
        break;
      }
    }
  }
  context.after = dashed(after);
  context.before = dashed(before);
  context.today = localDate(clock.nowMs());
  return context;
}

std::string escapeFileName(std::string_view text) {
  std::string escaped(text);
  for (char& c : escaped) {
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  size_t end = escaped.size();
  while (end > 0) {
    UChar32 last = codePointBefore(escaped, end);
    if (last != '.' && !isWhiteSpace(last)) break;
    end = previousCharacter(escaped, end);
  }
  escaped.resize(end);
  return escaped;
}

std::string formatPath(std::string_view pattern, const PathContext& context) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    char key = pattern[++i];
    std::optional<std::string> value;
    switch (key) {
      case 'g':
        value = context.guildId;
        break;
      case 'G':
        value = context.guildName;
        break;
      case 't':
        value = context.parentId.value_or("");
        break;
      case 'T':
        value = context.parentName.value_or("");
        break;
      case 'c':
        value = context.channelId;
        break;
      case 'C':
        value = context.channelName;
        break;
      case 'p':
        value = positionText(context.position);
        break;
      case 'P':
        value = positionText(context.parentPosition);
        break;
      case 'a':
        value = context.after;
        break;
      case 'b':
        value = context.before;
        break;
      case 'd':
        value = context.today;
        break;
      case '%':
        out += '%';
        continue;
      default:
        break;
    }
    if (value) {
      out += escapeFileName(*value);
    } else {
      out += '%';
      out += key;
    }
  }
  return out;
}

std::string defaultOutputFileName(std::string_view guildName,
                                  const std::optional<std::string>& parentName,
                                  std::string_view channelName, std::string_view channelId,
                                  std::string_view formatName, std::string_view after,
                                  std::string_view before) {
  std::string name(guildName);
  if (parentName && !parentName->empty()) name.append(" - ").append(*parentName);
  name.append(" - ").append(channelName).append(" [").append(channelId).append("]");
  if (!after.empty() && !before.empty()) {
    name.append(" (").append(after).append(" to ").append(before).append(")");
  } else if (!after.empty()) {
    name.append(" (after ").append(after).append(")");
  } else if (!before.empty()) {
    name.append(" (before ").append(before).append(")");
  }
  name += '.';
  name += formatExtension(formatName).value_or("");
  return escapeFileName(name);
}

bool isExistingFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

ResolvedOutput resolveOutputFile(std::string_view outputPath, std::string_view formatName,
                                 const PathContext& context, const FolderTest& folderTest) {
  std::string expanded = formatPath(outputPath, context);
  bool hasExtension = !hasNoExtension(outputPath);
  bool existingFolder = false;
  if (hasExtension && folderTest) {
    try {
      existingFolder = folderTest(expanded);
    } catch (...) {
      existingFolder = false;
    }
  }
  if (existingFolder || !hasExtension || endsWithSeparator(expanded)) {
    std::string path(withoutTrailingSeparators(expanded));
    path += '/';
    path += defaultOutputFileName(context.guildName, context.parentName, context.channelName,
                                  context.channelId, formatName, context.after, context.before);
    return ResolvedOutput{std::move(path), true};
  }
  return ResolvedOutput{std::move(expanded), false};
}

namespace {

// N of a name that ends in "[part N]".
std::optional<std::string_view> trailingPartNumber(std::string_view name) {
  if (!name.ends_with(']')) return std::nullopt;
  size_t open = name.rfind("[part ");
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view digits = name.substr(open + 6, name.size() - open - 7);
  if (!isAsciiDigits(digits)) return std::nullopt;
  return digits;
}

}  // namespace

std::string insertPartIndex(std::string_view target, std::string_view jobFileName) {
  // The job's name ends in "[part N]", optionally followed by an extension without dots.
  std::optional<std::string_view> digits = trailingPartNumber(jobFileName);
  if (size_t dot = jobFileName.rfind('.'); !digits && dot != std::string_view::npos) {
    digits = trailingPartNumber(jobFileName.substr(0, dot));
  }
  size_t extension = extensionStart(target);
  if (!digits || extension == std::string_view::npos) return std::string(target);
  std::string result(target.substr(0, extension));
  result.append(" [part ").append(*digits).append("]").append(target.substr(extension));
  return result;
}

std::string outputFolder(const ResolvedOutput& resolved) {
  return getDirectoryPart(resolved.path);
}

std::string placeOutputFile(const ResolvedOutput& resolved, int /*index*/, int count,
                            std::string_view jobFileName) {
  if (resolved.isFolder) {
    std::string path = outputFolder(resolved);
    if (!endsWithSeparator(path)) path += '/';
    return path.append(jobFileName);
  }
  return count <= 1 ? resolved.path : insertPartIndex(resolved.path, jobFileName);
}

Status validateOutputPath(std::string_view outputPath, size_t channelCount) {
  if (channelCount <= 1) return okStatus();
  std::string_view path = trimWhiteSpace(outputPath);
  if (path.empty()) return Failure{std::string(kOutputPathMissing)};
  if (path.find('%') != std::string_view::npos || endsWithSeparator(path) || hasNoExtension(path)) {
    return okStatus();
  }
  return Failure{std::string(kOutputPathOverwrites)};
}

bool hasNoExtension(std::string_view path) {
  return extensionStart(path) == std::string_view::npos;
}

bool endsWithSeparator(std::string_view path) {
  return !path.empty() && isSeparator(path.back());
}

std::string getDirectoryPart(std::string_view path) {
  size_t separator = lastSeparator(path);
  if (separator == std::string_view::npos) return "";
  if (separator == 0) return std::string(path.substr(0, 1));
  return std::string(path.substr(0, separator));
}

std::string normalizePickedPath(std::string_view picked) {
  std::string_view path = trimWhiteSpace(picked);
  if (path.size() == 1 && isSeparator(path[0])) return std::string(path);
  return std::string(withoutTrailingSeparators(path));
}

std::string browseStartDir(std::string_view currentPath) {
  if (currentPath.empty()) return "";
  if (hasNoExtension(currentPath) || endsWithSeparator(currentPath)) {
    return std::string(withoutTrailingSeparators(currentPath));
  }
  return getDirectoryPart(currentPath);
}

}  // namespace quillbox
