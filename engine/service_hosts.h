// The hosts of the chat service, and of the public CDNs that exported HTML pages load scripts and
// fonts from. The markdown renderer, which stands below engine/, keeps its own two bases (the
// service's CDN and the Twemoji CDN, markdown/emoji_index.h) and the web-app hosts of message
// links; formats/service_hosts_test.cpp holds them equal to these.
#pragma once

#include <array>
#include <string_view>

namespace quillbox {

// --- The service -------------------------------------------------------------------------------

// The REST API.
inline constexpr const char* kApiBase = "https://discord.com/api/v10";

// The CDN of avatars, icons, emoji, stickers and attachments, as a URL base and as a host.
inline constexpr const char* kCdnBase = "https://cdn.discordapp.com";
inline constexpr const char* kCdnHost = "cdn.discordapp.com";

// The media proxy (embedded images and videos). Its links and the CDN's carry expiry and
// signature parameters.
inline constexpr const char* kMediaProxyHost = "media.discordapp.net";

// The invite short-link host, followed by "/" and a code.
inline constexpr std::string_view kInviteHost = "discord.gg";

// The web app's hosts: links to channels and messages, and "/invite/" followed by a code.
inline constexpr std::array<std::string_view, 2> kWebAppHosts = {"discord.com", "discordapp.com"};

// The service's domains, in order; a host matches one when equal to it or ending in "." + it.
inline constexpr const char* kProxiedDomains[] = {"discord.com", "discordapp.com", "discordapp.net",
                                                  "discord.gg"};

// --- Public CDNs of the exported pages ---------------------------------------------------------

// Where highlight.js and lottie-web are loaded from.
inline constexpr std::string_view kScriptCdnBase = "https://cdnjs.cloudflare.com";

// Where the "gg sans" web fonts are loaded from: the base of files named
// "ggsans-{normal|italic}-{weight}.woff2".
inline constexpr std::string_view kWebFontBase =
    "https://cdn.jsdelivr.net/gh/quillbox-app/web-fonts@1/gg-sans";

}  // namespace quillbox
