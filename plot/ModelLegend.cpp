// Which model the curves of a plot window were computed with, as the window tells it.
#include "ModelLegend.h"

#include <algorithm>

#include "CurveGeometry.h"

namespace plot {

namespace {

// The drawn slots in slot order, the way the legend lists them.
std::vector<int> drawnSlots(const PlotInput& input) {
    std::vector<int> order = SlotsToDraw(input);
    std::sort(order.begin(), order.end());
    return order;
}

} // namespace

bool NamesModels(const PlotInput& input) {
    const std::vector<int> drawn = SlotsToDraw(input);
    return std::any_of(drawn.begin(), drawn.end(), [&](int slot) {
        return input.physics[slot].model != engine::PhysicsModel::Classic;
    });
}

std::vector<NoteLine> ModelLegend(const PlotInput& input) {
    std::vector<NoteLine> lines;
    if (!NamesModels(input))
        return lines;
    for (int slot : drawnSlots(input))
        lines.push_back(NoteLine{{model::DescribePhysics(input.physics[slot]), slot}});
    return lines;
}

std::string ModelCaption(const PlotInput& input) {
    if (!NamesModels(input))
        return {};
    std::vector<std::string> named;
    for (int slot : drawnSlots(input)) {
        const std::string text = model::DescribePhysics(input.physics[slot]);
        if (std::find(named.begin(), named.end(), text) == named.end())
            named.push_back(text);
    }
    std::string caption;
    for (const std::string& text : named)
        caption += (caption.empty() ? "" : " / ") + text;
    return caption;
}

std::string CaptionWithModel(const std::string& caption, const PlotInput& input) {
    const std::string models = ModelCaption(input);
    return models.empty() ? caption : caption + " – " + models;
}

} // namespace plot
