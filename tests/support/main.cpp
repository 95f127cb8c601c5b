/*
 * Sets up the process and runs the tests; the scratch folder comes first, so that later temporary
 * files land in it.
 */
#include "drive/Headless.h"
#include "support/Scratch.h"
#include "support/Warnings.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tirvo::useScratchFolder(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    tirvo::goHeadless();
    const QGuiApplication application(argc, argv);
    tirvo::failTestsOnWarnings();
    return RUN_ALL_TESTS();
}
