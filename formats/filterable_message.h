// The view of a message that the message filter (message_filter.h) evaluates: plain texts taken
// from the message record, with the names of its author and mentioned users, by the
// record-reading and user-name rules of the writers; and how it is built from the service's record.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/record_access.h"

namespace quillbox::formats {

struct FilterableUser {
  std::string id;
  std::string name;         // `username`
  std::string displayName;  // author: `global_name`, member `nick`, `username`;
                            // mention: `global_name`, `username`
  std::string fullName;     // `username`, with "#dddd" for a discriminator other than "0"
};

struct FilterableReaction {
  std::optional<std::string> id;  // none for a standard emoji
  std::string name;
  std::string code;  // the emoji's name
};

struct FilterableEmbed {
  std::string title;
  std::string authorName;
  std::string description;
  std::string footerText;
  std::vector<std::pair<std::string, std::string>> fields;  // name, value
};

struct FilterableAttachment {
  std::string filename;
  std::string contentType;
};

struct FilterablePoll {
  std::string question;
  std::vector<std::string> answers;
};

struct FilterableMessage {
  std::string content;
  std::optional<FilterableUser> author;  // none when the message has no author
  std::vector<FilterableUser> mentions;
  std::vector<FilterableReaction> reactions;
  std::vector<FilterableEmbed> embeds;
  std::vector<FilterableAttachment> attachments;
  std::optional<FilterablePoll> poll;  // none when the message has no poll
  bool isPinned = false;
};

FilterableMessage toFilterableMessage(const json::object& message);

}  // namespace quillbox::formats
