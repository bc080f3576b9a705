// Asset references: the text an export writes in place of a media URL once the medium is on disk,
// a path relative to the export's folder when the file lies inside it, the file's own path
// otherwise, and for the HTML formats a URL form of either.
//
// Pure functions of their arguments; safe to call from any thread.
#pragma once

#include <string>
#include <string_view>

namespace quillbox {

// The separator of the platform's paths, used to join the media folder and a file name and to
// join relative paths. Both "/" and "\" count as separators when paths are taken apart.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// How a reference is written.
enum class AssetReferenceForm {
  kPath,  // the path as it is (text, CSV and JSON formats)
  kUrl,   // a relative URL, or a "file://" URL for an absolute path (HTML formats)
};

// The reference to `localPath` written into an export whose files lie in `exportFolder`:
// - the path relative to the folder: both paths split at runs of "/" and "\" (empty and "."
//   segments dropped), the common leading segments dropped, each remaining folder segment
//   becoming "..", then the remaining file segments, joined with kPathSeparator;
// - `localPath` itself when that relative path starts with ".." and a separator;
// - with AssetReferenceForm::kUrl the chosen path as a URL: "file://" first when it is absolute
//   (plus "/" when it does not start with a separator), each text between ":", "/" and "\"
//   percent-encoded as a URI component, and each "\" written as "/".
std::string assetReference(std::string_view localPath, std::string_view exportFolder,
                           AssetReferenceForm form);

}  // namespace quillbox
