#include "src/progress_printer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "src/terminal_text.h"

namespace quillbox::cli {
namespace {

constexpr int kBarWidth = 30;

// "(1 message)", "(2 messages)".
std::string countText(int64_t messages) {
  return fmt::format("({} message{})", messages, messages == 1 ? "" : "s");
}

}  // namespace

ProgressPrinter::ProgressPrinter(std::FILE* out, bool interactive, size_t columns)
    : out_(out), interactive_(interactive), columns_(columns) {}

void ProgressPrinter::progress(double percent, const std::string& label) {
  std::lock_guard<std::mutex> lock(mutex_);
  percent_ = std::clamp(percent, 0.0, 100.0);
  label_ = terminalSafe(label);
  note_.clear();
  draw(false);
}

void ProgressPrinter::draw(bool force) {
  int whole = static_cast<int>(std::floor(percent_));
  if (interactive_) {
    int filled = static_cast<int>(percent_ / 100.0 * kBarWidth);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(kBarWidth, '-');
    std::string line = fmt::format("[{}] {:3}%  {}  {}", bar, whole, label_, countText(messages_));
    if (!note_.empty()) line += "  " + note_;
    // The last column stays free: a line that reached it would wrap on some terminals.
    fmt::print(out_, "\r\033[K{}", fitToWidth(line, columns_ > 1 ? columns_ - 1 : 1));
    std::fflush(out_);
    drawn_ = true;
    return;
  }
  // Plain lines: one when the channel changes or the percentage grows by 5 or more.
  if (force || label_ != lastPrintedLabel_ || whole >= lastPrintedPercent_ + 5) {
    fmt::print(out_, "{:3}%  {}  {}\n", whole, label_, countText(messages_));
    lastPrintedPercent_ = whole;
    lastPrintedLabel_ = label_;
  }
}

void ProgressPrinter::waiting(const std::string& note) {
  std::lock_guard<std::mutex> lock(mutex_);
  note_ = terminalSafe(note);
  if (interactive_) {
    draw(false);
  } else {
    fmt::print(out_, "     {}\n", note_);  // a line of its own, under the progress lines
  }
}

void ProgressPrinter::finish() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (interactive_ && drawn_) fmt::print(out_, "\n");
  std::fflush(out_);
}

void ProgressPrinter::messagesWritten(int64_t total) {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_ = total;
  if (interactive_) draw(false);
}

}  // namespace quillbox::cli
