// The application's own origin, quillbox://app/: the packaged UI served to the window's web view
// from the files embedded in the program, each answer with the content security policy.
#pragma once

#include <webkit2/webkit2.h>

namespace quillbox::window {

// Registers the scheme on `context` (main thread, before the first load), and with the context's
// security manager as secure (a secure context, like https) and CORS-enabled. A path the UI has
// is answered with its bytes, content type and the policy; any other URI of the scheme with a
// 404 answer (which carries the policy too).
void registerAppScheme(WebKitWebContext* context);

}  // namespace quillbox::window
