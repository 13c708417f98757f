// The full-size horn wall against the profile formula and the contour list, its arc length,
// angles and side panel, and the cut list.
#include "HornPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Contour.h"
#include "CrossoverElements.h"
#include "FormState.h"
#include "NumberFormat.h"
#include "SimulationInputBuilder.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The start-up form with a profile and a placement, read as a run reads it.
engine::SimulationInput formInput(engine::HornProfile profile, int placement = 0) {
    model::FormState s;
    s.CBKontur = profile;
    s.CBPosi = static_cast<engine::Placement>(placement);
    const model::CrossoverElements elements = model::NormaliseCrossover(s);
    return model::BuildSimulationInput(s, elements);
}

// A column of the contour list: x [m] and A [cm²] of each line.
std::vector<std::pair<double, double>> listAreas(const engine::Contour& c) {
    std::vector<std::pair<double, double>> rows;
    for (const std::string& line : c.listLines) {
        std::istringstream fields(line);
        double x = 0, A = 0;
        fields >> x >> A;
        rows.emplace_back(x, A);
    }
    return rows;
}

plans::PlanRequest request(plans::Section section, double width = 400) {
    plans::PlanRequest r;
    r.section = section;
    r.widthMm = width;
    return r;
}

} // namespace

TEST(HornPlan, WallFollowsTheContourListForEveryProfileAndSection) {
    using engine::HornProfile;
    for (HornProfile profile :
         {HornProfile::Parabolic, HornProfile::Conical, HornProfile::Exponential,
          HornProfile::Hyperbolic, HornProfile::OctoHyperbolic, HornProfile::Geometric,
          HornProfile::Tractrix}) {
        for (int placement : {0, 2}) { // a mirror factor divides the modelled area
            const engine::SimulationInput in = formInput(profile, placement);
            const engine::Contour contour = engine::BuildContour(in);
            for (plans::Section section :
                 {plans::Section::Rect, plans::Section::Square, plans::Section::Round}) {
                const plans::HornPlan plan =
                    plans::MakeHornPlan(engine::RealHornArea(in), in.L, request(section));
                ASSERT_EQ(plan.wall.size(), plans::WallSteps + 1u);
                EXPECT_DOUBLE_EQ(plan.lengthMm, in.L * 1000);
                // Each list line lies on a wall point (the list's x are multiples of L/50).
                for (const auto& [x, A] : listAreas(contour)) {
                    const size_t i = static_cast<size_t>(std::lround(x / in.L * plans::WallSteps));
                    const double expected = plans::WallDistanceMm(section, A * 1e-4, 400);
                    // The list rounds A to 0.01 cm² and x to 1 mm: well inside 0.5 mm.
                    EXPECT_NEAR(plan.wall[i].y, expected, 0.5)
                        << static_cast<int>(profile) << " " << plans::NameOf(section) << " x=" << x;
                }
            }
        }
    }
}

TEST(HornPlan, SectionsTurnAreaIntoTheDistanceFromTheAxis) {
    // 0.04 m² = 40000 mm²: a 400 mm wide rectangle 100 mm high, a 200 mm square, a circle.
    EXPECT_DOUBLE_EQ(plans::WallDistanceMm(plans::Section::Rect, 0.04, 400), 50);
    EXPECT_DOUBLE_EQ(plans::WallDistanceMm(plans::Section::Square, 0.04, 0), 100);
    EXPECT_NEAR(plans::WallDistanceMm(plans::Section::Round, 0.04, 0), std::sqrt(40000 / Pi), 1e-9);
}

TEST(HornPlan, ConeHasItsExactArcLengthAnglesAndPanel) {
    // A round cone from r = 50 mm to r = 150 mm over 1 m: the wall is straight.
    const auto area = [](double x) { return Pi * std::pow(0.05 + 0.1 * x, 2); };
    plans::PlanRequest r = request(plans::Section::Round);
    const plans::HornPlan cone = plans::MakeHornPlan(area, 1.0, r);
    EXPECT_NEAR(cone.arcLengthMm, std::hypot(1000.0, 100.0), 1e-6);
    const double angle = std::atan(0.1) * 180 / Pi;
    EXPECT_NEAR(cone.throatAngleDeg, angle, 1e-6);
    EXPECT_NEAR(cone.mouthAngleDeg, angle, 1e-6);
    EXPECT_NEAR(cone.maxHalfHeightMm, 150, 1e-9);
    EXPECT_TRUE(cone.sidePanel.empty());

    // An exponential wall against the integral of √(1 + y′²) by Simpson's rule.
    const auto expo = [](double x) { return 0.02 * 0.02 * std::exp(3 * x) * 400 / 400; };
    r.section = plans::Section::Rect;
    const plans::HornPlan plan = plans::MakeHornPlan(expo, 1.2, r);
    const auto dy = [](double xMm) { // y = A/W/2 in mm, A in mm²
        return 1e6 * 0.0004 * 3 * std::exp(3 * xMm / 1000) / 1000 / 400 / 2;
    };
    const int n = 20000;
    double integral = 0;
    for (int i = 0; i <= n; ++i) {
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        integral += w * std::sqrt(1 + std::pow(dy(1200.0 * i / n), 2));
    }
    integral *= 1200.0 / n / 3;
    EXPECT_NEAR(plan.arcLengthMm, integral, 1.0);

    // The side panel: the wall and its mirror, each a board thickness outward, closed.
    ASSERT_EQ(plan.sidePanel.size(), 2 * plan.wall.size());
    EXPECT_NEAR(plan.sidePanel.front().y, plan.wall.front().y + 18, 0.01);
    EXPECT_NEAR(plan.sidePanel.back().y, -plan.sidePanel.front().y, 1e-12);
    EXPECT_NEAR(plan.sidePanel.back().x, plan.sidePanel.front().x, 1e-12);
}

TEST(HornPlan, CutListPerSection) {
    const auto cone = [](double x) { return Pi * std::pow(0.05 + 0.1 * x, 2); };
    plans::PlanRequest r = request(plans::Section::Rect, 300);
    r.boardMm = 19;
    const plans::HornPlan rect = plans::MakeHornPlan(cone, 0.12, r);
    const std::string csv = plans::CutListCsv(plans::CutList(rect));
    std::istringstream lines(csv);
    std::string header, side, bent, rest;
    std::getline(lines, header);
    std::getline(lines, side);
    std::getline(lines, bent);
    EXPECT_EQ(header, "part,count,length_mm,width_mm,thickness_mm,note");
    const double height = 2 * plans::WallDistanceMm(plans::Section::Rect, cone(0.12), 300) + 38;
    EXPECT_EQ(side, "side panel,2,120.0," + engine::FormatPicture(height, "0.0") +
                        ",19.0,profile from horn.svg");
    EXPECT_EQ(bent.substr(0, 13), "bent panel,2,");
    EXPECT_NE(bent.find(",300.0,19.0,"), std::string::npos);
    EXPECT_FALSE(std::getline(lines, rest));

    r.section = plans::Section::Square;
    const auto square = plans::CutList(plans::MakeHornPlan(cone, 0.12, r));
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].count, 4);
    EXPECT_EQ(square[0].note, "taper from horn.svg");

    // Round: a ring at every 50 mm station and at the mouth, outer = inner + two boards.
    r.section = plans::Section::Round;
    const auto rings = plans::CutList(plans::MakeHornPlan(cone, 0.12, r));
    ASSERT_EQ(rings.size(), 4u); // 0, 50, 100 and 120 mm
    EXPECT_NEAR(rings[0].widthMm, 100, 1e-9);
    EXPECT_NEAR(rings[3].widthMm, 2 * (50 + 12), 1e-6);
    EXPECT_NEAR(rings[3].lengthMm - rings[3].widthMm, 38, 1e-9);
    EXPECT_EQ(plans::CutListCsv(rings).find(','), 4u); // "part," – numbers use "." only
}
