#pragma once

#include "app/MainBus.h"
#include "app/ui/UIEvents.h"

// How the pages ask for a home page or the settings: `MainBus::SendCommand<CommandShowSetting>()`.

namespace Velloran {

template <PageType Page>
class CommandShowPage : public Command {
public:
    void Execute() override { MainBus::SendEvent(ComEventShowUI{Page}); }
};

using CommandNavigationToLibrary = CommandShowPage<PageType::Library>;
using CommandNavigationToDaily = CommandShowPage<PageType::Daily>;
using CommandNavigationToGallery = CommandShowPage<PageType::Gallery>;
using CommandShowSetting = CommandShowPage<PageType::Setting>;

class CommandHideSetting : public Command {
public:
    void Execute() override { MainBus::SendEvent(ComEventHideUI{PageType::Setting}); }
};

}  // namespace Velloran
