/*
 * Runs the tests without a display; the platform must be named before QApplication is built, which
 * loads it.
 */
#include "tests/support/clean_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application{argc, argv};
    testing::UnitTest::GetInstance()->listeners().Append(new velbor::CleanStart);
    return RUN_ALL_TESTS();
}
