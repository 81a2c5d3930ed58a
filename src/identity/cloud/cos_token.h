#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "identity/cloud/cos_args.h"

// The exchange that gets a short-lived credential for one record.
namespace lantern::CosToken {

// The arguments with their credential, object key and upload file filled in; nothing on failure.
using Callback = std::function<void(const std::optional<CosArgs>& args)>;

// "put" asks for leave to write, anything else to read.
void GetToken(CosArgs args, std::string_view cosBytesType, Callback onAction);

}  // namespace lantern::CosToken
