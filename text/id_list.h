// Reading a list of ids a person typed: the ids, and what was typed between them that is no id.
// The separators are white space, "," and ";", and those that Chinese, Japanese and Arabic
// keyboards type in their place: "，", "、", "；", "،" and the ideographic space.
//
// Thread-safety: pure function.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillbox {

struct IdList {
  std::vector<std::string> ids;     // the ids (isGivenId), each once, in the order typed
  std::vector<std::string> notIds;  // the other pieces between separators, each once, in order
};

IdList parseIdList(std::string_view text);

}  // namespace quillbox
