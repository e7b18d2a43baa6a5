#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Result.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// The format of "Gallery.save": one MessagePack value without a header. Every record is an array of its stored fields
/// in the order they are declared. A reader gives missing positions their defaults and skips positions
/// it does not know, so fields can be added at the end.
namespace WorksFile {

Bytes Encode(const UserPlayedData& works);
/// Fails for a file that is cut short or holds a value of the wrong type or range. Safe on any thread.
Result<UserPlayedData> Decode(ByteView file);

}  // namespace WorksFile

}  // namespace Velloran
