// Messages of the main shapes that the HTML markup tests render, each with fragments its markup
// must hold; shared by the message tests and by the style sheet coverage check of the document
// tests.
#pragma once

#include <string>
#include <vector>

#include "formats/formats_test_support.h"
#include "formats/html_message.h"

namespace quillbox::formats::testing {

// ICU writes a narrow no-break space before AM and PM in en-US times.
#define HTML_NNBSP "\u202F"

// A message by alice (id 7, "Alice") at 2024-01-01 15:04:05 UTC with `fields` (JSON members
// without braces) added or replacing the defaults.
inline json::object htmlMessage(std::string_view fields, std::string_view id = "1001") {
  // These defaults are part of what the cases expect, so changing one breaks fragments elsewhere.
  // The null avatar leads to the fallback picture embed/avatars/0.png in the "plain" case, and the
  // discriminator "0" gives the title "alice" with no tag after it. The time 15:04:05 appears as
  // 3:04 PM in headers and is also the start from which the call notification's length is
  // measured. The empty content lets a case such as "edited without content" leave that member
  // out. The text is parsed anew on each call, so no case sees another's changes.
  json::object message =
      record(R"~({"type":0,"content":"","timestamp":"2024-01-01T15:04:05.000+00:00",
      "author":{"id":"7","username":"alice","global_name":"Alice","discriminator":"0","avatar":null},
      "attachments":[],"embeds":[],"mentions":[],"pinned":false})~");
  // The id is set before the fields are merged, so an "id" member in `fields` would win over this
  // argument. The id ends up in the container's element id, in data-message-id and in the link of
  // the timestamp. The expected fragments spell out 1001, so the cases have to be rendered with
  // the default id; pass another one when several messages go into one page and their anchors must
  // differ.
  message["id"] = id;
  // With no fields the message keeps its defaults and nothing is parsed. Wrapping an empty text
  // would give "{}", which adds no member either, so this only saves work.
  if (!fields.empty()) {
    // The braces are added here, so `fields` has to be a bare member list such as "type":7 with
    // commas between the members and none at the end. Line breaks between members are fine, as
    // JSON ignores them. withCdn gets the whole text before it is parsed, so it works on the text
    // and not on JSON values. The copy into a std::string is needed because + does not join a
    // string literal with a string_view.
    for (auto& [key, value] : record(withCdn("{" + std::string(fields) + "}"))) {
      // The merge is shallow: a member replaces the default of the same name as a whole, and a new
      // name is added. The "author" of the bot case, for example, has no global_name, and "Alice"
      // does not show through from the default author. A case that changes one detail of the
      // author must therefore give every author member it relies on. Objects such as "member" or
      // "poll", which have no default, simply appear in the message.
      message[key] = value;
    }
  }
  return message;
}

// The markup of `messages` rendered in order with one render state.
inline std::string renderHtml(const std::vector<json::object>& messages,
                              const ExportContext& context) {
  // The state lives for one call. It carries what one message leaves behind for the next, so
  // messages that should affect each other, for instance through grouping, must be passed in the
  // same vector. Rendering them in two calls starts from a fresh state each time and may give
  // different markup. It also keeps separate cases independent of the order in which a test runs
  // them.
  RenderState state;
  std::string out;
  // The order of the vector is the order of the markup, and each message is rendered with the
  // state as the previous one left it. Both `state` and `out` are passed on through the loop, and
  // the text is added at the end of `out`, so earlier markup stays in place. An empty vector gives
  // an empty string.
  for (const json::object& message : messages) appendHtmlMessage(message, context, state, out);
  // The result is just what the calls above appended, with no page, head or style sheet around it.
  // Compare it by searching for fragments and not as a complete document.
  return out;
}

// One row of the tables below. A test turns `fields` into a message with htmlMessage, renders it
// with renderHtml and looks for each fragment. The rows are written as aggregates without member
// names, so the order of the members here must match the order in both tables. Since a search only
// proves that text is present, a case shows absence by letting a fragment span the gap: the
// sticker "Odd" of format type 9 must give a div that closes right after its title, with no
// picture inside.
struct HtmlCase {
  // Describes the case for a reader of a failed test and has no effect on the message. The pointer
  // does not own its text. Both tables use string literals, which last for the whole program, so
  // copies of a case stay valid; a pointer into a temporary std::string would dangle once the
  // table is returned.
  const char* name;
  // Owned text and not a pointer, because some system cases join it at run time from a literal and
  // a local string that is gone when the table is returned.
  std::string fields;                  // see htmlMessage
  std::vector<std::string> fragments;  // each must appear in the markup
};

// Builds a new table on each call, so a caller may change its copy. The expected texts also depend
// on the ExportContext used for rendering. Times such as "1/1/24, 3:04 PM" need the en-US locale
// and UTC, and the server avatar path holds guild 81, which the fields of that case do not
// mention, so it has to come from the context. New markup classes should get a case here, because
// the style sheet coverage check reads the same table.
inline std::vector<HtmlCase> htmlMessageCases() {
  // Numbers behind some fragments: 1536 bytes are 1.5 KB at 1024 per KB, while 1000 stays in
  // bytes. Colour 3447003 is 0x3498DB, hence rgba(52, 152, 219, 1). Tag "42" is padded to #0042.
  // Votes of 3 and 1 make 4, so the fills are 75.00% and 25.00%. The long reply keeps 79 digits
  // and the euro sign, 80 characters, and "tail" becomes "..."; that sign takes three bytes in
  // UTF-8, so a cut after 80 bytes would split it. The embed author's ftp address gives a name
  // without a link.
  return {
      {"plain",
       R"~("content":"Hello **there**")~",
       {R"~(<div class="chatlog__message-group">)~",
        R"~(<div id="chatlog__message-container-1001" class="chatlog__message-container" data-message-id="1001"><div class="chatlog__message">)~",
        R"~(<div class="chatlog__message-aside"><img class="chatlog__avatar" src="{CDN}/embed/avatars/0.png" alt="Avatar" loading="lazy"></div>)~",
        R"~(<div class="chatlog__header"><span class="chatlog__author" title="alice">Alice</span><span class="chatlog__timestamp" title="1/1/24, 3:04)~" HTML_NNBSP
        R"~(PM"><a href="#chatlog__message-container-1001">1/1/24, 3:04)~" HTML_NNBSP
        R"~(PM</a></span></div>)~",
        R"~(<div class="chatlog__content chatlog__markdown"><span class="chatlog__markdown-preserve">Hello <strong>there</strong></span></div>)~"}},
      {"server avatar, member nick, legacy tag and bot",
       R"~("author":{"id":"8","username":"robo","discriminator":"42","avatar":"a_1b","bot":true},
          "member":{"nick":"Robo <Nick>","avatar":"ff"})~",
       {R"~(src="{CDN}/guilds/81/users/8/avatars/ff.png?size=512")~",
        R"~(<span class="chatlog__author" title="robo#0042">Robo &lt;Nick&gt;</span><span class="chatlog__author-tag">BOT</span>)~"}},
      {"pinned",
       R"~("content":"x","pinned":true)~",
       {R"~(class="chatlog__message-container chatlog__message-container--pinned" data-message-id="1001")~"}},
      {"edited without content",
       R"~("edited_timestamp":"2024-01-01T15:10:00.000+00:00")~",
       {R"~(<div class="chatlog__content chatlog__markdown"><span class="chatlog__edited-timestamp" title="1/1/24, 3:10)~" HTML_NNBSP
        R"~(PM">(edited)</span></div>)~"}},
      {"reply to a message",
       R"~("type":19,"message_reference":{"message_id":"900"},
          "referenced_message":{"id":"900","content":"see *this*","edited_timestamp":"2024-01-01T10:00:00+00:00",
            "author":{"id":"9","username":"bob","avatar":"abc"}})~",
       {R"~(<div class="chatlog__message-aside"><div class="chatlog__reply-symbol"></div><img class="chatlog__avatar")~",
        R"~(<div class="chatlog__reply"><img class="chatlog__reply-avatar" src="{CDN}/avatars/9/abc.png?size=512" alt="Avatar" loading="lazy"><div class="chatlog__reply-author" title="bob">bob</div>)~",
        R"~(<div class="chatlog__reply-content"><span class="chatlog__reply-link" onclick="scrollToMessage(event, '900')">see <em>this</em></span><span class="chatlog__reply-edited-timestamp" title="1/1/24, 10:00)~" HTML_NNBSP
        R"~(AM">(edited)</span></div></div><div class="chatlog__header">)~"}},
      {"reply with a long preview and one to an attachment",
       R"~("type":19,"message_reference":{"message_id":"900"},
          "referenced_message":{"id":"900","content":"0123456789012345678901234567890123456789012345678901234567890123456789012345678€tail","author":{"id":"9","username":"bob"}})~",
       {R"~(>0123456789012345678901234567890123456789012345678901234567890123456789012345678€...</span>)~"}},
      {"reply to a deleted message",
       R"~("type":19,"message_reference":{"message_id":"900"})~",
       {R"~(<div class="chatlog__reply"><div class="chatlog__reply-unknown">Original message was deleted or could not be loaded.</div></div>)~"}},
      {"slash command",
       R"~("type":20,"interaction":{"id":"5","name":"ping","user":{"id":"9","username":"bob","global_name":"Bobby"}})~",
       {R"~(<div class="chatlog__reply-symbol"></div>)~",
        R"~(<div class="chatlog__reply-author" title="Bobby">Bobby</div><div class="chatlog__reply-content">used /ping</div>)~"}},
      {"attachments by kind",
       R"~("attachments":[
          {"id":"1","filename":"photo.png","size":1536,"url":"https://files/photo.png","description":"A cat"},
          {"id":"2","filename":"SPOILER_clip.mp4","size":2048,"url":"https://files/clip.mp4"},
          {"id":"3","filename":"song.mp3","size":10,"url":"https://files/song.mp3"},
          {"id":"4","filename":"notes.txt","size":1000,"url":"https://files/notes.txt"}])~",
       {R"~(<div class="chatlog__attachment"><a href="https://files/photo.png"><img class="chatlog__attachment-media" src="https://files/photo.png" alt="A cat" title="Image: photo.png (1.5 KB)" loading="lazy"></a></div>)~",
        R"~(<div class="chatlog__attachment chatlog__attachment--hidden" onclick="showSpoiler(event, this)"><div class="chatlog__attachment-spoiler-caption">SPOILER</div><video class="chatlog__attachment-media" controls><source src="https://files/clip.mp4" alt="Video attachment" title="Video: SPOILER_clip.mp4 (2 KB)"></video></div>)~",
        R"~(<audio class="chatlog__attachment-media" controls><source src="https://files/song.mp3" alt="Audio attachment" title="Audio: song.mp3 (10 bytes)"></audio>)~",
        R"~(<div class="chatlog__attachment-generic"><svg class="chatlog__attachment-generic-icon"><use href="#attachment-icon"/></svg><div class="chatlog__attachment-generic-name"><a href="https://files/notes.txt">notes.txt</a></div><div class="chatlog__attachment-generic-size">1000 bytes</div></div>)~"}},
      {"forwarded message",
       R"~("message_reference":{"type":1,"message_id":"5"},"message_snapshots":[{"message":{
          "content":"**not** markdown","timestamp":"2023-12-31T09:00:00+00:00","edited_timestamp":"2023-12-31T09:30:00+00:00",
          "attachments":[{"id":"1","filename":"a.png","size":1,"url":"https://files/a.png"}]}}])~",
       {R"~(<div class="chatlog__forwarded"><div class="chatlog__forwarded-header"><svg class="chatlog__forwarded-icon"><use href="#forward-icon"></use></svg><em>Forwarded</em></div>)~",
        R"~(<div class="chatlog__forwarded-content chatlog__markdown"><span class="chatlog__markdown-preserve">**not** markdown</span></div>)~",
        R"~(<div class="chatlog__forwarded-attachments"><a href="https://files/a.png"><img class="chatlog__forwarded-attachment" src="https://files/a.png")~",
        R"~(<div class="chatlog__forwarded-timestamp"><span title="12/31/23, 9:00)~" HTML_NNBSP
        R"~(AM">Originally sent: 12/31/23, 9:00)~" HTML_NNBSP
        R"~(AM</span><span title="12/31/23, 9:30)~" HTML_NNBSP
        R"~(AM"> (edited)</span></div></div>)~"}},
      {"special and generic embeds",
       R"~("embeds":[
          {"type":"link","url":"https://open.spotify.com/track/abc123?si=x"},
          {"type":"video","url":"https://www.youtube.com/watch?v=dQw4w9WgXcQ","title":"Song",
           "author":{"name":"Channel","url":"https://www.youtube.com/c/x"},
           "thumbnail":{"url":"https://i.ytimg.com/vi/dQw4w9WgXcQ/hq.jpg","proxy_url":"https://proxy/yt.jpg"}},
          {"type":"image","url":"https://pics/a.png","thumbnail":{"url":"https://pics/a.png","proxy_url":"https://proxy/a.png"}},
          {"type":"video","url":"https://clips/v.mp4","video":{"url":"https://clips/v.mp4","width":640,"height":360}},
          {"type":"gifv","url":"https://tenor/x","video":{"url":"https://tenor/x.mp4","proxy_url":"https://proxy/x.mp4"}}])~",
       {R"~(<div class="chatlog__embed"><div class="chatlog__embed-spotify-container"><iframe class="chatlog__embed-spotify" src="https://open.spotify.com/embed/track/abc123" width="400" height="80" allowtransparency="true" allow="encrypted-media"></iframe></div></div>)~",
        R"~(<div class="chatlog__embed"><div class="chatlog__embed-color-pill chatlog__embed-color-pill--default"></div><div class="chatlog__embed-content-container"><div class="chatlog__embed-content"><div class="chatlog__embed-text"><div class="chatlog__embed-author-container"><a class="chatlog__embed-author-link" href="https://www.youtube.com/c/x"><div class="chatlog__embed-author">Channel</div></a></div><div class="chatlog__embed-title"><a class="chatlog__embed-title-link" href="https://www.youtube.com/watch?v=dQw4w9WgXcQ"><div class="chatlog__markdown chatlog__markdown-preserve">Song</div></a></div><div class="chatlog__embed-youtube-container"><a href="https://www.youtube.com/watch?v=dQw4w9WgXcQ"><img class="chatlog__embed-youtube-thumbnail" src="https://proxy/yt.jpg" alt="YouTube video thumbnail" loading="lazy" onerror="this.style.visibility='hidden'" data-canonical-url="https://i.ytimg.com/vi/dQw4w9WgXcQ/hq.jpg"></a></div></div></div></div></div>)~",
        R"~(<div class="chatlog__embed"><a href="https://proxy/a.png"><img class="chatlog__embed-generic-image" src="https://proxy/a.png" alt="Embedded image" loading="lazy" data-canonical-url="https://pics/a.png"></a></div>)~",
        R"~(<div class="chatlog__embed"><video class="chatlog__embed-generic-video" width="640" height="360" controls data-canonical-url="https://clips/v.mp4"><source src="https://clips/v.mp4" alt="Embedded video"></video></div>)~",
        R"~(<div class="chatlog__embed"><video class="chatlog__embed-generic-gifv" width="" height="" loop onmouseover="this.play()" onmouseout="this.pause()" data-canonical-url="https://tenor/x.mp4"><source src="https://proxy/x.mp4" alt="Embedded gifv"></video></div>)~"}},
      {"rich embed with every block",
       R"~("embeds":[{"type":"rich","url":"https://site/page","title":"T & *t*","description":"a & b","color":3447003,
          "timestamp":"2024-01-01T12:00:00+00:00",
          "author":{"name":"Author","url":"ftp://nope","icon_url":"https://icons/a.png","proxy_icon_url":"https://proxy/a.png"},
          "fields":[{"name":"N","value":"V","inline":true},{"name":"M","value":"W"}],
          "thumbnail":{"url":"https://thumbs/t.png"},
          "image":{"url":"https://imgs/i.png","proxy_url":"https://proxy/i.png"},
          "footer":{"text":"Foot","icon_url":"https://icons/f.png"}}])~",
       {R"~(<div class="chatlog__embed"><div class="chatlog__embed-color-pill" style="background-color: rgba(52, 152, 219, 1)"></div>)~",
        R"~(<div class="chatlog__embed-author-container"><img class="chatlog__embed-author-icon" src="https://proxy/a.png" alt="Author icon" loading="lazy" onerror="this.style.visibility='hidden'" data-canonical-url="https://icons/a.png"><div class="chatlog__embed-author">Author</div></div>)~",
        R"~(<div class="chatlog__embed-title"><a class="chatlog__embed-title-link" href="https://site/page"><div class="chatlog__markdown chatlog__markdown-preserve">T &amp; <em>t</em></div></a></div>)~", R"~(<div class="chatlog__embed-description"><div class="chatlog__markdown chatlog__markdown-preserve">a &amp; b</div></div>)~", R"~(<div class="chatlog__embed-fields"><div class="chatlog__embed-field chatlog__embed-field--inline"><div class="chatlog__embed-field-name"><div class="chatlog__markdown chatlog__markdown-preserve">N</div></div><div class="chatlog__embed-field-value"><div class="chatlog__markdown chatlog__markdown-preserve">V</div></div></div><div class="chatlog__embed-field ">)~",
        R"~(</div></div><div class="chatlog__embed-thumbnail-container"><a class="chatlog__embed-thumbnail-link" href="https://thumbs/t.png"><img class="chatlog__embed-thumbnail" src="https://thumbs/t.png" alt="Thumbnail" loading="lazy" data-canonical-url="https://thumbs/t.png"></a></div></div>)~",
        R"~(<div class="chatlog__embed-images chatlog__embed-images--single"><div class="chatlog__embed-image-container"><a class="chatlog__embed-image-link" href="https://proxy/i.png"><img class="chatlog__embed-image" src="https://proxy/i.png" alt="Image" loading="lazy" data-canonical-url="https://imgs/i.png"></a></div></div>)~",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the footer text and its no-break space
        R"~(<div class="chatlog__embed-footer"><img class="chatlog__embed-footer-icon" src="https://icons/f.png" alt="Footer icon" loading="lazy" data-canonical-url="https://icons/f.png"><span class="chatlog__embed-footer-text">Foot • 1/1/24, 12:00)~" HTML_NNBSP
        R"~(PM</span></div></div></div>)~"}},
      {"two Twitter embeds of one post",
       R"~("embeds":[{"type":"rich","url":"https://twitter.com/a/status/1","description":"post","image":{"url":"https://img/1.png"}},
                    {"type":"rich","url":"https://twitter.com/a/status/1","image":{"url":"https://img/2.png"}}])~",
       {R"~(<div class="chatlog__embed-images "><div class="chatlog__embed-image-container"><a class="chatlog__embed-image-link" href="https://img/1.png">)~",
        R"~(href="https://img/2.png")~"}},
      {"stickers",
       R"~("sticker_items":[{"id":"11","name":"Wave","format_type":1},{"id":"12","name":"Dance","format_type":3},
                           {"id":"13","name":"Odd","format_type":9}])~",
       {R"~(<div class="chatlog__sticker" title="Wave"><img class="chatlog__sticker--media" src="{CDN}/stickers/11.png" alt="Sticker"></div>)~",
        R"~(<div class="chatlog__sticker" title="Dance"><div class="chatlog__sticker--media" data-source="{CDN}/stickers/12.json"></div></div>)~",
        R"~(<div class="chatlog__sticker" title="Odd"></div>)~"}},
      {"reactions",
       R"~("reactions":[{"emoji":{"id":null,"name":"👍"},"count":2},{"emoji":{"id":"55","name":"pepe","animated":true},"count":1234}])~",
       {R"~(<div class="chatlog__reactions"><div class="chatlog__reaction" title="thumbsup"><img class="chatlog__emoji chatlog__emoji--small" alt="👍" src="https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/1f44d.svg" loading="lazy"><span class="chatlog__reaction-count">2</span></div>)~",
        R"~(<div class="chatlog__reaction" title="pepe"><img class="chatlog__emoji chatlog__emoji--small" alt="pepe" src="{CDN}/emojis/55.gif" loading="lazy"><span class="chatlog__reaction-count">1234</span></div></div>)~"}},
      {"buttons",
       R"~("components":[{"type":1,"components":[{"type":2,"style":1,"label":"Go"},{"type":2,"style":2,"label":"Maybe","emoji":{"name":"🔥"}},
                                                {"type":2,"style":5,"label":"Site","emoji":{"id":"66","name":"site"}},{"type":3}]},
                        {"type":4}])~",
       {R"~(<div class="chatlog__components"><div class="chatlog__component-button chatlog__component-button--primary">Go</div><div class="chatlog__component-button chatlog__component-button--secondary"><img src="https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/1f525.svg" alt="🔥" />Maybe</div><div class="chatlog__component-button chatlog__component-button--link"><img src="{CDN}/emojis/66.png" alt="site" />Site</div></div>)~"}},
      {"components without buttons",
       R"~("components":[{"type":1,"components":[{"type":3}]}])~",
       {R"~(<div class="chatlog__components"></div>)~"}},
      {"invites",
       R"~("invites":[{"code":"abc","guild":{"id":"81","name":"Guild","iconUrl":"https://icons/g.png"},"channel":{"id":"1","name":"lobby","isDirect":false,"iconUrl":""}},
                     {"code":"dm","guild":{"id":"0","name":"","iconUrl":""},"channel":{"id":"2","name":"","isDirect":true,"iconUrl":"https://icons/c.png"}}])~",
       {R"~(<div class="chatlog__embed"><div class="chatlog__embed-invite-container"><div class="chatlog__embed-invite-title">Invite to join a server</div><div class="chatlog__embed-invite"><div class="chatlog__embed-invite-guild-icon-container"><img class="chatlog__embed-invite-guild-icon" src="https://icons/g.png" alt="Guild icon" loading="lazy"></div><div class="chatlog__embed-invite-info"><div class="chatlog__embed-invite-guild-name"><a href="https://discord.gg/@abc">Guild</a></div><div class="chatlog__embed-invite-channel-name"><svg class="chatlog__embed-invite-channel-icon"><use href="#channel-icon"></use></svg><span> lobby</span></div></div></div></div></div>)~",
        R"~(Invite to join a group DM</div><div class="chatlog__embed-invite"><div class="chatlog__embed-invite-guild-icon-container"><img class="chatlog__embed-invite-guild-icon" src="https://icons/c.png")~",
        R"~(<a href="https://discord.gg/@dm">Unknown</a>)~", R"~(<span> Unknown Channel</span>)~"}},
      {"finalised poll",
       R"~("poll":{"question":{"text":"Best?"},"answers":[{"answer_id":1,"poll_media":{"text":"Tea","emoji":{"name":"🍵"}}},{"answer_id":2,"poll_media":{"text":"Coffee"}}],
          "results":{"is_finalized":true,"answer_counts":[{"id":1,"count":3,"me_voted":true},{"id":2,"count":1,"me_voted":false}]}})~",
       {R"~(<div class="chatlog__poll"><div class="chatlog__poll-question">Best?</div><div class="chatlog__poll-answers">)~",
        R"~(<div class="chatlog__poll-answer chatlog__poll-answer--winning" style="--poll-answer-fill: 75.00%"><div class="chatlog__poll-answer-content"><img class="chatlog__poll-answer-emoji" src="https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/1f375.svg" alt="🍵" title="🍵" loading="lazy"><span class="chatlog__poll-answer-text">Tea</span></div><div class="chatlog__poll-answer-details"><span class="chatlog__poll-answer-count">3 votes</span><span class="chatlog__poll-answer-percentage">75%</span><span class="chatlog__poll-answer-selected" title="Selected"><span aria-hidden="true">✓</span><span class="chatlog__poll-accessible-label">Selected</span></span></div></div>)~", R"~(<div class="chatlog__poll-answer" style="--poll-answer-fill: 25.00%"><div class="chatlog__poll-answer-content"><span class="chatlog__poll-answer-text">Coffee</span></div><div class="chatlog__poll-answer-details"><span class="chatlog__poll-answer-count">1 vote</span><span class="chatlog__poll-answer-percentage">25%</span></div></div></div>)~",
        R"~(<div class="chatlog__poll-footer"><span class="chatlog__poll-footer-item">4 votes</span><span class="chatlog__poll-footer-item">Poll closed</span></div></div>)~"}},
      {"open poll",
       R"~("poll":{"question":{"text":"When?"},"allow_multiselect":true,"expiry":"2024-01-02T15:04:05+00:00","answers":[{"answer_id":1,"poll_media":{"text":"Now"}}],
          "results":{"is_finalized":false,"answer_counts":[{"id":1,"count":1,"me_voted":true}]}})~",
       {R"~(<div class="chatlog__poll-answer chatlog__poll-answer--selected" style="--poll-answer-fill: 100.00%">)~",
        R"~(<div class="chatlog__poll-footer"><span class="chatlog__poll-footer-item">1 vote</span><span class="chatlog__poll-footer-item">Multiple answers allowed</span><span class="chatlog__poll-footer-item">Ends <time datetime="2024-01-02T15:04:05+00:00" title="1/2/24, 3:04)~" HTML_NNBSP
        R"~(PM">1/2/24, 3:04)~" HTML_NNBSP R"~(PM</time></span></div>)~"}},
      // Counts that would overflow the total, or are negative, give shares between 0 and 100 %.
      {"poll with counts out of range",
       R"~("poll":{"question":{"text":"Q"},"answers":[{"answer_id":1,"poll_media":{"text":"A"}},{"answer_id":2,"poll_media":{"text":"B"}},{"answer_id":3,"poll_media":{"text":"C"}}],
          "results":{"is_finalized":false,"answer_counts":[{"id":1,"count":9223372036854775807},{"id":2,"count":5},{"id":3,"count":-7}]}})~",
       {R"~(<div class="chatlog__poll-answer" style="--poll-answer-fill: 100.00%">)~",
        R"~(<div class="chatlog__poll-answer" style="--poll-answer-fill: 0.00%"><div class="chatlog__poll-answer-content"><span class="chatlog__poll-answer-text">C</span>)~"}},
      {"markdown content with a spoiler, a quote and code",
       "\"content\":\"||hidden|| <@7> `x`\\n> quoted\\n```py\\nprint(1)\\n```\\n# Head\"",
       {R"~(chatlog__markdown-spoiler chatlog__markdown-spoiler--hidden)~",
        R"~(chatlog__markdown-mention)~", R"~(chatlog__markdown-pre--inline)~",
        R"~(chatlog__markdown-quote-border)~", R"~(chatlog__markdown-pre--multiline)~"}},
      {"jumbo and inline emoji",
       R"~("content":"😀 <t:0:d>")~",
       {R"~(class="chatlog__emoji )~", R"~(class="chatlog__markdown-timestamp")~"}},
  };
}

// System notifications: one per sentence form.
inline std::vector<HtmlCase> htmlSystemCases() {
  // The mentioned user shared by the "added" and "removed" cases. The text starts with its own
  // member and has no leading comma, so the literal before it must end with one, as in "type":1,
  // followed by this. It is a std::string because + cannot join two literals. Bob's id 9 differs
  // from the author's id 7, and that decides the sentence for type 2: a mention of 9 reads
  // "removed Bob from the group", a mention of 7, the author, reads "left the group". His
  // discriminator "0" appears as bob#0000 in the link's title.
  const std::string bob =
      R"~("mentions":[{"id":"9","username":"bob","global_name":"Bob","discriminator":"0"}])~";
  // The call runs from the default 15:04:05 to 15:05:35, which is 90 seconds or 1.5 minutes, and
  // is shown as 2 minutes; without an end it is 0 minutes. The poll result gives its winner 3 of 4
  // votes, hence 75%. In the last case the question is only blanks and counts as missing, so the
  // sentence has no link, and without a victor the card says "Poll closed" with "1 vote". Type 1
  // without a mention falls back to a fixed sentence, and type 8 shows the message's content, with
  // its angle brackets escaped.
  return {
      {"added",
       R"~("type":1,)~" + bob,
       {R"~(<div class="chatlog__message-aside"><svg class="chatlog__system-notification-icon"><use href="#join-icon"></use></svg></div><div class="chatlog__message-primary"><span class="chatlog__system-notification-author" title="alice" data-user-id="7">Alice</span><span> </span><span class="chatlog__system-notification-content"><span>added </span><a class="chatlog__system-notification-link" title="bob#0000">Bob</a><span> to the group.</span></span><span class="chatlog__system-notification-timestamp" title="1/1/24, 3:04)~" HTML_NNBSP
        R"~(PM"><a href="#chatlog__message-container-1001">1/1/24, 3:04)~" HTML_NNBSP
        R"~(PM</a></span></div>)~"}},
      {"left",
       R"~("type":2,"mentions":[{"id":"7","username":"alice"}])~",
       {R"~(#leave-icon)~",
        R"~(<span class="chatlog__system-notification-content"><span>left the group.</span></span>)~"}},
      {"removed",
       R"~("type":2,)~" + bob,
       {R"~(<span>removed </span><a class="chatlog__system-notification-link" title="bob#0000">Bob</a><span> from the group.</span>)~"}},
      {"call of 90 seconds",
       R"~("type":3,"call":{"ended_timestamp":"2024-01-01T15:05:35.000+00:00"})~",
       {R"~(#call-icon)~", R"~(<span>started a call that lasted 2 minutes</span>)~"}},
      {"call without an end",
       R"~("type":3,"call":{})~",
       {R"~(<span>started a call that lasted 0 minutes</span>)~"}},
      {"channel name",
       R"~("type":4,"content":"new <name>")~",
       {R"~(#pencil-icon)~",
        R"~(<span>changed the channel name: </span><span class="chatlog__system-notification-link">new &lt;name&gt;</span>)~"}},
      {"channel icon", R"~("type":5)~", {R"~(<span>changed the channel icon.</span>)~"}},
      {"pin",
       R"~("type":6,"message_reference":{"message_id":"900"})~",
       {R"~(#pin-icon)~",
        R"~(<span>pinned </span><a class="chatlog__system-notification-link" href="#chatlog__message-container-900">a message</a><span> to this channel.</span>)~"}},
      {"join", R"~("type":7)~", {R"~(#join-icon)~", R"~(<span>joined the server.</span>)~"}},
      {"thread", R"~("type":18)~", {R"~(#thread-icon)~", R"~(<span>started a thread.</span>)~"}},
      {"added without a subject",
       R"~("type":1)~",
       {R"~(<span class="chatlog__system-notification-content">Added a recipient.</span>)~"}},
      {"other type",
       R"~("type":8,"content":"boosted <b>")~",
       {R"~(<span class="chatlog__system-notification-content">boosted &lt;b&gt;</span>)~"}},
      {"poll result",
       R"~("type":46,"message_reference":{"message_id":"900"},"embeds":[{"type":"poll_result","fields":[
          {"name":"poll_question_text","value":"Best?"},{"name":"total_votes","value":"4"},{"name":"victor_answer_votes","value":"3"},
          {"name":"victor_answer_id","value":"1"},{"name":"victor_answer_text","value":"Tea"},{"name":"victor_answer_emoji_name","value":"🍵"}]}])~",
       {R"~(#poll-icon)~",
        R"~(data-user-id="7">Alice</span><span class="chatlog__system-notification-content"><span>'s poll </span><a class="chatlog__system-notification-link" href="#chatlog__message-container-900">Best?</a><span> has closed.</span></span>)~", R"~(</a></span><div class="chatlog__poll-result"><div class="chatlog__poll-result-answer"><div class="chatlog__poll-result-emoji-container"><img class="chatlog__poll-result-emoji" alt="🍵" title="🍵" src="https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/1f375.svg" loading="lazy"></div><div class="chatlog__poll-result-answer-info"><div class="chatlog__poll-result-answer-text">Tea<span class="chatlog__poll-result-winner" title="Winning answer"><span aria-hidden="true">✓</span><span class="chatlog__poll-accessible-label">Winning answer</span></span></div><div class="chatlog__poll-result-answer-details"><span>Winning answer</span><span aria-hidden="true"> • </span><span>75%</span></div></div></div><a class="chatlog__poll-result-button" href="#chatlog__message-container-900">View Poll</a></div></div>)~"}},
      {"poll result without a winner or a question",
       R"~("type":46,"embeds":[{"type":"poll_result","fields":[{"name":"poll_question_text","value":"  "},{"name":"total_votes","value":"1"}]}])~",
       {R"~(<span class="chatlog__system-notification-content"><span>'s poll has closed.</span></span>)~",
        R"~(<div class="chatlog__poll-result-answer-text">Poll closed</div><div class="chatlog__poll-result-answer-details"><span>1 vote</span></div>)~"}},
  };
}

}  // namespace quillbox::formats::testing
