#pragma once

#include <string>

namespace lantern {

// The real-name service's acceptance cases, each under the test code that the service gave for it. They reach the
// relay's test address only in the client's test mode.
namespace Kestrin::Authentication::AuthenticationTest {

// Checks of the three acceptance identities, and queries for them.
void testcase01(const std::string& testCode);
void testcase02(const std::string& testCode);
void testcase03(const std::string& testCode);
void testcase04(const std::string& testCode);
void testcase05(const std::string& testCode);
void testcase06(const std::string& testCode);

// The start of play and its end.
void testcase07(const std::string& testCode);
void testcase08(const std::string& testCode);

}  // namespace Kestrin::Authentication::AuthenticationTest

// The same requests for the developer's identity, at the normal addresses.
namespace AuthenticationTest2 {

void GetIdCard();
void QueryIdCard();
void LoginReport();
void OutReport();

}  // namespace AuthenticationTest2
}  // namespace lantern
