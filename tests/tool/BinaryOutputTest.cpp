// The tool's standard output carries its bytes unchanged, also on Windows, where a program's
// standard output starts in text mode.
#include "BinaryOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Runs `print` with the standard output sent to `path`, in the mode a program starts with.
template<typename Print> void withOutputTo(const std::string &path, Print print)
{
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    dup2(fileno(file), fileno(stdout));
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_TEXT);
#endif
    print();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::fclose(file);
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_TEXT);
#endif
}

std::string bytesOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BinaryOutput, StandardOutputKeepsEveryByte)
{
    const std::string path = testing::TempDir() + "binary-output.txt";
    const std::string bytes = "Label\tKey\r\nCQ\tKeyboard F1\r\n{\n  \"macros\": []\n}\n\x1a\xe9";
    withOutputTo(path, [&] {
        OstrelMacroTextMessageUtility::Tool::useBinaryOutput();
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    });
    EXPECT_EQ(bytesOf(path), bytes);
    std::remove(path.c_str());
}

} // namespace
