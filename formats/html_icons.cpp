/*
 * Holds the drawings of the page's icons and joins them into one hidden SVG element from which the
 * markup draws by id. The builder walks the table in order and writes a symbol per entry. Values
 * are inserted without escaping, so an entry must already be valid markup.
 */
#include "formats/html_icons.h"

#include <string>

namespace quillbox::formats {

// The ids are what the markup's references name, so renaming one means changing its uses too.
// Later paths paint over earlier ones, which is why the attachment's light paper follows its blue
// outline.
const HtmlIcon kHtmlIcons[10] = {
    {"attachment-icon", "0 0 720 960",
     // The sheet's outline with the folded corner, then the paper inside it.
     R"(<path fill="#7789c4" d="M60 0h420l240 240v660a60 60 0 0 1-60 60H60a60 60 0 0 1-60-60V60A60 60 0 0 1 60 0z"/>)"
     R"(<path fill="#f4f5fb" d="M60 40h380v180a60 60 0 0 0 60 60h180v620a20 20 0 0 1-20 20H60a20 20 0 0 1-20-20V60a20 20 0 0 1 20-20z"/>)"},
    {"join-icon", "0 0 18 18",
     R"(<path fill="#3ba55c" d="M0 8h14.2l-3.6-3.6L12 3l6 6-6 6-1.4-1.4 3.6-3.6H0z"/>)"},
    {"leave-icon", "0 0 18 18",
     R"(<path fill="#ed4245" d="M18 8H3.8l3.6-3.6L6 3 0 9l6 6 1.4-1.4L3.8 10H18z"/>)"},
    {"call-icon", "0 0 18 18",
     R"(<path fill="#3ba55c" d="M3.5 1.5h3l1 4-2 1.5c1 2 3.5 4.5 5.5 5.5l1.5-2 4 1v3a2 2 0 0 1-2 2C7.9 16.5 1.5 10.1 1.5 3.5a2 2 0 0 1 2-2z"/>)"},
    {"pencil-icon", "0 0 18 18",
     R"(<path fill="#99aab5" d="M2 13.25V16h2.75l8.31-8.31-2.75-2.75zM15.71 5.04a1 1 0 0 0 0-1.41l-1.34-1.34a1 1 0 0 0-1.41 0L11.6 3.65l2.75 2.75z"/>)"},
    {"pin-icon", "0 0 18 18",
     R"(<path fill="#b9bbbe" d="M6 1.5h6V3h-1v4.5l2.5 2.5v1.5H9.75v5L9 17.5l-.75-1v-5H4.5V10L7 7.5V3H6z"/>)"},
    {"poll-icon", "0 0 18 18",
     R"(<path fill="#b9bbbe" d="M1.5 4a1.5 1.5 0 1 0 3 0 1.5 1.5 0 1 0-3 0zM6 3h10.5v2H6zM1.5 9a1.5 1.5 0 1 0 3 0 1.5 1.5 0 1 0-3 0zM6 8h10.5v2H6zM1.5 14a1.5 1.5 0 1 0 3 0 1.5 1.5 0 1 0-3 0zM6 13h10.5v2H6z"/>)"},
    {"forward-icon", "0 0 24 24",
     R"(<path fill="#b9bbbe" d="M14 5l7 6.5-7 6.5v-4c-5 0-8.5 1.5-11 5 1-5 4-9.5 11-10.5z"/>)"},
    {"channel-icon", "0 0 24 24",
     R"(<path fill="#b9bbbe" d="M9.5 3h2l-3 18h-2zM15.5 3h2l-3 18h-2zM4 8h16.5v2H4zM3.5 14H20v2H3.5z"/>)"},
    {"thread-icon", "0 0 24 24",
     R"(<path fill="#b9bbbe" d="M6.5 2h1.6l-2.2 13H4.3zM11.5 2h1.6l-2.2 13H9.3zM2.5 5.5h11.5v1.6H2.5zM2 10h10v1.6H2zM15 12h6a2 2 0 0 1 2 2v4a2 2 0 0 1-2 2h-3l-3 2.5V20a2 2 0 0 1-2-2v-4a2 2 0 0 1 2-2z"/>)"},
};

std::string_view htmlIconDefinitions() {
  // Built on the first call and kept until the program ends, so the returned view stays valid.
  // Initialization of a local static is thread-safe.
  static const std::string definitions = [] {
    std::string out = R"(<svg xmlns="http://www.w3.org/2000/svg" style="display: none"><defs>)";
    out += '\n';
    for (const HtmlIcon& icon : kHtmlIcons) {
      out += R"(<symbol id=")";
      out += icon.id;
      out += R"(" viewBox=")";
      out += icon.viewBox;
      out += R"(">)";
      out += icon.body;
      out += "</symbol>\n";
    }
    out += "</defs></svg>\n";
    return out;
  }();
  return definitions;
}

}  // namespace quillbox::formats
