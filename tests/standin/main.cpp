/*
 * Points the run at a scratch folder and goes offscreen before the Qt application is created.
 */
#include "Offscreen.h"
#include "support/Scratch.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    tirvo::useScratchFolder(argv[0]);
    testing::InitGoogleMock(&argc, argv);
    tirvo::goOffscreen();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
