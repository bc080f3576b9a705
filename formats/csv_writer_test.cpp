// The CSV format: the header row, quoted message rows, no footer.
#include "formats/csv_writer.h"

#include <gtest/gtest.h>

#include "formats/formats_test_support.h"
#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

using testing::exampleContext;
using testing::record;
using testing::withCdn;

TEST(CsvWriter, HeaderRowAndNoFooter) {
  ExportContext context = exampleContext();
  CsvWriter writer;
  std::string out;
  writer.preamble(context, out);
  // The count of 3 must leave no trace in the output, as the postamble ignores it.
  writer.postamble(context, 3, out);
  EXPECT_EQ(out, "AuthorID,Author,Date,Content,Attachments,Reactions\n");
}

TEST(CsvWriter, Rows) {
  // POSIX zone texts count westward, so "XST-8" lies eight hours ahead of UTC: 03:04:05 in UTC is
  // written as 11:04:05+08:00 in the local time case.
  quillbox::testing::ScopedEnv tz("TZ", "XST-8");
  // One message and the row expected for it. Both texts may hold {CDN}, which withCdn fills in,
  // and the row leaves out the final line feed, which the check adds.
  struct Case {
    const char* name;
    std::string message;
    bool utc;
    bool markdown;
    std::string row;
  };
  // Absent values still appear as empty quoted fields, so each row has six. Discriminator 0 leaves
  // the name bare while 7 is padded to #0007, and the unreadable time "x" passes through. A link
  // found in assetMap becomes its local path, and a screened one leaves "#" in its place. The call
  // runs from 00:00 to 20:34, which is 20 * 60 + 34 = 1,234 minutes.
  const Case cases[] = {
      {"quotes doubled",
       R"({"author":{"id":"1234","username":"alice","discriminator":"0"},
           "timestamp":"2024-01-02T03:04:05.120000+00:00","content":"say \"hi\", ok"})",
       true, false, R"("1234","alice","2024-01-02T03:04:05.1200000Z","say ""hi"", ok","","")"},
      {"local time with its offset",
       R"({"author":{"id":"1","username":"alice"},"timestamp":"2024-01-02T03:04:05.120000+00:00"})",
       false, false, R"("1","alice","2024-01-02T11:04:05.1200000+08:00","","","")"},
      {"legacy user",
       R"({"author":{"id":"2","username":"bob","discriminator":"7"},"timestamp":"x"})", true, false,
       R"("2","bob#0007","x","","","")"},
      {"no author", R"({"content":"a"})", true, false, R"("","","","a","","")"},
      {"attachments, one downloaded and one screened",
       R"({"author":{"id":"1","username":"a"},"timestamp":"",
           "attachments":[{"url":"{CDN}/a.png"},{"url":"{CDN}/b.txt"},{"url":"javascript:x"}],
           "assetMap":{"{CDN}/b.txt":"media/b.txt"}})",
       true, false, R"("1","a","","","{CDN}/a.png,media/b.txt,#","")"},
      {"reactions always counted",
       R"({"author":{"id":"1","username":"a"},"timestamp":"",
           "reactions":[{"emoji":{"name":"👍"},"count":1},{"emoji":{"id":"5","name":"pepe"},"count":3}]})",
       true, false, R"csv("1","a","","","","👍 (1),pepe (3)")csv"},
      {"line feed stays inside the field",
       R"({"author":{"id":"1","username":"a"},"timestamp":"","content":"one\ntwo"})", true, false,
       "\"1\",\"a\",\"\",\"one\ntwo\",\"\",\"\""},
      {"markdown on", R"({"author":{"id":"1","username":"a"},"timestamp":"","content":"<@123>"})",
       true, true, R"("1","a","","@Nick","","")"},
      {"markdown off", R"({"author":{"id":"1","username":"a"},"timestamp":"","content":"<@123>"})",
       true, false, R"("1","a","","<@123>","","")"},
      {"system sentence",
       R"({"type":3,"author":{"id":"1","username":"a"},"timestamp":"2024-01-01T00:00:00Z",
           "call":{"ended_timestamp":"2024-01-01T20:34:00Z"}})",
       true, false,
       R"("1","a","2024-01-01T00:00:00.0000000Z","Started a call that lasted 1,234 minutes.","","")"},
  };
  for (const Case& c : cases) {
    // The context is rebuilt for each case, so the flags of one cannot reach the next.
    ExportContext context = exampleContext();
    context.utcNormalization = c.utc;
    context.formatMarkdown = c.markdown;
    // The member has both a username and a nickname; the mention <@123> must resolve to the
    // nickname, and only with markdown on.
    context.membersCache["123"] = record(R"({"user":{"username":"u"},"nick":"Nick"})");
    std::string out;
    // A new writer without a preamble call shows that a row does not depend on the header having
    // been written.
    CsvWriter().message(record(withCdn(c.message)), context, out);
    EXPECT_EQ(out, withCdn(c.row) + "\n") << c.name;
  }
}

}  // namespace
}  // namespace quillbox::formats
