/*
 * Builds the messages, authors, roles and file contents of made-up channels on demand, storing
 * none of the messages. The constructor fixes the options, a seed from the channel id and
 * ready-made JSON for the authors; after that the methods only read them. A message index gives
 * the id and time by arithmetic, and hashes of seed and index decide everything else, so a page
 * can start anywhere and the same index gives the same message again. Rendering, reaction lookup
 * and file contents each derive their answer afresh, so formulas used in two places must stay in
 * step.
 */
#include "tests/fake-service/synthetic_messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "tests/fake-service/service_text.h"

namespace quillbox::fake {
namespace {

// Picked by hash modulo the table size, so adding or removing an entry changes the text of
// messages in existing channels. The entries hold raw quotes, "<", "&" and non-ASCII text; they
// become valid JSON only through appendJsonString.
constexpr std::string_view kSentences[] = {
    "Did anyone get a chance to look at the release notes?",
    "I think the build is broken on main again.",
    "Pushed a fix, should be green in a few minutes.",
    "Lunch in ten?",
    "That makes sense, thanks for explaining.",
    "Can we move the meeting to Thursday?",
    "The new dashboard looks great.",
    "I'll write it up after standup.",
    "Has anyone seen this error before?",
    "Works on my machine, as usual.",
    "We should probably add a test for that.",
    "Reminder: the office is closed on Monday.",
    "Here's the link I mentioned earlier.",
    "Honestly I prefer the old layout.",
    "Agreed, let's ship it.",
    "Who's on call this week?",
    "The migration finished overnight without problems.",
    "I'm seeing about 200 ms extra latency since yesterday.",
    "Good morning everyone!",
    "brb, coffee",
    "Nice catch.",
    "Let me know if you need a review.",
    "Does this need a changelog entry?",
    "The docs are out of date on this point.",
    "Is it just me or is the VPN slow today?",
    "Thanks, that fixed it!",
    "I'll take a look after lunch.",
    "We hit the rate limit again during the import.",
    "Can someone double-check my math here?",
    "Happy Friday!",
    "The benchmark numbers are in the sheet.",
    "Please don't force-push to the shared branch.",
    "Still waiting on the design review.",
    "That's a known issue, there's a ticket for it.",
    "I'm out tomorrow, back on Wednesday.",
    "Could you share the logs from that run?",
    "Wow, that's a lot faster than before.",
    "Let's discuss in the thread.",
    "Très bien, merci à tous !",
    "今日もよろしくお願いします。",
    "Das klingt gut, danke!",
    "Typo in the last commit message, oops.",
    "Welcome to the team!",
    "50% of the tests are flaky <- that's not great & needs fixing",
};
constexpr std::string_view kEmphasis[] = {"important", "really",      "not",
                                          "tomorrow",  "all of them", "before Friday"};
constexpr std::string_view kCode[] = {"npm install", "git rebase -i HEAD~3", "std::move",
                                      "make -j8",    "SELECT * FROM users;", "null",
                                      "--verbose",   "kubectl get pods"};
// Each block carries its own fences. The message builder puts a newline before it, so that the
// opening fence starts a line.
constexpr std::string_view kCodeBlocks[] = {
    "```cpp\nfor (auto& item : items) {\n  process(item);\n}\n```",
    "```py\ndef greet(name):\n    return f\"Hello, {name}!\"\n```",
    "```\nError: connection reset by peer\n    at Socket.onread (net.js:622)\n```",
    "```json\n{\"retry\": 3, \"timeout_ms\": 2500}\n```",
};
constexpr std::string_view kEmoji[] = {"😀", "👍", "🎉", "🔥", "❤️", "😂", "🚀", "👀", "✅", "🙏"};

struct CustomEmoji {
  std::string_view name;
  uint64_t id;
  bool animated;
};
constexpr CustomEmoji kCustomEmoji[] = {
    {"partyblob", 1187654321098765401ull, false},
    {"thonk", 1187654321098765402ull, false},
    {"catjam", 1187654321098765403ull, true},
};

// The constructor refers to these roles by position: entry 2 goes to every author, entries 0 and 1
// to some. Reordering the table changes who holds what.
struct SyntheticRole {
  uint64_t id;
  std::string_view name;
  int color;
  int position;
};
constexpr SyntheticRole kRoles[] = {
    {1100000000000000001ull, "Moderator", 0xE67E22, 3},
    {1100000000000000002ull, "Developer", 0x3498DB, 2},
    {1100000000000000003ull, "Regular", 0, 1},
};

struct MadeUpAuthor {
  std::string_view username;
  std::string_view globalName;  // "" for none
  bool bot;
};
// The position matters: the constructor treats some indices specially (avatar, nickname, extra
// role) and derives ids from them, and in a direct conversation only the first two entries speak.
constexpr MadeUpAuthor kAuthors[] = {
    {"ada", "Ada Lovelace", false},
    {"grace.h", "Grace", false},
    {"linus", "Linus", false},
    {"margaret", "Margaret H.", false},
    {"ken", "Ken", false},
    {"dennis_r", "Dennis", false},
    {"barbara", "Barbara L.", false},
    {"alan.t", "Alan", false},
    {"radia", "Radia P.", false},
    {"bjarne", "Bjarne", false},
    {"frances", "Frances A.", false},
    {"edsger", "Edsger", false},
    {"katherine", "Katherine J.", false},
    {"tim.bl", "Tim", false},
    {"hedy", "Hedy 🎬", false},
    {"annie", "Annie E.", false},
    {"john.mc", "John", false},
    {"sophie_w", "Sophie", false},
    {"yukihiro", "まつもと", false},
    {"buildbot", "", true},
};

// Table for the reflected CRC-32 that PNG uses, one entry per byte value. The function-local
// static is built on first use, and the language makes that initialisation happen once even with
// concurrent callers.
const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

uint32_t crc32(std::string_view data) {
  uint32_t c = 0xffffffffu;
  for (unsigned char b : data) c = crcTable()[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// Most significant byte first, as PNG lengths and checksums and the zlib trailer require;
// 0x01020304 is written as 01 02 03 04.
void putU32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

// Writes length, type, data and CRC. The length counts the data alone, while the CRC covers type
// and data, which is why the two are joined before hashing.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
  putU32(out, static_cast<uint32_t>(data.size()));
  std::string body(type);
  body += data;
  out += body;
  putU32(out, crc32(body));
}

// Side of the square synthetic PNG of `id`, and its file size (stored deflate, one block).
int pngSide(uint64_t id) {
  // Gives 24 to 40 pixels. The upper end keeps the pixel data at 40 * 121 = 4840 bytes, well below
  // the 65535 that one stored deflate block can hold.
  return 24 + static_cast<int>(mix64(id) % 17);
}
// Must equal the length of what makePng returns, since messages announce this size without
// building the image. Of the 68 fixed bytes, 8 are the signature, 25 the IHDR chunk, 12 the IDAT
// framing, 11 the zlib wrapping and 12 the IEND chunk. A row takes one filter byte and three per
// pixel, so side 24 gives 68 + 24 * 73 = 1820.
int64_t pngSize(int side) {
  return 68 + static_cast<int64_t>(side) * (1 + 3 * side);
}

// Draws gradients in red and green and a pattern of 8-pixel squares in blue, with base colours
// taken from a hash of the id. The pixels are stored uncompressed, which makes the file size
// depend on the side alone and lets pngSize predict it.
std::string makePng(uint64_t id) {
  const int side = pngSide(id);
  const uint64_t h = mix64(id ^ 0x5eed);
  std::string raw;
  raw.reserve(static_cast<size_t>(side) * (1 + 3 * static_cast<size_t>(side)));
  for (int y = 0; y < side; ++y) {
    // Each PNG row starts with its filter type; 0 means the bytes are unfiltered.
    raw += '\0';
    for (int x = 0; x < side; ++x) {
      // The narrowing cast keeps the low 8 bits, so the gradients wrap around past 255.
      raw += static_cast<char>((h & 0xff) + x * 5);
      raw += static_cast<char>(((h >> 8) & 0xff) + y * 5);
      raw += static_cast<char>(((h >> 16) & 0xff) ^ (((x / 8 + y / 8) & 1) ? 0x60 : 0));
    }
  }
  std::string zlib = "\x78\x01";
  zlib += '\x01';  // final stored block
  // A stored block gives its length low byte first, then the complement of that length. For side
  // 24 the length is 1752 = 0x06D8, written as D8 06 27 F9. The masks drop the extra bits that
  // integer promotion adds to ~len.
  const uint16_t len = static_cast<uint16_t>(raw.size());
  zlib += static_cast<char>(len & 0xff);
  zlib += static_cast<char>(len >> 8);
  zlib += static_cast<char>(~len & 0xff);
  zlib += static_cast<char>((~len >> 8) & 0xff);
  zlib += raw;
  // Adler-32 over the uncompressed bytes, which ends a zlib stream. Unlike the block length above,
  // it is stored high byte first.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  putU32(zlib, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  putU32(ihdr, static_cast<uint32_t>(side));
  putU32(ihdr, static_cast<uint32_t>(side));
  // The explicit length is needed because the literal contains zero bytes; without it the string
  // would stop after the second byte and IHDR would be too short.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  putChunk(png, "IHDR", ihdr);
  putChunk(png, "IDAT", zlib);
  putChunk(png, "IEND", "");
  return png;
}

// Takes what follows the last dot: "Report.PDF" gives "pdf", while a name without a dot or ending
// in one gives an empty string. The cast to unsigned char matters because std::tolower is
// undefined for negative values.
std::string lowerExtension(std::string_view name) {
  size_t dot = name.rfind('.');
  std::string ext(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

bool isImageExtension(const std::string& ext) {
  return ext == "png" || ext == "gif" || ext == "webp" || ext == "jpg" || ext == "jpeg";
}

// Between 1024 and 4095 bytes. Used both for the size a message announces and for the content
// produced, so the two agree for files that are not images.
int64_t plainFileSize(uint64_t id) {
  return 1024 + static_cast<int64_t>(mix64(id) % 3072);
}

// Writes exactly `digits` lower-case digits, padded with zeros and dropping higher ones: 0x1f with
// 4 digits gives "001f".
void appendHex(std::string& out, uint64_t value, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = digits - 1; i >= 0; --i) out += kHex[(value >> (i * 4)) & 15];
}

// Ids go out as JSON strings because they exceed the 53 bits that many JSON readers keep exactly
// in a number.
void appendIdString(std::string& out, uint64_t id) {
  out += '"';
  appendU64(out, id);
  out += '"';
}

// The signed-URL query of the service's CDN links.
void appendCdnQuery(std::string& out, uint64_t id, int64_t ms) {
  out += "?ex=";
  // Expiry and issue time are seconds in hex, 14 days apart, counted from the given time and not
  // from the clock, so a link stays the same between requests. For ms = 1420070400000 the query
  // starts "?ex=54b70300&is=54a48e00".
  appendHex(out, static_cast<uint64_t>(ms / 1000 + 14 * 86400), 8);
  out += "&is=";
  appendHex(out, static_cast<uint64_t>(ms / 1000), 8);
  out += "&hm=";
  // Four hashes of 16 digits make a 64-digit value that depends only on the id.
  for (int k = 0; k < 4; ++k) appendHex(out, mix64(id + static_cast<uint64_t>(k)), 16);
  out += '&';
}

// Message ids from idAt use bits 0 to 11 and 22 upwards, leaving these two free. Setting one gives
// an attachment or thumbnail an id that differs from every message id of the channel yet carries
// the same timestamp.
constexpr uint64_t kAttachmentBit = 1ull << 21;
constexpr uint64_t kThumbnailBit = 1ull << 20;

}  // namespace

// Returns the objects separated by commas but without the surrounding brackets, so a caller can
// place them in an array next to other roles.
std::string syntheticRolesJsonItems() {
  std::string out;
  for (const SyntheticRole& role : kRoles) {
    if (!out.empty()) out += ',';
    out += "{\"id\":";
    appendIdString(out, role.id);
    out += ",\"name\":";
    appendJsonString(out, role.name);
    out += ",\"color\":";
    appendI64(out, role.color);
    out += ",\"position\":";
    appendI64(out, role.position);
    out += ",\"hoist\":false,\"managed\":false,\"mentionable\":true,\"permissions\":\"0\"}";
  }
  return out;
}

bool isSyntheticEmojiId(uint64_t id) {
  return std::any_of(std::begin(kCustomEmoji), std::end(kCustomEmoji),
                     [&](const CustomEmoji& e) { return e.id == id; });
}

// Every image extension yields image/png, even "jpg" or "gif", because syntheticFileBytes produces
// a PNG for all of them.
std::string syntheticContentType(std::string_view name) {
  const std::string ext = lowerExtension(name);
  if (isImageExtension(ext)) return "image/png";
  if (ext == "txt" || ext == "log") return "text/plain; charset=utf-8";
  if (ext == "pdf") return "application/pdf";
  return "application/octet-stream";
}

// Depends only on id and extension, so repeated downloads are identical. For a file that a message
// announces, the length matches the "size" given there, provided the same id and kind of name are
// passed.
std::string syntheticFileBytes(uint64_t id, std::string_view name) {
  const std::string ext = lowerExtension(name);
  if (isImageExtension(ext)) return makePng(id);
  const size_t size = static_cast<size_t>(plainFileSize(id));
  std::string out;
  out.reserve(size + 80);
  if (ext == "txt" || ext == "log") {
    for (uint64_t line = 0; out.size() < size; ++line) {
      out += "2024-01-01 00:";
      out += static_cast<char>('0' + line / 600 % 6);
      out += static_cast<char>('0' + line / 60 % 10);
      out += ':';
      out += static_cast<char>('0' + line % 60 / 10);
      out += static_cast<char>('0' + line % 10);
      out += " INFO worker ";
      appendHex(out, mix64(id + line), 8);
      out += " finished step ";
      appendU64(out, line);
      out += '\n';
    }
  } else {
    // Only the header looks like a PDF; what follows is pseudo-random filler, eight bytes per
    // hash.
    if (ext == "pdf") out += "%PDF-1.4\n";
    for (uint64_t k = 0; out.size() < size; ++k) {
      uint64_t v = mix64(id ^ (k * 0x9E3779B97F4A7C15ull));
      for (int b = 0; b < 8 && out.size() < size; ++b) out += static_cast<char>(v >> (b * 8));
    }
  }
  out.resize(size);
  return out;
}

// Everything decided about one message before it is written. appendMessage and reactionUsers both
// work from it, which keeps a message and the lookup of its reactions consistent.
struct SyntheticSource::Plan {
  uint64_t id = 0;
  int64_t ms = 0;
  // Independent hashes of the message: h1 selects the text, h2 rolls the chance of each feature,
  // h3 mostly fills in the details of those features. Separate bit ranges are used so that choices
  // do not simply follow one another.
  uint64_t h1 = 0, h2 = 0, h3 = 0;
  size_t author = 0;
  std::string content;
  std::vector<size_t> mentions;  // author indices
  std::vector<size_t> roles;     // indices into kRoles
  bool attachment = false;
  int embed = 0;  // 0 none, 1 rich, 2 link
  bool reactions = false;
  // Index of the message answered, always lower than this one's; -1 when it is no reply.
  int64_t replyTo = -1;
  bool edited = false;
  bool pinned = false;
};

SyntheticSource::SyntheticSource(SyntheticChannel options) : options_(std::move(options)) {
  // The clamps protect idAt and the searches: a step of at least 1 ms makes ids strictly
  // increasing, a start before the service's epoch would turn negative and wrap when made
  // unsigned, and a negative count becomes an empty channel.
  if (options_.stepMs < 1) options_.stepMs = 1;
  if (options_.startMs < kServiceEpochMs) options_.startMs = kServiceEpochMs;
  if (options_.count < 0) options_.count = 0;
  // Ties all content to the channel id, so a channel looks the same in every run.
  seed_ = hashText(options_.channelId);
  if (!options_.guildId.empty()) {
    // Kept with its leading comma so it can be appended as it is; it stays empty for a direct
    // conversation, which has no guild.
    guildField_ = ",\"guild_id\":";
    appendJsonString(guildField_, options_.guildId);
  }

  // Builds the member object without its "user" part, which memberRecord adds. Author 0, 7 or 14
  // also gets the first role and other multiples of 3 the second, so author 6 holds "Regular" and
  // "Developer". Joining dates advance one day per author.
  auto memberJson = [&](size_t k, std::string_view nick) {
    std::string m = "{\"nick\":";
    if (nick.empty()) {
      m += "null";
    } else {
      appendJsonString(m, nick);
    }
    m += ",\"roles\":[";
    appendIdString(m, kRoles[2].id);
    if (k % 7 == 0) {
      m += ',';
      appendIdString(m, kRoles[0].id);
    } else if (k % 3 == 0) {
      m += ',';
      appendIdString(m, kRoles[1].id);
    }
    m += "],\"joined_at\":\"";
    appendIsoTimestamp(m, 1588334400000 + static_cast<int64_t>(k) * 86400000);
    m += "\",\"avatar\":null,\"deaf\":false,\"mute\":false,\"flags\":0,\"pending\":false}";
    return m;
  };

  if (options_.authors.empty()) {
    for (size_t k = 0; k < std::size(kAuthors); ++k) {
      const MadeUpAuthor& person = kAuthors[k];
      Author a;
      // Creation times lie 13 days apart, and k + 1 in the low bits makes the ids differ there
      // too.
      a.id = std::to_string(snowflakeFromMs(1456790400000 + static_cast<int64_t>(k) * 1123200000) +
                            k + 1);
      // Author 7 keeps an empty avatar, written as null, and author 3 gets the "a_" prefix that
      // marks an animated one, so both cases occur in the data.
      if (k != 7) {
        a.avatar = k == 3 ? "a_" : "";
        appendHex(a.avatar, mix64(k + 7), 16);
        appendHex(a.avatar, mix64(k + 99), 16);
        if (k == 3) a.avatar.resize(34);
      }
      a.json = "{\"id\":";
      appendJsonString(a.json, a.id);
      a.json += ",\"username\":";
      appendJsonString(a.json, person.username);
      a.json += ",\"global_name\":";
      if (person.globalName.empty()) {
        a.json += "null";
      } else {
        appendJsonString(a.json, person.globalName);
      }
      a.json += person.bot ? ",\"discriminator\":\"4821\"" : ",\"discriminator\":\"0\"";
      a.json += ",\"avatar\":";
      if (a.avatar.empty()) {
        a.json += "null";
      } else {
        appendJsonString(a.json, a.avatar);
      }
      if (person.bot) a.json += ",\"bot\":true";
      a.json += ",\"public_flags\":0}";
      std::string nick;
      // Authors 1, 6, 11 and 16 get a nickname that differs from their global name; the others
      // have null.
      if (k % 5 == 1) nick = std::string(person.globalName) + " ✨";
      a.memberJson = memberJson(k, nick);
      authors_.push_back(std::move(a));
    }
  } else {
    for (size_t k = 0; k < options_.authors.size(); ++k) {
      const json::object& user = options_.authors[k];
      Author a;
      // A missing or non-string id or avatar leaves the field empty, while the supplied object
      // itself is passed on unchanged. An empty avatar makes hasAvatar answer false.
      if (auto it = user.find("id"); it != user.end() && it->value().is_string())
        a.id = std::string(it->value().get_string());
      if (auto it = user.find("avatar"); it != user.end() && it->value().is_string())
        a.avatar = std::string(it->value().get_string());
      a.json = json::serialize(user);
      a.memberJson = memberJson(k, "");
      authors_.push_back(std::move(a));
    }
  }
}

// Never zero, since the constructor falls back to the built-in authors when none are supplied; the
// remainders taken by this value rely on that. With a single supplied author a direct conversation
// has just that one.
size_t SyntheticSource::authorCount() const {
  // A direct conversation has two people talking.
  return options_.guildId.empty() ? std::min<size_t>(2, authors_.size()) : authors_.size();
}

// The time fills the bits from 22 up and the index the low 12. Those low bits repeat after 4096
// messages, but the time has grown by then, so ids still rise with the index. With a start 1000 ms
// after the epoch and a step of 500, index 2 gives (2000 << 22) | 2 = 8388608002.
uint64_t SyntheticSource::idAt(int64_t index) const {
  return snowflakeFromMs(options_.startMs + index * options_.stepMs) |
         static_cast<uint64_t>(index & 0xFFF);
}

// Binary search for the first index whose id is greater than `id`, or the message count if there
// is none. `id` need not belong to a message. It differs from firstNotBefore only when the id
// exists: for the id of message 5 this gives 6, the other 5.
int64_t SyntheticSource::firstAfter(uint64_t id) const {
  int64_t lo = 0, hi = options_.count;
  while (lo < hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if (idAt(mid) > id) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

int64_t SyntheticSource::firstNotBefore(uint64_t id) const {
  int64_t lo = 0, hi = options_.count;
  while (lo < hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if (idAt(mid) >= id) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// Requires an exact match, so an attachment or thumbnail id, which has an extra bit set, finds
// nothing.
std::optional<int64_t> SyntheticSource::indexOf(uint64_t id) const {
  int64_t index = firstNotBefore(id);
  if (index < options_.count && idAt(index) == id) return index;
  return std::nullopt;
}

// Decides message i from the seed and i alone, without looking at other messages. Expects an index
// within the channel. Changing any shift, modulus or threshold here alters existing channels.
SyntheticSource::Plan SyntheticSource::plan(int64_t i) const {
  Plan p;
  const uint64_t base = seed_ ^ (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull);
  p.h1 = mix64(base);
  p.h2 = mix64(base + 1);
  p.h3 = mix64(base + 2);
  p.id = idAt(i);
  p.ms = options_.startMs + i * options_.stepMs;
  // Consecutive pairs share an author, so that runs of messages by one person occur.
  p.author = mix64(seed_ ^ static_cast<uint64_t>(i >> 1)) % authorCount();
  p.attachment = p.h2 % 100 < 10;
  // Rolls 0 to 2 give a rich embed, 3 and 4 a link embed, the remaining 95 none.
  const uint64_t embedRoll = (p.h2 >> 8) % 100;
  p.embed = embedRoll < 3 ? 1 : embedRoll < 5 ? 2 : 0;
  p.reactions = (p.h2 >> 16) % 100 < 10;
  p.edited = (p.h2 >> 32) % 100 < 3;
  p.pinned = (p.h2 >> 40) % 1000 < 5;
  // The first message has nothing to answer. The others reach back at most 25 messages and never
  // below index 0: for i = 10 and a shifted hash of 27, 27 % 10 = 7 and the target is 10 - 1 - 7 =
  // 2.
  if (i > 0 && (p.h2 >> 24) % 100 < 10) {
    p.replyTo =
        i - 1 -
        static_cast<int64_t>((p.h3 >> 40) % static_cast<uint64_t>(std::min<int64_t>(i, 25)));
  }

  const size_t n = authorCount();
  auto sentence = [&](uint64_t h) { return kSentences[h % std::size(kSentences)]; };
  const std::string_view s1 = sentence(p.h1 >> 8), s2 = sentence(p.h1 >> 16),
                         s3 = sentence(p.h1 >> 24);
  std::string& c = p.content;
  // Appends the mention to the text each time but lists the author once, so naming the same person
  // twice still gives a single entry in "mentions".
  auto mention = [&](size_t who) {
    c += "<@";
    c += authors_[who].id;
    c += "> ";
    if (std::find(p.mentions.begin(), p.mentions.end(), who) == p.mentions.end())
      p.mentions.push_back(who);
  };
  // One roll from 0 to 99 selects the form of the text, each branch taking the range up to its
  // limit: a roll of 45 falls in 44 to 50 and gives inline code.
  const uint64_t roll = p.h1 % 100;
  if (p.attachment && (p.h3 >> 20) % 10 < 3) {
    // an attachment alone, without text
  } else if (roll < 30) {
    c = s1;
    if ((p.h1 >> 32) & 1) {
      c += ' ';
      c += s2;
    }
  } else if (roll < 37) {
    c = "**Heads up:** ";
    c += s1;
  } else if (roll < 44) {
    c = s1;
    c += " *";
    c += kEmphasis[(p.h1 >> 32) % std::size(kEmphasis)];
    c += '*';
  } else if (roll < 51) {
    c = "Try `";
    c += kCode[(p.h1 >> 32) % std::size(kCode)];
    c += "` first. ";
    c += s1;
  } else if (roll < 56) {
    c = s1;
    c += '\n';
    c += kCodeBlocks[(p.h1 >> 32) % std::size(kCodeBlocks)];
  } else if (roll < 64) {
    mention((p.h1 >> 32) % n);
    c += s1;
  } else if (roll < 68) {
    c = "See <#";
    c += options_.channelId;
    c += "> for details. ";
    c += s1;
  } else if (roll < 72) {
    // A direct conversation has no roles to mention, so it mentions two authors, possibly the same
    // one twice.
    if (options_.guildId.empty()) {
      mention((p.h1 >> 32) % n);
      mention((p.h1 >> 40) % n);
    } else {
      size_t role = (p.h1 >> 32) % std::size(kRoles);
      c = "<@&";
      appendU64(c, kRoles[role].id);
      c += "> ";
      p.roles.push_back(role);
    }
    c += s1;
  } else if (roll < 79) {
    c = s1;
    c += ' ';
    c += kEmoji[(p.h1 >> 32) % std::size(kEmoji)];
  } else if (roll < 84) {
    const CustomEmoji& e = kCustomEmoji[(p.h1 >> 32) % std::size(kCustomEmoji)];
    c = s1;
    c += e.animated ? " <a:" : " <:";
    c += e.name;
    c += ':';
    appendU64(c, e.id);
    c += '>';
  } else if (roll < 90) {
    c = s1;
    c += " https://outside.test/docs/";
    appendU64(c, (p.h1 >> 32) % 500);
    c += "#usage";
  } else if (roll < 97) {
    c = s1;
    c += '\n';
    c += s2;
    c += '\n';
    c += s3;
  } else {
    for (int k = 0; k < 6; ++k) {
      if (k) c += ' ';
      c += sentence(p.h1 >> (8 * k + 1));
    }
  }
  // The link uses the same id % 100000 as the embed that appendMessage writes, so text and embed
  // point to one article. It is added even when the text was left empty.
  if (p.embed == 2) {
    if (!c.empty()) c += ' ';
    c += "https://outside.test/articles/";
    appendU64(c, p.id % 100000);
  }
  return p;
}

// Appends one message as a JSON object. The index must lie within the channel, as it is not
// checked here.
void SyntheticSource::appendMessage(std::string& out, int64_t index, bool withReference) const {
  const Plan p = plan(index);
  const std::string& cid = options_.channelId;
  out += "{\"type\":";
  // 19 is the service's message type for a reply, 0 that of an ordinary message.
  out += p.replyTo >= 0 ? "19" : "0";
  out += ",\"content\":";
  appendJsonString(out, p.content);
  out += ",\"mentions\":[";
  for (size_t k = 0; k < p.mentions.size(); ++k) {
    if (k) out += ',';
    out += authors_[p.mentions[k]].json;
  }
  out += "],\"mention_roles\":[";
  for (size_t k = 0; k < p.roles.size(); ++k) {
    if (k) out += ',';
    appendIdString(out, kRoles[p.roles[k]].id);
  }
  out += "],\"attachments\":[";
  if (p.attachment) {
    // Name, size, dimensions and links all derive from this id, not the message's. Of 20 kinds, 0
    // to 11 are images, 12 to 16 logs and the rest reports; kind 14 gives a "log-" name ending in
    // ".txt".
    const uint64_t aid = p.id | kAttachmentBit;
    const uint64_t kind = (p.h3 >> 8) % 20;
    std::string name = kind < 8    ? "image-"
                       : kind < 12 ? "screenshot_"
                       : kind < 17 ? "log-"
                                   : "report-";
    appendU64(name, aid % 100000);
    name += kind < 12 ? ".png" : kind < 17 ? ".txt" : ".pdf";
    const bool image = kind < 12;
    const int side = pngSide(aid);
    out += "{\"id\":";
    appendIdString(out, aid);
    out += ",\"filename\":";
    appendJsonString(out, name);
    out += ",\"size\":";
    appendI64(out, image ? pngSize(side) : plainFileSize(aid));
    // Both links share path and query and differ only in host. The name goes in without
    // percent-encoding because it is built from letters, digits, "-", "_" and "." alone.
    for (std::string_view host : {"\"url\":\"https://cdn.discordapp.com/attachments/",
                                  "\"proxy_url\":\"https://media.discordapp.net/attachments/"}) {
      out += ',';
      out += host;
      out += cid;
      out += '/';
      appendU64(out, aid);
      out += '/';
      out += name;
      appendCdnQuery(out, aid, p.ms);
      out += '"';
    }
    out += ",\"content_type\":";
    appendJsonString(out, syntheticContentType(name));
    if (image) {
      out += ",\"width\":";
      appendI64(out, side);
      out += ",\"height\":";
      appendI64(out, side);
    }
    out += '}';
  }
  out += "],\"embeds\":[";
  if (p.embed) {
    // The thumbnail has its own id, so a message can hold an attachment and an embed with
    // different pictures. Both embed forms leave their object open for the thumbnail, whose last
    // two braces close it.
    const uint64_t tid = p.id | kThumbnailBit;
    const int side = pngSide(tid);
    if (p.embed == 1) {
      out += "{\"type\":\"rich\",\"title\":\"Build #";
      appendU64(out, p.id % 10000);
      out += " passed\",\"description\":\"All ";
      appendU64(out, 20 + p.h3 % 200);
      out += " checks passed on **main**.\",\"url\":\"https://outside.test/builds/";
      appendU64(out, p.id % 10000);
      out += "\",\"color\":3066993,\"timestamp\":\"";
      appendIsoTimestamp(out, p.ms);
      out += "\",\"footer\":{\"text\":\"CI\"},\"fields\":[{\"name\":\"Duration\",\"value\":\"";
      appendU64(out, 1 + p.h3 % 9);
      out += "m 12s\",\"inline\":true},{\"name\":\"Branch\",\"value\":\"main\",\"inline\":true}]";
    } else {
      out += "{\"type\":\"link\",\"title\":\"Article ";
      appendU64(out, p.id % 100000);
      out += " · outside.test\",\"description\":\"A short summary of the linked page.\",";
      out += "\"url\":\"https://outside.test/articles/";
      appendU64(out, p.id % 100000);
      out += '"';
    }
    out += ",\"thumbnail\":{\"url\":\"https://cdn.discordapp.com/attachments/";
    out += cid;
    out += '/';
    appendU64(out, tid);
    out += "/thumbnail.png\",\"proxy_url\":\"https://media.discordapp.net/attachments/";
    out += cid;
    out += '/';
    appendU64(out, tid);
    out += "/thumbnail.png\",\"width\":";
    appendI64(out, side);
    out += ",\"height\":";
    appendI64(out, side);
    out += "}}";
  }
  out += "],\"timestamp\":\"";
  appendIsoTimestamp(out, p.ms);
  out += "\",\"edited_timestamp\":";
  if (p.edited) {
    out += '"';
    appendIsoTimestamp(out, p.ms + 90000);
    out += '"';
  } else {
    out += "null";
  }
  out += ",\"flags\":0,\"components\":[],\"id\":";
  appendIdString(out, p.id);
  out += ",\"channel_id\":";
  appendJsonString(out, cid);
  out += ",\"author\":";
  out += authors_[p.author].json;
  out += p.pinned ? ",\"pinned\":true" : ",\"pinned\":false";
  out += ",\"mention_everyone\":false,\"tts\":false";
  if (p.reactions) {
    out += ",\"reactions\":[";
    const size_t n = authorCount();
    // One or two reactions, first a Unicode emoji, then a custom one. The number, the emoji and
    // the count are computed again in reactionUsers with the same expressions; a change to one
    // must be made in both.
    const int reactionCount = 1 + static_cast<int>(p.h3 % 2);
    for (int r = 0; r < reactionCount; ++r) {
      if (r) out += ',';
      out += "{\"emoji\":{\"id\":";
      if (r == 0) {
        out += "null,\"name\":";
        appendJsonString(out, kEmoji[(p.h3 >> 4) % std::size(kEmoji)]);
      } else {
        const CustomEmoji& e = kCustomEmoji[(p.h3 >> 8) % std::size(kCustomEmoji)];
        appendIdString(out, e.id);
        out += ",\"name\":";
        appendJsonString(out, e.name);
        if (e.animated) out += ",\"animated\":true";
      }
      // Limited by the number of authors, so that enough different people exist to have reacted: 1
      // to 5 in general, 1 or 2 between two people.
      const uint64_t count = 1 + (p.h3 >> (12 + 4 * r)) % std::min<size_t>(5, n);
      out += "},\"count\":";
      appendU64(out, count);
      out += ",\"count_details\":{\"burst\":0,\"normal\":";
      appendU64(out, count);
      out += "},\"burst_colors\":[],\"me_burst\":false,\"burst_count\":0,\"me\":false}";
    }
    out += ']';
  }
  if (p.replyTo >= 0) {
    out += ",\"message_reference\":{\"type\":0,\"channel_id\":";
    appendJsonString(out, cid);
    out += guildField_;
    out += ",\"message_id\":";
    appendIdString(out, idAt(p.replyTo));
    out += '}';
    // The quoted message is written without its own quoted message, which stops the recursion
    // after one level even in a chain of replies. It still names what it answers in
    // "message_reference".
    if (withReference) {
      out += ",\"referenced_message\":";
      appendMessage(out, p.replyTo, false);
    }
  }
  out += '}';
}

// Writes the messages of the half-open range [from, to), newest first, with bounds cut to the
// channel. A range of -3 to 2 gives messages 1 and 0; an empty range gives "[]".
void SyntheticSource::appendPage(std::string& out, int64_t from, int64_t to) const {
  from = std::max<int64_t>(from, 0);
  to = std::min(to, options_.count);
  out += '[';
  for (int64_t i = to - 1; i >= from; --i) {
    if (i != to - 1) out += ',';
    appendMessage(out, i, true);
  }
  out += ']';
}

std::string SyntheticSource::channelRecord() const {
  std::string out = "{\"id\":";
  appendJsonString(out, options_.channelId);
  out += ",\"last_message_id\":";
  if (options_.count > 0) {
    appendIdString(out, idAt(options_.count - 1));
  } else {
    out += "null";
  }
  // Without a guild the record is a direct conversation (type 1) whose recipient is the first
  // author; otherwise it is a guild text channel (type 0).
  if (options_.guildId.empty()) {
    out += ",\"type\":1,\"flags\":0,\"recipients\":[";
    out += authors_.empty() ? "" : authors_[0].json;
    out += "]}";
  } else {
    out += ",\"type\":0";
    out += guildField_;
    out += ",\"name\":";
    appendJsonString(out, "synthetic-" + options_.channelId);
    out += ",\"position\":0,\"parent_id\":null,\"topic\":";
    appendJsonString(out, "A synthetic channel of " + std::to_string(options_.count) + " messages");
    out += ",\"nsfw\":false,\"rate_limit_per_user\":0,\"flags\":0,\"permission_overwrites\":[]}";
  }
  return out;
}

// Looks through all authors, whether or not they have written anything. A direct conversation has
// no members, so it gives none, as does an unknown user.
std::optional<std::string> SyntheticSource::memberRecord(std::string_view userId) const {
  if (options_.guildId.empty()) return std::nullopt;
  for (const Author& a : authors_) {
    if (a.id != userId) continue;
    std::string out = "{\"user\":";
    out += a.json;
    out += ',';
    // Copies from position 1 to skip the opening brace, which joins the member fields to the
    // object begun with "user".
    out.append(a.memberJson, 1);
    return out;
  }
  return std::nullopt;
}

bool SyntheticSource::hasAvatar(std::string_view userId) const {
  return std::any_of(authors_.begin(), authors_.end(),
                     [&](const Author& a) { return a.id == userId && !a.avatar.empty(); });
}

// Writes to `out` only when the result is Found, so a caller can still send an error for the other
// two. The message is searched by its id and its plan made again, since no reactions are stored.
SyntheticSource::ReactionLookup SyntheticSource::reactionUsers(uint64_t messageId,
                                                               std::string_view emoji, int limit,
                                                               std::string& out) const {
  std::optional<int64_t> index = indexOf(messageId);
  if (!index) return ReactionLookup::UnknownMessage;
  const Plan p = plan(*index);
  if (!p.reactions) return ReactionLookup::UnknownEmoji;
  const size_t n = authorCount();
  const int reactionCount = 1 + static_cast<int>(p.h3 % 2);
  for (int r = 0; r < reactionCount; ++r) {
    std::string key;
    if (r == 0) {
      key = kEmoji[(p.h3 >> 4) % std::size(kEmoji)];
    } else {
      const CustomEmoji& e = kCustomEmoji[(p.h3 >> 8) % std::size(kCustomEmoji)];
      // Custom emoji are compared in the form name:id, such as "thonk:1187654321098765402", and
      // Unicode emoji as the plain characters, so `emoji` must already be percent-decoded.
      key = std::string(e.name) + ":" + std::to_string(e.id);
    }
    if (key != emoji) continue;
    const uint64_t count = 1 + (p.h3 >> (12 + 4 * r)) % std::min<size_t>(5, n);
    out += '[';
    // A limit below the count shortens the list, and a limit of 0 or less gives "[]", still
    // reported as Found.
    for (uint64_t k = 0; k < count && static_cast<int64_t>(k) < limit; ++k) {
      if (k) out += ',';
      // Takes consecutive authors from a start that shifts with message and reaction. As the count
      // never exceeds n, nobody appears twice: index 7, the second reaction and a count of 3 among
      // 20 authors give authors 10, 11 and 12.
      out += authors_[(static_cast<uint64_t>(*index) + static_cast<uint64_t>(r) * 3 + k) % n].json;
    }
    out += ']';
    return ReactionLookup::Found;
  }
  return ReactionLookup::UnknownEmoji;
}

}  // namespace quillbox::fake
