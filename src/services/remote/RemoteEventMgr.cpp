/*
 * Listens for ad revenue and hands each amount to the model, first as data, then for the check.
 */
#include "services/remote/RemoteEventMgr.h"

#include "app/NotifyMgr.h"

namespace Velloran {

void RemoteEventMgr::Init() {
    NotifyMgr::Instance().Notify.AddListener(NotifyKey::AdRevenue, OnValueReturn);
    GetModel().Init();
}

void RemoteEventMgr::OnValueReturn(double revenue) {
    GetModel().AddReturnValueData(revenue);
    GetModel().CheckIsMeed(revenue);
}

}  // namespace Velloran
