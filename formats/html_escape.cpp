#include "formats/html_escape.h"

#include <array>

#include "text/ascii.h"

namespace quillbox::formats {
namespace {

// The replacement of each byte that needs one, else empty.
constexpr std::array<std::string_view, 256> makeReplacements() {
  std::array<std::string_view, 256> table{};
  table['&'] = "&amp;";
  table['<'] = "&lt;";
  table['>'] = "&gt;";
  table['"'] = "&quot;";
  table['\''] = "&#039;";
  return table;
}

constexpr std::array<std::string_view, 256> kReplacements = makeReplacements();

// Whether a byte has a replacement: one byte to look at per character, not a view.
constexpr std::array<bool, 256> makeEscaped() {
  std::array<bool, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = !kReplacements[i].empty();
  return table;
}

constexpr std::array<bool, 256> kEscaped = makeEscaped();

}  // namespace

void appendHtmlEscaped(std::string_view text, std::string& out) {
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!kEscaped[byte]) continue;
    out.append(text.data() + runStart, i - runStart);
    out += kReplacements[byte];
    runStart = i + 1;
  }
  out.append(text.data() + runStart, text.size() - runStart);
}

std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendHtmlEscaped(text, out);
  return out;
}

void appendDigitsOnly(std::string_view id, std::string& out) {
  for (char c : id) {
    if (isAsciiDigit(c)) out += c;
  }
}

}  // namespace quillbox::formats
