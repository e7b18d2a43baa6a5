#pragma once

#include <string_view>

namespace Velloran::AuthorVirtual {

/// The studio or pen name that a picture is credited to; always the same for one uuid. Safe on any thread.
std::string_view GetAuthor(std::string_view uuid);

}  // namespace Velloran::AuthorVirtual
