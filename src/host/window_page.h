// The window's page, as far as no GTK is needed to say it: the application's own origin that the
// UI is served from, which navigations the window lets happen, and the script that hands a native
// event to the page.
//
// Thread-safety: pure functions.
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::host {

// The scheme of the UI's origin, registered with WebKit as secure and CORS-enabled.
inline constexpr std::string_view kAppScheme = "quillbox";
// The page the window opens.
inline constexpr std::string_view kAppStartUrl = "quillbox://app/index.html";

// The path of the UI's file that `uri` names ("/index.html" for "quillbox://app/index.html?x#y":
// query and fragment dropped, no percent-decoding), none when `uri` is not on the UI's origin
// "quillbox://app" (scheme and host in any case, no user, port or other host).
std::optional<std::string> appPathOf(std::string_view uri);

enum class NavigationVerdict {
  Load,           // the view goes there: a page of the UI's origin
  Ignore,         // nothing happens
  OpenInBrowser,  // the system's handler for the URI opens it; the view stays where it is
};

struct NavigationRequest {
  std::string_view uri;
  bool newWindow = false;    // a link with a target, window.open
  bool userGesture = false;  // the user clicked or pressed a key for it
};

// What the window does with a navigation: the UI's own pages load in the view (never in a second
// window); an https link with a host that the user followed opens in the system's browser; every
// other navigation (another scheme, script-driven, a frame's) is refused.
NavigationVerdict decideNavigation(const NavigationRequest& request);

// `text` as a script string literal: JSON's escapes, also for U+2028 and U+2029 (line ends inside
// string literals of older script), with each ill-formed UTF-8 sequence read as U+FFFD.
std::string scriptStringLiteral(std::string_view text);

// The script that delivers event `name` to the page: it calls
// window.__quillboxEvent(name, JSON text of payload) when the page has installed that function,
// and does nothing otherwise.
std::string eventScript(std::string_view name, const boost::json::value& payload);

}  // namespace quillbox::host
