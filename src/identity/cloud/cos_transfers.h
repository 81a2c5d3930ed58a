#pragma once

#include "identity/cloud/cos_args.h"
#include "identity/cloud/cos_result.h"
#include "identity/cloud/store_client.h"

// The three requests to the store. Each gets a credential of its own first, and reports once, on the main thread.
namespace lantern {

// Logs under `tag` how much of a transfer is done, given in percent.
StoreClient::Progress LogTransferProgress(const char* tag);

namespace CosGetData {

// The target is replaced only by a complete download.
void GetData(CosArgs args, CosRet::Callback getAction);

}  // namespace CosGetData

namespace CosHeadData {

void Head(CosArgs args, CosHeadRet::Callback headAction);

}  // namespace CosHeadData

namespace CosPutData {

void PutObject(CosArgs args, CosRet::Callback putAction);

}  // namespace CosPutData
}  // namespace lantern
