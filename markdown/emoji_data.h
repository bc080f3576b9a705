// The generated emoji table behind the emoji index (emoji_data.cpp, made by
// scripts/generate_emoji_index.mjs). Use emoji_index.h rather than this table.
#pragma once

#include <cstddef>

namespace quillbox::markdown {

struct EmojiPair {
  const char* sequence;   // UTF-8
  const char* shortName;  // without colons
};

// Sorted by the bytes of `sequence`; every sequence and every short name occurs once.
extern const EmojiPair kEmojiPairs[];
extern const size_t kEmojiPairCount;

}  // namespace quillbox::markdown
