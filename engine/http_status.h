// What a status code means to the client: its canonical reason phrase, success, redirect.
#pragma once

#include <string_view>

namespace quillbox {

// The canonical reason phrase of a status code ("OK", "Not Found", ...), "" when it has none.
std::string_view canonicalStatusText(int status);

// 2xx.
bool isSuccessStatus(long status);

// 3xx but 304 (Not Modified), which has no target to follow.
bool isRedirectStatus(long status);

}  // namespace quillbox
