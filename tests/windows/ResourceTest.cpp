/*
 * Checks, from inside the running test executable, the Win32 resources linked into it: the
 * application manifest, the icon group with its images, and the version block. resourceBytes
 * copies one resource of the executable into a string, empty when it is absent. readLittleEndian
 * pulls fixed-size integers out of those bytes. The version tests instead read the executable's
 * own file through the version API, with ownPath giving its name. No test depends on another or on
 * their order.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string resourceBytes(const wchar_t *name, const wchar_t *type)
{
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    const auto *data = static_cast<const char *>(LockResource(loaded));
    // The string is built with SizeofResource's byte count, not up to a null, so embedded zero
    // bytes in binary resources are kept.
    return data ? std::string(data, SizeofResource(nullptr, found)) : std::string();
}

template<typename T> T readLittleEndian(const std::string &bytes, size_t offset)
{
    T value {};
    // Precondition: offset + sizeof(T) must not pass bytes.size(), which is why the callers assert
    // on the size before reading.
    std::memcpy(&value, bytes.data() + offset, sizeof value); // x86-64 is little-endian
    return value;
}

std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the number of characters it wrote without the terminator, so the
    // resize drops the unused tail of the buffer.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

TEST(WindowsResources, ManifestRunsAsInvokerWithPerMonitorDpiAwareness)
{
    // ID 1 of type 24 (RT_MANIFEST) is the manifest the loader applies to an executable. The
    // checks below are plain substring searches on its raw bytes, so the attributes must be
    // written exactly as quoted here.
    const std::string manifest = resourceBytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_FALSE(manifest.empty()) << "no application manifest";
    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(manifest.find(R"(uiAccess="false")"), std::string::npos);
    EXPECT_EQ(manifest.find("requireAdministrator"), std::string::npos);
    EXPECT_EQ(manifest.find("highestAvailable"), std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2<"), std::string::npos);
}

// The icon group as Explorer reads it: nine images, each an RT_ICON whose bitmap header agrees.
TEST(WindowsResources, IconGroupHoldsThreeSizesAtThreeDepths)
{
    const std::string group = resourceBytes(L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_GE(group.size(), 6u) << "no icon group IDI_ICON1";
    EXPECT_EQ(readLittleEndian<uint16_t>(group, 2), 1); // icon, not cursor
    const uint16_t count = readLittleEndian<uint16_t>(group, 4);
    // A 6-byte header, then 14 bytes per entry: nine entries make 132 bytes. The exact size
    // rejects both trailing bytes and a count that disagrees with the entries.
    ASSERT_EQ(group.size(), 6u + 14u * count);

    std::set<std::pair<int, int>> found;
    for (uint16_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 14 * i;
        const int size = static_cast<uint8_t>(group[entry]);
        // In each entry the bit depth is at offset 6 and the RT_ICON id at 12. For example, entry
        // i = 2 starts at 34, so its depth is at 40 and its id at 46.
        const int bits = readLittleEndian<uint16_t>(group, entry + 6);
        const uint16_t id = readLittleEndian<uint16_t>(group, entry + 12);
        const std::string image
            = resourceBytes(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        ASSERT_GE(image.size(), 40u) << "icon image " << id;
        // Each image must begin with a 40-byte bitmap header. The width at offset 4 is compared,
        // not the height at 8, and the bit count is at 14.
        EXPECT_EQ(readLittleEndian<int32_t>(image, 4), size) << "icon image " << id;
        EXPECT_EQ(readLittleEndian<uint16_t>(image, 14), bits) << "icon image " << id;
        found.insert({size, bits});
    }
    // Being a set, the order of the entries does not matter, and a repeated size and depth pair
    // counts once.
    const std::set<std::pair<int, int>> expected {{16, 4},  {16, 8}, {16, 32}, {32, 4}, {32, 8},
                                                  {32, 32}, {48, 4}, {48, 8},  {48, 32}};
    EXPECT_EQ(found, expected);
}

TEST(WindowsResources, VersionResourceMatchesTheProjectVersion)
{
    const std::wstring path = ownPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    void *value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
    // The major version goes in the high 16 bits and the minor in the low, so version 2.5 must
    // read as 0x00020005.
    EXPECT_EQ(fixed->dwFileVersionMS, DWORD(OMTMU_VERSION_MAJOR << 16 | OMTMU_VERSION_MINOR));
    EXPECT_EQ(fixed->dwProductVersionMS, DWORD(OMTMU_VERSION_MAJOR << 16 | OMTMU_VERSION_MINOR));

    // The string is looked up only in the 040904B0 block; strings stored under any other block key
    // make this query fail.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", &value,
                               &length));
    const auto *productVersion = static_cast<const wchar_t *>(value);
    const std::wstring expected
        = std::to_wstring(OMTMU_VERSION_MAJOR) + L"." + std::to_wstring(OMTMU_VERSION_MINOR);
    EXPECT_EQ(std::wstring(productVersion), expected);
}

// What Explorer's Details tab shows beside the version.
TEST(WindowsResources, VersionResourceNamesThePublisherAndCopyright)
{
    const std::wstring path = ownPath();
    DWORD ignored = 0;
    // A size of 0 means there is no version resource, and it leaves the vector empty for the
    // assertion below.
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty()) << "no version resource";
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));

    // A missing string gives an empty result, so the expectations below fail with a readable
    // mismatch instead of dereferencing null.
    const auto text = [&info](const wchar_t *name) {
        void *value = nullptr;
        UINT length = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(info.data(), query.c_str(), &value, &length))
            return std::wstring();
        return std::wstring(static_cast<const wchar_t *>(value));
    };
    EXPECT_EQ(text(L"CompanyName"), L"Ambrel");
    const std::wstring copyright = text(L"LegalCopyright");
    EXPECT_TRUE(copyright.starts_with(L"Copyright (C) ") && copyright.ends_with(L" Ambrel"))
        << "LegalCopyright is \"" << std::string(copyright.begin(), copyright.end()) << '"';
}

} // namespace
