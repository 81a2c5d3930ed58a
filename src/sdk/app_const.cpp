/*
 * Supplies the one AppConst, kept from its resource, that the address getters read.
 */
#include "sdk/app_const.h"

#include "sdk/settings_resource.h"

namespace lantern {

AppConst& AppConst::Setting() {
    return K_SDK::KeptSetting<AppConst>("KSDK/AppConst");
}

}  // namespace lantern
