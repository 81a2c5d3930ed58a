/*
 * Builds form bodies by joining escaped pairs, with libcurl doing the escaping.
 */
#include "engine/net/http_message.h"

#include <memory>

#include <curl/curl.h>

namespace lantern {

// Escaping keeps separators unambiguous: "a b" with "c&d" adds "a%20b=c%26d".
void WebForm::AddField(const std::string& name, const std::string& value) {
    if (!m_Encoded.empty()) m_Encoded += '&';
    m_Encoded += EscapeUrl(name) + '=' + EscapeUrl(value);
}

std::string EscapeUrl(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace lantern
