// Markdown benchmark: parsing + rendering throughput on a realistic, deterministic corpus of chat
// messages, the worst time of one message, and adversarial 4,000-character messages. Debian's
// cmark (CommonMark, loaded at run time when libcmark is installed) renders the same corpus as
// a reference.
//
//   markdown_bench [MESSAGES]     (default 5000)
//
// Targets: at least 20 MB/s for the HTML renderer on the corpus, at most 5 ms for any
// adversarial message.
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "markdown/markdown_renderer.h"

using namespace quillbox::markdown;
using Clock = std::chrono::steady_clock;

namespace {

// Counts in fractional milliseconds, so a message rendered in a few microseconds does not round to
// zero.
double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// --- A realistic corpus --------------------------------------------------------------------

class CorpusGenerator {
 public:
  // The same seed repeats the same corpus with the same standard library: the standard fixes the
  // output of mt19937 but not that of the distributions. Each draw moves the generator on, so
  // adding or removing one changes what follows it.
  explicit CorpusGenerator(uint32_t seed) : random_(seed) {}

  // Puts a message together from an optional quote or heading marker, a run of pieces and, in
  // about one message in fifty each, a list and a fenced code block at the end. The markers come
  // first because they only count at the start of a line.
  std::string message() {
    int words = wordCount();
    std::string text;
    if (chance(0.03)) text += "> ";
    if (chance(0.01)) text += "## ";
    for (int i = 0; i < words; ++i) {
      // Adds a space only where the text does not already end in one or in a line feed, so the
      // markers above and the ". " and line feed separators below are not followed by a second
      // space.
      if (!text.empty() && text.back() != '\n' && text.back() != ' ') text += ' ';
      text += piece();
      if (chance(0.04)) text += chance(0.5) ? "\n" : ". ";
    }
    // The leading line feed puts the first item at the start of its own line, whatever the text
    // ended with.
    if (chance(0.02)) text += "\n- first item\n- second item with `code`\n  continued\n- third";
    if (chance(0.02)) {
      text += "\n```" + std::string(chance(0.5) ? "py" : "") +
              "\nfor i in range(10):\n"
              "    print(i * 2)  # <b>\n```";
    }
    return text;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  // The distribution includes both bounds, hence n - 1. n must be at least 1, since 0 - 1 wraps to
  // the largest size_t; pick(9) gives 0 to 8.
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  // The first digit is 1 to 9, so the result has no leading zero and keeps its full length:
  // number(4) lies between 1000 and 9999.
  std::string number(int digits) {
    std::string s(1, static_cast<char>('1' + pick(9)));
    for (int i = 1; i < digits; ++i) s += static_cast<char>('0' + pick(10));
    return s;
  }

  // Skews the lengths towards short chat lines with a long tail: 70% of messages get 2 to 15
  // pieces, 25% get 15 to 60 and 5% get 60 to 299.
  int wordCount() {
    double r = std::uniform_real_distribution<double>(0, 1)(random_);
    if (r < 0.70) return 2 + static_cast<int>(pick(14));
    if (r < 0.95) return 15 + static_cast<int>(pick(46));
    return 60 + static_cast<int>(pick(240));
  }

  std::string word() {
    static const char* const kWords[] = {
        "the",      "a",       "is",      "it",      "that",    "this",   "I",        "you",
        "we",       "they",    "and",     "but",     "or",      "not",    "just",     "really",
        "what",     "when",    "how",     "build",   "works",   "broken", "fix",      "lol",
        "ok",       "thanks",  "server",  "game",    "tonight", "anyone", "update",   "patch",
        "release",  "version", "channel", "message", "think",   "maybe",  "probably", "here's",
        "can't",    "won't",   "yeah",    "nope",    "export",  "file",   "today",    "yesterday",
        "question", "answer",  "error",   "works?"};
    return kWords[pick(std::size(kWords))];
  }

  // Makes one draw from 0 to 100 and compares it with rising bounds, so the share of a branch is
  // its bound minus the one before: plain words get 72%, bold 4%. A draw of 86.7 fails the 86.5
  // test and becomes a message link. The bounds must stay in ascending order, and widening one
  // branch takes its share from the next.
  std::string piece() {
    static const char* const kEmoji[] = {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x82",
                                         "\xF0\x9F\x91\x8D", "\xE2\x9D\xA4\xEF\xB8\x8F",
                                         "\xF0\x9F\x94\xA5", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
                                         "\xF0\x9F\x8E\x89", "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8",
                                         "\xF0\x9F\xA4\x94"};
    static const char* const kCoded[] = {
        ":smile:", ":thumbsup:", ":fire:", ":tada:", ":thinking:", ":heart:", ":nosuchemoji:"};
    double r = std::uniform_real_distribution<double>(0, 100)(random_);
    if (r < 72) return word();
    if (r < 76) return "**" + word() + " " + word() + "**";
    if (r < 79) return "*" + word() + "*";
    if (r < 80) return "__" + word() + "__";
    if (r < 81) return "~~" + word() + "~~";
    if (r < 82) return "||" + word() + " " + word() + "||";
    if (r < 84) return "`" + word() + "()`";
    if (r < 86) return "https://example.com/" + word() + "/" + number(4) + "?q=" + word();
    if (r < 86.5) return "[" + word() + "](https://example.org/" + word() + ")";
    if (r < 87)
      return "https://discord.com/channels/" + number(18) + "/" + number(18) + "/" + number(18);
    if (r < 90) return "<@" + number(18) + ">";
    if (r < 91) return "<#" + number(18) + ">";
    if (r < 91.3) return "<@&" + number(18) + ">";
    if (r < 95) return kEmoji[pick(std::size(kEmoji))];
    if (r < 96) return kCoded[pick(std::size(kCoded))];
    // One in five of these takes the "<a:" opening and the others "<:".
    if (r < 97.5) return std::string(chance(0.2) ? "<a:" : "<:") + word() + ":" + number(18) + ">";
    if (r < 97.8) return "<t:" + number(10) + (chance(0.5) ? ":R>" : ":f>");
    if (r < 98.5) return "snake_case_" + word();
    if (r < 99) return "\\*" + word() + "\\*";
    // Takes what the bounds above leave over, the last 1%.
    return "@everyone";
  }

  std::mt19937 random_;
};

// --- Adversarial messages ------------------------------------------------------------------

std::string repeat(const std::string& unit, size_t size = 4000) {
  // Adds whole units only, so a marker or a multi-byte character is not cut at the end: "*a " fits
  // 1333 times and gives 3999 bytes. The unit must not be empty, or the loop would not end.
  std::string text;
  while (text.size() + unit.size() <= size) text += unit;
  return text;
}

// Pairs a label for the printed table with its input. Inputs with a tail repeat their unit up to
// 3996 bytes to leave room for it: 1332 times "[a " plus "](h)" makes exactly 4000.
std::vector<std::pair<std::string, std::string>> adversarialMessages() {
  std::string nestedList;
  // Indents each line one space more than the line before. After 86 lines the text has 3998 bytes,
  // so the resize below cuts the 87th to a line feed and one space, and the deepest whole item is
  // indented by 85.
  for (int i = 0; nestedList.size() < 4000; ++i) {
    nestedList += (i ? "\n" : "") + std::string(static_cast<size_t>(i % 100), ' ') + "- x";
  }
  nestedList.resize(4000);
  static const char* const kMarkers[] = {"**", "__", "~~", "||", "*", "_"};
  std::string nestedFormatting;
  // One cycle of the six markers is 10 bytes, so 200 cycles give exactly 2000 bytes of openers.
  for (size_t i = 0; nestedFormatting.size() < 2000; ++i) nestedFormatting += kMarkers[i % 6];
  // Reversing by character also reverses the order of the markers, because each one repeats a
  // single character. Appended to the openers, this closes the innermost marker first and fills
  // the text to 4000 bytes.
  std::string mirrored(nestedFormatting.rbegin(), nestedFormatting.rend());
  nestedFormatting += mirrored;
  std::string nestedQuotes;
  // The quote depth climbs from 1 to 40 and starts again at 1. One climb takes 940 bytes, so the
  // text holds four full climbs and part of a fifth.
  for (size_t i = 0; nestedQuotes.size() < 4000; ++i) {
    nestedQuotes += std::string(i % 40 + 1, '>') + " a\n";
  }
  nestedQuotes.resize(4000);
  std::string indentedStarList;
  // The indent runs from 0 to 59 and then starts over. Each line has one star that can open a list
  // item and another that can pass for an emphasis marker.
  for (size_t i = 0; indentedStarList.size() < 4000; ++i) {
    indentedStarList += std::string(i % 60, ' ') + "* a *\n";
  }
  indentedStarList.resize(4000);
  return {
      {"unclosed italic stars", repeat("*a ")},
      {"stars", repeat("*")},
      {"unclosed bold", repeat("**a ")},
      {"bold closers", repeat("a**")},
      {"underscores", repeat("_")},
      {"unclosed underline", repeat("__a ")},
      {"tildes", repeat("~")},
      {"pipes", repeat("|")},
      {"backticks", repeat("`")},
      {"unclosed fences", repeat("```a ")},
      {"brackets", repeat("[a ")},
      {"brackets and a closer", repeat("[a ", 3996) + "](h)"},
      {"unclosed masked links", repeat("[a](http://x ")},
      {"mention openers", repeat("<@1 ")},
      {"custom emoji openers", repeat("<:a ", 3996) + "a>"},
      {"colons", repeat(":a ")},
      {"timestamp openers", repeat("<t:1 ")},
      {"quote lines", repeat("> a\n")},
      {"quote markers", repeat("> ")},
      {"heading markers", repeat("# a")},
      {"list lines", repeat("- a\n")},
      {"list with nested lines", repeat("- a\n - b\n")},
      {"deeply nested list", nestedList},
      {"nested formatting", nestedFormatting},
      {"line feeds", repeat("\n")},
      {"blank lines", repeat(" \n")},
      {"italic with one closer", repeat("*a ", 3996) + "*a*"},
      {"emoji run", repeat("\xF0\x9F\x98\x80")},
      {"zwj fragments", repeat("\xF0\x9F\x91\xA8\xE2\x80\x8D")},
      {"family sequences", repeat("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                  "\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6")},
      {"regional indicators", repeat("\xF0\x9F\x87\xBA")},
      {"skin tones", repeat("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")},
      {"coded emoji", repeat(":grinning:")},
      {"urls", repeat("https://a")},
      {"mixed markers", repeat("*_~|`[<:>#- \n")},
      {"escapes", repeat("\\*")},
      {"alternating stars and underscores", repeat("*_")},
      {"alternating bold and underline", repeat("**__")},
      {"italic openers", repeat("*a")},
      {"underscore closers", repeat("a_")},
      {"bold and italic stars", repeat("*a**")},
      {"strikethrough openers", repeat("~~a")},
      {"spoiler openers", repeat("||a")},
      {"tildes and pipes", repeat("~|")},
      {"nested quotes", nestedQuotes},
      {"quotes in list items", repeat("- > a\n")},
      {"list items with stars", repeat("* a *\n")},
      {"indented star list", indentedStarList},
      {"angle brackets", repeat("<")},
      {"animated emoji openers", repeat("<a:")},
      {"custom emoji without id", repeat("<:a:")},
      {"open brackets", repeat("[")},
      {"empty masked links", repeat("[](")},
      {"colon run", repeat(":")},
      {"backslashes", repeat("\\")},
      {"zero-width joiners", repeat("\xE2\x80\x8D")},
      {"line separators", repeat("\xE2\x80\xA8")},
  };
}

// --- cmark, when installed -----------------------------------------------------------------

using CmarkToHtml = char* (*)(const char*, size_t, int);

// Tries the names in turn, and the first library that opens decides the result. The handle is not
// closed, since the returned function lives in that library. A null result makes main skip the
// reference row.
CmarkToHtml loadCmark() {
  for (const char* name : {"libcmark.so", "libcmark.so.0.30.2", "libcmark.so.0"}) {
    if (void* library = dlopen(name, RTLD_NOW)) {
      return reinterpret_cast<CmarkToHtml>(dlsym(library, "cmark_markdown_to_html"));
    }
  }
  return nullptr;
}

struct Throughput {
  double megabytesPerSecond = 0;
  double worstMs = 0;
};

// The best of `passes` runs over the corpus, and the worst message (each message's best time).
Throughput measure(const std::vector<std::string>& corpus, size_t bytes, int passes,
                   const std::function<size_t(const std::string&)>& render) {
  // The start value of 1e9 ms is far above a real measurement, so the first pass replaces it.
  std::vector<double> best(corpus.size(), 1e9);
  double bestTotal = 1e9;
  // Adding up the output sizes and testing the sum afterwards keeps the compiler from dropping
  // renders whose results are otherwise unused.
  size_t sink = 0;
  for (int pass = 0; pass < passes; ++pass) {
    Clock::time_point passStart = Clock::now();
    for (size_t i = 0; i < corpus.size(); ++i) {
      // These clock reads fall inside the pass time too, so the throughput carries their small
      // cost for each message.
      Clock::time_point start = Clock::now();
      sink += render(corpus[i]);
      best[i] = std::min(best[i], millisecondsSince(start));
    }
    bestTotal = std::min(bestTotal, millisecondsSince(passStart));
  }
  if (sink == 0) std::printf("(no output)\n");
  // Throughput counts input bytes in units of a million and uses the fastest pass: 2,000,000 bytes
  // in 50 ms give 2 / 0.05 = 40 MB/s. The worst message is the largest of the per-message best
  // times, so a single interruption does not show up as a slow message.
  return {static_cast<double>(bytes) / 1e6 / (bestTotal / 1000),
          *std::max_element(best.begin(), best.end())};
}

}  // namespace

int main(int argc, char** argv) {
  const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 5000;
  CorpusGenerator generator(20240102);
  std::vector<std::string> corpus;
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    corpus.push_back(generator.message());
    bytes += corpus.back().size();
  }
  std::printf("corpus: %zu messages, %.2f MB, %.0f bytes per message on average\n", count,
              static_cast<double>(bytes) / 1e6, static_cast<double>(bytes) / count);

  RenderOptions options;
  options.utcNormalization = true;
  // Both resolvers answer for any id without a lookup, so mentions in the corpus take the resolved
  // path at next to no cost. An id starting with 123 becomes "user123"; substr accepts ids shorter
  // than the prefix.
  options.resolveUser = [](std::string_view id) -> std::optional<ResolvedUser> {
    return ResolvedUser{"user" + std::string(id.substr(0, 3)), "user"};
  };
  options.resolveChannel = [](std::string_view id) -> std::optional<ResolvedChannel> {
    return ResolvedChannel{"general-" + std::string(id.substr(0, 2)), false};
  };
  constexpr int kPasses = 5;
  Throughput html = measure(corpus, bytes, kPasses, [&](const std::string& text) {
    return renderMarkdownToHtml(text, options).size();
  });
  Throughput plain = measure(corpus, bytes, kPasses, [&](const std::string& text) {
    return renderMarkdownToPlainText(text, options).size();
  });
  std::printf("%-28s %10s %16s\n", "renderer", "MB/s", "worst message");
  std::printf("%-28s %10.1f %13.3f ms\n", "HTML (full set)", html.megabytesPerSecond, html.worstMs);
  std::printf("%-28s %10.1f %13.3f ms\n", "plain text (minimal set)", plain.megabytesPerSecond,
              plain.worstMs);
  if (CmarkToHtml cmark = loadCmark()) {
    Throughput reference = measure(corpus, bytes, kPasses, [&](const std::string& text) {
      // cmark returns a null-terminated string allocated for the caller, so its length has to be
      // counted and the memory released here. Both are part of the measured time.
      char* out = cmark(text.data(), text.size(), 0);
      size_t size = std::char_traits<char>::length(out);
      std::free(out);
      return size;
    });
    std::printf("%-28s %10.1f %13.3f ms\n", "reference: cmark (CommonMark)",
                reference.megabytesPerSecond, reference.worstMs);
  } else {
    std::printf("reference: cmark not installed (apt-get install libcmark-dev)\n");
  }

  std::printf("\nadversarial messages (HTML, best of 5 runs):\n");
  double worst = 0;
  for (const auto& [name, text] : adversarialMessages()) {
    // Keeps the fastest of five runs to filter out scheduling noise: runs of 6.0, 3.1 and 2.9 ms
    // count as 2.9 and get no mark. The outer maximum then picks the slowest message.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
      Clock::time_point start = Clock::now();
      std::string out = renderMarkdownToHtml(text, options);
      best = std::min(best, millisecondsSince(start));
    }
    worst = std::max(worst, best);
    std::printf("  %-34s %5zu chars %9.3f ms%s\n", name.c_str(), text.size(), best,
                best > 5 ? "  OVER 5 ms" : "");
  }
  // A missed target changes only this text. The exit status is 0 either way, so a script has to
  // read the output.
  std::printf("\ntargets: corpus %.1f MB/s (>= 20: %s), worst adversarial %.3f ms (<= 5: %s)\n",
              html.megabytesPerSecond, html.megabytesPerSecond >= 20 ? "met" : "MISSED", worst,
              worst <= 5 ? "met" : "MISSED");
  return 0;
}
