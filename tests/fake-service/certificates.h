// Certificates of the fake service: a certificate authority and a server certificate signed by it
// for the service's host names, made with libcrypto when the service starts.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace quillbox::fake {

struct X509Free {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// The host names (DNS) the server certificate is made for; it also names the address 127.0.0.1.
inline constexpr const char* kCertificateHosts[] = {
    "discord.com",          "*.discord.com",  "discordapp.com",
    "*.discordapp.com",     "discordapp.net", "*.discordapp.net",
    "discord.gg",           "*.discord.gg",   "cdn.jsdelivr.net",
    "cdnjs.cloudflare.com", "outside.test",   "*.outside.test",
    "quillbox.app",         "localhost",
};

struct Certificates {
  X509Ptr caCert;
  PkeyPtr caKey;
  X509Ptr serverCert;
  PkeyPtr serverKey;
  std::string caPem;  // the authority's certificate in PEM
};

// Makes a fresh EC P-256 authority (CA:TRUE) and a server certificate signed by it. Throws
// std::runtime_error when libcrypto fails.
Certificates makeCertificates();

}  // namespace quillbox::fake
