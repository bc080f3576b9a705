// What the native commands share: the one HTTP client, the desktop, the credential store and the
// service clients of the engine. Built once at start-up; the references outlive the table.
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
};

}  // namespace quillbox::host
