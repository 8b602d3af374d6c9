/*
 * Serialises an image into PNG bytes held in memory and optionally saves them. Encode emits the
 * signature, then the header, pixel and end chunks in the order the format demands. PutChunk
 * frames each one with its length and CRC, and StoredZlib wraps the pixel rows without compressing
 * them.
 */
#include "art/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace PngWriter {

namespace {

const std::array<std::uint32_t, 256>& CrcTable() {
  // Built on the first call and reused afterwards; C++ makes this initialisation happen once even
  // with several threads.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so the start is noted after the
  // length is written.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// The zlib stream: header, stored deflate blocks of at most 65535 bytes, Adler-32.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  // Testing at the end gives even empty input its one final block. With 70000 bytes the blocks
  // hold 65535 and 4465, and only the second is marked last.
  do {
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(len));
    z.push_back(static_cast<std::uint8_t>(len >> 8));
    // Stored blocks repeat the length as its one's complement, low byte first like the length
    // itself, unlike PNG's big-endian fields.
    z.push_back(static_cast<std::uint8_t>(~len));
    z.push_back(static_cast<std::uint8_t>(~len >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(pos),
             raw.begin() + static_cast<long>(pos + len));
    pos += len;
  } while (pos < raw.size());
  PutBig32(z, Adler32(raw.data(), raw.size()));
  return z;
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc) {
  const auto& table = CrcTable();
  // Inverting on entry and exit lets a caller pass an earlier result as crc to continue over
  // further data.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(const std::uint8_t* data, size_t size) {
  std::uint32_t a = 1, b = 0;
  for (size_t i = 0; i < size; ++i) {
    // Reducing at every byte keeps both sums below 65521, so they cannot overflow and each fits
    // its 16-bit half.
    a = (a + data[i]) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

// The pixel buffer must hold width * height * 4 bytes in row order, because rows are copied by
// address without a check.
std::vector<std::uint8_t> Encode(const Image& image) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(image.width));
  PutBig32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  PutChunk(out, "IHDR", header);
  // Each row starts with filter type 0 (none).
  std::vector<std::uint8_t> raw;
  size_t rowBytes = static_cast<size_t>(image.width) * 4;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const std::uint8_t* row = image.pixels.data() + rowBytes * static_cast<size_t>(y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

bool Write(const std::string& path, const Image& image) {
  if (image.empty()) return false;
  std::vector<std::uint8_t> bytes = Encode(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace PngWriter
