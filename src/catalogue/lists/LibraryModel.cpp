#include "catalogue/lists/LibraryModel.h"

#include "app/MainBus.h"
#include "engine/core/Device.h"
#include "engine/net/Url.h"
#include "screens/navigation/NavigationCommands.h"

namespace Velloran {

void BannerData::OnClick() const {
    // The desktop would open anything, a local program included, so only web addresses are handed to it.
    if (Type == ActionType::OpenUrl && Url::OriginOf(ActionParam)) {
        Shell::Instance().OpenUrl(ActionParam);
    } else if (Type == ActionType::OpenDaily) {
        MainBus::SendCommand<CommandNavigationToDaily>();
    }
}

}  // namespace Velloran
