// One simulation run: derivations, report, frequency range, sweep, tables.
#include "Simulation.h"

#include <cmath>
#include <memory>

#include "CrossoverNetwork.h"
#include "DenseSystem.h"
#include "ElementImpedances.h"
#include "GroupDelay.h"
#include "ModelConstants.h"
#include "NetworkAssembly.h"
#include "NumberFormat.h"
#include "Responses.h"
#include "SparseSystem.h"

namespace engine {

namespace {

// The sweep stores at most this many points, row indices 0 to 168, however many FrequencyPoints
// asks for.
constexpr int PointCap = 169;

const char* const ContourHeader = "x [m]\tA [cm\xB2]\tH [cm]\tr [cm]\r\n";
// Two header lines, names then units, for eleven tab-separated columns; Zreal and Zimag have empty
// unit cells. Each line ends in "\r\n" like the rows the sweep appends.
const char* const DataHeader = "f\tSPL\tZel\tx1\tSPLmax\tPmax\tZreal\tZimag\tx2\tPmax2\tPhi_a\r\n"
                               "[Hz]\t[dB]\t[Ohm]\t[mm]\t[dB]\t[W]\t\t\t[mm]\t[W]\t[\xB0]\r\n";

// Returns the message for the first value in the list below that fails, or "" when all pass. A
// positiveOnly value must be above 0; the others may be negative but not 0. For example, Qms = −3
// passes, while Qms = 0 gives "... Qms of driver 1 must not be 0."
std::string driverRefusal(const DriverInput& d, const char* which) {
    struct Check {
        double value;
        bool positiveOnly;
        const char* name;
    };
    const Check checks[] = {
        {static_cast<double>(d.Stk), true, "the number of drivers"},
        {d.Rdc, true, "the voice coil DC-resistance Rdc"},
        {d.fs, true, "the free air resonance fs"},
        {d.Qes, true, "the electrical Q-factor Qes"},
        {d.Qms, false, "the mechanical Q-factor Qms"},
        {d.Vas, true, "the equivalent volume Vas"},
        {d.Sd, true, "the cone area Sd"},
        {d.Xmax, false, "the linear excursion Xmax"},
        {d.Pmax, true, "the power handling Pmax"},
    };
    for (const Check& c : checks) {
        // A NaN or infinite value fails here too, since it is not finite.
        if (!std::isfinite(c.value) || c.value == 0 || (c.positiveOnly && c.value < 0))
            return std::string("Simulation not started: ") + c.name + " of " + which +
                   (c.positiveOnly ? " must be above 0." : " must not be 0.");
    }
    return "";
}

// Frequency limit of the slot: fmax lowered by every limit of the openings and lengths, and
// what set the lowest of them.
struct UpperLimit {
    // The lowest limit found so far, in Hz.
    double f;
    UpperLimitCause cause;
};

// Starts from fmax with the cause SimulationRange and lets each opening or length that applies
// lower it. Only a strictly lower value replaces the limit, so on a tie the earlier cause is kept.
// For example, with L = 2 and LVK = 0.5 the horn length gives 5·c and the front chamber 20·c, so
// the horn length sets the limit if it is below fmax.
UpperLimit effectiveMaximum(const SimulationInput& in, const Enclosure& en, double fmax) {
    const double c = SoundSpeed;
    UpperLimit limit{fmax, UpperLimitCause::SimulationRange};
    auto lower = [&](double value, UpperLimitCause cause) {
        if (value < limit.f)
            limit = {value, cause};
    };
    // The mouth counts only when it is open; its limit uses the radius √(AM/π) of a circle with
    // the mouth's area.
    if (!in.mouthClosed)
        lower(25 * c / (2 * ModelPi * std::sqrt(in.AM / ModelPi)), UpperLimitCause::HornMouth);
    if (in.CBET)
        lower(25 * c / (2 * ModelPi * en.rET), UpperLimitCause::ExtraTunnelOpening);
    lower(10 * c / in.L, UpperLimitCause::HornLength);
    if (in.hornType == HornType::FrontLoaded && en.LBR > 0)
        lower(10 * c / en.LBR, UpperLimitCause::PortLength);
    // This one uses a factor of 0.2 where the other lengths use 10, so a short extra tunnel can
    // still set the limit.
    if (in.CBET && en.LET > 0)
        lower(0.2 * c / en.LET, UpperLimitCause::ExtraTunnelLength);
    // The chamber lengths are skipped only when they are exactly 0.
    if (en.LVK != 0)
        lower(10 * c / en.LVK, UpperLimitCause::FrontChamberLength);
    if (en.LRK != 0)
        lower(10 * c / en.LRK, UpperLimitCause::RearChamberLength);
    return limit;
}

// The inputs that set a limit, as the messages name them.
const char* limitInputs(UpperLimitCause cause) {
    // SimulationRange leaves the switch and gets the text of the final return, as does any value
    // outside the listed causes.
    switch (cause) {
    case UpperLimitCause::SimulationRange:
        break;
    case UpperLimitCause::HornMouth:
        return "the size of the horn mouth (EditH, EditB)";
    case UpperLimitCause::ExtraTunnelOpening:
        return "the area of the extra tunnel (EditAET)";
    case UpperLimitCause::HornLength:
        return "the horn length (Editl1)";
    case UpperLimitCause::PortLength:
        return "the length of the bass-reflex port, which follows from its tuning (Editfbr) and "
               "its area (EditAbr)";
    case UpperLimitCause::ExtraTunnelLength:
        return "the length of the extra tunnel (EditLET)";
    case UpperLimitCause::FrontChamberLength:
        return "the length of the front chamber (EditLvk)";
    case UpperLimitCause::RearChamberLength:
        return "the length of the rear chamber (EditLrk)";
    }
    return "the simulation range";
}

// Why a run stopped after its first point: the range starts above the slot's limit.
std::string tooFewPointsReason(const SimulationResult& result) {
    // The limit is formatted once and used twice in the message, so both mentions read the same.
    const std::string limit = FormatPicture(result.FmaxEff, "0.##") + " Hz";
    return "The simulation range starts at " + FormatGeneral(result.fmin) +
           " Hz, above the upper limit of " + limit + " set by " + limitInputs(result.FmaxCause) +
           ". Change it, or start the simulation range below " + limit +
           " (Axes page, Simulation Frequency range).";
}

// Replaces a value that is not a finite number by 0; true when it did.
bool sanitize(double& v) {
    // NaN and ±infinity become 0; a finite value is left as it is.
    if (std::isfinite(v))
        return false;
    v = 0;
    return true;
}

// A point the network could not be solved at: every value but the frequency is 0 (Pmax2
// only where driver 2 takes part; otherwise the row keeps what it held).
void clearPoint(ResultRows& r, int i, bool driver2Present) {
    // The frequency row f is not cleared, so a failed point still shows where it lies.
    for (auto* row : {&r.SPL, &r.Zel, &r.x1, &r.x2, &r.SPLmax, &r.Pmax, &r.Zreal, &r.Zimag,
                      &r.Phi_a, &r.ZelPhase})
        (*row)[i] = 0;
    if (driver2Present)
        r.Pmax2[i] = 0;
}

// Pmax2 is checked at every point, unlike in clearPoint. A point counts once however many of its
// values were replaced.
bool sanitizePoint(ResultRows& r, int i) {
    bool any = false;
    for (auto* row : {&r.SPL, &r.Zel, &r.x1, &r.x2, &r.SPLmax, &r.Pmax, &r.Pmax2, &r.Zreal,
                      &r.Zimag, &r.Phi_a, &r.ZelPhase})
        any |= sanitize((*row)[i]);
    return any;
}

// The progress callback is optional; without one, progress is not reported.
void reportProgress(const SimulationOptions& options, int value) {
    if (options.progress)
        options.progress(value);
}

// The stages before the sweep: drivers, contour and enclosure with their notices and the
// parameter report. Returns the reason the run cannot go on, or "".
std::string prepareRun(const SimulationInput& in, SimulationResult& result) {
    // The order matters: the enclosure is derived from the drivers and the contour. A contour that
    // fails the check below ends the run before the enclosure is derived.
    result.drivers = DeriveDriverParameters(in);
    result.contour = BuildContour(in);
    // Extreme dimensions can overflow the profile formulas (a vanishing throat, a length near
    // the double range): every area is a divisor of the network, so each must be a number > 0.
    bool contourUsable = std::isfinite(result.contour.VHorn);
    for (double area : result.contour.ContourArea)
        contourUsable = contourUsable && std::isfinite(area) && area > 0;
    if (!contourUsable)
        return "Simulation not started: the horn contour cannot be computed for this throat, "
               "mouth and length.";
    // The rTraktrix line goes into memo2 before the enclosure's report lines.
    if (in.profile == HornProfile::Tractrix)
        result.memo2.push_back(FormatReport(result.contour.rTraktrix, "rTraktrix = 0.### m"));
    if (result.contour.mouthUnreachable) {
        result.correctedEditH = result.contour.correctedEditH;
        result.notices.push_back(
            {"", "The tractrix contour cannot reach the mouth area within the horn length.\n"
                 "The mouth height is set to " +
                     result.correctedEditH + " cm; a longer horn reaches a larger mouth."});
    }
    result.enclosure = DeriveEnclosure(in, result.drivers, result.contour);
    const Enclosure& en = result.enclosure;
    if (en.LBRNegative)
        result.notices.push_back(
            {"Notice", "LBR would be negative! The port cannot be tuned that high: lower the "
                       "bassreflex frequency or the volume of the rear chamber, or enlarge the "
                       "area of the port."});
    if (en.LATNegative)
        result.notices.push_back(
            {"Notice", "LAT would be negative! The absorber tunnel cannot be tuned that high: "
                       "lower the resonance frequency or the volume of the absorber chamber, or "
                       "enlarge the area of its tunnel."});

    // memo1 is replaced by the driver lines, while memo2 is appended to, after what the contour
    // stage already put there.
    result.memo1 = DriverReportLines(in, result.drivers);
    for (const std::string& line : en.reportLines)
        result.memo2.push_back(line);
    for (const std::string& line : EnclosureReportLines(in, result.contour, en))
        result.memo2.push_back(line);
    return "";
}

// The frequency range and the slot's upper limit, and what set the limit. Returns the reason
// the run cannot go on, or "".
std::string setFrequencyRange(const SimulationInput& in, SimulationResult& result) {
    // A manual range whose minimum is not below its maximum, or is NaN, falls back to the
    // automatic 10 to 20000 Hz and is flagged. For example, 500 to 200 Hz runs from 10 to 20000
    // Hz.
    result.rangeForcedAutomatic = !in.autoFrequencyRange && !(in.rangeMin < in.rangeMax);
    const bool automatic = in.autoFrequencyRange || result.rangeForcedAutomatic;
    result.fmin = automatic ? 10 : in.rangeMin;
    result.fmax = automatic ? 20000 : in.rangeMax;
    // RefusalReason has already ensured FrequencyPoints ≥ 2, so NF ≥ 1 and the exponent (NF+1)/NF
    // is finite. With 10 to 20000 Hz and NF = 100, the checked point is 10·2000^1.01 Hz.
    const int NF = in.FrequencyPoints - 1;
    const UpperLimit limit = effectiveMaximum(in, result.enclosure, result.fmax);
    result.FmaxEff = limit.f;
    result.FmaxCause = limit.cause;
    // The point after fmax is still computed: its frequency must be a number too.
    if (!std::isfinite(std::pow(result.fmax / result.fmin, (NF + 1.0) / NF) * result.fmin))
        return "Simulation not started: the simulation frequency range is too wide; enter a "
               "narrower range or let it be chosen automatically.";
    return "";
}

// The solver a run asked for, behind one call.
class NetworkSolver {
public:
    // Reference uses the dense system and any other kind the sparse one; exactly one of the two
    // pointers is set.
    explicit NetworkSolver(SolverKind kind) {
        if (kind == SolverKind::Reference)
            m_dense = std::make_unique<DenseSystem>();
        else
            m_sparse = std::make_unique<SparseSystem>();
    }

    // Stamps the network of one point and solves it; false when it is singular.
    bool solve(const NetworkElements& elements, std::array<Complex, loop::Count>& x) {
        // Each point clears the system and stamps it anew, so nothing carries over from the
        // previous frequency.
        if (m_dense) {
            m_dense->clear();
            StampNetwork(elements, *m_dense);
            return m_dense->solve(x);
        }
        m_sparse->clear();
        StampNetwork(elements, *m_sparse);
        return m_sparse->solve(x);
    }

private:
    std::unique_ptr<DenseSystem> m_dense;
    std::unique_ptr<SparseSystem> m_sparse;
};

// Points whose network was singular, and solved points where at least one value had to be replaced
// by 0.
struct SweepCounts {
    int singularPoints = 0;
    int invalidPoints = 0;
};

// The sweep: one network solve per frequency point, from fmin up to the first point above
// FmaxEff or the point cap, each point's rows and table line.
SweepCounts sweep(const SimulationInput& in, const SimulationOptions& options,
                  SimulationResult& result) {
    SweepCounts counts;
    NetworkElements elements;
    std::array<Complex, loop::Count> x{};
    NetworkSolver solver(options.solver);
    const int NF = in.FrequencyPoints - 1;
    // Each point's frequency is derived from the ratio fmax/fmin and fmin, so no rounding error
    // builds up from point to point.
    const double ratio = result.fmax / result.fmin;
    // The classic model radiates the mouth with the area of its last segment, the physical
    // one with the area at the mouth.
    const double mouthArea99 =
        result.contour.ContourArea[in.model == PhysicsModel::Physical ? 100 : 99];
    const bool driver2Present = HasDriver2(in.driver2Mode);
    // i lives outside the loop because the count of stored points is i + 1 after the break.
    int i = 0;
    for (;; ++i) {
        // Integer division keeps progress between 10 and 90. For example, with 100 points (NF =
        // 99), i = 50 gives 10 + 4000/100 = 50.
        reportProgress(options, 10 + 80 * i / (NF + 1));
        // Logarithmic spacing: f = fmin·(fmax/fmin)^(i/NF). With fmin = 10, fmax = 1000 and NF = 2
        // the points are 10, 100 and 1000 Hz.
        const double f = std::pow(ratio, static_cast<double>(i) / NF) * result.fmin;
        result.rows.f[i] = f;
        const double omega = 2 * ModelPi * f;
        ComputeElectricalElements(in, result.drivers, f, omega, elements);
        ComputeAcousticElements(in, result.drivers, result.contour, result.enclosure, omega,
                                elements, options.series);
        const bool solved = solver.solve(elements, x);
        if (!solved)
            ++counts.singularPoints;
        // A singular point gets no responses; its values are cleared instead.
        if (solved) {
            ComputeResponses(in, result.drivers, result.enclosure, mouthArea99, omega, x, i,
                             result.rows);
            if (sanitizePoint(result.rows, i))
                ++counts.invalidPoints;
        } else {
            clearPoint(result.rows, i, driver2Present);
        }
        // The table gets a line for every stored point, cleared ones included.
        if (options.buildTables) {
            result.dataTable += DataTableLine(result.rows, i, driver2Present);
            result.dataTable += "\r\n";
        }
        // The test comes after the point is stored, so the rows end with the first point above
        // FmaxEff. Since FmaxEff ≤ fmax, the loop stops by point NF+1 at the latest, which
        // setFrequencyRange checked. If fmin is already above FmaxEff, only point 0 is stored.
        if (f > result.FmaxEff || i + 1 == PointCap)
            break;
    }
    result.pointCount = i + 1;
    // Group delay is computed over the stored points only.
    ComputeGroupDelay(result.rows, result.pointCount);
    return counts;
}

} // namespace

// The checks run in this order, and the first failure is the reason returned; "" means the run may
// start.
std::string RefusalReason(const SimulationInput& in) {
    if (std::string r = driverRefusal(in.driver1, "driver 1"); !r.empty())
        return r;
    // Driver 2's values are checked only when they are taken from the list.
    if (in.driver2Mode == Driver2Mode::ValuesFromList) {
        if (std::string r = driverRefusal(in.driver2, "driver 2"); !r.empty())
            return r;
    }
    auto refuse = [](const std::string& what) { return "Simulation not started: " + what; };
    // Written as !(x >= 1) so that NaN is refused as well.
    if (!(in.PositionFactor >= 1))
        return refuse("the placement is unknown.");
    if (!std::isfinite(in.Ue) || in.Ue == 0)
        return refuse("the input voltage Vin must not be 0.");
    if (!(in.AT > 0))
        return refuse("the throat area AT must be above 0.");
    if (!(in.AM > 0) || !(in.mouthWidthCm != 0))
        return refuse("the mouth height and width must be above 0.");
    // The contour check uses the profile the run will use, as ProfileToRun gives it.
    const HornProfile profile = ProfileToRun(in.profile);
    if ((profile == HornProfile::Hyperbolic || profile == HornProfile::OctoHyperbolic ||
         profile == HornProfile::Tractrix) &&
        !(in.AM > in.AT))
        return refuse("this contour needs a mouth area larger than the throat area.");
    if (!std::isfinite(in.L) || !(in.L > 0))
        return refuse("the horn length must be above 0.");
    if (in.ContourPoints < 2 || in.ContourPoints > 10001)
        return refuse("the contour solution must be 2 to 10001 points.");
    if (in.FrequencyPoints < 2)
        return refuse("the frequency solution must be at least 2 points.");
    // The lowest frequency matters only when the manual range will be used; a reversed range falls
    // back to the automatic one.
    if (!in.autoFrequencyRange && in.rangeMin < in.rangeMax && !(in.rangeMin > 0))
        return refuse("the lowest simulation frequency must be above 0 Hz.");
    if (in.hornType != HornType::RearLoaded && !(in.Vrk > 0))
        return refuse("the volume of the rear chamber VRC must be above 0.");
    if (in.hornType != HornType::RearLoaded && in.portEntered && (!(in.Abr > 0) || in.fbr == 0))
        return refuse("a bass-reflex port needs an area above 0 and a frequency other than 0.");
    if (in.CBRK2 && HasDriver2(in.driver2Mode) && in.Vrk2 == 0)
        return refuse("the volume of rear chamber 2 VRC2 must not be 0.");
    if (in.CBET && in.AET < 0)
        return refuse("the area of the extra tunnel must not be negative.");
    if (in.CBAK && in.fAK != 0 && in.VAK != 0 && in.AAT < 0)
        return refuse("the area of the absorber chamber tunnel must not be negative.");
    if (in.CBAK && in.fAK != 0 && in.VAK < 0) // its face (√PF·VAK)^(2/3) would be no number
        return refuse("the volume of the absorber chamber must not be negative.");
    // Crossover positions 1 to 14 are checked; index 0 is not.
    for (int k = 1; k <= 14; ++k) {
        if (!std::isfinite(in.ElementR[k]) || !std::isfinite(in.ElementL[k]) ||
            !std::isfinite(in.ElementInvC[k]))
            return refuse("a crossover value of position " + std::to_string(k) +
                          " is out of range.");
    }
    const double values[] = {
        in.AT,  in.AM,   in.L,      in.beta1,   in.beta2,    in.xT1,     in.xT2, in.dL,  in.dL2,
        in.Vvk, in.Lvk,  in.betaVK, in.Vrk,     in.Lrk,      in.betaRK,  in.Abr, in.fbr, in.betaBR,
        in.VAK, in.AAT,  in.fAK,    in.betaAK,  in.xAK,      in.Vrk2,    in.AET, in.LET, in.betaET,
        in.xET, in.dLET, in.Abst,   in.RdcText, in.rangeMin, in.rangeMax};
    // A single infinite or NaN value in the list refuses the run with one common message.
    for (double v : values) {
        if (!std::isfinite(v))
            return refuse("an input value is too large.");
    }
    return "";
}

// The result starts from previousSlot, so a refused run returns the slot unchanged, and rows past
// the swept points keep their previous values. Every refusal sets progress back to 0.
SimulationResult Simulate(const SimulationInput& in, const ResultRows& previousSlot,
                          const SimulationOptions& options) {
    // A refused run leaves the slot as it was and reports only the reason.
    auto refused = [&](const std::string& reason) {
        SimulationResult r;
        r.rows = previousSlot;
        r.refused = true;
        r.notices.push_back({"Error", reason});
        reportProgress(options, 0);
        return r;
    };
    SimulationResult result;
    result.rows = previousSlot;
    reportProgress(options, 10);
    if (std::string reason = RefusalReason(in); !reason.empty())
        return refused(reason);
    if (std::string reason = prepareRun(in, result); !reason.empty())
        return refused(reason);
    if (std::string reason = setFrequencyRange(in, result); !reason.empty())
        return refused(reason);

    // The header is written before the sweep, which appends a line per point; without buildTables
    // both tables stay empty.
    if (options.buildTables) {
        result.contourTable = ContourHeader;
        for (const std::string& line : result.contour.listLines)
            result.contourTable += line + "\r\n";
        result.dataTable = DataHeader;
    }
    const SweepCounts counts = sweep(in, options, result);

    // The count of singular points is reported once, as one notice.
    if (counts.singularPoints > 0)
        result.notices.push_back({"Notice", "The network could not be solved at " +
                                                std::to_string(counts.singularPoints) +
                                                " frequency point(s); their values are set to 0."});
    if (counts.invalidPoints > 0)
        result.notices.push_back({"Notice", "Some values were out of range at " +
                                                std::to_string(counts.invalidPoints) +
                                                " frequency point(s) and are set to 0."});
    // A run with a single stored point still returns its rows, but is marked failed and gets two
    // error notices, the second one naming the limit and the inputs that set it.
    if (result.pointCount < 2) {
        result.failed = true;
        result.notices.push_back({"Error", "Too few frequency points"});
        result.notices.push_back({"Error", tooFewPointsReason(result)});
        reportProgress(options, 0);
    }
    return result;
}

} // namespace engine
