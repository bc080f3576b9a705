#include "engine/message_enrichment.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "engine/channel_records.h"
#include "engine/member_lookup.h"
#include "engine/record_fields.h"
#include "engine/request_wait.h"
#include "engine/service_json.h"
#include "engine/url_encoding.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

// A missing member and a member of another type both give null, so callers need a single test.
json::object* objectMember(json::object& record, std::string_view key) {
  json::value* value = findMember(record, key);
  return value != nullptr ? value->if_object() : nullptr;
}

// Removes what the job adds to a record (contracts.h) from a record as the service sent it.
void dropServiceAnnotations(json::object& message) {
  // Erasing comes before any pointer into the record is taken, because eraseMembers moves the last
  // member into the gap and would leave such a pointer on the wrong member.
  eraseMembers(message, {kAssetMapKey, kInvitesKey});
  if (json::value* reactions = findMember(message, "reactions");
      reactions && reactions->is_array()) {
    for (json::value& reaction : reactions->get_array()) {
      if (json::object* record = reaction.if_object()) eraseMembers(*record, {kReactionUsersKey});
    }
  }
  // A referenced message is a full message record with reactions of its own, so it gets the same
  // treatment; the recursion ends with the nesting of the JSON.
  if (json::object* referenced = objectMember(message, "referenced_message")) {
    dropServiceAnnotations(*referenced);
  }
  if (json::value* snapshots = findMember(message, "message_snapshots");
      snapshots && snapshots->is_array()) {
    for (json::value& snapshot : snapshots->get_array()) {
      json::object* record = snapshot.if_object();
      if (json::object* forwarded = record ? objectMember(*record, "message") : nullptr) {
        dropServiceAnnotations(*forwarded);
      }
    }
  }
}

// Keeps the ids in the order they were first seen. Empty ids are passed over, so a record without
// an id never leads to a request with a hole in its path.
void addUnique(std::vector<std::string>& ids, std::string_view id) {
  if (id.empty()) return;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
}

// The ids of "<#id>" / "<#!id>", "<@&id>" and "<@id>" / "<@!id>" mentions of a content.
struct ContentMentions {
  std::vector<std::string> channels;
  std::vector<std::string> roles;
  std::vector<std::string> users;
};

// Reads the content once, from one '<' to the next. In "<@!42> <#7" the first '<' leads past '@'
// and '!' to the digits "42" and a '>', so 42 becomes a user; "<#7" has no '>' and is dropped. The
// search resumes one character after the last '<', not after the text examined, so "<<@5>" still
// yields user 5.
ContentMentions scanMentions(std::string_view content) {
  ContentMentions found;
  for (size_t i = content.find('<'); i != std::string_view::npos; i = content.find('<', i + 1)) {
    size_t pos = i + 1;
    if (pos >= content.size()) break;
    std::vector<std::string>* target = nullptr;
    if (content[pos] == '#') {
      target = &found.channels;
      ++pos;
      if (pos < content.size() && content[pos] == '!') ++pos;
    } else if (content[pos] == '@') {
      ++pos;
      // The '&' is tested before the user form is assumed, since roles and users share the '@'.
      if (pos < content.size() && content[pos] == '&') {
        target = &found.roles;
        ++pos;
      } else {
        target = &found.users;
        if (pos < content.size() && content[pos] == '!') ++pos;
      }
    } else {
      continue;
    }
    size_t digitsStart = pos;
    pos += leadingDigitCount(content.substr(pos));
    if (pos > digitsStart && pos < content.size() && content[pos] == '>') {
      addUnique(*target, content.substr(digitsStart, pos - digitsStart));
    }
  }
  return found;
}

// An object record from a 2xx response, or none.
std::optional<json::object> recordOf(const Result<HttpResponse>& response) {
  // The first ok() tells whether a response arrived at all, the second whether its status is a
  // success; a failed result holds no response to ask, so the order matters.
  if (!response.ok() || !response->ok()) return std::nullopt;
  boost::system::error_code error;
  json::value parsed = parseServiceJson(response->body, error);
  if (error || !parsed.is_object()) return std::nullopt;
  return std::move(parsed.get_object());
}

// The request for the users of one reaction of a message; none without an emoji.
std::optional<std::string> reactionUsersPath(std::string_view channelId, std::string_view messageId,
                                             const json::object& reaction) {
  const json::object* emoji = objectOf(reaction, "emoji");
  if (emoji == nullptr) return std::nullopt;
  std::string key(textOf(*emoji, "name"));
  if (std::string_view id = textOf(*emoji, "id"); !id.empty()) key += ":" + std::string(id);
  return fmt::format("/channels/{}/messages/{}/reactions/{}?limit=100", channelId, messageId,
                     encodeUriComponent(key));
}

// Adds the mentions of a message with content: those of its content and its `mentions` list.
void collectMentions(const json::object& message, ContentMentions& mentions) {
  std::string_view content = textOf(message, "content");
  if (content.empty()) return;
  ContentMentions found = scanMentions(content);
  for (const std::string& id : found.channels) addUnique(mentions.channels, id);
  for (const std::string& id : found.roles) addUnique(mentions.roles, id);
  for (const std::string& id : found.users) addUnique(mentions.users, id);
  if (const json::array* listed = arrayOf(message, "mentions")) {
    for (const json::value& user : *listed) {
      if (user.is_object()) addUnique(mentions.users, textOf(user.get_object(), "id"));
    }
  }
}

}  // namespace

MessageEnricher::MessageEnricher(DiscordApiClient& client, ExportContext& context,
                                 const WriterLookups& needs, const MessageHelpers* helpers,
                                 std::string channelId, const CancelToken* cancel,
                                 std::atomic<bool>* offline)
    : client_(client),
      context_(context),
      needs_(needs),
      helpers_(helpers),
      channelId_(std::move(channelId)),
      cancel_(cancel),
      offline_(offline) {}

void MessageEnricher::noteFailure(const Result<HttpResponse>& response) {
  if (!response.ok()) {
    // A cancelled request says nothing about the connection. Marking the run offline for it would
    // stop the lookups of other channels that share the flag.
    if (response.failure().cancelled) return;
    ++failedLookups_;
    if (offline_ != nullptr) offline_->store(true);
    return;
  }
  // A record the service does not have, or may not show, is an answer; anything else is a
  // lookup that failed after its retries.
  const int status = response->status;
  if (status != 403 && status != 404 && !response->ok()) ++failedLookups_;
}

std::optional<json::object> MessageEnricher::lookUpRecord(const std::string& path) {
  if (offline()) {
    // A lookup that is not sent counts as failed too, so the total also shows what the lost
    // connection left out.
    ++failedLookups_;
    return std::nullopt;
  }
  Result<HttpResponse> response = client_.fetch(path, {}, cancel_);
  noteFailure(response);
  return recordOf(response);
}

bool MessageEnricher::inServer() const {
  return context_.guild && context_.guild->id != kDirectMessagesGuildId;
}

// One request per reaction adds up to many times the page's own request: they go four at a time.
void MessageEnricher::beginPage(const std::vector<json::object*>& messages) {
  reactionUsers_.clear();
  if (!needs_.reactionUsers) return;
  std::vector<std::string> paths;
  for (const json::object* message : messages) {
    if (const json::array* reactions = arrayOf(*message, "reactions")) {
      for (const json::value& reaction : *reactions) {
        if (!reaction.is_object()) continue;
        auto path = reactionUsersPath(channelId_, textOf(*message, "id"), reaction.get_object());
        if (path) paths.push_back(std::move(*path));
      }
    }
  }
  std::vector<std::optional<Result<HttpResponse>>> answers(paths.size());
  std::atomic<size_t> next{0};
  RequestWaitReporter* reporter = currentWaitReporter();
  auto work = [&] {
    ScopedWaitReporter waits(reporter);
    for (size_t i = next++; i < paths.size(); i = next++) {
      if (offline()) {
        answers[i] = Failure::described("offline");
        continue;
      }
      answers[i] = client_.fetch(paths[i], {}, cancel_);
      if (!answers[i]->ok() && !answers[i]->failure().cancelled && offline_ != nullptr) {
        offline_->store(true);
      }
    }
    return true;
  };
  const size_t helpers = std::min(paths.size(), workers_.size() + 1);
  for (size_t k = 1; k < helpers; ++k) workers_[k - 1].start(work);
  work();
  for (size_t k = 1; k < helpers; ++k) (void)workers_[k - 1].take();
  for (size_t i = 0; i < paths.size(); ++i) {
    reactionUsers_.emplace(paths[i], std::move(*answers[i]));
  }
}

void MessageEnricher::lookUp(json::object& message) {
  // This has to come first: run later, it would remove the reaction users and invites that the
  // steps below add.
  dropServiceAnnotations(message);
  populateMentions(message);
  if (needs_.members && inServer()) lookUpMembers(message);
  if (needs_.reactionUsers) attachReactionUsers(message);
  if (needs_.invites && helpers_ != nullptr) lookUpInvites(message);
}

void MessageEnricher::prepareForWriting(json::object& message) const {
  // Fields of a message record that no export reads.
  eraseMembers(message, {"application", "application_id", "flags", "webhook_id", "activity",
                         "thread", "nonce", "tts", "mention_everyone", "mention_roles"});
  if (context_.resolveAssetUrl != nullptr && helpers_ != nullptr) {
    helpers_->localizeAssets(message, context_);
  }
}

void MessageEnricher::lookUpMembers(const json::object& message) {
  std::vector<std::string> ids;
  if (const json::object* author = objectOf(message, "author")) {
    addUnique(ids, textOf(*author, "id"));
  }
  if (const json::array* mentions = arrayOf(message, "mentions")) {
    for (const json::value& user : *mentions) {
      if (user.is_object()) addUnique(ids, textOf(user.get_object(), "id"));
    }
  }
  for (const std::string& id : ids) {
    if (context_.membersCache.contains(id)) continue;
    context_.membersCache[id] = lookUpRecord("/guilds/" + context_.guild->id + "/members/" + id);
  }
}

// Adds "users" to each reaction of a message: the user records the service lists for it, from
// the page's answers or, for a request not among them, from the service.
void MessageEnricher::attachReactionUsers(json::object& message) {
  auto reactionsIt = message.find("reactions");
  if (reactionsIt == message.end() || !reactionsIt->value().is_array()) return;
  std::string messageId(textOf(message, "id"));
  for (json::value& reactionValue : reactionsIt->value().get_array()) {
    if (!reactionValue.is_object()) continue;
    json::object& reaction = reactionValue.get_object();
    auto path = reactionUsersPath(channelId_, messageId, reaction);
    if (!path) continue;
    auto it = reactionUsers_.find(*path);
    Result<HttpResponse> response = Failure::described("offline");
    if (it != reactionUsers_.end()) {
      response = it->second;
    } else if (!offline()) {
      response = client_.fetch(*path, {}, cancel_);
    }
    noteFailure(response);
    if (!response.ok() || !response->ok()) continue;
    boost::system::error_code error;
    json::value users = parseServiceJson(response->body, error);
    if (error || !users.is_array()) continue;
    json::array list(reaction.storage());
    for (const json::value& user : users.get_array()) {
      if (user.is_object()) list.push_back(user);
    }
    reaction["users"] = std::move(list);
  }
}

void MessageEnricher::lookUpInvites(json::object& message) {
  std::string_view content = textOf(message, "content");
  if (content.empty()) return;
  json::array invites(message.storage());
  for (const std::string& code : helpers_->inviteCodes(content)) {
    auto invite = lookUpRecord("/invites/" + encodeUriComponent(code));
    if (invite) invites.push_back(helpers_->normalizeInvite(*invite, code));
  }
  if (!invites.empty()) message["invites"] = std::move(invites);
}

void MessageEnricher::populateMentions(const json::object& message) {
  ExportContext& context = context_;
  ContentMentions mentions;
  collectMentions(message, mentions);
  // The preview of the message it answers shows that message's mentions.
  if (const json::object* referenced = objectOf(message, "referenced_message")) {
    collectMentions(*referenced, mentions);
  }
  for (const std::string& id : mentions.channels) {
    if (context.mentionedChannels.contains(id)) continue;
    context.mentionedChannels[id] = lookUpRecord("/channels/" + id);
  }
  if (context.rolesMap) {
    for (const std::string& id : mentions.roles) {
      if (context.mentionedRoles.contains(id)) continue;
      auto it = context.rolesMap->find(id);
      context.mentionedRoles[id] =
          it == context.rolesMap->end() ? std::nullopt : std::optional<json::object>(it->second);
    }
  }
  if (context.guild && context.guild->id != kDirectMessagesGuildId) {
    for (const std::string& id : mentions.users) {
      if (context.mentionedMembers.contains(id) || context.membersCache.contains(id)) continue;
      auto member = lookUpRecord("/guilds/" + context.guild->id + "/members/" + id);
      if (member) context.membersCache[id] = member;
      context.mentionedMembers[id] = std::move(member);
    }
  }
}

}  // namespace quillbox
