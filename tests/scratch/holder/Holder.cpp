#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace tirvo {
namespace {

/// Made as a fixture makes its folder; says where, and holds it until its input ends.
TEST(Holder, KeepsAFolderUntilItsInputEnds)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::cout << "holding " << folder.path().toStdString() << std::endl;
    std::string line;
    std::getline(std::cin, line);
}

} // namespace
} // namespace tirvo
