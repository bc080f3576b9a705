// Progress of an export on standard error: a bar with the percentage, the channel being exported
// and the messages written, redrawn in place on a terminal and printed as plain lines otherwise.
// Thread-safe: workers report from their threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/export_model.h"

namespace quillbox::cli {

class ProgressPrinter : public ExportProgress {
 public:
  // `interactive`: redraw one line in place (a terminal of `columns` columns, which the line never
  // fills, so that it cannot wrap) instead of printing lines.
  ProgressPrinter(std::FILE* out, bool interactive, size_t columns = 80);

  void progress(double percent, const std::string& label) override;
  // The number of messages written so far, over all channels.
  void messagesWritten(int64_t total) override;
  // Shown after the line until the next progress report.
  void waiting(const std::string& note) override;
  // Ends the progress line so that what follows starts on a fresh line.
  void finish();

 private:
  void draw(bool force);

  std::FILE* out_;
  bool interactive_;
  size_t columns_;
  std::mutex mutex_;
  double percent_ = 0;
  std::string label_;
  std::string note_;  // what holds the export up, until the next progress report
  int64_t messages_ = 0;
  int lastPrintedPercent_ = -1;
  std::string lastPrintedLabel_;
  bool drawn_ = false;
};

}  // namespace quillbox::cli
