/*
 * Decides what the window may load and builds the script text that carries events into the page.
 * decideNavigation() relies on appPathOf() to recognise the UI's own origin, and eventScript()
 * relies on scriptStringLiteral() to quote both of its arguments. No function keeps state between
 * calls.
 */
#include "src/host/window_page.h"

#include "text/ascii.h"
#include "text/utf8.h"

namespace quillbox::host {
namespace {

constexpr std::string_view kAppOriginPrefix = "quillbox://app";

// `text` with every `from` replaced by `to`.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is not itself searched.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::optional<std::string> appPathOf(std::string_view uri) {
  if (!startsWithAsciiNoCase(uri, kAppOriginPrefix)) return std::nullopt;
  std::string_view rest = uri.substr(kAppOriginPrefix.size());
  // "quillbox://app" alone is the origin's root; anything but a path after the host ("app.x",
  // "app:8080", "app@evil") is another origin.
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') {
    return std::nullopt;
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  return rest.empty() ? std::string("/") : std::string(rest);
}

NavigationVerdict decideNavigation(const NavigationRequest& request) {
  if (appPathOf(request.uri)) {
    return request.newWindow ? NavigationVerdict::Ignore : NavigationVerdict::Load;
  }
  constexpr std::string_view kHttps = "https://";
  if (request.userGesture && startsWithAsciiNoCase(request.uri, kHttps)) {
    const std::string_view afterScheme = request.uri.substr(kHttps.size());
    const std::string_view host = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (!host.empty()) return NavigationVerdict::OpenInBrowser;
  }
  return NavigationVerdict::Ignore;
}

std::string scriptStringLiteral(std::string_view text) {
  // The separators are replaced after serializing, because a backslash put in earlier would itself
  // be escaped and the page would read the six characters instead of the separator.
  std::string literal = boost::json::serialize(boost::json::string(toValidUtf8(text)));
  literal = replaceAll(std::move(literal), "\xE2\x80\xA8", "\\u2028");
  return replaceAll(std::move(literal), "\xE2\x80\xA9", "\\u2029");
}

// The payload is encoded twice: {"n":3} becomes JSON text, then a quoted literal, so the page
// receives a string that it has to parse.
std::string eventScript(std::string_view name, const boost::json::value& payload) {
  return "window.__quillboxEvent && window.__quillboxEvent(" + scriptStringLiteral(name) + ", " +
         scriptStringLiteral(boost::json::serialize(payload)) + ")";
}

}  // namespace quillbox::host
