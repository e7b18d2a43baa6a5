/*
 * Gives lock types their names, listed in the enumerators' order.
 */
#include "painting/works/LevelEnums.h"

#include "app/util/ValueText.h"

namespace Velloran {

std::string ToString(LevelLockType lock) {
    return EnumName(lock, {"None", "AD"});
}

}  // namespace Velloran
