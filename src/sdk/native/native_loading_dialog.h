#pragma once

#include <string>

// The device's modal progress dialog.
namespace lantern::NativeLoadingDialog {

void ShowLoading(const std::string& title = {}, const std::string& msg = {});
void HideLoading();

}  // namespace lantern::NativeLoadingDialog
