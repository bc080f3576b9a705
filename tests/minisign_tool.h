// A throwaway minisign key pair made by the real `minisign` program (Debian's, installed by
// scripts/setup.sh), so that the verifier is checked against the tool's own output rather than
// against signatures the tests compute themselves. Header-only: shared by the updater's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/test_support.h"

namespace quillbox::testing {

class MinisignKeyPair {
 public:
  // Makes the pair in `folder` under the file names `name`.pub and `name`.key, without a password.
  // Adds a failure to the test when the tool is missing or fails.
  MinisignKeyPair(const std::string& folder, const std::string& name)
      : publicPath_(folder + "/" + name + ".pub"), secretPath_(folder + "/" + name + ".key") {
    run("minisign -G -W -p " + quote(publicPath_) + " -s " + quote(secretPath_));
  }

  // The text of the public key file.
  std::string publicKeyFile() const { return readFile(publicPath_); }

  // The text of the .minisig file of `file`: prehashed (minisign's default) or legacy (-l), with
  // `trustedComment` when not empty.
  std::string sign(const std::string& file, bool prehashed = true,
                   const std::string& trustedComment = "") const {
    std::string signature = file + ".minisig";
    std::string command = "minisign -S -s " + quote(secretPath_) + " -m " + quote(file) + " -x " +
                          quote(signature) + (prehashed ? "" : " -l");
    if (!trustedComment.empty()) command += " -t " + quote(trustedComment);
    run(command);
    std::string text = readFile(signature);
    std::filesystem::remove(signature);
    return text;
  }

 private:
  static std::string quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  static void run(const std::string& command) {
    int status = std::system((command + " </dev/null >/dev/null 2>&1").c_str());
    EXPECT_EQ(status, 0) << "failed (is minisign installed? scripts/setup.sh): " << command;
  }

  std::string publicPath_;
  std::string secretPath_;
};

}  // namespace quillbox::testing
