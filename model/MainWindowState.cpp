// The main window's model: check, run into the current colour slot, clearing.
#include "MainWindowState.h"

#include "FieldTable.h"
#include "FormFields.h"
#include "MeasurementFile.h"
#include "SimulationInputBuilder.h"

#include <filesystem>
#include <system_error>

namespace model {

// Starts with every slot emptied, so slotFilled is false for all four slots and LastRunSlot is -1
// before the first run.
MainWindowState::MainWindowState() {
    clearValues();
}

bool MainWindowState::edit(const std::string& name, const std::string& value) {
    return FormFields::Set(form, name, value);
}

bool MainWindowState::formEdited() const {
    // Compares the form with m_takenIn through each field's text and stops at the first
    // difference, so a value edited and then typed back to its earlier text does not count as an
    // edit.
    for (const InputField& field : FieldTable::all())
        if (field.valueText(form) != field.valueText(m_takenIn))
            return true;
    return false;
}

void MainWindowState::formChanged() {
    // The form is taken in before the observers run, so an observer that asks formEdited gets
    // false.
    m_takenIn = form;
    notifyFormObservers();
}

void MainWindowState::notifyFormObservers() const {
    // Observers run in the order they were added.
    for (const auto& observer : m_formObservers)
        observer();
}

void MainWindowState::addFormObserver(std::function<void()> observer) {
    m_formObservers.push_back(std::move(observer));
}

namespace {

// The data of the file at `path`, or why there is none.
LoadedMeasurement readMeasurement(const std::string& path) {
    LoadedMeasurement loaded;
    std::error_code error;
    // The error_code overload does not throw, and an error while asking also reads as the file not
    // being there.
    if (!std::filesystem::exists(path, error)) {
        loaded.missing = true;
        loaded.error = path + ": the file is not there.";
        return loaded;
    }
    // A file that is there leaves `missing` false and lets the reader fill `error`, which is how
    // loadMeasurements tells a bad file from a missing one.
    loaded.data = measure::ReadMeasurement(path, loaded.error);
    return loaded;
}

} // namespace

std::string MainWindowState::importMeasurement(const std::string& path) {
    // Resolving first makes the duplicate test compare absolute, normalised paths, so
    // "meas/../h.frd" and "h.frd" in the project's folder are the same file.
    const std::string resolved = ResolvedMeasurementPath(path, ProjectFileName);
    for (const MeasurementEntry& entry : form.measurements)
        if (entry.resolved == resolved)
            return std::filesystem::path(resolved).filename().string() + " is in the list already.";
    LoadedMeasurement loaded = readMeasurement(resolved);
    // On a failed read nothing is added and the reader's message goes back to the caller.
    if (!loaded.data)
        return loaded.error;
    // Pads or trims m_measurements to the entry count before the push, so both vectors stay index
    // by index even if the list came from a project that was never read.
    m_measurements.resize(form.measurements.size());
    form.measurements.push_back({StoredMeasurementPath(resolved, ProjectFileName), resolved, true});
    m_measurements.push_back(std::move(loaded));
    measurementsChanged();
    return {};
}

void MainWindowState::setMeasurementShown(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(form.measurements.size()))
        return;
    MeasurementEntry& entry = form.measurements[static_cast<std::size_t>(index)];
    if (entry.shown == shown)
        return;
    entry.shown = shown;
    measurementsChanged();
}

void MainWindowState::removeMeasurement(int index) {
    if (index < 0 || index >= static_cast<int>(form.measurements.size()))
        return;
    form.measurements.erase(form.measurements.begin() + index);
    // The data vector can be shorter than the entry list, so it is erased only where it has that
    // index.
    if (index < static_cast<int>(m_measurements.size()))
        m_measurements.erase(m_measurements.begin() + index);
    measurementsChanged();
}

MeasurementProblems MainWindowState::loadMeasurements() {
    MeasurementProblems problems;
    // Rebuilt from nothing, one LoadedMeasurement per entry in order, including the failed ones,
    // so indices stay aligned with form.measurements.
    m_measurements.clear();
    for (MeasurementEntry& entry : form.measurements) {
        // An entry taken from a project file may carry only its stored path; the absolute one is
        // derived once, from ProjectFileName.
        if (entry.resolved.empty())
            entry.resolved = ResolvedMeasurementPath(entry.path, ProjectFileName);
        LoadedMeasurement loaded = readMeasurement(entry.resolved);
        if (loaded.missing)
            problems.missing.push_back(entry.resolved);
        else if (!loaded.data)
            problems.unreadable.push_back(loaded.error);
        m_measurements.push_back(std::move(loaded));
    }
    // Tells the observers directly instead of through measurementsChanged, so reading the files of
    // a project leaves ProjectSaved as it is.
    for (const auto& observer : m_measurementObservers)
        observer();
    return problems;
}

void MainWindowState::storeMeasurementPaths() {
    for (MeasurementEntry& entry : form.measurements)
        if (!entry.resolved.empty())
            entry.path = StoredMeasurementPath(entry.resolved, ProjectFileName);
}

std::vector<measure::Measurement> MainWindowState::measurementCurves() const {
    std::vector<measure::Measurement> curves;
    for (std::size_t i = 0; i < form.measurements.size(); ++i) {
        const bool read = i < m_measurements.size() && m_measurements[i].data;
        // The empty placeholder keeps the curve list as long as the entry list, so index i still
        // means entry i.
        curves.push_back(read ? *m_measurements[i].data : measure::Measurement{});
    }
    return curves;
}

std::vector<bool> MainWindowState::measurementsDrawn() const {
    std::vector<bool> drawn;
    for (std::size_t i = 0; i < form.measurements.size(); ++i)
        drawn.push_back(form.measurements[i].shown && i < m_measurements.size() &&
                        m_measurements[i].data.has_value());
    return drawn;
}

void MainWindowState::addMeasurementObserver(std::function<void()> observer) {
    m_measurementObservers.push_back(std::move(observer));
}

void MainWindowState::measurementsChanged() {
    // Any change to the list marks the project unsaved.
    ProjectSaved = false;
    for (const auto& observer : m_measurementObservers)
        observer();
}

void MainWindowState::setAxisAutomatic(int row) {
    const auto r = static_cast<std::size_t>(row);
    form.CheckListAuto[r] = true;
    // Setting the row in m_takenIn as well keeps this change by the model from counting as an
    // edit, while other edits not taken in still differ.
    m_takenIn.CheckListAuto[r] = true;
    notifyFormObservers();
}

const CheckResult& MainWindowState::checkVariables() {
    lastCheck = CheckVariables(form);
    // lastCheck and InputsValid are set before formChanged, so the observers already see the new
    // outcome.
    InputsValid = lastCheck.InputsValid;
    ProjectSaved = false;
    formChanged();
    return lastCheck;
}

engine::SimulationResult MainWindowState::simulate(const std::function<void(int)>& progress) {
    engine::SimulationOptions options;
    // The default overload always uses the fast solver and takes only a progress callback.
    options.solver = engine::SolverKind::Fast;
    options.progress = progress;
    return simulate(options);
}

engine::SimulationResult MainWindowState::simulate(const engine::SimulationOptions& options) {
    // Uses the element arrays of the last check, not a new one, so checkVariables has to have run
    // over the current form.
    const engine::SimulationInput input = BuildSimulationInput(form, lastCheck.elements);
    SlotResults& slot = slotResults[static_cast<std::size_t>(ColourSlot)];
    engine::SimulationResult result = engine::Simulate(input, slot.rows, options);
    // A refused run returns before the slot, the colours or the form are touched, and formChanged
    // is not called.
    if (result.refused)
        return result;
    const RunPhysics physics{input.model, input.temperatureC};
    // The classic report stays as it always was; the other model says so at its top.
    if (physics.model != engine::PhysicsModel::Classic)
        result.memo1.insert(result.memo1.begin(), "Model = " + DescribePhysics(physics));
    // Every run that is not refused restores the default colours, even one that failed.
    SlotColour = DefaultSlotColour;
    // A run without a response to draw leaves the slot as it was.
    if (completed(result)) {
        // LastRunSlot moves only on a completed run.
        LastRunSlot = ColourSlot;
        slot.rows = result.rows;
        slot.FmaxEff = result.FmaxEff;
        slot.FmaxCause = result.FmaxCause;
        slot.ContourX = result.contour.ContourX;
        slot.ContourArea = result.contour.ContourArea;
        slot.physics = physics;
        slot.pointCount = result.pointCount;
        slot.name = runName();
        slot.hidden = false;
    }
    if (!result.correctedEditH.empty())
        form.EditH = result.correctedEditH;
    if (result.rangeForcedAutomatic)
        form.CheckListAuto[8] = true;
    formChanged();
    return result;
}

bool MainWindowState::completed(const engine::SimulationResult& result) {
    return !result.refused && !result.failed;
}

void MainWindowState::advanceColourSlot() {
    // Wraps around: slot 3 is followed by slot 0.
    ColourSlot = (ColourSlot + 1) % SlotCount;
}

void MainWindowState::clearValues() {
    LastRunSlot = -1;
    for (SlotResults& slot : slotResults) {
        engine::ResultRows& r = slot.rows;
        // Point 0 at 0 Hz is what slotFilled reads as empty.
        r.f[0] = 0;
        for (int i = 0; i < engine::MaxPoints; ++i) {
            r.SPL[i] = -1e10;
            r.x1[i] = -1e10;
            r.Zel[i] = -1e10;
            r.SPLmax[i] = -1e10;
            r.Pmax[i] = -1e10;
            r.Zreal[i] = 0;
            r.Zimag[i] = 0;
            r.Phi_a[i] = 0;
            r.ZelPhase[i] = 0;
            r.GroupDelay[i] = 0;
        }
        slot.ContourArea.fill(0);
        slot.physics = RunPhysics{};
        slot.pointCount = 0;
        slot.name.clear();
        slot.hidden = false;
    }
}

bool MainWindowState::slotFilled(int slot) const {
    // Any run puts a first frequency above 0.01 Hz into f[0]; clearValues leaves 0 there.
    return slotResults[static_cast<std::size_t>(slot)].rows.f[0] > 0.01;
}

std::string MainWindowState::runName() const {
    // A project that was never saved (new.vmx of DocumentsFolder) gives its runs no name.
    if (ProjectFileName.empty() || ProjectFileName == joinPath(DocumentsFolder, "new.vmx"))
        return {};
    // Both separators are searched, so "C:\\proj\\horn.vmx" and "/proj/horn.vmx" both give
    // "horn.vmx".
    const std::size_t slash = ProjectFileName.find_last_of("/\\");
    return slash == std::string::npos ? ProjectFileName : ProjectFileName.substr(slash + 1);
}

void MainWindowState::setSlotHidden(int slot, bool hidden) {
    // Slots out of range are ignored.
    if (slot >= 0 && slot < SlotCount)
        slotResults[static_cast<std::size_t>(slot)].hidden = hidden;
}

std::array<bool, SlotCount> MainWindowState::slotsHidden() const {
    std::array<bool, SlotCount> hidden{};
    for (int s = 0; s < SlotCount; ++s)
        hidden[static_cast<std::size_t>(s)] = slotResults[static_cast<std::size_t>(s)].hidden;
    return hidden;
}

std::string MainWindowState::joinPath(const std::string& folder, const std::string& name) {
    // No doubled separator: "docs/" and "docs" both give "docs/new.vmx", and an empty folder gives
    // the name alone.
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace model
