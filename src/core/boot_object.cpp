/*
 * Keeps the boot node in an application slot; setting another node moves no components over from
 * the earlier one.
 */
#include "core/boot_object.h"

namespace lantern {
namespace {

struct BootSlot {
    Ref<Node> node;
};

}  // namespace

void BootObject::Set(Node& node) {
    App().Slot<BootSlot>().node = node;
}

Node& BootObject::Get() {
    Ref<Node>& node = App().Slot<BootSlot>().node;
    if (!node) node = Node::Create("[Boot]");
    return *node;
}

}  // namespace lantern
