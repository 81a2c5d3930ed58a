#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lantern {

// One request for the time that a credential request is stamped with. The first good answer of a region's sources wins.
class CosTime : public std::enable_shared_from_this<CosTime> {
public:
    // Unix seconds; 0 or less for a failure.
    using Callback = std::function<void(int time)>;

    static void GetTime(const std::string& region, Callback callBackTime);

    // The time in a reply of the public source and of the maker's; 0 when there is none.
    static int Google_Parse(const std::string& text);
    static int Kestrin_Parse(const std::string& text);

private:
    void StartRound();
    void Ask(const std::string& url, int (*parse)(const std::string&));
    void OnAnswer(int time, const std::string& error);

    std::string m_Region;
    Callback m_CallBackTime;
    double m_StartTime = 0;
    int m_ReqCount = 0;
    int m_ReTryCount = 2;
};

}  // namespace lantern
