// A plot window of one response quantity, painted from its plot input.
#include "PlotWindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "PlotLayout.h"
#include "PlotPainter.h"
#include "ResizeSnapping.h"
#include "SlotPlots.h"
#include "WindowLayout.h"

namespace ui {

namespace {

QRect toQRect(const plot::PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace

PlotWindow::PlotWindow(const QString& objectName, plot::PlotKind kind, QWidget* parent)
    : MinimisingWindow(parent), m_input(plot::StartPlotInput(kind)) {
    setObjectName(objectName);
    setWindowTitle(QString::fromStdString(plot::PlotCaption(kind)));
    setMinimumOuterSize(plot::MinimumPlotWindowOuter);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(plot::PlotFont());

    // The controls of the form: placed and named, painted by paintEvent.
    m_image = new QWidget(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_axis = new QWidget(this);
    m_axis->setObjectName(QStringLiteral("xAxis"));
    m_title = new QLabel(QStringLiteral("Frequency [Hz]"), this);
    m_title->setObjectName(QStringLiteral("Label18"));
    m_title->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < plot::ValueLabelCount(kind); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values.push_back(label);
    }
    for (QWidget* control : {m_image, m_axis, static_cast<QWidget*>(m_title)})
        control->hide();
    for (QLabel* label : m_values)
        label->hide();
    showPlot(m_input);
    resize(plot::DesignClientWidth, plot::DesignClientHeight);
}

void PlotWindow::showPlot(const plot::PlotInput& input) {
    const plot::PlotKind kind = m_input.kind;
    m_input = input;
    m_input.kind = kind;
    const plot::ValueLabels texts = m_input.valueLabels.value_or(plot::StartValueLabels(kind));
    for (size_t j = 0; j < m_values.size(); ++j)
        m_values[j]->setText(QString::fromStdString(texts[j]));
    update();
}

QImage PlotWindow::picture() const {
    return plot::RenderPlot(plotInput(), size());
}

void PlotWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    plot::PaintPlot(painter, size(), plotInput());
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
    MinimisingWindow::resizeEvent(event);
    const ResizeSnap snap = SnapResizedWindow(*this, *event);
    if (snap == ResizeSnap::Resnapped)
        return;
    placeControls();
    if (snap == ResizeSnap::OnScreen)
        emit formResized(this);
}

void PlotWindow::placeControls() {
    const plot::PlotLayout layout = plot::LayoutPlotWindow(kind(), width(), height());
    m_image->setGeometry(toQRect(layout.image));
    m_axis->setGeometry(toQRect(layout.strip));
    m_title->setGeometry(toQRect(layout.title));
    for (size_t j = 0; j < m_values.size(); ++j)
        m_values[j]->setGeometry(toQRect(layout.valueLabels[j]));
}

} // namespace ui
