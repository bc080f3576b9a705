/*
 * Checks the path functions mostly through tables of inputs and expected texts, from escaping
 * single names up to whole resolved paths. generalContext supplies a complete channel that tests
 * copy and change one value at a time. Folder tests are passed in as lambdas so that most cases
 * need no disk; a few use a temporary folder to check against the real file system. Tests whose
 * dates could shift with the zone pin TZ first. Failure messages carry the input, since many cases
 * share one assertion.
 */
#include "engine/output_paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/kinds.h"
#include "tests/test_support.h"
#include "text/utf8.h"

namespace quillbox {
namespace {

// Channel general (id 123, position 4) of Guild A (id 9) in category Text (id 50).
PathContext generalContext() {
  PathContext context;
  context.guildId = "9";
  context.guildName = "Guild A";
  context.channelId = "123";
  context.channelName = "general";
  context.parentId = "50";
  context.parentName = "Text";
  context.position = 4;
  context.parentPosition = 2;
  // The range is in the form makePathContext leaves behind, with dashes for slashes. Tests that
  // expect a file name without a range clear both ends.
  context.after = "2024-01-31 00:00:00";
  context.before = "2024-02-01 12:30:00";
  context.today = "2024-03-05";
  return context;
}

TEST(OutputPaths, EscapesFileNames) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // The raw string holds seven refused characters and gives seven underscores. "..\\..\\x" shows
  // that dots before other text stay: once the separators are gone, ".._.._x" is one
  // harmless-looking component and not a path of steps.
  const Case cases[] = {
      {"", ""},
      {"general", "general"},
      {"a/b:c", "a_b_c"},
      {R"(\*?"<>|)", "_______"},
      {"tab\there\x01", "tab_here_"},
      {"notes...", "notes"},
      {"trail. . ", "trail"},
      {"wide\u3000", "wide"},
      {"..", ""},
      {"../x", ".._x"},
      {"..\\..\\x", ".._.._x"},
      {".hidden", ".hidden"},
      {"名前", "名前"},
  };
  // The input is printed on failure because several cases differ by little more than their
  // trailing characters.
  for (const Case& c : cases) EXPECT_EQ(escapeFileName(c.text), c.escaped) << c.text;
}

TEST(OutputPaths, ExpandsPlaceholders) {
  PathContext general = generalContext();
  PathContext bare = general;
  bare.parentId.reset();
  bare.parentName.reset();
  bare.position.reset();
  bare.parentPosition.reset();
  PathContext hostile = general;
  hostile.channelName = "a/b:c";
  hostile.guildName = "notes...";
  PathContext dots = general;
  dots.guildName = "..";
  dots.channelName = "...";
  PathContext blank = general;
  // Three ways to end up with nothing useful: " . " is stripped to "", the empty name is ""
  // already, but the tab is replaced by "_" before stripping. All three show as "_" in the result.
  blank.guildName = " . ";
  blank.parentName = "";
  blank.channelName = "\t";
  bare.after.clear();
  bare.before.clear();
  struct Case {
    const char* pattern;
    // A reference, so the contexts above must outlive the table and the last changes to `bare` are
    // seen by its cases.
    const PathContext& context;
    const char* expanded;
  };
  const Case cases[] = {
      {"%g|%G|%t|%T|%c|%C", general, "9|Guild A|50|Text|123|general"},
      {"%p-%P", general, "4-2"},
      {"%p-%P", bare, "0-0"},
      {"%a ~ %b", general, "2024-01-31 00_00_00 ~ 2024-02-01 12_30_00"},
      {"%d", general, "2024-03-05"},
      {"/x/%G/%C.html", general, "/x/Guild A/general.html"},
      {"100%% done", general, "100% done"},
      {"%%C", general, "%C"},
      {"%x and %", general, "%x and %"},
      // An empty value, or one that is only dots or white space, is a stand-in: never an empty
      // component, a root or a ".." step.
      {"%T - %C", bare, "_ - general"},
      {"%t/%C", bare, "_/general"},
      {"%G/%C.txt", dots, "_/_.txt"},
      {"%G/%T/%C.txt", blank, "_/_/_.txt"},
      {"x/%a%b/%C", bare, "x/__/general"},
      {"%C.txt", hostile, "a_b_c.txt"},
      {"%G", hostile, "notes"},
      {"a:b/%C", hostile, "a:b/a_b_c"},  // the pattern's own text is kept
  };
  // Compares the whole expansion, so a lost or doubled separator fails as clearly as a wrong
  // value.
  for (const Case& c : cases) EXPECT_EQ(formatPath(c.pattern, c.context), c.expanded) << c.pattern;
}

TEST(OutputPaths, BuildsTheContextFromTheListings) {
  // The clock stands at midnight UTC, so a zone west of it would still give 2024-03-04 for "%d".
  testing::ScopedEnv tz("TZ", "UTC");
  testing::FakeClock clock(1709596800000);  // 2024-03-05T00:00:00Z
  ChannelEntry category;
  category.id = "50";
  category.position = 7;
  ChannelEntry general;
  general.id = "123";
  general.name = "general";
  general.parentId = "50";
  general.parentName = "Text";
  general.position = 3;
  general.guildId = "9";
  general.guildName = "Guild A";
  // A copy of the channel whose parent "51" is in no listing, to reach the path where the search
  // finds nothing.
  ChannelEntry orphan = general;
  orphan.parentId = "51";

  PathContext context =
      makePathContext(general, "2024/01/31 00:00:00", "", {category, general}, clock);
  // Position 3 is the channel's own and 7 comes from the category's entry in the listings. The
  // empty range end shows as "[_]", and the colons of the range start become underscores during
  // the expansion.
  EXPECT_EQ(formatPath("%g %G %t %T %c %C %p %P [%a] [%b] %d", context),
            "9 Guild A 50 Text 123 general 3 7 [2024-01-31 00_00_00] [_] 2024-03-05");
  EXPECT_EQ(formatPath("%P", makePathContext(orphan, "", "", {category}, clock)), "0");
}

// The channel's file name: server, category, channel, id, the range by its local dates, and the
// extension of the format; the whole name escaped.
TEST(OutputPaths, NamesChannelFiles) {
  // The file name shows local dates, so the zone is fixed and tzset makes the C library take it up
  // before the first conversion.
  testing::ScopedEnv tz("TZ", "UTC");
  tzset();
  struct Case {
    std::string guildId;
    std::string guildName;
    std::optional<std::string> parent;
    const char* channel;
    int format;
    const char* after;
    const char* before;
    const char* name;
  };
  // The cases cover a range with both ends, one end and none, written with slashes, dashes or a
  // "T". An empty category name is left out like a missing one, "..", kept since it is not at the
  // end, stays inside the name, and guild id "0" gives "Direct Messages" even when the name is
  // empty.
  const Case cases[] = {
      {"9", "Guild A", "Text", "general", kJson, "2024/01/01 00:00:00", "2024/02/01 00:00:00",
       "Guild A - Text - general [123] (2024-01-01 to 2024-02-01).json"},
      {"9", "Guild A", "Text", "general", kHtmlLight, "2024-01-01T00:00:00", "",
       "Guild A - Text - general [123] (after 2024-01-01).html"},
      {"9", "Guild A", "Text", "general", kCsv, "", "2024/3/5",
       "Guild A - Text - general [123] (before 2024-03-05).csv"},
      {"9", "Guild A", std::nullopt, "general", kText, "2024-01-31 00:00:00", "2024-02-01 12:30:00",
       "Guild A - general [123] (2024-01-31 to 2024-02-01).txt"},
      {"9", "Guild A", "", "a/b", kText, "", "", "Guild A - a_b [123].txt"},
      {"9", "Guild A", std::nullopt, "..", kHtmlDark, "", "", "Guild A - .. [123].html"},
      {"0", "Direct Messages", std::nullopt, "a:b?", kText, "", "",
       "Direct Messages - a_b_ [123].txt"},
      {"0", "", std::nullopt, "x/y|z*", kText, "", "", "Direct Messages - x_y_z_ [123].txt"},
  };
  for (const Case& c : cases) {
    PathContext context;
    context.guildId = c.guildId;
    context.guildName = c.guildName;
    context.parentName = c.parent;
    context.channelId = "123";
    // The context is built by hand, so the range texts with slashes reach channelFileName without
    // the dashing step. Both spellings must give the same dates.
    context.channelName = c.channel;
    context.after = c.after;
    context.before = c.before;
    EXPECT_EQ(channelFileName(context, c.format), c.name);
  }
}

// Names of ordinary length in Japanese, or long ASCII names, still give a file the file system
// takes: the names are shortened at a character boundary; the id, range and extension stay.
TEST(OutputPaths, LongNamesStillFitTheFileSystem) {
  testing::ScopedEnv tz("TZ", "UTC");
  tzset();
  // Repeats whole pieces, so a multi-byte character is complete in the input and a broken one in
  // the result can come only from the cutting.
  auto repeat = [](std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  struct Case {
    std::string guild, category, channel;
  };
  // In the first case the names take 90, 42 and 75 bytes. With 6 for two separators and 53 for id,
  // range and extension that makes 266, 27 over the limit of 239. Nine characters of three bytes
  // come off the two longest names, leaving 69, 42 and 69, which is exactly 239.
  const Case cases[] = {
      {repeat("日", 30), repeat("本", 14), repeat("語", 25)},
      {repeat("a", 100), "", repeat("b", 100)},
      {"Guild", repeat("c", 300), "general"},
      {"G", "", repeat("\xF0\x9F\x98\x80", 80)},  // four-byte emoji
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    PathContext context;
    context.guildId = "9";
    context.guildName = c.guild;
    if (!c.category.empty()) context.parentName = c.category;
    context.channelId = "123456789012345678";
    context.channelName = c.channel;
    context.after = "2024-01-01 00:00:00";
    context.before = "2024-02-01 00:00:00";
    std::string name = channelFileName(context, kHtmlDark);
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), kMaxFileNameBytes);
    // Cutting inside a character would leave a stray byte sequence, which the four-byte emoji case
    // would reveal.
    EXPECT_TRUE(isValidUtf8(name));
    EXPECT_TRUE(name.ends_with(" [123456789012345678] (2024-01-01 to 2024-02-01).html"));
    // The file, its last part and its media folder can all be made.
    for (const std::string& made : {name, partPath(name, 9999), name + "_Files"}) {
      std::FILE* file = std::fopen((dir.path() + "/" + made).c_str(), "w");
      // The file system itself is the judge here; errno tells a name that is too long from some
      // other failure.
      EXPECT_NE(file, nullptr) << made.size() << " bytes: " << std::strerror(errno);
      if (file != nullptr) std::fclose(file);
    }
  }
  // A template value that makes a component too long is shortened too, the extension kept.
  PathContext context = generalContext();
  // At three bytes each these are 360 bytes. As a file, 239 less 5 for ".json" leaves 234, which
  // is 78 whole characters; as a folder, 255 bytes hold 85.
  context.channelName = repeat("語", 120);
  ResolvedOutput file = resolveOutputFile("/x/%C.json", kJson, context, nullptr);
  const std::string last = file.path.substr(file.path.rfind('/') + 1);
  EXPECT_LE(last.size(), kMaxFileNameBytes);
  EXPECT_TRUE(last.ends_with("語.json")) << last;
  ResolvedOutput folder = resolveOutputFile("/x/%C/", kJson, context, nullptr);
  // The path starts with "/x/", so the folder component begins at 3 and runs to the next "/",
  // where the channel's file name follows.
  EXPECT_LE(folder.path.substr(3, folder.path.find('/', 3) - 3).size(), kMaxComponentBytes);
}

// Control characters and NUL in names can neither end the name early nor reach the file system.
TEST(OutputPaths, ControlCharactersInNamesBecomeUnderscores) {
  PathContext context = generalContext();
  context.after.clear();
  context.before.clear();
  // The explicit length keeps the NUL in the string; building it from the literal alone would stop
  // before it.
  context.guildName = std::string(".bashrc\0", 8);
  // Thirteen characters take in the NUL, the escape, the bell and the tab, but not the final
  // newline. They give two underscores before "[1m" and two after it.
  context.channelName = std::string("x.html\0\x1b[1m\a\t\n", 13);
  const std::string name = channelFileName(context, kText);
  EXPECT_EQ(name, ".bashrc_ - Text - x.html__[1m__ [123].txt");
  EXPECT_EQ(name.find('\0'), std::string::npos);
}

TEST(OutputPaths, ResolvesFoldersAndFiles) {
  // The folder's name contains a dot, so its text alone reads as a file. Only the folder test can
  // tell the two apart.
  const std::set<std::string> folders = {"/exports/archive.2024"};
  FolderTest fakeFolders = [&](const std::string& path) { return folders.contains(path); };
  // Throws in place of answering. resolveOutputFile must treat that as no folder and carry on with
  // the path as a file.
  FolderTest failing = [](const std::string&) -> bool { throw std::runtime_error("no command"); };
  PathContext context = generalContext();
  context.after.clear();
  context.before.clear();
  const std::string name = "Guild A - Text - general [123].html";
  struct Case {
    const char* outputPath;
    const FolderTest& test;
    std::string path;
    bool isFolder;
  };
  // "/exports/v1.0/%C" is a folder because its dot comes before the last separator. Two trailing
  // backslashes are both removed and the file name is joined with "/". The empty path ends up
  // directly under the root.
  const Case cases[] = {
      {"/exports/archive.2024", fakeFolders, "/exports/archive.2024/" + name, true},
      {"/exports/archive.2025", fakeFolders, "/exports/archive.2025", false},
      {"/exports/archive.2024", failing, "/exports/archive.2024", false},
      {"/exports", fakeFolders, "/exports/" + name, true},
      {"/exports/", fakeFolders, "/exports/" + name, true},
      {"C:\\exports\\\\", fakeFolders, "C:\\exports/" + name, true},
      {"/exports/%G/%C/", fakeFolders, "/exports/Guild A/general/" + name, true},
      {"/exports/%G/%C.html", fakeFolders, "/exports/Guild A/general.html", false},
      {"/exports/v1.0/%C", fakeFolders, "/exports/v1.0/general/" + name, true},
      {"/exports/%C.x/", fakeFolders, "/exports/general.x/" + name, true},
      {"", fakeFolders, "/" + name, true},
  };
  for (const Case& c : cases) {
    ResolvedOutput resolved = resolveOutputFile(c.outputPath, kHtmlDark, context, c.test);
    EXPECT_EQ(resolved.path, c.path) << c.outputPath;
    EXPECT_EQ(resolved.isFolder, c.isFolder) << c.outputPath;
  }
}

TEST(OutputPaths, AsksTheDiskWhetherAFolderExists) {
  testing::TempDir dir;
  // Made with a dot in its name, so the default folder test must really look at the disk. The 2025
  // sibling has the same shape but does not exist.
  std::filesystem::create_directory(dir.path() + "/archive.2024");
  PathContext context = generalContext();
  EXPECT_TRUE(resolveOutputFile(dir.path() + "/archive.2024", kText, context).isFolder);
  EXPECT_FALSE(resolveOutputFile(dir.path() + "/archive.2025", kText, context).isFolder);
  EXPECT_FALSE(isExistingFolder(dir.path() + "/archive.2024/missing"));
}

TEST(OutputPaths, KeepsOutsideNamesInsideTheChosenFolder) {
  // Step names, separators of both kinds, an absolute path and dots padded with spaces: each is
  // tried as server, category and channel at once.
  const char* names[] = {"..",          "../..", "../x", "a/b",      "..\\..\\x",
                         "/etc/passwd", ".",     " .. ", "x/../../y"};
  // "%G%C" puts two values side by side with nothing between them. With the name "." they would
  // join to ".." if copied as they are; each becomes "_", which gives "__".
  const char* patterns[] = {"/exports", "/exports/%G/%C/", "/exports/%G%C/%T.json",
                            "/exports/%C/%C.json"};
  // Answers false throughout, so the results depend on the text alone and not on what the machine
  // running the test has in "/exports".
  FolderTest noFolders = [](const std::string&) { return false; };
  for (const char* name : names) {
    PathContext context = generalContext();
    context.parentName = name;
    context.guildName = context.channelName = name;
    for (const char* pattern : patterns) {
      std::string path = resolveOutputFile(pattern, kJson, context, noFolders).path;
      ASSERT_TRUE(path.starts_with("/exports/")) << path;
      // Split what follows the folder at both kinds of separator: no part may climb out.
      std::string rest = path.substr(9);
      // "/exports/" is nine characters long, so `rest` begins with the first component made from
      // the pattern or the names.
      size_t start = 0;
      while (start <= rest.size()) {
        size_t end = rest.find_first_of("/\\", start);
        if (end == std::string::npos) end = rest.size();
        std::string part = rest.substr(start, end - start);
        // Compares whole parts, because ".." within a longer name such as ".. - .. [123]" is
        // ordinary text.
        EXPECT_TRUE(part != ".." && part != ".") << name << " in " << pattern << ": " << path;
        start = end + 1;
      }
    }
  }
}

// Every part's path comes from the part number it is given: in a folder and for a file alike.
TEST(OutputPaths, PlacesPartsAndFiles) {
  PathContext context = generalContext();
  FolderTest noFolders = [](const std::string&) { return false; };
  // The same context is resolved once as a file and once as a folder, to show that placeOutputFile
  // needs no knowledge of which it was.
  ResolvedOutput file = resolveOutputFile("/exports/%G/%C.html", kHtmlDark, context, noFolders);
  EXPECT_EQ(placeOutputFile(file, 2, 3), "/exports/Guild A/general [part 2].html");
  // With a count of 1 the path comes back unchanged, with no part number.
  EXPECT_EQ(placeOutputFile(file, 1, 1), "/exports/Guild A/general.html");
  EXPECT_EQ(outputFolder(file), "/exports/Guild A");

  ResolvedOutput folder = resolveOutputFile("/exports", kHtmlDark, context, noFolders);
  const std::string stem = "/exports/Guild A - Text - general [123] (2024-01-31 to 2024-02-01)";
  EXPECT_EQ(outputFolder(folder), "/exports");
  EXPECT_EQ(placeOutputFile(folder, 1, 1), stem + ".html");
  EXPECT_EQ(placeOutputFile(folder, 2, 3), stem + " [part 2].html");
  // The root loses its only separator and gets one back, so the file sits at "/" and not at "//".
  // Its directory part must then be "/" rather than an empty text.
  ResolvedOutput root = resolveOutputFile("/", kHtmlDark, context, noFolders);
  EXPECT_EQ(outputFolder(root), "/");
}

TEST(OutputPaths, InsertsPartNumbers) {
  struct Case {
    const char* path;
    int index;
    const char* result;
  };
  // "/x.d/out" has its dot in the folder, so the number goes to the very end. With "out.tar.gz" it
  // goes before ".gz" alone.
  const Case cases[] = {
      {"/x/out.json", 3, "/x/out [part 3].json"},
      {"/x/out.tar.gz", 2, "/x/out.tar [part 2].gz"},
      {"/x/out", 12, "/x/out [part 12]"},  // no extension: the number still keeps parts apart
      {"/x.d/out", 3, "/x.d/out [part 3]"},
      {"Server - chat [1] (2024-01-01 to 2024-02-01).html", 2,
       "Server - chat [1] (2024-01-01 to 2024-02-01) [part 2].html"},
      {"a.b.txt", 10, "a.b [part 10].txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(partPath(c.path, c.index), c.result) << c.path << " " << c.index;
  }
}

TEST(OutputPaths, ValidatesTheOutputPath) {
  // The texts are compared in full, so a change of wording in the user texts has to be made here
  // as well.
  const char* overwrites =
      "多频道导出时，输出路径必须是目录或包含 %C 等频道变量，否则各频道会互相覆盖。";
  const char* missing = "请先设置输出路径。";
  struct Case {
    const char* path;
    size_t channels;
    const char* error;  // "" for ok
  };
  // The same "/x/out.html" is refused for two channels and accepted for one or none. The blank
  // path fails as missing since it is trimmed first, and "/x.d/out" passes because a dot in a
  // folder is no extension.
  const Case cases[] = {
      {"/x/out.html", 2, overwrites},
      {"C:\\x\\out.html", 5, overwrites},
      {"/x/out", 2, ""},
      {"/x/out/", 2, ""},
      {"C:\\x\\out.d\\", 2, ""},
      {"/x/%C.html", 2, ""},
      {"/x/%d.html", 2, ""},
      {"/x.d/out", 2, ""},
      {"", 2, missing},
      {" \t ", 3, missing},
      {"", 1, ""},
      {"/x/out.html", 1, ""},
      {"/x/out.html", 0, ""},
  };
  for (const Case& c : cases) {
    Status status = validateOutputPath(c.path, c.channels);
    // An accepted path is mapped to "", so one comparison covers both whether the check failed and
    // which message it gave.
    EXPECT_EQ(status.ok() ? "" : status.error(), c.error) << c.path << " x" << c.channels;
  }
}

TEST(OutputPaths, HelpsThePicker) {
  struct Case {
    const char* path;
    bool noExtension;
    bool endsWithSeparator;
    const char* directory;
    const char* normalized;
    const char* browseStart;
  };
  // One row feeds all five helpers. "/a/b//" shows where they differ: getDirectoryPart cuts at the
  // last separator and leaves "/a/b/", while the other two strip the whole run. In the last row
  // the spaces hide the trailing separator from every helper but normalizePickedPath, which trims
  // first.
  const Case cases[] = {
      {"", true, false, "", "", ""},
      {"/", true, true, "/", "/", ""},
      {"\\", true, true, "\\", "\\", ""},
      {"/a/b", true, false, "/a", "/a/b", "/a/b"},
      {"/a/b/", true, true, "/a/b", "/a/b", "/a/b"},
      {"/a/b//", true, true, "/a/b/", "/a/b", "/a/b"},
      {"/a/b/file.txt", false, false, "/a/b", "/a/b/file.txt", "/a/b"},
      {"/a.d/b", true, false, "/a.d", "/a.d/b", "/a.d/b"},
      {"/a.d/", true, true, "/a.d", "/a.d", "/a.d"},
      {"C:\\x\\y.html", false, false, "C:\\x", "C:\\x\\y.html", "C:\\x"},
      {"/file.txt", false, false, "/", "/file.txt", "/"},
      {"file.txt", false, false, "", "file.txt", ""},
      {"  /a/b/  ", true, false, "  /a/b", "/a/b", "  /a/b/  "},
  };
  // The quotes in the messages make leading and trailing spaces of a path visible.
  for (const Case& c : cases) {
    EXPECT_EQ(hasNoExtension(c.path), c.noExtension) << "'" << c.path << "'";
    EXPECT_EQ(endsWithSeparator(c.path), c.endsWithSeparator) << "'" << c.path << "'";
    EXPECT_EQ(getDirectoryPart(c.path), c.directory) << "'" << c.path << "'";
    EXPECT_EQ(normalizePickedPath(c.path), c.normalized) << "'" << c.path << "'";
    EXPECT_EQ(browseStartDir(c.path), c.browseStart) << "'" << c.path << "'";
  }
}

}  // namespace
}  // namespace quillbox
