/*
 * Turns one record's texts, timestamps and ids into the strings that the message parts append to
 * the shared output.
 */
#include "formats/html_markup.h"

#include "formats/date_format.h"
#include "formats/record_access.h"

namespace quillbox::formats::markup {

void Scope::fragment(const json::object& owner, std::string_view markdownText) const {
  markdown::RenderOptions options;
  if (!context.locale.empty()) options.locale = context.locale;
  // Captured by reference: the owner must outlive the options, which end with this call.
  options.resolveAssetUrl = [&owner](const std::string& url) { return assetUrl(owner, url); };
  out += markdown::formatMarkdown(markdownText, context.locale, options);
}

std::string localTime(const ExportContext& context, std::string_view timestamp) {
  if (timestamp.empty() || !context.formatLocalTime) return {};
  auto ms = parseDateTimeMs(timestamp);
  // An unreadable timestamp gives an empty string, so callers write an empty title rather than a
  // wrong time.
  return ms ? context.formatLocalTime(*ms) : std::string();
}

const json::object* objectAt(const json::value& value) {
  return value.is_object() ? &value.get_object() : nullptr;
}

void anchorHref(const Scope& s, std::string_view id) {
  s.raw(kAnchorPrefix);
  s.text(id);
}

}  // namespace quillbox::formats::markup
