// The addresses of this computer and of the networks it stands in (loopback, link-local, private,
// shared and unspecified ranges), which requests for URLs chosen by other people must not reach:
// a medium in a message could otherwise make the exporter talk to the user's router or to a
// service listening on their own machine.
#pragma once

#include <sys/socket.h>

#include <string>

namespace quillbox {

// True when `address` is IPv4 in 0.0.0.0/8, 10.0.0.0/8, 100.64.0.0/10, 127.0.0.0/8,
// 169.254.0.0/16, 172.16.0.0/12 or 192.168.0.0/16, or IPv6 ::, ::1, fc00::/7, fe80::/10,
// fec0::/10, or an IPv4 address of those ranges mapped into IPv6 (::ffff:0:0/96) or translated
// by NAT64 (64:ff9b::/96). Any family other than IPv4 and IPv6 counts as local.
// REQUIRES: an IPv4 or IPv6 `address` is a whole sockaddr_in or sockaddr_in6.
bool isLocalNetworkAddress(const sockaddr& address);

// The address in its usual text form ("192.168.1.1", "::1"); "" for another family. REQUIRES: as
// for isLocalNetworkAddress.
std::string addressText(const sockaddr& address);

}  // namespace quillbox
