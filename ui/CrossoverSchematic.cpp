// The crossover schematic of the page "Crossover": the two ladders with 42 element pictures.
#include "CrossoverSchematic.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ui {

namespace {

// The half pixel puts a 1-pixel line on a pixel's centre, so the lead covers exactly one pixel row
// and lines up with the wires drawn without smoothing.
constexpr double Mid = CrossoverLayout::PictureBreadth / 2 + 0.5; // the lead's pixel centre
constexpr double Length = CrossoverLayout::PictureLength;

// One element in a frame of PictureLength × PictureBreadth, leads along the middle.
void drawElement(QPainter& painter, int row, const QColor& ink, const QColor& background) {
    const QPen thin(ink, 1);
    painter.setPen(thin);
    switch (row) {
    // The box spans 4.5 to 17.5, 13 pixels wide, and the two leads end on its edges.
    case 1: // resistor: an open box
        painter.drawLine(QPointF(0, Mid), QPointF(4.5, Mid));
        painter.drawLine(QPointF(17.5, Mid), QPointF(Length, Mid));
        // The filled box hides anything beneath it; paint passes a transparent brush for the
        // selected picture so the highlight shows through.
        painter.setBrush(background);
        painter.drawRect(QRectF(4.5, Mid - 3, 13, 6));
        break;
    case 2: // capacitor: two plates
        painter.drawLine(QPointF(0, Mid), QPointF(9, Mid));
        painter.drawLine(QPointF(13, Mid), QPointF(Length, Mid));
        // Thick, flat-capped plates at 9 and 13 leave a 4-pixel gap between them, each 12 pixels
        // tall.
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(9, Mid - 6), QPointF(9, Mid + 6));
        painter.drawLine(QPointF(13, Mid - 6), QPointF(13, Mid + 6));
        break;
    default: // inductor: three turns
        painter.drawLine(QPointF(0, Mid), QPointF(3.5, Mid));
        painter.drawLine(QPointF(18.5, Mid), QPointF(Length, Mid));
        // Without a brush, each upper half-ellipse stays open. Three of them, 5 pixels wide, run
        // from 3.5 to 18.5 and meet both leads.
        painter.setBrush(Qt::NoBrush);
        for (int turn = 0; turn < 3; ++turn)
            painter.drawArc(QRectF(3.5 + 5 * turn, Mid - 4, 5, 8), 0, 180 * 16);
        break;
    }
}

} // namespace

CrossoverSchematic::CrossoverSchematic(QWidget* parent)
    : QWidget(parent), m_layout(CrossoverLayout::minimumSize()) {
    setObjectName(QStringLiteral("FWDrawing"));
    // Mouse tracking delivers moves with no button held, which mouseMoveEvent needs to switch the
    // cursor.
    setMouseTracking(true);
    for (int number = 1; number <= 2; ++number) {
        auto* driver = new QLabel(this);
        driver->setObjectName(QStringLiteral("ImageTreiber%1").arg(number));
        driver->setPixmap(driverPicture(number));
        driver->setFixedSize(CrossoverLayout::DriverSize, CrossoverLayout::DriverSize);
        m_drivers[number - 1] = driver;
    }
}

QSize CrossoverSchematic::minimumSizeHint() const {
    return CrossoverLayout::minimumSize();
}

void CrossoverSchematic::resizeEvent(QResizeEvent*) {
    // The layout is rebuilt at each size, and it never becomes smaller than its minimum. The
    // driver labels are children and are not painted, so they must be moved to the new driver
    // rectangles here.
    m_layout = CrossoverLayout(size());
    for (int number = 1; number <= 2; ++number)
        m_drivers[number - 1]->move(m_layout.driver(number).topLeft());
}

void CrossoverSchematic::setSelected(int position, int row) {
    // Anything outside positions 1 … Positions and rows 1 … 3 becomes the null point, so a grid
    // header cell or {0, 0} clears the selection.
    const bool element =
        position >= 1 && position <= CrossoverLayout::Positions && row >= 1 && row <= 3;
    const QPoint selected = element ? QPoint(position, row) : QPoint();
    // Focus changes call this often, so only a real change repaints.
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void CrossoverSchematic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The highlight of the active window, as the grid shows its selected cell.
    QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    highlight.setAlpha(110);
    paint(painter, m_layout, palette().color(QPalette::WindowText),
          palette().color(QPalette::Window), palette().color(QPalette::Disabled, QPalette::Text),
          m_selected, highlight);
}

void CrossoverSchematic::paint(QPainter& painter, const CrossoverLayout& layout, const QColor& ink,
                               const QColor& background, const QColor& numbers, QPoint selected,
                               const QColor& highlight) {
    painter.save();
    // Straight wires on whole pixels, without smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A zero-width cosmetic pen keeps wires one pixel wide.
    painter.setPen(QPen(ink, 0));
    for (const QLine& wire : layout.wires())
        painter.drawLine(wire);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (const QPoint& at : layout.junctions())
        painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 2.2, 2.2);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(background);
    for (const QPoint& at : layout.terminals())
        painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 2.8, 2.8);

    // Pictures come after the wires and dots, so their highlight and resistor fill lie on top of
    // them.
    for (const CrossoverPicture& picture : layout.pictures()) {
        painter.save();
        const QRect r = picture.rect;
        const bool isSelected = picture.position == selected.x() && picture.row == selected.y();
        if (isSelected)
            painter.fillRect(r, highlight);
        if (picture.vertical) {
            // The flat picture turned a quarter clockwise: its leads run down the middle.
            painter.translate(r.left() + CrossoverLayout::PictureBreadth + 1, r.top());
            painter.rotate(90);
        } else {
            painter.translate(r.topLeft());
        }
        // The resistor's box is filled: on the highlight it takes the highlight's colour.
        drawElement(painter, picture.row, ink, isSelected ? Qt::transparent : background);
        painter.restore();
    }

    QFont font = painter.font();
    for (const CrossoverText& text : layout.texts()) {
        // Position numbers are small, upright and centred at the top of their box; the "Ue" label
        // is 12-pixel italic, right-aligned against its terminals.
        font.setPixelSize(text.positionNumber ? 9 : 12);
        font.setItalic(!text.positionNumber);
        painter.setFont(font);
        painter.setPen(text.positionNumber ? numbers : ink);
        const Qt::Alignment align = text.positionNumber ? (Qt::AlignHCenter | Qt::AlignTop)
                                                        : (Qt::AlignRight | Qt::AlignVCenter);
        painter.drawText(text.box, static_cast<int>(align), text.text);
    }
    // This restores the state saved at the start, so the caller's painter comes back unchanged.
    painter.restore();
}

QPixmap CrossoverSchematic::driverPicture(int number) {
    QPixmap picture(CrossoverLayout::DriverSize, CrossoverLayout::DriverSize);
    // Outside the drawn shapes, the transparent fill lets the label's background show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The coil (magnet) with its leads at the middle of the top and bottom edge, the cone.
    painter.drawRect(QRectF(6.5, 8.5, 12, 17));
    const QPointF cone[] = {{18.5, 8.5}, {31.5, 1.5}, {31.5, 32.5}, {18.5, 25.5}};
    painter.drawPolygon(cone, 4);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(10, 12, 8, 11), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
    return picture;
}

bool CrossoverSchematic::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the picture's rectangle makes the tip close once the pointer leaves that
        // picture.
        if (const CrossoverPicture* p = m_layout.pictureAt(help->pos()))
            QToolTip::showText(help->globalPos(), CrossoverLayout::hint(p->position, p->row), this,
                               p->rect);
        else
            QToolTip::hideText();
        // The event is taken even where there is no picture, so the base class shows no other tip.
        return true;
    }
    return QWidget::event(event);
}

void CrossoverSchematic::mouseMoveEvent(QMouseEvent* event) {
    if (m_layout.pictureAt(event->position().toPoint()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void CrossoverSchematic::leaveEvent(QEvent* event) {
    unsetCursor();
    QWidget::leaveEvent(event);
}

void CrossoverSchematic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        if (const CrossoverPicture* p = m_layout.pictureAt(event->position().toPoint())) {
            // A click on a picture is consumed here and does not reach the base class.
            emit elementClicked(p->position, p->row);
            return;
        }
    QWidget::mousePressEvent(event);
}

} // namespace ui
