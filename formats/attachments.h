// Attachments and stickers: kinds by file name, spoilers, readable file sizes, sticker formats
// and sticker image links.
#pragma once

#include <string>
#include <string_view>

#include "formats/record_access.h"

namespace quillbox::formats {

// The text from the last full stop on, in lower case (".png"); "" without a full stop.
std::string getFileExtension(std::string_view fileName);

// By extension: ".jpg .jpeg .png .gif .bmp .webp" images; ".gifv .mp4 .webm .mov" videos;
// ".mp3 .wav .ogg .flac .m4a" audio.
bool isImageAttachment(std::string_view fileName);
bool isVideoAttachment(std::string_view fileName);
bool isAudioAttachment(std::string_view fileName);
// A file name beginning "SPOILER_" (case-sensitive).
bool isSpoilerAttachment(std::string_view fileName);

// The size in the largest unit (GB, MB, KB) whose value is at least 1, else in "bytes", with at
// most two decimals: 0 "0 bytes", 1536 "1.5 KB", 123456789 "117.74 MB".
std::string formatFileSize(double bytes);
// The same for an attachment's `size` value: a number or numeric text; anything else is 0.
std::string formatFileSize(const json::value* size);

// Sticker `format_type`: 1 "Png", 2 "Apng", 3 "Lottie", 4 "Gif", anything else "Unknown".
std::string_view stickerFormatName(int64_t formatType);
// "png" for 1 and 2, "json" for 3, "gif" for anything else.
std::string_view stickerExtension(int64_t formatType);
// CDN + "/stickers/{id}.{ext}" of a sticker item.
std::string stickerUrl(const json::object& sticker);

}  // namespace quillbox::formats
