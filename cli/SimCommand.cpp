// The commands of velmora-sim: run, check and new; fit-driver and plans are dispatched.
#include "SimCommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>

#ifdef VELMORA_WITH_PICTURES
#include <QImage>
#include <QPainter>

#include "GuiApplication.h"
#include "PlotPictures.h"
#include "SketchGeometry.h"
#include "SketchInput.h"
#include "SketchPainter.h"
#include "SlotPlots.h"
#include "WindowSize.h"
#endif
#ifdef VELMORA_WITH_HTML
#include "HeadlessExport.h"
#endif

#include "FitDriverCommand.h"
#include "FormFields.h"
#include "FormState.h"
#include "InputCheck.h"
#include "MainWindowState.h"
#include "MeasurementFile.h"
#include "NumberFormat.h"
#include "PlansCommand.h"
#include "ProjectFile.h"
#include "ProjectOpening.h"
#include "Responses.h"
#include "Simulation.h"
#include "SimulationInputBuilder.h"
#include "SweepRange.h"
#include "TableFiles.h"
#include "Windows1252.h"

namespace cli {

// Printed on `out` for --help, and on `err` when no command or an unknown command is given.
const char* const UsageText =
    "Usage:\n"
    "  velmora-sim run [PROJECT.vmx ...] --out DIR [options]\n"
    "      Loads the project as opening it does, runs the input check and, when it passes,\n"
    "      the simulation. Writes DIR/contour.txt and DIR/data.txt (the previous complete\n"
    "      files are kept as .bak) and DIR/report.txt (the parameter report) as one result:\n"
    "      each is written beside its name and renamed into place when complete, and when\n"
    "      one of them cannot be written, none is and the previous files stay as they were.\n"
    "      Without a project the start-up values of the form are run. Notices are printed\n"
    "      on stderr.\n"
    "      Up to four projects are run in a row into the colour slots 0, 1, 2, 3 (black,\n"
    "      red, green, blue), as four runs in a row in a fresh program; the tables, the report\n"
    "      and --format are those of the last run. A project that the check or the run\n"
    "      refuses, or whose run fails, stops the command before anything is written.\n"
    "      --pictures DIR          write the nine plot windows after the runs as PNG files\n"
    "                              of 412 x 233 pixels: SPL.png, Zel.png, Ausl.png,\n"
    "                              SPLmax.png, Pmax.png, Znorm.png, Phia.png,\n"
    "                              ZelPhase.png (phase of the electrical impedance) and\n"
    "                              GroupDelay.png (of the acoustic response), the curves\n"
    "                              of every run overlaid (drawn on Qt's offscreen platform\n"
    "                              unless QT_QPA_PLATFORM names another), with the shown\n"
    "                              measurements the project keeps (a missing file is named\n"
    "                              and left out), and the sketch window of the last run as\n"
    "                              Skizze.png (412 x 233)\n"
    "      --html FILE.html        the HTML export of the program after opening the projects\n"
    "                              and pressing Start once for each: FILE.html and the folder\n"
    "                              FILE-Files beside it with the fifteen JPEG pictures of the\n"
    "                              windows and input pages (drawn offscreen like --pictures;\n"
    "                              the user's settings and tables are not touched)\n"
    "      --set Control=value     change an input after loading, before the check (repeatable;\n"
    "                              names as 'check' prints them, e.g. Editl1=1.5, CBKontur=2)\n"
    "      --sweep Control=start:stop:count   run once per value (linear steps; prefix the\n"
    "                              range with log: for logarithmic ones); run N goes to\n"
    "                              DIR/N_Control=value/, N padded with zeros to the width of\n"
    "                              the count (001 to 100), all response lines to DIR/sweep.txt\n"
    "      --frd                   also write DIR/spl.frd (frequency, SPL, phase of the\n"
    "                              pressure) and DIR/impedance.zma (frequency, |Zel|, phase\n"
    "                              of the electrical impedance), headed by comment lines\n"
    "                              naming the project and the model (also in each sweep\n"
    "                              folder)\n"
    "      --overlay FILE.frd|FILE.zma   draw a measurement into the --pictures, dashed and\n"
    "                              named in the window's note: a response into SPL.png (its\n"
    "                              phase into Phia.png), an impedance into Zel.png (its\n"
    "                              phase into ZelPhase.png) (repeatable); a file that cannot\n"
    "                              be read or holds no valid\n"
    "                              points stops the command before anything is written\n"
    "      --format tsv|csv|json   also print the response rows on stdout (--out optional):\n"
    "                              the columns of data.txt, then ZelPhase (phase of the\n"
    "                              electrical impedance, degrees) and GroupDelay (of the\n"
    "                              acoustic response, ms)\n"
    "      --solver fast|reference the sparse solver (default) or the dense reference\n"
    "      --model classic|physical  the physics of the runs, over what the projects keep\n"
    "                              (as --set CBModel=...); classic, the published method,\n"
    "                              is the default; the physical model takes the air\n"
    "                              temperature of the project (--set EditTemperature=25)\n"
    "  velmora-sim check PROJECT.vmx\n"
    "      Opens the project as the program does after it started (its start-up check, then\n"
    "      load and check) and prints every input control as Control=value lines, then one\n"
    "      Message=text line per message of the check and InputsValid=1 or 0. The messages\n"
    "      quote the hints as the window does: the distance hints follow the horn type that\n"
    "      the check before saw.\n"
    "  velmora-sim new FILE.vmx\n"
    "      Saves the start-up state of the form as a project.\n"
    "  velmora-sim fit-driver FREEAIR.zma [--added-mass GRAMS WITH_MASS.zma | --box LITRES\n"
    "                         IN_BOX.zma] [--sd CM2] [--into PROJECT.vmx] [--driver 1|2]\n"
    "      Fits a driver's Thiele/Small parameters to its impedance measured in free air and\n"
    "      prints them as the controls of driver 1 (of driver 2 with --driver 2): EditRdc,\n"
    "      Editfs, EditQes, EditQms, EditVas (when known), EditSd (when given), EditZ1k and\n"
    "      EditZ10k, lines that run --set takes; then Qts= and RmsError= (the rms misfit of\n"
    "      |Z| in %). Vas needs a second curve: the resonance with a mass added to the cone\n"
    "      (and the cone area, --sd CM2), or in a closed box of the volume given.\n"
    "      --into PROJECT.vmx      also write the values into the project's driver 1 or 2\n"
    "                              (everything else in the file stays)\n"
    "  velmora-sim plans PROJECT.vmx --out DIR [--section rect|square|round] [--width MM]\n"
    "                    [--board MM] [--paper a4|letter]\n"
    "      Opens the project as 'run' does (its start-up check, then load and check) and writes\n"
    "      the building plan of its horn wall into DIR as one result: horn.svg (1:1, in mm),\n"
    "      horn.pdf (1:1 tiled over pages with an overview, the cut list and a 100 mm check\n"
    "      square on every page), horn.dxf (mm, layers HORN-WALL, SIDE-PANEL, AXIS) and\n"
    "      cutlist.csv. The section gives the wall's distance from the axis: rectangular\n"
    "      (area / width / 2, the default), square (side / 2) or round (radius).\n"
    "      --width MM              the rectangular section's width (default: the mouth width\n"
    "                              of the project, EditB)\n"
    "      --board MM              the board thickness (default 18)\n"
    "      --paper a4|letter       the PDF's paper (default a4)\n"
    "  velmora-sim --help\n"
    "Exit status: 0 success; 2 bad arguments or a path that cannot be read or written (the\n"
    "path and the reason are printed);\n"
    "3 the input check refused the project (its messages are printed on stderr);\n"
    "4 the run refused its inputs (a value that would divide by zero) or failed (a simulation\n"
    "range that starts above the upper limit of the horn gives too few frequency points);\n"
    "nothing is written then. For fit-driver: 2 also a measurement file that cannot be read\n"
    "(the file and line are named); 4 the fit was refused (a curve without a resonance peak\n"
    "inside its range, a fit that does not converge, a second resonance that did not move\n"
    "down with the mass or up in the box); nothing is written then. For plans: 2 also an unknown\n"
    "section or paper, a width not above 0 or a negative board, or an output folder that\n"
    "cannot be written (nothing is written then); 3 the input check refused the project.\n";

namespace {

// One project per colour slot.
constexpr size_t MaxProjects = 4;

// What `run` was asked to do.
struct RunRequest {
    std::vector<std::string> projects; // run in a row into the slots 0..3; none: start-up values
    std::string out;
    std::string pictures; // --pictures DIR
    std::string html;     // --html FILE.html
    // The solver and series evaluation from --solver; each run of the command uses these same
    // options.
    engine::SimulationOptions options;
    std::vector<std::pair<std::string, std::string>> sets; // --set Control=value, in order
    std::string sweepControl;                              // --sweep Control=…
    // Filled by ParseSweepRange from the range after the '='.
    std::vector<double> sweepValues;
    std::string format;                    // --format tsv|csv|json: the response table on stdout
    bool frd = false;                      // --frd: spl.frd and impedance.zma beside the tables
    std::vector<std::string> overlayPaths; // --overlay, in order
    std::vector<measure::Measurement> measurements; // the overlays, read before any run
};

// Splits at the first '='; an empty name or a missing '=' is refused. For example, "Editl1=1.5"
// gives Editl1 and 1.5, "=3" is refused and "A=b=c" gives A and b=c.
bool splitAssignment(const std::string& text, std::string& name, std::string& value) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    name = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

// Options and projects may come in any order; an option needing a value but given last falls to
// "unexpected argument". Rules between options are checked after the loop, then every overlay file
// is read once.
int parseRun(const std::vector<std::string>& args, RunRequest& r, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--out" && hasValue) {
            r.out = args[++i];
        } else if (a == "--solver" && hasValue) {
            const std::string& s = args[++i];
            // "reference" also sets Recursive series evaluation, and "fast" leaves the series as
            // it was. "--solver reference --solver fast" therefore ends with the Fast solver and
            // Recursive series.
            if (s == "reference") {
                r.options.solver = engine::SolverKind::Reference;
                r.options.series = engine::SeriesEvaluation::Recursive;
            } else if (s == "fast") {
                r.options.solver = engine::SolverKind::Fast;
            } else {
                err << "velmora-sim: unknown solver '" << s << "'\n";
                return ExitBadArguments;
            }
        } else if (a == "--model" && hasValue) {
            // The model is an input like any other: it is set after each project is loaded.
            const std::string& m = args[++i];
            if (m != "classic" && m != "physical") {
                err << "velmora-sim: unknown model '" << m << "' (classic or physical)\n";
                return ExitBadArguments;
            }
            // Stored as a --set of CBModel in command-line order. A later --set CBModel=…
            // overrides it, and a later --model overrides a --set.
            r.sets.emplace_back("CBModel", m);
        } else if (a == "--set" && hasValue) {
            std::string name, value;
            if (!splitAssignment(args[++i], name, value)) {
                err << "velmora-sim: --set needs Control=value\n";
                return ExitBadArguments;
            }
            r.sets.emplace_back(name, value);
        } else if (a == "--sweep" && hasValue) {
            std::string range, error;
            // At most one --sweep: a second one fails the first test before its text is split.
            if (!r.sweepControl.empty() || !splitAssignment(args[++i], r.sweepControl, range) ||
                !ParseSweepRange(range, r.sweepValues, error)) {
                err << "velmora-sim: --sweep Control=start:stop:count (once): " << error << "\n";
                return ExitBadArguments;
            }
        } else if (a == "--format" && hasValue) {
            r.format = args[++i];
            if (r.format != "tsv" && r.format != "csv" && r.format != "json") {
                err << "velmora-sim: --format is tsv, csv or json\n";
                return ExitBadArguments;
            }
        } else if (a == "--frd") {
            r.frd = true;
        } else if (a == "--overlay" && hasValue) {
            r.overlayPaths.push_back(args[++i]);
        } else if (a == "--pictures" && hasValue) {
            r.pictures = args[++i];
        } else if (a == "--html" && hasValue) {
            r.html = args[++i];
        } else if (!a.empty() && a[0] != '-' && r.projects.size() < MaxProjects) {
            r.projects.push_back(a);
        } else if (!a.empty() && a[0] != '-') {
            err << "velmora-sim: run takes at most " << MaxProjects
                << " projects, one per colour slot\n";
            return ExitBadArguments;
        } else {
            err << "velmora-sim: unexpected argument '" << a << "'\n";
            return ExitBadArguments;
        }
    }
    // At least one of the four outputs has to be asked for.
    if (r.out.empty() && r.format.empty() && r.pictures.empty() && r.html.empty()) {
        err << "velmora-sim: run needs --out DIR (or --format for stdout only, or --pictures, "
               "or --html)\n";
        return ExitBadArguments;
    }
    if (!r.sweepControl.empty() && r.out.empty()) {
        err << "velmora-sim: --sweep needs --out DIR\n";
        return ExitBadArguments;
    }
    if (r.frd && r.out.empty()) {
        err << "velmora-sim: --frd needs --out DIR\n";
        return ExitBadArguments;
    }
    if (!r.overlayPaths.empty() && r.pictures.empty()) {
        err << "velmora-sim: --overlay draws into the pictures: it needs --pictures DIR\n";
        return ExitBadArguments;
    }
    // Each overlay is read here only to fail before any run; its contents are dropped.
    // addMeasurements imports the same paths again.
    for (const std::string& path : r.overlayPaths) {
        if (std::string error; !measure::ReadMeasurement(path, error)) {
            err << "velmora-sim: " << error << "\n";
            return ExitBadArguments;
        }
    }
    // A sweep runs one project and writes only into --out.
    if (!r.sweepControl.empty() &&
        (r.projects.size() > 1 || !r.pictures.empty() || !r.html.empty())) {
        err << "velmora-sim: --sweep takes one project and no --pictures or --html\n";
        return ExitBadArguments;
    }
    return ExitSuccess;
}

// Returns Set's verdict; the message cannot tell an unknown name from a value that does not fit.
bool applySet(model::FormState& state, const std::string& name, const std::string& value,
              std::ostream& err) {
    if (model::FormFields::Set(state, name, value))
        return true;
    err << "velmora-sim: cannot set " << name << " to '" << value
        << "' (unknown control, or a value that does not fit it)\n";
    return false;
}

// Creates the output folder; false, with the reason on `err`, when it cannot be had.
bool outputFolder(const std::string& folder, std::ostream& err) {
    // create_directories reports into `ec` instead of throwing. The folder counts as usable
    // whenever it is a directory afterwards, including one that already existed. Otherwise the
    // reason is `ec`'s message, or "not a folder" when there was none.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::error_code probe; std::filesystem::is_directory(folder, probe))
        return true;
    err << "velmora-sim: cannot use output folder " << folder << ": "
        << (ec ? ec.message() : std::string("not a folder")) << "\n";
    return false;
}

// Writes contour.txt, data.txt (with .bak) and report.txt of one run into `folder`, as one
// result: all three are new, or the previous files are left as they were.
bool writeRunFiles(const std::string& folder, const engine::SimulationResult& result,
                   std::ostream& err) {
    // The report is memo1's lines and then memo2's, each ended by "\r\n", converted from UTF-8 to
    // Windows-1252 before the write.
    if (!outputFolder(folder, err))
        return false;
    std::string report;
    for (const std::string& line : result.memo1)
        report += line + "\r\n";
    for (const std::string& line : result.memo2)
        report += line + "\r\n";
    if (std::string error = engine::WriteRunFiles(folder, result.contourTable, result.dataTable,
                                                  engine::Utf8ToWindows1252(report));
        !error.empty()) {
        PrintError(error, err);
        return false;
    }
    return true;
}

// --frd: spl.frd and impedance.zma of a run into `folder`, together or not at all.
bool writeResponseFiles(const std::string& folder, const std::string& project,
                        const model::FormState& state, const engine::SimulationResult& result,
                        std::ostream& err) {
    // The header names only the project's file name, without folders, or nothing for the start-up
    // values. It names the model the form's CBModel holds.
    const measure::ExportHeader header{
        project.empty() ? std::string() : std::filesystem::path(project).filename().string(),
        state.CBModel == engine::PhysicsModel::Physical ? "physical" : "classic"};
    const auto path = [&](const char* name) {
        return (std::filesystem::path(folder) / name).string();
    };
    engine::FileToWrite frd, zma;
    frd.path = path("spl.frd");
    frd.bytes = measure::FormatResponseFrd(result.rows, result.pointCount, header);
    zma.path = path("impedance.zma");
    zma.bytes = measure::FormatImpedanceZma(result.rows, result.pointCount, header);
    // Both files go through one WriteFilesSafely call, so the existing comment's "together or not
    // at all" rests on it.
    if (std::string error = engine::DescribeWriteFailure(engine::WriteFilesSafely({frd, zma}));
        !error.empty()) {
        PrintError(error, err);
        return false;
    }
    return true;
}

// The response rows of a run for other tools: tsv or csv with a header line, or json.
void printResponses(const engine::SimulationResult& result, bool driver2Present,
                    const std::string& format, std::ostream& out) {
    // The columns of data.txt, then the impedance's phase and the group delay.
    static const char* const names[] = {"f",     "SPL",      "Zel",       "x1", "SPLmax",
                                        "Pmax",  "Zreal",    "Zimag",     "x2", "Pmax2",
                                        "Phi_a", "ZelPhase", "GroupDelay"};
    // Must equal the length of `names` and of the value array in rowValues.
    constexpr int columns = 13;
    const engine::ResultRows& r = result.rows;
    auto rowValues = [&](int i) {
        const double v[] = {r.f[i],     r.SPL[i],      r.Zel[i],       r.x1[i], r.SPLmax[i],
                            r.Pmax[i],  r.Zreal[i],    r.Zimag[i],     r.x2[i], r.Pmax2[i],
                            r.Phi_a[i], r.ZelPhase[i], r.GroupDelay[i]};
        std::vector<std::string> texts;
        for (int k = 0; k < columns; ++k)
            texts.push_back((k == 8 || k == 9) && !driver2Present ? ""
                                                                  : engine::FormatGeneral(v[k]));
        return texts;
    };
    if (format == "json") {
        // The json opens with FmaxEff and then an array of points, one object per row. The first
        // object is preceded by "\n  {", each later one by ",\n  {".
        out << "{\"FmaxEff\": " << engine::FormatGeneral(result.FmaxEff) << ", \"points\": [";
        for (int i = 0; i < result.pointCount; ++i) {
            const auto texts = rowValues(i);
            out << (i ? ",\n  {" : "\n  {");
            bool first = true;
            for (int k = 0; k < columns; ++k) {
                if (texts[k].empty())
                    continue;
                out << (first ? "" : ", ") << "\"" << names[k] << "\": " << texts[k];
                first = false;
            }
            out << "}";
        }
        out << "\n]}\n";
        return;
    }
    // tsv and csv differ only in the separator; both print the header line and then one line per
    // point.
    const char separator = format == "csv" ? ',' : '\t';
    for (int k = 0; k < columns; ++k)
        out << (k ? std::string(1, separator) : "") << names[k];
    out << "\n";
    for (int i = 0; i < result.pointCount; ++i) {
        const auto texts = rowValues(i);
        for (int k = 0; k < columns; ++k)
            out << (k ? std::string(1, separator) : "") << texts[k];
        out << "\n";
    }
}

// The measurements the pictures show: the project's own (a missing or bad file is named and
// left out, as the program does when it opens the project), then those of --overlay, which
// were read once before any run.
void addMeasurements(const RunRequest& r, model::MainWindowState& program, std::ostream& err) {
    // Problems with the project's own measurements are printed but do not stop the run.
    const model::MeasurementProblems problems = program.loadMeasurements();
    for (const std::string& path : problems.missing)
        err << "velmora-sim: the measurement file " << path << " is missing; it is left out\n";
    for (const std::string& error : problems.unreadable)
        err << "velmora-sim: " << error << " The measurement is left out.\n";
    // The overlays are imported after the project's own measurements.
    for (const std::string& path : r.overlayPaths)
        program.importMeasurement(path);
}

// Loads the project into `state`, the program's form (the start-up values stay when `project`
// is empty), applies --set, runs the check and the run into the current slot of `program`, as
// the main window does. Returns the exit status; `result` and `state` hold the outcome.
int simulateOnce(const RunRequest& r, const std::string& project,
                 const std::vector<std::pair<std::string, std::string>>& sets,
                 model::FormState& state, engine::SimulationResult& result,
                 model::MainWindowState& program, std::ostream& err) {
    // With an empty project, `state` keeps the form the caller passed in.
    if (!project.empty())
        LoadProject(project, state);
    // The sets apply in order; the first refused one stops before the check with ExitBadArguments.
    for (const auto& [name, value] : sets) {
        if (!applySet(state, name, value, err))
            return ExitBadArguments;
    }
    const model::CheckResult check = model::CheckVariables(state);
    PrintCheckMessages(check, err);
    if (!check.InputsValid) {
        err << "velmora-sim: the input check refused " << (project.empty() ? "the inputs" : project)
            << "\n";
        return ExitInvalidInputs;
    }
    // The program gets the form, the check and InputsValid only after the check passed. drawSketch
    // later builds its input from this lastCheck.
    program.form = state;
    program.lastCheck = check;
    program.InputsValid = true;
    // Measurements are loaded only when pictures are written, because only the pictures show them.
    if (!r.pictures.empty())
        addMeasurements(r, program, err);
    // Notices are printed whatever the outcome, before the failed and refused tests.
    result = program.simulate(r.options);
    for (const engine::Notice& n : result.notices)
        err << (n.caption.empty() ? "" : n.caption + ": ") << EscapeLineBreaks(n.text) << "\n";
    // A failed run and a refused one both return ExitRefused; only the failed run gets the
    // "nothing is written" line here.
    if (result.failed) {
        err << "velmora-sim: the run of " << (project.empty() ? "the inputs" : project)
            << " failed; nothing is written\n";
        return ExitRefused;
    }
    return result.refused ? ExitRefused : ExitSuccess;
}

#ifdef VELMORA_WITH_PICTURES
using PlotWindows = std::array<plot::PlotInput, plot::PlotKindCount>;

// The inputs of the plot windows after DrawGraphs over the program's slots.
PlotWindows drawGraphs(const model::MainWindowState& program) {
    // Only the windows' inputs are kept; the rest of DrawGraphs' result is dropped.
    return plot::PrepareDrawGraphs(program, program.form).plots;
}

// Renders the windows (as after start-up when nothing was drawn) into `folder` under a
// QGuiApplication of its own, on the offscreen platform unless another one is asked for.
bool writePictures(const std::string& folder, const std::optional<PlotWindows>& shown,
                   std::ostream& err) {
    // Without `shown`, each window gets its start-up input, as after start-up when nothing was
    // drawn; otherwise each gets the window DrawGraphs left.
    PlotWindows plots;
    for (plot::PlotKind kind : plot::AllPlotKinds)
        plots[plot::IndexOf(kind)] =
            shown ? (*shown)[plot::IndexOf(kind)] : plot::StartPlotInput(kind);
    std::string error;
    // The error is captured by reference, so it is read after WithGuiApplication returns.
    WithGuiApplication([&] { error = plot::WritePlotPictures(plots, folder); });
    if (!error.empty()) {
        err << "velmora-sim: " << error << "\n";
        return false;
    }
    return true;
}

// The sketch window at its design size.
constexpr QSize SketchClientSize(plot::DesignClientWidth, plot::DesignClientHeight);

// What DrawSketch left: the last drawing and the rear-chamber-2 size kept for the next.
struct SketchShown {
    // The rear-chamber-2 size starts at 0 and is passed into the next MakeSketchInput, so each
    // sketch sees the previous drawing's values.
    std::optional<plot::SketchPrimitives> drawing;
    double RK2Face = 0, RK2Depth = 0;
};

// DrawSketch at the end of a run, from the values the run read (`runForm`, the form before
// the run's own corrections) and the controls after it.
void drawSketch(SketchShown& sketch, const model::FormState& runForm,
                const engine::SimulationResult& result, const model::MainWindowState& program) {
    // The input is rebuilt from `runForm`, the form before the run's own corrections, with the
    // elements of the program's last check.
    const engine::SimulationInput input =
        model::BuildSimulationInput(runForm, program.lastCheck.elements);
    const auto slot = static_cast<std::size_t>(program.ColourSlot);
    const plot::SketchInput in =
        plot::MakeSketchInput(input, result, program.slotResults[slot].ContourArea, program.form,
                              sketch.RK2Face, sketch.RK2Depth);
    // The drawing surface is derived from the client size and is smaller by the margins that
    // writeSketchPicture offsets it by.
    const QSize surface = plot::SketchSurfaceSize(SketchClientSize);
    const plot::SketchDrawing drawn = plot::DrawSketch(in, surface.width(), surface.height());
    sketch.drawing = drawn.primitives;
    sketch.RK2Face = drawn.RK2Face;
    sketch.RK2Depth = drawn.RK2Depth;
}

// Skizze.png beside the plot pictures: white, the last drawing on the surface Im1.
bool writeSketchPicture(const std::string& folder, const SketchShown& sketch, std::ostream& err) {
    auto write = [&] {
        // Without a drawing, the picture is saved as white only, the size of the client area.
        QImage image(SketchClientSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (sketch.drawing) {
            QPainter painter(&image);
            const QSize surface = plot::SketchSurfaceSize(SketchClientSize);
            painter.drawImage(plot::SketchSurfaceMargin, plot::SketchSurfaceMargin,
                              plot::RenderSketch(surface, *sketch.drawing));
        }
        const std::string path = (std::filesystem::path(folder) / "Skizze.png").string();
        // save returns false when the file cannot be written; that becomes the message below.
        return image.save(QString::fromStdString(path), "PNG");
    };
    bool written = false;
    WithGuiApplication([&] { written = write(); });
    if (!written)
        err << "velmora-sim: could not write " << (std::filesystem::path(folder) / "Skizze.png")
            << "\n";
    return written;
}
#else
struct PlotWindows {};
struct SketchShown {};

PlotWindows drawGraphs(const model::MainWindowState&) {
    return {};
}

void drawSketch(SketchShown&, const model::FormState&, const engine::SimulationResult&,
                const model::MainWindowState&) {}

bool writePictures(const std::string&, const std::optional<PlotWindows>&, std::ostream& err) {
    err << "velmora-sim: this build has no pictures (built without Qt)\n";
    return false;
}

bool writeSketchPicture(const std::string&, const SketchShown&, std::ostream&) {
    return false;
}
#endif

// --html: the program itself, started offscreen, opens and runs the projects and exports.
int writeHtml(const RunRequest& r, std::ostream& err) {
#ifdef VELMORA_WITH_HTML
    using Kind = ui::HeadlessExport::Outcome::Kind;
    // The export gets the projects, a callback that applies the --set values to each loaded form,
    // and the file name. A refused set makes the callback return false.
    const ui::HeadlessExport::Outcome outcome = ui::HeadlessExport::run(
        r.projects,
        [&r, &err](model::FormState& state) {
            for (const auto& [name, value] : r.sets)
                if (!applySet(state, name, value, err))
                    return false;
            return true;
        },
        r.html);
    // Only Written counts as success; every other kind prints the program's messages and error.
    if (outcome.kind == Kind::Written)
        return ExitSuccess;
    // The program's own messages tell why.
    for (const std::string& message : outcome.messages)
        err << "velmora-sim: --html: " << EscapeLineBreaks(message) << "\n";
    if (!outcome.error.empty())
        err << "velmora-sim: --html: " << outcome.error << "\n";
    // An input-check refusal maps to ExitInvalidInputs, a refused run to ExitRefused, and every
    // other kind to ExitBadArguments.
    return outcome.kind == Kind::InvalidInputs ? ExitInvalidInputs
           : outcome.kind == Kind::Refused     ? ExitRefused
                                               : ExitBadArguments;
#else
    (void)r;
    err << "velmora-sim: this build has no HTML export (built without Qt)\n";
    return ExitBadArguments;
#endif
}

// The projects (or the start-up values) in a row in a fresh program: slot 0 first, every
// slot empty; the slot advances after each run as with the colour-change option on. Then
// the tables, the response rows, the pictures and the HTML export as asked.
int runInRow(const RunRequest& r, std::ostream& out, std::ostream& err) {
    // The program starts from the start-up form, and each project is loaded over what the previous
    // run left. With four projects, the runs fill slots 0 to 3.
    model::MainWindowState program;
    program.form = StartedForm();
    model::FormState state;
    engine::SimulationResult result;
    // No projects means one run with an empty name, which simulateOnce takes as the start-up
    // values.
    const std::vector<std::string> projects =
        r.projects.empty() ? std::vector<std::string>{""} : r.projects;
    std::optional<PlotWindows> shown;
    SketchShown sketch;
    for (const std::string& project : projects) {
        // Each project is opened into the program's form as the previous run left it.
        state = program.form;
        // The first non-success stops the command before anything is written, even when earlier
        // projects ran.
        const int status = simulateOnce(r, project, r.sets, state, result, program, err);
        if (status != ExitSuccess)
            return status;
        // DrawGraphs follows a run of at least two points; the windows keep what they
        // showed after a shorter one.
        if (!r.pictures.empty() && result.pointCount >= 2)
            shown = drawGraphs(program);
        // DrawSketch follows every run.
        if (!r.pictures.empty())
            drawSketch(sketch, state, result, program);
        // The slot advances after every run, including the last one.
        program.advanceColourSlot();
    }
    // Every output comes from the last run's `result` and `state`.
    if (!r.out.empty() && !writeRunFiles(r.out, result, err))
        return ExitBadArguments;
    // --frd requires --out (checked in parseRun), so r.out is set here.
    if (r.frd && !writeResponseFiles(r.out, projects.back(), state, result, err))
        return ExitBadArguments;
    if (!r.format.empty())
        printResponses(result, engine::HasDriver2(state.RGTreiber2), r.format, out);
    if (!r.pictures.empty() && !writePictures(r.pictures, shown, err))
        return ExitBadArguments;
    if (!r.pictures.empty() && !writeSketchPicture(r.pictures, sketch, err))
        return ExitBadArguments;
    // The HTML export comes last; it opens and runs the projects again in the program itself, and
    // its status is the command's.
    if (!r.html.empty())
        return writeHtml(r, err);
    return ExitSuccess;
}

// A sweep of one project: one folder per value, and all response lines in one table with
// the value first.
int runSweep(const RunRequest& r, const std::string& project, std::ostream& out,
             std::ostream& err) {
    // The header is the control's name and then the columns of data.txt up to Phi_a. It has no
    // ZelPhase or GroupDelay, unlike printResponses.
    std::string combined =
        r.sweepControl + "\t" + "f\tSPL\tZel\tx1\tSPLmax\tPmax\tZreal\tZimag\tx2\tPmax2\tPhi_a\r\n";
    // Holds the largest status among the skipped values. A bad argument returns at once instead,
    // because it would fail for every value.
    int worst = ExitSuccess;
    for (size_t k = 0; k < r.sweepValues.size(); ++k) {
        const std::string value = engine::FormatGeneral(r.sweepValues[k]);
        auto sets = r.sets;
        sets.emplace_back(r.sweepControl, value);
        // Each value gets a fresh form and program, so no value inherits what another one's run
        // left, unlike runInRow.
        model::FormState state = StartedForm();
        engine::SimulationResult result;
        model::MainWindowState program;
        const int status = simulateOnce(r, project, sets, state, result, program, err);
        if (status == ExitBadArguments)
            return status;
        if (status != ExitSuccess) {
            err << "velmora-sim: " << r.sweepControl << "=" << value << " was not run\n";
            worst = std::max(worst, status);
            continue;
        }
        // The folder name comes from the 1-based index and the count; per the usage text, the
        // third of 100 values goes to "003_Control=value".
        const std::string folder =
            (std::filesystem::path(r.out) /
             SweepFolderName(k + 1, r.sweepValues.size(), r.sweepControl, value))
                .string();
        if (!writeRunFiles(folder, result, err))
            return ExitBadArguments;
        if (r.frd && !writeResponseFiles(folder, project, state, result, err))
            return ExitBadArguments;
        // Lines are added only for values that ran; the value leads each line.
        for (int i = 0; i < result.pointCount; ++i)
            combined +=
                value + "\t" +
                engine::DataTableLine(result.rows, i, engine::HasDriver2(state.RGTreiber2)) +
                "\r\n";
        // With --format, each value's rows are printed as a table of their own.
        if (!r.format.empty())
            printResponses(result, engine::HasDriver2(state.RGTreiber2), r.format, out);
    }
    // sweep.txt is written even when every value was skipped; it then holds only the header.
    if (!outputFolder(r.out, err))
        return ExitBadArguments;
    engine::FileToWrite file;
    file.path = (std::filesystem::path(r.out) / "sweep.txt").string();
    file.bytes = combined;
    if (std::string error = engine::DescribeWriteFailure(engine::WriteFilesSafely({file}));
        !error.empty()) {
        PrintError(error, err);
        return ExitBadArguments;
    }
    // Success only when every value ran; sweep.txt is on disk either way.
    return worst;
}

// Every project is tested for readability before any run starts.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunRequest r;
    if (int status = parseRun(args, r, err); status != ExitSuccess)
        return status;
    for (const std::string& project : r.projects)
        if (!ReadableProject(project, err))
            return ExitBadArguments;
    if (r.sweepControl.empty())
        return runInRow(r, out, err);
    // The sweep takes the first project, or the start-up values when none was given; parseRun
    // allows at most one project.
    return runSweep(r, r.projects.empty() ? std::string() : r.projects.front(), out, err);
}

// Prints every control and then the check's messages, without their captions. Returns ExitSuccess
// even when InputsValid is 0, so the verdict is in the output only.
int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "velmora-sim: check needs exactly one PROJECT.vmx\n";
        return ExitBadArguments;
    }
    if (!ReadableProject(args[0], err))
        return ExitBadArguments;
    model::FormState state = StartedForm();
    LoadProject(args[0], state);
    const model::CheckResult check = model::CheckVariables(state);
    for (const auto& [name, value] : model::FormFields::List(state))
        out << name << "=" << EscapeLineBreaks(value) << "\n";
    for (const model::CheckMessage& m : check.messages)
        out << "Message=" << EscapeLineBreaks(m.text) << "\n";
    out << "InputsValid=" << (check.InputsValid ? 1 : 0) << "\n";
    return ExitSuccess;
}

// Saves a default-constructed form, without the start-up check that StartedForm runs.
int newCommand(const std::vector<std::string>& args, std::ostream& err) {
    if (args.size() != 1) {
        err << "velmora-sim: new needs exactly one FILE.vmx\n";
        return ExitBadArguments;
    }
    const model::FormState state;
    if (std::string error = files::ProjectFile::SaveValues(args[0], state); !error.empty()) {
        err << "velmora-sim: " << error << "\n";
        return ExitBadArguments;
    }
    return ExitSuccess;
}

} // namespace

// --help, -h and help print the usage on `out` with success. No command prints it on `err` as bad
// arguments.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << UsageText;
        return ExitBadArguments;
    }
    const std::string& command = args[0];
    // The command's name is dropped, so each command parses only its own arguments.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        out << UsageText;
        return ExitSuccess;
    }
    if (command == "run")
        return runCommand(rest, out, err);
    if (command == "check")
        return checkCommand(rest, out, err);
    if (command == "new")
        return newCommand(rest, err);
    if (command == "fit-driver")
        return RunFitDriver(rest, out, err);
    if (command == "plans")
        return RunPlans(rest, out, err);
    err << "velmora-sim: unknown command '" << command << "'\n" << UsageText;
    return ExitBadArguments;
}

} // namespace cli
