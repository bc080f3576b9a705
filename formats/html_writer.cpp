/*
 * Writes one page per part by passing a single render state along: preamble must come first, as it
 * resets the state, each message updates it, and postamble reads it to see whether a group needs
 * closing.
 */
#include "formats/html_writer.h"

#include "formats/html_document.h"
#include "formats/html_message.h"

namespace quillbox::formats {

void HtmlWriter::preamble(const ExportContext& context, std::string& out) {
  state_ = RenderState{};
  appendHtmlPreamble(dark_, context, out);
}

void HtmlWriter::message(const json::object& message, const ExportContext& context,
                         std::string& out) {
  appendHtmlMessage(message, context, state_, out);
}

void HtmlWriter::postamble(const ExportContext& context, int64_t messageCount, std::string& out) {
  if (state_.hasRenderedAnyHtml) out += "</div>\n";
  appendHtmlPostamble(context, messageCount, out);
}

}  // namespace quillbox::formats
