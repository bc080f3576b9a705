#include "src/commands.h"

#include <fmt/format.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/account_listings.h"
#include "engine/api_client.h"
#include "engine/export_runner.h"
#include "engine/http_client.h"
#include "engine/kinds.h"
#include "engine/message_filter.h"
#include "formats/format_writers.h"
#include "formats/projection_helpers.h"
#include "src/export_options.h"
#include "src/progress_printer.h"

namespace quillbox::cli {
namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  quillbox export [options]        export channels (quillbox export --help)\n"
    "  quillbox guilds                  the servers: id, tab, name\n"
    "  quillbox channels --guild ID     its channels: id, tab, kind, tab, category, tab, name\n"
    "  quillbox dms                     the direct conversations: id, tab, name\n"
    "The token comes from --token TOKEN or the environment variable QUILLBOX_TOKEN;\n"
    "--bot marks a bot token.\n";

constexpr const char* kExportUsage =
    "Usage: quillbox export [options]\n"
    "  --token TOKEN              or QUILLBOX_TOKEN in the environment (not visible in ps)\n"
    "  --bot                      the token is a bot token\n"
    "  -c, --channel ID           channel, thread, conversation or category id (repeatable)\n"
    "  --guild ID | --dm | --all  a whole server, every direct conversation, or everything\n"
    "                             (--all takes --no-guilds, --no-dms, --include-voice)\n"
    "  -f, --format FORMAT        text | html-dark | html-light | csv | json (default text)\n"
    "  -o, --output PATH          file, folder or template (%G server, %C channel, ...)\n"
    "  --after DATE --before DATE YYYY/MM/DD[ HH:mm[:ss]] in local time (also - and T)\n"
    "  --partition VALUE          a size such as 10mb, or messages per part\n"
    "  --filter EXPR              message filter expression\n"
    "  --reverse  --markdown  --utc  --locale TAG\n"
    "  --media  --reuse-media  --media-dir DIR\n"
    "  --threads none|active|all  --parallel N (1-16)  --rate-limit optimal|burst|disabled\n";

// Turns SIGINT and SIGTERM into a cancellation while it lives. Must be made before any other
// thread starts, so that every thread inherits the blocked signals.
class SignalCanceller {
 public:
  explicit SignalCanceller(CancelToken& cancel) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    thread_ = std::thread([this, &cancel] {
      for (;;) {
        int received = 0;
        if (sigwait(&signals_, &received) != 0 || received == SIGUSR1) return;
        cancel.cancel();
      }
    });
  }
  ~SignalCanceller() {
    pthread_kill(thread_.native_handle(), SIGUSR1);
    thread_.join();
  }

 private:
  sigset_t signals_;
  std::thread thread_;
};

// The token and kind of a listing command.
struct Account {
  std::string token;
  bool bot = false;
};

Result<Account> readAccount(CLI::App& app, const std::vector<std::string>& args) {
  Account account;
  app.add_option("--token", account.token);
  app.add_flag("--bot", account.bot);
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    return Failure{error.what()};
  }
  if (account.token.empty()) {
    if (const char* fromEnvironment = std::getenv("QUILLBOX_TOKEN")) {
      account.token = fromEnvironment;
    }
  }
  if (account.token.find_first_not_of(" \t\r\n") == std::string::npos) {
    return Failure{"no token: give --token or set QUILLBOX_TOKEN"};
  }
  return account;
}

int usageError(const std::string& message, const char* usage) {
  fmt::print(stderr, "quillbox: {}\n{}", message, usage);
  return kExitUsage;
}

bool wantsHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") return true;
  }
  return false;
}

// The process's HTTP client, REST clients and connected account.
struct Connection {
  std::shared_ptr<HttpClient> http;
  std::unique_ptr<ProxiedRequestFunction> request;
  std::unique_ptr<ApiClientRegistry> clients;
  AccountListings listings;
};

Result<std::unique_ptr<Connection>> connect(const std::string& token, bool bot,
                                            const CancelToken* cancel) {
  auto http = HttpClient::create();
  if (!http.ok()) return Failure{"构建 HTTP 客户端失败: " + http.error()};
  auto connection = std::make_unique<Connection>();
  connection->http = *http;
  connection->request = std::make_unique<ProxiedRequestFunction>(connection->http);
  connection->clients = std::make_unique<ApiClientRegistry>(*connection->request, Clock::system());
  AccountSession session(*connection->request, *connection->clients);
  auto listings = session.connect(token, bot ? TokenKind::Bot : TokenKind::User, nullptr, cancel);
  if (!listings.ok()) return listings.failure();
  connection->listings = std::move(*listings);
  return connection;
}

// Runs a listing command: connects and prints what `print` makes of the listings.
int listingCommand(const std::vector<std::string>& args, CLI::App& app,
                   const std::function<int(const AccountListings&)>& print) {
  if (wantsHelp(args)) {
    fmt::print("{}", kUsage);
    return kExitOk;
  }
  auto account = readAccount(app, args);
  if (!account.ok()) return usageError(account.error(), kUsage);
  CancelToken cancel;
  SignalCanceller signals(cancel);
  auto connection = connect(account->token, account->bot, &cancel);
  if (!connection.ok()) {
    fmt::print(stderr, "quillbox: {}\n", connection.error());
    return cancel.cancelled() ? kExitCancelled : kExitFailed;
  }
  return print((*connection)->listings);
}

void printSummary(const ExportResult& result) {
  for (const std::string& file : result.files) fmt::print("{}\n", file);
  std::fflush(stdout);
  for (const std::string& warning : result.warnings) fmt::print(stderr, "warning: {}\n", warning);
  for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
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
  auto request = parseExportOptions(args, Clock::system().nowMs());
  if (!request.ok()) return usageError(request.error(), kExportUsage);

  CancelToken cancel;
  SignalCanceller signals(cancel);
  auto connection = connect(request->token, request->tokenType == "bot", &cancel);
  if (!connection.ok()) {
    fmt::print(stderr, "quillbox: {}\n", connection.error());
    return cancel.cancelled() ? kExitCancelled : kExitFailed;
  }
  Connection& connected = **connection;
  request->allChannels = connected.listings.channels;

  ProgressPrinter progress(stderr, isatty(STDERR_FILENO) != 0);
  request->onProgress = [&](double percent, const std::string& label) {
    progress.report(percent, label);
  };
  request->onMessagesWritten = [&](int64_t total) { progress.setMessages(total); };
  MessageFilterLanguage filterLanguage;
  formats::ProjectionHelpers helpers;
  RunnerServices services{connected.http,     *connected.request,
                          *connected.clients, formats::makeFormatWriter,
                          &filterLanguage,    &helpers};
  ExportResult result = runExport(*request, services, &cancel);
  progress.finish();
  printSummary(result);
  if (result.cancelled) return kExitCancelled;
  // Nothing exported at all (no channel found) is a failure for a command line user too.
  return result.errors.empty() && !result.results.empty() ? kExitOk : kExitFailed;
}

int guildsCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox guilds"};
  return listingCommand(args, app, [](const AccountListings& listings) {
    for (const GuildEntry& guild : listings.guilds) fmt::print("{}\t{}\n", guild.id, guild.name);
    return kExitOk;
  });
}

int channelsCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox channels"};
  std::string guildId;
  app.add_option("--guild", guildId)->required();
  return listingCommand(args, app, [&](const AccountListings& listings) {
    bool known = false;
    for (const GuildEntry& guild : listings.guilds) known = known || guild.id == guildId;
    if (!known) {
      fmt::print(stderr, "quillbox: no server with the id {} in this account\n", guildId);
      return kExitFailed;
    }
    for (const ChannelEntry& channel : listings.channels) {
      if (channel.guildId != guildId || isCategory(channel.type)) continue;
      fmt::print("{}\t{}\t{}\t{}\n", channel.id, channelTypeExportName(channel.type),
                 channel.parentName.value_or(""), channel.name);
    }
    return kExitOk;
  });
}

int dmsCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox dms"};
  return listingCommand(args, app, [](const AccountListings& listings) {
    for (const ChannelEntry& channel : listings.channels) {
      if (channel.guildId == kDirectMessagesGuildId)
        fmt::print("{}\t{}\n", channel.id, channel.name);
    }
    return kExitOk;
  });
}

}  // namespace quillbox::cli
