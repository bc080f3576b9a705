// Asset names: the file name a downloaded medium gets in the media folder. The name is a readable
// stem taken from the URL plus a hash of the URL with the signature of signed media links removed,
// so that one attachment reached through links signed at different times lands in one file.
//
// Pure functions of their arguments; safe to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

// The URL that names a medium. For a URL on the CDN or media-proxy host: scheme, "://", host
// (with a port other than the scheme's default), path (percent-encoded as a browser's URL parser
// gives it) and, when any query parameter remains after removing "ex", "is" and "hm", "?" and the
// remaining parameters in their order, written in the form encoding (space as "+"). Any other URL,
// or one that does not parse, is returned unchanged. Fragments and user names are dropped.
std::string normalizeAssetUrl(std::string_view url);

// The media file name of a URL: at most 42 UTF-16 units of the stem of the path's last segment
// (percent-decoded), "-", the first 16 lower-case hex digits of the SHA-256 of
// normalizeAssetUrl(url), and the extension (from the last "." that is not the name's first
// character, when at most 41 UTF-16 units long), with characters unsafe in file names (U+0000 to
// U+001F and / \ : * ? " < > |) replaced by "_" and trailing dots and white space removed. The
// hash alone when the last segment is blank or cannot be decoded, or the URL does not parse.
std::string assetFileName(std::string_view url);

// The lower-case host of a URL, nullopt when it does not parse or has no host.
std::optional<std::string> assetUrlHost(std::string_view url);

}  // namespace quillbox
