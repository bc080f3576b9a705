/*
 * Flattens one JSON message record into a typed view in a single pass, section by section. The
 * author and the poll stay unset when the record has no such object, while entries of the lists
 * that are not objects are skipped, so a list in the view can be shorter than the one in the
 * record. The sections do not depend on each other, apart from the author's display name, which is
 * worked out from the whole message.
 */
#include "formats/filterable_message.h"

#include "formats/user_names.h"

namespace quillbox::formats {

FilterableMessage toFilterableMessage(const json::object& message) {
  FilterableMessage view;
  view.content = textOf(message, "content");
  if (const json::object* author = objectOf(message, "author")) {
    // The display name takes the message rather than the author because a nickname sits in
    // "member", beside "author".
    view.author =
        FilterableUser{std::string(textOf(author, "id")), std::string(textOf(author, "username")),
                       std::string(filterableDisplayName(message)), fullName(author)};
  }
  for (const json::value& value : listOf(message, "mentions")) {
    if (!value.is_object()) continue;
    const json::object& user = value.get_object();
    // A mention shows its global name if that is not empty, else its username.
    view.mentions.push_back(FilterableUser{
        std::string(textOf(user, "id")), std::string(textOf(user, "username")),
        std::string(firstNonEmpty({textOf(user, "global_name"), textOf(user, "username")})),
        fullName(&user)});
  }
  for (const json::value& value : listOf(message, "reactions")) {
    if (!value.is_object()) continue;
    const json::object* emoji = objectOf(value.get_object(), "emoji");
    FilterableReaction reaction;
    // The id is set only for a non-empty text, so a standard emoji, whose id is null, stays
    // distinguishable from a custom one.
    if (std::string_view id = textOf(emoji, "id"); !id.empty()) reaction.id = std::string(id);
    reaction.name = textOf(emoji, "name");
    // The code is a plain copy of the name, so a standard emoji has the character itself as its
    // code here, unlike in reactionEmoji, which gives "grinning" for the same character.
    reaction.code = reaction.name;
    view.reactions.push_back(std::move(reaction));
  }
  for (const json::value& value : listOf(message, "embeds")) {
    if (!value.is_object()) continue;
    const json::object& embed = value.get_object();
    FilterableEmbed filterable{std::string(textOf(embed, "title")),
                               std::string(textOf(objectOf(embed, "author"), "name")),
                               std::string(textOf(embed, "description")),
                               std::string(textOf(objectOf(embed, "footer"), "text")),
                               {}};
    for (const json::value& field : listOf(embed, "fields")) {
      if (!field.is_object()) continue;
      filterable.fields.emplace_back(textOf(field.get_object(), "name"),
                                     textOf(field.get_object(), "value"));
    }
    view.embeds.push_back(std::move(filterable));
  }
  for (const json::value& value : listOf(message, "attachments")) {
    if (!value.is_object()) continue;
    view.attachments.push_back(
        FilterableAttachment{std::string(textOf(value.get_object(), "filename")),
                             std::string(textOf(value.get_object(), "content_type"))});
  }
  if (const json::object* poll = objectOf(message, "poll")) {
    FilterablePoll filterable;
    filterable.question = textOf(objectOf(poll, "question"), "text");
    for (const json::value& answer : listOf(poll, "answers")) {
      if (!answer.is_object()) continue;
      filterable.answers.emplace_back(textOf(objectOf(answer.get_object(), "poll_media"), "text"));
    }
    // Set for a poll with no answers too, so its presence alone tells that the message has a poll.
    view.poll = std::move(filterable);
  }
  view.isPinned = flagOf(&message, "pinned");
  return view;
}

}  // namespace quillbox::formats
