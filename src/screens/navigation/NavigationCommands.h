#pragma once

#include "app/MainBus.h"
#include "app/ui/UIEvents.h"

namespace Velloran {

/// Shows one page: `MainBus::SendCommand<CommandNavigationToDaily>()`.
template <PageType Page>
class CommandShowPage : public Command {
public:
    void Execute() override { MainBus::SendEvent(ComEventShowUI{Page}); }
};

using CommandNavigationToLibrary = CommandShowPage<PageType::Library>;
using CommandNavigationToDaily = CommandShowPage<PageType::Daily>;
using CommandNavigationToGallery = CommandShowPage<PageType::Gallery>;

}  // namespace Velloran
