// The native commands through the command table, as the window's bridge and `serve` call them:
// a temporary home with its XDG folders, a recording desktop, a credential store in memory, and
// the real HTTP client against the fake service.
#include "src/host/native_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/user_texts.h"
#include "src/host/diagnostics_commands.h"
#include "src/host/log_commands.h"
#include "src/host/settings_commands.h"
#include "src/host/update_commands.h"
#include "tests/loopback_proxy.h"
#include "tests/test_support.h"

namespace quillbox::host {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScopedEnv;
using testing::TempDir;

using testing::keyedFailure;

// Each override notes its argument before giving the prepared answer, so a call that is answered
// with a failure still leaves its trace. A test can therefore prove that a refused command did not
// reach the desktop by comparing these lists before and after.
class RecordingDesktop : public Desktop {
 public:
  // The answer has three outcomes: a path, an empty optional when the user cancels, and a failure
  // when the panel cannot be shown. The commands must keep the last two apart.
  Result<std::optional<std::string>> pickPath(
      const std::string& title, const std::optional<std::string>& startFolder) override {
    pickedWith.push_back({title, startFolder});
    return pickAnswer;
  }
  Status openFolder(const std::string& folder) override {
    opened.push_back(folder);
    return openAnswer;
  }
  Status revealItem(const std::string& path) override {
    revealed.push_back(path);
    return revealAnswer;
  }
  Status openUrl(const std::string& url) override {
    urls.push_back(url);
    return okStatus();
  }

  struct Pick {
    std::string title;
    std::optional<std::string> start;
  };
  std::vector<Pick> pickedWith;
  // The default is a success that holds nothing, which is a cancelled panel. Writing a bare
  // nullopt here would leave that meaning less plain next to the Failure values that the tests
  // assign.
  Result<std::optional<std::string>> pickAnswer = std::optional<std::string>();
  Status revealAnswer = okStatus();
  Status openAnswer = okStatus();
  std::vector<std::string> opened;
  std::vector<std::string> revealed;
  std::vector<std::string> urls;
};

// Holds one secret per instance. The fixture makes two of them, so a test can tell the account
// token's entry from the proxy password's.
class MemoryCredentials : public CredentialStore {
 public:
  // An unavailable store reads as having no entry, while write and erase report a failure. The
  // value itself stays in the member, where a test can still look at it.
  std::optional<std::string> read() override { return available ? secret : std::nullopt; }
  Status write(const std::string& value) override {
    if (!available) return Failure::described("no credential store");
    secret = value;
    return okStatus();
  }
  Status erase() override {
    if (!available) return Failure::described("no credential store");
    secret.reset();
    return okStatus();
  }
  // No value means that there is no entry, which differs from an entry holding an empty string.
  // Tests read it directly to see what a save did to the store.
  std::optional<std::string> secret;
  bool available = true;
};

class NativeCommandsTest : public testing::FakeServiceTest {
 protected:
  // connect comes first, and ASSERT_NO_FATAL_FAILURE ends the set-up when it fails, so that
  // *registry_ is not dereferenced after a failed connection. The table comes last because it is
  // built over the services.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(connect({"token"}));
    services_.emplace(HostServices{http_, desktop_, credentials_, *registry_, proxyCredentials_});
    table_ = makeNativeCommands(*services_);
  }

  // Arguments default to an empty map, since the table refuses anything that is not a map.
  // Failures come back as a Result, so tests can compare their key and values instead of a
  // rendered sentence.
  Result<json::value> call(std::string_view name, const json::value& args = json::object()) {
    return table_.dispatch(name, args, caller_);
  }
  std::string home(const std::string& rest = "") const { return home_.path() + rest; }

  // The order of these members matters. Members are built from top to bottom, so home_ exists
  // before HOME is set from its path, and the desktop and the stores exist before services_ and
  // table_ are built over them. Destruction runs the other way, so the table goes before the
  // services it was made from.
  TempDir home_;
  ScopedEnv homeEnv_{"HOME", home_.path()};
  // Without a value for these variables the folders fall back to places under HOME: .config,
  // .local/state, .local/share and Downloads. Values inherited from the developer's session would
  // otherwise send the tests' files outside the temporary home.
  ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
  ScopedEnv state_{"XDG_STATE_HOME", std::nullopt};
  ScopedEnv data_{"XDG_DATA_HOME", std::nullopt};
  ScopedEnv downloads_{"XDG_DOWNLOAD_DIR", std::nullopt};
  RecordingDesktop desktop_;
  MemoryCredentials credentials_;
  MemoryCredentials proxyCredentials_;
  // Optional because the services can only be put together once SetUp has connected. They are kept
  // in the fixture since the table needs them for as long as it lives.
  std::optional<HostServices> services_;
  CommandTable table_;
  Caller caller_{"test", nullptr};
};

// Each refusal must name the command and the argument at fault, and must come before the command
// has any effect.
TEST_F(NativeCommandsTest, TheTableRefusesUnknownCommandsAndBadArgumentsBeforeRunning) {
  struct Case {
    const char* command;
    const char* args;
    json::value error;
  };
  // Names match by exact case, so Write_File is unknown. A wrong element makes the whole argument
  // wrong: in [1,256] the 256 exceeds a byte, and the failure reports the kind of the outer value,
  // sequence. Likewise {"a":1} is reported as a map where a map of strings was expected.
  const Case cases[] = {
      {"nope", "{}", keyedFailure("command.notFound", {{"name", "nope"}})},
      {"Write_File", "{}", keyedFailure("command.notFound", {{"name", "Write_File"}})},
      {"write_file", "[]",
       keyedFailure("command.argsNotMap", {{"name", "write_file"}, {"kind", "sequence"}})},
      {"write_file", R"({"path":"~/x"})",
       keyedFailure("command.argMissing", {{"key", "contents"}, {"name", "write_file"}})},
      {"write_file", R"({"path":"~/x","contents":[1,256]})",
       keyedFailure("command.argWrongType",
                    {{"key", "contents"},
                     {"name", "write_file"},
                     {"kind", "sequence"},
                     {"expected", "a sequence of bytes (integers 0-255)"}})},
      {"file_exists", R"({"path":7})",
       keyedFailure("command.argWrongType", {{"key", "path"},
                                             {"name", "file_exists"},
                                             {"kind", "integer"},
                                             {"expected", "a string"}})},
      {"http_request",
       R"({"url":"https://discord.com","method":"GET","headers":{"a":1},"bodyBase64":""})",
       keyedFailure("command.argWrongType", {{"key", "headers"},
                                             {"name", "http_request"},
                                             {"kind", "map"},
                                             {"expected", "a map of strings"}})},
  };
  for (const Case& c : cases) {
    auto result = call(c.command, json::parse(c.args));
    ASSERT_FALSE(result.ok()) << c.command << " " << c.args;
    EXPECT_EQ(keyedFailure(result), c.error) << c.command << " " << c.args;
  }
  // The write_file cases all aimed at ~/x, so a command that ran before its arguments were checked
  // would have left this file behind.
  EXPECT_FALSE(fs::exists(home("/x")));
  // The text form may leave out args, which then counts as an empty map. The third call below
  // shows that cmd, by contrast, is required.
  auto text = table_.dispatchText(R"({"cmd":"get_home_dir"})", caller_);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, json::value(home()));
  auto unreadable = table_.dispatchText("{", caller_);
  ASSERT_FALSE(unreadable.ok());
  EXPECT_EQ(unreadable.failure().id(), UserTextId::CallInvalid);
  // The wording comes from the JSON parser, so the test asks only that there is some.
  EXPECT_FALSE(unreadable.failure().value("message").empty());
  EXPECT_EQ(keyedFailure(table_.dispatchText(R"({"args":{}})", caller_)),
            keyedFailure("command.noName"));
}

TEST_F(NativeCommandsTest, WritesFilesAndAnswersAboutThem) {
  // One call covers several rules: blanks around the path are cut, ~ becomes the home folder, the
  // missing folders exports and a are made, and the contents are raw bytes. The reply is the path
  // as resolved, which the caller can show or open.
  auto written = call("write_file",
                      json::parse(R"({"path":" ~/exports/a/b.html ","contents":[104,105,0,255]})"));
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(*written, json::value(home("/exports/a/b.html")));
  // The length 4 is needed: built from the literal alone, the string would stop at the NUL and
  // hold only "hi".
  EXPECT_EQ(readFile(home("/exports/a/b.html")), std::string("hi\0\xff", 4));

  // A blank path is the download folder itself, which cannot be written as a file.
  fs::create_directories(home("/Downloads"));
  auto blank = call("write_file", json::parse(R"({"path":"   ","contents":[]})"));
  ASSERT_FALSE(blank.ok());
  EXPECT_EQ(blank.failure().id(), UserTextId::WriteFileFailed) << blank.error();
  // The failure names the resolved folder, not the blanks that were passed, so the user can see
  // where the write was headed.
  EXPECT_EQ(blank.failure().value("path"), home("/Downloads"));
  EXPECT_EQ(blank.failure().value("message"), "Is a directory");

  struct Case {
    const char* command;
    std::string path;
    bool expected;
  };
  // Each question is about one kind only: file_exists is false for a folder and dir_exists is
  // false for a file. A missing path is a plain false and not a failure.
  const Case cases[] = {
      {"file_exists", "~/exports/a/b.html", true}, {"file_exists", "~/exports", false},
      {"file_exists", "~/missing", false},         {"dir_exists", "~/exports", true},
      {"dir_exists", "~/exports/a/b.html", false}, {"dir_exists", "~/missing", false},
  };
  for (const Case& c : cases) {
    auto answer = call(c.command, json::object{{"path", c.path}});
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(*answer, json::value(c.expected)) << c.command << " " << c.path;
  }

  // A NUL would make the system read a shorter name than the one asked for: refused.
  const std::string withNul = home("/exports/a/b.html") + std::string(1, '\0') + ".txt";
  // If the path were cut at the NUL, this call would replace b.html with the single byte 104. The
  // file is therefore read again below, besides checking the refusal.
  auto nulWritten =
      call("write_file", json::object{{"path", withNul}, {"contents", json::array{104}}});
  ASSERT_FALSE(nulWritten.ok());
  EXPECT_EQ(keyedFailure(nulWritten), keyedFailure("file.writeRefusedNul"));
  EXPECT_EQ(readFile(home("/exports/a/b.html")), std::string("hi\0\xff", 4)) << "not shortened";
  // The same for every command that takes a path to look at or to write: the folder before the
  // NUL exists, so a shortened path would answer about it, list it or write to it.
  const std::string folderWithNul = home("/exports") + std::string(1, '\0') + "/x";
  // The picture has to exist on the fake service. Otherwise a 404 could stop the download, and the
  // unchanged file would prove nothing about the NUL check.
  service_.addMedia("outside.test", "/cat.png", "PNGDATA");
  const std::pair<const char*, json::object> refusals[] = {
      {"file.pathRefusedNul", {{"cmd", "file_exists"}, {"path", withNul}}},
      {"file.pathRefusedNul", {{"cmd", "dir_exists"}, {"path", folderWithNul}}},
      {"file.listRefusedNul", {{"cmd", "list_dir"}, {"path", folderWithNul}}},
      {"file.writeRefusedNul",
       {{"cmd", "download_to_file"}, {"url", "https://outside.test/cat.png"}, {"path", withNul}}},
  };
  for (const auto& [key, args] : refusals) {
    // The command's name travels inside its own arguments to keep the table of cases flat. The
    // extra cmd key is still there when the arguments are dispatched, and it does not change the
    // answer.
    const std::string command(args.at("cmd").as_string());
    EXPECT_EQ(keyedFailure(call(command, args)), keyedFailure(key)) << command;
  }
  EXPECT_EQ(readFile(home("/exports/a/b.html")), std::string("hi\0\xff", 4)) << "not overwritten";
}

// The names are chosen so that sorting by name alone would fail: "." comes before "Z" in byte
// order, so .hidden would lead the list if folders were not put first. Hidden files are listed
// like the others.
TEST_F(NativeCommandsTest, ListsFoldersFoldersFirstByName) {
  fs::create_directories(home("/list/Z"));
  std::ofstream(home("/list/b.txt")) << "b";
  std::ofstream(home("/list/a.txt")) << "a";
  std::ofstream(home("/list/.hidden")) << "h";
  auto listed = call("list_dir", json::object{{"path", "~/list"}});
  ASSERT_TRUE(listed.ok()) << listed.error();
  // Comparing parsed JSON makes the order of the entries count but not the order of the keys
  // within one entry. The paths are absolute although the request used ~.
  EXPECT_EQ(*listed, json::parse(R"([
      {"name":"Z","path":")" + home("/list/Z") +
                                 R"(","isDir":true},
      {"name":".hidden","path":")" +
                                 home("/list/.hidden") + R"(","isDir":false},
      {"name":"a.txt","path":")" +
                                 home("/list/a.txt") + R"(","isDir":false},
      {"name":"b.txt","path":")" +
                                 home("/list/b.txt") + R"(","isDir":false}])"));
  auto missing = call("list_dir", json::object{{"path", "~/nowhere"}});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(keyedFailure(missing),
            keyedFailure("file.listFailed",
                         {{"path", home("/nowhere")}, {"message", "No such file or directory"}}));
}

// A download either leaves the complete file or leaves nothing at the target path, and a failure
// names the address that was asked for.
TEST_F(NativeCommandsTest, DownloadsToAFileOrSaysWhyNot) {
  service_.addMedia("outside.test", "/cat.png", "PNGDATA");
  auto saved = call("download_to_file", json::object{{"url", "https://outside.test/cat.png"},
                                                     {"path", "~/media/cat.png"}});
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(readFile(home("/media/cat.png")), "PNGDATA");

  auto missing = call("download_to_file", json::object{{"url", "https://outside.test/gone.png"},
                                                       {"path", "~/media/gone.png"}});
  ASSERT_FALSE(missing.ok());
  // The values of a keyed failure are strings, hence "404" here, while the failure's own status
  // member below carries the same code as a number.
  EXPECT_EQ(keyedFailure(missing),
            keyedFailure("file.downloadFailedHttp", {{"url", "https://outside.test/gone.png"},
                                                     {"status", "404"},
                                                     {"statusText", "Not Found"}}));
  EXPECT_EQ(missing.failure().status, 404);
  EXPECT_FALSE(fs::exists(home("/media/gone.png")));

  // What a hostile page could ask for: a local file, or a server of this computer.
  for (const char* url : {"file:///etc/hostname", "http://127.0.0.1:9/x", "http://localhost:9/x",
                          "ftp://outside.test/cat.png"}) {
    // ~/media already exists from the first download, so the absence of x cannot be put down to a
    // missing folder. Each address must be refused with the same id and must be named unchanged in
    // the failure.
    auto refused = call("download_to_file", json::object{{"url", url}, {"path", "~/media/x"}});
    ASSERT_FALSE(refused.ok()) << url;
    EXPECT_EQ(refused.failure().id(), UserTextId::DownloadFailed) << refused.error();
    EXPECT_EQ(refused.failure().value("url"), url);
    EXPECT_FALSE(fs::exists(home("/media/x"))) << url;
  }
}

// Covers the commands that go through the Desktop: what each hands over, how it passes on the
// answer, and which paths it turns down before the desktop is asked.
TEST_F(NativeCommandsTest, ThePanelAndTheFileManager) {
  fs::create_directories(home("/out"));
  desktop_.pickAnswer = std::optional<std::string>(home("/out/x.html"));
  auto picked = call("pick_output_path",
                     json::object{{"title", "Choose output file"}, {"defaultPath", "~/out"}});
  ASSERT_TRUE(picked.ok());
  EXPECT_EQ(*picked, json::value(home("/out/x.html")));

  // From here the panel counts as cancelled, which the command reports as a successful null. The
  // cases look only at what the panel was opened with.
  desktop_.pickAnswer = std::optional<std::string>();
  struct Case {
    json::object args;
    std::string title;
    std::optional<std::string> start;
  };
  // An absent title and a null one both give the default title. The start folder must exist:
  // ~/out/missing.html does not, so its parent ~/out is used, while a blank path and bare.html
  // offer no folder and give none.
  const Case cases[] = {
      {{}, "选择输出位置", std::nullopt},
      {{{"title", nullptr}, {"defaultPath", "  "}}, "选择输出位置", std::nullopt},
      {{{"defaultPath", "~/out/missing.html"}}, "选择输出位置", home("/out")},
      {{{"defaultPath", "bare.html"}}, "选择输出位置", std::nullopt},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the size check proves exactly one panel per call and index 0
    // belongs to this case.
    desktop_.pickedWith.clear();
    auto cancelled = call("pick_output_path", c.args);
    ASSERT_TRUE(cancelled.ok());
    EXPECT_TRUE(cancelled->is_null());
    ASSERT_EQ(desktop_.pickedWith.size(), 1u);
    EXPECT_EQ(desktop_.pickedWith[0].title, c.title);
    EXPECT_EQ(desktop_.pickedWith[0].start, c.start) << json::serialize(c.args);
  }
  // A panel that cannot be shown must not look like a cancelled one. The cause is nested as a
  // keyed failure of its own inside message, so both layers keep their key and values.
  desktop_.pickAnswer = Failure::described("no window to show the panel in");
  EXPECT_EQ(keyedFailure(call("pick_output_path")),
            keyedFailure(
                "file.pickerFailed",
                {{"message", keyedFailure("description",
                                          {{"description", "no window to show the panel in"}})}}));

  std::ofstream(home("/out/x.html")) << "x";
  // Three kinds of path lead to the same folder: an existing file opens its parent, a file that is
  // not there yet also opens its parent, and a folder opens itself.
  ASSERT_TRUE(call("open_dir", json::object{{"path", "~/out/x.html"}}).ok());
  ASSERT_TRUE(call("open_dir", json::object{{"path", "~/out/later.html"}}).ok());
  ASSERT_TRUE(call("open_dir", json::object{{"path", "~/out"}}).ok());
  EXPECT_EQ(desktop_.opened, (std::vector<std::string>{home("/out"), home("/out"), home("/out")}));
  desktop_.openAnswer = Failure::described("no application for folders");
  const json::value notOpened = keyedFailure(
      "file.openFolderFailed",
      {{"message", keyedFailure("description", {{"description", "no application for folders"}})}});
  EXPECT_EQ(keyedFailure(call("open_dir", json::object{{"path", "~/out"}})), notOpened);
  // The log folder is named, so that it can be opened by hand.
  EXPECT_EQ(
      keyedFailure(call("open_log_dir")),
      keyedFailure(
          "file.openFolderFailed",
          {{"message", keyedFailure("description",
                                    {{"description", home("/.local/state/app.quillbox.Quillbox") +
                                                         ": no application for folders"}})}}));
  // Set back to success before the relative paths are tried, so that a refusal below can only come
  // from the command's own check and not from the desktop's answer.
  desktop_.openAnswer = okStatus();

  // A bare or relative name is not opened: the desktop would open the file of that name in the
  // current folder with its own application.
  const size_t openedBefore = desktop_.opened.size();
  for (const char* command : {"open_dir", "reveal_in_folder"}) {
    for (const char* path : {"x.html", "out/x.html", "./x.sh"}) {
      EXPECT_EQ(keyedFailure(call(command, json::object{{"path", path}})),
                keyedFailure("file.openFolderFailed",
                             {{"message", keyedFailure("file.pathNotAbsolute", {{"path", path}})}}))
          << command;
    }
  }
  EXPECT_EQ(desktop_.opened.size(), openedBefore);
  // reveal_in_folder has only been called with relative paths so far, so the list must still be
  // empty.
  EXPECT_TRUE(desktop_.revealed.empty());

  // Unlike open_dir, this hands over the item itself and leaves it to the file manager to show the
  // folder around it.
  ASSERT_TRUE(call("reveal_in_folder", json::object{{"path", "~/out/x.html"}}).ok());
  EXPECT_EQ(desktop_.revealed, std::vector<std::string>{home("/out/x.html")});
  desktop_.revealAnswer = Failure::described("no file manager");
  // ~/x does not exist, yet the failure is the desktop's own. The command therefore passes an
  // absolute path on without first checking that there is something to reveal.
  EXPECT_EQ(keyedFailure(call("reveal_in_folder", json::object{{"path", "~/x"}})),
            keyedFailure(
                "file.openFolderFailed",
                {{"message", keyedFailure("description", {{"description", "no file manager"}})}}));
}

TEST_F(NativeCommandsTest, SettingsKeepTheTokenOutOfTheFile) {
  // Before the first save there is no file. That is a normal start and gives null, unlike a file
  // that cannot be parsed, which is a failure at the end of this test.
  auto first = call("load_settings");
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(first->is_null());

  const std::string path = home("/.config/app.quillbox.Quillbox/settings.json");
  EXPECT_EQ(settingsPath(), path);
  json::value record = json::parse(R"({"token":"secret-token","theme":"Dark",
      "settings":{"format":"Text","parallelLimit":4,"locale":"","nested":{"b":[],"a":{}}},
      "language":"中文"})");
  ASSERT_TRUE(call("save_settings", json::object{{"data", record}}).ok());
  // The whole text is compared, which fixes the format: keys sorted at each level, two spaces of
  // indent, empty containers on one line, Chinese text unescaped and no newline at the end. The
  // token is the only part of the record left out.
  EXPECT_EQ(readFile(path),
            "{\n"
            "  \"language\": \"中文\",\n"
            "  \"settings\": {\n"
            "    \"format\": \"Text\",\n"
            "    \"locale\": \"\",\n"
            "    \"nested\": {\n"
            "      \"a\": {},\n"
            "      \"b\": []\n"
            "    },\n"
            "    \"parallelLimit\": 4\n"
            "  },\n"
            "  \"theme\": \"Dark\"\n"
            "}");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also holds. 0600 lets
  // only the owner read and write the settings.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(credentials_.secret, "secret-token");
  auto loaded = call("load_settings");
  ASSERT_TRUE(loaded.ok());
  // The file holds no token, so this one was put back from the credential store. The page sees a
  // single record and need not know that it is kept in two places.
  EXPECT_EQ(loaded->at("token"), "secret-token");
  EXPECT_EQ(loaded->at("theme"), "Dark");

  // Remember-token off: the entry goes, and the record comes back without a token.
  json::object without = record.as_object();
  without["token"] = "";
  ASSERT_TRUE(call("save_settings", json::object{{"data", without}}).ok());
  EXPECT_FALSE(credentials_.secret.has_value());
  // The key is absent altogether, not present with an empty string, so a page that tests for the
  // key gets the right answer.
  EXPECT_FALSE(call("load_settings")->as_object().contains("token"));

  // A token left in an older file is handed over, then moved into the store on the next save.
  std::ofstream(path, std::ios::trunc) << R"({"token":"old","theme":"Light"})";
  // The previous save emptied the store, so this token can only have come from the file.
  auto old = call("load_settings");
  EXPECT_EQ(old->at("token"), "old");
  ASSERT_TRUE(call("save_settings", json::object{{"data", *old}}).ok());
  EXPECT_EQ(credentials_.secret, "old");
  // Neither the theme "Light" nor any key contains "old", so searching the whole text is enough to
  // show that the token has left the file.
  EXPECT_EQ(readFile(path).find("old"), std::string::npos);

  // Without a credential store the token is not remembered, and never written instead.
  credentials_.available = false;
  // The save succeeds although the store refuses the token: the other settings are worth keeping,
  // and losing the token only means entering it again.
  ASSERT_TRUE(call("save_settings", json::object{{"data", record}}).ok());
  EXPECT_EQ(readFile(path).find("secret-token"), std::string::npos);

  // Valid JSON that is not a map is handed over as it is; load_settings checks only that the text
  // parses. A caller must therefore be ready for a value of another kind.
  std::ofstream(path, std::ios::trunc) << "[1,2]";
  EXPECT_EQ(*call("load_settings"), json::parse("[1,2]"));
  std::ofstream(path, std::ios::trunc) << "not json";
  auto unparsable = call("load_settings");
  ASSERT_FALSE(unparsable.ok());
  EXPECT_EQ(unparsable.failure().id(), UserTextId::SettingsParseFailed);
  EXPECT_FALSE(unparsable.failure().value("message").empty());
}

// The proxy of the record applies to the shared client as soon as it is saved, and its password
// goes to its own credential entry, never into the file; the start-up reads both back.
TEST_F(NativeCommandsTest, SettingsApplyTheProxyAndKeepItsPasswordOutOfTheFile) {
  const std::string path = home("/.config/app.quillbox.Quillbox/settings.json");
  // With no settings file the choice falls back to the system's proxy and is not reported as a
  // failure.
  EXPECT_EQ(storedProxyChoice(proxyCredentials_).mode, ProxyMode::System);  // no file yet
  json::value record = json::parse(R"({"token":"secret-token","proxy":{"mode":"custom",
      "url":" socks5h://127.0.0.1:1080 ","username":"quill","password":"proxy-pass-3Jk"}})");
  // One save has four effects that are checked below: the shared client changes its proxy, the
  // file is written without either secret, and each secret goes to its own store. The blanks
  // around the address are cut before it is used.
  ASSERT_TRUE(call("save_settings", json::object{{"data", record}}).ok());
  EXPECT_EQ(http_->proxyFor("https://discord.com/"), "socks5h://127.0.0.1:1080");
  EXPECT_EQ(readFile(path).find("proxy-pass-3Jk"), std::string::npos) << readFile(path);
  EXPECT_NE(readFile(path).find("\"username\": \"quill\""), std::string::npos) << readFile(path);
  EXPECT_EQ(proxyCredentials_.secret, "proxy-pass-3Jk");
  EXPECT_EQ(credentials_.secret, "secret-token");
  auto loaded = call("load_settings");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded->at("proxy").at("password"), "proxy-pass-3Jk");
  // This is the way the choice is read back without a running page: mode, address and user name
  // come from the file, and the password comes from the store passed in.
  ProxyChoice stored = storedProxyChoice(proxyCredentials_);
  EXPECT_EQ(stored.mode, ProxyMode::Custom);
  EXPECT_EQ(stored.url, "socks5h://127.0.0.1:1080");
  EXPECT_EQ(stored.username, "quill");
  EXPECT_EQ(stored.password, "proxy-pass-3Jk");

  struct Case {
    const char* proxy;
    const char* expected;  // proxyFor after the save
  };
  // The order matters. The first case has an empty password and removes the stored one, and the
  // two after it have none and must not bring it back. Mode none wins even though an address is
  // still filled in, and an unknown mode is read as the system's.
  const Case cases[] = {
      {R"({"mode":"none","url":"socks5h://127.0.0.1:1080","password":""})", ""},
      {R"({"mode":"custom","url":"http://127.0.0.1:3128"})", "http://127.0.0.1:3128"},
      {R"({"mode":"later-mode"})", nullptr},  // the system's: whatever the desktop says
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.proxy);
    // Starts from the original record each time, so nothing but the proxy differs between cases
    // and none inherits a field from the one before.
    json::object changed = record.as_object();
    changed["proxy"] = json::parse(entry.proxy);
    ASSERT_TRUE(call("save_settings", json::object{{"data", changed}}).ok());
    if (entry.expected != nullptr) {
      EXPECT_EQ(http_->proxyFor("https://discord.com/"), entry.expected);
    } else {
      // The system's proxy depends on the machine that runs the test, so only the stored mode can
      // be checked here.
      EXPECT_EQ(storedProxyChoice(proxyCredentials_).mode, ProxyMode::System);
    }
  }
  // An empty password removed the entry; a record without one leaves it alone.
  EXPECT_FALSE(proxyCredentials_.secret.has_value());
}

TEST_F(NativeCommandsTest, LogsLinesAsGiven) {
  ASSERT_TRUE(call("write_log", json::object{{"level", "warn"}, {"message", "x"}}).ok());
  ASSERT_TRUE(call("write_log", json::object{{"level", "info"}, {"message", "two\nlines"}}).ok());
  const std::string folder = home("/.local/state/app.quillbox.Quillbox");
  // The level is written as given, without changing its case. A newline inside a message is kept,
  // so one call may fill several lines, and only the first of them starts with a level.
  EXPECT_EQ(readFile(folder + "/quillbox.log"), "[warn] x\n[info] two\nlines\n");
  auto opened = call("open_log_dir");
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(*opened, json::value(folder));
  EXPECT_EQ(desktop_.opened, std::vector<std::string>{folder});

  appendStartupLog("主窗口已创建并置前");
  // The seconds differ from run to run, so the test checks only the opening bracket and everything
  // after the closing one. The file lies in the data folder, apart from the UI log in the state
  // folder.
  const std::string startup = readFile(home("/.local/share/Quillbox/quillbox.log"));
  EXPECT_TRUE(startup.starts_with("[")) << startup;
  EXPECT_TRUE(startup.ends_with("] 主窗口已创建并置前\n")) << startup;

  // A log folder that cannot be made loses the line and nothing else.
  ScopedEnv blocked("XDG_STATE_HOME", home("/blocked"));
  // A plain file stands where the state folder should be, so the application's folder cannot be
  // made beneath it.
  std::ofstream(home("/blocked")) << "a file";
  auto lost = call("write_log", json::object{{"level", "info"}, {"message", "lost"}});
  ASSERT_TRUE(lost.ok());
  EXPECT_TRUE(lost->is_null());
}

TEST_F(NativeCommandsTest, DiagnosticsAndAppInfo) {
  auto info = call("get_app_info");
  ASSERT_TRUE(info.ok());
  // Comparing serialised text also fixes the order of the keys, which comparing the values would
  // not.
  EXPECT_EQ(json::serialize(*info),
            json::serialize(json::object{{"version", "1.0.5"},
                                         {"defaultOutputPath", home("/Downloads/Quillbox")},
                                         {"homeDir", home()},
                                         {"platform", "linux"}}));

  auto rows = call("check_connectivity");
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->as_array().size(), 2u);
  const json::object& api = rows->as_array()[0].as_object();
  EXPECT_EQ(api.at("name"), "Discord API");
  EXPECT_EQ(api.at("ok"), true);
  // Any HTTP answer shows that the service was reached. The probe gets 401, and the row still
  // counts as ok.
  EXPECT_EQ(api.at("status"), 401);
  EXPECT_EQ(api.at("message"), "连通（HTTP 401）");
  EXPECT_EQ(rows->as_array()[1].at("name"), "Discord CDN");
  EXPECT_EQ(api.at("proxy"), json::value(http_->proxyFor("https://discord.com/")));

  // Through a proxy that is not there: each row names it, and says it did not answer.
  const std::string dead = "http://127.0.0.1:" + std::to_string(testing::closedLoopbackPort());
  // Saving is enough to send the next check through the dead proxy, because the settings command
  // changes the client that the diagnostics share. The port is a closed one, so the connection is
  // refused and not left waiting.
  ASSERT_TRUE(call("save_settings",
                   json::object{{"data", {{"proxy", {{"mode", "custom"}, {"url", dead}}}}}})
                  .ok());
  auto viaDead = call("check_connectivity");
  ASSERT_TRUE(viaDead.ok());
  for (const json::value& row : viaDead->as_array()) {
    EXPECT_EQ(row.at("ok"), false);
    EXPECT_EQ(row.at("proxy"), json::value(dead));
    // Searching backwards from position 0 finds the text only at the very start, so this is a
    // prefix test. What follows the colon is the HTTP client's wording and is left open.
    EXPECT_EQ(std::string(row.at("message").as_string()).rfind("无法连接代理 " + dead + ": ", 0),
              0u)
        << row;
  }
  // Turns the dead proxy off again, or the keyed check further down would not get its 401.
  ASSERT_TRUE(call("save_settings", json::object{{"data", {{"proxy", {{"mode", "none"}}}}}}).ok());

  // Two descriptions of the HTTP client are recognised and replaced by fixed texts. Any other,
  // such as the unresolved host, is kept whole behind a general prefix so that the detail is not
  // lost.
  const std::pair<const char*, const char*> failures[] = {
      {"Timeout was reached", "超时（网络不可达）"},
      {"Couldn't connect to server", "连接被拒绝（网络不可达）"},
      {"Could not resolve host: discord.com", "网络请求失败: Could not resolve host: discord.com"},
  };
  for (const auto& [description, message] : failures) {
    EXPECT_EQ(connectivityFailureMessage(
                  Failure::of(UserTextId::RequestSendFailed, {{"message", description}})),
              message);
  }

  // The window and serve get the rows' messages keyed, to show them in the interface language.
  setTextRendering(TextRendering::Keyed);
  auto keyed = call("check_connectivity");
  // Rendered while the keyed mode is still on, since the text is formed at the moment of the call.
  // After the switch back it would come out as a finished sentence.
  const std::string timedOut = connectivityFailureMessage(
      Failure::of(UserTextId::RequestSendFailed, {{"message", "Timeout was reached"}}));
  // The mode outlives this test, so it is set back before the assertions. A failed ASSERT leaves
  // the test at once and would otherwise hand the keyed mode to the tests that follow.
  setTextRendering(TextRendering::Own);
  ASSERT_TRUE(keyed.ok());
  EXPECT_EQ(keyed->as_array()[0].at("message").as_string(),
            keyedText(UserTextId::ConnectivityReachable, {{"status", "401"}}));
  EXPECT_EQ(timedOut, keyedText(UserTextId::ConnectivityTimedOut, {}));
}

// Events as a page receives them, in order; waits for the one that ends an export.
class EventLog {
 public:
  // The sink keeps a pointer to this log, so the log must outlive whatever may still send events.
  // The name is copied into a string because a string_view does not own its characters.
  EventSink sink() {
    return [this](std::string_view name, const json::value& payload) {
      std::lock_guard<std::mutex> lock(mutex_);
      events_.emplace_back(std::string(name), payload);
      changed_.notify_all();
    };
  }
  // The payload of the first "export-result"; null when none comes within 20 s.
  json::value waitForResult() {
    std::unique_lock<std::mutex> lock(mutex_);
    json::value result;
    // The condition is tested before the first wait and again after each event, and it looks
    // through the whole list. A result that arrived before this call is therefore found, and a
    // spurious wake-up does no harm.
    changed_.wait_for(lock, std::chrono::seconds(20), [&] {
      for (const auto& [name, payload] : events_) {
        if (name == "export-result") result = payload;
      }
      return !result.is_null();
    });
    return result;
  }
  // Gives a copy made under the lock, so a test can walk through it while an export on another
  // thread is still adding events.
  std::vector<std::pair<std::string, json::value>> events() {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }

 private:
  // Guards events_, which the sink fills from the thread of the export while the test reads it.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::pair<std::string, json::value>> events_;
};

// Updates found through the manifest of the update host (here the fake service), and the opener.
TEST_F(NativeCommandsTest, OffersTheUpdateItFoundAndOpensOnlyWebAddresses) {
  updater::Updater updater(http_, {.endpoint = "https://quillbox.app/updates/latest.json",
                                   .currentVersion = "1.0.5",
                                   .executablePath = home("/quillbox")});
  // The update commands are not part of makeNativeCommands; they are added to the finished table
  // together with the updater they work on.
  addUpdateCommands(table_, *services_, updater);
  // No check has run yet, so there is no found update to install. The version in the request is
  // only matched against a find and is not enough to start an installation.
  EXPECT_EQ(keyedFailure(call("install_update", json::object{{"version", "1.0.6"}})),
            keyedFailure("updater.notFound", {{"version", "1.0.6"}}));
  const json::object package{{"url", "https://quillbox.app/q"}, {"signature", ""}};
  // The manifest offers 1.0.5, the version that is already running. That is not an update, so the
  // check answers null, although a package for this platform is listed.
  service_.addMedia("quillbox.app", "/updates/latest.json",
                    json::serialize(json::object{{"version", "1.0.5"},
                                                 {"platforms", {{"linux-x86_64", package}}}}),
                    "application/json");
  auto none = call("check_update");
  ASSERT_TRUE(none.ok()) << none.error();
  EXPECT_TRUE(none->is_null());

  ASSERT_TRUE(call("open_url", json::object{{"url", "https://example.test/help"}}).ok());
  EXPECT_EQ(keyedFailure(call("open_url", json::object{{"url", "file:///etc/passwd"}})),
            keyedFailure("updater.notWebAddress", {{"url", "file:///etc/passwd"}}));
  // The list holds the web address alone, which shows that the file address was refused before the
  // desktop was asked.
  EXPECT_EQ(desktop_.urls, std::vector<std::string>{"https://example.test/help"});
}

// A program that the system's package manager installed is its to update: the check says so and
// does not ask the update server.
TEST_F(NativeCommandsTest, LeavesAProgramOfThePackageManagerToIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "the executable must be root's, as dpkg installs it";
  fs::create_directories(home("/dpkg"));
  std::ofstream(home("/quillbox")) << "program";
  // Follows dpkg's file lists: one installed path per line, beginning with "/.". The executable's
  // path on the second line is what marks the program as belonging to a package.
  std::ofstream(home("/dpkg/quillbox.list")) << "/.\n" << home("/quillbox") << "\n";
  updater::Updater updater(http_, {.endpoint = "https://quillbox.app/updates/latest.json",
                                   .currentVersion = "1.0.5",
                                   .executablePath = home("/quillbox"),
                                   .dpkgInfoDir = home("/dpkg")});
  addUpdateCommands(table_, *services_, updater);
  auto checked = call("check_update");
  ASSERT_TRUE(checked.ok()) << checked.error();
  EXPECT_EQ(json::serialize(*checked), R"({"packageManaged":true})");
  // The answer alone could also follow a request to the server. The count of zero proves that the
  // check stopped at the package list.
  EXPECT_EQ(service_.countRequests("/updates/latest.json"), 0u);
}

// Adds the engine and a page with an event sink to the base fixture. These tests dispatch with an
// explicit caller, because connections and exports belong to the page that made them.
class EngineCommandsTest : public NativeCommandsTest {
 protected:
  // The base set-up must run first, as the engine is built on its services. The table is then
  // replaced by one that also has the engine's commands, and the fake account and its channels are
  // in place before any test connects.
  void SetUp() override {
    NativeCommandsTest::SetUp();
    engine_.emplace(*services_);
    table_ = makeNativeCommands(*services_, &*engine_);
    service_.setCurrentUser(
        {{"id", "7"}, {"username", "ada"}, {"global_name", "Ada"}, {"discriminator", "0"}});
    testing::addGeneralChannel(service_);
    service_.addSyntheticChannel({.channelId = "123", .guildId = "1", .count = 250});
    page_.events = events_.sink();
  }

  // The page's connection: what its exports work from.
  void connectPage() {
    auto listings =
        table_.dispatch("connect", json::object{{"token", "token"}, {"tokenType", "user"}}, page_);
    // A failed ASSERT leaves only this helper, not the test that called it. Callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE so that they stop as well.
    ASSERT_TRUE(listings.ok()) << listings.error();
  }

  // A complete request that the engine accepts as long as the channels are listed. Tests copy it
  // and change one field to get a single reason for refusal.
  json::object exportRequest(const json::array& channelIds) {
    return json::object{{"selectedChannelIds", channelIds},
                        {"format", "JSON"},
                        {"outputPath", home("/out")},
                        {"after", "2023/12/01 00:00:00"},
                        {"before", "2024/02/01 00:00:00"},
                        {"locale", "en-US"},
                        {"parallelLimit", "2"},
                        {"scope", {{"scope", "channels"}}}};
  }

  // The request's dates carry no time zone. Fixing the zone makes the same range apply on every
  // machine.
  ScopedEnv tz_{"TZ", "UTC"};
  std::optional<EngineCommands> engine_;
  EventLog events_;
  Caller page_{"page-1", nullptr};
};

TEST_F(EngineCommandsTest, ConnectsAndListsTheAccount) {
  // Blanks are cut before the token is looked at, so two spaces count as no token. Further down, "
  // token " connects for the same reason.
  EXPECT_EQ(keyedFailure(table_.dispatch(
                "connect", json::object{{"token", "  "}, {"tokenType", "user"}}, page_)),
            keyedFailure("account.emptyToken"));
  EXPECT_EQ(keyedFailure(table_.dispatch(
                "connect", json::object{{"token", "x"}, {"tokenType", "robot"}}, page_)),
            keyedFailure("engine.unknownTokenType", {{"type", "robot"}}));
  auto refused =
      table_.dispatch("connect", json::object{{"token", "wrong"}, {"tokenType", "user"}}, page_);
  // The service's 401 is turned into a failure that names the token as the cause, while the status
  // stays available as a number.
  EXPECT_EQ(keyedFailure(refused), keyedFailure("status.invalidToken"));
  EXPECT_EQ(refused.failure().status, 401);

  auto listings =
      table_.dispatch("connect", json::object{{"token", " token "}, {"tokenType", "user"}}, page_);
  ASSERT_TRUE(listings.ok()) << listings.error();
  EXPECT_EQ(listings->at("accountName"), "Ada");
  EXPECT_EQ(listings->at("accountTag"), "0");
  EXPECT_EQ(listings->at("guilds").at(0).at("name"), "Guild A");
  const json::array& channels = listings->at("channels").as_array();
  ASSERT_EQ(channels.size(), 2u);  // the category and the channel
  EXPECT_EQ(channels[1].at("name"), "general");
  // A channel refers to its category by id. The listing gives the category's name instead, so a
  // page can show it without a lookup.
  EXPECT_EQ(channels[1].at("parentName"), "Text");
  EXPECT_TRUE(table_.dispatch("disconnect", json::object(), page_).ok());
}

TEST_F(EngineCommandsTest, ExportsOnlyWhatTheConnectionOfThePageListed) {
  const json::array general{"123"};
  // A page that never connected, or that disconnected, has no token to export with.
  EXPECT_EQ(keyedFailure(table_.dispatch("start_export",
                                         json::object{{"request", exportRequest(general)}}, page_)),
            keyedFailure("engine.noAccount"));
  ASSERT_NO_FATAL_FAILURE(connectPage());
  Caller other{"page-2", nullptr};
  // page_ is connected at this point, but a connection belongs to one caller only, so page-2 is
  // still without an account.
  EXPECT_EQ(keyedFailure(table_.dispatch("start_export",
                                         json::object{{"request", exportRequest(general)}}, other)),
            keyedFailure("engine.noAccount"));
  // A refused token leaves the page without a connection, not with the previous one.
  ASSERT_FALSE(
      table_.dispatch("connect", json::object{{"token", "wrong"}, {"tokenType", "user"}}, page_)
          .ok());
  EXPECT_EQ(keyedFailure(table_.dispatch("start_export",
                                         json::object{{"request", exportRequest(general)}}, page_)),
            keyedFailure("engine.noAccount"));
  ASSERT_NO_FATAL_FAILURE(connectPage());

  // The connection's channels only: what the request names is read in engine_records_test.
  json::object unlisted = exportRequest(json::array{"123", "999"});
  // One unlisted channel refuses the whole request. Channel 123 is listed but is not exported on
  // its own, and the reason names 999.
  EXPECT_EQ(
      keyedFailure(table_.dispatch("start_export", json::object{{"request", unlisted}}, page_)),
      keyedFailure("engine.invalidRequest", {{"reason", "channel 999 is not listed"}}));
  ASSERT_TRUE(table_.dispatch("disconnect", json::object(), page_).ok());
  EXPECT_EQ(keyedFailure(table_.dispatch("start_export",
                                         json::object{{"request", exportRequest(general)}}, page_)),
            keyedFailure("engine.noAccount"));
  // All the refusals above came back as the reply to the call. An export that does not start sends
  // no events, so a page must not wait for one.
  EXPECT_TRUE(events_.events().empty());
}

TEST_F(EngineCommandsTest, ExportsWithEventsToItsOwnPageOnly) {
  ASSERT_NO_FATAL_FAILURE(connectPage());
  const json::array general{"123"};

  auto bad = exportRequest(general);
  bad["format"] = "PDF";
  EXPECT_EQ(keyedFailure(table_.dispatch("start_export", json::object{{"request", bad}}, page_)),
            keyedFailure("engine.invalidRequest", {{"reason", "unknown format \"PDF\""}}));

  // The call returns an id while the export goes on in the background. Progress and result arrive
  // later through the events of the page that started it.
  auto started =
      table_.dispatch("start_export", json::object{{"request", exportRequest(general)}}, page_);
  ASSERT_TRUE(started.ok()) << started.error();
  const std::string id(started->at("exportId").as_string());
  // Another page can neither see nor stop it.
  Caller other{"page-2", nullptr};
  // The id is real, yet the other page gets the same answer as for an id that does not exist, so
  // it learns nothing about the export.
  EXPECT_EQ(keyedFailure(table_.dispatch("cancel_export", json::object{{"exportId", id}}, other)),
            keyedFailure("engine.noExport", {{"id", id}}));
  EXPECT_TRUE(table_.dispatch("running_export", json::object(), other)->is_null());

  json::value finished = events_.waitForResult();
  ASSERT_FALSE(finished.is_null());
  EXPECT_EQ(finished.at("exportId"), json::value(id));
  const json::object& result = finished.at("result").as_object();
  EXPECT_EQ(result.at("errors").as_array().size(), 0u) << json::serialize(result);
  EXPECT_EQ(result.at("count"), 250);
  ASSERT_EQ(result.at("files").as_array().size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(std::string(result.at("files").at(0).as_string())));

  const auto events = events_.events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.back().first, "export-result");
  const auto& last = events[events.size() - 2];
  EXPECT_EQ(last.first, "export-progress");
  // The conversion accepts a percentage stored either as an integer or as a fraction, so the check
  // does not depend on how the number was written.
  EXPECT_EQ(last.second.at("percent").to_number<double>(), 100.0);
  EXPECT_EQ(last.second.at("messages"), 250);
  // The result event can arrive shortly before the export is taken off the running list. The loop
  // asks up to 100 times at 10 ms, so about one second, and the check after it decides.
  for (int i = 0; i < 100 && !table_.dispatch("running_export", json::object(), page_)->is_null();
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(table_.dispatch("running_export", json::object(), page_)->is_null());
}

TEST_F(EngineCommandsTest, CancelStopsTheExportAndLeavesNoFile) {
  service_.addSyntheticChannel({.channelId = "124", .guildId = "1", .count = 100000});
  // Both the channel and its messages must be set up before connectPage, since an export accepts
  // only the channels listed when the page connected.
  service_.addChannel({{"id", "124"}, {"type", 0}, {"name", "long"}, {"guild_id", "1"}});
  // Keeps the export busy until it is cancelled. Discord gives at most 100 messages per request,
  // so 100000 messages need at least 1000 requests, and at 50 ms each these take about 50 s one
  // after another, far longer than the 20 s that waitForResult allows.
  service_.addFault({.kind = fake::Fault::Kind::Slow,
                     .pathPrefix = "/api/v10/channels/124/messages",
                     .times = 1000,
                     .delayMs = 50});
  ASSERT_NO_FATAL_FAILURE(connectPage());
  auto started = table_.dispatch(
      "start_export", json::object{{"request", exportRequest(json::array{"124"})}}, page_);
  ASSERT_TRUE(started.ok()) << started.error();
  // A page reloaded while its export runs finds it again, to follow it and cancel it.
  auto running = table_.dispatch("running_export", json::object(), page_);
  ASSERT_TRUE(running.ok());
  // running_export answers with the same object as start_export did, so a reloaded page can carry
  // on from it as if it had started the export itself.
  EXPECT_EQ(*running, started.value());
  // The reply of start_export is passed on as the arguments, since it already holds the exportId
  // that cancel_export asks for.
  ASSERT_TRUE(table_.dispatch("cancel_export", started.value().as_object(), page_).ok());
  json::value finished = events_.waitForResult();
  ASSERT_FALSE(finished.is_null());
  // A cancelled export still ends with an export-result event. Pages can thus wait for that one
  // event in either case and read this flag.
  EXPECT_EQ(finished.at("result").at("cancelled"), true);
  // The output folder may never have been made, or may have been made and left empty; both are
  // fine. The existence test has to come first, because is_empty throws for a missing path.
  EXPECT_TRUE(!fs::exists(home("/out")) || fs::is_empty(home("/out")));
}

}  // namespace
}  // namespace quillbox::host
