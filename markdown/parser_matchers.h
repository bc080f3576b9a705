// The parser's matcher sets as the matcher engine sees them (markdown_parser.cpp builds them),
// for tests that check a property of every matcher.
#pragma once

#include "markdown/matcher.h"

namespace quillbox::markdown {

// The full set: every matcher of the parser, in precedence order.
const AggregateMatcher& fullMatcherSet();

}  // namespace quillbox::markdown
