/*
 * Plays the servers that the identity code talks to: one for settings, clocks and credentials, one
 * relay, and one object store. Configure points the game at them. Each relay, credential and store
 * request is decrypted or has its signature worked out again, and one that does not match fails
 * the test. A credential request leaves a grant, and the store later holds every request to the
 * grant it was signed with. Verdicts, grants, objects and the record of relayed requests are
 * shared under one mutex.
 */
#include "support/identity_servers.h"

#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "core/build_setting.h"
#include "engine/io/resources.h"

namespace lantern {
namespace {

using nlohmann::json;
using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

// AES-128 takes a key of exactly 16 bytes, so a replacement must have the same length.
constexpr const char* kCredentialKey = "sixteen-letters!";
// The first byte is zero, so this must be passed on as a pointer and never be measured or copied
// as a text.
constexpr const char* kRelayKeyBytes = "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff";

// OpenSSL wants pointers to unsigned bytes. The result may be written through only where the view
// is of a string that can be changed and already has its full size.
unsigned char* Raw(std::string_view text) {
    return reinterpret_cast<unsigned char*>(const_cast<char*>(text.data()));
}

std::string Hex(std::string_view bytes) {
    // Two digits for each byte keep the leading zero: 0x0a becomes 0a.
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string Sha256(const std::string& text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Raw(text), text.size(), Raw(digest));
    return Hex(digest);
}

// Returns the raw bytes and not hex, because StoreSignature uses each result as the key of the
// next step.
std::string Hmac(const std::string& key, const std::string& text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Raw(text), text.size(), Raw(digest), nullptr);
    return digest;
}

std::string Unbase(const std::string& text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Raw(bytes), Raw(text), static_cast<int>(text.size()));
    // The decoder gives three bytes for every four letters and counts the padding as zeros. QQ==
    // gives three bytes, of which the two for the = signs are cut off, leaving one.
    return bytes.substr(0, bytes.size() - std::ranges::count(text, '='));
}

// Serves both ciphers used here: ECB needs neither nonce nor tag, GCM needs both. The tag is a
// copy because OpenSSL takes it by a pointer that is not const.
std::string Decrypt(const EVP_CIPHER* cipher, const char* key, const std::string& bytes, const std::string& nonce = {},
                    std::string tag = {}) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string plain(bytes.size() + 16, '\0');
    int size = 0;
    int rest = 0;
    EVP_DecryptInit(context.get(), cipher, reinterpret_cast<const unsigned char*>(key), Raw(nonce));
    EVP_DecryptUpdate(context.get(), Raw(plain), &size, Raw(bytes), static_cast<int>(bytes.size()));
    // The tag has to be set before the final step, which is where GCM compares it. For ECB the
    // same step checks the padding, so a wrong key or altered text usually shows there.
    if (!tag.empty()) EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data());
    EXPECT_EQ(EVP_DecryptFinal(context.get(), Raw(plain) + size, &rest), 1) << "the body does not decrypt";
    return plain.substr(0, size + rest);
}

// Fails the test as well as answering 403, so a bad request is noticed even if the game copes with
// the refusal.
Reply Refuse(const Request& request, const char* why) {
    ADD_FAILURE() << request.method << " " << request.target << ": " << why;
    return {403};
}

// Signature Version 4.
std::string StoreSignature(const Request& request, const std::string& secret, const std::string& scope,
                           const std::string& signedHeaders) {
    // The blank line stands for an empty query, and the signed headers follow in the order in
    // which the request lists them.
    std::string canonical = request.method + "\n" + request.target + "\n\n";
    std::istringstream names(signedHeaders);
    for (std::string name; std::getline(names, name, ';');) canonical += name + ":" + request.Header(name) + "\n";
    canonical += "\n" + signedHeaders + "\n" + Sha256(request.body);

    // The key is narrowed down by each part of the scope in turn: date, region, service and
    // closing word.
    std::string key = "AWS4" + secret;
    std::istringstream parts(scope);
    for (std::string part; std::getline(parts, part, '/');) key = Hmac(key, part);
    return Hex(
        Hmac(key, "AWS4-HMAC-SHA256\n" + request.Header("x-amz-date") + "\n" + scope + "\n" + Sha256(canonical)));
}

}  // namespace

IdentityServers::IdentityServers() {
    // The set for another app comes first, so code that takes the first entry, and not the one
    // named universal, is refused by the relay as an unknown game.
    const json sets{{{"name", "vsp"}, {"appID", "app-vsp"}, {"secretKey", std::string(32, 'a')}, {"bizId", "1"}},
                    {{"name", "universal"}, {"appID", kAppId}, {"secretKey", kSecretKey}, {"bizId", kBizId}}};
    m_Maker.Answer("/api/get_authentication_setting.php", {.body = json{{"data", sets}}.dump()});
    m_Maker.Answer("/api/getHolidayDate.php", {.body = R"({"holiday":["20250604"],"notrestday":["20250608"]})"});
    // Three digits after the seconds make milliseconds. The two clocks end in 123 and 456, so
    // ServeRelay can tell which one a time stamp was taken from.
    m_Maker.Answer("/time_json.php", {.body = fmt::format(R"({{"time":{}123}})", kTime)});
    m_Maker.Answer("/play/log/timestamp", {.body = fmt::format("{}456", kTime)});
    m_Maker.Handle("/cos/tmpkey", [this](const Request& request) { return ServeCredential(request); });
    m_Relay.Handle("*", [this](const Request& request) { return ServeRelay(request); });
    m_Store.Handle("*", [this](const Request& request) { return ServeStore(request); });
}

void IdentityServers::Configure() const {
    const std::string maker = m_Maker.Url();
    // The services keep every field of the loaded text that is not replaced below, whereas the
    // cloud settings further down are replaced as a whole.
    json services = json::parse(Resources::LoadText("Identity/Services").value());
    services.update({{"settingsUrl", maker},
                     {"calendarUrl", maker},
                     {"relayCheckUrl", m_Relay.Url("/checks")},
                     {"relayQueryUrl", m_Relay.Url("/queries")},
                     {"relayTestUrl", m_Relay.Url("/trials")},
                     {"reportSalt", "saltish"},
                     {"testDeviceId", "bench"},
                     {"tapTapPackage", "example.taptap"}});
    Resources::OverrideText("Identity/Services", services.dump());

    const auto site = [&](const char* bucket) { return json{{"bucket", bucket}, {"credentialUrl", maker}}; };
    const json cloud{{"main", site("main")},
                     {"ambrel", site("ambrel-cn")},
                     {"ambrelHongKong", site("ambrel-hk")},
                     {"credentialTag", "lantern"},
                     {"timeUrl", maker},
                     {"hongKongTimeUrl", maker},
                     {"publicTimeUrl", maker},
                     {"storeEndpoint", m_Store.Url("/{region}/{bucket}")}};
    Resources::OverrideText("Identity/Cloud", cloud.dump());
    // ServeCredential decrypts with this same key, so the two must stay equal.
    Kestrin::Core::BuildSetting::Setting().identityFileKey = kCredentialKey;
}

// Each status answers one request, and the last one goes on answering. The list must not be empty,
// because ServeRelay reads its front.
void IdentityServers::SetVerdicts(std::vector<int> statuses) {
    const std::scoped_lock lock(m_Mutex);
    m_Verdicts = std::move(statuses);
}

std::vector<std::string> IdentityServers::Relayed() const {
    const std::scoped_lock lock(m_Mutex);
    // A copy is returned, since the servers may add to the record as soon as the lock is free.
    return m_Relayed;
}

std::map<std::string, std::string> IdentityServers::Objects() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Objects;
}

// Names have the form that ServeStore uses, region/bucket/key without a leading slash; any other
// would not be found.
void IdentityServers::SetObject(const std::string& name, std::string bytes) {
    const std::scoped_lock lock(m_Mutex);
    m_Objects[name] = std::move(bytes);
}

Reply IdentityServers::ServeRelay(const Request& request) {
    const std::scoped_lock lock(m_Mutex);
    const std::string stamp = request.Header("timestamps");
    const bool isQuery = request.method == "GET";
    std::string payload = isQuery ? request.target.substr(request.target.find("?ai=") + 4) : "";
    // The secret comes first, then each name directly followed by its value, then the body. Only a
    // query has the ai part.
    const std::string signedText = fmt::format("{}{}appId{}bizId{}timestamps{}{}", kSecretKey,
                                               isQuery ? "ai" + payload : "", kAppId, kBizId, stamp, request.body);
    if (request.Header("appId") != kAppId || request.Header("bizId") != kBizId) return Refuse(request, "unknown game");
    // Ten digits of seconds and three of milliseconds make 13, and the ending 123 belongs to the
    // clock at time_json.php.
    if (stamp.size() != 13 || !stamp.ends_with("123")) return Refuse(request, "bad time stamp");
    if (request.Header("sign") != Sha256(signedText)) return Refuse(request, "bad signature");
    if (!isQuery) {
        const std::string sealed = Unbase(json::parse(request.body).at("data"));
        // The sealed bytes are a nonce of 12, the text and a tag of 16. Of 100 bytes, the text is
        // the 72 from position 12, and the tag starts at 84.
        payload = Decrypt(EVP_aes_128_gcm(), kRelayKeyBytes, sealed.substr(12, sealed.size() - 28),
                          sealed.substr(0, 12), sealed.substr(sealed.size() - 16));
    }
    // Only requests that passed the checks above are recorded, as path and payload.
    m_Relayed.push_back(request.path + " " + payload);

    json result{{"status", m_Verdicts.front()}};
    if (m_Verdicts.front() == 0) result["pi"] = "player-1";
    // With verdicts 2 and 0, the first request gets 2 and all later ones get 0, because the last
    // is never removed.
    if (m_Verdicts.size() > 1) m_Verdicts.erase(m_Verdicts.begin());
    return {.body = json{{"errcode", 0}, {"data", {{"result", result}}}}.dump()};
}

Reply IdentityServers::ServeCredential(const Request& request) {
    const std::scoped_lock lock(m_Mutex);
    const json body = json::parse(request.body);
    // The claim reads tag, time and path, parted by colons. Once the expected opening is cut off,
    // the rest is the path being asked for.
    const std::string claim = Decrypt(EVP_aes_128_ecb(), kCredentialKey, Unbase(body.at("credential")));
    const std::string opening = fmt::format("lantern:{}:", kTime);
    if (!claim.starts_with(opening)) return Refuse(request, "bad tag or time");

    // The number is the place of the grant in the list. It goes into the id, the secret and the
    // token, which is how ServeStore finds the grant again and knows what to expect.
    const std::string number = std::to_string(m_Grants.size());
    m_Grants.push_back({claim.substr(opening.size()), body.at("action") == "put"});
    return {.body = json{{"secretid", "id" + number},
                         {"secretkey", kStoreSecret + number},
                         {"token", kStoreSecret + ("token" + number)},
                         {"expire_time", kTime + 600}}
                        .dump()};
}

Reply IdentityServers::ServeStore(const Request& request) {
    const std::scoped_lock lock(m_Mutex);
    const std::string authorization = request.Header("Authorization");
    // The groups are the grant's number, the scope, the region within it, the list of signed
    // headers and the signature. A request that leaves the token out of its signed headers does
    // not match.
    const std::regex form(R"(AWS4-HMAC-SHA256 Credential=id(\d+)/(\d{8}/([\w-]+)/s3/aws4_request), ?)"
                          R"(SignedHeaders=(.*x-amz-security-token.*), ?Signature=(\w+))");
    std::smatch parts;
    if (!std::regex_match(authorization, parts, form)) return Refuse(request, "not signed");
    const std::string number = parts[1];
    if (parts[5] != StoreSignature(request, kStoreSecret + number, parts[2], parts[4]))
        return Refuse(request, "bad signature");
    if (request.Header("x-amz-content-sha256") != Sha256(request.body)) return Refuse(request, "bad digest");
    if (request.Header("x-amz-security-token") != kStoreSecret + ("token" + number))
        return Refuse(request, "bad token");

    const std::string name = request.path.substr(1);
    // Skips region and bucket: for region/bucket/a/b the key is a/b.
    const std::string key = name.substr(name.find('/', name.find('/') + 1) + 1);
    const Grant& grant = m_Grants.at(std::stoul(number));
    const bool writes = request.method == "PUT";
    if (!name.starts_with(parts[3].str() + "/")) return Refuse(request, "signed for another region");
    // The added slash keeps a grant for a from covering ab. A grant to write does not allow
    // reading, nor the other way round.
    if (!key.starts_with(grant.accessPath + "/") || writes != grant.mayWrite) return Refuse(request, "not granted");

    // A write is stored first, so it is always found on the next line and answered with an empty
    // body. Only a read can end in the 404.
    if (writes) m_Objects[name] = request.body;
    if (m_Objects.contains(name)) return {.body = writes ? "" : m_Objects[name]};
    return {404, "<Error><Code>NoSuchKey</Code><Message>There is no such key.</Message></Error>"};
}

}  // namespace lantern
