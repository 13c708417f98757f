// Everything the main window holds besides its widgets: inputs, check outcome, slots, folders.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FormState.h"
#include "InputCheck.h"
#include "Measurement.h"
#include "ResultRows.h"
#include "RunPhysics.h"
#include "Simulation.h"

namespace model {

inline constexpr int SlotCount = 4;
inline constexpr int ContourGridPoints = 101;

// SlotColour as 0xRRGGBB: black, red, green (0, 128, 0) and blue for slots 0 to 3.
inline constexpr std::array<std::uint32_t, SlotCount> DefaultSlotColour{0x000000, 0xFF0000,
                                                                        0x008000, 0x0000FF};

// The results a colour slot keeps between runs.
struct SlotResults {
    engine::ResultRows rows;
    double FmaxEff = 0;
    engine::UpperLimitCause FmaxCause = engine::UpperLimitCause::SimulationRange;
    std::array<double, ContourGridPoints> ContourX{};
    std::array<double, ContourGridPoints> ContourArea{};
    RunPhysics physics; // the model the slot's curves were computed with
    int pointCount = 0; // points of the run (0: none)
    // The project file's name at the time of the run ("" for a project never saved): the
    // legend names the run by it.
    std::string name;
    // Hidden in every plot window (the legend still lists it); a new run shows the slot again.
    bool hidden = false;
};

// A measurement of the project as read from its file.
struct LoadedMeasurement {
    std::optional<measure::Measurement> data; // none: the file is missing or bad
    bool missing = false;                     // the file is not there
    std::string error;                        // why there is no data
};

// What reading the project's measurement files found wrong: the missing files (resolved
// paths) and the readers' messages of the files that are there but bad.
struct MeasurementProblems {
    std::vector<std::string> missing;
    std::vector<std::string> unreadable;
    bool empty() const { return missing.empty() && unreadable.empty(); }
};

// The main window's model: the values of the input controls, what the last input check
// decided, the four colour slots and the folder and file names. It owns the form: the widgets
// forward every edit into `form` as it happens (`edit`) and show it again whenever the model
// changes it by itself (observers of `formChanged`). The check and a run read `form` only.
class MainWindowState {
public:
    MainWindowState();

    FormState form;
    CheckResult lastCheck;
    bool InputsValid = false;
    bool ProjectSaved = true;

    int ColourSlot = 0;
    // The slot the last completed run went into (-1: none since start-up or "Delete all
    // plots"); the sketch redraws its contour.
    int LastRunSlot = -1;
    // Drawing colour of each slot; every run sets it to DefaultSlotColour.
    std::array<std::uint32_t, SlotCount> SlotColour = DefaultSlotColour;
    std::array<SlotResults, SlotCount> slotResults;
    std::array<double, 9> AxisMin{};
    std::array<double, 9> AxisMax{};
    // The plot windows show the legend of the runs (an option of the user's settings).
    bool PlotLegend = true;

    std::string ProgramFolder;
    std::string DocumentsFolder;
    std::string DataFolder;
    std::string ProjectFileName;
    std::string DriverFileName;

    // An edit of control `name` on the screen, as text (FormFields); false when the name is
    // unknown or the value does not fit.
    bool edit(const std::string& name, const std::string& value);
    // True when an edit changed a control since the form was last taken in: checked, loaded
    // or corrected by a run.
    bool formEdited() const;
    // Called after the model changed `form` by itself, so that the widgets show it again; the
    // form counts as taken in from then on. `addFormObserver` adds a listener.
    void formChanged();
    void addFormObserver(std::function<void()> observer);

    // The project's measurements: the entries are `form.measurements`, their data is kept
    // here, index by index. Every change below clears ProjectSaved (but loadMeasurements) and
    // tells the observers of `addMeasurementObserver`.
    const std::vector<LoadedMeasurement>& loadedMeasurements() const { return m_measurements; }
    // Reads the file at `path` and adds it to the list, shown, stored relative to
    // ProjectFileName. "" when it was added; otherwise the reader's message (naming the file
    // and the line), or that the file is in the list already, and nothing changes.
    std::string importMeasurement(const std::string& path);
    void setMeasurementShown(int index, bool shown);
    void removeMeasurement(int index);
    // Reads the file of every entry of `form.measurements` anew (after a project was
    // loaded); an entry whose file is missing or bad stays in the list without data.
    MeasurementProblems loadMeasurements();
    // The stored paths of the entries relative to ProjectFileName (before it is saved).
    void storeMeasurementPaths();
    // Every entry's data (an empty measurement where there is none), and whether it is drawn:
    // shown and read.
    std::vector<measure::Measurement> measurementCurves() const;
    std::vector<bool> measurementsDrawn() const;
    void addMeasurementObserver(std::function<void()> observer);

    // Makes axis row `row` automatic, as the labelling does with a range it cannot use; an
    // edit elsewhere that is not taken in yet stays so.
    void setAxisAutomatic(int row);

    // CheckVariables over `form`: rewrites its texts, keeps the result and the element
    // arrays, sets InputsValid and clears ProjectSaved; then formChanged.
    const CheckResult& checkVariables();

    // True when a run computed a response to draw: neither refused nor failed (too few
    // frequency points).
    static bool completed(const engine::SimulationResult& result);

    // One run over `form` with the element arrays of the last check, into slot ColourSlot.
    // Stores the slot's rows, FmaxEff and contour, applies the tractrix correction of EditH
    // and re-checks item 8 of CheckListAuto when the manual range was unusable. The report
    // of a run of the physical model begins with a line that names it. Writes no
    // file and does not advance the slot; then formChanged. A refused run changes nothing; a
    // run that does not complete leaves the slot as it was.
    engine::SimulationResult simulate(const std::function<void(int)>& progress = {});
    // The same with the solver and the other options of the caller (the command line).
    engine::SimulationResult simulate(const engine::SimulationOptions& options);

    // (ColourSlot + 1) mod 4.
    void advanceColourSlot();

    // ClearValues: empties the rows of every slot (point 0 at 0 Hz marks a slot empty; the
    // level, impedance, driver-1 amplitude, maximum level and driver-1 power rows at -1e10,
    // the radiation impedance and phase at 0, the contour areas at 0).
    void clearValues();

    // True when slot `slot` holds a run.
    bool slotFilled(int slot) const;

    // The name a run gets (SlotResults::name): the file name of ProjectFileName without its
    // folder, or "" while the project is new.vmx of DocumentsFolder, the name of a project
    // that was never saved.
    std::string runName() const;

    // Hides or shows the curves of slot `slot` in the plot windows.
    void setSlotHidden(int slot, bool hidden);
    std::array<bool, SlotCount> slotsHidden() const;

    // `folder` joined with `name` by "/".
    static std::string joinPath(const std::string& folder, const std::string& name);

private:
    void notifyFormObservers() const;
    void measurementsChanged();

    FormState m_takenIn; // the form as last checked, loaded or corrected
    std::vector<std::function<void()>> m_formObservers;
    std::vector<LoadedMeasurement> m_measurements; // index by index with form.measurements
    std::vector<std::function<void()>> m_measurementObservers;
};

} // namespace model
