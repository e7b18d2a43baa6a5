#pragma once

#include <optional>

#include "engine/core/Bytes.h"
#include "engine/core/Result.h"
#include "engine/gfx/Bitmap.h"

/// Reads WebP, JPEG and PNG and writes JPEG and PNG. Every function may be called from any thread.
namespace Velloran::ImageCodec {

enum class FileType { WebP, Jpeg, Png };

struct Header {
    FileType Type = FileType::Png;
    int Width = 0;
    int Height = 0;
};

constexpr int DefaultMaxSide = 4096;

/// What the file says of itself, without decoding it. Nothing when it is none of the three types.
std::optional<Header> ReadHeader(ByteView file);

/// Fails when the file is of an unknown type, damaged or cut short, or has a side longer than `maxSide`; the size
/// is checked before any memory is taken for pixels.
Result<Bitmap> Decode(ByteView file, PixelFormat format = PixelFormat::RGBA32, int maxSide = DefaultMaxSide);

/// `quality` runs from 1 to 100. Alpha is dropped. Fails for an empty bitmap.
Result<Bytes> EncodeJpeg(const Bitmap& bitmap, int quality);
Result<Bytes> EncodePng(const Bitmap& bitmap);

}  // namespace Velloran::ImageCodec
