// The page around the messages of the HTML formats (codes 1 dark and 2 light): the document head
// (title, meta, style sheet, highlight.js and lottie-web with their start-up scripts, the page
// functions scrollToMessage and showSpoiler, the icon symbols, the preamble block, the opening
// of the chat log) and the document tail (message count and time zone).
//
// The channel export job writes per partition file: the head, the message markup
// (html_message.h), "</div>\n" when a message group is open, the tail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/export_model.h"

namespace quillbox::formats {

// The page functions and the start-up scripts of the two libraries (contents of <script>).
extern const std::string_view kHtmlPageFunctions;
extern const std::string_view kHighlightStartScript;
extern const std::string_view kLottieStartScript;

// Appends the document head for theme `dark` (code 1) or light (code 2): everything from the
// document type to the opening <div class="chatlog"> and its line feed.
void appendHtmlPreamble(bool dark, const ExportContext& context, std::string& out);

// "Between {start} and {end}", "After {start}", "Before {end}" from the export range, each bound
// written by context.formatLocalTime ("" when it does not read); "" when there is no range.
std::string formatPreambleDateRange(const ExportContext& context);

// "+0" when `utc`; else the offset in hours, rounded to one decimal in its shortest form:
// "+0", "+8", "+5.5", "-3".
std::string timezoneOffsetText(bool utc, int64_t offsetSeconds);

// The machine's current offset from UTC in seconds (TZ).
int64_t currentUtcOffsetSeconds();

// Appends the document tail: the chat log's closing, "Exported {count} message(s)" (count with
// the export locale's grouping) and "Timezone: UTC{offset}", without a final line feed.
void appendHtmlPostamble(const ExportContext& context, int64_t messageCount, std::string& out);

}  // namespace quillbox::formats
