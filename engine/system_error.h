// The system's description of an errno value, as the error texts about files and folders quote
// it ("No such file or directory"). Thread-safe, unlike strerror.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace quillbox {

inline std::string systemErrorText(int code = errno) {
  return std::error_code(code, std::generic_category()).message();
}

}  // namespace quillbox
