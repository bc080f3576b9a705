#include "formats/html_writer.h"

#include "formats/html_document.h"
#include "formats/html_message.h"

namespace quillbox::formats {

void HtmlWriter::preamble(const ExportContext& context, std::string& out) {
  appendHtmlPreamble(dark_, context, out);
}

void HtmlWriter::message(const json::object& message, const ExportContext& context,
                         RenderState& state, std::string& out) {
  appendHtmlMessage(message, context, state, out);
}

void HtmlWriter::postamble(const ExportContext& context, int64_t messageCount, std::string& out) {
  appendHtmlPostamble(context, messageCount, out);
}

}  // namespace quillbox::formats
