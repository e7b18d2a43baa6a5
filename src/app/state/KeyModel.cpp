/*
 * Decodes a Base64 deployment setting anew each time one is asked for.
 */
#include "app/state/KeyModel.h"

#include "engine/core/Deployment.h"
#include "engine/core/Log.h"

namespace Velloran {

std::string KeyModel::Read(const std::string& setting) const {
    const std::optional<std::string> decoded = _base64.Decode(Deployment::Instance().Text(setting));
    // The log names the setting but leaves out its text.
    if (!decoded) {
        Log::Error("The deployment setting \"{}\" is not Base64", setting);
    }
    return decoded.value_or("");
}

}  // namespace Velloran
