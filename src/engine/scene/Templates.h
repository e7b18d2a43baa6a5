#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Registry.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// A recipe for a piece of scene: it lays out the fresh node it is given and fills it with children and components.
/// To clone something, run its template again.
using Template = std::function<void(Node& root)>;

/// Makes a child of `parent` from the template.
Node& Instantiate(const Template& build, Node& parent, std::string name);

/// The templates that are known by name, such as "UI/Result". Lives in the registry. Main thread only.
class Templates {
public:
    static Templates& Instance() { return Registry::Get<Templates>(); }

    void Register(const std::string& name, Template build);

    /// Completes in a later frame, never inside the call; fails with an exception when the name is unknown.
    Task<Template> Load(std::string name) const;

private:
    std::map<std::string, Template> _templates;
};

}  // namespace Velloran
