#pragma once

#include "app/Singleton.h"
#include "services/remote/ModelRemoteEvent.h"

namespace Velloran {

/// Feeds the revenue of each ad to the value rules: the built-in ones and the home configuration's "custom_revenue".
/// Main thread only.
class RemoteEventMgr : public QSingleton<RemoteEventMgr> {
public:
    void Init();
    void SetData(const nlohmann::json& list) { GetModel().SetData(list); }
    static ModelRemoteEvent& GetModel() { return ModelRemoteEvent::Instance(); }

private:
    static void OnValueReturn(double revenue);
};

}  // namespace Velloran
