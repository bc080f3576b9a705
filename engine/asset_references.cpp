/*
 * Builds the text an export uses to point at a media file. assetReference works out the route from
 * the export folder, goes back to the original path when that route climbs out of the folder, and
 * URL-encodes the choice last. The work is purely textual: the disk is not consulted, and ".."
 * segments in the inputs count as ordinary names.
 */
#include "engine/asset_references.h"

#include <vector>

#include "engine/url_encoding.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

// The segments of a path: split at runs of separators, empty and "." segments dropped.
std::vector<std::string_view> segments(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Running one step past the end closes the last segment too: "a//b" gives "a", an empty part
  // that is dropped, and "b".
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !isSeparator(path[i])) continue;
    std::string_view part = path.substr(start, i - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    start = i + 1;
  }
  return parts;
}

std::string relativePath(std::string_view path, std::string_view folder) {
  const std::vector<std::string_view> to = segments(path);
  const std::vector<std::string_view> from = segments(folder);
  size_t common = 0;
  while (common < to.size() && common < from.size() && to[common] == from[common]) ++common;
  std::string out;
  auto append = [&out](std::string_view part) {
    if (!out.empty()) out += kPathSeparator;
    out += part;
  };
  // For file /a/b/c.png and folder /a/d one segment is shared, which gives ../b/c.png when "/" is
  // the separator.
  for (size_t i = common; i < from.size(); ++i) append("..");
  for (size_t i = common; i < to.size(); ++i) append(to[i]);
  return out;
}

bool isAbsolute(std::string_view path) {
#ifdef _WIN32
  const bool drive =
      path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && isSeparator(path[2]);
  return drive || (!path.empty() && isSeparator(path[0]));
#else
  return path.starts_with('/');
#endif
}

std::string toUrl(std::string_view path) {
  std::string text;
  if (isAbsolute(path)) text = isSeparator(path.front()) ? "file://" : "file:///";
  text += path;
  std::string out;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ':' && !isSeparator(text[i])) continue;
    out += encodeUriComponent(std::string_view(text).substr(start, i - start));
    if (i < text.size()) out += text[i] == '\\' ? '/' : text[i];
    start = i + 1;
  }
  return out;
}

}  // namespace

std::string assetReference(std::string_view localPath, std::string_view exportFolder,
                           AssetReferenceForm form) {
  std::string chosen = relativePath(localPath, exportFolder);
  // The separator is part of the test so that a file named "..notes" inside the folder stays
  // relative.
  if (chosen.starts_with(std::string("..") + kPathSeparator)) chosen = localPath;
  return form == AssetReferenceForm::kUrl ? toUrl(chosen) : chosen;
}

}  // namespace quillbox
