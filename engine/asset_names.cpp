#include "engine/asset_names.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/ascii_text.h"
#include "engine/output_paths.h"
#include "markdown/text_scan.h"

namespace quillbox {
namespace {

constexpr size_t kHashDigits = 16;
constexpr size_t kMaxStemUnits = 42;
constexpr size_t kMaxExtensionUnits = 41;
constexpr std::string_view kSignatureParameters[] = {"ex", "is", "hm"};
constexpr char kHex[] = "0123456789ABCDEF";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendEscaped(std::string& out, unsigned char byte) {
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// One step of UTF-8 decoding at `i`: the code point and the bytes it takes, or, for an invalid
// sequence, nullopt with `length` the bytes of its maximal valid prefix (at least 1), which a
// decoder replaces by one U+FFFD.
std::optional<char32_t> decodeUtf8(std::string_view text, size_t i, size_t& length) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  length = 1;
  if (b0 < 0x80) return b0;
  size_t need = 0;
  unsigned char lower = 0x80;
  unsigned char upper = 0xBF;
  char32_t cp = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lower = 0xA0;
    if (b0 == 0xED) upper = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lower = 0x90;
    if (b0 == 0xF4) upper = 0x8F;
  } else {
    return std::nullopt;
  }
  for (size_t k = 1; k <= need; ++k) {
    if (i + k >= text.size()) return std::nullopt;
    const auto b = static_cast<unsigned char>(text[i + k]);
    if (b < lower || b > upper) return std::nullopt;
    lower = 0x80;
    upper = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
    length = k + 1;
  }
  length = need + 1;
  return cp;
}

bool isValidUtf8(std::string_view text) {
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    if (!decodeUtf8(text, i, length)) return false;
  }
  return true;
}

// Invalid sequences replaced by U+FFFD, as a browser decodes bytes.
std::string repairUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    if (decodeUtf8(text, i, length)) {
      out.append(text.substr(i, length));
    } else {
      out += "\xEF\xBF\xBD";
    }
  }
  return out;
}

// The code points of valid UTF-8 text with their byte offsets.
struct CodePoint {
  char32_t value;
  size_t offset;
  size_t length;
};
std::vector<CodePoint> codePoints(std::string_view text) {
  std::vector<CodePoint> points;
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    std::optional<char32_t> cp = decodeUtf8(text, i, length);
    points.push_back({cp.value_or(0xFFFD), i, length});
  }
  return points;
}

size_t utf16Units(char32_t cp) {
  return cp >= 0x10000 ? 2 : 1;
}

size_t utf16Length(std::string_view text) {
  size_t units = 0;
  for (const CodePoint& point : codePoints(text)) units += utf16Units(point.value);
  return units;
}

// The longest prefix of at most `maxUnits` UTF-16 units; a character that would be split in
// half is left out whole.
std::string_view utf16Prefix(std::string_view text, size_t maxUnits) {
  size_t units = 0;
  for (const CodePoint& point : codePoints(text)) {
    units += utf16Units(point.value);
    if (units > maxUnits) return text.substr(0, point.offset);
  }
  return text;
}

bool isBlank(std::string_view text) {
  for (const CodePoint& point : codePoints(text)) {
    if (!markdown::isWhiteSpace(static_cast<UChar32>(point.value))) return false;
  }
  return true;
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
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (!isValidUtf8(out)) return std::nullopt;
  return out;
}

// The form decoding of one query name or value: "+" is a space, malformed escapes stay.
std::string formDecode(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    if (text[i] == '%' && high >= 0 && low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += text[i] == '+' ? ' ' : text[i];
    }
  }
  return repairUtf8(bytes);
}

std::string formEncode(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      ch == '*' || ch == '-' || ch == '.' || ch == '_';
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
    const size_t equals = pair.find('=');
    std::string name = formDecode(pair.substr(0, equals));
    std::string value =
        equals == std::string_view::npos ? std::string() : formDecode(pair.substr(equals + 1));
    bool signature = false;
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
  const std::string hash = sha256Hex(normalizeAssetUrl(url)).substr(0, kHashDigits);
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
  std::string fileName(utf16Prefix(stem, kMaxStemUnits));
  fileName += "-" + hash;
  fileName += extension;
  return escapeFileName(fileName);
}

std::optional<std::string> assetUrlHost(std::string_view url) {
  std::optional<ParsedUrl> parsed = parseUrl(url);
  if (!parsed || parsed->host.empty()) return std::nullopt;
  return parsed->host;
}

}  // namespace quillbox
