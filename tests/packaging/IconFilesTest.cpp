// The program icon files as Windows and the desktop read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Returns the whole file as bytes; a file that cannot be opened gives an empty string, which the
// size assertions then report instead of reading past the end.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads `width` bytes from `offset`, least significant first: the loop starts at the highest byte
// and shifts each earlier one in below it, so bytes 0x10 0x00 with width 2 give 16. `at` throws
// past the end, which Google Test reports as a failure.
uint32_t littleEndian(const std::string &bytes, size_t offset, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return value;
}

// PNG stores its numbers most significant byte first, so bytes 00 00 01 00 give 256.
uint32_t bigEndian32(const std::string &bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return value;
}

struct IconEntry
{
    uint32_t width, height, colourCount, planes, bitCount, bytes, offset;
};

// ICONDIR (6 bytes) followed by one 16-byte ICONDIRENTRY per image.
std::vector<IconEntry> iconDirectory(const std::string &ico)
{
    std::vector<IconEntry> entries;
    // The entry count is at offset 4, and entry i starts at 6 + 16 * i, so the ninth is at 134.
    // Byte 3 of each entry is skipped, and the fields are width, height, colour count, planes, bit
    // count, size and offset.
    const uint32_t count = littleEndian(ico, 4, 2);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = 6 + 16 * i;
        entries.push_back({littleEndian(ico, at, 1), littleEndian(ico, at + 1, 1),
                           littleEndian(ico, at + 2, 1), littleEndian(ico, at + 4, 2),
                           littleEndian(ico, at + 6, 2), littleEndian(ico, at + 8, 4),
                           littleEndian(ico, at + 12, 4)});
    }
    return entries;
}

class IconFile : public testing::Test
{
protected:
    const std::string ico = readFile(OMTMU_ICON_DIR "/program-icon.ico");
};

TEST_F(IconFile, DirectoryHoldsNineImagesInsideTheFile)
{
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(littleEndian(ico, 0, 2), 0u); // reserved
    EXPECT_EQ(littleEndian(ico, 2, 2), 1u); // 1 = icon
    ASSERT_EQ(littleEndian(ico, 4, 2), 9u);
    for (const IconEntry &entry : iconDirectory(ico)) {
        // No image may overlap the directory, which ends at 6 + 16 * 9 = 150.
        EXPECT_GE(entry.offset, 6u + 16u * 9u);
        // Widened to 64 bits so that a large offset plus size cannot wrap round and pass.
        EXPECT_LE(uint64_t(entry.offset) + entry.bytes, ico.size());
    }
}

struct ImageCase
{
    uint32_t size;
    uint32_t bits;
};

void PrintTo(const ImageCase &c, std::ostream *os)
{
    *os << c.size << " px at " << c.bits << " bits";
}

class IconImage : public IconFile, public testing::WithParamInterface<ImageCase>
{
};

// Each image is a DIB: BITMAPINFOHEADER, a full palette below 32 bits, colour rows and AND mask.
TEST_P(IconImage, IsAnUncompressedBitmapOfItsSizeAndDepth)
{
    // Plain copies: clang 14 cannot capture structured bindings in a lambda.
    const auto size = GetParam().size;
    const auto bits = GetParam().bits;
    const std::vector<IconEntry> entries = iconDirectory(ico);
    // The first entry with this width and depth is the one checked.
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const IconEntry &e) {
        return e.width == size && e.bitCount == bits;
    });
    ASSERT_NE(entry, entries.end()) << "no " << size << " px image at " << bits << " bits";
    EXPECT_EQ(entry->height, size);
    EXPECT_EQ(entry->planes, 1u);
    // Only the 4-bit images name their colour count; the others hold 0.
    EXPECT_EQ(entry->colourCount, bits == 4 ? 16u : 0u);
    // Checked before `substr`, which would otherwise cut the image short without a failure.
    ASSERT_LE(uint64_t(entry->offset) + entry->bytes, ico.size());

    const std::string image = ico.substr(entry->offset, entry->bytes);
    ASSERT_GE(image.size(), 40u);
    EXPECT_EQ(littleEndian(image, 0, 4), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(littleEndian(image, 4, 4), size);
    // The header's height covers both the colour rows and the mask rows, hence twice the icon's
    // size.
    EXPECT_EQ(littleEndian(image, 8, 4), 2 * size); // colour rows plus AND mask
    EXPECT_EQ(littleEndian(image, 12, 2), 1u);
    EXPECT_EQ(littleEndian(image, 14, 2), bits);
    EXPECT_EQ(littleEndian(image, 16, 4), 0u); // BI_RGB

    // Four bytes per palette colour and 2^bits colours: 64 bytes at 4 bits, 1024 at 8, none at 32.
    const uint32_t paletteBytes = bits < 32 ? 4u << bits : 0u;
    // Rows are padded to whole 32-bit words: 16 px at 4 bits is 64 bits, or 8 bytes, and its mask
    // row of 16 bits takes 4 bytes. So 16 px at 4 bits totals 40 + 64 + 16 * 12 = 296 bytes.
    const uint32_t colourRow = (size * bits + 31) / 32 * 4;
    const uint32_t maskRow = (size + 31) / 32 * 4;
    EXPECT_EQ(image.size(), 40 + paletteBytes + size * (colourRow + maskRow));
}

INSTANTIATE_TEST_SUITE_P(NineImages, IconImage,
                         testing::Values(ImageCase {16, 4}, ImageCase {16, 8}, ImageCase {16, 32},
                                         ImageCase {32, 4}, ImageCase {32, 8}, ImageCase {32, 32},
                                         ImageCase {48, 4}, ImageCase {48, 8}, ImageCase {48, 32}),
                         [](const auto &info) {
                             // Names each case as, for example, "16px4bit".
                             return std::to_string(info.param.size) + "px"
                                 + std::to_string(info.param.bits) + "bit";
                         });

class PngIcon : public testing::TestWithParam<uint32_t>
{
};

TEST_P(PngIcon, IsASquareRgbaPngOfItsSize)
{
    const uint32_t size = GetParam();
    const std::string png
        = readFile(OMTMU_ICON_DIR "/program-icon-" + std::to_string(size) + ".png");
    // The 8-byte signature plus the IHDR chunk's length, type, 13 data bytes and checksum make 33.
    ASSERT_GE(png.size(), 33u) << "missing or truncated";
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // Bytes 8 to 11 hold the chunk's length, so its type starts at 12.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndian32(png, 16), size);
    EXPECT_EQ(bigEndian32(png, 20), size);
    // Byte 24 is the bit depth; colour type 6 means truecolour with alpha.
    EXPECT_EQ(png[25], 6) << "colour type: RGBA";
}

// Each size reads its own program-icon-<size>.png.
INSTANTIATE_TEST_SUITE_P(HicolorSizes, PngIcon, testing::Values(16, 32, 48, 64, 128, 256));

} // namespace
