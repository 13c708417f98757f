// A small picture of a building plan: the plan's drawing scaled to fit the widget.
#pragma once

#include <QWidget>
#include <optional>

#include "HornPlan.h"

namespace ui {

// Paints plans::PaintPlan over the plan's whole extent, scaled to fit with a margin, y upward;
// an empty white field while there is no plan.
class PlanPreview : public QWidget {
    Q_OBJECT
public:
    explicit PlanPreview(QWidget* parent = nullptr);

    void setPlan(std::optional<plans::HornPlan> plan);
    const std::optional<plans::HornPlan>& plan() const { return m_plan; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<plans::HornPlan> m_plan;
};

} // namespace ui
