/*
 * Builds the text around the messages of an HTML page by appending to the caller's string:
 * appendHtmlPreamble writes up to the opening of the chat log, and appendHtmlPostamble closes what
 * the first one left open. The three script constants are pasted into the head as they stand,
 * while server, channel, topic and icon texts from the context pass through appendHtmlEscaped. The
 * small helpers choose the server name, the icon and the range texts, and report a missing value
 * as an empty string, which the callers test before writing optional parts.
 */
#include "formats/html_document.h"

#include <cmath>
#include <ctime>

#include "engine/service_hosts.h"
#include "formats/html_escape.h"
#include "formats/html_icons.h"
#include "formats/html_style_sheet.h"
#include "formats/number_format.h"
#include "formats/range_text.h"
#include "formats/record_access.h"

namespace quillbox::formats {

// Both functions call preventDefault only once they have something to do. A link to a message that
// is not on this page therefore keeps its normal behaviour, and the first click on a hidden
// spoiler only reveals it while the next one acts as usual. Half the window height is subtracted
// so that the target lands mid-window.
const std::string_view kHtmlPageFunctions = R"JS(
function scrollToMessage(event, id) {
    var element = document.getElementById('chatlog__message-container-' + id);
    if (!element) return;
    event.preventDefault();
    element.classList.add('chatlog__message-container--highlighted');
    window.scrollTo({
        top: element.getBoundingClientRect().top - document.body.getBoundingClientRect().top - (window.innerHeight / 2),
        behavior: 'smooth'
    });
    window.setTimeout(function () {
        element.classList.remove('chatlog__message-container--highlighted');
    }, 2000);
}

function showSpoiler(event, element) {
    if (!element) return;
    if (element.classList.contains('chatlog__attachment--hidden')) {
        event.preventDefault();
        element.classList.remove('chatlog__attachment--hidden');
    }
    if (element.classList.contains('chatlog__markdown-spoiler--hidden')) {
        event.preventDefault();
        element.classList.remove('chatlog__markdown-spoiler--hidden');
    }
}
)JS";

// Waits for DOMContentLoaded because the script sits in the head, before any message element
// exists. The typeof test lets the page work without highlighting when the library did not load.
const std::string_view kHighlightStartScript = R"JS(
document.addEventListener('DOMContentLoaded', function () {
    if (typeof hljs === 'undefined') return;
    document.querySelectorAll('.chatlog__markdown-pre--multiline').forEach(function (element) {
        hljs.highlightBlock(element);
    });
});
)JS";

// Each element names its animation in data-source. If that data cannot be loaded, the element's
// content is replaced by a text notice instead of staying blank.
const std::string_view kLottieStartScript = R"JS(
document.addEventListener('DOMContentLoaded', function () {
    if (typeof lottie === 'undefined') return;
    document.querySelectorAll('.chatlog__sticker--media[data-source]').forEach(function (element) {
        var animation = lottie.loadAnimation({
            container: element,
            renderer: 'svg',
            loop: true,
            autoplay: true,
            path: element.getAttribute('data-source')
        });
        animation.addEventListener('data_failed', function () {
            element.innerHTML = '<strong>[Sticker cannot be rendered]</strong>';
        });
    });
});
)JS";

namespace {

// The server's name, or "" for direct conversations (no guild, or the direct-messages guild).
std::string_view serverName(const ExportContext& context) {
  if (!context.guild || context.guild->name == kDirectMessagesGuildName) return {};
  return context.guild->name;
}

// The first non-empty source wins: the context's guildIconUrl, then the channel's own icon, then
// the guild's icon. The returned view points into the context, so it must not outlive it.
std::string_view preambleIcon(const ExportContext& context) {
  if (context.guildIconUrl && !context.guildIconUrl->empty()) return *context.guildIconUrl;
  if (std::string_view icon = textOf(context.channel, "iconUrl"); !icon.empty()) return icon;
  if (context.guild && context.guild->iconUrl) return *context.guild->iconUrl;
  return {};
}

// Gives an empty string both when the text does not parse and when the context has no
// formatLocalTime to call.
std::string rangeBound(const ExportContext& context, std::string_view text) {
  auto ms = parseRangeTextMs(text);
  return ms && context.formatLocalTime ? context.formatLocalTime(*ms) : std::string();
}

// Only the text is escaped; the class names go out as given, so pass literals here.
void appendEntry(std::string_view classes, std::string_view text, std::string& out) {
  out += R"(        <div class=")";
  out += classes;
  out += R"(">)";
  appendHtmlEscaped(text, out);
  out += "</div>\n";
}

}  // namespace

// Presence is decided by the raw bound text, not by whether it parses. An unreadable end such as
// "soon" still yields "Before " with nothing after it.
std::string formatPreambleDateRange(const ExportContext& context) {
  bool hasStart = !context.after.empty();
  bool hasEnd = !context.before.empty();
  if (hasStart && hasEnd) {
    return "Between " + rangeBound(context, context.after) + " and " +
           rangeBound(context, context.before);
  }
  if (hasStart) return "After " + rangeBound(context, context.after);
  if (hasEnd) return "Before " + rangeBound(context, context.before);
  return {};
}

// Leaves the chat log, body and html elements open, so the same string needs appendHtmlPostamble
// after the messages.
void appendHtmlPreamble(bool dark, const ExportContext& context, std::string& out) {
  std::string_view server = serverName(context);
  std::string_view channel = textOf(context.channel, "name");

  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>";
  if (!server.empty()) {
    appendHtmlEscaped(server, out);
    out += " - ";
  }
  appendHtmlEscaped(channel, out);
  out += "</title>\n";
  out += "<meta charset=\"utf-8\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width\">\n";
  out += "<style>\n";
  out += htmlStyleSheet(dark);
  out += "</style>\n";

  out += R"(<link rel="stylesheet" href=")";
  out += kScriptCdnBase;
  out += dark ? "/ajax/libs/highlight.js/9.15.6/styles/solarized-dark.min.css"
              : "/ajax/libs/highlight.js/9.15.6/styles/solarized-light.min.css";
  out += "\">\n";
  out += R"(<script src=")";
  out += kScriptCdnBase;
  out += "/ajax/libs/highlight.js/9.15.6/highlight.min.js\"></script>\n<script>";
  out += kHighlightStartScript;
  out += "</script>\n";
  out += R"(<script src=")";
  out += kScriptCdnBase;
  out += "/ajax/libs/lottie-web/5.8.1/lottie.min.js\"></script>\n<script>";
  out += kLottieStartScript;
  out += "</script>\n<script>";
  out += kHtmlPageFunctions;
  out += "</script>\n";
  out += htmlIconDefinitions();
  out += "</head>\n<body>\n\n";

  out += "<div class=\"preamble\">\n";
  // Without an icon there is no image at all, rather than a broken one.
  if (std::string_view icon = preambleIcon(context); !icon.empty()) {
    out += "    <div class=\"preamble__guild-icon-container\">\n";
    out += R"(        <img class="preamble__guild-icon" src=")";
    appendHtmlEscaped(icon, out);
    out += "\" alt=\"Guild icon\" loading=\"lazy\">\n";
    out += "    </div>\n";
  }
  out += "    <div class=\"preamble__entries-container\">\n";
  // Written even when the server name is empty, so a direct conversation has an empty first entry
  // above the channel name. The topic and the date range, by contrast, are left out when absent.
  appendEntry("preamble__entry", server, out);
  appendEntry("preamble__entry", channel, out);
  if (std::string_view topic = textOf(context.channel, "topic"); !topic.empty()) {
    appendEntry("preamble__entry preamble__entry--small", topic, out);
  }
  if (!context.after.empty() || !context.before.empty()) {
    appendEntry("preamble__entry preamble__entry--small", formatPreambleDateRange(context), out);
  }
  out += "    </div>\n";
  out += "</div>\n\n";
  out += "<div class=\"chatlog\">\n";
}

std::string timezoneOffsetText(bool utc, int64_t offsetSeconds) {
  if (utc || offsetSeconds == 0) return "+0";
  double hours = static_cast<double>(offsetSeconds) / 3600.0;
  std::string text = formatOffsetNumber(std::fabs(hours));
  if (text == "0") return "+0";
  return (hours < 0 ? "-" : "+") + text;
}

int64_t currentUtcOffsetSeconds() {
  tzset();  // localtime_r need not read TZ again by itself
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(local.tm_gmtoff);
}

// The first closing tag ends the chat log div opened by appendHtmlPreamble; an open message group
// must already be closed by then.
void appendHtmlPostamble(const ExportContext& context, int64_t messageCount, std::string& out) {
  out += "</div>\n<div class=\"postamble\">\n";
  out += "    <div class=\"postamble__entry\">Exported ";
  out += formatNumberN0(static_cast<double>(messageCount), context.locale);
  out += " message(s)</div>\n";
  out += "    <div class=\"postamble__entry\">Timezone: UTC";
  // The offset is the one in force now, so a zone with daylight saving gives different values over
  // the year. With utcNormalization set, timezoneOffsetText ignores it.
  out += timezoneOffsetText(context.utcNormalization, currentUtcOffsetSeconds());
  out += "</div>\n</div>\n</body></html>";
}

}  // namespace quillbox::formats
