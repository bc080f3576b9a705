// The HTML formats (code 1 dark, code 2 light, ".html"): one self-contained page per partition
// file with the page head (html_document.h), the message groups (html_message.h) and the tail.
#pragma once

#include "engine/contracts.h"

namespace quillbox::formats {

// One instance per channel job; the grouping state of the current part lives here.
class HtmlWriter : public FormatWriter {
 public:
  explicit HtmlWriter(bool dark) : dark_(dark) {}

  WriterLookups lookups() const override { return {.invites = true}; }
  void preamble(const ExportContext& context, std::string& out) override;
  void message(const json::object& message, const ExportContext& context,
               std::string& out) override;
  // Closes the part's last message group, then the page.
  void postamble(const ExportContext& context, int64_t messageCount, std::string& out) override;

 private:
  bool dark_;
  RenderState state_;
};

}  // namespace quillbox::formats
