// The range of --sweep, read as scanf read "%lf:%lf:%d" in the "C" locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "SweepRange.h"

namespace {

struct RangeCase {
    const char* range;
    std::vector<double> values; // empty: refused
};

TEST(SweepRange, ReadsTheNumbersAsScanfDid) {
    const RangeCase cases[] = {
        {"1:2:3", {1, 1.5, 2}},
        {" 1:\t2:\n2", {1, 2}}, // white space before each number
        {"+1:-1:+2", {1, -1}},
        {"1e:2:2", {1, 2}}, // "1e" is taken whole and reads as 1
        {"1.5E+:2:2", {1.5, 2}},
        {"0x1p3:0X10:2", {8, 16}}, // hexadecimal numbers
        {"0x.:1:2", {0, 1}},       // "0x." reads as 0
        {"1e-400:1:2", {0, 1}},    // below the range: 0
        {".5:5.:2", {0.5, 5}},
        {"1:2:4294967298", {1, 2}}, // the count is stored into an int: modulo 2^32
        {"1:2:1", {1}},
        {"log:1:100:3", {1, 10, 100}},
        {"1 :2:2", {}}, // no white space before a colon
        {"1:2:2 ", {}}, // nothing after the count
        {"1:2:2.5", {}},
        {"1,5:2:2", {}}, // "," is no decimal point
        {"0x:1:2", {}},  // "0x" alone is no number
        {"1.2.3:4:2", {}},
        {"1e5e:2:2", {}},
        {"inf:1:2", {}},
        {"nan:1:2", {}},
        {"infinity:1:2", {}},
        {"1e400:1:2", {}},
        {"1:2", {}},
        {"1:2:", {}},
        {"1:2:0", {}},
        {"1:2:-1", {}},
        {"1:2:9223372036854775808", {}}, // beyond a long: LONG_MAX, which an int stores as -1
        {"log:0:1:3", {}},
        {"log:-1:1:3", {}},
    };
    for (const RangeCase& c : cases) {
        std::vector<double> values;
        std::string error;
        const bool read = cli::ParseSweepRange(c.range, values, error);
        EXPECT_EQ(read, !c.values.empty()) << c.range;
        EXPECT_EQ(values, c.values) << c.range;
        EXPECT_EQ(error.empty(), read) << c.range;
    }
    std::vector<double> values;
    std::string error;
    ASSERT_TRUE(cli::ParseSweepRange("0:999:1000", values, error));
    EXPECT_EQ(values.size(), 1000u);
    EXPECT_EQ(values[1], 1);
    EXPECT_FALSE(cli::ParseSweepRange("0:999:1001", values, error));
}

// The old reading through sscanf followed LC_NUMERIC: a German locale read "0.5" as 0.
TEST(SweepRange, GermanNumberLocaleChangesNothing) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    const bool commaPoint = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    std::vector<double> point, comma;
    std::string error;
    const bool pointRead = cli::ParseSweepRange("0.5:1.5:3", point, error);
    const bool commaRead = cli::ParseSweepRange("0,5:1,5:3", comma, error);
    std::setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_TRUE(commaPoint) << "de_DE.UTF-8 should write numbers with a decimal comma";
    EXPECT_TRUE(pointRead);
    EXPECT_EQ(point, (std::vector<double>{0.5, 1, 1.5}));
    EXPECT_FALSE(commaRead);
}

} // namespace
