/*
 * Makes a certificate authority and a server certificate in memory for the fake service, with the
 * authority also as PEM text. Each certificate is filled in, given its extensions and signed last,
 * the server's with the authority's key. Failures go through fail, which throws.
 */
#include "tests/fake-service/certificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace quillbox::fake {
namespace {

[[noreturn]] void fail(const std::string& what) {
  // Takes the oldest entry of OpenSSL's error queue. When the queue is empty, the message ends
  // after `what`, as in "fake service certificates: serial".
  unsigned long code = ERR_get_error();
  char text[256] = {0};
  if (code != 0) ERR_error_string_n(code, text, sizeof text);
  throw std::runtime_error("fake service certificates: " + what + (code ? ": " : "") + text);
}

PkeyPtr makeKey() {
  PkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  if (!key) fail("key generation");
  return key;
}

void setRandomSerial(X509* cert) {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) fail("serial");
  // 0xff becomes 0x7f. With the top bit clear the number fits in 16 encoded bytes, without a
  // leading zero byte.
  bytes[0] &= 0x7f;  // positive
  BIGNUM* bn = BN_bin2bn(bytes, sizeof bytes, nullptr);
  // Writes into the certificate's own serial field, so `bn` is freed on both paths, and before
  // fail because that throws. BN_free accepts null.
  if (!bn || !BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert))) {
    BN_free(bn);
    fail("serial");
  }
  BN_free(bn);
}

// `value` uses the syntax of OpenSSL's configuration files, such as "critical,CA:TRUE".
void addExtension(X509* cert, X509V3_CTX* ctx, int nid, const std::string& value) {
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value.c_str());
  if (!ext) fail("extension " + value);
  // Adds a copy at the end (-1), so `ext` is still ours to free, before the result is checked.
  int ok = X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
  if (!ok) fail("extension " + value);
}

// A certificate for `commonName` with `key`, valid from a day ago for `days` days, issued by
// `issuer` (itself when null).
X509Ptr makeCert(const char* commonName, EVP_PKEY* key, X509* issuer, long days) {
  X509Ptr cert(X509_new());
  // The version field counts from zero: 2 means X.509 v3, which extensions require.
  if (!cert || !X509_set_version(cert.get(), 2)) fail("certificate");
  setRandomSerial(cert.get());
  // Both ends are counted from now: 30 days put the end 2,592,000 s ahead, 31 days after the
  // start.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24L * 3600);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Quillbox fake service"), -1,
                             -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  // A self-issued certificate copies its own subject, so the name entries must be in place by now.
  X509* issuerCert = issuer ? issuer : cert.get();
  if (!X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert)) ||
      !X509_set_pubkey(cert.get(), key))
    fail("certificate names");
  return cert;
}

// The signature covers the whole content, so nothing may be changed in the certificate afterwards.
void sign(X509* cert, EVP_PKEY* key) {
  if (X509_sign(cert, key, EVP_sha256()) <= 0) fail("signing");
}

}  // namespace

Certificates makeCertificates() {
  Certificates out;
  out.caKey = makeKey();
  out.caCert = makeCert("Quillbox fake service authority", out.caKey.get(), nullptr, 365);
  {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, out.caCert.get(), out.caCert.get(), nullptr, nullptr, 0);
    addExtension(out.caCert.get(), &ctx, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(out.caCert.get(), &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Has to precede the authority key identifier, which copies this value from the issuer, here
    // the same certificate.
    addExtension(out.caCert.get(), &ctx, NID_subject_key_identifier, "hash");
    addExtension(out.caCert.get(), &ctx, NID_authority_key_identifier, "keyid:always");
  }
  sign(out.caCert.get(), out.caKey.get());

  out.serverKey = makeKey();
  out.serverCert = makeCert("discord.com", out.serverKey.get(), out.caCert.get(), 30);
  {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The issuer comes first, then the subject: the key identifiers below are taken from the one
    // or the other accordingly.
    X509V3_set_ctx(&ctx, out.caCert.get(), out.serverCert.get(), nullptr, nullptr, 0);
    std::string san;
    for (const char* host : kCertificateHosts) san += std::string("DNS:") + host + ",";
    san += "IP:127.0.0.1";
    addExtension(out.serverCert.get(), &ctx, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(out.serverCert.get(), &ctx, NID_key_usage, "critical,digitalSignature");
    addExtension(out.serverCert.get(), &ctx, NID_ext_key_usage, "serverAuth");
    addExtension(out.serverCert.get(), &ctx, NID_subject_alt_name, san);
    addExtension(out.serverCert.get(), &ctx, NID_subject_key_identifier, "hash");
    addExtension(out.serverCert.get(), &ctx, NID_authority_key_identifier, "keyid:always");
  }
  sign(out.serverCert.get(), out.caKey.get());

  BIO* bio = BIO_new(BIO_s_mem());
  if (!bio || PEM_write_bio_X509(bio, out.caCert.get()) != 1) {
    BIO_free(bio);
    fail("PEM");
  }
  char* data = nullptr;
  // `data` points into the BIO and has no terminating zero, so it is copied by length before the
  // BIO is freed.
  long length = BIO_get_mem_data(bio, &data);
  out.caPem.assign(data, static_cast<size_t>(length));
  BIO_free(bio);
  return out;
}

}  // namespace quillbox::fake
