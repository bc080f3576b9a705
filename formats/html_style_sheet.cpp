/*
 * Produces the page's CSS for the dark and the light theme from one template, so layout and sizes
 * are written once and a theme supplies just the texts filled into {{name}} marks. Font rules are
 * generated first, then the template is copied piece by piece while each mark is looked up in the
 * value table. The public function does this for both themes on its first call, keeps the two
 * strings and hands out views of them. A mark and its table entry must be added or renamed
 * together, because a mark without an entry makes that call throw.
 */
#include "formats/html_style_sheet.h"

#include <stdexcept>
#include <string>

#include "engine/service_hosts.h"

namespace quillbox::formats {
namespace {

// A value that the two themes set differently; the sheet below names it as {{name}}.
struct ThemeValue {
  // Compared byte for byte with the text between the braces: case counts and spaces are not
  // trimmed. The entry "link" serves {{link}}, but {{ link }} or {{Link}} would find nothing.
  // Names should be unique, since the search stops at the first match and a second entry of the
  // same name would have no effect.
  std::string_view name;
  // Inserted as it stands, with no check and no added unit or semicolon, so it must be valid CSS
  // at each place the mark appears. That is why hex colours, rgba texts, "transparent" and a bare
  // font weight such as "400" can share one type. In the table the dark text comes before the
  // light one; swapped texts would still build and just show in the wrong theme.
  std::string_view dark;
  std::string_view light;
};

// One entry can feed several rules, so an edit may reach further than its name suggests: connector
// colours the reply symbol, the forwarded message's left edge and the quote border, and log-line
// draws borders of both the chat log and the postamble. A rule that needs a colour of its own
// needs a new entry. The order of entries has no effect on the result, because they are found by
// name, and an entry that no rule names raises no error. Colours equal in both themes, such as
// #5865f2 around a selected poll answer, stand directly in the template.
constexpr ThemeValue kThemeValues[] = {
    {"page-background", "#36393e", "#ffffff"},
    {"page-text", "#dcddde", "#23262a"},
    {"page-weight", "400", "500"},
    {"link", "#00aff4", "#0068e0"},
    {"strong-text", "#ffffff", "#2f3136"},
    {"author-weight", "500", "600"},
    {"log-line", "rgba(255, 255, 255, 0.1)", "#eceeef"},
    {"message-hover", "#32353b", "#fafafa"},
    {"connector", "#4f545c", "#c7ccd1"},
    {"timestamp", "#a3a6aa", "#5e6772"},
    {"reply-text", "#b5b6b8", "#5f5f60"},
    {"system-text", "#96989d", "#5e6772"},
    {"attachment-border", "#292b2f", "#ebedef"},
    {"surface", "#2f3136", "#f2f3f5"},
    {"embed-pill-default", "#202225", "rgba(227, 229, 232, 1)"},
    {"embed-border", "rgba(46, 48, 54, 0.6)", "rgba(204, 204, 204, 0.3)"},
    {"embed-background", "rgba(46, 48, 54, 0.3)", "rgba(249, 249, 249, 0.3)"},
    {"embed-heading", "#ffffff", "#4f545c"},
    {"embed-text", "#dcddde", "#2e3338"},
    {"embed-field-name", "#ffffff", "#36393e"},
    {"muted-text", "#b9bbbe", "#4f5660"},
    {"reaction-hover-border", "hsla(0,0%,100%,.2)", "rgba(0, 0, 0, 0.2)"},
    {"reaction-hover-background", "transparent", "white"},
    {"button-secondary", "#4f545c", "#ebedef"},
    {"button-secondary-text", "#fff", "#000"},
    {"heading", "#f2f3f5", "#060607"},
    {"poll-answer-border", "#4e5058", "#c4c9ce"},
    {"poll-background", "#2b2d31", "#f2f3f5"},
    {"poll-answer-text", "#dbdee1", "#2e3338"},
    {"poll-bar", "#3a3c42", "#dfe1e5"},
    {"poll-bar-winning", "#2f5142", "#d8f3e3"},
    {"poll-bar-selected", "#3c4164", "#e1e4ff"},
    {"poll-badge", "#f2f3f5", "#313338"},
    {"poll-badge-text", "#313338", "#f2f3f5"},
    {"poll-muted", "#b5bac1", "#5c646c"},
    {"poll-percentage", "#f2f3f5", "#2e3338"},
    {"poll-result-border", "#3f4147", "#d5d8dc"},
    {"poll-result-tile", "#383a40", "#e3e5e8"},
    {"poll-button", "#4e5058", "#d6d9dc"},
    {"poll-button-text", "#ffffff", "#1e1f22"},
    {"code-border", "#282b30", "#e3e5e8"},
    {"mention-background", "rgba(88, 101, 242, 0.3)", "rgba(88, 101, 242, 0.15)"},
    {"mention-text", "#dee0fc", "#5865f2"},
    {"subtle-background", "rgba(255, 255, 255, 0.1)", "rgba(0, 0, 0, 0.1)"},
    {"spoiler-hidden", "#202225", "#b9bbbe"},
    {"spoiler-hidden-hover", "rgba(32, 34, 37, 0.8)", "rgba(185, 187, 190, 0.8)"},
};

// The font faces: five weights, each normal and italic.
std::string fontFaces() {
  // Two styles times five weights give ten blocks, all appended to this one string. They share a
  // family name, and the browser chooses among them by the weight and style descriptors, so text
  // at weight 600 gets the 600 file instead of an artificially thickened 400.
  std::string out;
  // The style word is used twice per block, in the file name and as the font-style value, so it
  // has to be a CSS keyword and also match a file under the font base. The first block asks for
  // ggsans-normal-400.woff2, the last for ggsans-italic-800.woff2.
  for (std::string_view style : {"normal", "italic"}) {
    // Weights stay text because they are just pasted in. The theme table relies on them too:
    // page-weight is 400 in dark and 500 in light. Removing a weight here would raise no error;
    // the browser would use another declared face.
    for (std::string_view weight : {"400", "500", "600", "700", "800"}) {
      // The family name must equal the first one in the template's "html, body" rule. If the two
      // differ, these faces are declared but not used, and the page falls to the next family in
      // that list, "Helvetica Neue".
      out += "@font-face {\n    font-family: \"gg sans\";\n    src: url(\"";
      out += kWebFontBase;
      out += "/ggsans-";
      out += style;
      out += '-';
      out += weight;
      out += ".woff2\") format(\"woff2\");\n    font-weight: ";
      out += weight;
      out += ";\n    font-style: ";
      out += style;
      out += ";\n}\n";
    }
  }
  return out;
}

// Some rules depend on order and on each other. Winning and selected poll answers have equal
// specificity, so an answer with both classes takes the selected colours because those rules come
// later. The answer's bar is a ::before as wide as --poll-answer-fill, or 0% where the markup does
// not set it; content and details are position: relative so that they paint above the bar.
// Children of a hidden attachment ignore the pointer, so a click lands on the attachment itself.
// Use a doubled opening brace for theme values and nothing else, since the filler takes any such
// pair as a mark.
constexpr std::string_view kSheet = R"CSS(
/* General */
html, body {
    margin: 0;
    padding: 0;
    background-color: {{page-background}};
    color: {{page-text}};
    font-family: "gg sans", "Helvetica Neue", Helvetica, Arial, sans-serif;
    font-size: 17px;
    font-weight: {{page-weight}};
    scroll-behavior: smooth;
}
a { color: {{link}}; text-decoration: none; }
a:hover { text-decoration: underline; }
img { object-fit: contain; image-rendering: high-quality; image-rendering: -webkit-optimize-contrast; }

/* Preamble */
.preamble { display: grid; grid-template-columns: auto 1fr; max-width: 100%; padding: 1rem; }
.preamble__guild-icon-container { grid-column: 1; }
.preamble__guild-icon { max-width: 88px; max-height: 88px; }
.preamble__entries-container { grid-column: 2; margin-left: 1rem; }
.preamble__entry { margin-bottom: 0.15rem; color: {{strong-text}}; font-size: 1.4rem; }
.preamble__entry--small { font-size: 1rem; }

/* Chat log */
.chatlog {
    padding: 1rem 0;
    width: 100%;
    border-top: 1px solid {{log-line}};
    border-bottom: 1px solid {{log-line}};
}
.chatlog__message-group { margin-bottom: 1rem; }
.chatlog__message-container { background-color: transparent; transition: background-color 1s ease; }
.chatlog__message-container--highlighted { background-color: rgba(114, 137, 218, 0.2); }
.chatlog__message-container--pinned { background-color: rgba(249, 168, 37, 0.05); }
.chatlog__message {
    display: grid;
    grid-template-columns: auto 1fr;
    padding: 0.15rem 0;
    direction: ltr;
    unicode-bidi: bidi-override;
}
.chatlog__message:hover { background-color: {{message-hover}}; }
.chatlog__message:hover .chatlog__short-timestamp { display: block; }
.chatlog__message-aside { grid-column: 1; width: 72px; padding: 0.15rem 0.15rem 0 0.15rem; text-align: center; }
.chatlog__message-primary { grid-column: 2; min-width: 0; unicode-bidi: normal; direction: inherit; }
.chatlog__avatar { width: 40px; height: 40px; border-radius: 50%; }
.chatlog__short-timestamp { display: none; margin-top: 1px; color: {{timestamp}}; font-size: 0.75rem; font-weight: 500; direction: ltr; unicode-bidi: bidi-override; }

/* Reply line */
.chatlog__reply-symbol {
    height: 10px;
    margin: 6px 4px 4px 36px;
    border-left: 2px solid {{connector}};
    border-top: 2px solid {{connector}};
    border-radius: 8px 0 0 0;
}
.chatlog__reply { display: flex; margin-bottom: 0.15rem; align-items: center; color: {{reply-text}}; font-size: 0.875rem; line-height: 1.125; white-space: nowrap; overflow: hidden; }
.chatlog__reply-avatar { width: 16px; height: 16px; margin-right: 0.25rem; border-radius: 50%; }
.chatlog__reply-author { margin-right: 0.3rem; font-weight: 600; }
.chatlog__reply-content { overflow: hidden; text-overflow: ellipsis; }
.chatlog__reply-link { cursor: pointer; }
.chatlog__reply-link * { display: inline; pointer-events: none; }
.chatlog__reply-link .chatlog__markdown-quote-border { display: none; }
.chatlog__reply-link:hover { color: {{strong-text}}; }
.chatlog__reply-link:hover * { color: {{strong-text}}; }
.chatlog__reply-edited-timestamp { margin-left: 0.25rem; color: {{timestamp}}; font-size: 0.75rem; font-weight: 500; direction: ltr; unicode-bidi: bidi-override; }
.chatlog__reply-unknown { font-style: italic; }

/* System notification */
.chatlog__system-notification-icon { width: 18px; height: 18px; }
.chatlog__system-notification-author { color: {{strong-text}}; font-weight: {{author-weight}}; }
.chatlog__system-notification-content { color: {{system-text}}; font-size: 0.95rem; }
.chatlog__system-notification-link { color: {{strong-text}}; font-weight: 500; text-decoration: none; }
.chatlog__system-notification-timestamp { margin-left: 0.3rem; color: {{timestamp}}; font-size: 0.75rem; font-weight: 500; direction: ltr; unicode-bidi: bidi-override; }
.chatlog__system-notification-timestamp a { color: inherit; }

/* Header */
.chatlog__header { margin-bottom: 0.1rem; }
.chatlog__author { color: {{strong-text}}; font-weight: {{author-weight}}; }
.chatlog__author-tag {
    position: relative;
    top: -0.1rem;
    margin-left: 0.3rem;
    padding: 0.05rem 0.3rem;
    border-radius: 3px;
    background-color: #5865F2;
    color: #ffffff;
    font-size: 0.625rem;
    font-weight: 500;
    line-height: 1.3;
}
.chatlog__timestamp { margin-left: 0.3rem; color: {{timestamp}}; font-size: 0.75rem; font-weight: 500; direction: ltr; unicode-bidi: bidi-override; }
.chatlog__timestamp a { color: inherit; }

/* Content */
.chatlog__content { font-size: 0.95rem; word-wrap: break-word; }
.chatlog__edited-timestamp { margin-left: 0.15rem; color: {{timestamp}}; font-size: 0.75rem; font-weight: 500; }

/* Forwarded message */
.chatlog__forwarded {
    margin: 0.25rem 0;
    padding: 0.25rem 0.5rem;
    border-left: 4px solid {{connector}};
    border-radius: 3px;
    background-color: {{embed-background}};
}
.chatlog__forwarded-header { display: flex; margin-bottom: 0.25rem; align-items: center; color: {{reply-text}}; font-size: 0.75rem; }
.chatlog__forwarded-icon { width: 16px; height: 16px; margin-right: 0.25rem; }
.chatlog__forwarded-content { color: {{embed-text}}; font-size: 0.95rem; word-wrap: break-word; }
.chatlog__forwarded-attachments { margin-top: 0.3rem; }
.chatlog__forwarded-attachment { max-width: 300px; max-height: 200px; border-radius: 3px; }
.chatlog__forwarded-timestamp { margin-top: 0.25rem; color: {{timestamp}}; font-size: 0.75rem; }

/* Attachments */
.chatlog__attachment { position: relative; width: fit-content; margin-top: 0.3rem; border-radius: 3px; overflow: hidden; }
.chatlog__attachment--hidden { cursor: pointer; box-shadow: 0 0 1px 1px rgba(0, 0, 0, 0.1); }
.chatlog__attachment--hidden * { pointer-events: none; }
.chatlog__attachment-spoiler-caption {
    display: none;
    position: absolute;
    top: 50%;
    left: 50%;
    transform: translate(-50%, -50%);
    z-index: 999;
    padding: 0.4rem 0.8rem;
    border-radius: 20px;
    background-color: rgba(0, 0, 0, 0.9);
    color: #dcddde;
    font-size: 0.9rem;
    font-weight: 600;
    letter-spacing: 0.05rem;
}
.chatlog__attachment--hidden .chatlog__attachment-spoiler-caption { display: block; }
.chatlog__attachment--hidden:hover .chatlog__attachment-spoiler-caption { color: #fff; }
.chatlog__attachment-media { max-width: 45vw; max-height: 500px; vertical-align: top; border-radius: 3px; }
.chatlog__attachment--hidden .chatlog__attachment-media { filter: blur(44px); }
.chatlog__attachment-generic {
    width: 100%;
    max-width: 520px;
    height: 40px;
    padding: 10px;
    border: 1px solid {{attachment-border}};
    border-radius: 3px;
    background-color: {{surface}};
    overflow: hidden;
}
.chatlog__attachment--hidden .chatlog__attachment-generic { filter: blur(44px); }
.chatlog__attachment-generic-icon { float: left; width: 30px; height: 100%; margin-right: 10px; }
.chatlog__attachment-generic-name { overflow: hidden; white-space: nowrap; text-overflow: ellipsis; }
.chatlog__attachment-generic-size { color: #72767d; font-size: 12px; }

/* Embeds */
.chatlog__embed { display: flex; max-width: 520px; margin-top: 0.3rem; }
.chatlog__embed-color-pill { flex-shrink: 0; width: 0.25rem; border-top-left-radius: 3px; border-bottom-left-radius: 3px; }
.chatlog__embed-color-pill--default { background-color: {{embed-pill-default}}; }
.chatlog__embed-content-container {
    display: flex;
    flex-direction: column;
    padding: 0.5rem 0.6rem;
    border: 1px solid {{embed-border}};
    border-top-right-radius: 3px;
    border-bottom-right-radius: 3px;
    background-color: {{embed-background}};
}
.chatlog__embed-content { display: flex; width: 100%; }
.chatlog__embed-text { flex: 1; }
.chatlog__embed-author-container { display: flex; margin-bottom: 0.5rem; align-items: center; }
.chatlog__embed-author-icon { width: 20px; height: 20px; margin-right: 0.5rem; border-radius: 50%; }
.chatlog__embed-author { color: {{embed-heading}}; font-size: 0.875rem; font-weight: 600; }
.chatlog__embed-author-link { color: {{embed-heading}}; }
.chatlog__embed-title { margin-bottom: 0.5rem; color: {{embed-heading}}; font-size: 0.875rem; font-weight: 600; }
.chatlog__embed-title-link { color: {{link}}; }
.chatlog__embed-description { color: {{embed-text}}; font-size: 0.85rem; font-weight: 500; }
.chatlog__embed-fields { display: flex; flex-wrap: wrap; gap: 0 0.5rem; }
.chatlog__embed-field { flex: 0 0 100%; max-width: 506px; padding-top: 0.6rem; font-size: 0.875rem; }
.chatlog__embed-field--inline { flex: 1; flex-basis: auto; min-width: 50px; }
.chatlog__embed-field-name { margin-bottom: 0.2rem; color: {{embed-field-name}}; font-weight: 600; }
.chatlog__embed-field-value { color: {{embed-text}}; font-weight: 500; }
.chatlog__embed-thumbnail-container { flex: 0; margin-left: 1.2rem; }
.chatlog__embed-thumbnail-link { display: block; }
.chatlog__embed-thumbnail { max-width: 80px; max-height: 80px; border-radius: 3px; }
.chatlog__embed-images { display: grid; grid-template-columns: repeat(2, 1fr); gap: 0.25rem; margin-top: 0.6rem; }
.chatlog__embed-images--single { grid-template-columns: 1fr; }
.chatlog__embed-image-container { display: block; }
.chatlog__embed-image-link { display: block; }
.chatlog__embed-image { max-width: 500px; max-height: 400px; width: 100%; border-radius: 3px; }
.chatlog__embed-footer { margin-top: 0.6rem; color: {{embed-text}}; }
.chatlog__embed-footer-icon { width: 20px; height: 20px; margin-right: 0.2rem; border-radius: 50%; vertical-align: middle; }
.chatlog__embed-footer-text { font-size: 0.75rem; font-weight: 500; vertical-align: middle; }
.chatlog__embed-spotify-container { display: block; }
.chatlog__embed-spotify { border: 0; border-radius: 3px; }
.chatlog__embed-youtube-container { margin-top: 0.6rem; }
.chatlog__embed-youtube-thumbnail { max-width: 400px; max-height: 225px; border-radius: 3px; }
.chatlog__embed-generic-image { max-width: 45vw; max-height: 500px; vertical-align: top; border-radius: 3px; }
.chatlog__embed-generic-video { max-width: 45vw; max-height: 500px; vertical-align: top; border-radius: 3px; }
.chatlog__embed-generic-gifv { max-width: 45vw; max-height: 500px; vertical-align: top; border-radius: 3px; }

/* Invites */
.chatlog__embed-invite-container {
    min-width: 320px;
    padding: 0.6rem 0.7rem;
    border: 1px solid {{embed-border}};
    border-radius: 3px;
    background-color: {{embed-background}};
}
.chatlog__embed-invite-title { margin-bottom: 0.6rem; color: {{muted-text}}; font-size: 0.75rem; font-weight: 700; text-transform: uppercase; }
.chatlog__embed-invite { display: flex; }
.chatlog__embed-invite-guild-icon-container { flex-shrink: 0; }
.chatlog__embed-invite-guild-icon { width: 50px; height: 50px; border-radius: 15px; }
.chatlog__embed-invite-info { flex: 1 1 auto; min-width: 0; margin: 0 0.5rem 0 1rem; }
.chatlog__embed-invite-guild-name { color: {{embed-field-name}}; font-weight: 600; overflow: hidden; white-space: nowrap; text-overflow: ellipsis; }
.chatlog__embed-invite-channel-icon { width: 16px; height: 16px; vertical-align: middle; }
.chatlog__embed-invite-channel-name { color: {{muted-text}}; font-size: 0.92rem; font-weight: 500; }

/* Stickers */
.chatlog__sticker { width: 180px; height: 180px; }
.chatlog__sticker--media { max-width: 100%; max-height: 100%; }

/* Reactions */
.chatlog__reactions { display: flex; flex-wrap: wrap; }
.chatlog__reaction {
    display: flex;
    margin: 0.35rem 0.1rem 0.1rem 0;
    padding: 0.125rem 0.375rem;
    align-items: center;
    border: 1px solid transparent;
    border-radius: 8px;
    background-color: {{surface}};
}
.chatlog__reaction:hover { border: 1px solid {{reaction-hover-border}}; background-color: {{reaction-hover-background}}; }
.chatlog__reaction-count { min-width: 9px; margin-left: 0.35rem; color: {{muted-text}}; font-size: 0.875rem; }
.chatlog__reaction:hover .chatlog__reaction-count { color: {{embed-text}}; }

/* Buttons */
.chatlog__components { display: flex; flex-wrap: wrap; gap: 0.5rem; margin-top: 0.3rem; }
.chatlog__component-button {
    display: flex;
    min-width: 60px;
    height: 32px;
    padding: 2px 16px;
    align-items: center;
    justify-content: center;
    gap: 0.25rem;
    box-sizing: border-box;
    border-radius: 3px;
    color: #ffffff;
    font-size: 0.875rem;
    font-weight: 500;
}
.chatlog__component-button img { width: 1.375em; height: 1.375em; }
.chatlog__component-button--primary { background-color: #5865f2; color: #ffffff; }
.chatlog__component-button--success { background-color: #2d7d46; color: #ffffff; }
.chatlog__component-button--danger { background-color: #da373c; color: #ffffff; }
.chatlog__component-button--secondary { background-color: {{button-secondary}}; color: {{button-secondary-text}}; }
.chatlog__component-button--link { background-color: {{button-secondary}}; color: {{button-secondary-text}}; }

/* Polls */
.chatlog__poll {
    max-width: 32rem;
    margin-top: 0.3rem;
    padding: 1rem;
    border: 1px solid {{poll-answer-border}};
    border-radius: 8px;
    background-color: {{poll-background}};
}
.chatlog__poll-question { margin-bottom: 0.75rem; color: {{heading}}; font-size: 1rem; font-weight: 600; }
.chatlog__poll-answers { display: flex; flex-direction: column; gap: 0.5rem; }
.chatlog__poll-answer {
    position: relative;
    display: flex;
    padding: 0.5rem 0.75rem;
    align-items: center;
    justify-content: space-between;
    border: 1px solid {{poll-answer-border}};
    border-radius: 8px;
    background-color: {{poll-background}};
    color: {{poll-answer-text}};
    overflow: hidden;
}
.chatlog__poll-answer::before {
    content: "";
    position: absolute;
    top: 0;
    bottom: 0;
    left: 0;
    width: var(--poll-answer-fill, 0%);
    background-color: {{poll-bar}};
}
.chatlog__poll-answer--winning { border-color: #23a559; }
.chatlog__poll-answer--winning::before { background-color: {{poll-bar-winning}}; }
.chatlog__poll-answer--selected { border-color: #5865f2; }
.chatlog__poll-answer--selected::before { background-color: {{poll-bar-selected}}; }
.chatlog__poll-answer-content { position: relative; display: flex; min-width: 0; align-items: center; gap: 0.5rem; }
.chatlog__poll-answer-emoji { width: 1.375em; height: 1.375em; }
.chatlog__poll-answer-text { font-size: 0.875rem; font-weight: 500; overflow-wrap: anywhere; }
.chatlog__poll-answer-details { position: relative; display: flex; flex-shrink: 0; margin-left: 0.75rem; align-items: center; gap: 0.5rem; }
.chatlog__poll-answer-count { color: {{poll-muted}}; font-size: 0.75rem; }
.chatlog__poll-answer-percentage { color: {{poll-percentage}}; font-size: 0.875rem; font-weight: 600; }
.chatlog__poll-answer-selected {
    display: inline-flex;
    width: 1rem;
    height: 1rem;
    align-items: center;
    justify-content: center;
    border-radius: 50%;
    background-color: {{poll-badge}};
    color: {{poll-badge-text}};
    font-size: 0.7rem;
}
.chatlog__poll-accessible-label {
    position: absolute;
    width: 1px;
    height: 1px;
    margin: -1px;
    padding: 0;
    border: 0;
    overflow: hidden;
    clip: rect(0 0 0 0);
    white-space: nowrap;
}
.chatlog__poll-footer { margin-top: 0.75rem; color: {{poll-muted}}; font-size: 0.75rem; }
.chatlog__poll-footer-item + .chatlog__poll-footer-item::before { content: "•"; margin: 0 0.35rem; }
.chatlog__poll-result {
    display: flex;
    max-width: 25rem;
    margin-top: 0.3rem;
    padding: 0.75rem;
    align-items: center;
    justify-content: space-between;
    gap: 0.75rem;
    border: 1px solid {{poll-result-border}};
    border-radius: 8px;
    background-color: {{poll-background}};
}
.chatlog__poll-result-answer { display: flex; min-width: 0; align-items: center; gap: 0.75rem; }
.chatlog__poll-result-emoji-container {
    display: flex;
    flex-shrink: 0;
    width: 2.5rem;
    height: 2.5rem;
    align-items: center;
    justify-content: center;
    border-radius: 8px;
    background-color: {{poll-result-tile}};
}
.chatlog__poll-result-emoji { width: 1.5rem; height: 1.5rem; }
.chatlog__poll-result-answer-info { min-width: 0; }
.chatlog__poll-result-answer-text { color: {{heading}}; font-size: 0.875rem; font-weight: 600; }
.chatlog__poll-result-winner {
    display: inline-flex;
    width: 1rem;
    height: 1rem;
    margin-left: 0.35rem;
    align-items: center;
    justify-content: center;
    border-radius: 50%;
    background-color: #23a559;
    color: #ffffff;
    font-size: 0.7rem;
}
.chatlog__poll-result-answer-details { color: {{poll-muted}}; font-size: 0.75rem; }
.chatlog__poll-result-button {
    flex-shrink: 0;
    padding: 0.35rem 0.75rem;
    border-radius: 3px;
    background-color: {{poll-button}};
    color: {{poll-button-text}};
    font-size: 0.875rem;
    font-weight: 500;
}
.chatlog__poll-result-button:hover { text-decoration: none; }

/* Emoji */
.chatlog__emoji { width: 1.375em; height: 1.375em; margin: 0 0.06em; vertical-align: -0.4em; }
.chatlog__emoji--small { width: 1rem; height: 1rem; }
.chatlog__emoji--large { width: 3rem; height: 3rem; }

/* Markdown */
.chatlog__markdown { max-width: 100%; line-height: 1.3; overflow-wrap: break-word; }
.chatlog__markdown h1 { margin: 1rem 0 0.5rem; color: {{heading}}; font-size: 1.5rem; line-height: 1.375; }
.chatlog__markdown h2 { margin: 1rem 0 0.5rem; color: {{heading}}; font-size: 1.25rem; line-height: 1.375; }
.chatlog__markdown h3 { margin: 1rem 0 0.5rem; color: {{heading}}; font-size: 1rem; line-height: 1.375; }
.chatlog__markdown h1:first-child, .chatlog__markdown h2:first-child, .chatlog__markdown h3:first-child { margin-top: 0.5rem; }
.chatlog__markdown ul { margin: 0.25rem 0 0.25rem 1rem; padding: 0; }
.chatlog__markdown-preserve { white-space: pre-wrap; }
.chatlog__markdown-spoiler { padding: 0 2px; border-radius: 3px; background-color: {{subtle-background}}; }
.chatlog__markdown-spoiler--hidden { cursor: pointer; background-color: {{spoiler-hidden}}; color: transparent; }
.chatlog__markdown-spoiler--hidden:hover { background-color: {{spoiler-hidden-hover}}; }
.chatlog__markdown-spoiler--hidden::selection { color: transparent; }
.chatlog__markdown-spoiler--hidden * { color: transparent; }
.chatlog__markdown-spoiler--hidden *::selection { color: transparent; }
.chatlog__markdown-quote { display: flex; margin: 0.05rem 0; }
.chatlog__markdown-quote-border { flex-shrink: 0; width: 4px; margin-right: 0.5rem; border-radius: 4px; background-color: {{connector}}; }
.chatlog__markdown-quote-content { min-width: 0; }
.chatlog__markdown-pre { background-color: {{surface}}; font-family: "Consolas", "Courier New", Courier, monospace; }
.chatlog__markdown-pre--multiline {
    display: block;
    margin-top: 0.25rem;
    padding: 0.5rem;
    border: 2px solid {{code-border}};
    border-radius: 5px;
    color: {{muted-text}};
    white-space: pre-wrap;
}
.chatlog__markdown-pre--multiline.hljs { background-color: inherit; color: inherit; }
.chatlog__markdown-pre--inline { display: inline-block; padding: 2px; border-radius: 3px; font-size: 0.85rem; white-space: pre-wrap; }
.chatlog__markdown-mention {
    padding: 0 2px;
    border-radius: 3px;
    background-color: {{mention-background}};
    color: {{mention-text}};
    font-weight: 500;
}
.chatlog__markdown-mention:hover { background-color: #5865f2; color: #ffffff; }
.chatlog__markdown-timestamp { padding: 0 2px; border-radius: 3px; background-color: {{subtle-background}}; }

/* Postamble */
.postamble { padding: 1.25rem; border-top: 1px solid {{log-line}}; }
.postamble__entry { color: {{strong-text}}; }
)CSS";

// kSheet with every {{name}} replaced by the theme's value.
std::string themedSheet(bool dark) {
  // Starting out with the faces keeps them outside the replacement: the loop below reads the
  // template alone, so text from fontFaces is not searched for braces.
  std::string out = fontFaces();
  // Tied to the literal's layout: if the CSS were moved up to start right after the opening
  // parenthesis, this would cut the slash off the first CSS comment and spoil it. Since rest is a
  // view into kSheet, shortening it copies nothing.
  std::string_view rest = kSheet.substr(1);  // without the raw string's first line feed
  // Invariant: out holds the finished text for everything before rest, and rest holds what is
  // still to be read. Each round moves one piece of plain CSS and one value, then shortens rest
  // past the mark, so the loop ends. Suppose rest begins with "a { color: {{link}};
  // text-decoration". Then open is 11, close is 17 and the name is the 4 characters from 13; the
  // dark sheet gains "a { color: #00aff4", and rest goes on at "; text-decoration".
  for (size_t open = rest.find("{{"); open != std::string_view::npos; open = rest.find("{{")) {
    out += rest.substr(0, open);
    // Searching from open ignores a "}}" that stands earlier, such as the closing braces of nested
    // rules. If a mark is not closed and no later "}}" exists, close is npos and the length below
    // is huge, which substr cuts to the end of the sheet. That long name matches no entry, so the
    // function throws before close + 2 is computed.
    size_t close = rest.find("}}", open);
    // Offsets are relative to rest, not to kSheet. The first 2 steps over the opening braces, and
    // the second takes them out of the length again.
    std::string_view name = rest.substr(open + 2, close - open - 2);
    bool found = false;
    for (const ThemeValue& value : kThemeValues) {
      if (value.name != name) continue;
      // The value goes to out and not back into rest, so it is not searched for marks: a table
      // text cannot refer to another entry by {{name}}.
      out += dark ? value.dark : value.light;
      found = true;
      break;
    }
    // Stops at the first name without an entry instead of leaving braces in the page, where a
    // browser would drop the broken declaration and the mistake would show merely as a missing
    // colour. The exception text does not say which name it was; the local variable name holds it.
    // Both themes read the same template, so a bad mark fails for either.
    if (!found) throw std::logic_error("style sheet names an unknown theme value");
    // Steps over the closing braces. The position is at most the size of rest, so a mark at the
    // very end leaves an empty view and does not throw.
    rest = rest.substr(close + 2);
  }
  // Adds what follows the last mark, here the end of the final postamble rule; without it that
  // rule would stay unclosed.
  out += rest;
  return out;
}

}  // namespace

// The first call builds both sheets, whichever theme it asks for, and later calls just choose. The
// view points into a static string, so it stays valid until statics are destroyed at process exit,
// and the caller has nothing to free. If building throws, the exception reaches the caller and the
// string counts as not yet built; the next call tries again and fails the same way, because
// template and table are constants.
std::string_view htmlStyleSheet(bool dark) {
  // The language runs a local static's initialiser once even when several threads arrive together:
  // the others wait until it is done. Both strings are const, so reading them afterwards needs no
  // lock.
  static const std::string darkSheet = themedSheet(true);
  static const std::string lightSheet = themedSheet(false);
  // Both arms are const std::string objects, so the expression is the chosen static itself and the
  // view refers to it. An arm of another type, such as a string literal, would make the result a
  // temporary string and leave the returned view dangling.
  return dark ? darkSheet : lightSheet;
}

}  // namespace quillbox::formats
