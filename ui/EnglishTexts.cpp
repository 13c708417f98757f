// The English texts that Translate puts in place at start-up, in the order they are set.
#include "EnglishTexts.h"

#include "FieldTable.h"

namespace ui {

namespace {

using P = TextProperty;

// The texts of the input controls, from the field table: captions, hints, list items, the
// item a list shows at start-up and the captions of the option cells.
void addControlTexts(std::vector<TextRow>& rows) {
    // A list-check field becomes one item of a list, and a grid cell becomes the caption of one
    // cell. Both leave the loop body early, so they get no caption, hint or item rows of their
    // own.
    for (const model::InputField& f : model::FieldTable::all()) {
        const char* target = f.widget.c_str();
        switch (f.kind) {
        case model::FieldKind::ListCheck:
            // The field's column is the index of the item it captions in that list.
            rows.push_back({target, P::Item, f.column, 0, f.caption});
            continue;
        case model::FieldKind::GridCell:
            // Captions and hints are C strings; an empty one adds no row, so nothing overwrites
            // that property.
            if (*f.caption)
                rows.push_back({target, P::Cell, 0, f.row, f.caption});
            continue;
        default:
            break;
        }
        if (*f.caption)
            rows.push_back({target, P::Caption, 0, 0, f.caption});
        if (*f.hint)
            rows.push_back({target, P::Hint, 0, 0, f.hint});
        for (size_t i = 0; i < f.items.size(); ++i)
            rows.push_back({target, P::Item, static_cast<int>(i), 0, f.items[i]});
        // Only combo boxes get a ShownItem row, whose index comes from f.start and whose text is
        // empty. std::stoi throws when f.start does not begin with an integer.
        if (f.kind == model::FieldKind::ComboBox)
            rows.push_back({target, P::ShownItem, std::stoi(f.start), 0, ""});
    }
}

} // namespace

// The table is built once, on the first call, since the initialisation of a function-local static
// runs once even with several threads, and every later call returns the same vector.
const std::vector<TextRow>& EnglishTexts() {
    static const std::vector<TextRow> rows = [] {
        // Each row gives the target name, the property, an item index, a cell row and the text.
        // Only Item and ShownItem rows use the index and only Cell rows use the row, so the fixed
        // rows here leave both at 0.
        std::vector<TextRow> t = {
            // Main menu.
            {"Datei1", P::Caption, 0, 0, "&File"},
            {"DateiNeu", P::Caption, 0, 0, "&New"},
            {"DateiOeffnen", P::Caption, 0, 0, "&Open"},
            {"Treiber1Oeffnen", P::Caption, 0, 0, "Open &driver1"},
            {"Treiber2Oeffnen", P::Caption, 0, 0, "Open driver&2"},
            {"DateiSpeichern", P::Caption, 0, 0, "&Save"},
            {"DateiSpeichernUnter", P::Caption, 0, 0, "Save &as ..."},
            {"Beenden1", P::Caption, 0, 0, "&Exit"},
            {"Konturlisten1", P::Caption, 0, 0, "&List contour"},
            {"Frequenzgnge1", P::Caption, 0, 0, "Frequency responses"},
            {"Frequenzgnge1", P::Hint, 0, 0, "Plots the frequency responses numerically."},
            {"Optionen1", P::Caption, 0, 0, "Options"},
            {"AlleFensterzeigen1", P::Caption, 0, 0, "Show all plots"},
            {"Handbuch", P::Caption, 0, 0, "&Manual"},
            // The other windows.
            {"AuslForm", P::Caption, 0, 0, "Cone amplitude [mm]"},
            {"AuslForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"PhiaForm", P::Caption, 0, 0, "Acoustic Phase in degrees"},
            {"PhiaForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"PmaxForm", P::Caption, 0, 0, "Pmax in W"},
            {"PmaxForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"SPLForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"SPLmaxForm", P::Caption, 0, 0, "SPLmax in dB"},
            {"SPLmaxForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"ZelForm", P::Caption, 0, 0, "Zel in Ohms"},
            {"ZelForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"ZnormForm", P::Caption, 0, 0, "Acoustic impedance in front of the cone"},
            {"ZnormForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"ZelPhaseForm", P::Caption, 0, 0, "Electrical impedance phase in degrees"},
            {"ZelPhaseForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"GroupDelayForm", P::Caption, 0, 0, "Group delay in ms"},
            {"GroupDelayForm.Label18", P::Caption, 0, 0, "Frequency [Hz]"},
            {"SkizzeForm", P::Caption, 0, 0, "Priciple Sketch"},
            {"ParamForm", P::Caption, 0, 0, "Misc"},
            {"OptionenForm", P::Caption, 0, 0, "Options"},
            {"OptionenForm.CBFarbeWechseln", P::Caption, 0, 0,
             "Change color in the following simulation"},
            {"OptionenForm.BtnAbbrechen", P::Caption, 0, 0, "Cancel"},
            // Main window, general.
            {"DE", P::Hint, 0, 0, "Data Input"},
            {"Evo0Image", P::Hint, 0, 0, "Next simulation black"},
            {"Evo1Image", P::Hint, 0, 0, "Next simulation red"},
            {"Evo2Image", P::Hint, 0, 0, "Next simulation green"},
            {"Evo3Image", P::Hint, 0, 0, "Next simulation blue"},
            {"BtnClear", P::Hint, 0, 0, "Delete all plots"},
            // Driver page.
            {"TreiberTab", P::Caption, 0, 0, "&Driver"},
            {"TreiberTab", P::Hint, 0, 0, "Driver"},
            {"LabelTreiber1", P::Caption, 0, 0, "Driver 1"},
            {"LabelTreiber2", P::Caption, 0, 0, "Driver 2"},
            {"BtnTreiber1Oeffnen", P::Caption, 0, 0, "Open driver 1"},
            {"BtnTreiber2Oeffnen", P::Caption, 0, 0, "Open driver 2"},
            {"Label23", P::Caption, 0, 0, "Pieces"},
            {"LabelUe", P::Caption, 0, 0, "Vin"},
            // Horn page.
            {"Label48", P::Caption, 0, 0, "AT"},
            {"Label28", P::Caption, 0, 0, "VFC"},
            {"Label29", P::Caption, 0, 0, "LFC"},
            {"Label31", P::Caption, 0, 0, "ßFC"},
            {"Label34", P::Caption, 0, 0, "xD1"},
            {"Label44", P::Caption, 0, 0, "VRC"},
            {"Label45", P::Caption, 0, 0, "LRC"},
            {"LabelBrk", P::Caption, 0, 0, "ßRC"},
            {"GroupBox6", P::Caption, 0, 0, "Front-/Rear-chamber"},
            {"GroupBox2", P::Caption, 0, 0, "Absorber chamber"},
            {"LabelBAK", P::Caption, 0, 0, "ßAC"},
            {"LabelfAK", P::Caption, 0, 0, "fAC"},
            {"LabelxAK", P::Caption, 0, 0, "xAC"},
            {"LabelVAK", P::Caption, 0, 0, "VAC"},
            {"GroupBox8", P::Caption, 0, 0, "Driver2/Rear-ch.2"},
            {"Label39", P::Caption, 0, 0, "xD2"},
            {"Label52", P::Caption, 0, 0, "VRC2"},
            {"GroupBox3", P::Caption, 0, 0, "Extra tunnel"},
            {"GroupBox4", P::Caption, 0, 0, "Position"},
            {"LabelAbst", P::Caption, 0, 0, "Distance"},
            // Crossover page.
            {"FWTab", P::Caption, 0, 0, "&Crossover"},
            {"FWTab", P::Hint, 0, 0, "Crossover"},
            {"ImageTreiber1", P::Hint, 0, 0, "Driver 1"},
            {"ImageTreiber2", P::Hint, 0, 0, "Driver 2"},
            // Axes page.
            {"AchsenTab", P::Caption, 0, 0, "&Axes"},
            {"AchsenTab", P::Hint, 0, 0, "Axes"},
            {"BtnRefresh", P::Caption, 0, 0, "Refresh"},
        };
        // The rows from the field table follow all the fixed rows above, in the table's own order.
        addControlTexts(t);
        return t;
    }();
    return rows;
}

} // namespace ui
