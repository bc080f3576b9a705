/*
 * Registers four commands as lambdas on the command table; each turns an updater or desktop result
 * into JSON or a Failure. The check and install commands share one heap-held record: a check
 * stores what it found, and an install works only from that stored entry, so a check has to come
 * first. The relaunch and URL commands keep no state.
 */
#include "src/host/update_commands.h"

#include <memory>
#include <mutex>
#include <optional>

namespace quillbox::host {
namespace {

// The update found last, shared by the commands: installing takes what the user was offered.
struct Offered {
  std::mutex mutex;
  std::optional<updater::Update> update;
  // Separate from `mutex`, so a long download does not block a new check from storing its result.
  std::mutex installing;  // one installation at a time
};

bool isWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void addUpdateCommands(CommandTable& table, HostServices& services,
                       const updater::Updater& updater) {
  auto offered = std::make_shared<Offered>();
  table.add({"check_update",
             {},
             [offered, &updater](const json::object&, const Caller&) -> Result<json::value> {
               // Nothing this program could install: the package manager brings its updates.
               if (updater.packageManaged()) {
                 return json::value(json::object{{"packageManaged", true}});
               }
               // Runs before the lock is taken; a failed check returns early and leaves the
               // earlier offer in place.
               auto found = updater.check();
               if (!found.ok()) return found.failure();
               std::lock_guard<std::mutex> lock(offered->mutex);
               // An empty result is stored too, which withdraws an earlier offer.
               offered->update = *found;
               if (!*found) return json::value(nullptr);
               const updater::Update& update = **found;
               return json::value(json::object{{"version", update.version},
                                               {"notes", update.notes},
                                               {"pubDate", update.pubDate}});
             }});
  table.add({"install_update",
             {{"version", ArgKind::String}},
             [offered, &updater](const json::object& args, const Caller&) -> Result<json::value> {
               const std::string version(args.at("version").get_string());
               std::optional<updater::Update> update;
               {
                 std::lock_guard<std::mutex> lock(offered->mutex);
                 // With 1.3 stored, a request for 1.2 copies nothing and ends in UpdateNotFound.
                 if (offered->update && offered->update->version == version) {
                   // A copy, so a later check can replace the offer while this one installs.
                   update = offered->update;
                 }
               }
               if (!update) return Failure::of(UserTextId::UpdateNotFound, {{"version", version}});
               std::lock_guard<std::mutex> one(offered->installing);
               if (auto installed = updater.downloadAndInstall(*update); !installed.ok()) {
                 return installed.failure();
               }
               return json::value(nullptr);
             }});
  table.add({"relaunch", {}, [&updater](const json::object&, const Caller&) -> Result<json::value> {
               auto started = updater.relaunch();
               // A successful relaunch does not come back, so returning at all is reported as
               // failure, even with an ok result.
               return started.ok() ? Failure::of(UserTextId::RelaunchFailed) : started.failure();
             }});
  // `services` is captured by reference, so it must outlive the table as well.
  table.add({"open_url",
             {{"url", ArgKind::String}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {
               const std::string url(args.at("url").get_string());
               if (!isWebAddress(url))
                 return Failure::of(UserTextId::NotWebAddress, {{"url", url}});
               if (auto opened = services.desktop.openUrl(url); !opened.ok()) {
                 return opened.failure();
               }
               return json::value(nullptr);
             }});
}

}  // namespace quillbox::host
