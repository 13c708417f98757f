// velmora-sim plans: the building plan of a project's horn wall written as files.
#include "PlansCommand.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>

#include "Contour.h"
#include "HornPlan.h"
#include "NumberFormat.h"
#include "ProjectOpening.h"
#include "SimCommand.h"
#include "SimulationInputBuilder.h"

#ifdef VELMORA_WITH_PLANS
#include "GuiApplication.h"
#include "PlanFiles.h"
#endif

namespace cli {

namespace {

// `widthMm` tells a --width given on the command line apart from the project's mouth width, which
// is filled in later in RunPlans.
struct PlansRequest {
    std::string project;
    std::string out;
    plans::PlanRequest plan;
    std::optional<double> widthMm; // none: the project's mouth width
};

// Returns an exit status rather than a bool, so the caller can pass it on. An option given last
// without its value fails the hasValue test and is reported as unexpected.
int parsePlans(const std::vector<std::string>& args, PlansRequest& r, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--out" && hasValue) {
            r.out = args[++i];
        } else if (a == "--section" && hasValue) {
            // The index is already advanced, so args[i] in the message is the refused name.
            if (!plans::SectionOfName(args[++i], r.plan.section)) {
                err << "velmora-sim: unknown section '" << args[i] << "' (rect, square or round)\n";
                return ExitBadArguments;
            }
        } else if (a == "--width" && hasValue) {
            // For example, "--width 300" gives 300 mm, while "--width 0", "--width -5" and an
            // unreadable text are refused.
            r.widthMm = engine::ReadWholeNumber(args[++i]);
            if (!r.widthMm || *r.widthMm <= 0) {
                err << "velmora-sim: --width is the section's width in mm, above 0, not '"
                    << args[i] << "'\n";
                return ExitBadArguments;
            }
        } else if (a == "--board" && hasValue) {
            const std::optional<double> board = engine::ReadWholeNumber(args[++i]);
            // A board of 0 is accepted; only negative and unreadable values are refused.
            if (!board || *board < 0) {
                err << "velmora-sim: --board is the board thickness in mm, 0 or more, not '"
                    << args[i] << "'\n";
                return ExitBadArguments;
            }
            r.plan.boardMm = *board;
        } else if (a == "--paper" && hasValue) {
            if (!plans::PaperOfName(args[++i], r.plan.paper)) {
                err << "velmora-sim: unknown paper '" << args[i] << "' (a4 or letter)\n";
                return ExitBadArguments;
            }
        } else if (!a.empty() && a[0] != '-' && r.project.empty()) {
            r.project = a;
        } else {
            err << "velmora-sim: unexpected argument '" << a << "'\n";
            return ExitBadArguments;
        }
    }
    // Both checks come after the loop, so the project and --out may appear in any order.
    if (r.project.empty()) {
        err << "velmora-sim: plans needs a PROJECT.vmx\n";
        return ExitBadArguments;
    }
    if (r.out.empty()) {
        err << "velmora-sim: plans needs --out DIR\n";
        return ExitBadArguments;
    }
    return ExitSuccess;
}

} // namespace

// Opens the project as `run` does: readable test, start-up form, load, check. It then builds the
// plan from the horn's real area and length and writes the files when the build supports plans.
int RunPlans(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PlansRequest r;
    if (int status = parsePlans(args, r, err); status != ExitSuccess)
        return status;
    if (!ReadableProject(r.project, err))
        return ExitBadArguments;
    // StartedForm comes before loading, so the check sees the hints as the program just started
    // leaves them.
    model::FormState state = StartedForm();
    LoadProject(r.project, state);
    const model::CheckResult check = model::CheckVariables(state);
    PrintCheckMessages(check, err);
    if (!check.InputsValid) {
        err << "velmora-sim: the input check refused " << r.project << "\n";
        return ExitInvalidInputs;
    }
    const engine::SimulationInput input = model::BuildSimulationInput(state, check.elements);
    // The project keeps the mouth width in cm; ×10 gives mm, so 35 cm becomes 350 mm. A --width
    // value replaces it unchanged.
    r.plan.widthMm = r.widthMm ? *r.widthMm : input.mouthWidthCm * 10;
    // Only the rectangular section divides by the width. The test `!(x > 0)` also refuses a width
    // that is not a number.
    if (r.plan.section == plans::Section::Rect && !(r.plan.widthMm > 0)) {
        err << "velmora-sim: the project's mouth width (EditB) is not above 0: give --width MM\n";
        return ExitBadArguments;
    }
    // The plan is made before the build test, so a build without plans still validates the project
    // and computes the plan before refusing.
    const plans::HornPlan plan = plans::MakeHornPlan(engine::RealHornArea(input), input.L, r.plan);
#ifdef VELMORA_WITH_PLANS
    std::string error;
    const std::string name = std::filesystem::path(r.project).stem().string();
    // WritePlanFiles runs inside WithGuiApplication; its error comes out through the captured
    // reference.
    WithGuiApplication([&] { error = plans::WritePlanFiles(plan, r.out, name); });
    if (!error.empty()) {
        PrintError(error, err);
        return ExitBadArguments;
    }
    // The file paths are printed only after WritePlanFiles reported no error.
    for (const char* file : plans::PlanFileNames)
        out << (std::filesystem::path(r.out) / file).string() << "\n";
    return ExitSuccess;
#else
    (void)plan;
    (void)out;
    // A build without plans returns ExitBadArguments for a project that would otherwise pass.
    err << "velmora-sim: this build has no building plans (built without Qt)\n";
    return ExitBadArguments;
#endif
}

} // namespace cli
