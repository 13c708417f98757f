// The tab page "Crossover": the ladder drawing of the two drivers and the value grid FWGrid.
#include "CrossoverPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>

#include "CrossoverSchematic.h"
#include "FormWidgets.h"
#include "StringGrid.h"

namespace ui {

namespace {

constexpr int GridColumns = 15;
constexpr int GridRows = 4;
constexpr int PositionColumnWidth = 33;

// Shows which element is being edited: while the focus is in the grid, the picture of the
// current cell in the schematic and the cell's position number and row label stand on the
// highlight colour.
void showSelection(CrossoverSchematic* schematic, StringGrid* grid) {
    const QWidget* focus = QApplication::focusWidget();
    const bool editing = focus && (focus == grid || grid->isAncestorOf(focus));
    const int column = editing ? grid->currentColumn() : 0;
    const int row = editing ? grid->currentRow() : 0;
    schematic->setSelected(column, row);
    const QPalette& palette = grid->palette();
    const auto mark = [&](QTableWidgetItem* label, bool selected) {
        if (!label)
            return;
        label->setBackground(palette.color(selected ? QPalette::Highlight : QPalette::Button));
        label->setForeground(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    };
    for (int c = 1; c < GridColumns; ++c)
        mark(grid->item(0, c), c == column && row > 0);
    for (int r = 1; r < GridRows; ++r)
        mark(grid->item(r, 0), r == row && column > 0);
}

} // namespace

QWidget* buildCrossoverPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("FWTab"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* schematic = new CrossoverSchematic(page);
    layout->addWidget(schematic, 1);
    layout->addWidget(form::check(page, "CBohneFW"));
    auto* grid = new StringGrid(GridColumns, GridRows, 1, 1, page);
    grid->setObjectName(QStringLiteral("FWGrid"));
    // A picture selects its cell: column = position, row 1/2/3 for R/C/L.
    QObject::connect(schematic, &CrossoverSchematic::elementClicked, grid,
                     [grid](int position, int row) { grid->focusCell(position, row); });
    QObject::connect(grid, &QTableWidget::currentCellChanged, schematic,
                     [schematic, grid] { showSelection(schematic, grid); });
    QObject::connect(qApp, &QApplication::focusChanged, schematic,
                     [schematic, grid] { showSelection(schematic, grid); });
    layout->addWidget(grid, 0, Qt::AlignHCenter);
    setUpCrossoverGrid(page);
    return page;
}

void setUpCrossoverGrid(QWidget* page) {
    auto* grid = page->findChild<StringGrid*>(QStringLiteral("FWGrid"));
    if (!grid)
        return;
    QList<int> widths{2 * PositionColumnWidth};
    for (int c = 1; c < GridColumns; ++c) {
        widths << PositionColumnWidth;
        grid->setCell(c, 0, QString::number(c));
        grid->item(0, c)->setTextAlignment(Qt::AlignCenter);
    }
    grid->setColumnWidths(widths);
    grid->setCell(0, 1, QStringLiteral("R [Ohm]"));
    grid->setCell(0, 2, QStringLiteral("C [uF]"));
    grid->setCell(0, 3, QStringLiteral("L [mH]"));
}

} // namespace ui
