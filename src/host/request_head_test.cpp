// The head as the front stage of `serve` reads it to sort a request: where it ends, and the path,
// parameters and fields it names, read as the HTTP library reads them or more strictly.
#include "src/host/request_head.h"

#include <gtest/gtest.h>

namespace quillbox::host {
namespace {

TEST(RequestHead, EndsAtTheFirstEmptyLine) {
  const std::string head = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
  EXPECT_EQ(requestHeadLength(head), head.size());
  EXPECT_EQ(requestHeadLength(head + "{\"cmd\":1}\r\n\r\n"), head.size());
  EXPECT_EQ(requestHeadLength("GET / HTTP/1.1\r\nHost: a\r\n"), std::nullopt);
  EXPECT_EQ(requestHeadLength("GET / HTTP/1.1\r\nHost: a\r\n\r"), std::nullopt);
  // Lines ended by a bare line feed do not end the head, for the library either.
  EXPECT_EQ(requestHeadLength("GET / HTTP/1.1\nHost: a\n\n"), std::nullopt);
}

TEST(RequestHead, NamesItsPathParametersAndFields) {
  const RequestHead head = readRequestHead(
      "GET /api/events?page=p-1&secret=abc&secret=second#frag HTTP/1.1\r\n"
      "Host: 127.0.0.1:1\r\n"
      "x-quillbox-SECRET: \t s3 \t\r\n"
      "X-Quillbox-Secret: later\r\n"
      "X-Empty:\r\n"
      "\r\n");
  EXPECT_EQ(head.method, "GET");
  EXPECT_EQ(head.path, "/api/events");
  EXPECT_EQ(head.query, "page=p-1&secret=abc&secret=second");
  EXPECT_EQ(head.field("X-Quillbox-Secret"), "s3");  // the first, in any case, without blanks
  EXPECT_EQ(head.field("Host"), "127.0.0.1:1");
  EXPECT_EQ(head.field("X-Empty"), std::nullopt);
  EXPECT_EQ(head.field("Origin"), std::nullopt);
  EXPECT_EQ(head.param("secret"), "abc");
  EXPECT_EQ(head.param("page"), "p-1");
  EXPECT_EQ(head.param("sec"), std::nullopt);
  EXPECT_EQ(readRequestHead("GET /?secret HTTP/1.1\r\n\r\n").param("secret"), "");

  struct Case {
    const char* head;
    const char* path;
  };
  const Case cases[] = {
      {"POST /api/invoke HTTP/1.1\r\n\r\n", "/api/invoke"},
      {"GET / HTTP/1.1\r\n\r\n", "/"},
      {"GET /assets/a.js?v=1 HTTP/1.1\r\n\r\n", "/assets/a.js"},
      // Not decoded: such a request is sorted with the files, where the library checks it all.
      {"GET /%61pi/events HTTP/1.1\r\n\r\n", "/%61pi/events"},
      {"GARBAGE\r\n\r\n", ""},
      {"\r\n\r\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(readRequestHead(c.head).path, c.path) << c.head;
}

TEST(RequestHead, AnnouncesItsBodyByLengthOnly) {
  struct Case {
    const char* fields;
    std::optional<uint64_t> length;
  };
  const Case cases[] = {
      {"", 0},
      {"Content-Length: 0\r\n", 0},
      {"content-length:  17\r\n", 17},
      {"Content-Length: 17x\r\n", std::nullopt},
      {"Content-Length: -1\r\n", std::nullopt},
      {"Transfer-Encoding: chunked\r\n", std::nullopt},
      {"Content-Length: 3\r\nTransfer-Encoding: chunked\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string head = std::string("POST /api/invoke HTTP/1.1\r\n") + c.fields + "\r\n";
    EXPECT_EQ(announcedBodyLength(readRequestHead(head)), c.length) << c.fields;
  }
}

}  // namespace
}  // namespace quillbox::host
