/*
 * Checks parsing and verification against keys and signatures that a signing helper makes afresh.
 * Each fixture test gets its own temporary directory, key pair and signed file, then alters one
 * thing, the file, the key or one line of a text, and expects the exact error message. Comparing
 * messages and not just failure shows which check refused the input, and so also pins the order of
 * the checks.
 */
#include "src/updater/minisign.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/base64.h"
#include "tests/minisign_tool.h"
#include "tests/test_support.h"

namespace quillbox::minisign {
namespace {

using quillbox::testing::MinisignKeyPair;
using quillbox::testing::readFile;
using quillbox::testing::TempDir;

void writeFile(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before anyone reads it. Earlier content is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

// `text` with its line `index` (from 0) replaced by `line`.
std::string withLine(const std::string& text, size_t index, const std::string& line) {
  std::string out;
  size_t start = 0;
  // Each line of the text must end in a line break, because the step to the next line starts just
  // after one.
  for (size_t i = 0; start < text.size(); ++i) {
    size_t end = text.find('\n', start);
    out += i == index ? line : text.substr(start, end - start);
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::string lineOf(const std::string& text, size_t index) {
  size_t start = 0;
  // Each step moves to just after the next line break, so the text must have more than index
  // lines.
  for (size_t i = 0; i < index; ++i) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

class MinisignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // More than three of the verifier's read buffers and not a whole number of them, with every
    // byte value.
    content_.resize(3 * 65536 + 17);
    // Since 7 is odd, i * 7 runs through all 256 byte values, but alone it would repeat every 256
    // bytes and make the three full buffers identical. The i / 251 term shifts the pattern, so
    // chunks read twice or in the wrong order would change the result.
    for (size_t i = 0; i < content_.size(); ++i) content_[i] = static_cast<char>(i * 7 + i / 251);
    writeFile(file_, content_);
  }

  PublicKey keyOf(const MinisignKeyPair& pair) {
    Result<PublicKey> key = parsePublicKey(pair.publicKeyFile());
    // A fatal assertion cannot be used in a function that returns a value, so a failure is
    // recorded here and an empty key lets the test go on.
    EXPECT_TRUE(key.ok()) << key.error();
    return key.ok() ? *key : PublicKey{};
  }

  Signature parsed(const std::string& text) {
    Result<Signature> signature = parseSignature(text);
    EXPECT_TRUE(signature.ok()) << signature.error();
    return signature.ok() ? *signature : Signature{};
  }

  // Must stay the first member: the key pair and the file path below are initialized from its
  // path.
  TempDir dir_;
  MinisignKeyPair pair_{dir_.path(), "a"};
  std::string file_ = dir_.path() + "/package";
  std::string content_;
};

TEST_F(MinisignTest, VerifiesTheToolsSignaturesOfBothAlgorithms) {
  PublicKey key = keyOf(pair_);
  for (bool prehashed : {true, false}) {
    SCOPED_TRACE(prehashed ? "prehashed" : "legacy");
    Signature signature = parsed(pair_.sign(file_, prehashed, "quillbox 1.0.6"));
    EXPECT_EQ(signature.prehashed, prehashed);
    EXPECT_EQ(signature.trustedComment, "quillbox 1.0.6");
    Status verified = verifyFile(key, signature, file_);
    EXPECT_TRUE(verified.ok()) << verified.error();
  }
}

TEST_F(MinisignTest, ReadsTheKeyFileAndItsBase64FormAndNamesTheKeyAsTheToolDoes) {
  std::string file = pair_.publicKeyFile();
  PublicKey fromFile = keyOf(pair_);
  // The second form has the line break that a text file would add after the Base64; the parser
  // strips it before decoding.
  for (const std::string& builtIn : {base64Encode(file), base64Encode(file) + "\n"}) {
    Result<PublicKey> fromBase64 = parsePublicKey(builtIn);
    ASSERT_TRUE(fromBase64.ok()) << fromBase64.error();
    EXPECT_EQ(fromBase64->keyId, fromFile.keyId);
    EXPECT_EQ(fromBase64->key, fromFile.key);
  }
  EXPECT_EQ(base64Encode(file).size(), 152u);
  // The tool writes "untrusted comment: minisign public key <ID>".
  EXPECT_EQ(lineOf(file, 0), "untrusted comment: minisign public key " + keyIdText(fromFile.keyId));
}

TEST(MinisignKeyId, IsPrintedAsAHexNumberWithoutLeadingZeros) {
  // Ids are little-endian: the last byte holds the highest digits.
  EXPECT_EQ(keyIdText({0x64, 0x42, 0x33, 0x6A, 0x26, 0xD0, 0x73, 0x4F}), "4F73D0266A334264");
  // The last byte, 0x07, prints as "07" and loses its zero, which leaves 15 digits.
  EXPECT_EQ(keyIdText({0x4A, 0x67, 0x53, 0x51, 0x88, 0xC7, 0xFE, 0x07}), "7FEC7885153674A");
  EXPECT_EQ(keyIdText({0x01, 0, 0, 0, 0, 0, 0, 0}), "1");
  EXPECT_EQ(keyIdText({}), "0");
}

TEST_F(MinisignTest, RefusesAFileThatDiffersFromTheSignedOne) {
  PublicKey key = keyOf(pair_);
  std::string flipped = content_;
  // Offset 100000 lies in the second 65536-byte read, so this bit is only noticed if the chunks
  // after the first count too.
  flipped[100000] = static_cast<char>(flipped[100000] ^ 1);
  // One change keeps the size, one adds a byte at the end and one drops the last byte.
  const std::string changes[] = {flipped, content_ + "x", content_.substr(0, content_.size() - 1)};
  for (bool prehashed : {true, false}) {
    // The round before left the shortened content in the file, so it is restored before signing
    // again.
    writeFile(file_, content_);
    Signature signature = parsed(pair_.sign(file_, prehashed));
    for (const std::string& changed : changes) {
      SCOPED_TRACE(std::string(prehashed ? "prehashed, " : "legacy, ") +
                   std::to_string(changed.size()) + " bytes");
      writeFile(file_, changed);
      Status verified = verifyFile(key, signature, file_);
      ASSERT_FALSE(verified.ok());
      EXPECT_EQ(verified.error(), "the signature does not match the file");
    }
  }
}

TEST_F(MinisignTest, RefusesASignatureOfAnotherKey) {
  MinisignKeyPair other(dir_.path(), "b");
  PublicKey trusted = keyOf(pair_);
  PublicKey otherKey = keyOf(other);
  Signature byOther = parsed(other.sign(file_));
  // The file is intact and the signature over it is valid; only the key id leads to this refusal.
  Status verified = verifyFile(trusted, byOther, file_);
  ASSERT_FALSE(verified.ok());
  EXPECT_EQ(verified.error(), "the signature was made with key " + keyIdText(otherKey.keyId) +
                                  ", not with the trusted key " + keyIdText(trusted.keyId));

  // The id only names the key: a signature claiming the trusted id is still checked with the key.
  byOther.keyId = trusted.keyId;
  verified = verifyFile(trusted, byOther, file_);
  ASSERT_FALSE(verified.ok());
  EXPECT_EQ(verified.error(), "the signature does not match the file");
}

TEST_F(MinisignTest, TheTrustedCommentIsSignedAndTheUntrustedOneIsNot) {
  PublicKey key = keyOf(pair_);
  std::string text = pair_.sign(file_, true, "quillbox 1.0.6");
  // The file still matches the first signature, so the error can only come from the global one.
  Status verified =
      verifyFile(key, parsed(withLine(text, 2, "trusted comment: quillbox 9.9.9")), file_);
  ASSERT_FALSE(verified.ok());
  EXPECT_EQ(verified.error(), "the trusted comment of the signature does not verify");

  // The new line keeps the prefix, which the parser requires; the rest of it is covered by no
  // signature.
  verified = verifyFile(key, parsed(withLine(text, 0, "untrusted comment: anything")), file_);
  EXPECT_TRUE(verified.ok()) << verified.error();
}

TEST_F(MinisignTest, RefusesMalformedKeysWithTheReason) {
  std::string file = pair_.publicKeyFile();
  std::string keyBytes = *base64Decode(lineOf(file, 1));
  struct Case {
    std::string text;
    std::string message;
  };
  // Each text passes the checks that come before the one it is meant to fail. "Xd" replaces two
  // bytes with two, so the size stays 42 and only the algorithm is wrong; the last text is valid
  // Base64 whose decoded first line lacks the prefix.
  const Case cases[] = {
      {lineOf(file, 0) + "\n", "expected 2 lines, found 1"},
      {file + "extra\n", "expected 2 lines, found 3"},
      {withLine(file, 1, "RW!!"), "the key line is not Base64 (invalid byte 0x21 at offset 2)"},
      {withLine(file, 1, base64Encode(keyBytes.substr(0, 39))), "the key is 39 bytes, not 42"},
      {withLine(file, 1, base64Encode("Xd" + keyBytes.substr(2))), "the algorithm is not Ed25519"},
      {"not a key!!!",
       "neither a key file nor the Base64 text of one (invalid byte 0x20 at offset 3)"},
      {base64Encode("comment: x\n" + lineOf(file, 1) + "\n"),
       "the first line is not an untrusted comment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<PublicKey> key = parsePublicKey(c.text);
    // Stops the test here if the key was accepted, before an error is read from it.
    ASSERT_FALSE(key.ok());
    EXPECT_EQ(key.error(), "invalid minisign public key: " + c.message);
  }
}

TEST_F(MinisignTest, RefusesMalformedSignaturesWithTheReason) {
  std::string text = pair_.sign(file_);
  std::string bytes = *base64Decode(lineOf(text, 1));
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {withLine(text, 3, ""), "expected 4 lines, found 3"},
      {withLine(text, 0, "comment: x"), "the first line is not an untrusted comment"},
      {withLine(text, 1, base64Encode(bytes + "x")), "the signature is 75 bytes, not 74"},
      {withLine(text, 1, base64Encode("Xd" + bytes.substr(2))), "unknown algorithm \"Xd\""},
      {withLine(text, 1, "RU*="),
       "the signature line is not Base64 (invalid byte 0x2A at offset 2)"},
      {withLine(text, 2, "trusted comment:x"), "the third line is not a trusted comment"},
      {withLine(text, 3, base64Encode(std::string(63, 'g'))),
       "the global signature is 63 bytes, not 64"},
      {withLine(text, 3, "@@@@"),
       "the global signature is not Base64 (invalid byte 0x40 at offset 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<Signature> signature = parseSignature(c.text);
    ASSERT_FALSE(signature.ok());
    EXPECT_EQ(signature.error(), "invalid minisign signature: " + c.message);
  }
}

TEST_F(MinisignTest, RefusesALegacySignatureOverAHugeFileWithoutReadingIt) {
  PublicKey key = keyOf(pair_);
  Signature legacy = parsed(pair_.sign(file_, false));
  // A sparse file: its size is all that matters, and it costs no disk.
  std::string huge = dir_.path() + "/huge";
  writeFile(huge, "");
  // One byte over the limit, 268435457, is the smallest size that is refused.
  ASSERT_EQ(::truncate(huge.c_str(), kMaxLegacyFileBytes + 1), 0);
  // This signature belongs to another file, so an error about the size shows that the limit is
  // applied before any signature check.
  Status verified = verifyFile(key, legacy, huge);
  ASSERT_FALSE(verified.ok());
  EXPECT_EQ(verified.error(), "the file is too large for a legacy signature (" +
                                  std::to_string(kMaxLegacyFileBytes + 1) + " bytes)");

  // A missing file already fails when it is opened, so the size limit plays no part.
  Status missing = verifyFile(key, legacy, dir_.path() + "/none");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(),
            "cannot read the file to verify (" + dir_.path() + "/none): No such file or directory");
}

}  // namespace
}  // namespace quillbox::minisign
