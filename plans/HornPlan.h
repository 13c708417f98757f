// The horn wall of one real system drawn full size: the wall curve for a chosen cross-section,
// its arc length and angles, the side-panel outline and the cut list.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plans {

enum class Section { Rect, Square, Round };
enum class Paper { A4, Letter };

// The section, paper and sizes of a plan request by their command-line names ("rect",
// "square", "round"; "a4", "letter"); false for a name that is none of them.
bool SectionOfName(const std::string& name, Section& section);
bool PaperOfName(const std::string& name, Paper& paper);
std::string NameOf(Section section);

// A point of the drawing in millimetres: x along the axis from the throat, y the distance
// from the axis (positive to one side).
struct PlanPoint {
    double x = 0;
    double y = 0;
};

struct PlanRequest {
    Section section = Section::Rect;
    double widthMm = 0;  // the rectangular section's width W [mm]; > 0
    double boardMm = 18; // board thickness [mm]; ≥ 0
    Paper paper = Paper::A4;
};

// Axial steps of the wall curve: fine enough that the polyline lies within 0.01 mm of the
// profile for any horn the program accepts.
inline constexpr int WallSteps = 2000;

struct HornPlan {
    PlanRequest request;
    double lengthMm = 0;         // the horn's length L
    std::vector<PlanPoint> wall; // WallSteps + 1 points, throat to mouth, y ≥ 0
    double arcLengthMm = 0;      // length of the wall curve
    double throatAngleDeg = 0;   // the wall's angle to the axis at the throat
    double mouthAngleDeg = 0;    // and at the mouth
    double maxHalfHeightMm = 0;  // the largest y
    // The side panel (rectangular section): the wall curve, its mirror about the axis, each
    // moved outward by the board thickness, closed from the mouth back to the throat. Empty
    // for the other sections.
    std::vector<PlanPoint> sidePanel;
};

// y(x) of the wall for the section from the area A(x) of one real horn [m² at x in m]:
// rectangular A/W/2, square √A/2, round √(A/π).
double WallDistanceMm(Section section, double areaM2, double widthMm);

// The plan of a horn of length `lengthM` [m] whose real area at x [m] is `areaM2(x)`.
HornPlan MakeHornPlan(const std::function<double(double)>& areaM2, double lengthM,
                      const PlanRequest& request);

struct CutListRow {
    std::string part;
    int count = 0;
    double lengthMm = 0;
    double widthMm = 0;
    double thicknessMm = 0;
    std::string note;
};

// Rectangular: 2 side panels (horn length × (largest wall-to-wall height + 2 boards),
// "profile from horn.svg") and 2 bent panels (arc length × W); square: 4 tapered bent panels
// (arc length × largest side, "taper from horn.svg"); round: one ring per 50 mm station
// (outer diameter, inner diameter).
std::vector<CutListRow> CutList(const HornPlan& plan);

// The cut list as CSV: header "part,count,length_mm,width_mm,thickness_mm,note", numbers in
// millimetres with one decimal and "." whatever the locale, LF line ends.
std::string CutListCsv(const std::vector<CutListRow>& rows);

// Station marks every 50 mm from the throat (and the mouth): x and the wall's y there.
std::vector<PlanPoint> Stations(const HornPlan& plan);

} // namespace plans
