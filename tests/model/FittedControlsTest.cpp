/*
 * Checks that FittedControls turns a driver fit into (control name, text) pairs in data-sheet
 * order, and that driver 2's names carry a "2" suffix.
 */
#include "FittedControls.h"

#include <gtest/gtest.h>

TEST(FittedControls, NameTheControlsOfDriverOneOrTwoInTheOrderOfTheDataSheet) {
    measure::DriverFitResult r;
    r.Re = 5.98765;
    r.fs = 38.2049;
    r.Qes = 0.341249;
    r.Qms = 6.5;
    r.Z1k = 9.61;
    r.Z10k = 33.333333;
    r.Sd = 855.25;
    const auto one = model::FittedControls(r, 1);
    // Most values are cut to four significant digits with trailing zeros dropped (38.2049 →
    // "38.2"), while Sd keeps "855.25".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"EditRdc", "5.988"}, {"Editfs", "38.2"},  {"EditQes", "0.3412"}, {"EditQms", "6.5"},
        {"EditSd", "855.25"}, {"EditZ1k", "9.61"}, {"EditZ10k", "33.33"}};
    EXPECT_EQ(one, expected);
    // With Vas set, driver 2's list has eight entries, and the Vas entry sits at index 4 with
    // 12345.6 shown as "12346".
    r.Vas = 12345.6;
    const auto two = model::FittedControls(r, 2);
    ASSERT_EQ(two.size(), 8u);
    EXPECT_EQ(two[0].first, "EditRdc2");
    EXPECT_EQ(two[4], (std::pair<std::string, std::string>{"EditVas2", "12346"}));
    EXPECT_EQ(two[7].first, "EditZ10k2");
}
