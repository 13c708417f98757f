// A small plot of impedance magnitudes over log frequency: measured curves solid, fitted ones
// dashed.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

namespace ui {

class ImpedancePlot : public QWidget {
    Q_OBJECT
public:
    struct Curve {
        std::vector<double> f; // [Hz], rising
        std::vector<double> z; // |Z| [Ω]
        QColor colour;
        bool dashed = false; // a fitted curve
    };

    // The colour of the fitted curves and of their legend sample.
    static inline const QColor FittedColour{220, 40, 40};

    explicit ImpedancePlot(QWidget* parent = nullptr);

    // Shows `curves` on axes that hold them all; none empties the plot.
    void setCurves(std::vector<Curve> curves);
    const std::vector<Curve>& curves() const { return m_curves; }

    QSize sizeHint() const override { return {420, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Curve> m_curves;
};

} // namespace ui
