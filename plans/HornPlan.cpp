// The full-size geometry of the horn wall and its cut list.
#include "HornPlan.h"

#include <algorithm>
#include <cmath>

#include "NumberFormat.h"

namespace plans {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double StationSpacingMm = 50;

// The angle of the wall to the axis between two points [degrees].
double angleDeg(const PlanPoint& a, const PlanPoint& b) {
    // atan2 keeps the sign: a wall moving away from the axis toward the mouth gives a positive
    // angle.
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / Pi;
}

// The curve moved by `d` along its normals, away from the axis on the side of positive y.
std::vector<PlanPoint> offsetOutward(const std::vector<PlanPoint>& curve, double d) {
    std::vector<PlanPoint> moved;
    moved.reserve(curve.size());
    for (size_t i = 0; i < curve.size(); ++i) {
        // A central difference over the two neighbours gives the tangent; the first and the last
        // points use a one-sided difference with themselves.
        const PlanPoint& a = curve[i == 0 ? 0 : i - 1];
        const PlanPoint& b = curve[std::min(i + 1, curve.size() - 1)];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double n = std::hypot(dx, dy);
        // (-dy, dx)/n is the tangent turned by 90 degrees, which points to +y for a curve running
        // toward +x; where both neighbours coincide the point is just raised by `d`.
        moved.push_back(n > 0 ? PlanPoint{curve[i].x - d * dy / n, curve[i].y + d * dx / n}
                              : PlanPoint{curve[i].x, curve[i].y + d});
    }
    return moved;
}

} // namespace

bool SectionOfName(const std::string& name, Section& section) {
    if (name == "rect")
        section = Section::Rect;
    else if (name == "square")
        section = Section::Square;
    else if (name == "round")
        section = Section::Round;
    else
        return false;
    return true;
}

bool PaperOfName(const std::string& name, Paper& paper) {
    if (name == "a4")
        paper = Paper::A4;
    else if (name == "letter")
        paper = Paper::Letter;
    else
        return false;
    return true;
}

std::string NameOf(Section section) {
    switch (section) {
    case Section::Rect:
        return "rect";
    case Section::Square:
        return "square";
    case Section::Round:
        // Round and any value outside the three names fall through to "round".
        break;
    }
    return "round";
}

double WallDistanceMm(Section section, double areaM2, double widthMm) {
    // A negative area counts as 0, so the distance is never negative.
    const double areaMm2 = std::max(areaM2, 0.0) * 1e6;
    switch (section) {
    case Section::Rect:
        // Area over width is the full height, halved for the distance from the axis: 0.02 m² and
        // 200 mm give 20000 mm² / 200 / 2 = 50 mm. A width of 0 or less gives 0.
        return widthMm > 0 ? areaMm2 / widthMm / 2 : 0;
    case Section::Square:
        // Half the side of a square of that area.
        return std::sqrt(areaMm2) / 2;
    case Section::Round:
        break;
    }
    // The radius of a circle of that area, sqrt(A/π).
    return std::sqrt(areaMm2 / Pi);
}

HornPlan MakeHornPlan(const std::function<double(double)>& areaM2, double lengthM,
                      const PlanRequest& request) {
    HornPlan plan;
    plan.request = request;
    plan.lengthMm = lengthM * 1000;
    plan.wall.reserve(WallSteps + 1);
    // WallSteps + 1 points evenly spaced along the axis, both ends included, converted from metres
    // to mm.
    for (int i = 0; i <= WallSteps; ++i) {
        const double xM = lengthM * i / WallSteps;
        plan.wall.push_back(
            {xM * 1000, WallDistanceMm(request.section, areaM2(xM), request.widthMm)});
    }
    // The wall length is the sum of the chords between the points; it is the length of the bent
    // panels in the cut list.
    for (size_t i = 1; i < plan.wall.size(); ++i)
        plan.arcLengthMm +=
            std::hypot(plan.wall[i].x - plan.wall[i - 1].x, plan.wall[i].y - plan.wall[i - 1].y);
    for (const PlanPoint& p : plan.wall)
        plan.maxHalfHeightMm = std::max(plan.maxHalfHeightMm, p.y);
    const size_t n = plan.wall.size();
    plan.throatAngleDeg = angleDeg(plan.wall[0], plan.wall[1]);
    plan.mouthAngleDeg = angleDeg(plan.wall[n - 2], plan.wall[n - 1]);

    if (request.section == Section::Rect) {
        // Upper wall outward, then the lower wall (the mirror) back from the mouth.
        const std::vector<PlanPoint> upper = offsetOutward(plan.wall, request.boardMm);
        plan.sidePanel = upper;
        for (auto it = upper.rbegin(); it != upper.rend(); ++it)
            plan.sidePanel.push_back({it->x, -it->y});
    }
    return plan;
}

std::vector<PlanPoint> Stations(const HornPlan& plan) {
    std::vector<PlanPoint> stations;
    // With fewer than two wall points there is no segment to interpolate on.
    if (plan.wall.size() < 2)
        return stations;
    const auto yAt = [&](double x) {
        // x is turned into a fractional step count t; the index is held at the second-last point
        // so i + 1 stays valid at the mouth, and the height is interpolated linearly between the
        // two points.
        const double t = std::clamp(x / plan.lengthMm, 0.0, 1.0) * WallSteps;
        const size_t i = std::min(static_cast<size_t>(t), plan.wall.size() - 2);
        const double f = t - static_cast<double>(i);
        return plan.wall[i].y + f * (plan.wall[i + 1].y - plan.wall[i].y);
    };
    // Stations every 50 mm from the throat; the tolerance avoids a second station at the mouth
    // when the length is a multiple of 50, and the mouth is added after the loop: 120 mm gives 0,
    // 50, 100, 120.
    for (double x = 0; x < plan.lengthMm - 1e-9; x += StationSpacingMm)
        stations.push_back({x, yAt(x)});
    stations.push_back({plan.lengthMm, plan.wall.back().y});
    return stations;
}

std::vector<CutListRow> CutList(const HornPlan& plan) {
    const double board = plan.request.boardMm;
    std::vector<CutListRow> rows;
    switch (plan.request.section) {
    case Section::Rect:
        // The side panel spans the widest full height of the horn plus one board above and one
        // below.
        rows.push_back({"side panel", 2, plan.lengthMm, 2 * plan.maxHalfHeightMm + 2 * board, board,
                        "profile from horn.svg"});
        rows.push_back({"bent panel", 2, plan.arcLengthMm, plan.request.widthMm, board, ""});
        break;
    case Section::Square:
        rows.push_back({"tapered bent panel", 4, plan.arcLengthMm, 2 * plan.maxHalfHeightMm, board,
                        "taper from horn.svg"});
        break;
    case Section::Round:
        // One ring per station: outer size the station's diameter plus a board on each side, inner
        // size the diameter itself.
        for (const PlanPoint& s : Stations(plan))
            rows.push_back({"ring", 1, 2 * s.y + 2 * board, 2 * s.y, board,
                            "station " + engine::FormatPicture(s.x, "0") + " mm"});
        break;
    }
    return rows;
}

std::string CutListCsv(const std::vector<CutListRow>& rows) {
    // One line for each row under a fixed header; lengths are written with one decimal.
    std::string csv = "part,count,length_mm,width_mm,thickness_mm,note\n";
    for (const CutListRow& r : rows)
        csv += r.part + "," + std::to_string(r.count) + "," +
               engine::FormatPicture(r.lengthMm, "0.0") + "," +
               engine::FormatPicture(r.widthMm, "0.0") + "," +
               engine::FormatPicture(r.thicknessMm, "0.0") + "," + r.note + "\n";
    return csv;
}

} // namespace plans
