#include "engine/output_paths.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/kinds.h"
#include "engine/snowflake.h"
#include "engine/user_texts.h"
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
  // A dot inside a folder name is not an extension: in "/x.d/out" the dot at 2 lies before the
  // separator at 4, so the answer is npos. In "/x/out.tar.gz" the last dot wins and the extension
  // is ".gz".
  size_t separator = lastSeparator(path);
  return separator == std::string_view::npos || dot > separator ? dot : std::string_view::npos;
}

// A path made of separators alone becomes empty. resolveOutputFile counts on this when it puts a
// single "/" back, and normalizePickedPath has to handle a lone separator before calling here.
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
  // The date depends on the process's time zone, so one instant can give two different dates on
  // two machines. localtime_r fills the caller's struct instead of a shared one, which keeps
  // concurrent calls apart.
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
      // The first listing with the parent's id ends the search. Without a match parentPosition
      // stays unset, which formatPath prints as "0".
      if (entry.id == *channel.parentId) {
        context.parentPosition = entry.position;
        break;
      }
    }
  }
  // The slashes have to go before escapeFileName sees the text, which would make them underscores:
  // "2024/01/31" reads as "2024-01-31" in a path rather than "2024_01_31".
  context.after = dashed(after);
  context.before = dashed(before);
  context.today = localDate(clock.nowMs());
  return context;
}

std::string escapeFileName(std::string_view text) {
  std::string escaped(text);
  for (char& c : escaped) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would be
    // negative there, compare as less than 0x20 and be replaced.
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  size_t end = escaped.size();
  while (end > 0) {
    // The end is examined by code point, not by byte, so a wide space such as U+3000 goes as a
    // whole. This runs after the replacement, so a trailing tab is already "_" and stays, while
    // "trail. . " shrinks to "trail".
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
    // Taking the key here moves past it, so it cannot start another placeholder: "%%C" gives "%"
    // and then a plain "C", not the channel name.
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
      // An empty value would leave an empty component ("%T/%C.txt" without a category gives
      // "/general.txt" at the root): a stand-in keeps every component the template has.
      std::string escaped = escapeFileName(*value);
      out += escaped.empty() ? std::string(kEmptyValueStandIn) : escaped;
    } else {
      out += '%';
      out += key;
    }
  }
  return out;
}

namespace {

// "YYYY-MM-DD" of the local date of a range text, or none.
std::optional<std::string> datePart(std::string_view rangeText) {
  // Undoes the dashes of makePathContext and the "T" form for the parser: "2024-01-01T00:00:00"
  // becomes "2024/01/01 00:00:00". A text that does not parse gives none, and channelFileName then
  // leaves that end out of the range.
  std::string text(rangeText);
  for (char& c : text) {
    if (c == '-') c = '/';
  }
  if (size_t t = text.find('T'); t != std::string::npos) text[t] = ' ';
  auto ms = parseLocalDateTime(text);
  if (!ms) return std::nullopt;
  return localDate(*ms);
}

// `name` cut at a character boundary to at most `maxBytes` bytes, keeping its extension (when it
// has one of a reasonable length) when `keepExtension`.
std::string shortenName(std::string_view name, size_t maxBytes, bool keepExtension) {
  if (name.size() <= maxBytes) return std::string(name);
  size_t dot = keepExtension ? name.rfind('.') : std::string_view::npos;
  // The 32 bytes include the dot. A longer tail, as in a name that merely has a dot early on, is
  // cut like ordinary text. The limit also keeps the subtraction for `room` from wrapping, since
  // callers pass 239 or 255.
  std::string_view extension =
      dot != std::string_view::npos && name.size() - dot <= 32 ? name.substr(dot) : "";
  std::string stem(name.substr(0, name.size() - extension.size()));
  size_t room = maxBytes - extension.size();
  while (stem.size() > room) stem.resize(previousCharacter(stem, stem.size()));
  return stem + std::string(extension);
}

// Every component of `path` that a file system would refuse as too long, shortened; the last one
// is a file name (its extension kept, room left for a part number) when `lastIsFile`.
std::string fitComponents(std::string_view path, bool lastIsFile) {
  std::string fitted;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    const bool last = end == std::string_view::npos;
    if (last) end = path.size();
    std::string_view component = path.substr(start, end - start);
    if (last && lastIsFile) {
      fitted += shortenName(component, kMaxFileNameBytes, true);
    } else {
      fitted += shortenName(component, kMaxComponentBytes, false);
    }
    if (last) break;
    // The separator is copied as typed, so a path with both kinds keeps them. The length limits
    // apply to each component, not to the whole path.
    fitted += path[end];
    start = end + 1;
  }
  return fitted;
}

std::string_view extensionOf(int formatCode) {
  for (const FormatInfo& format : kFormats) {
    if (format.code == formatCode) return format.extension;
  }
  return "";
}

}  // namespace

std::string channelFileName(const PathContext& context, int formatCode) {
  // The names, which may be shortened, and what follows them, which may not.
  std::vector<std::string> names;
  // The id decides, not the name, so a direct message channel whose guildName is empty still gets
  // a proper first part.
  names.push_back(context.guildId == kDirectMessagesGuildId ? std::string(kDirectMessagesGuildName)
                                                            : context.guildName);
  if (context.parentName && !context.parentName->empty()) {
    names.push_back(*context.parentName);
  }
  names.push_back(context.channelName);
  // escapeFileName below replaces byte for byte (and may drop trailing dots): lengths measured
  // here hold.
  std::string fixed = " [" + context.channelId + "]";
  auto start = datePart(context.after);
  auto end = datePart(context.before);
  if (start && end) {
    fixed.append(" (").append(*start).append(" to ").append(*end).append(")");
  } else if (start) {
    fixed.append(" (after ").append(*start).append(")");
  } else if (end) {
    fixed.append(" (before ").append(*end).append(")");
  }
  fixed += '.';
  // An unknown format code adds nothing after the dot, and escapeFileName then removes that dot
  // from the end of the name.
  fixed += extensionOf(formatCode);

  auto length = [&] {
    // Counts three bytes for each " - " between names. If the first name is empty its separator is
    // left out below, so the real name can be shorter than this but not longer.
    size_t bytes = fixed.size() + 3 * (names.size() - 1);
    for (const std::string& name : names) bytes += name.size();
    return bytes;
  };
  // Whole characters come off the longest name until the file name, with room for a part number
  // or the media folder's suffix, fits in one component of the file system.
  while (length() > kMaxFileNameBytes) {
    // The longest name is looked up again for each character removed. ASCII names of 120 and 100
    // bytes lose from the first until both have 100, then take turns; on a tie the earlier name
    // gives way.
    auto longest = std::max_element(names.begin(), names.end(), [](const auto& a, const auto& b) {
      return a.size() < b.size();
    });
    // When the longest name is empty they all are, and nothing is left to cut. Without this exit
    // an overlong fixed part would keep the loop running forever.
    if (longest->empty()) break;
    longest->resize(previousCharacter(*longest, longest->size()));
  }
  std::string name;
  for (const std::string& part : names) {
    if (!name.empty()) name += " - ";
    name += part;
  }
  return escapeFileName(name + fixed);
}

bool isExistingFolder(const std::string& path) {
  std::error_code error;
  // The overload with an error code answers false for a missing or unreadable path instead of
  // throwing.
  return std::filesystem::is_directory(path, error);
}

ResolvedOutput resolveOutputFile(std::string_view outputPath, int formatCode,
                                 const PathContext& context, const FolderTest& folderTest) {
  std::string expanded = formatPath(outputPath, context);
  // Asks the typed text, not the expansion, so a dot in a channel's name cannot change the kind of
  // output: "/exports/%C" denotes a folder even for a channel called "v1.2".
  bool hasExtension = !hasNoExtension(outputPath);
  bool existingFolder = false;
  // An empty function counts as false here, so passing nullptr skips the question and leaves the
  // decision to the text.
  if (hasExtension && folderTest) {
    try {
      existingFolder = folderTest(expanded);
    } catch (...) {
      existingFolder = false;
    }
  }
  if (existingFolder || !hasExtension || endsWithSeparator(expanded)) {
    // All trailing separators come off before one "/" is added: "/exports//" gives "/exports/"
    // plus the name, and both "/" and "" give "/" plus the name.
    std::string path = fitComponents(withoutTrailingSeparators(expanded), false);
    path += '/';
    path += channelFileName(context, formatCode);
    return ResolvedOutput{std::move(path), true};
  }
  return ResolvedOutput{fitComponents(expanded, true), false};
}

std::string withSuffix(std::string_view path, std::string_view suffix) {
  size_t extension = extensionStart(path);
  // With the position at the end, the second substr is empty and the suffix simply follows the
  // path.
  if (extension == std::string_view::npos) extension = path.size();
  std::string result(path.substr(0, extension));
  result.append(suffix);
  result.append(path.substr(extension));
  return result;
}

std::string partPath(std::string_view path, int index) {
  return withSuffix(path, " [part " + std::to_string(index) + "]");
}

std::string outputFolder(const ResolvedOutput& resolved) {
  return getDirectoryPart(resolved.path);
}

bool namesFilesItself(std::string_view outputPath, const ResolvedOutput& resolved) {
  return resolved.isFolder || outputPath.find('%') != std::string_view::npos;
}

std::string copyPath(std::string_view path, int copy) {
  if (copy <= 1) return std::string(path);
  return withSuffix(path, " (" + std::to_string(copy) + ")");
}

bool isPathTaken(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

std::string placeOutputFile(const ResolvedOutput& resolved, int index, int count) {
  return count == 1 ? resolved.path : partPath(resolved.path, index);
}

Status validateOutputPath(std::string_view outputPath, size_t channelCount) {
  if (channelCount <= 1) return okStatus();
  std::string_view path = trimWhiteSpace(outputPath);
  if (path.empty()) return Failure::of(UserTextId::OutputPathMissing);
  if (path.find('%') != std::string_view::npos || endsWithSeparator(path) || hasNoExtension(path)) {
    return okStatus();
  }
  return Failure::of(UserTextId::OutputPathOverwrites);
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
  // For "/file.txt" the text before the separator is empty, which would read as no directory at
  // all, so the root itself is returned.
  if (separator == 0) return std::string(path.substr(0, 1));
  return std::string(path.substr(0, separator));
}

std::string normalizePickedPath(std::string_view picked) {
  std::string_view path = trimWhiteSpace(picked);
  // Stripping would turn the root into "", so a lone separator is returned first. The size is
  // tested after trimming, so " / " gives "/" too.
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
