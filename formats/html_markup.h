// The writing scope shared by the parts of one message's markup (html_message.h and the parts it
// is made of): the message, the context and the output, with the escaping and URL rules that every
// part follows, and small helpers the parts share.
#pragma once

#include <string>
#include <string_view>

#include "engine/export_model.h"
#include "formats/asset_localization.h"
#include "formats/html_escape.h"
#include "formats/url_screening.h"
#include "markdown/markdown_renderer.h"

namespace quillbox::formats::markup {

inline constexpr std::string_view kAnchorPrefix = "#chatlog__message-container-";

// The pieces that every part of one message's markup reads.
struct Scope {
  const json::object& message;
  const ExportContext& context;
  std::string& out;

  void raw(std::string_view text) const { out += text; }
  void text(std::string_view value) const { appendHtmlEscaped(value, out); }
  // A media URL of `owner` (the message, its referenced message or a forwarded snapshot):
  // screened, then its local reference when the asset map has one; escaped.
  void localUrl(const json::object& owner, std::string_view url) const {
    appendHtmlEscaped(assetUrl(owner, screenedUrl(url)), out);
  }
  void localUrl(std::string_view url) const { localUrl(message, url); }
  // A URL written as it is, screened; escaped.
  void url(std::string_view value) const { appendHtmlEscaped(screenedUrl(value), out); }
  // The HTML fragment of an embed text of `owner`: export locale, and the emoji images through
  // the owner's asset map; mentions are not resolved.
  void fragment(const json::object& owner, std::string_view markdownText) const;
};

// The local time of an ISO timestamp; "" when empty or unreadable.
std::string localTime(const ExportContext& context, std::string_view timestamp);

// The object a value holds, or null.
const json::object* objectAt(const json::value& value);

// Writes the escaped in-page link to the message `id`.
void anchorHref(const Scope& s, std::string_view id);

}  // namespace quillbox::formats::markup
