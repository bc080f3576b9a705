// What the native commands share: the one HTTP client, the desktop, the credential stores (the
// token's and the proxy password's) and the service clients of the engine. Built once at start-up;
// the references outlive the table.
#pragma once

#include <memory>

#include "engine/api_client.h"
#include "engine/http_client.h"
#include "src/host/credential_store.h"
#include "src/host/desktop.h"

namespace quillbox::host {

struct HostServices {
  std::shared_ptr<HttpClient> http;
  Desktop& desktop;
  CredentialStore& credentials;
  ApiClientRegistry& clients;
  CredentialStore& proxyCredentials;
};

}  // namespace quillbox::host
