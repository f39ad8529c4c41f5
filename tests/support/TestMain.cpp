/*
 * Prepares GoogleMock and the log check, then runs the tests.
 */
#include "support/LogCapture.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    InstallLogCheck();
    return RUN_ALL_TESTS();
}
