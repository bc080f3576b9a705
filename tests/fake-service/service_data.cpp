#include "tests/fake-service/service_data.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "tests/fake-service/service_text.h"

namespace quillbox::fake {
namespace {

constexpr std::string_view kApiPrefix = "/api/v10";

// Overwrites the body, so output already written by a route is dropped. Returns nothing, which
// lets routes end with `return fail(...)`. A typical body is {"message":"Unknown
// Guild","code":10004}.
void fail(Answer& answer, int status, std::string_view message, int code) {
  answer.status = status;
  answer.body = "{\"message\":";
  appendJsonString(answer.body, message);
  answer.body += ",\"code\":";
  appendI64(answer.body, code);
  answer.body += '}';
}

void invalidForm(Answer& answer) {
  fail(answer, 400, "Invalid Form Body", 50035);
}

// The text of a record's field holding an id (a string, or a number in a hand-written fixture).
std::optional<std::string> idField(const json::object& record, std::string_view key) {
  auto it = record.find(key);
  if (it == record.end()) return std::nullopt;
  if (it->value().is_string()) return std::string(it->value().get_string());
  if (it->value().is_int64()) return std::to_string(it->value().get_int64());
  if (it->value().is_uint64()) return std::to_string(it->value().get_uint64());
  // Null, booleans, floating numbers, lists and objects count as no id.
  return std::nullopt;
}

// The add methods call this before they lock or store, so a refused record changes nothing.
std::string requireId(const json::object& record, const char* what) {
  std::optional<std::string> id = idField(record, "id");
  if (!id || id->empty())
    throw std::invalid_argument(std::string("fake service: ") + what + " record without an id");
  return *id;
}

void appendList(std::string& out, const std::vector<json::object>& records) {
  out += '[';
  for (size_t i = 0; i < records.size(); ++i) {
    if (i) out += ',';
    out += json::serialize(records[i]);
  }
  out += ']';
}

// 10, 11 and 12 are Discord's thread channel types. guildRoute uses this to keep threads out of a
// guild's channel list. A record without an integer type is not a thread.
bool isThreadType(const json::object& channel) {
  auto it = channel.find("type");
  if (it == channel.end() || !it->value().is_int64()) return false;
  int64_t type = it->value().get_int64();
  return type == 10 || type == 11 || type == 12;
}

// -1 stands for a missing type and equals none of the types that are tested for.
int64_t typeOf(const json::object& channel) {
  auto it = channel.find("type");
  return it != channel.end() && it->value().is_int64() ? it->value().get_int64() : -1;
}

// The pointer leads into the record itself and is good only as long as the record is neither
// changed nor destroyed, which the caller's lock ensures for stored threads.
const json::object* metadataOf(const json::object& thread) {
  auto it = thread.find("thread_metadata");
  return it != thread.end() && it->value().is_object() ? &it->value().get_object() : nullptr;
}

// Milliseconds of the thread's archive time, or the smallest value when it has none.
int64_t archiveMs(const json::object& thread) {
  if (const json::object* meta = metadataOf(thread)) {
    auto it = meta->find("archive_timestamp");
    if (it != meta->end() && it->value().is_string())
      if (auto ms = parseIsoTimestamp(it->value().get_string())) return *ms;
  }
  // Being the smallest value, it passes any later `before` cursor and sorts last in
  // archivedThreads.
  return INT64_MIN;
}

// A thread without the flag counts as open, so searchThreads finds it under archived=false.
bool isArchived(const json::object& thread) {
  if (const json::object* meta = metadataOf(thread)) {
    auto it = meta->find("archived");
    return it != meta->end() && it->value().is_bool() && it->value().get_bool();
  }
  return false;
}

// The thread's own field comes first and its metadata is asked only if that gives no id. A missing
// or unreadable id becomes 0, which sorts last in searchThreads.
uint64_t lastMessageId(const json::object& thread) {
  std::optional<std::string> id = idField(thread, "last_message_id");
  if (!id) {
    if (const json::object* meta = metadataOf(thread)) id = idField(*meta, "last_message_id");
  }
  return id ? parseU64(*id).value_or(0) : 0;
}

// The `limit` parameter: `fallback` when absent, none when out of [1, max] or not a number.
std::optional<int64_t> limitParam(const RequestView& request, int64_t fallback, int64_t max) {
  auto it = request.params.find("limit");
  if (it == request.params.end()) return fallback;
  std::optional<uint64_t> value = parseU64(it->second);
  // Compared as unsigned before the cast, so a huge number can't turn negative and slip under
  // `max`. With max 100, "100" passes while "0" and "101" give none.
  if (!value || *value < 1 || *value > static_cast<uint64_t>(max)) return std::nullopt;
  return static_cast<int64_t>(*value);
}

// Empty parts are dropped, so "/guilds//7/" gives "guilds" and "7". Each part is decoded after the
// split; a %2F therefore stays inside its part and does not make a new one.
std::vector<std::string> splitPath(std::string_view path) {
  std::vector<std::string> out;
  size_t start = 0;
  // After the last part `start` becomes size() + 1, which ends the loop; at exactly size() the
  // rest is empty and adds nothing.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) out.push_back(percentDecode(path.substr(start, slash - start)));
    start = slash + 1;
  }
  return out;
}

}  // namespace

// The first value of a repeated key wins, because emplace leaves an existing entry alone:
// "a=1&b&a=2" gives a = "1" and b = "". Pairs with an empty key are dropped.
std::map<std::string, std::string> parseQuery(const std::string& query) {
  std::map<std::string, std::string> params;
  size_t start = 0;
  while (start < query.size()) {
    size_t amp = query.find('&', start);
    if (amp == std::string::npos) amp = query.size();
    std::string pair = query.substr(start, amp - start);
    // Must come before the percent decoding: otherwise a plus sign sent as %2B would turn into a
    // space as well.
    std::replace(pair.begin(), pair.end(), '+', ' ');
    size_t eq = pair.find('=');
    // Splitting at the first '=' before decoding keeps a %3D inside the key or value. Without '=',
    // `eq` is npos and the whole pair is the key.
    std::string key = percentDecode(pair.substr(0, eq));
    std::string value = eq == std::string::npos ? "" : percentDecode(pair.substr(eq + 1));
    if (!key.empty()) params.emplace(std::move(key), std::move(value));
    start = amp + 1;
  }
  return params;
}

// The host is compared as it stands, so it has to come in lower case and without a port.
bool isApiRequest(const RequestView& request) {
  if (request.host != "discord.com" && request.host != "discordapp.com") return false;
  if (request.path.compare(0, kApiPrefix.size(), kApiPrefix) != 0) return false;
  // The prefix must end at a segment border: "/api/v10" and "/api/v10/users" pass, "/api/v100"
  // does not.
  return request.path.size() == kApiPrefix.size() || request.path[kApiPrefix.size()] == '/';
}

// ---- Records -----------------------------------------------------------------------------------

void ServiceData::addToken(const std::string& token) {
  std::unique_lock lock(mutex_);
  tokens_.insert(token);
}

// With no token registered every request is accepted. Otherwise the text must equal a registered
// token exactly; no scheme word is stripped here.
bool ServiceData::authorized(const std::string& authorization) const {
  std::shared_lock lock(mutex_);
  return tokens_.empty() || tokens_.count(authorization) > 0;
}

void ServiceData::setCurrentUser(json::object user) {
  std::unique_lock lock(mutex_);
  me_ = std::move(user);
}

// The entry may already exist without a record, made by addRole or addMember. The id joins
// guildOrder_ only when the first record arrives, so it is listed once, and usersMe can
// dereference the record of each listed id. A later record replaces the old one and keeps its
// place.
void ServiceData::addGuild(json::object guild) {
  std::string id = requireId(guild, "guild");
  std::unique_lock lock(mutex_);
  GuildData& data = guilds_[id];
  if (!data.record) guildOrder_.push_back(id);
  data.record = std::move(guild);
}

// The guild need not exist yet: the entry made here has no record and guildKnown goes on ignoring
// it until addGuild fills it in.
void ServiceData::addRole(const std::string& guildId, json::object role) {
  std::string id = requireId(role, "role");
  std::unique_lock lock(mutex_);
  auto& roles = guilds_[guildId].roles;
  // Compares ids as text, so 7 and "7" are the same role. A match is replaced where it stands,
  // which keeps the order of the list.
  auto it = std::find_if(roles.begin(), roles.end(),
                         [&](const json::object& r) { return idField(r, "id") == id; });
  if (it != roles.end()) {
    *it = std::move(role);
  } else {
    roles.push_back(std::move(role));
  }
}

// channelIndex_ holds positions in channels_. Replacing in place and adding at the end keep them
// valid; removing or inserting in the middle would shift the positions behind it.
void ServiceData::addChannel(json::object channel) {
  std::string id = requireId(channel, "channel");
  std::unique_lock lock(mutex_);
  auto it = channelIndex_.find(id);
  if (it != channelIndex_.end()) {
    channels_[it->second] = std::move(channel);
  } else {
    // Read before the push, when the size is still the position the new channel will get.
    channelIndex_[id] = channels_.size();
    channels_.push_back(std::move(channel));
  }
}

// A member record has no id of its own, so it is stored under the id of its user; a second record
// for that user replaces the first.
void ServiceData::addMember(const std::string& guildId, json::object member) {
  std::optional<std::string> userId;
  if (auto it = member.find("user"); it != member.end() && it->value().is_object())
    userId = idField(it->value().get_object(), "id");
  if (!userId) throw std::invalid_argument("fake service: member record without user.id");
  std::unique_lock lock(mutex_);
  guilds_[guildId].members[*userId] = std::move(member);
}

void ServiceData::addMessage(const std::string& channelId, const json::object& message) {
  std::string idText = requireId(message, "message");
  std::optional<uint64_t> id = parseU64(idText);
  if (!id) throw std::invalid_argument("fake service: message id is not a snowflake: " + idText);
  StoredMessage stored{*id, json::serialize(message)};
  std::unique_lock lock(mutex_);
  auto& list = messages_[channelId];
  auto it = std::lower_bound(list.begin(), list.end(), *id,
                             [](const StoredMessage& m, uint64_t v) { return m.id < v; });
  if (it != list.end() && it->id == *id) {
    *it = std::move(stored);
  } else {
    list.insert(it, std::move(stored));
  }
}

void ServiceData::addReactionUsers(const std::string& channelId, const std::string& messageId,
                                   const std::string& emoji, std::vector<json::object> users) {
  std::unique_lock lock(mutex_);
  // The line breaks keep the parts apart: without them channel 1 with message 23 and channel 12
  // with message 3 would share a key. reactionUsers has to build the key the same way. A second
  // call replaces the list.
  reactions_[channelId + '\n' + messageId + '\n' + emoji] = std::move(users);
}

void ServiceData::addInvite(const std::string& code, json::object invite) {
  std::unique_lock lock(mutex_);
  invites_[code] = std::move(invite);
}

// The source is built before the lock is taken and is const from then on, so requests can share
// it.
void ServiceData::addSyntheticChannel(SyntheticChannel channel) {
  if (channel.channelId.empty()) throw std::invalid_argument("fake service: synthetic channel id");
  auto source = std::make_shared<const SyntheticSource>(std::move(channel));
  std::unique_lock lock(mutex_);
  auto [it, inserted] = synthetic_.emplace(source->channelId(), source);
  if (inserted) {
    syntheticOrder_.push_back(source);
  } else {
    // Has to run before the map entry changes, because the entry still holds the old pointer that
    // is searched for. The new source takes over the old one's place in the order.
    std::replace(syntheticOrder_.begin(), syntheticOrder_.end(), it->second, source);
    it->second = source;
  }
}

// The key is the host in lower case followed by the path up to '?': host "A.B" with path
// "/x.png?v=2" is stored as "a.b/x.png". answerMedia joins host and path alike, so the path needs
// its leading slash.
void ServiceData::addMedia(const std::string& host, const std::string& path, std::string bytes,
                           std::string contentType) {
  std::string key = host;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  key += path.substr(0, path.find('?'));
  std::unique_lock lock(mutex_);
  media_[key] = Media{std::move(bytes), std::move(contentType)};
}

// Duplicates are not looked for, so adding a thread twice lists it twice. An entry here is enough
// for guildRoute to serve the guild's active threads, even if the guild has no record.
void ServiceData::addActiveThread(const std::string& guildId, json::object thread) {
  std::unique_lock lock(mutex_);
  activeThreads_[guildId].push_back(std::move(thread));
}

void ServiceData::addArchivedThread(const std::string& channelId, bool isPrivate,
                                    json::object thread) {
  // Threads are kept in the order of adding; archivedThreads sorts them for each request.
  std::unique_lock lock(mutex_);
  (isPrivate ? archivedPrivate_ : archivedPublic_)[channelId].push_back(std::move(thread));
}

void ServiceData::addSearchableThread(const std::string& channelId, json::object thread) {
  std::unique_lock lock(mutex_);
  searchable_[channelId].push_back(std::move(thread));
}

// ---- Lookups (callers hold the lock) ------------------------------------------------------------

std::shared_ptr<const SyntheticSource> ServiceData::synthetic(const std::string& channelId) const {
  // Null means the channel is not a generated one, and callers then turn to the stored records.
  auto it = synthetic_.find(channelId);
  return it == synthetic_.end() ? nullptr : it->second;
}

bool ServiceData::hasSyntheticIn(const std::string& guildId) const {
  // The empty id is ruled out because generated channels without a guild have an empty guildId and
  // would all match it.
  return std::any_of(syntheticOrder_.begin(), syntheticOrder_.end(),
                     [&](const auto& s) { return !guildId.empty() && s->guildId() == guildId; });
}

// An entry that holds only roles or members doesn't make a guild known; it needs a record or a
// generated channel.
bool ServiceData::guildKnown(const std::string& guildId) const {
  auto it = guilds_.find(guildId);
  return (it != guilds_.end() && it->second.record) || hasSyntheticIn(guildId);
}

// ---- REST API -----------------------------------------------------------------------------------

void ServiceData::answerApi(const RequestView& request, Answer& answer) const {
  // The path must be at least as long as the prefix, or substr throws; isApiRequest makes sure of
  // that.
  const Segments s = splitPath(std::string_view(request.path).substr(kApiPrefix.size()));
  if (request.method != "GET") return fail(answer, 405, "405: Method Not Allowed", 0);
  // Held until the chosen route has written its answer. The routes below rely on it and must not
  // lock mutex_ themselves.
  std::shared_lock lock(mutex_);
  if (s.size() >= 2 && s[0] == "users" && s[1] == "@me") return usersMe(s, answer);
  if (s.size() >= 2 && s[0] == "guilds") return guildRoute(s, request, answer);
  if (s.size() >= 2 && s[0] == "channels") return channelRoute(s, request, answer);
  if (s.size() == 2 && s[0] == "invites") {
    auto it = invites_.find(s[1]);
    if (it == invites_.end()) return fail(answer, 404, "Unknown Invite", 10006);
    answer.body = json::serialize(it->second);
    return;
  }
  fail(answer, 404, "404: Not Found", 0);
}

void ServiceData::usersMe(const Segments& s, Answer& answer) const {
  std::string& out = answer.body;
  if (s.size() == 2) {
    // Without a current user a fixed one is served. Its id is also the owner_id that guildRoute
    // gives to a guild without a record.
    out = me_ ? json::serialize(*me_)
              : "{\"id\":\"1000000000000000001\",\"username\":\"fake.user\",\"global_name\":"
                "\"Fake User\",\"discriminator\":\"0\",\"avatar\":null,\"public_flags\":0}";
    return;
  }
  if (s.size() == 3 && s[2] == "guilds") {
    out = "[";
    for (const std::string& id : guildOrder_) {
      // The opening bracket alone has length 1, so anything longer already holds an item and needs
      // a comma.
      if (out.size() > 1) out += ',';
      out += json::serialize(*guilds_.at(id).record);
    }
    // Starts with the stored guilds, so a failed insert means the guild is already in the list.
    // Two generated channels in one guild thus yield a single entry, and a stored record is
    // preferred to the made-up one.
    std::set<std::string> listed(guildOrder_.begin(), guildOrder_.end());
    for (const auto& source : syntheticOrder_) {
      const std::string& gid = source->guildId();
      if (gid.empty() || !listed.insert(gid).second) continue;
      if (out.size() > 1) out += ',';
      out += "{\"id\":";
      appendJsonString(out, gid);
      out +=
          ",\"name\":\"Synthetic Server\",\"icon\":null,\"owner\":false,"
          "\"permissions\":\"1071698660929\",\"features\":[]}";
    }
    out += ']';
    return;
  }
  if (s.size() == 3 && s[2] == "channels") {
    out = "[";
    for (const json::object& channel : channels_) {
      const int64_t type = typeOf(channel);
      // 1 and 3 are Discord's types for direct and group messages. A channel that names a guild is
      // left out even with such a type.
      if ((type != 1 && type != 3) || idField(channel, "guild_id")) continue;
      if (out.size() > 1) out += ',';
      out += json::serialize(channel);
    }
    for (const auto& source : syntheticOrder_) {
      // A stored channel with the same id hides the generated one, which avoids listing the id
      // twice.
      if (!source->guildId().empty() || channelIndex_.count(source->channelId())) continue;
      if (out.size() > 1) out += ',';
      out += source->channelRecord();
    }
    out += ']';
    return;
  }
  fail(answer, 404, "404: Not Found", 0);
}

void ServiceData::guildRoute(const Segments& s, const RequestView&, Answer& answer) const {
  const std::string& gid = s[1];
  std::string& out = answer.body;
  // Handled ahead of the general guild check, because threads may have been added for a guild that
  // has no record.
  if (s.size() == 4 && s[2] == "threads" && s[3] == "active") {
    auto it = activeThreads_.find(gid);
    if (it == activeThreads_.end() && !guildKnown(gid))
      return fail(answer, 404, "Unknown Guild", 10004);
    out = "{\"threads\":";
    appendList(out, it == activeThreads_.end() ? std::vector<json::object>() : it->second);
    out += ",\"members\":[]}";
    return;
  }
  if (!guildKnown(gid)) return fail(answer, 404, "Unknown Guild", 10004);
  auto data = guilds_.find(gid);
  const bool synthetic = hasSyntheticIn(gid);
  // False for a guild known only through a generated channel; `data` may then be the end iterator
  // or an entry with only roles or members.
  const bool registered = data != guilds_.end() && data->second.record;

  // Appends to whatever `out` holds. The comma therefore depends on the last character and not on
  // the length: right after '[' the list is still empty.
  auto appendRoles = [&] {
    out += '[';
    if (data != guilds_.end()) {
      for (const json::object& role : data->second.roles) {
        if (out.back() != '[') out += ',';
        out += json::serialize(role);
      }
    }
    if (synthetic) {
      // A guild without a record gets an @everyone role, which in Discord has the id of the guild
      // itself. For a registered guild that role is expected among the added ones.
      if (!registered) {
        if (out.back() != '[') out += ',';
        out += "{\"id\":";
        appendJsonString(out, gid);
        out += ",\"name\":\"@everyone\",\"color\":0,\"position\":0,\"permissions\":\"0\"}";
      }
      if (out.back() != '[') out += ',';
      out += syntheticRolesJsonItems();
    }
    out += ']';
  };

  if (s.size() == 2) {
    if (registered) {
      // A copy, since the stored record must not change under a shared lock.
      json::object record = *data->second.record;
      if (!record.contains("roles")) {
        // `out` serves as scratch space here: the role list is written to it, parsed back into the
        // record and then overwritten. The body must be empty on entry, or the parse would fail.
        appendRoles();
        record["roles"] = json::parse(out);
      }
      out = json::serialize(record);
    } else {
      out = "{\"id\":";
      appendJsonString(out, gid);
      out +=
          ",\"name\":\"Synthetic Server\",\"icon\":null,\"owner_id\":\"1000000000000000001\","
          "\"features\":[],\"roles\":";
      appendRoles();
      out += '}';
    }
    return;
  }
  if (s.size() == 3 && s[2] == "roles") return appendRoles();
  if (s.size() == 3 && s[2] == "channels") {
    out = "[";
    for (const json::object& channel : channels_) {
      // A channel without a guild_id gives an empty optional, which is unequal to any id and so is
      // skipped.
      if (idField(channel, "guild_id") != gid || isThreadType(channel)) continue;
      if (out.size() > 1) out += ',';
      out += json::serialize(channel);
    }
    for (const auto& source : syntheticOrder_) {
      if (source->guildId() != gid || channelIndex_.count(source->channelId())) continue;
      if (out.size() > 1) out += ',';
      out += source->channelRecord();
    }
    out += ']';
    return;
  }
  if (s.size() == 4 && s[2] == "members") {
    if (data != guilds_.end()) {
      auto member = data->second.members.find(s[3]);
      if (member != data->second.members.end()) {
        out = json::serialize(member->second);
        return;
      }
    }
    // Reached when no stored member matches. The first generated channel of this guild that knows
    // the user supplies the record.
    for (const auto& source : syntheticOrder_) {
      if (source->guildId() != gid) continue;
      if (std::optional<std::string> record = source->memberRecord(s[3])) {
        out = std::move(*record);
        return;
      }
    }
    return fail(answer, 404, "Unknown Member", 10007);
  }
  fail(answer, 404, "404: Not Found", 0);
}

void ServiceData::channelRoute(const Segments& s, const RequestView& request,
                               Answer& answer) const {
  const std::string& cid = s[1];
  if (s.size() == 2) {
    // The stored record is preferred, so a generated channel can be given a hand-written one while
    // its messages still come from the generator.
    auto it = channelIndex_.find(cid);
    if (it != channelIndex_.end()) {
      answer.body = json::serialize(channels_[it->second]);
    } else if (auto source = synthetic(cid)) {
      answer.body = source->channelRecord();
    } else {
      fail(answer, 404, "Unknown Channel", 10003);
    }
    return;
  }
  if (s.size() == 3 && s[2] == "messages") return messagesPage(cid, request, answer);
  // For channels/1/messages/5/reactions/x the message id is s[3] and the emoji is s[5], already
  // percent-decoded by splitPath.
  if (s.size() == 6 && s[2] == "messages" && s[4] == "reactions")
    return reactionUsers(cid, s[3], s[5], request, answer);
  if (s.size() == 5 && s[2] == "threads" && s[3] == "archived" &&
      (s[4] == "public" || s[4] == "private"))
    return archivedThreads(cid, s[4] == "private", request, answer);
  if (s.size() == 4 && s[2] == "threads" && s[3] == "search")
    return searchThreads(cid, request, answer);
  fail(answer, 404, "404: Not Found", 0);
}

void ServiceData::messagesPage(const std::string& cid, const RequestView& request,
                               Answer& answer) const {
  std::optional<int64_t> limit = limitParam(request, 50, 100);
  if (!limit) return invalidForm(answer);
  // The service honours one cursor; before wins over after.
  std::optional<uint64_t> before, after;
  // With both cursors present `after` is not even parsed, so a malformed one does no harm next to
  // a valid `before`.
  if (auto it = request.params.find("before"); it != request.params.end()) {
    if (!(before = parseU64(it->second))) return invalidForm(answer);
  } else if (auto it2 = request.params.find("after"); it2 != request.params.end()) {
    if (!(after = parseU64(it2->second))) return invalidForm(answer);
  }

  // Checked first, so messages stored under the id of a generated channel are not served.
  if (auto source = synthetic(cid)) {
    int64_t from, to;
    if (before) {
      // The page is the half-open range [from, to). If `before` leads to index 120 and the limit
      // is 50, indexes 70 to 119 are served; at index 30 the range is cut to 0 to 29.
      to = source->firstNotBefore(*before);
      from = std::max<int64_t>(0, to - *limit);
    } else if (after) {
      // Takes the messages that directly follow the cursor, not the latest ones, so a client can
      // walk forward without gaps.
      from = source->firstAfter(*after);
      to = std::min(source->count(), from + *limit);
    } else {
      to = source->count();
      from = std::max<int64_t>(0, to - *limit);
    }
    // A guess of 1500 bytes per message to avoid repeated growth, plus the two brackets. Longer
    // messages still fit, as reserve sets no upper limit.
    answer.body.reserve(static_cast<size_t>(to - from) * 1500 + 2);
    source->appendPage(answer.body, from, to);
    return;
  }

  auto it = messages_.find(cid);
  if (it == messages_.end()) {
    // A stored channel without messages gives an empty list; only an unknown channel is an error.
    if (!channelIndex_.count(cid)) return fail(answer, 404, "Unknown Channel", 10003);
    answer.body = "[]";
    return;
  }
  const auto& list = it->second;
  auto byId = [](const StoredMessage& m, uint64_t v) { return m.id < v; };
  size_t from, to;
  if (before) {
    // The cursor message itself is excluded: with ids 10, 20, 30 and before=20, `to` is 1 and only
    // 10 is served.
    to = static_cast<size_t>(std::lower_bound(list.begin(), list.end(), *before, byId) -
                             list.begin());
    // Compared before subtracting, because a size_t would wrap round below zero.
    from = to > static_cast<size_t>(*limit) ? to - static_cast<size_t>(*limit) : 0;
  } else if (after) {
    // Upper bound, so the cursor message is excluded here too: with ids 10, 20, 30 and after=20,
    // `from` is 2 and only 30 is served.
    from = static_cast<size_t>(
        std::upper_bound(list.begin(), list.end(), *after,
                         [](uint64_t v, const StoredMessage& m) { return v < m.id; }) -
        list.begin());
    to = std::min(list.size(), from + static_cast<size_t>(*limit));
  } else {
    to = list.size();
    from = to > static_cast<size_t>(*limit) ? to - static_cast<size_t>(*limit) : 0;
  }
  std::string& out = answer.body;
  out = "[";
  // Walks backwards to put the newest message first, though the list is stored in ascending order.
  // `i` is one past the item, so the unsigned counter need not go below zero. An empty range gives
  // [].
  for (size_t i = to; i > from; --i) {
    if (i != to) out += ',';
    out += list[i - 1].json;
  }
  out += ']';
}

void ServiceData::reactionUsers(const std::string& cid, const std::string& mid,
                                const std::string& emoji, const RequestView& request,
                                Answer& answer) const {
  std::optional<int64_t> limit = limitParam(request, 25, 100);
  if (!limit) return invalidForm(answer);
  if (auto source = synthetic(cid)) {
    std::optional<uint64_t> id = parseU64(mid);
    // A message id that is not a number is treated as an unknown message. On success the source
    // has written the body itself.
    switch (id ? source->reactionUsers(*id, emoji, static_cast<int>(*limit), answer.body)
               : SyntheticSource::ReactionLookup::UnknownMessage) {
      case SyntheticSource::ReactionLookup::Found:
        return;
      case SyntheticSource::ReactionLookup::UnknownMessage:
        return fail(answer, 404, "Unknown Message", 10008);
      case SyntheticSource::ReactionLookup::UnknownEmoji:
        return fail(answer, 404, "Unknown Emoji", 10014);
    }
  }
  auto it = reactions_.find(cid + '\n' + mid + '\n' + emoji);
  // For stored reactions an unknown channel or message ends here as well, since the key covers all
  // three parts.
  if (it == reactions_.end()) return fail(answer, 404, "Unknown Emoji", 10014);
  std::optional<uint64_t> afterId;
  if (auto a = request.params.find("after"); a != request.params.end()) {
    if (!(afterId = parseU64(a->second))) return invalidForm(answer);
  }
  std::vector<json::object> page;
  // Users keep the order in which they were given and are not sorted, so lists to be paged with
  // `after` need ascending ids. With ids 5, 9, 7 and limit 2 the first page is 5 and 9, and
  // after=9 then finds nothing.
  for (const json::object& user : it->second) {
    if (static_cast<int64_t>(page.size()) >= *limit) break;
    if (afterId) {
      std::optional<std::string> uid = idField(user, "id");
      // With a cursor, users without a readable id are skipped, as they can't be placed after it.
      if (!uid || parseU64(*uid).value_or(0) <= *afterId) continue;
    }
    page.push_back(user);
  }
  appendList(answer.body, page);
}

void ServiceData::archivedThreads(const std::string& cid, bool isPrivate,
                                  const RequestView& request, Answer& answer) const {
  std::optional<int64_t> limit = limitParam(request, 50, 100);
  if (!limit) return invalidForm(answer);
  std::optional<int64_t> beforeMs;
  if (auto it = request.params.find("before"); it != request.params.end()) {
    // A plain number is read as a snowflake and reduced to its time; anything else must be an ISO
    // timestamp.
    if (std::optional<uint64_t> id = parseU64(it->second)) {
      beforeMs = msFromSnowflake(*id);
    } else if (!(beforeMs = parseIsoTimestamp(it->second))) {
      return invalidForm(answer);
    }
  }
  const auto& all = isPrivate ? archivedPrivate_ : archivedPublic_;
  std::vector<const json::object*> matching;
  if (auto it = all.find(cid); it != all.end()) {
    // Strictly earlier, so a client that passes the archive time of the last thread it got doesn't
    // receive that thread again.
    for (const json::object& thread : it->second)
      if (!beforeMs || archiveMs(thread) < *beforeMs) matching.push_back(&thread);
  }
  // Latest archive time first; threads with equal times stay in the order they were added. Only
  // pointers are sorted, and they remain valid while the lock is held.
  std::stable_sort(matching.begin(), matching.end(),
                   [](const auto* a, const auto* b) { return archiveMs(*a) > archiveMs(*b); });
  std::string& out = answer.body;
  out = "{\"threads\":[";
  // With 60 matches and limit 50, 50 threads are written and has_more is true.
  const size_t n = std::min(matching.size(), static_cast<size_t>(*limit));
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ',';
    out += json::serialize(*matching[i]);
  }
  out += "],\"members\":[],\"has_more\":";
  out += matching.size() > n ? "true}" : "false}";
}

void ServiceData::searchThreads(const std::string& cid, const RequestView& request,
                                Answer& answer) const {
  // The page size is fixed; this route reads no `limit` parameter.
  constexpr size_t kPageSize = 25;
  bool archived = false;
  // Without the parameter only open threads are searched. Values other than "true" and "false" are
  // refused.
  if (auto it = request.params.find("archived"); it != request.params.end()) {
    if (it->second != "true" && it->second != "false") return invalidForm(answer);
    archived = it->second == "true";
  }
  size_t offset = 0;
  if (auto it = request.params.find("offset"); it != request.params.end()) {
    std::optional<uint64_t> value = parseU64(it->second);
    if (!value) return invalidForm(answer);
    offset = static_cast<size_t>(*value);
  }
  std::vector<const json::object*> matching;
  if (auto it = searchable_.find(cid); it != searchable_.end()) {
    for (const json::object& thread : it->second)
      if (isArchived(thread) == archived) matching.push_back(&thread);
  }
  std::stable_sort(matching.begin(), matching.end(), [](const auto* a, const auto* b) {
    return lastMessageId(*a) > lastMessageId(*b);
  });
  std::string& out = answer.body;
  out = "{\"threads\":[";
  // With 60 matches, offset 25 gives items 25 to 49 and has_more true; offset 50 gives the last 10
  // and has_more false. An offset of 100 leaves `end` at 60, so the loop writes nothing.
  const size_t end = std::min(matching.size(), offset + kPageSize);
  for (size_t i = offset; i < end; ++i) {
    if (i != offset) out += ',';
    out += json::serialize(*matching[i]);
  }
  out += "],\"members\":[],\"first_messages\":[],\"has_more\":";
  out += end < matching.size() ? "true" : "false";
  out += ",\"total_results\":";
  // Counts all matches and not just those on this page.
  appendU64(out, matching.size());
  out += '}';
}

// ---- Media --------------------------------------------------------------------------------------

void ServiceData::answerMedia(const RequestView& request, Answer& answer) const {
  auto notFound = [&] {
    answer.status = 404;
    answer.body = "404: Not Found";
    answer.contentType = "text/plain; charset=utf-8";
  };
  if (request.method != "GET" && request.method != "HEAD") return notFound();
  std::shared_lock lock(mutex_);
  // Tries the path as sent and then decoded, so a file may have been added under either spelling.
  // The host must come in lower case, as addMedia stores it that way. Stored files work for any
  // host and win over generated ones.
  for (const std::string& path : {request.path, percentDecode(request.path)}) {
    auto it = media_.find(request.host + path);
    if (it != media_.end()) {
      answer.body = it->second.bytes;
      answer.contentType = it->second.contentType;
      return;
    }
  }
  if (request.host != "cdn.discordapp.com" && request.host != "media.discordapp.net")
    return notFound();
  const Segments s = splitPath(request.path);
  // The content type follows from the file name alone.
  auto serve = [&](uint64_t id, const std::string& name) {
    answer.body = syntheticFileBytes(id, name);
    answer.contentType = syntheticContentType(name);
    answer.headers.emplace_back("cache-control", "public, max-age=31536000");
  };
  if (s.size() == 4 && s[0] == "attachments" && synthetic(s[1])) {
    // Any number is served as long as the channel is generated; whether one of its messages has
    // such an attachment is not checked. An id that isn't a number falls through to the 404.
    if (std::optional<uint64_t> id = parseU64(s[2])) return serve(*id, s[3]);
  }
  if (s.size() == 3 && s[0] == "avatars") {
    for (const auto& source : syntheticOrder_) {
      // An avatar's file name need not be a number, so the id for the generated bytes is a hash of
      // the user id and the name together.
      if (source->hasAvatar(s[1])) return serve(hashText(s[1] + s[2]), s[2]);
    }
  }
  if (s.size() == 2 && s[0] == "emojis") {
    // Cuts the extension off: "123.png" gives 123. Without a dot find returns npos and the whole
    // name is parsed.
    std::optional<uint64_t> id = parseU64(s[1].substr(0, s[1].find('.')));
    if (id && isSyntheticEmojiId(*id)) return serve(*id, s[1]);
  }
  notFound();
}

}  // namespace quillbox::fake
