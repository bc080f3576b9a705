/*
 * Runs a printer against an in-memory stream and compares the exact bytes it wrote. One test takes
 * the plain mode through a whole export, the other looks at the last redraw of the terminal mode.
 */
#include "src/progress_printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "src/terminal_text.h"

namespace quillbox::cli {
namespace {

// What a printer wrote into a memory stream.
class Captured {
 public:
  Captured() : file_(open_memstream(&data_, &size_)) {}
  // Closing comes first, since it may still flush into the buffer that is then freed.
  ~Captured() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() { return file_; }
  std::string text() {
    // An open_memstream buffer and its size are current only after a flush or close.
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
};

TEST(ProgressPrinter, PlainLinesCountMessagesAndShowWaits) {
  Captured out;
  ProgressPrinter printer(out.file(), false);
  printer.messagesWritten(1);
  printer.progress(10, "Exporting general");
  printer.waiting("general: rate limited, waiting 12 s");
  printer.messagesWritten(2);
  // The label is unchanged, so this line appears because 100 is at least 10 + 5.
  printer.progress(100, "Exporting general");
  printer.finish();
  EXPECT_EQ(out.text(),
            " 10%  Exporting general  (1 message)\n"
            "     general: rate limited, waiting 12 s\n"
            "100%  Exporting general  (2 messages)\n");
}

TEST(ProgressPrinter, TheTerminalLineFitsItsWidthAndCarriesNoControlCharacter) {
  Captured out;
  ProgressPrinter printer(out.file(), true, 70);
  // Even without the note this line needs 91 columns, so it must be cut.
  printer.progress(50, "Exporting \x1b[31mgeneral with a long name that goes on");
  printer.waiting("general: connection lost, retrying 2/3");
  const std::string text = out.text();
  size_t last = text.rfind("\r\x1b[K");
  ASSERT_NE(last, std::string::npos);
  const std::string line = text.substr(last + 4);
  EXPECT_TRUE(line.ends_with("…")) << line;
  EXPECT_LE(displayWidth(line), 69u) << "the last column stays free";
  EXPECT_EQ(line.find('\x1b'), std::string::npos) << "only the printer's own erase sequence";
  EXPECT_NE(line.find("\uFFFD[31m"), std::string::npos) << line;
}

}  // namespace
}  // namespace quillbox::cli
