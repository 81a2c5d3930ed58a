#pragma once

#include <string>
#include <string_view>

namespace lantern::K_SDK {

struct TimeEndpoint {
    std::string url;
    int (*parse)(std::string_view reply);
};

// The trusted clock's HTTP sources.
namespace HttpTimeClient {

// Goes round the endpoints, one request at a time, until the clock is trusted.
void GetHttpTimeAsync();
void RequestHttpTime();

// Unix seconds from the first ten characters of a reply's value; 0 for a reply of another shape.
int Taobao_Parse(std::string_view reply);   // {"data": {"t": value}}
int QQVideo_Parse(std::string_view reply);  // <root><t>value</t></root>
int Suning_Parse(std::string_view reply);   // {"currentTime": value}
int Kestrin_Parse(std::string_view reply);  // {"time": value}
int Google_Parse(std::string_view reply);   // value
int Akamai_Parse(std::string_view reply);   // value

}  // namespace HttpTimeClient
}  // namespace lantern::K_SDK
