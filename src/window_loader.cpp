#include "src/window_loader.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gio/gio.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

extern "C" GResource* quillbox_window_get_resource(void);

namespace quillbox {
namespace {

// The module's bytes in a memory file: loaded from there, nothing is written to disk.
int moduleFile(std::string& error) {
  GError* lookupError = nullptr;
  GBytes* bytes = g_resource_lookup_data(quillbox_window_get_resource(),
                                         "/app/quillbox/window/quillbox-window.so",
                                         G_RESOURCE_LOOKUP_FLAGS_NONE, &lookupError);
  if (bytes == nullptr) {
    error = lookupError != nullptr ? lookupError->message : "the window module is missing";
    if (lookupError != nullptr) g_error_free(lookupError);
    return -1;
  }
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  const int fd = memfd_create("quillbox-window.so", MFD_CLOEXEC);
  size_t written = 0;
  // write may take fewer bytes than offered: after 4 of 10 MB the next call starts at 4 MB. An
  // error or a zero ends the loop, and the length check below reports it.
  while (fd >= 0 && written < size) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  // `data` points into these bytes, so they are released only after the last write.
  g_bytes_unref(bytes);
  if (fd < 0 || written != size) {
    error = "cannot hold the window module in memory";
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int runWindowModule(int argc, char** argv) {
  std::string error;
  const int fd = moduleFile(error);
  void* module = nullptr;
  if (fd >= 0) {
    module = dlopen(fmt::format("/proc/self/fd/{}", fd).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) error = dlerror();
    // The loader keeps its own mapping of the module: the memory file is not needed any more,
    // and would otherwise stay open for as long as the window.
    ::close(fd);
  }
  using Run = int (*)(int, char**);
  auto run =
      module != nullptr ? reinterpret_cast<Run>(dlsym(module, "quillbox_run_window")) : nullptr;
  if (run == nullptr) {
    fmt::print(stderr, "quillbox: cannot open the window: {}\n",
               error.empty() ? "the window module has no entry point" : error);
    return 1;
  }
  return run(argc, argv);
}

}  // namespace quillbox
