/*
 * Checks that a default form state starts with the EditRdc text "8".
 */
#include "FormState.h"
#include <gtest/gtest.h>
TEST(Smoke, Defaults) {
    model::FormState s;
    EXPECT_EQ(s.EditRdc, "8");
}
