#pragma once

#include <string>

namespace lantern {

// The addresses of the cloud client, from the resource "Identity/Cloud".
struct CloudSettings {
    // A bucket, and the service that hands out credentials for it.
    struct Site {
        std::string CredentialAddress() const { return credentialUrl + "/cos/tmpkey"; }

        static void JsonFields(auto& self, auto field) {
            field("bucket", self.bucket);
            field("credentialUrl", self.credentialUrl);
        }

        std::string bucket;
        std::string credentialUrl;
    };

    static CloudSettings& Setting();

    static void JsonFields(auto& self, auto field) {
        field("main", self.main);
        field("ambrel", self.ambrel);
        field("ambrelHongKong", self.ambrelHongKong);
        field("credentialTag", self.credentialTag);
        field("timeUrl", self.timeUrl);
        field("hongKongTimeUrl", self.hongKongTimeUrl);
        field("publicTimeUrl", self.publicTimeUrl);
        field("storeEndpoint", self.storeEndpoint);
        field("storeTimeoutSeconds", self.storeTimeoutSeconds);
    }

    Site main;
    Site ambrel;
    Site ambrelHongKong;
    std::string credentialTag;
    std::string timeUrl;
    std::string hongKongTimeUrl;
    std::string publicTimeUrl;
    std::string storeEndpoint;  // a bucket's address, with "{bucket}" and "{region}" standing for those
    float storeTimeoutSeconds = 45;
};

}  // namespace lantern
