#pragma once

#include <string>

#include "core/singleton.h"

namespace lantern {

// The loading dialog of a cloud operation.
class CosTips : public Kestrin::Core::Singleton<CosTips> {
public:
    void ShowLoading(const std::string& step, bool show);
    void HideLoading();
};

namespace CosAnalytics {

// Reports a failure, unless there is nothing to say of it.
void CosExc(const std::string& key, const std::string& value);

}  // namespace CosAnalytics
}  // namespace lantern
