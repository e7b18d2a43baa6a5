#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "app/Singleton.h"
#include "app/ui/PageType.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// A key of the notification channels, together with the type of its payload.
template <class... Payload>
struct Notification {
    using Handler = std::function<void(const Payload&...)>;

    int Key;
};

namespace NotifyKey {

// On `NotifyMgr::Notify`.

/// The revenue of one ad impression, in US dollars.
inline constexpr Notification<double> AdRevenue{1};
inline constexpr Notification<> LibraryCategoriesReplaced{2};
inline constexpr Notification<> UsageCounterChanged{3};

// On `NotifyMgr::ViewNotify`.

/// The thumbnail and progress of the picture with this uuid changed.
inline constexpr Notification<std::string> LevelUpdated{4};
inline constexpr Notification<PageType> PageHidden{5};
/// Also sent for a page that is only loaded.
inline constexpr Notification<PageType> PageShowing{6};
inline constexpr Notification<> ProgressSaved{7};

}  // namespace NotifyKey

/// One channel: for each key, listeners that are called in the order they were added.
class NotifyDispatcher {
public:
    /// The listener stays for the whole run.
    template <class... Payload>
    void AddListener(Notification<Payload...> key, typename Notification<Payload...>::Handler handler) {
        Listeners(key).ConnectForever(std::move(handler));
    }

    /// The listener hears only while `view` is active and enabled, and ends with it.
    template <class... Payload>
    void AddListener(Notification<Payload...> key, Component* view,
                     typename Notification<Payload...>::Handler handler) {
        Listeners(key).Connect(view, [view, handler = std::move(handler)](const Payload&... payload) {
            if (view->IsActiveAndEnabled()) {
                handler(payload...);
            }
        });
    }

    template <class... Payload>
    void Dispatch(Notification<Payload...> key, const std::type_identity_t<Payload>&... payload) {
        Listeners(key).Emit(payload...);
    }

private:
    template <class... Payload>
    Signal<const Payload&...>& Listeners(Notification<Payload...> key) {
        std::shared_ptr<void>& signal = _signals[key.Key];
        if (!signal) {
            signal = std::make_shared<Signal<const Payload&...>>();
        }
        return *static_cast<Signal<const Payload&...>*>(signal.get());
    }

    std::map<int, std::shared_ptr<void>> _signals;
};

/// The two light channels beside the typed events of `MainBus`. Main thread only.
class NotifyMgr : public QSingleton<NotifyMgr> {
public:
    /// Events of the models.
    NotifyDispatcher Notify;
    /// Events of the views.
    NotifyDispatcher ViewNotify;
};

}  // namespace Velloran
