/*
 * Checks the PNG encoder by taking its output apart again with a small decoder written for the
 * test. Decode walks the chunks, joins the IDAT data, unpacks the stored deflate blocks and strips
 * the filter byte from each row, so the result can be compared with the source image. It reads
 * only what this encoder is expected to write: 8-bit RGBA, stored blocks and row filter 0.
 */
#include "art/png_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::uint32_t Big32(const std::vector<std::uint8_t>& b, size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Reads back a PNG made of stored deflate blocks, checking every checksum on
// the way, and returns its width, height and pixels.
Image Decode(const std::vector<std::uint8_t>& file) {
  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, file.begin()));
  Image out;
  std::vector<std::uint8_t> zlib;
  bool ended = false;
  // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, so it takes 12 bytes more than
  // its data.
  for (size_t at = 8; at + 12 <= file.size();) {
    std::uint32_t len = Big32(file, at);
    std::string type(file.begin() + static_cast<long>(at) + 4,
                     file.begin() + static_cast<long>(at) + 8);
    // The CRC covers type and data but not the length, hence the start at + 4 and the size len +
    // 4.
    EXPECT_EQ(Big32(file, at + 8 + len), PngWriter::Crc32(&file[at + 4], len + 4)) << type;
    const std::uint8_t* data = &file[at + 8];
    if (type == "IHDR") {
      out.width = static_cast<int>(Big32(file, at + 8));
      out.height = static_cast<int>(Big32(file, at + 12));
      EXPECT_EQ(data[8], 8);  // bit depth
      EXPECT_EQ(data[9], 6);  // RGBA
    } else if (type == "IDAT") {
      zlib.insert(zlib.end(), data, data + len);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + len;
  }
  EXPECT_TRUE(ended);
  // The first two bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721 = 31
  // * 991.
  EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0) << "zlib header check";
  std::vector<std::uint8_t> raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    last = zlib[at] & 1;
    // Bit 0 marks the last block and the bits above it hold the type, where 0 means stored.
    EXPECT_EQ(zlib[at] >> 1, 0) << "not a stored block";
    // Deflate lengths are little-endian, unlike the chunk fields. The second is the complement of
    // the first, and data starts 5 bytes into the block.
    size_t len = zlib[at + 1] | (zlib[at + 2] << 8);
    size_t nlen = zlib[at + 3] | (zlib[at + 4] << 8);
    EXPECT_EQ(len ^ 0xFFFF, nlen);
    raw.insert(raw.end(), zlib.begin() + static_cast<long>(at) + 5,
               zlib.begin() + static_cast<long>(at + 5 + len));
    at += 5 + len;
  }
  // `at` is now just past the last block, where zlib keeps the Adler-32 of the unpacked bytes.
  EXPECT_EQ(Big32(zlib, at), PngWriter::Adler32(raw.data(), raw.size()));
  size_t row = static_cast<size_t>(out.width) * 4;
  // Each row has one filter byte in front: 3 x 2 pixels unpack to (12 + 1) * 2 = 26 bytes.
  EXPECT_EQ(raw.size(), (row + 1) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    EXPECT_EQ(raw[y * (row + 1)], 0) << "row filter";
    out.pixels.insert(out.pixels.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                      raw.begin() + static_cast<long>((y + 1) * (row + 1)));
  }
  return out;
}

Image Pattern(int w, int h) {
  Image img(w, h);
  // i * 7 alone would repeat every 256 bytes; i / 5 breaks that, so a misplaced block shows up in
  // the comparison.
  for (size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
  return img;
}

TEST(PngWriterTest, ChecksumsMatchTheirStandardCheckValues) {
  const std::string digits = "123456789";
  auto* d = reinterpret_cast<const std::uint8_t*>(digits.data());
  EXPECT_EQ(PngWriter::Crc32(d, digits.size()), 0xCBF43926u);
  EXPECT_EQ(PngWriter::Adler32(d, digits.size()), 0x091E01DEu);
}

// The larger picture unpacks to (181 * 4 + 1) * 97 = 70325 bytes, more than the 65535 one stored
// block can hold.
TEST(PngWriterTest, PixelsSurviveARoundTrip) {
  // One tiny picture, and one whose data spans several stored blocks.
  for (Image img : {Pattern(3, 2), Pattern(181, 97)}) {
    SCOPED_TRACE(std::to_string(img.width) + "x" + std::to_string(img.height));
    Image back = Decode(PngWriter::Encode(img));
    EXPECT_EQ(back.width, img.width);
    EXPECT_EQ(back.height, img.height);
    EXPECT_EQ(back.pixels, img.pixels);
  }
}

TEST(PngWriterTest, WritesFilesAndRefusesWhatItCannotWrite) {
  std::string path = testing::TempDir() + "png_writer_test.png";
  Image img = Pattern(5, 4);
  ASSERT_TRUE(PngWriter::Write(path, img));
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                  std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, PngWriter::Encode(img));
  std::remove(path.c_str());
  EXPECT_FALSE(PngWriter::Write(path, Image()));
  EXPECT_FALSE(PngWriter::Write("/nonexistent-dir/x.png", img));
}

}  // namespace
