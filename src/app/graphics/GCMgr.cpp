/*
 * Returns freed memory to the system, either at once or batched: a request sets a flag that the
 * frame update serves later.
 */
#include "app/graphics/GCMgr.h"

#include "app/device/ModelLowPhone.h"
#include "engine/core/Time.h"
#include "engine/gfx/GraphicsDevice.h"
#include "platform/NativePlugin.h"

namespace Velloran {
namespace {

constexpr int CollectionFrameInterval = 300;

}  // namespace

void GCMgr::GCCollect() {
    if (ModelLowPhone::Instance().Is3GMemoryPhone()) {
        // Emptied first, so that the memory this frees can be handed back by the next call.
        GraphicsDevice::Instance().Pool().Clear();
    }
    NativePlugin::Instance().ReturnFreedMemory();
    ++_collectionCount;
}

void GCMgr::OnUpdate() {
    // A request made at frame 301 waits until frame 600. A direct collection in between does not
    // cancel it.
    if (_isGC && Time::FrameCount() % CollectionFrameInterval == 0) {
        GCCollect();
        _isGC = false;
    }
}

}  // namespace Velloran
