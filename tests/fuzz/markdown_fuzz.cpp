// libFuzzer target: the markdown parser with both matcher sets and both renderers, on any bytes.
// Replayed on its corpus by the test markdown_fuzz_replay; run with libFuzzer by
// tests/fuzz/run_fuzz.sh markdown SECONDS.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "markdown/markdown_parser.h"
#include "markdown/markdown_renderer.h"

using namespace quillbox::markdown;

namespace {

const RenderOptions& options() {
  static const RenderOptions instance = [] {
    RenderOptions o;
    o.utcNormalization = true;
    o.resolveUser = [](std::string_view id) -> std::optional<ResolvedUser> {
      if (id.size() % 2 == 0) return std::nullopt;
      return ResolvedUser{"<user " + std::string(id) + ">", "user&" + std::string(id)};
    };
    o.resolveChannel = [](std::string_view id) -> std::optional<ResolvedChannel> {
      if (id.size() % 3 == 0) return std::nullopt;
      return ResolvedChannel{"chan\"" + std::string(id), id.back() == '1'};
    };
    o.resolveRole = [](std::string_view id) -> std::optional<ResolvedRole> {
      return ResolvedRole{"role'" + std::string(id),
                          id.size() % 2 ? std::optional<std::string>("1, 2, 3") : std::nullopt};
    };
    o.resolveAssetUrl = [](const std::string& url) { return "local/" + url; };
    return o;
  }();
  return instance;
}

// The HTML of any text holds no "<" that the renderer did not write: every "<" starts one of the
// renderer's own tags.
void checkNoRawMarkup(const std::string& html) {
  static constexpr std::string_view kTags[] = {
      "<strong>", "</strong>", "<em>",   "</em>", "<u>",    "</u>",    "<s>",   "</s>",  "<span ",
      "</span>",  "<div ",     "</div>", "<h1>",  "<h2>",   "<h3>",    "</h1>", "</h2>", "</h3>",
      "<ul>",     "</ul>",     "<li>",   "</li>", "<code ", "</code>", "<a ",   "</a>",  "<img "};
  for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    bool known = false;
    for (std::string_view tag : kTags) known = known || html.compare(at, tag.size(), tag) == 0;
    if (!known) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<Node> full = parseMarkdown(text);
  std::vector<Node> minimal = parseMinimalMarkdown(text);
  std::string html;
  appendHtml(full, options(), html);
  checkNoRawMarkup(html);
  std::string plain;
  appendPlainText(minimal, options(), plain);
  // The same text rendered through the text entry points gives the same output.
  if (renderMarkdownToHtml(text, options()) != html) std::abort();
  if (renderMarkdownToPlainText(text, options()) != plain) std::abort();
  return 0;
}
