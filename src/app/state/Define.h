#pragma once

#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// The stored choice between the live and the test content service. Main thread only.
class ModelSettings : public QSingleton<ModelSettings> {
public:
    bool GetDebugServer() const;
    /// 1 chooses the test service.
    void SetIsDebugServer(int value);
};

/// Where the chosen content service is, from the deployment settings. Main thread only.
namespace Define {

/// The base address, without a slash at its end.
std::string ServerHost();
/// The host's name alone.
std::string ServerHostName();

}  // namespace Define

}  // namespace Velloran
