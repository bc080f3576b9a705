// FakeService::loadFixture: one JSON document holding everything the service serves (the format
// is described in README.md beside this file).
#include <set>
#include <stdexcept>

#include "tests/fake-service/fake_service.h"
#include "tests/fake-service/service_text.h"

namespace quillbox::fake {
namespace {

// Throws, so a helper with a return value may end in a call to it. `where` is the path inside the
// document: bad("guilds[7].roles", "expected a list") reads "fixture: guilds[7].roles: expected a
// list".
[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw std::invalid_argument("fixture: " + where + ": " + what);
}

// Returns a reference into `v`, not a copy, so the value passed in must outlive the result.
const json::object& objectAt(const json::value& v, const std::string& where) {
  if (!v.is_object()) bad(where, "expected an object");
  return v.get_object();
}

const json::array& arrayAt(const json::value& v, const std::string& where) {
  if (!v.is_array()) bad(where, "expected a list");
  return v.get_array();
}

// Integers are accepted as well so that ids can be written without quotes: 42 becomes "42".
// Floating numbers, booleans and null are refused.
std::string textAt(const json::value& v, const std::string& where) {
  if (v.is_string()) return std::string(v.get_string());
  if (v.is_int64()) return std::to_string(v.get_int64());
  if (v.is_uint64()) return std::to_string(v.get_uint64());
  bad(where, "expected a text");
}

// A null counts as a missing field. An optional field then gives "", so callers can't tell an
// absent text from an empty one.
std::string textField(const json::object& o, const char* key, const std::string& where,
                      bool required = true) {
  auto it = o.find(key);
  if (it == o.end() || it->value().is_null()) {
    if (required) bad(where, std::string("missing \"") + key + "\"");
    return "";
  }
  return textAt(it->value(), where + "." + key);
}

// The fallback stands in for an absent key only. Unlike in textField, a null that is present is an
// error.
int64_t intField(const json::object& o, const char* key, const std::string& where,
                 int64_t fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (it->value().is_int64()) return it->value().get_int64();
  if (it->value().is_uint64()) return static_cast<int64_t>(it->value().get_uint64());
  bad(where + "." + key, "expected an integer");
}

double numberField(const json::object& o, const char* key, const std::string& where,
                   double fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (it->value().is_number()) return it->value().to_number<double>();
  bad(where + "." + key, "expected a number");
}

// Calls `fn(key, list)` for every member of an object of lists.
template <class Fn>
void forEachList(const json::value& v, const std::string& where, Fn fn) {
  // `fn` gets a reference into the document, so it has to copy what it wants to keep. Errors name
  // the list and not the position, such as "messages.123".
  for (const auto& [key, list] : objectAt(v, where)) {
    const std::string at = where + "." + std::string(key);
    for (const json::value& item : arrayAt(list, at)) fn(std::string(key), objectAt(item, at));
  }
}

// Only `kind` is required. {"kind":"drop"} alone gives times 1, status 500, delayMs 0, size 0 and
// chunkBytes 1.
Fault faultFrom(const json::object& o, const std::string& where) {
  static const std::pair<const char*, Fault::Kind> kKinds[] = {
      {"status", Fault::Kind::Status}, {"rateLimited", Fault::Kind::RateLimited},
      {"drop", Fault::Kind::Drop},     {"badJson", Fault::Kind::BadJson},
      {"slow", Fault::Kind::Slow},     {"redirect", Fault::Kind::Redirect},
      {"large", Fault::Kind::Large},   {"trickle", Fault::Kind::Trickle},
  };
  Fault fault;
  const std::string kind = textField(o, "kind", where);
  bool known = false;
  // The comparison is exact, so "ratelimited" is refused where "rateLimited" is known.
  for (const auto& [name, value] : kKinds) {
    if (kind == name) {
      fault.kind = value;
      known = true;
    }
  }
  if (!known) bad(where + ".kind", "unknown fault kind " + kind);
  fault.pathPrefix = textField(o, "pathPrefix", where, false);
  fault.host = textField(o, "host", where, false);
  fault.times = static_cast<int>(intField(o, "times", where, 1));
  fault.status = static_cast<int>(intField(o, "status", where, 500));
  fault.body = textField(o, "body", where, false);
  // Assigned only when the key is there, which leaves the default of Fault in place otherwise. A
  // key that is present with null is refused, as the text is required here.
  if (o.contains("retryAfter")) fault.retryAfter = textField(o, "retryAfter", where);
  if (o.contains("bodyRetryAfter"))
    fault.bodyRetryAfter = numberField(o, "bodyRetryAfter", where, 0);
  // An absent key keeps the default of Fault; a value that is not a boolean reads as false without
  // an error.
  if (auto it = o.find("global"); it != o.end())
    fault.global = it->value().is_bool() && it->value().get_bool();
  fault.delayMs = static_cast<int>(intField(o, "delayMs", where, 0));
  fault.location = textField(o, "location", where, false);
  fault.size = intField(o, "size", where, 0);
  if (auto it = o.find("chunked"); it != o.end())
    fault.chunked = it->value().is_bool() && it->value().get_bool();
  fault.chunkBytes = static_cast<int>(intField(o, "chunkBytes", where, 1));
  // Values go through textAt, so a header may be given as a number: 12 is sent on as "12".
  if (auto it = o.find("headers"); it != o.end()) {
    for (const auto& [name, value] : objectAt(it->value(), where + ".headers"))
      fault.headers[std::string(name)] = textAt(value, where + ".headers");
  }
  return fault;
}

}  // namespace

// Sections are loaded in the order of the code below, whatever their order in the document.
// Malformed input throws std::invalid_argument, and the add calls made up to that point are not
// undone.
void FakeService::loadFixture(const json::object& fixture) {
  static const std::set<std::string> kKeys = {"tokens",   "me",        "guilds",  "channels",
                                              "messages", "reactions", "invites", "media",
                                              "threads",  "synthetic", "faults",  "bucket"};
  // Done before anything is added, so a misspelt section such as "guild" fails at once and leaves
  // the service as it was instead of being skipped silently.
  for (const auto& [key, value] : fixture) {
    if (!kKeys.count(std::string(key))) bad(std::string(key), "unknown key");
  }

  if (auto it = fixture.find("tokens"); it != fixture.end()) {
    for (const json::value& token : arrayAt(it->value(), "tokens"))
      addToken(textAt(token, "tokens"));
  }
  if (auto it = fixture.find("me"); it != fixture.end())
    setCurrentUser(objectAt(it->value(), "me"));

  if (auto it = fixture.find("guilds"); it != fixture.end()) {
    for (const json::value& item : arrayAt(it->value(), "guilds")) {
      // A copy, because the nested lists are cut out of it below while the fixture itself is
      // const.
      json::object guild = objectAt(item, "guilds");
      const std::string id = textField(guild, "id", "guilds[]");
      const std::string where = "guilds[" + id + "]";
      // The three lists are copied out before the erase calls destroy them. An absent list becomes
      // an empty one, while a null is kept and refused by arrayAt further down.
      json::value roles = guild.contains("roles") ? guild["roles"] : json::array();
      json::value members = guild.contains("members") ? guild["members"] : json::array();
      json::value channels = guild.contains("channels") ? guild["channels"] : json::array();
      // Without this the guild record would carry the lists along wherever it is serialized.
      // ServiceData::guildRoute also builds the roles from separately added ones only if the
      // record has no "roles" key.
      guild.erase("roles");
      guild.erase("members");
      guild.erase("channels");
      // `guild` is moved from here; the id and the lists used below were taken earlier.
      addGuild(std::move(guild));
      for (const json::value& role : arrayAt(roles, where + ".roles"))
        addRole(id, objectAt(role, where + ".roles"));
      for (const json::value& member : arrayAt(members, where + ".members"))
        addMember(id, objectAt(member, where + ".members"));
      for (const json::value& value : arrayAt(channels, where + ".channels")) {
        json::object channel = objectAt(value, where + ".channels");
        // A nested channel belongs to the guild around it unless it names one itself.
        // ServiceData::guildRoute picks channels by this field, so a channel without it would be
        // missing from the guild's list.
        if (!channel.contains("guild_id")) channel["guild_id"] = id;
        addChannel(std::move(channel));
      }
    }
  }
  if (auto it = fixture.find("channels"); it != fixture.end()) {
    // These are added as written. A direct channel belongs here, since ServiceData::usersMe lists
    // only channels without a guild_id.
    for (const json::value& channel : arrayAt(it->value(), "channels"))
      addChannel(objectAt(channel, "channels"));
  }
  if (auto it = fixture.find("messages"); it != fixture.end()) {
    // Maps a channel id to its messages. They may be in any order, because ServiceData::addMessage
    // sorts them by id.
    forEachList(it->value(), "messages",
                [&](const std::string& channelId, const json::object& message) {
                  addMessage(channelId, message);
                });
  }
  if (auto it = fixture.find("reactions"); it != fixture.end()) {
    for (const json::value& item : arrayAt(it->value(), "reactions")) {
      const json::object& r = objectAt(item, "reactions");
      std::vector<json::object> users;
      // Without "users" an empty list is still registered. ServiceData::reactionUsers answers such
      // a list with [], but an emoji that was never registered with Unknown Emoji.
      if (auto u = r.find("users"); u != r.end()) {
        for (const json::value& user : arrayAt(u->value(), "reactions.users"))
          users.push_back(objectAt(user, "reactions.users"));
      }
      addReactionUsers(textField(r, "channel", "reactions"), textField(r, "message", "reactions"),
                       textField(r, "emoji", "reactions"), std::move(users));
    }
  }
  if (auto it = fixture.find("invites"); it != fixture.end()) {
    for (const auto& [code, invite] : objectAt(it->value(), "invites"))
      addInvite(std::string(code), objectAt(invite, "invites." + std::string(code)));
  }
  if (auto it = fixture.find("media"); it != fixture.end()) {
    for (const json::value& item : arrayAt(it->value(), "media")) {
      const json::object& m = objectAt(item, "media");
      const std::string path = textField(m, "path", "media");
      std::string bytes;
      // "base64" wins when both forms are given. Without it "text" is required, though it may be
      // empty.
      if (m.contains("base64")) {
        std::optional<std::string> decoded = base64Decode(textField(m, "base64", "media"));
        if (!decoded) bad("media[" + path + "].base64", "not base64");
        bytes = std::move(*decoded);
      } else {
        bytes = textField(m, "text", "media[" + path + "]");
      }
      // An absent and an empty content type are treated alike and become application/octet-stream.
      std::string type = textField(m, "contentType", "media", false);
      addMedia(textField(m, "host", "media"), path, std::move(bytes),
               type.empty() ? "application/octet-stream" : type);
    }
  }
  if (auto it = fixture.find("threads"); it != fixture.end()) {
    for (const auto& [kind, lists] : objectAt(it->value(), "threads")) {
      const std::string where = "threads." + std::string(kind);
      // Each group maps an id to a list of threads. For "active" it is the guild id, for the other
      // groups the id of the parent channel, as the add methods of ServiceData show.
      if (kind == "active") {
        forEachList(lists, where,
                    [&](const std::string& id, const json::object& t) { addActiveThread(id, t); });
      } else if (kind == "archivedPublic" || kind == "archivedPrivate") {
        const bool isPrivate = kind == "archivedPrivate";
        forEachList(lists, where, [&](const std::string& id, const json::object& t) {
          addArchivedThread(id, isPrivate, t);
        });
      } else if (kind == "search") {
        forEachList(lists, where, [&](const std::string& id, const json::object& t) {
          addSearchableThread(id, t);
        });
      } else {
        bad(where, "unknown thread list");
      }
    }
  }
  if (auto it = fixture.find("synthetic"); it != fixture.end()) {
    for (const json::value& item : arrayAt(it->value(), "synthetic")) {
      const json::object& o = objectAt(item, "synthetic");
      SyntheticChannel channel;
      channel.channelId = textField(o, "channelId", "synthetic");
      const std::string where = "synthetic[" + channel.channelId + "]";
      // Optional: a synthetic channel without a guild is listed by ServiceData::usersMe among the
      // direct channels.
      channel.guildId = textField(o, "guildId", where, false);
      // The fallbacks are the member's own values, so the defaults stay in one place, in
      // SyntheticChannel.
      channel.count = intField(o, "count", where, channel.count);
      channel.startMs = intField(o, "startMs", where, channel.startMs);
      channel.stepMs = intField(o, "stepMs", where, channel.stepMs);
      if (auto a = o.find("authors"); a != o.end()) {
        for (const json::value& user : arrayAt(a->value(), where + ".authors"))
          channel.authors.push_back(objectAt(user, where + ".authors"));
      }
      addSyntheticChannel(std::move(channel));
    }
  }
  if (auto it = fixture.find("faults"); it != fixture.end()) {
    for (const json::value& item : arrayAt(it->value(), "faults"))
      addFault(faultFrom(objectAt(item, "faults"), "faults"));
  }
  if (auto it = fixture.find("bucket"); it != fixture.end()) {
    const json::object& b = objectAt(it->value(), "bucket");
    // An empty object gives limit 0 and a window of 1 second.
    setBucket(static_cast<int>(intField(b, "limit", "bucket", 0)),
              numberField(b, "windowSeconds", "bucket", 1));
  }
}

}  // namespace quillbox::fake
