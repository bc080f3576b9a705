/*
 * Decides whether a socket address belongs to a local network, and renders addresses as text. The
 * address family selects the path: IPv4 goes to a table of ranges, IPv6 to prefix tests on its 16
 * bytes. IPv6 forms that carry an IPv4 address are judged by the IPv4 table.
 */
#include "engine/local_network.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace quillbox {
namespace {

// `network` must have its bits below the prefix clear or it can't match, and `prefix` must be 1 to
// 32, as a shift by 32 is undefined.
struct Range {
  uint32_t network;
  int prefix;
};

// IPv4 ranges in host byte order.
constexpr Range kLocalIpv4[] = {
    {0x00000000, 8},   // "this network", 0.0.0.0 included
    {0x0A000000, 8},   // private
    {0x64400000, 10},  // shared address space of carrier-grade NAT
    {0x7F000000, 8},   // loopback
    {0xA9FE0000, 16},  // link-local
    {0xAC100000, 12},  // private
    {0xC0A80000, 16},  // private
};

bool isLocalIpv4(uint32_t address) {
  for (const Range& range : kLocalIpv4) {
    const uint32_t mask = ~uint32_t{0} << (32 - range.prefix);
    if ((address & mask) == range.network) return true;
  }
  return false;
}

// The IPv4 address in the last four bytes of `bytes`, in host byte order.
uint32_t embeddedIpv4(const uint8_t* bytes) {
  return uint32_t{bytes[12]} << 24 | uint32_t{bytes[13]} << 16 | uint32_t{bytes[14]} << 8 |
         uint32_t{bytes[15]};
}

bool startsWith(const uint8_t* bytes, std::initializer_list<uint8_t> prefix) {
  return std::memcmp(bytes, prefix.begin(), prefix.size()) == 0;
}

bool isLocalIpv6(const uint8_t* bytes) {
  static constexpr uint8_t kZero[15] = {};
  if (std::memcmp(bytes, kZero, 15) == 0) return bytes[15] <= 1;   // :: and ::1
  if ((bytes[0] & 0xFE) == 0xFC) return true;                      // unique local fc00::/7
  if (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80) return true;  // link-local fe80::/10
  if (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0xC0) return true;  // site-local fec0::/10
  if (startsWith(bytes, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}) ||
      startsWith(bytes, {0x00, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0})) {
    return isLocalIpv4(embeddedIpv4(bytes));
  }
  return false;
}

}  // namespace

// `address` must be the start of a full sockaddr_in or sockaddr_in6, matching its family, because
// that many bytes are copied.
bool isLocalNetworkAddress(const sockaddr& address) {
  if (address.sa_family == AF_INET) {
    sockaddr_in v4;
    std::memcpy(&v4, &address, sizeof v4);
    return isLocalIpv4(ntohl(v4.sin_addr.s_addr));
  }
  if (address.sa_family == AF_INET6) {
    sockaddr_in6 v6;
    std::memcpy(&v6, &address, sizeof v6);
    return isLocalIpv6(v6.sin6_addr.s6_addr);
  }
  // Families other than IPv4 and IPv6 count as local.
  return true;
}

std::string addressText(const sockaddr& address) {
  // The IPv6 length is also enough for IPv4 text.
  char text[INET6_ADDRSTRLEN] = {};
  if (address.sa_family == AF_INET) {
    sockaddr_in v4;
    std::memcpy(&v4, &address, sizeof v4);
    if (inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text) != nullptr) return text;
  } else if (address.sa_family == AF_INET6) {
    sockaddr_in6 v6;
    std::memcpy(&v6, &address, sizeof v6);
    if (inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text) != nullptr) return text;
  }
  return {};
}

}  // namespace quillbox
