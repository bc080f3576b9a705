// Output paths: how the one output path of an export (a folder, a file, or a template with
// placeholders) becomes, for each channel, the place where its files are written. Placeholder
// expansion, the folder-or-file test, the default file name in a folder, part numbering, the
// check that channels cannot overwrite one another, and the path helpers of the folder picker.
//
// Both "/" and "\" count as separators when a path is taken apart; joins use "/". The extension
// of a path is the text from its last "." when that "." comes after the last separator.
//
// Safety: every value taken from outside (server, category and channel names and ids, dates)
// passes through escapeFileName, which leaves no separator in it and cannot yield "." or "..",
// and an empty value expands to a stand-in, so a name never moves a path out of the folder the
// user chose. Only the user's own template text can.
//
// Thread-safety: every function is a pure function of its arguments, except that
// resolveOutputFile calls the folder test and makePathContext reads the clock and the time zone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/export_model.h"
#include "engine/result.h"

namespace quillbox {

// The values of the placeholders for one channel.
struct PathContext {
  std::string guildId;
  std::string guildName;
  std::string channelId;
  std::string channelName;
  std::optional<std::string> parentId;    // the category (or a thread's channel); none without
  std::optional<std::string> parentName;  // none without a parent
  std::optional<int> position;            // "%p"; "0" when none
  std::optional<int> parentPosition;      // "%P"; "0" when none
  std::string after;                      // range start with "-" for "/"; "" when none
  std::string before;                     // range end with "-" for "/"; "" when none
  std::string today;                      // "%d": the local date YYYY-MM-DD
};

// The context of `channel` for the range texts `after` and `before` (as the user gave them,
// "/" is replaced by "-"). The parent's position is looked up in `listings` (every loaded channel)
// by the parent id; none when it is not there. `today` is the clock's local date (TZ).
PathContext makePathContext(const ChannelEntry& channel, std::string_view after,
                            std::string_view before, const std::vector<ChannelEntry>& listings,
                            const Clock& clock = Clock::system());

// "" stays "". Otherwise U+0000-U+001F and / \ : * ? " < > | become "_", then any run of dots and
// white space at the end is removed (so "..", "notes..." and " . " lose their dots).
std::string escapeFileName(std::string_view text);

// What a placeholder whose value is empty, or empty once escaped (only dots or white space),
// expands to.
inline constexpr std::string_view kEmptyValueStandIn = "_";

// Expands the placeholders of `pattern`: %g server id, %G server name, %t category id, %T category
// name, %c channel id, %C channel name, %p channel position, %P category position, %a range start,
// %b range end, %d today, %% a literal "%". Each "%" with a character after it forms one
// placeholder, scanned left to right; an unknown one, and a "%" at the end, stay as they are.
// Every value except "%%" passes through escapeFileName, and becomes kEmptyValueStandIn when that
// gives ""; the pattern's own text never does. So a placeholder never adds a separator, an empty
// component or a ".." step: only the user's own template text can.
std::string formatPath(std::string_view pattern, const PathContext& context);

// A file or folder name may take this many bytes on the usual file systems (ext4, btrfs, XFS).
// Names the program makes stay within it.
inline constexpr size_t kMaxComponentBytes = 255;
// A file name the program makes leaves room for " [part N]" or the media folder's "_Files".
inline constexpr size_t kMaxFileNameBytes = kMaxComponentBytes - 16;

// The file name of a channel's output in a folder, the one name its files and its media folder
// are made from: "{server}[ - {category}] - {channel} [{id}][ (range)].{ext}", the server being
// "Direct Messages" for the guild id "0" and the category shown when its name is not empty. The
// range gives the local dates of its ends: " ({start} to {end})", " (after {start})" or " (before
// {end})" for the ends that read as dates (range texts with "/" or "-", optionally "T"). The
// extension is the format code's. The whole name passes through escapeFileName. Long names are
// shortened, whole characters off the longest first, so that the name takes at most
// kMaxFileNameBytes: the id, the range and the extension always stay.
std::string channelFileName(const PathContext& context, int formatCode);

// Whether `path` is an existing folder. A test that cannot tell answers false.
using FolderTest = std::function<bool(const std::string& path)>;

// The folder test of the local file system.
bool isExistingFolder(const std::string& path);

struct ResolvedOutput {
  std::string path;
  bool isFolder = false;  // the output path denotes a folder
};

// The output of one channel. The output path is expanded with formatPath; it denotes a folder
// when it has no extension as typed, or the expansion ends with a separator, or (asked only when
// it has an extension) the expansion is an existing folder. A folder gives the expansion without
// trailing separators, "/" and channelFileName; anything else gives the expansion itself.
// An exception from `folderTest` counts as false. An empty output path gives "/" + the channel's
// file name (validateOutputPath accepts it only for a single channel). A component of the
// expansion longer than a file system takes is shortened at a character boundary (a file name
// to kMaxFileNameBytes with its extension kept).
ResolvedOutput resolveOutputFile(std::string_view outputPath, int formatCode,
                                 const PathContext& context,
                                 const FolderTest& folderTest = isExistingFolder);

// `path` with `suffix` before its extension, or at its end when it has none.
std::string withSuffix(std::string_view path, std::string_view suffix);

// `path` with " [part {index}]" before its extension, or at its end when it has none.
std::string partPath(std::string_view path, int index);

// Whether the files of an output are named by the program (a folder output, or a template with a
// placeholder) rather than typed in full by the user. Files named so never replace an existing
// file: they take the next free copy of their name (copyPath).
bool namesFilesItself(std::string_view outputPath, const ResolvedOutput& resolved);

// `path` as its `copy`-th name: `path` itself for copy 1, else with " ({copy})" before its
// extension ("a.html", "a (2).html", "a (3).html"). Parts follow: "a (2) [part 1].html".
std::string copyPath(std::string_view path, int copy);

// Whether anything (a file, a folder, a link) is at `path`; an error other than "not there"
// counts as taken.
bool isPathTaken(const std::string& path);

// The folder where the files of a resolved output go: the directory part of its path ("/" when
// that separator is the first character; "" when there is none).
std::string outputFolder(const ResolvedOutput& resolved);

// Where part `index` (from 1) of `count` parts is written: the resolved path for a single part,
// else partPath of it; a count of 0 (not known yet: parts placed as they close) counts as several.
// Folder or file, the part number is always given, never read from a name.
std::string placeOutputFile(const ResolvedOutput& resolved, int index, int count);

// Checks the output path before an export of `channelCount` channels: one channel or none is
// always ok; else an empty (trimmed) path fails with UserTextId::OutputPathMissing; a path with
// "%", ending in a separator or without extension is ok; anything else fails with
// UserTextId::OutputPathOverwrites.
// ("%" passes even where it does not vary per channel, as in "%d".)
Status validateOutputPath(std::string_view outputPath, size_t channelCount);

// --- Helpers of the folder picker ---

// True when the path has no extension.
bool hasNoExtension(std::string_view path);
// True when the last character is "/" or "\".
bool endsWithSeparator(std::string_view path);
// The text before the last separator; "" when there is none; the separator itself when it is the
// first character.
std::string getDirectoryPart(std::string_view path);
// Trimmed; "" stays ""; a lone "/" or "\" stays; otherwise trailing separators are removed.
std::string normalizePickedPath(std::string_view picked);
// Where the picker opens: "" for ""; for a path without extension or ending in a separator, the
// path without trailing separators; otherwise its directory part.
std::string browseStartDir(std::string_view currentPath);

}  // namespace quillbox
