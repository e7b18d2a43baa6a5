/*
 * Makes the named, scene-surviving root node on which a component singleton is placed when the
 * scene has none.
 */
#include "app/Singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Velloran {

Node& CreateSingletonNode(const std::type_info& type) {
    // The demangled text is allocated with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = demangled ? demangled.get() : type.name();
    // Keeps what follows the last colon: "Velloran::GCMgr" gives "GCMgr". Without a colon, npos +
    // 1 wraps to 0 and the whole name stays.
    Node& node = Scene::Instance().CreateRoot("Singleton of " + qualified.substr(qualified.rfind(':') + 1));
    Scene::Instance().KeepAcrossScenes(node);
    return node;
}

}  // namespace Velloran
