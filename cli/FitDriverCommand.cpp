// velmora-sim fit-driver: a driver's parameters fitted to its measured impedance, printed as
// control values and written into a project when asked.
#include "FitDriverCommand.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>

#include "DriverFit.h"
#include "FittedControls.h"
#include "FormFields.h"
#include "FormState.h"
#include "NumberFormat.h"
#include "ProjectFile.h"
#include "SimCommand.h"

namespace cli {

namespace {

// The parsed command line. Its defaults mean no second curve, Sd 0 when --sd is not given, an
// empty `into` when no project is to be written, and driver 1. `second` is the path of the second
// ZMA file.
struct FitRequest {
    std::string freeAir;
    measure::SecondCurve method = measure::SecondCurve::None;
    double amount = 0; // grams or litres
    std::string second;
    double Sd = 0;
    std::string into;
    int driver = 1;
};

// A number above 0 and nothing else, "." as the point.
std::optional<double> positiveNumber(const std::string& text) {
    // Zero, negative and unreadable texts all give nullopt, so callers need only one test.
    const std::optional<double> v = engine::ReadWholeNumber(text);
    return v && *v > 0 ? v : std::nullopt;
}

// Walks the arguments once, in any order. `left` counts the arguments after the current one, so an
// option checks it before reading its values. The first argument without a dash is the free-air
// file; a second bare argument is unexpected. Returns false after writing the reason to `err`.
bool parse(const std::vector<std::string>& args, FitRequest& r, std::ostream& err) {
    auto fail = [&err](const std::string& what) {
        err << "velmora-sim: fit-driver: " << what << "\n";
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const size_t left = args.size() - i - 1;
        if (a == "--added-mass" || a == "--box") {
            // Only one second measurement is taken: a repeated --added-mass or --box is refused as
            // well, not only a mix of the two.
            if (r.method != measure::SecondCurve::None)
                return fail("give one second measurement: --added-mass or --box");
            const bool mass = a == "--added-mass";
            const char* unit = mass ? "GRAMS" : "LITRES";
            // positiveNumber runs only when two arguments follow, so args[i + 1] and args[i + 2]
            // are in range. For example, "--box 20 box.zma" gives ClosedBox, amount 20 and second
            // "box.zma", and i moves past both.
            const std::optional<double> amount =
                left >= 2 ? positiveNumber(args[i + 1]) : std::nullopt;
            if (left < 2 || !amount)
                return fail(a + " needs " + unit + " above 0 and a ZMA file");
            r.method = mass ? measure::SecondCurve::AddedMass : measure::SecondCurve::ClosedBox;
            r.amount = *amount;
            r.second = args[i + 2];
            i += 2;
        } else if (a == "--sd") {
            const std::optional<double> sd = left >= 1 ? positiveNumber(args[i + 1]) : std::nullopt;
            if (!sd)
                return fail("--sd needs the cone area in cm2, above 0");
            r.Sd = *sd;
            ++i;
        } else if (a == "--into" && left >= 1) {
            r.into = args[++i];
        } else if (a == "--driver" && left >= 1 && (args[i + 1] == "1" || args[i + 1] == "2")) {
            r.driver = args[++i] == "1" ? 1 : 2;
        } else if (a == "--driver") {
            return fail("--driver is 1 or 2");
        } else if (!a.empty() && a[0] != '-' && r.freeAir.empty()) {
            r.freeAir = a;
        } else {
            return fail("unexpected argument '" + a + "'");
        }
    }
    if (r.freeAir.empty())
        return fail("needs the free-air impedance FREEAIR.zma");
    return true;
}

// An impedance curve from a ZMA file; nothing, after the reason naming the file and line.
std::optional<measure::Measurement> readImpedance(const std::string& path, std::ostream& err) {
    // ReadImpedanceCurve fills `error` when it fails; the caller only sees the empty result.
    std::string error;
    std::optional<measure::Measurement> m = measure::ReadImpedanceCurve(path, error);
    if (!m)
        err << "velmora-sim: fit-driver: " << error << "\n";
    return m;
}

// The fitted values into driver `driver` of the project at `path`, as `run --set` sets
// controls after loading; the save keeps what else the file holds.
bool writeInto(const std::string& path, int driver, const measure::DriverFitResult& result,
               std::ostream& err) {
    // Loads the project as LoadProject does, driver 1 values and then the others. No start-up
    // check runs before loading here, unlike StartedForm.
    model::FormState state;
    files::ProjectFile::LoadDriver1Values(path, state);
    files::ProjectFile::LoadOtherValues(path, state);
    // The first name that Set refuses stops the function before SaveValues, so the project file
    // stays as it was.
    for (const auto& [name, value] : model::FittedControls(result, driver))
        if (!model::FormFields::Set(state, name, value)) {
            err << "velmora-sim: fit-driver: cannot set " << name << " to '" << value << "'\n";
            return false;
        }
    // The save happens only after every fitted control was set.
    if (std::string error = files::ProjectFile::SaveValues(path, state); !error.empty()) {
        err << "velmora-sim: " << error << "\n";
        return false;
    }
    return true;
}

} // namespace

// Parses, checks the --into project, reads the curves and fits. It prints the values, then writes
// the project when asked. The order lets a bad project path fail before any file is read or any
// fit is made.
int RunFitDriver(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    FitRequest r;
    if (!parse(args, r, err))
        return ExitBadArguments;
    // The error_code keeps is_regular_file from throwing; a file that cannot be examined counts as
    // not a regular file.
    if (std::error_code ec; !r.into.empty() && !std::filesystem::is_regular_file(r.into, ec)) {
        err << "velmora-sim: fit-driver: cannot read project " << r.into << "\n";
        return ExitBadArguments;
    }
    measure::DriverFitRequest request;
    // The free-air curve is read first; a second curve is read only when --added-mass or --box
    // chose a method.
    std::optional<measure::Measurement> freeAir = readImpedance(r.freeAir, err);
    if (!freeAir)
        return ExitBadArguments;
    request.freeAir = std::move(*freeAir);
    request.method = r.method;
    if (r.method != measure::SecondCurve::None) {
        std::optional<measure::Measurement> second = readImpedance(r.second, err);
        if (!second)
            return ExitBadArguments;
        // The amount goes to addedMass (grams) for the added-mass method and to boxVolume (litres)
        // for the closed box, chosen by the conditional assignment below.
        request.second = std::move(*second);
        (r.method == measure::SecondCurve::AddedMass ? request.addedMass : request.boxVolume) =
            r.amount;
    }
    // Sd stays 0 when --sd was not given.
    request.Sd = r.Sd;

    // A refused fit prints only its reason on `err` and returns ExitRefused; nothing goes to `out`
    // and no project is written.
    const measure::DriverFitResult result = measure::FitDriver(request);
    if (!result.ok) {
        err << "velmora-sim: fit-driver: " << result.error << "\n";
        return ExitRefused;
    }
    // r.driver picks the control names, the driver 1 or driver 2 set, for the same fitted values.
    for (const auto& [name, value] : model::FittedControls(result, r.driver))
        out << name << "=" << value << "\n";
    out << "Qts=" << model::FormatFitted(result.Qts) << "\n";
    out << "RmsError=" << engine::FormatPicture(result.rmsError, "0.00") << "\n";
    // A missing Vas is only noted; the exit status stays as it is. With no second curve, the note
    // names both ways to measure one. With a second curve, it asks for the cone area and quotes
    // the Mms and Cms the fit gave.
    if (!result.Vas && r.method == measure::SecondCurve::None)
        err << "velmora-sim: fit-driver: Vas needs a second measurement: --added-mass GRAMS "
               "WITH_MASS.zma (and --sd CM2) or --box LITRES IN_BOX.zma\n";
    else if (!result.Vas)
        err << "velmora-sim: fit-driver: Vas needs the cone area: add --sd CM2 (Mms = "
            << model::FormatFitted(*result.Mms) << " g, Cms = " << model::FormatFitted(*result.Cms)
            << " mm/N)\n";
    // The values are printed before the project is written, so they are on `out` even when writing
    // fails and ExitBadArguments is returned.
    if (!r.into.empty() && !writeInto(r.into, r.driver, result, err))
        return ExitBadArguments;
    return ExitSuccess;
}

} // namespace cli
