/*
 * Serves the embedded interface files and builds their security policy. A request path is
 * normalised, checked and looked up in the resource bundle through a mutex-guarded cache, and the
 * result pairs a view of the bytes with a type chosen by suffix.
 */
#include "src/host/ui_assets.h"

#include <gio/gio.h>

#include <map>
#include <mutex>

extern "C" GResource* quillbox_ui_get_resource(void);

namespace quillbox::host {
namespace {

constexpr std::string_view kPrefix = "/app/quillbox/ui";

struct ContentType {
  std::string_view extension;
  std::string_view type;
};
constexpr ContentType kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".txt", "text/plain; charset=utf-8"},
};

// Compares whole suffixes, dot included, so ".json" is not taken for ".js". The comparison is
// case-sensitive, and an unlisted suffix gives the generic binary type.
std::string_view contentTypeOf(std::string_view path) {
  for (const ContentType& entry : kContentTypes) {
    if (path.ends_with(entry.extension)) return entry.type;
  }
  return "application/octet-stream";
}

}  // namespace

std::optional<UiAsset> findUiAsset(std::string_view path) {
  // The empty path is replaced first, so key.front() below has a character to read.
  std::string key(path.empty() || path == "/" ? std::string_view("/index.html") : path);
  if (key.front() != '/' || key.find("/..") != std::string::npos ||
      key.find("//") != std::string::npos) {
    return std::nullopt;
  }
  // Looked up once per path and kept: the resource's data lives as long as the program.
  static std::mutex mutex;
  // The GBytes references are never released, which keeps the returned views valid.
  static std::map<std::string, GBytes*> found;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = found.find(key);
  if (it == found.end()) {
    GBytes* bytes =
        g_resource_lookup_data(quillbox_ui_get_resource(), (std::string(kPrefix) + key).c_str(),
                               G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    it = found.emplace(key, bytes).first;
  }
  // A missing file is cached as null, so repeated requests for it end here too.
  if (it->second == nullptr) return std::nullopt;
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(it->second, &size));
  return UiAsset{std::string_view(data, size), contentTypeOf(key)};
}

std::string contentSecurityPolicy(std::string_view bridgeOrigins) {
  std::string connect = "'self'";
  if (!bridgeOrigins.empty()) connect += " " + std::string(bridgeOrigins);
  // A wildcard host does not match the bare domain, so both forms are listed.
  connect +=
      " https://discord.com https://*.discord.com https://discordapp.com https://*.discordapp.com "
      "https://discordapp.net https://*.discordapp.net https://discord.gg";
  // base-uri, frame-ancestors and form-action do not fall back to default-src and have to be
  // spelled out.
  return "default-src 'self'; img-src 'self' data: https://cdn.discordapp.com "
         "https://media.discordapp.net; connect-src " +
         connect +
         "; object-src 'none'; base-uri 'none'; frame-ancestors 'none'; form-action 'none'";
}

}  // namespace quillbox::host
