// The HTML renderer (markdown_renderer.h).
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <array>
#include <string>

#include "markdown/emoji_index.h"
#include "markdown/markdown_parser.h"
#include "markdown/markdown_renderer.h"
#include "markdown/timestamp_format.h"
#include "text/ascii.h"
#include "text/white_space.h"

namespace quillbox::markdown {
namespace {

// Only the top-level nodes are looked at: an emoji inside bold arrives as a kFormatting node and
// makes this false. An empty list gives true, which has no effect because nothing is written for
// it.
bool isJumbo(const std::vector<Node>& nodes) {
  for (const Node& node : nodes) {
    if (node.kind == NodeKind::kEmoji) continue;
    if (node.kind == NodeKind::kText && isBlank(node.text)) continue;
    return false;
  }
  return true;
}

// The message id of a link to a message in the service's web app:
// "http(s)://" + web-app host + "/channels/" + any text + "/" + digits, optionally + "/".
std::optional<std::string_view> linkedMessageId(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://"}) {
    if (url.substr(0, scheme.size()) != scheme) continue;
    std::string_view rest = url.substr(scheme.size());
    for (std::string_view host : {"discord.com/channels/", "discordapp.com/channels/"}) {
      if (rest.substr(0, host.size()) != host) continue;
      std::string_view path = rest.substr(host.size());
      // Dropping one final slash first turns "@me/2/44/" into "@me/2/44", so the last slash found
      // stands before "44". A path with no slash left, such as "1", names no message.
      if (!path.empty() && path.back() == '/') path.remove_suffix(1);
      size_t slash = path.rfind('/');
      if (slash == std::string_view::npos) return std::nullopt;
      std::string_view id = path.substr(slash + 1);
      if (!isAsciiDigits(id)) return std::nullopt;
      return id;
    }
  }
  return std::nullopt;
}

// Writes nodes depth first, in document order, appending to out_: an opening tag, the children
// through write, then the closing tag. Strings from nodes and resolvers pass through
// appendHtmlEncoded on the way; the message id in writeLink is the exception.
class HtmlWriter {
 public:
  HtmlWriter(const RenderOptions& options, bool jumbo, std::string& out)
      : options_(options), jumbo_(jumbo), out_(out) {}

  void write(const std::vector<Node>& nodes) {
    for (const Node& node : nodes) write(node);
  }

 private:
  // There is no default branch, so a compiler with -Wswitch can report a NodeKind that is added
  // without one; such a node would write nothing.
  void write(const Node& node) {
    switch (node.kind) {
      case NodeKind::kText:
        appendHtmlEncoded(node.text, out_);
        return;
      case NodeKind::kFormatting:
        writeFormatting(node);
        return;
      case NodeKind::kHeading: {
        const std::string level = std::to_string(node.level);
        out_ += "<h" + level + ">";
        write(node.children);
        out_ += "</h" + level + ">";
        return;
      }
      case NodeKind::kList:
        out_ += "<ul>";
        for (const auto& item : node.items) {
          out_ += "<li>";
          write(item);
          out_ += "</li>";
        }
        out_ += "</ul>";
        return;
      case NodeKind::kInlineCode:
        out_ += R"(<code class="chatlog__markdown-pre chatlog__markdown-pre--inline">)";
        appendHtmlEncoded(node.text, out_);
        out_ += "</code>";
        return;
      case NodeKind::kMultiLineCode:
        out_ += R"(<code class="chatlog__markdown-pre chatlog__markdown-pre--multiline )";
        // The class attribute is still open here: "py" completes it as "language-py", and a blank
        // tag gives "nohighlight" instead of a bare "language-".
        if (isBlank(node.language)) {
          out_ += "nohighlight";
        } else {
          out_ += "language-";
          appendHtmlEncoded(node.language, out_);
        }
        out_ += "\">";
        appendHtmlEncoded(node.text, out_);
        out_ += "</code>";
        return;
      case NodeKind::kMention:
        writeMention(node);
        return;
      case NodeKind::kLink:
        writeLink(node);
        return;
      case NodeKind::kEmoji:
        writeEmoji(node);
        return;
      case NodeKind::kTimestamp:
        writeTimestamp(node);
        return;
    }
  }

  void writeFormatting(const Node& node) {
    switch (node.formatting) {
      case Formatting::kBold:
        out_ += "<strong>";
        write(node.children);
        out_ += "</strong>";
        return;
      case Formatting::kItalic:
        out_ += "<em>";
        write(node.children);
        out_ += "</em>";
        return;
      case Formatting::kUnderline:
        out_ += "<u>";
        write(node.children);
        out_ += "</u>";
        return;
      case Formatting::kStrikethrough:
        out_ += "<s>";
        write(node.children);
        out_ += "</s>";
        return;
      case Formatting::kSpoiler:
        out_ += R"(<span class="chatlog__markdown-spoiler chatlog__markdown-spoiler--hidden" )"
                R"~(onclick="showSpoiler(event, this)">)~";
        write(node.children);
        out_ += "</span>";
        return;
      case Formatting::kQuote:
        out_ +=
            R"(<div class="chatlog__markdown-quote"><div class="chatlog__markdown-quote-border">)"
            R"(</div><div class="chatlog__markdown-quote-content">)";
        write(node.children);
        out_ += "</div></div>";
        return;
    }
  }

  void writeMention(const Node& node) {
    static constexpr std::string_view kOpen = R"(<span class="chatlog__markdown-mention")";
    switch (node.mentionKind) {
      case MentionKind::kEveryone:
        out_ += kOpen;
        out_ += ">@everyone</span>";
        return;
      case MentionKind::kHere:
        out_ += kOpen;
        out_ += ">@here</span>";
        return;
      case MentionKind::kUser: {
        // An unset resolver and an id it cannot resolve both end in the "Unknown" fallback. The
        // optional stands outside the if because views of its strings are used below.
        std::optional<ResolvedUser> user;
        if (options_.resolveUser) user = options_.resolveUser(node.targetId);
        out_ += kOpen;
        out_ += " title=\"";
        appendHtmlEncoded(user ? std::string_view(user->fullName) : "Unknown", out_);
        out_ += "\">@";
        appendHtmlEncoded(user ? std::string_view(user->displayName) : "Unknown", out_);
        out_ += "</span>";
        return;
      }
      case MentionKind::kChannel: {
        std::optional<ResolvedChannel> channel;
        if (options_.resolveChannel) channel = options_.resolveChannel(node.targetId);
        out_ += kOpen;
        out_ += '>';
        out_ += channel && channel->isVoice ? "\xF0\x9F\x94\x8A" : "#";  // 🔊
        appendHtmlEncoded(channel ? std::string_view(channel->name) : "deleted-channel", out_);
        out_ += "</span>";
        return;
      }
      case MentionKind::kRole: {
        std::optional<ResolvedRole> role;
        if (options_.resolveRole) role = options_.resolveRole(node.targetId);
        out_ += kOpen;
        // The color is the bare number list of a CSS color, such as "52, 152, 219", so it serves
        // both as the rgb text color and, with 0.1 added as alpha, as the rgba background.
        if (role && role->color) {
          out_ += " style=\"color: rgb(";
          appendHtmlEncoded(*role->color, out_);
          out_ += "); background-color: rgba(";
          appendHtmlEncoded(*role->color, out_);
          out_ += ", 0.1);\"";
        }
        out_ += ">@";
        appendHtmlEncoded(role ? std::string_view(role->name) : "deleted-role", out_);
        out_ += "</span>";
        return;
      }
    }
  }

  void writeLink(const Node& node) {
    // With any other scheme only the label is written, so a "javascript:" address never becomes an
    // href. The test ignores case, as URL schemes do.
    if (!startsWithAsciiNoCase(node.url, "http://") &&
        !startsWithAsciiNoCase(node.url, "https://")) {
      write(node.children);
      return;
    }
    out_ += "<a href=\"";
    appendHtmlEncoded(node.url, out_);
    out_ += '"';
    if (std::optional<std::string_view> id = linkedMessageId(node.url)) {
      out_ += " onclick=\"scrollToMessage(event, '";
      // Written without encoding, which holds only while linkedMessageId returns bare digits.
      // Encoding would not be enough for other text: a browser decodes entities in the attribute
      // before it runs the script.
      out_ += *id;  // digits only
      out_ += "')\"";
    }
    out_ += '>';
    write(node.children);
    out_ += "</a>";
  }

  void writeEmoji(const Node& node) {
    std::string url = node.emojiId.empty() ? twemojiUrl(node.emojiName)
                                           : customEmojiUrl(node.emojiId, node.isAnimated);
    // The resolver is given the remote address and its answer replaces it for both kinds of emoji.
    // It returns a plain address, as encoding comes after.
    if (options_.resolveAssetUrl) url = options_.resolveAssetUrl(url);
    out_ += R"(<img loading="lazy" class="chatlog__emoji )";
    if (jumbo_) out_ += "chatlog__emoji--large";
    out_ += "\" alt=\"";
    appendHtmlEncoded(node.emojiName, out_);
    out_ += "\" title=\"";
    appendHtmlEncoded(node.emojiCode, out_);
    out_ += "\" src=\"";
    appendHtmlEncoded(url, out_);
    out_ += "\">";
  }

  void writeTimestamp(const Node& node) {
    std::string text = "Invalid date";
    std::string full;
    if (node.instant) {
      std::string_view style = node.style ? std::string_view(&*node.style, 1) : "";
      text = formatTimestampDate(node.instant, style, options_.locale, options_.utcNormalization);
      // The tooltip uses style "f" whatever the node's own style is. It stays empty for an invalid
      // timestamp.
      full = formatTimestampDate(node.instant, "f", options_.locale, options_.utcNormalization);
    }
    out_ += R"(<span class="chatlog__markdown-timestamp" title=")";
    appendHtmlEncoded(full, out_);
    out_ += "\">";
    appendHtmlEncoded(text, out_);
    out_ += "</span>";
  }

  const RenderOptions& options_;
  const bool jumbo_;
  std::string& out_;
};

}  // namespace

// Copies runs of ordinary bytes in one append and puts a replacement between them: "a & b" appends
// "a ", then the entity, then " b". Working on bytes is right for UTF-8, whose multi-byte
// characters hold no ASCII byte. The text must not be a view into out, as an append can move its
// buffer.
void appendHtmlEncoded(std::string_view text, std::string& out) {
  // Whether a byte is one of the five that are replaced.
  static constexpr auto kSpecial = [] {
    std::array<bool, 256> special{};
    for (unsigned char c : {'&', '<', '>', '"', '\''}) special[c] = true;
    return special;
  }();
  // Start of the run not yet copied; everything before it is already in out.
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
#ifdef __SSE2__
    // Sixteen bytes at a time while none is special.
    while (i + 16 <= text.size()) {
      // The unaligned load is needed because i can be any offset after a replacement.
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      const __m128i special =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('&')),
                                    _mm_cmpeq_epi8(chunk, _mm_set1_epi8('<'))),
                       _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('>')),
                                                 _mm_cmpeq_epi8(chunk, _mm_set1_epi8('"'))),
                                    _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\''))));
      const int mask = _mm_movemask_epi8(special);
      if (mask != 0) {
        // Bit k of the mask stands for byte k, so the count of trailing zeros is the distance to
        // the first special byte: a mask of 32 moves i on by 5. The switch below then handles that
        // byte.
        i += static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        break;
      }
      i += 16;
    }
    // Whole blocks can use up the text exactly, as with 32 plain bytes, and text[i] would then
    // read past its end.
    if (i >= text.size()) break;
#endif
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    if (!kSpecial[static_cast<unsigned char>(text[i])]) continue;
    std::string_view replacement;
    switch (text[i]) {
      case '&':
        replacement = "&amp;";
        break;
      case '<':
        replacement = "&lt;";
        break;
      case '>':
        replacement = "&gt;";
        break;
      case '"':
        replacement = "&quot;";
        break;
      default:
        replacement = "&#39;";
        break;
    }
    out.append(text.data() + plain, i - plain);
    out.append(replacement);
    plain = i + 1;
  }
  out.append(text.data() + plain, text.size() - plain);
}

void appendHtml(const std::vector<Node>& nodes, const RenderOptions& options, std::string& out) {
  HtmlWriter(options, isJumbo(nodes), out).write(nodes);
}

std::string renderMarkdownToHtml(std::string_view text, const RenderOptions& options) {
  std::string out;
  if (text.empty()) return out;
  out.reserve(text.size() + text.size() / 2);
  appendHtml(parseMarkdown(text), options, out);
  return out;
}

std::string formatMarkdown(std::string_view text, std::string_view locale,
                           const RenderOptions& options) {
  // Works on a copy, so the caller's options keep their locale while the argument overrides it
  // here.
  RenderOptions withLocale = options;
  withLocale.locale = std::string(locale);
  return renderMarkdownToHtml(text, withLocale);
}

}  // namespace quillbox::markdown
