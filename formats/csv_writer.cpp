/*
 * Renders an export as CSV by appending to the caller's string: the header once, then one whole
 * row for each message call. Each value is built as plain text first and quoted last by
 * appendCsvField, so the commas that join links or reactions stay inside one field. The column
 * order lives in two places that must agree: kCsvHeaderRow and the order of the appends in
 * message.
 */
#include "formats/csv_writer.h"

#include "formats/asset_localization.h"
#include "formats/date_format.h"
#include "formats/message_text.h"
#include "formats/record_access.h"
#include "formats/url_screening.h"
#include "formats/user_names.h"

namespace quillbox::formats {

void appendCsvField(std::string& out, std::string_view field) {
  out += '"';
  // Each pass copies up to and including a quotation mark, adds the second one and drops that part
  // from the view; the rest is appended after the loop.
  for (size_t quote = field.find('"'); quote != std::string_view::npos; quote = field.find('"')) {
    out.append(field.substr(0, quote + 1));
    out += '"';
    field.remove_prefix(quote + 1);
  }
  out += field;
  out += '"';
}

void CsvWriter::preamble(const ExportContext&, std::string& out) {
  out += kCsvHeaderRow;
}

void CsvWriter::message(const json::object& message, const ExportContext& context,
                        std::string& out) {
  appendCsvField(out, textOf(objectOf(message, "author"), "id"));
  out += ',';
  appendCsvField(out, csvAuthorName(message));
  out += ',';
  appendCsvField(out, formatRoundTripDate(textOf(message, "timestamp"), context.utcNormalization));
  out += ',';
  appendCsvField(out, plainMessageText(message, context));
  out += ',';
  std::string links;
  bool firstLink = true;
  for (const json::value& attachment : listOf(message, "attachments")) {
    // An entry that is not an object still takes a place in the list, as an empty url, whereas
    // such reactions are skipped below.
    std::string_view url = attachment.is_object() ? textOf(attachment.get_object(), "url") : "";
    if (!firstLink) links += ',';
    firstLink = false;
    links += assetUrl(message, screenedUrl(url));
  }
  appendCsvField(out, links);
  out += ',';
  std::string reactions;
  bool firstReaction = true;
  for (const json::value& value : listOf(message, "reactions")) {
    if (!value.is_object()) continue;
    const json::object& reaction = value.get_object();
    // A flag rather than the index decides on the comma, since skipped entries must not leave one
    // behind.
    if (!firstReaction) reactions += ',';
    firstReaction = false;
    reactions += textOf(objectOf(reaction, "emoji"), "name");
    reactions += " (";
    reactions += std::to_string(integerOf(&reaction, "count").value_or(0));
    reactions += ')';
  }
  appendCsvField(out, reactions);
  out += '\n';
}

void CsvWriter::postamble(const ExportContext&, int64_t, std::string&) {}

}  // namespace quillbox::formats
