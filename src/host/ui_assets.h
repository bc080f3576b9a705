// The packaged web UI: the files Vite built from ui/, embedded in the program, and the content
// security policy every response of them carries (in the window and in `serve`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::host {

struct UiAsset {
  std::string_view bytes;        // lives as long as the program
  std::string_view contentType;  // with "; charset=utf-8" for text
};

// The file at `path` of the UI ("/index.html", "/assets/index-x.js"); "/" and "" give
// "/index.html". None for a path the UI does not have (".." steps never match).
std::optional<UiAsset> findUiAsset(std::string_view path);

// The policy: scripts, styles, fonts and everything else from the UI's own origin only; images
// also from data URLs and the service's CDN and media proxy; connections to the UI's own origin,
// `bridgeOrigins` (space-separated, may be empty) and the service's domains over https.
std::string contentSecurityPolicy(std::string_view bridgeOrigins = "");

}  // namespace quillbox::host
