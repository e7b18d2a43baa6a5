#pragma once

#include "app/NotifyMgr.h"

namespace Velloran {

/// Base of the components that listen to view notifications. They hear them only while they are active and enabled.
class CompBase : public Component {
protected:
    template <class... Payload>
    void InitViewListener(Notification<Payload...> key, typename Notification<Payload...>::Handler handler) {
        NotifyMgr::Instance().ViewNotify.AddListener(key, this, std::move(handler));
    }
};

}  // namespace Velloran
