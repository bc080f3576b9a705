/*
 * Checks isLocalNetworkAddress against a table of addresses written as text. A row goes through
 * socketAddress, which builds a socket address of the matching family, and the answer is compared
 * with the value the row expects. An address that is neither IPv4 nor IPv6 is built by hand at the
 * end.
 */
#include "engine/local_network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>

namespace quillbox {
namespace {

// The socket address of an IPv4 or IPv6 address in text.
sockaddr_storage socketAddress(const std::string& text) {
  sockaddr_storage storage{};
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  // inet_pton returns 1 when the text is an address of the family asked for, so the family is set
  // after a success.
  if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
  } else if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
  } else {
    // The family stays zero here, which the classifier counts as local: without this failure a
    // mistyped row that expects true would pass.
    ADD_FAILURE() << "not an address: " << text;
  }
  return storage;
}

TEST(LocalNetwork, ClassifiesAddressesAtTheEdgesOfEachRange) {
  struct Case {
    const char* address;
    bool local;
  };
  const Case cases[] = {
      {"0.0.0.0", true},  // unspecified, and the rest of 0.0.0.0/8
      {"0.255.255.255", true},
      {"1.0.0.0", false},
      {"9.255.255.255", false},
      {"10.0.0.0", true},
      {"10.255.255.255", true},
      {"11.0.0.0", false},
      {"100.63.255.255", false},
      {"100.64.0.0", true},  // carrier-grade NAT
      {"100.127.255.255", true},
      {"100.128.0.0", false},
      {"126.255.255.255", false},
      {"127.0.0.1", true},
      {"127.255.255.255", true},
      {"128.0.0.0", false},
      {"169.253.255.255", false},
      {"169.254.169.254", true},  // link-local, where cloud machines keep their metadata
      {"169.255.0.0", false},
      {"172.15.255.255", false},
      {"172.16.0.0", true},
      {"172.31.255.255", true},
      {"172.32.0.0", false},
      {"192.167.255.255", false},
      {"192.168.0.1", true},
      {"192.168.255.255", true},
      {"192.169.0.0", false},
      {"198.18.0.1", false},  // benchmarking range, which some proxies hand out as fake answers
      {"8.8.8.8", false},
      {"::", true},
      {"::1", true},
      {"::2", false},
      {"fbff:ffff::1", false},
      {"fc00::1", true},  // unique local
      {"fdff:ffff::1", true},
      {"fe00::1", false},
      {"fe80::1", true},  // link-local
      {"febf:ffff::1", true},
      {"fec0::1", true},  // site-local, deprecated but still private
      {"ff02::1", false},
      {"2001:4860:4860::8888", false},
      {"::ffff:127.0.0.1", true},  // IPv4-mapped
      {"::ffff:192.168.1.1", true},
      {"::ffff:0.0.0.0", true},
      {"::ffff:8.8.8.8", false},
      {"64:ff9b::10.0.0.1", true},  // NAT64
      {"64:ff9b::8.8.8.8", false},
      {"::fffe:127.0.0.1", false},
  };
  for (const Case& c : cases) {
    const sockaddr_storage address = socketAddress(c.address);
    EXPECT_EQ(isLocalNetworkAddress(reinterpret_cast<const sockaddr&>(address)), c.local)
        << c.address;
  }
  // A bare sockaddr will do, since the classifier asks for a whole structure just for IPv4 and
  // IPv6.
  sockaddr other{};
  other.sa_family = AF_UNIX;
  EXPECT_TRUE(isLocalNetworkAddress(other)) << "an unknown family is refused";
}

}  // namespace
}  // namespace quillbox
