/*
 * Implements the subcommands that list an account's servers, channels and direct conversations,
 * and the one that exports messages. Each command answers a help request first, then parses its
 * arguments, starts catching signals, connects, and only then prints listings or runs the export.
 * A Connection carries the HTTP client, the REST clients and the fetched listings from the
 * connecting step to the step that uses them. A CancelToken shared by the signal handling, the
 * connecting and the export lets an interrupt stop the work and select the exit code. Requested
 * data goes to stdout, while warnings, errors, progress and totals go to stderr, so stdout can be
 * piped.
 */
#include "src/commands.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/account_listings.h"
#include "engine/api_client.h"
#include "engine/export_runner.h"
#include "engine/http_client.h"
#include "engine/kinds.h"
#include "engine/user_texts.h"
#include "formats/format_writers.h"
#include "formats/message_filter.h"
#include "formats/projection_helpers.h"
#include "src/app/desktop_proxy_resolver.h"
#include "src/export_options.h"
#include "src/progress_printer.h"
#include "src/terminal_text.h"

namespace quillbox::cli {
namespace {

// Printed on stdout when a listing command is asked for help, and on stderr below the message when
// its arguments are wrong.
constexpr const char* kUsage =
    "Usage:\n"
    "  quillbox                         open the window (needs a display)\n"
    "  quillbox serve [--port N]        the window's interface in a browser on this machine\n"
    "  quillbox export [options]        export channels (quillbox export --help)\n"
    "  quillbox guilds                  the servers: id, tab, name\n"
    "  quillbox channels --guild ID     its channels: id, tab, kind, tab, category, tab, name\n"
    "  quillbox dms                     the direct conversations: id, tab, name\n"
    "The token comes from --token TOKEN or the environment variable QUILLBOX_TOKEN;\n"
    "--bot marks a bot token. --proxy URL|none|system (or QUILLBOX_PROXY) as for export.\n";

constexpr const char* kExportUsage =
    "Usage: quillbox export [options]\n"
    "  --token TOKEN              or QUILLBOX_TOKEN in the environment (not visible in ps)\n"
    "  --bot                      the token is a bot token (with or without its \"Bot \" prefix)\n"
    "  -c, --channel ID           channel, thread, conversation or category id (repeatable)\n"
    "  --guild ID | --dm | --all  a whole server, every direct conversation, or everything\n"
    "                             (--all takes --no-guilds, --no-dms, --include-voice)\n"
    "  -f, --format FORMAT        text | html-dark | html-light | csv | json (default text)\n"
    "  -o, --output PATH          a folder, a file, or a template (below); default: the\n"
    "                             Quillbox folder in your download folder (~/Downloads/Quillbox)\n"
    "  --after DATE --before DATE YYYY/MM/DD[ HH:mm[:ss]] in local time (also - and T);\n"
    "                             default: from the beginning, up to now\n"
    "  --partition VALUE          a size such as 10mb (no part file is larger, unless one\n"
    "                             message alone is), or messages per part\n"
    "  --filter EXPR              export only the messages the expression accepts (below)\n"
    "  --reverse                  newest message first\n"
    "  --markdown                 text and CSV: write message markdown as plain text\n"
    "                             (mentions by name, no ** or __ markers)\n"
    "  --utc                      dates in UTC instead of local time\n"
    "  --locale TAG               language of dates and numbers, e.g. en-US or de_DE.UTF-8\n"
    "                             (default: the environment's)\n"
    "  --media  --reuse-media  --media-dir DIR\n"
    "                             download the media next to the export (DIR_Files by default),\n"
    "                             keep files already there, or put them all in DIR\n"
    "  --update                   bring the archive in the output folder up to date: each\n"
    "                             channel from after the last message already there, into\n"
    "                             new files beside the earlier ones (the first run exports\n"
    "                             the range and starts the archive). Messages edited or\n"
    "                             deleted after they were archived stay as archived.\n"
    "  --threads none|active|all  add the threads of the channels, and forum posts\n"
    "  --parallel N (1-16)        channels exported at once (default 4)\n"
    "  --rate-limit MODE          optimal: wait whenever the service asks (default);\n"
    "                             burst: user tokens wait, bot tokens only on 429;\n"
    "                             disabled: only wait out 429 answers\n"
    "  --proxy URL|none|system    how every request goes out: system, the desktop's proxy\n"
    "                             settings and http_proxy/https_proxy (default); none,\n"
    "                             directly; or a proxy http://, https://, socks5:// or\n"
    "                             socks5h://[USER:PASSWORD@]HOST:PORT (socks5h: the proxy\n"
    "                             resolves names). Or QUILLBOX_PROXY in the environment,\n"
    "                             which ps does not show (for a password).\n"
    "\n"
    "Output templates: %g server id, %G server name, %t category id, %T category name,\n"
    "  %c channel id, %C channel name, %p channel position, %P category position,\n"
    "  %a range start, %b range end, %d today's date, %% a literal %.\n"
    "  A path without extension, or ending in /, is a folder: files get the channel's name.\n"
    "  A file named so, or from a template, never replaces an existing file: it is written\n"
    "  beside it as NAME (2).EXT (then (3)...). A file path typed in full is replaced.\n"
    "\n"
    "Filter expressions: words or \"quoted text\" match the content; from:NAME, mentions:NAME,\n"
    "  reaction:EMOJI, has:link|embed|file|video|image|sound|pin|invite; -term or ~term negates;\n"
    "  a b and a & b both, a | b either, (a | b) c to group.\n";

// Turns SIGINT and SIGTERM into a cancellation while it lives. The signals are caught with a
// handler that only writes to a pipe, and a thread of the canceller reads it and cancels. No
// thread blocks them: libraries start threads of their own before main (JavaScriptCore's memory
// scavenger, loaded with the window's WebKit), which would take a signal that every other thread
// blocked, and end the process. The kernel gives a signal sent to the process to its main thread
// when that thread can take it, so the others are rarely interrupted.
class SignalCanceller {
 public:
  // The reader thread keeps a reference to `cancel`, so the token must outlive this object;
  // callers declare the token first, which makes it the last of the two to be destroyed.
  explicit SignalCanceller(CancelToken& cancel) {
    if (pipe2(pipe_, O_CLOEXEC) != 0) return;  // then the signals end the process as before
    // Published before the handlers are installed, so even the first signal caught finds a
    // descriptor to write to.
    writeEnd_.store(pipe_[1]);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, a system call such as a blocking read that the handler interrupts is
    // resumed where the system supports it, rather than failing with EINTR in code that does not
    // expect it.
    action.sa_flags = SA_RESTART;
    // The former dispositions are saved here for the destructor to put back.
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
    thread_ = std::thread([this, &cancel] {
      for (;;) {
        char byte = 0;
        const ssize_t got = read(pipe_[0], &byte, 1);
        // An interrupted read is no end of the stream; without the retry the thread would quit and
        // later signals would cancel nothing.
        if (got < 0 && errno == EINTR) continue;
        // Ends on a read error, on end of file, or on the stop byte from the destructor.
        if (got <= 0 || byte == kStop) return;
        // The loop goes on after cancelling, so a second interrupt just cancels again; the process
        // ends when the command notices the token and returns.
        cancel.cancel();
      }
    });
  }
  // Undoes the constructor in a fixed order: restore the dispositions, withdraw the descriptor,
  // send the stop byte, join, and close last. Closing before the join would take the pipe away
  // from a thread still reading it.
  ~SignalCanceller() {
    // No thread means the pipe could not be created, so no handler was installed and there is
    // nothing to undo.
    if (!thread_.joinable()) return;
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
    writeEnd_.store(-1);
    const char stop = kStop;
    // A pipe keeps its order, so signal bytes written earlier are read, and cancel, before this
    // stop byte ends the thread.
    while (write(pipe_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    close(pipe_[0]);
    close(pipe_[1]);
  }

 private:
  // Must differ from kSignalled, as the value of the byte is all that tells the reader thread to
  // stop rather than cancel.
  static constexpr char kStop = 0;
  static constexpr char kSignalled = 1;

  static void onSignal(int) {
    // The handler can run between a failed call and the check of its errno, and write may
    // overwrite that value, so it is saved and put back.
    const int saved = errno;
    const int fd = writeEnd_.load();
    if (fd >= 0) {
      const char byte = kSignalled;
      (void)!write(fd, &byte, 1);
    }
    errno = saved;
  }

  // Where the handler writes; -1 when no canceller lives. Lock-free, so safe in a handler.
  static inline std::atomic<int> writeEnd_{-1};
  // The read end is at index 0 and the write end at index 1.
  int pipe_[2] = {-1, -1};
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
  std::thread thread_;
};

// The token and kind of a listing command.
struct Account {
  std::string token;
  bool bot = false;
  // Stays default-constructed until readAccount has parsed the token and options successfully.
  ProxyChoice proxy;
};

// Adds the shared options to `app`, which may already hold the command's own, and parses all of
// them in one pass. The options are bound to variables of this function, so `app` must not be
// parsed again after it returns.
Result<Account> readAccount(CLI::App& app, const std::vector<std::string>& args) {
  Account account;
  std::string proxy;
  app.add_option("--token", account.token);
  app.add_flag("--bot", account.bot);
  app.add_option("--proxy", proxy);
  // CLI11 takes a vector of arguments from its back, so the order is turned round: `--guild 5` is
  // handed over as `5`, `--guild`.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    return Failure::described(error.what());
  }
  // The environment is read only if the option left the token empty. A `--token` made of blanks is
  // not empty, so it does not fall back and is refused by the next check.
  if (account.token.empty()) {
    if (const char* fromEnvironment = std::getenv("QUILLBOX_TOKEN")) {
      account.token = fromEnvironment;
    }
  }
  // True for an empty string as well as for one of blanks only, as neither has a character outside
  // the set.
  if (account.token.find_first_not_of(" \t\r\n") == std::string::npos) {
    return Failure::described("no token: give --token or set QUILLBOX_TOKEN");
  }
  Result<ProxyChoice> choice = readProxyOption(proxy);
  if (!choice.ok()) return choice.failure();
  account.proxy = *choice;
  return account;
}

// The width of the terminal at `descriptor`: its window size, else COLUMNS, else 80.
size_t terminalColumns(int descriptor) {
  struct winsize size {};
  // The ioctl fails when the descriptor is no terminal, such as a redirected stderr, and a
  // terminal may report zero columns; both cases go on to COLUMNS.
  if (ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  if (const char* columns = std::getenv("COLUMNS")) {
    // atoi gives 0 for text that is no number, so COLUMNS=120 yields 120, while COLUMNS=abc or a
    // negative value yields 80.
    const int value = std::atoi(columns);
    if (value > 0) return static_cast<size_t>(value);
  }
  return 80;
}

// Returns the exit code so that a caller can report and leave in one statement. Only the message
// passes through terminalSafe, since it can repeat what the user typed; the usage text is a
// constant.
int usageError(const std::string& message, const char* usage) {
  fmt::print(stderr, "quillbox: {}\n{}", terminalSafe(message), usage);
  return kExitUsage;
}

// Looks at the raw arguments before any parsing, so help is shown even when a token or a required
// option is missing.
bool wantsHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") return true;
  }
  return false;
}

// The process's HTTP client, REST clients and connected account.
struct Connection {
  // Members are destroyed in reverse order, and each of the first three is built from the one
  // before it. Keep this order, so that `clients` goes before `request`, and `request` before
  // `http`.
  std::shared_ptr<HttpClient> http;
  std::unique_ptr<ProxiedRequestFunction> request;
  std::unique_ptr<ApiClientRegistry> clients;
  AccountListings listings;
};

// Builds the connection from the HTTP client upwards and returns it only once the listings are
// there; on a failure, whatever was built is released on return. The result is on the heap, so
// handing it on does not move the objects inside.
Result<std::unique_ptr<Connection>> connect(const std::string& token, TokenKind kind,
                                            const ConnectOptions& options,
                                            const ProxyChoice& proxy) {
  auto http = HttpClient::create(proxy, app::makeDesktopProxyResolver());
  if (!http.ok()) {
    return Failure::of(UserTextId::HttpClientFailed, {{"message", http.failure().text}});
  }
  auto connection = std::make_unique<Connection>();
  connection->http = *http;
  connection->request = std::make_unique<ProxiedRequestFunction>(connection->http);
  connection->clients = std::make_unique<ApiClientRegistry>(*connection->request, Clock::system());
  // The session is local to this call; only the listings are moved out of it, while the registry
  // it works with stays in the connection.
  AccountSession session(*connection->clients);
  auto listings = session.connect(token, kind, options);
  if (!listings.ok()) return listings.failure();
  connection->listings = std::move(*listings);
  return connection;
}

// Runs a listing command: connects and prints what `print` makes of the listings.
int listingCommand(const std::vector<std::string>& args, CLI::App& app,
                   const std::function<int(const AccountListings&)>& print) {
  if (wantsHelp(args)) {
    // Passed as an argument rather than as the format string, so braces in the text would be
    // printed as they are.
    fmt::print("{}", kUsage);
    return kExitOk;
  }
  auto account = readAccount(app, args);
  if (!account.ok()) return usageError(account.error(), kUsage);
  // Declared before the canceller, whose thread refers to it until it is joined.
  CancelToken cancel;
  SignalCanceller signals(cancel);
  ConnectOptions options;
  options.cancel = &cancel;
  auto connection = connect(account->token, account->bot ? TokenKind::Bot : TokenKind::User,
                            options, account->proxy);
  if (!connection.ok()) {
    fmt::print(stderr, "quillbox: {}\n", terminalSafe(connection.error()));
    // A failure after an interrupt counts as a cancellation, whatever the error says.
    return cancel.cancelled() ? kExitCancelled : kExitFailed;
  }
  for (const std::string& warning : (*connection)->listings.warnings) {
    fmt::print(stderr, "warning: {}\n", terminalSafe(warning));
  }
  return print((*connection)->listings);
}

// The listings an export's scope reads: typed ids and a server are resolved by their own
// requests, so only "dm" and "all" need the account's lists.
ListingNeeds listingNeeds(const ExportScope& scope) {
  // With kind All, includeGuilds false and includeDms true, only the direct conversations are
  // requested. Channels and Guild leave the switch and request neither list.
  switch (scope.kind) {
    case ScopeKind::DirectMessages:
      return ListingNeeds{.servers = false, .directMessages = true};
    case ScopeKind::All:
      return ListingNeeds{.servers = scope.includeGuilds, .directMessages = scope.includeDms};
    case ScopeKind::Channels:
    case ScopeKind::Guild:
      break;
  }
  return ListingNeeds{.servers = false, .directMessages = false};
}

// Writes the file paths alone to stdout, one per line, so a script can read them; all the rest
// goes to stderr.
void printSummary(const ExportResult& result) {
  for (const std::string& file : result.files) fmt::print("{}\n", terminalSafe(file));
  // stdout is buffered while stderr is not, so without the flush the paths could appear after the
  // summary when both lead to the same place.
  std::fflush(stdout);
  for (const ChannelExportResult& channel : result.results) {
    if (!channel.upToDate) continue;
    fmt::print(stderr, "{}\n",
               terminalSafe(formatText(UserTextId::ArchiveUpToDate,
                                       fmt::arg("channel", channel.channelName))));
  }
  for (const std::string& warning : result.warnings)
    fmt::print(stderr, "warning: {}\n", terminalSafe(warning));
  for (const std::string& error : result.errors)
    fmt::print(stderr, "error: {}\n", terminalSafe(error));
  // Each noun gets its own plural: 1 message, 2 channels and 1 file give "Exported 1 message from
  // 2 channels into 1 file." Zero takes the plural.
  fmt::print(stderr, "{} {} message{} from {} channel{} into {} file{}.\n",
             result.cancelled ? "Cancelled after writing" : "Exported", result.count,
             result.count == 1 ? "" : "s", result.results.size(),
             result.results.size() == 1 ? "" : "s", result.files.size(),
             result.files.size() == 1 ? "" : "s");
}

}  // namespace

const char* usageText() {
  return kUsage;
}

int exportCommand(const std::vector<std::string>& args) {
  if (wantsHelp(args)) {
    fmt::print("{}", kExportUsage);
    return kExitOk;
  }
  ProxyChoice proxy;
  // The current time is passed in, and the proxy comes back through the pointer, apart from the
  // request, because connect needs it before the export runs.
  auto request = parseExportOptions(args, Clock::system().nowMs(), &proxy);
  if (!request.ok()) return usageError(request.error(), kExportUsage);

  CancelToken cancel;
  SignalCanceller signals(cancel);
  ConnectOptions options;
  options.mode = request->rateLimit;
  // Must be set from the parsed scope before connecting, since connect fetches the listings.
  options.needs = listingNeeds(request->scope);
  options.cancel = &cancel;
  auto connection = connect(request->token, request->tokenKind, options, proxy);
  if (!connection.ok()) {
    fmt::print(stderr, "quillbox: {}\n", terminalSafe(connection.error()));
    return cancel.cancelled() ? kExitCancelled : kExitFailed;
  }
  Connection& connected = **connection;
  // Has to happen before runExport, which receives the listed channels through the request.
  request->allChannels = connected.listings.channels;

  // The terminal check and the width both concern stderr, where progress is written, so
  // redirecting stdout does not affect them.
  ProgressPrinter progress(stderr, isatty(STDERR_FILENO) != 0, terminalColumns(STDERR_FILENO));
  // The request and the services below hold pointers to locals of this function, which therefore
  // have to live until runExport returns.
  request->progress = &progress;
  formats::MessageFilterLanguage filterLanguage;
  formats::ProjectionHelpers helpers;
  RunnerServices services{connected.http, *connected.clients, formats::makeFormatWriter,
                          &filterLanguage, &helpers};
  ExportResult result = runExport(*request, services, &cancel);
  // Comes before the summary, as both write to stderr.
  progress.finish();
  // Warnings from connecting are put in front, so the summary shows them in the order they arose.
  result.warnings.insert(result.warnings.begin(), connected.listings.warnings.begin(),
                         connected.listings.warnings.end());
  printSummary(result);
  // Tested before the errors, so an interrupted run reports a cancellation even if some channels
  // failed too.
  if (result.cancelled) return kExitCancelled;
  // Nothing exported at all (no channel found), or an id the user typed that could not be read,
  // is a failure for a command line user too.
  return result.errors.empty() && result.unreachableIds.empty() && !result.results.empty()
             ? kExitOk
             : kExitFailed;
}

int guildsCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox guilds"};
  return listingCommand(args, app, [](const AccountListings& listings) {
    for (const GuildEntry& guild : listings.guilds)
      fmt::print("{}\t{}\n", guild.id, terminalSafe(guild.name));
    return kExitOk;
  });
}

int channelsCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox channels"};
  std::string guildId;
  // Registered before listingCommand parses, so a missing `--guild` is reported as a usage error
  // before anything connects.
  app.add_option("--guild", guildId)->required();
  // Captures by reference because `guildId` is still empty here; parsing fills it in before this
  // function is called.
  return listingCommand(args, app, [&](const AccountListings& listings) {
    bool known = false;
    for (const GuildEntry& guild : listings.guilds) known = known || guild.id == guildId;
    // Tells an unknown server, which is a failure, from a server with no channels to show, which
    // prints nothing and succeeds.
    if (!known) {
      fmt::print(stderr, "quillbox: no server with the id {} in this account\n", guildId);
      return kExitFailed;
    }
    for (const ChannelEntry& channel : listings.channels) {
      // Categories get no row of their own. A channel without a parent prints an empty third
      // column, so every row keeps four columns.
      if (channel.guildId != guildId || isCategory(channel.type)) continue;
      fmt::print("{}\t{}\t{}\t{}\n", channel.id, channelTypeExportName(channel.type),
                 terminalSafe(channel.parentName.value_or("")), terminalSafe(channel.name));
    }
    return kExitOk;
  });
}

int dmsCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox dms"};
  return listingCommand(args, app, [](const AccountListings& listings) {
    for (const ChannelEntry& channel : listings.channels) {
      // Direct conversations are in the same list as server channels and are recognised by this
      // special server id.
      if (channel.guildId == kDirectMessagesGuildId)
        fmt::print("{}\t{}\n", channel.id, terminalSafe(channel.name));
    }
    return kExitOk;
  });
}

}  // namespace quillbox::cli
