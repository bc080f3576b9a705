/*
 * Chooses the name shown for a person at each place of an export. Where several fields may serve,
 * the first non-empty one wins, so the order of the arguments to firstNonEmpty is the rule itself
 * and must not be unified between functions. Some places end in "Unknown", others give an empty
 * name that the caller has to handle. Functions returning a string_view own no text, so the record
 * must outlive the result.
 */
#include "formats/user_names.h"

namespace quillbox::formats {
namespace {

constexpr std::string_view kUnknown = "Unknown";

std::string_view orUnknown(std::string_view name) {
  return name.empty() ? kUnknown : name;
}

}  // namespace

// "bob" with "7" gives "bob#0007"; with "0" or no discriminator, "bob". A missing user name with
// "7" would give "#0007", which is why the author functions test the user name first.
std::string fullName(const json::object* user) {
  std::string name(textOf(user, "username"));
  std::string_view discriminator = textOf(user, "discriminator");
  if (!discriminator.empty() && discriminator != "0") {
    name += '#';
    name += padDiscriminator(discriminator);
  }
  return name;
}

std::string plainTextAuthorName(const json::object& message) {
  const json::object* author = objectOf(message, "author");
  if (textOf(author, "username").empty()) return std::string(kUnknown);
  return fullName(author);
}

std::string csvAuthorName(const json::object& message) {
  const json::object* author = objectOf(message, "author");
  if (textOf(author, "username").empty()) return {};
  return fullName(author);
}

std::string_view htmlAuthorName(const json::object& message) {
  const json::object* author = objectOf(message, "author");
  return orUnknown(firstNonEmpty({textOf(objectOf(message, "member"), "nick"),
                                  textOf(author, "global_name"), textOf(author, "username")}));
}

std::string_view replyAuthorName(const json::object& referencedMessage) {
  return htmlAuthorName(referencedMessage);
}

std::string_view interactionUserName(const json::object& interaction) {
  const json::object* user = objectOf(interaction, "user");
  return orUnknown(firstNonEmpty({textOf(user, "global_name"), textOf(user, "username")}));
}

// Only the first mention is considered: if it is not an object, the result is null even when later
// ones are. The pointer refers into `message`.
const json::object* systemSubject(const json::object& message) {
  const json::array& mentions = listOf(message, "mentions");
  if (mentions.empty() || !mentions.front().is_object()) return nullptr;
  return &mentions.front().get_object();
}

std::string_view systemSubjectName(const json::object& mention) {
  return firstNonEmpty({textOf(objectOf(mention, "member"), "nick"), textOf(mention, "global_name"),
                        textOf(mention, "username")});
}

// Unlike fullName, always adds a tag: "carol" without a discriminator becomes "carol#0000".
std::string systemSubjectHandle(const json::object& mention) {
  std::string_view discriminator = textOf(mention, "discriminator");
  std::string handle(textOf(mention, "username"));
  handle += '#';
  handle += padDiscriminator(discriminator.empty() ? "0" : discriminator);
  return handle;
}

std::string_view fallbackSubjectName(const json::object& mention) {
  return firstNonEmpty({textOf(objectOf(mention, "member"), "nick"), textOf(mention, "username")});
}

std::string_view jsonNickname(const json::object* member, const json::object& user) {
  return firstNonEmpty(
      {textOf(member, "nick"), textOf(user, "global_name"), textOf(user, "username")});
}

std::string_view resolverDisplayName(const json::object* member, const json::object* user) {
  return orUnknown(firstNonEmpty(
      {textOf(member, "nick"), textOf(user, "global_name"), textOf(user, "username")}));
}

std::string_view resolverFullName(const json::object* user) {
  return orUnknown(firstNonEmpty({textOf(user, "global_name"), textOf(user, "username")}));
}

// Puts the global name before the nick, the reverse of htmlAuthorName: for Bobby with nick Bee
// this gives "Bobby", that one "Bee".
std::string_view filterableDisplayName(const json::object& message) {
  const json::object* author = objectOf(message, "author");
  return firstNonEmpty({textOf(author, "global_name"), textOf(objectOf(message, "member"), "nick"),
                        textOf(author, "username")});
}

}  // namespace quillbox::formats
