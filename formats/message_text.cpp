/*
 * Chooses between a system notification's fallback sentence, the raw content and the rendered
 * content, testing for notifications first so that their content is never read here.
 */
#include "formats/message_text.h"

#include "formats/mention_resolvers.h"
#include "formats/record_access.h"
#include "formats/system_messages.h"

namespace quillbox::formats {

std::string plainMessageText(const json::object& message, const ExportContext& context) {
  if (isSystemNotification(messageType(message))) {
    return getFallbackContent(message, context.locale);
  }
  std::string_view content = textOf(message, "content");
  if (!context.formatMarkdown || content.empty()) return std::string(content);
  // The resolvers borrow both arguments, which outlive this call.
  return markdown::renderMarkdownToPlainText(content,
                                             buildMentionResolvers(context, &message, false));
}

}  // namespace quillbox::formats
