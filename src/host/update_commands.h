// The commands of updates and of the browser, for the UI:
//   check_update {}            -> null, or {version, notes, pubDate} of a newer release; fails with
//                                 the updater's "update check failed: ..." texts. When the
//                                 system's package manager owns the program (Updater::
//                                 packageManaged), {packageManaged: true}, without asking the
//                                 update server.
//   install_update {version}   -> null once the update found last by check_update, of that
//                                 version, is verified and installed (it takes effect at the next
//                                 start); "no update VERSION was found" otherwise, or the
//                                 updater's "update failed: ..." texts.
//   relaunch {}                -> starts the installed program in place of this one; answers only
//                                 on failure.
//   open_url {url}             -> null; opens an http or https address in the default browser,
//                                 "not a web address: URL" for anything else.
#pragma once

#include "src/host/command_table.h"
#include "src/host/host_services.h"
#include "src/updater/updater.h"

namespace quillbox::host {

// `updater` must outlive the table.
void addUpdateCommands(CommandTable& table, HostServices& services,
                       const updater::Updater& updater);

}  // namespace quillbox::host
