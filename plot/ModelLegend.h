// Which model the curves of a plot window were computed with, as the window tells it.
#pragma once

#include <string>
#include <vector>

#include "CurveEndNote.h"
#include "PlotInput.h"

namespace plot {

// True when a drawn curve was computed with another model than the classic one. Only then do
// the windows name the models: a window of classic curves looks as it always did.
bool NamesModels(const PlotInput& input);

// The legend lines of the note: one per drawn curve, its model in its slot's colour
// ("physical model, 25 °C", "classic model"); empty unless NamesModels.
std::vector<NoteLine> ModelLegend(const PlotInput& input);

// What the window's caption adds after its own text: the models of the drawn curves in slot
// order, each once ("physical model, 25 °C", "classic model / physical model, 25 °C"); ""
// unless NamesModels.
std::string ModelCaption(const PlotInput& input);

// The caption `caption` with ModelCaption after a dash, or `caption` as it is.
std::string CaptionWithModel(const std::string& caption, const PlotInput& input);

} // namespace plot
