#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velloran {

/// Receives the plug-in's messages and acts on them. It sits in the first scene and stays for the whole run.
class NativeToQuill : public Component {
public:
    /// Ignores whatever is not one of the messages of `NativePlugin::MessageSent`.
    static void Handle(const std::string& message);
    /// The entry that the plug-in of the other mobile platform sends its messages to.
    void IOSToTessel(const std::string& message);

private:
    void OnCreate() override;
    void JavaToTessel(const std::string& message);
};

}  // namespace Velloran
