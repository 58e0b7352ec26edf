#include "engine/base/MappedFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace engine {

// A loader reads its file through this: the bytes are the file's, a byte of every value and
// a size that ends inside a page included; a missing file, an empty one and a folder give
// no bytes.
TEST(MappedFile, GivesTheFilesBytesAndNoneForWhatIsNoReadableFile) {
    const testing_support::TempFolder folder("mappedfile");
    std::string content;
    for (int i = 0; i < 3 * 4096 + 17; ++i) content.push_back(static_cast<char>(i * 7 % 256));
    std::ofstream(folder / "table", std::ios::binary) << content;
    std::ofstream(folder / "empty", std::ios::binary).flush();

    const MappedFile file(folder / "table");
    EXPECT_EQ(file.bytes(), content);
    EXPECT_TRUE(MappedFile(folder / "empty").bytes().empty());
    EXPECT_TRUE(MappedFile(folder / "missing").bytes().empty());
    EXPECT_TRUE(MappedFile(folder.path()).bytes().empty());
}

}  // namespace engine
