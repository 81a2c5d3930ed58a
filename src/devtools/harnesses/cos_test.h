#pragma once

#include "engine/scene/component.h"

namespace lantern {

// The harness of the cloud client. It starts the client, and moves the test user's records.
class CosTest : public Component {
public:
    void Start() override;

    static void Btn_HeadData();
    // These send the archives that CosZipUtil::ZipData last made.
    static void Btn_PutData();
    static void Btn_PutLog();
    // Restores the backup over the saves.
    static void Btn_GetData();

    static void Btn_Test() {}
    static void Btn_Google() {}
    static void Btn_Apple() {}
};

}  // namespace lantern
