// Whether the system's package manager owns an executable: then it is not the user's to replace,
// and the updater leaves updating it to the package manager instead of writing over it.
//
// The rule: a Debian package lists the file. dpkg keeps the files of each installed package, one
// absolute path a line, in DPKG_INFO_DIR/PACKAGE.list (or PACKAGE:ARCH.list); the executable is
// owned when one of those lines is its path (the package installs it as /usr/bin/quillbox, the
// path the running program resolves to). dpkg installs files as root, so an executable of another
// owner is answered without reading the lists. A list that cannot be read counts as not naming it.
#pragma once

#include <string>
#include <string_view>

namespace quillbox::updater {

inline constexpr std::string_view kDpkgInfoDir = "/var/lib/dpkg/info";

// True when `executablePath` (absolute, symbolic links resolved) is a file of an installed Debian
// package according to the lists in `dpkgInfoDir`; false when not, or when it does not exist.
bool ownedByPackageManager(const std::string& executablePath,
                           const std::string& dpkgInfoDir = std::string(kDpkgInfoDir));

}  // namespace quillbox::updater
