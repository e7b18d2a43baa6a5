#pragma once

#include <map>
#include <string>

namespace Velloran {

/// What the game does with the push service's news. Both may be called on any thread.
namespace PushMessages {

void OnTokenReceived(const std::string& token);
/// A message of exactly two entries is a link: "action" and "detail".
void OnMessageReceived(const std::string& sender, const std::map<std::string, std::string>& data);

}  // namespace PushMessages

}  // namespace Velloran
