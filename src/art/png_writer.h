#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/image.h"

// Writes pictures as PNG files without any library: the pixels go into
// uncompressed ("stored") deflate blocks, which every PNG reader accepts.
namespace PngWriter {

// The whole PNG file for `image` (8-bit RGBA).
std::vector<std::uint8_t> Encode(const Image& image);
// Writes Encode(image) to `path`; false for an empty image or when the file cannot be written.
bool Write(const std::string& path, const Image& image);

// The checksums PNG and zlib use, exposed for tests.
std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, size_t size);

}  // namespace PngWriter
