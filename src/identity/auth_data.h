#pragma once

#include <cstdint>
#include <string>

// The player's consent and verified identity, in the stored preferences. What is absent reads as empty.
namespace lantern::AuthData {

bool IsAgreement();
void SaveAgreement(const std::string& status);

// Also records consent, marks the player verified and starts analytics. With no arguments it stores the placeholder.
void SaveAuthentication(const std::string& name, const std::string& idNumber);
void SaveAuthentication();

bool IsAuthenticationSuc();
void SaveAuthenticationSuc();

// The identifier that the real-name service gave the player.
std::string GetPi();
void SavePi(const std::string& pi);

std::string GetName();
std::string GetIDNumber();
int CalculateAge();
void SaveNonage(int age);

std::int64_t GetServerTime();

// Whether the cloud has been asked for its copy of the identity record.
bool IsGetCosUser();
void SaveGetCosUserState();

// For developers: as though the flow had never run. The identity record stays.
void Forget();

}  // namespace lantern::AuthData
