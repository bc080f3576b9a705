#include "engine/asset_names.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/output_paths.h"
#include "engine/service_hosts.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace quillbox {
namespace {

// These limits shape every name, so changing one means that files from earlier exports are no
// longer found under their names.
constexpr size_t kHashDigits = 16;
constexpr size_t kMaxStemUnits = 42;
constexpr size_t kMaxExtensionUnits = 41;
constexpr std::string_view kSignatureParameters[] = {"ex", "is", "hm"};
// Upper case, unlike the digits in sha256Hex. These escapes become part of the hashed URL, so
// their case affects file names.
constexpr char kHex[] = "0123456789ABCDEF";

void appendEscaped(std::string& out, unsigned char byte) {
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

std::string sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    return std::string(64, '0');  // libcrypto cannot fail on SHA-256 short of memory
  }
  static constexpr char kLowerHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kLowerHex[digest[i] >> 4];
    hex += kLowerHex[digest[i] & 15];
  }
  return hex;
}

// A URL taken apart the way the normalisation needs it.
struct ParsedUrl {
  std::string scheme;  // lower case
  std::string host;    // lower case
  std::string port;    // "" unless given and not the scheme's default
  std::string path;    // percent-encoded as a browser's URL parser gives it
  std::optional<std::string> query;
};

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Gives nullopt for a part the URL lacks. With flags 0 libcurl neither decodes the part nor fills
// in a default port. The text belongs to libcurl, so it is copied and then released with
// curl_free.
std::optional<std::string> urlPart(CURLU* handle, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(handle, which, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string value(text);
  curl_free(text);
  return value;
}

// The path percent-encoded with a browser's path set: controls, space, " # < > ? ` { } and
// every byte above 0x7E.
std::string encodePath(std::string_view path) {
  std::string out;
  for (char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    // "%" is not in the set, so an escape already present passes through: "a%20b" stays as it is,
    // while "a b" becomes "a%20b".
    if (c <= 0x20 || c > 0x7E || std::string_view("\"#<>?`{}").find(ch) != std::string_view::npos) {
      appendEscaped(out, c);
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<ParsedUrl> parseUrl(std::string_view url) {
  std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
  if (!handle) return std::nullopt;
  // The flags admit schemes this libcurl does not support and raw spaces, which would otherwise
  // make the whole URL fail to parse.
  if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(),
                   CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) != CURLUE_OK) {
    return std::nullopt;
  }
  ParsedUrl parsed;
  std::optional<std::string> scheme = urlPart(handle.get(), CURLUPART_SCHEME);
  std::optional<std::string> host = urlPart(handle.get(), CURLUPART_HOST);
  if (!scheme || !host) return std::nullopt;
  for (char c : *scheme) parsed.scheme += asciiLower(c);
  for (char c : *host) parsed.host += asciiLower(c);
  std::optional<std::string> port = urlPart(handle.get(), CURLUPART_PORT);
  // An explicit ":443" on https is dropped, so that it hashes like the same URL without a port;
  // ":8443" is kept.
  const bool defaultPort = port && ((parsed.scheme == "https" && *port == "443") ||
                                    (parsed.scheme == "http" && *port == "80"));
  if (port && !defaultPort) parsed.port = *port;
  parsed.path = encodePath(urlPart(handle.get(), CURLUPART_PATH).value_or("/"));
  parsed.query = urlPart(handle.get(), CURLUPART_QUERY);
  return parsed;
}

// decodeURIComponent: nullopt for a malformed escape or bytes that are not UTF-8.
std::optional<std::string> decodeComponent(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexDigitValue(text[i + 1]);
    const int low = hexDigitValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Checked on the whole result, because one character can span several escapes, as in "%C3%A9".
  if (!isValidUtf8(out)) return std::nullopt;
  return out;
}

// The form decoding of one query name or value: "+" is a space, malformed escapes stay.
std::string formDecode(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const int high = i + 2 < text.size() ? hexDigitValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexDigitValue(text[i + 2]) : -1;
    // Escapes are tested before "+", so "%2B" yields a real plus sign while a bare "+" yields a
    // space.
    if (text[i] == '%' && high >= 0 && low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += text[i] == '+' ? ' ' : text[i];
    }
  }
  return toValidUtf8(bytes);
}

std::string formEncode(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool kept = isAsciiAlphanumeric(ch) || ch == '*' || ch == '-' || ch == '.' || ch == '_';
    if (kept) {
      out += ch;
    } else if (ch == ' ') {
      out += '+';
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

// The query without the signature parameters, re-encoded; "" when nothing remains.
std::string unsignedQuery(std::string_view query) {
  std::string out;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    // Only the first "=" separates, so "a=b=c" has the value "b=c", written back as "b%3Dc". A
    // bare "flag" comes out as "flag=".
    const size_t equals = pair.find('=');
    std::string name = formDecode(pair.substr(0, equals));
    std::string value =
        equals == std::string_view::npos ? std::string() : formDecode(pair.substr(equals + 1));
    bool signature = false;
    // Compared after decoding and with exact case: "%65x" counts as "ex", "EX" does not.
    for (std::string_view parameter : kSignatureParameters) signature |= name == parameter;
    if (signature) continue;
    if (!out.empty()) out += '&';
    out += formEncode(name) + "=" + formEncode(value);
  }
  return out;
}

}  // namespace

std::string normalizeAssetUrl(std::string_view url) {
  std::optional<ParsedUrl> parsed = parseUrl(url);
  if (!parsed || (parsed->host != kCdnHost && parsed->host != kMediaProxyHost)) {
    return std::string(url);
  }
  std::string out = parsed->scheme + "://" + parsed->host;
  if (!parsed->port.empty()) out += ":" + parsed->port;
  out += parsed->path;
  if (parsed->query) {
    std::string query = unsignedQuery(*parsed->query);
    if (!query.empty()) out += "?" + query;
  }
  return out;
}

std::string assetFileName(std::string_view url) {
  std::string hash = sha256Hex(normalizeAssetUrl(url)).substr(0, kHashDigits);
  std::string name;
  if (std::optional<ParsedUrl> parsed = parseUrl(url)) {
    const std::string& path = parsed->path;
    name = decodeComponent(std::string_view(path).substr(path.rfind('/') + 1)).value_or("");
  }
  if (isBlank(name)) return hash;
  std::string_view stem = name;
  std::string_view extension;
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot >= 1) {
    stem = std::string_view(name).substr(0, dot);
    extension = std::string_view(name).substr(dot);
  }
  if (utf16Length(extension) > kMaxExtensionUnits) {
    stem = name;
    extension = {};
  }
  std::string prefix(utf16Prefix(stem, kMaxStemUnits));
  // Characters of four bytes in the stem and the extension can still take more than a file
  // system allows in one name: whole characters come off the stem, and then the extension goes.
  constexpr size_t kMaxNameBytes = 255;
  const size_t fixedBytes = 1 + hash.size();
  if (fixedBytes + extension.size() > kMaxNameBytes) extension = {};
  while (!prefix.empty() && prefix.size() + fixedBytes + extension.size() > kMaxNameBytes) {
    prefix.resize(previousCharacter(prefix, prefix.size()));
  }
  return escapeFileName(prefix + "-" + hash + std::string(extension));
}

std::optional<std::string> assetUrlHost(std::string_view url) {
  std::optional<ParsedUrl> parsed = parseUrl(url);
  if (!parsed || parsed->host.empty()) return std::nullopt;
  return parsed->host;
}

}  // namespace quillbox
