/*
 * Builds nodes from templates and hands out registered templates by name.
 */
#include "engine/scene/Templates.h"

#include "engine/async/Waits.h"

namespace Velloran {

Node& Instantiate(const Template& build, Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name));
    try {
        build(root);
    } catch (...) {
        // A failed build leaves no half-filled child under the parent, and the caller still gets
        // the exception.
        root.Destroy();
        throw;
    }
    return root;
}

void Templates::Register(const std::string& name, Template build) {
    _templates[name] = std::move(build);
}

Task<Template> Templates::Load(std::string name) const {
    co_await NextFrame();
    // Looked up after the wait, so a template registered in the meantime is found.
    const auto found = _templates.find(name);
    if (found == _templates.end()) {
        throw std::runtime_error("There is no template named " + name);
    }
    co_return found->second;
}

}  // namespace Velloran
