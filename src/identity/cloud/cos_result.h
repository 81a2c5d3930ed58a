#pragma once

#include <functional>
#include <string>

namespace lantern {

// The result of a cloud operation.
struct CosRet {
    using Callback = std::function<void(const CosRet&)>;

    CosRet(int resultCode = 0, std::string message = {}) : code(resultCode), msg(std::move(message)) {}
    virtual ~CosRet() = default;

    virtual bool IsSuc() const { return code == 0; }

    int code;  // -1 for our own failures; otherwise the transport's error code or the store's HTTP status
    std::string msg;
};

// Whether a record exists. Finding none is no error, but no success either.
struct CosHeadRet : CosRet {
    using Callback = std::function<void(const CosHeadRet&)>;
    enum class HeadRetType { HasData, NoData, Error };

    static constexpr int kNotFound = 404;

    CosHeadRet() = default;
    CosHeadRet(int status, int clientError)
        : CosRet(status == kNotFound ? 0 : -1),
          statusCode(status),
          errorCode(clientError),
          _type(status == kNotFound ? HeadRetType::NoData : HeadRetType::Error) {}

    HeadRetType Type() const { return _type; }
    bool IsSuc() const override { return code == 0 && _type == HeadRetType::HasData; }

    int statusCode = 0;  // 0 when the store did not answer, -1 when the client is not initialised
    int errorCode = 0;
    HeadRetType _type = HeadRetType::HasData;
};

}  // namespace lantern
