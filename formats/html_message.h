// The message markup of the HTML formats: message groups (one avatar and name line for a run of
// messages by one author), and each message as a container holding either a system-notification
// line or a regular message with its reply line, header, text, forwarded message, attachments,
// embeds, stickers, reactions, buttons, server invites and poll. The markup is the same in both
// themes; the page around it is html_document.h.
//
// Every value taken from a record is escaped (html_escape.h); markdown fragments come escaped
// from the markdown renderer. URLs from records pass the projection's screening (a script URL
// becomes "#") and, when assets were downloaded, the message's asset map.
#pragma once

#include <string>

#include "engine/export_model.h"

namespace quillbox::formats {

// Messages at most this far apart (either direction) may share a group.
inline constexpr int64_t kHtmlGroupWindowMs = 7 * 60 * 1000;

// Appends the markup of `message`, opening a new message group first (and closing the previous
// one) when the message does not continue the current group, and records the message in
// `state`. The caller closes the last group with "</div>\n" when state.hasRenderedAnyHtml.
void appendHtmlMessage(const json::object& message, const ExportContext& context,
                       RenderState& state, std::string& out);

}  // namespace quillbox::formats
