// One of the four small colour squares that show and choose the slot of the next run.
#include "ColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "EvoSwatch.h"

namespace ui {

// The colour is given only here and never changes later; the square stays 15 pixels each way and
// shows the hand cursor as a sign that it can be clicked.
ColourSwatch::ColourSwatch(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
    setFixedSize(15, 15);
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setSelected(bool selected) {
    // An unchanged state returns early, so setting the same selection again does not repaint.
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    plot::DrawEvoImage(painter, size(), m_colour, m_selected, palette().color(QPalette::Button));
}

QIcon ColourSwatch::icon(QColor colour, int size) {
    QPixmap square(size, size);
    square.fill(colour);
    QPainter painter(&square);
    painter.setPen(QColor(128, 128, 128));
    // Drawn from 0 to size − 1, the grey frame lies on the outermost pixels, so a 12-pixel icon
    // keeps a 10 × 10 coloured inside.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(square);
}

// The click counts only on release inside the square, so pressing and dragging out cancels it.
void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace ui
