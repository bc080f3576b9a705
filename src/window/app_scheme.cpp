#include "src/window/app_scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "src/host/ui_assets.h"
#include "src/host/window_page.h"

namespace quillbox::window {
namespace {

constexpr std::string_view kNotFound = "Not found";

void onRequest(WebKitURISchemeRequest* request, gpointer) {
  // The bridge is WebKit's script message handler, not a fetch: no origin to connect to.
  static const std::string policy = host::contentSecurityPolicy("");
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const std::optional<std::string> path = host::appPathOf(uri == nullptr ? "" : uri);
  const std::optional<host::UiAsset> asset =
      path ? host::findUiAsset(*path) : std::optional<host::UiAsset>();
  const std::string_view bytes = asset ? asset->bytes : kNotFound;
  const std::string type(asset ? asset->contentType : "text/plain; charset=utf-8");

  // The asset's bytes live as long as the program: the stream need not copy or free them.
  GInputStream* stream =
      g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(bytes.size()));
  webkit_uri_scheme_response_set_status(response, asset ? 200 : 404, nullptr);
  webkit_uri_scheme_response_set_content_type(response, type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  // Once headers are set, WebKit checks the type against them: without this header a style sheet
  // counts as untyped, and nosniff refuses it.
  soup_message_headers_append(headers, "Content-Type", type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

}  // namespace

void registerAppScheme(WebKitWebContext* context) {
  const std::string scheme(host::kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), onRequest, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quillbox::window
