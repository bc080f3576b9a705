#include "src/progress_printer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quillbox::cli {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

ProgressPrinter::ProgressPrinter(std::FILE* out, bool interactive)
    : out_(out), interactive_(interactive) {}

void ProgressPrinter::report(double percent, const std::string& label) {
  std::lock_guard<std::mutex> lock(mutex_);
  percent_ = std::clamp(percent, 0.0, 100.0);
  label_ = label;
  draw(false);
}

void ProgressPrinter::draw(bool force) {
  int whole = static_cast<int>(std::floor(percent_));
  if (interactive_) {
    int filled = static_cast<int>(percent_ / 100.0 * kBarWidth);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(kBarWidth, '-');
    std::string line = fmt::format("[{}] {:3}%  {}  ({} messages)", bar, whole, label_, messages_);
    fmt::print(out_, "\r\033[K{}", line);
    std::fflush(out_);
    drawn_ = true;
    return;
  }
  // Plain lines: one when the channel changes or the percentage grows by 5 or more.
  if (force || label_ != lastPrintedLabel_ || whole >= lastPrintedPercent_ + 5) {
    fmt::print(out_, "{:3}%  {}  ({} messages)\n", whole, label_, messages_);
    lastPrintedPercent_ = whole;
    lastPrintedLabel_ = label_;
  }
}

void ProgressPrinter::finish() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (interactive_ && drawn_) fmt::print(out_, "\n");
  std::fflush(out_);
}

void ProgressPrinter::setMessages(int64_t total) {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_ = total;
  if (interactive_) draw(false);
}

}  // namespace quillbox::cli
