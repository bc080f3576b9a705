/*
 * Rewrites markdown patterns into PCRE2 syntax, compiles each one both unanchored and anchored,
 * and runs them over UTF-8 text from a byte offset. The constructor also asks PCRE2 which bytes a
 * match can begin with or must contain. search and matchAt share run and differ only in the
 * compiled code they pass. Scratch memory belongs to the thread, so run copies the offsets out
 * before the next search overwrites them. A pattern that cannot be compiled ends the process.
 */
#include "markdown/pattern.h"

// Must come before pcre2.h: it maps the generic names to the 8-bit library, where offsets count
// bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <cstdlib>

#include "text/ascii.h"

namespace quillbox::markdown {
namespace {

// The inside of a class without its brackets, so translate can put it into an open class or wrap
// it. U+FEFF is listed apart because it is not in the separator category \p{Z}.
constexpr std::string_view kWhiteSpace = "\\s\\p{Z}\\x{FEFF}";
constexpr std::string_view kNotLineTerminator = "[^\\n\\r\\x{2028}\\x{2029}]";

// A bound on one search, far above what any real message needs; a search that reaches it
// fails instead of running for seconds on a pathological text.
constexpr uint32_t kMatchLimit = 5'000'000;
// The JIT stack grows from 32 KiB up to 4 MiB; a match that needs more fails, and run reports that
// as no match.
constexpr size_t kJitStackStart = 32 * 1024;
constexpr size_t kJitStackMax = 4 * 1024 * 1024;

// Per-thread search resources: match data with room for every group, a match context with the
// limits and a JIT stack.
struct ThreadSearch {
  pcre2_match_data* data = nullptr;
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* stack = nullptr;

  // The extra pair holds the whole match. Only the match data and context are indispensable:
  // without a stack of its own, JIT code uses its small default one.
  ThreadSearch() {
    data = pcre2_match_data_create(MatchSpan::kMaxGroups + 1, nullptr);
    context = pcre2_match_context_create(nullptr);
    stack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
    if (data == nullptr || context == nullptr) std::abort();
    pcre2_set_match_limit(context, kMatchLimit);
    if (stack != nullptr) pcre2_jit_stack_assign(context, nullptr, stack);
  }
  ~ThreadSearch() {
    pcre2_jit_stack_free(stack);
    pcre2_match_context_free(context);
    pcre2_match_data_free(data);
  }
};

// Built on a thread's first search and freed when the thread ends.
ThreadSearch& threadSearch() {
  thread_local ThreadSearch search;
  return search;
}

}  // namespace

struct Pattern::Impl {
  pcre2_code* code = nullptr;
  // The same pattern compiled anchored: the JIT code serves only the anchoring it was compiled
  // with (anchoring at match time would fall back to the interpreter).
  pcre2_code* anchored = nullptr;
  // Whether each has JIT code (then it is run without pcre2_match's checks).
  bool codeJit = false;
  bool anchoredJit = false;
};

// Copies the pattern byte by byte, replacing \s, \S, the dot and the line anchors. Bytes of
// multi-byte characters fall through unchanged, since every special character is ASCII.
std::string Pattern::translate(std::string_view pattern, unsigned flags) {
  std::string out;
  out.reserve(pattern.size() * 2);
  bool inClass = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // An escape is consumed as a pair, so \[ opens no class and \] closes none. A lone backslash
    // at the end is copied as it is, and PCRE2 then refuses the pattern.
    if (c == '\\' && i + 1 < pattern.size()) {
      char next = pattern[++i];
      if (next == 's') {
        // Inside a class only the bare list is inserted, since brackets would not nest: [\s*]
        // becomes [\s\p{Z}\x{FEFF}*].
        if (inClass) {
          out += kWhiteSpace;
        } else {
          out += '[';
          out += kWhiteSpace;
          out += ']';
        }
      } else if (next == 'S' && !inClass) {
        out += "[^";
        out += kWhiteSpace;
        out += ']';
      } else if (next == 'S') {
        // A negated list cannot be spliced into a class that has other members, so such a pattern
        // stops the program.
        std::fprintf(stderr, "markdown pattern: \\S inside a class is not supported\n");
        std::abort();
      } else {
        out += c;
        out += next;
      }
      continue;
    }
    if (inClass) {
      if (c == ']') inClass = false;
      out += c;
      continue;
    }
    switch (c) {
      case '[':
        inClass = true;
        out += c;
        if (i + 1 < pattern.size() && pattern[i + 1] == '^') out += pattern[++i];
        break;
      case '.':
        if (flags & kDotAll) {
          out += c;
        } else {
          // PCRE2's own dot excludes only its configured newline, so the four terminators are
          // spelled out.
          out += kNotLineTerminator;
        }
        break;
      case '^':
        // "Not preceded by a non-terminator" holds after a terminator and also at the start of the
        // text: in "a\nb" at 0 and 2.
        if (flags & kMultiline) {
          out += "(?<!";
          out += kNotLineTerminator;
          out += ')';
        } else {
          out += c;
        }
        break;
      case '$':
        // The mirror image, which also holds at the end of the text: in "a\nb" at 1 and 3.
        if (flags & kMultiline) {
          out += "(?!";
          out += kNotLineTerminator;
          out += ')';
        } else {
          out += c;
        }
        break;
      default:
        out += c;
    }
  }
  return out;
}

Pattern::Pattern(std::string_view pattern, unsigned flags)
    : impl_(std::make_unique<Impl>()), source_(pattern) {
  std::string translated = translate(pattern, flags);
  // DOLLAR_ENDONLY keeps a plain $ from matching before a final newline. NEVER_BACKSLASH_C refuses
  // \C, which could end a match in the middle of a character.
  uint32_t options = PCRE2_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_NEVER_BACKSLASH_C;
  if (flags & kDotAll) options |= PCRE2_DOTALL;
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(),
                              options, &error, &errorOffset, nullptr);
  uint32_t captures = 0;
  if (impl_->code != nullptr) {
    pcre2_pattern_info(impl_->code, PCRE2_INFO_CAPTURECOUNT, &captures);
  }
  // Captures beyond kMaxGroups would have no place in MatchSpan::groups, so they are refused here.
  if (impl_->code == nullptr || captures > MatchSpan::kMaxGroups) {
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(error, message, sizeof message);
    std::fprintf(stderr, "markdown pattern %s does not compile at %zu: %s\n", translated.c_str(),
                 static_cast<size_t>(errorOffset),
                 impl_->code == nullptr ? reinterpret_cast<char*>(message) : "too many groups");
    std::abort();
  }
  impl_->anchored =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(),
                    options | PCRE2_ANCHORED, &error, &errorOffset, nullptr);
  if (impl_->anchored == nullptr) std::abort();
  // What every match needs, as far as PCRE2 knows it.
  uint32_t firstType = 0;
  pcre2_pattern_info(impl_->code, PCRE2_INFO_FIRSTCODETYPE, &firstType);
  // Type 1 means one fixed first code unit, and type 0 means none is known, though a bitmap of
  // possible ones may exist. In other cases firstBytes_ keeps its initial value.
  if (firstType == 1) {
    uint32_t unit = 0;
    pcre2_pattern_info(impl_->code, PCRE2_INFO_FIRSTCODEUNIT, &unit);
    firstBytes_ = ByteSet();
    firstBytes_.add(static_cast<unsigned char>(unit));
    // A letter may stand for both of its cases (a caseless part).
    if (unit < 0x80 && isAsciiLetter(static_cast<char>(unit))) {
      firstBytes_.add(static_cast<unsigned char>(unit ^ 0x20));
    }
  } else if (firstType == 0) {
    const uint8_t* bitmap = nullptr;
    pcre2_pattern_info(impl_->code, PCRE2_INFO_FIRSTBITMAP, &bitmap);
    if (bitmap != nullptr) {
      firstBytes_ = ByteSet();
      for (unsigned b = 0; b < 256; ++b) {
        // Bit b % 8 of byte b / 8 stands for b: '*' is 42, so byte 5, bit 2.
        if (bitmap[b / 8] & (1u << (b % 8))) firstBytes_.add(static_cast<unsigned char>(b));
      }
    }
  }
  uint32_t lastType = 0;
  pcre2_pattern_info(impl_->code, PCRE2_INFO_LASTCODETYPE, &lastType);
  if (lastType == 1) {
    uint32_t unit = 0;
    pcre2_pattern_info(impl_->code, PCRE2_INFO_LASTCODEUNIT, &unit);
    // A letter could match in its other case, which a single required byte cannot express, so
    // letters are not recorded.
    if (!(unit < 0x80 && isAsciiLetter(static_cast<char>(unit)))) {
      requiredByte_ = static_cast<int>(unit);
    }
  }
  // Without JIT support the interpreter runs the same patterns.
  impl_->codeJit = pcre2_jit_compile(impl_->code, PCRE2_JIT_COMPLETE) == 0;
  impl_->anchoredJit = pcre2_jit_compile(impl_->anchored, PCRE2_JIT_COMPLETE) == 0;
}

// Destroying impl_ frees only the struct, so the two PCRE2 codes are released here first.
Pattern::~Pattern() {
  pcre2_code_free(impl_->anchored);
  pcre2_code_free(impl_->code);
}

std::optional<MatchSpan> Pattern::search(std::string_view text, size_t from) const {
  return run(impl_->code, impl_->codeJit, text, from);
}

// Succeeds only with a match that starts exactly at from; unlike search it does not move on to
// later positions.
std::optional<MatchSpan> Pattern::matchAt(std::string_view text, size_t from) const {
  return run(impl_->anchored, impl_->anchoredJit, text, from);
}

std::optional<MatchSpan> Pattern::run(const void* compiled, bool jit, std::string_view text,
                                      size_t from) const {
  // An offset equal to the size is allowed, since an empty match can stand there. The JIT entry
  // point skips argument checks, so larger offsets must be stopped here.
  if (from > text.size()) return std::nullopt;
  ThreadSearch& search = threadSearch();
  const auto* code = static_cast<const pcre2_code*>(compiled);
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  // The text is valid UTF-8 (REQUIRES), so the JIT code may run directly.
  int rc = jit ? pcre2_jit_match(code, subject, text.size(), from, PCRE2_NO_UTF_CHECK, search.data,
                                 search.context)
               : pcre2_match(code, subject, text.size(), from, PCRE2_NO_UTF_CHECK, search.data,
                             search.context);
  if (rc <= 0) return std::nullopt;  // no match, or a resource limit reached
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(search.data);
  uint32_t pairs = pcre2_get_ovector_count(search.data);
  MatchSpan span;
  // Offsets count from the start of text, not from the search position, because the whole text is
  // passed for look-behinds to see.
  span.start = ovector[0];
  span.end = ovector[1];
  span.groups.fill(kNoPosition);
  for (uint32_t i = 1; i < pairs && i <= MatchSpan::kMaxGroups; ++i) {
    // rc is the highest group set plus one. For (a)|(b) on "b" it is 3: group 1 is unset and keeps
    // kNoPosition, while group 2 goes to groups[2] and groups[3] as 0 and 1.
    if (static_cast<int>(i) >= rc || ovector[2 * i] == PCRE2_UNSET) continue;
    span.groups[2 * (i - 1)] = ovector[2 * i];
    span.groups[2 * (i - 1) + 1] = ovector[2 * i + 1];
  }
  return span;
}

}  // namespace quillbox::markdown
