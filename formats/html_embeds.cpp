/*
 * Turns the embeds of a message into HTML, written piece by piece through the Scope. The entry
 * point normalises the list, then picks one renderer per embed: a Spotify player, a YouTube
 * thumbnail, a bare image or video, or the full rich layout as the fallback. The rich and YouTube
 * forms share the same frame, author and title helpers, and each closes the divs that the frame
 * helper leaves open. Images are generally loaded from the proxy address when there is one, while
 * data-canonical-url keeps the original.
 */
#include "formats/html_embeds.h"

#include "formats/embeds.h"
#include "formats/record_access.h"
#include "formats/special_embeds.h"
#include "text/ascii.h"
#include "text/white_space.h"

namespace quillbox::formats::markup {
namespace {

// The scheme is compared without regard to case. An empty or relative address, or one with another
// scheme, fails, and the callers then write the text without a link.
bool startsWithHttp(std::string_view url) {
  return startsWithAsciiNoCase(url, "http://") || startsWithAsciiNoCase(url, "https://");
}

// A missing colour and the value 0 are treated alike, so pure black gets the default pill too.
void colorPill(const Scope& s, const json::object& embed) {
  int64_t color = integerOf(&embed, "color").value_or(0);
  if (color == 0) {
    s.raw(R"(<div class="chatlog__embed-color-pill chatlog__embed-color-pill--default"></div>)");
    return;
  }
  s.raw(R"(<div class="chatlog__embed-color-pill" style="background-color: rgba()");
  // The colour is one integer with red in the high byte: 16744448 is 0xFF8000, which gives 255,
  // 128, 0.
  s.raw(std::to_string((color >> 16) & 0xFF));
  s.raw(", ");
  s.raw(std::to_string((color >> 8) & 0xFF));
  s.raw(", ");
  s.raw(std::to_string(color & 0xFF));
  // The text itself contains a parenthesis followed by a quote, which would end a raw string
  // without the extra delimiter.
  s.raw(R"~(, 1)"></div>)~");
}

// Without an author object nothing is written. With one, the container is written even if icon and
// name are both missing.
void embedAuthor(const Scope& s, const json::object& embed) {
  const json::object* author = objectOf(embed, "author");
  if (author == nullptr) return;
  s.raw(R"(<div class="chatlog__embed-author-container">)");
  // The test is on icon_url, so a proxy address alone produces no image.
  if (std::string_view icon = textOf(author, "icon_url"); !icon.empty()) {
    s.raw(R"(<img class="chatlog__embed-author-icon" src=")");
    s.localUrl(firstNonEmpty({textOf(author, "proxy_icon_url"), icon}));
    s.raw(
        R"(" alt="Author icon" loading="lazy" onerror="this.style.visibility='hidden'" data-canonical-url=")");
    s.url(icon);
    s.raw("\">");
  }
  if (std::string_view name = textOf(author, "name"); !name.empty()) {
    std::string_view link = textOf(author, "url");
    // Remembered because the anchor is opened before the name and closed after it; both tags must
    // depend on the same answer.
    bool linked = startsWithHttp(link);
    if (linked) {
      s.raw(R"(<a class="chatlog__embed-author-link" href=")");
      s.text(link);
      s.raw("\">");
    }
    s.raw(R"(<div class="chatlog__embed-author">)");
    s.text(name);
    s.raw("</div>");
    if (linked) s.raw("</a>");
  }
  s.raw("</div>");
}

// The scheme test runs on the result of screenedUrl, not on the raw address. The title itself goes
// through the markdown fragment, whereas an author's name is written as plain text.
void embedTitle(const Scope& s, const json::object& embed) {
  std::string_view title = textOf(embed, "title");
  if (title.empty()) return;
  std::string link = screenedUrl(textOf(embed, "url"));
  bool linked = startsWithHttp(link);
  s.raw(R"(<div class="chatlog__embed-title">)");
  if (linked) {
    s.raw(R"(<a class="chatlog__embed-title-link" href=")");
    s.text(link);
    s.raw("\">");
  }
  s.raw(R"(<div class="chatlog__markdown chatlog__markdown-preserve">)");
  s.fragment(s.message, title);
  s.raw("</div>");
  if (linked) s.raw("</a>");
  s.raw("</div>");
}

// The frame of a rich embed up to the embed text: the pill and three opening divs.
void embedFrameOpen(const Scope& s, const json::object& embed) {
  // Four divs are still open on return: embed, content container, content and text. The caller has
  // to close all of them.
  s.raw(R"(<div class="chatlog__embed">)");
  colorPill(s, embed);
  s.raw(
      R"(<div class="chatlog__embed-content-container"><div class="chatlog__embed-content"><div class="chatlog__embed-text">)");
}

// The class goes out unescaped and must be a literal; the text is user content and goes through
// the fragment renderer.
void markdownBlock(const Scope& s, std::string_view blockClass, std::string_view text) {
  s.raw(R"(<div class=")");
  s.raw(blockClass);
  s.raw(R"("><div class="chatlog__markdown chatlog__markdown-preserve">)");
  s.fragment(s.message, text);
  s.raw("</div></div>");
}

// The nesting sets the order here: the thumbnail goes beside the text inside the content div, and
// the images and the footer go below it inside the content container. Moving a closing tag moves
// the blocks after it into another parent.
void richEmbed(const Scope& s, const json::object& embed) {
  embedFrameOpen(s, embed);
  embedAuthor(s, embed);
  embedTitle(s, embed);
  if (std::string_view description = textOf(embed, "description"); !description.empty()) {
    markdownBlock(s, "chatlog__embed-description", description);
  }
  if (const json::array& fields = listOf(embed, "fields"); !fields.empty()) {
    s.raw(R"(<div class="chatlog__embed-fields">)");
    for (const json::value& value : fields) {
      const json::object* field = objectAt(value);
      // The field's div is written even when name or value is empty; only the empty part is left
      // out.
      s.raw(flagOf(field, "inline")
                ? R"(<div class="chatlog__embed-field chatlog__embed-field--inline">)"
                : R"(<div class="chatlog__embed-field ">)");
      if (std::string_view name = textOf(field, "name"); !name.empty()) {
        markdownBlock(s, "chatlog__embed-field-name", name);
      }
      if (std::string_view fieldValue = textOf(field, "value"); !fieldValue.empty()) {
        markdownBlock(s, "chatlog__embed-field-value", fieldValue);
      }
      s.raw("</div>");
    }
    s.raw("</div>");
  }
  s.raw("</div>");  // embed text
  const json::object* thumbnail = objectOf(embed, "thumbnail");
  if (std::string_view url = textOf(thumbnail, "url"); !isBlank(url)) {
    // Escaped once and kept, since the same address serves as link target and image source. It
    // must therefore be written with raw below, or it would be escaped twice.
    std::string t = escapeHtml(
        assetUrl(s.message, screenedUrl(firstNonEmpty({textOf(thumbnail, "proxy_url"), url}))));
    s.raw(
        R"(<div class="chatlog__embed-thumbnail-container"><a class="chatlog__embed-thumbnail-link" href=")");
    s.raw(t);
    s.raw(R"("><img class="chatlog__embed-thumbnail" src=")");
    s.raw(t);
    s.raw(R"(" alt="Thumbnail" loading="lazy" data-canonical-url=")");
    s.url(url);
    s.raw(R"("></a></div>)");
  }
  s.raw("</div>");  // embed content
  std::vector<const json::object*> images = embedImages(embed);
  if (!images.empty()) {
    s.raw(images.size() == 1
              ? R"(<div class="chatlog__embed-images chatlog__embed-images--single">)"
              : R"(<div class="chatlog__embed-images ">)");
    for (const json::object* image : images) {
      std::string_view url = textOf(image, "url");
      // An image without an address is skipped, because its link and source would both be empty.
      if (url.empty()) continue;
      std::string i = escapeHtml(
          assetUrl(s.message, screenedUrl(firstNonEmpty({textOf(image, "proxy_url"), url}))));
      s.raw(
          R"(<div class="chatlog__embed-image-container"><a class="chatlog__embed-image-link" href=")");
      s.raw(i);
      s.raw(R"("><img class="chatlog__embed-image" src=")");
      s.raw(i);
      s.raw(R"(" alt="Image" loading="lazy" data-canonical-url=")");
      s.url(url);
      s.raw(R"("></a></div>)");
    }
    s.raw("</div>");
  }
  const json::object* footer = objectOf(embed, "footer");
  std::string_view timestamp = textOf(embed, "timestamp");
  // Either part is enough for a footer, so an embed with only a timestamp still gets one.
  if (footer != nullptr || !timestamp.empty()) {
    s.raw(R"(<div class="chatlog__embed-footer">)");
    if (std::string_view icon = textOf(footer, "icon_url"); !icon.empty()) {
      s.raw(R"(<img class="chatlog__embed-footer-icon" src=")");
      s.localUrl(firstNonEmpty({textOf(footer, "proxy_icon_url"), icon}));
      s.raw(R"(" alt="Footer icon" loading="lazy" data-canonical-url=")");
      s.url(icon);
      s.raw("\">");
    }
    s.raw(R"(<span class="chatlog__embed-footer-text">)");
    std::string_view footerText = textOf(footer, "text");
    s.text(footerText);
    // The bullet separates the two parts and appears only when both are there.
    if (!footerText.empty() && !timestamp.empty()) s.raw(" • ");
    if (!timestamp.empty()) s.text(localTime(s.context, timestamp));
    s.raw("</span></div>");
  }
  s.raw("</div></div>");  // content container, embed
}

// Shows a linked thumbnail instead of a player. Description, fields and footer are not written in
// this form.
void youTubeEmbed(const Scope& s, const json::object& embed, const YouTubeVideo& video) {
  embedFrameOpen(s, embed);
  embedAuthor(s, embed);
  embedTitle(s, embed);
  const json::object* thumbnail = objectOf(embed, "thumbnail");
  std::string_view proxy = textOf(thumbnail, "proxy_url");
  std::string_view url = textOf(thumbnail, "url");
  s.raw(R"(<div class="chatlog__embed-youtube-container"><a href=")");
  s.url(video.url);
  s.raw(R"("><img class="chatlog__embed-youtube-thumbnail" src=")");
  // The embed's own thumbnail is preferred, proxy first; the address supplied with the video
  // record is used only if the embed has neither.
  if (!proxy.empty() || !url.empty()) {
    s.localUrl(firstNonEmpty({proxy, url}));
  } else {
    s.url(video.thumbnailUrl);
  }
  s.raw(
      R"(" alt="YouTube video thumbnail" loading="lazy" onerror="this.style.visibility='hidden'" data-canonical-url=")");
  s.url(firstNonEmpty({url, video.thumbnailUrl}));
  // Closes the YouTube container and then the four divs from embedFrameOpen.
  s.raw(R"("></a></div></div></div></div></div>)");
}

// The two variants differ in class, alternative text and playback: a gifv loops and plays while
// the pointer is over it, a plain video shows controls.
void genericVideo(const Scope& s, const json::object& embed, bool gifv) {
  const json::object* video = objectOf(embed, "video");
  std::string_view embedUrl = textOf(embed, "url");
  std::string_view videoUrl = textOf(video, "url");
  std::string_view proxy = textOf(video, "proxy_url");
  s.raw(gifv
            ? R"(<div class="chatlog__embed"><video class="chatlog__embed-generic-gifv" width=")"
            : R"(<div class="chatlog__embed"><video class="chatlog__embed-generic-video" width=")");
  // When the size is unknown the attribute stays in place with an empty value.
  if (auto width = integerOf(video, "width")) s.raw(std::to_string(*width));
  s.raw(R"(" height=")");
  if (auto height = integerOf(video, "height")) s.raw(std::to_string(*height));
  s.raw(gifv
            ? R"~(" loop onmouseover="this.play()" onmouseout="this.pause()" data-canonical-url=")~"
            : R"(" controls data-canonical-url=")");
  s.url(firstNonEmpty({videoUrl, embedUrl}));
  s.raw(R"("><source src=")");
  // Falls back to the embed's own address when the video record has none; the callers have checked
  // that it is not blank.
  if (!proxy.empty() || !videoUrl.empty()) {
    s.localUrl(firstNonEmpty({proxy, videoUrl}));
  } else {
    s.url(embedUrl);
  }
  s.raw(gifv ? R"(" alt="Embedded gifv"></video></div>)"
             : R"(" alt="Embedded video"></video></div>)");
}

// Takes the first address found, image before thumbnail and proxy before original. If there is
// none, the embed's own address is used, without passing through assetUrl. The result is escaped
// once and serves as both link and source.
void genericImage(const Scope& s, const json::object& embed) {
  const json::object* image = objectOf(embed, "image");
  const json::object* thumbnail = objectOf(embed, "thumbnail");
  std::string_view source =
      firstNonEmpty({textOf(image, "proxy_url"), textOf(image, "url"),
                     textOf(thumbnail, "proxy_url"), textOf(thumbnail, "url")});
  std::string link = escapeHtml(source.empty() ? screenedUrl(textOf(embed, "url"))
                                               : assetUrl(s.message, screenedUrl(source)));
  s.raw(R"(<div class="chatlog__embed"><a href=")");
  s.raw(link);
  s.raw(R"("><img class="chatlog__embed-generic-image" src=")");
  s.raw(link);
  s.raw(R"(" alt="Embedded image" loading="lazy" data-canonical-url=")");
  s.url(firstNonEmpty({textOf(image, "url"), textOf(thumbnail, "url"), textOf(embed, "url")}));
  s.raw(R"("></a></div>)");
}

}  // namespace

void embeds(const Scope& s) {
  NormalizedEmbeds list = normalizeEmbeds(listOf(s.message, "embeds"));
  for (const json::object* embed : list.items) {
    // The service checks come before the kind, so a Spotify or YouTube embed gets its own form
    // whatever kind it has.
    if (auto track = getSpotifyTrack(*embed)) {
      s.raw(
          R"(<div class="chatlog__embed"><div class="chatlog__embed-spotify-container"><iframe class="chatlog__embed-spotify" src=")");
      s.url(track->url);
      s.raw(
          R"(" width="400" height="80" allowtransparency="true" allow="encrypted-media"></iframe></div></div>)");
      continue;
    }
    if (auto video = getYouTubeVideo(*embed)) {
      youTubeEmbed(s, *embed, *video);
      continue;
    }
    EmbedKind kind = getEmbedKind(*embed);
    // The bare image and video forms may fall back to this address, so an embed without one takes
    // the rich layout, even if its kind is Image, Video or Gifv.
    bool hasUrl = !isBlank(textOf(embed, "url"));
    if (kind == EmbedKind::Image && hasUrl) {
      genericImage(s, *embed);
    } else if (kind == EmbedKind::Video && hasUrl && !getTwitchClip(*embed)) {
      genericVideo(s, *embed, false);
    } else if (kind == EmbedKind::Gifv && hasUrl) {
      genericVideo(s, *embed, true);
    } else {
      richEmbed(s, *embed);
    }
  }
}

}  // namespace quillbox::formats::markup
