// The crossover page: the schematic as a circuit, its 42 pictures and the grid they select.
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>

#include "CrossoverLayout.h"
#include "CrossoverSchematic.h"
#include "StartedProgram.h"
#include "StringGrid.h"

namespace {

ui::CrossoverSchematic* showCrossoverPage(const StartedProgram& program) {
    auto* pages = program.main().findChild<QTabWidget*>("DE");
    pages->setCurrentWidget(program.main().binding().widget("FWTab"));
    QCoreApplication::processEvents();
    return program.main().findChild<ui::CrossoverSchematic*>();
}

} // namespace

class CrossoverPageTest : public QObject {
    Q_OBJECT
private slots:
    void clickOnPictureSelectsItsCell();
    void picturesShowHandCursorAndHint();
    void drawingReadsAsTheTwoLadders();
    void pageFitsAndCanBeLookedAt();
    void fixedCellsNeverBecomeTheCurrentCell();
    void positionNumbersStandClearOfTheCircuit();
    void theElementBeingEditedShowsInSchematicAndGrid();
};

void CrossoverPageTest::clickOnPictureSelectsItsCell() {
    StartedProgram program;
    QVERIFY(program.active());
    ui::CrossoverSchematic* schematic = showCrossoverPage(program);
    QVERIFY(schematic);
    auto* grid = program.control<ui::StringGrid>("FWGrid");
    const auto click = [&](int position, int row) {
        program.edit("EditUe")->setFocus(); // away from the grid first
        QTest::mouseClick(schematic, Qt::LeftButton, {},
                          schematic->layout().picture(position, row).rect.center());
        QCoreApplication::processEvents();
    };
    // The grid's first value cell is R of 1: its picture opens the cell editor as well.
    click(1, 1);
    QCOMPARE(grid->currentColumn(), 1);
    QCOMPARE(grid->currentRow(), 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor && grid->isAncestorOf(editor));
    click(7, 2); // "C7"
    QCOMPARE(grid->currentColumn(), 7);
    QCOMPARE(grid->currentRow(), 2);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == grid || grid->isAncestorOf(focus));
    // All 42 alike: column = position, row 1/2/3 for R/C/L.
    QStringList wrong;
    for (int position = 1; position <= ui::CrossoverLayout::Positions; ++position)
        for (int row = 1; row <= 3; ++row) {
            click(position, row);
            if (grid->currentColumn() != position || grid->currentRow() != row)
                wrong << ui::CrossoverLayout::hint(position, row);
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    // A click beside the pictures selects nothing.
    grid->setCurrentCell(1, 1);
    QTest::mouseClick(schematic, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(grid->currentColumn(), 1);
}

void CrossoverPageTest::picturesShowHandCursorAndHint() {
    StartedProgram program;
    ui::CrossoverSchematic* schematic = showCrossoverPage(program);
    const QPoint onL14 = schematic->layout().picture(14, 3).rect.center();
    QTest::mouseMove(schematic, onL14);
    QCOMPARE(schematic->cursor().shape(), Qt::PointingHandCursor);
    QHelpEvent help(QEvent::ToolTip, onL14, schematic->mapToGlobal(onL14));
    QApplication::sendEvent(schematic, &help);
    QCOMPARE(QToolTip::text(), QStringLiteral("L14"));
    QTest::mouseMove(schematic, QPoint(2, 2));
    QCOMPARE(schematic->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ui::CrossoverLayout::hint(1, 1), QStringLiteral("R1"));
    QCOMPARE(ui::CrossoverLayout::hint(7, 2), QStringLiteral("C7"));
}

// What makes the circuit readable: flat series and upright shunt pictures, position 5 and
// the group 7-9 as three rows between the same two wires, nothing on top of anything.
void CrossoverPageTest::drawingReadsAsTheTwoLadders() {
    StartedProgram program;
    ui::CrossoverSchematic* schematic = showCrossoverPage(program);
    const ui::CrossoverLayout& layout = schematic->layout();
    const QRect area = schematic->rect();
    QCOMPARE(static_cast<int>(layout.pictures().size()), 42);
    for (const ui::CrossoverPicture& p : layout.pictures()) {
        const QString name = ui::CrossoverLayout::hint(p.position, p.row);
        QVERIFY2(area.contains(p.rect), qPrintable(name));
        QCOMPARE(p.vertical, ui::CrossoverLayout::isShunt(p.position));
        QVERIFY2(p.vertical == (p.rect.height() > p.rect.width()), qPrintable(name));
        for (const ui::CrossoverPicture& q : layout.pictures())
            if (&p != &q)
                QVERIFY2(!p.rect.intersects(q.rect),
                         qPrintable(name + " / " + ui::CrossoverLayout::hint(q.position, q.row)));
    }
    const auto rect = [&](int position, int row) { return layout.picture(position, row).rect; };
    // Series positions elsewhere: R, C, L side by side on one line.
    for (int position : {1, 3, 11, 13}) {
        QCOMPARE(rect(position, 2).left(), rect(position, 1).right() + 1);
        QCOMPARE(rect(position, 3).top(), rect(position, 1).top());
    }
    // Shunts: R over C over L.
    for (int position : {2, 4, 6, 10, 12, 14})
        QCOMPARE(rect(position, 3).top(), rect(position, 2).bottom() + 1);
    // Position 5: R5, C5, L5 one above the other in the same place across.
    QCOMPARE(rect(5, 2).left(), rect(5, 1).left());
    QCOMPARE(rect(5, 3).left(), rect(5, 1).left());
    QVERIFY(rect(5, 1).bottom() < rect(5, 2).top() && rect(5, 2).bottom() < rect(5, 3).top());
    // Group 7-9: three R-C-L rows, one per position, aligned.
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(rect(8, row).left(), rect(7, row).left());
        QCOMPARE(rect(9, row).left(), rect(7, row).left());
        QCOMPARE(rect(8, row).top(),
                 rect(7, row).top() + (rect(9, row).top() - rect(7, row).top()) / 2);
    }
    // Left to right along ladder 1, then driver 1; ladder 2 below, then driver 2.
    const int order1[] = {1, 2, 3, 4, 5, 6, 7, 10};
    for (int i = 1; i < 8; ++i)
        QVERIFY(rect(order1[i], 1).left() > rect(order1[i - 1], 3).left());
    QVERIFY(layout.driver(1).left() > rect(10, 1).right());
    QVERIFY(layout.driver(2).left() > rect(14, 1).right());
    const int ladder1Bottom = rect(10, 3).bottom();
    for (int position : {11, 12, 13, 14})
        QVERIFY(rect(position, 1).top() > ladder1Bottom);
    // The driver pictures are the named images, where the layout puts them.
    for (int number : {1, 2}) {
        auto* image = schematic->findChild<QWidget*>(QStringLiteral("ImageTreiber%1").arg(number));
        QVERIFY(image);
        QCOMPARE(image->geometry(), layout.driver(number));
    }
    int inputs = 0;
    for (const ui::CrossoverText& text : layout.texts())
        inputs += text.text == QLatin1String("Ue") ? 1 : 0;
    QCOMPARE(inputs, 2);
    QCOMPARE(static_cast<int>(layout.terminals().size()), 4);
}

// The drawing gets the room it needs on the page; set VELMORA_SCREENSHOT_DIR to keep a
// picture of the page for looking at it.
void CrossoverPageTest::pageFitsAndCanBeLookedAt() {
    StartedProgram program;
    ui::CrossoverSchematic* schematic = showCrossoverPage(program);
    QVERIFY(schematic->width() >= ui::CrossoverLayout::minimumSize().width());
    QVERIFY(schematic->height() >= ui::CrossoverLayout::minimumSize().height());
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(program.main().grab().save(folder + "/crossover-page.png"));
}

// The label row and column are not cells one can stand on: neither the keys nor the mouse
// move the current cell into them, and a grid entered by the keyboard starts on R of 1.
void CrossoverPageTest::fixedCellsNeverBecomeTheCurrentCell() {
    StartedProgram program;
    showCrossoverPage(program);
    auto* grid = program.control<ui::StringGrid>("FWGrid");
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(grid->currentColumn(), 1);
    QCOMPARE(grid->currentRow(), 1);
    // From R of position 1 towards the labels, with the cell editor open as a user has it.
    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp};
    for (const Qt::Key key : keys) {
        grid->focusCell(1, 1);
        QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(grid->currentRow(), 1);
    }
    // A click on a label gives the grid the focus and keeps the current cell.
    grid->focusCell(3, 2);
    program.edit("EditUe")->setFocus();
    const QRect label = grid->visualRect(grid->model()->index(2, 0));
    const QRect number = grid->visualRect(grid->model()->index(0, 5));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, label.center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, number.center());
    QCOMPARE(grid->currentColumn(), 3);
    QCOMPARE(grid->currentRow(), 2);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == grid || grid->isAncestorOf(focus));
}

// Every position number keeps clear of wires, junctions, terminals, pictures, drivers and the
// other texts, at the least size of the drawing, at its size on the page and larger.
void CrossoverPageTest::positionNumbersStandClearOfTheCircuit() {
    StartedProgram program;
    ui::CrossoverSchematic* schematic = showCrossoverPage(program);
    const QSize least = ui::CrossoverLayout::minimumSize();
    for (const QSize size : {least, schematic->size(), least + QSize(300, 200)}) {
        const ui::CrossoverLayout layout(size);
        std::vector<std::pair<QString, QRect>> obstacles;
        for (const QLine& wire : layout.wires())
            obstacles.emplace_back(
                QStringLiteral("wire"),
                QRect(QPoint(std::min(wire.x1(), wire.x2()), std::min(wire.y1(), wire.y2())),
                      QPoint(std::max(wire.x1(), wire.x2()), std::max(wire.y1(), wire.y2()))));
        for (const QPoint& at : layout.junctions())
            obstacles.emplace_back(QStringLiteral("junction"),
                                   QRect(at - QPoint(3, 3), QSize(7, 7)));
        for (const QPoint& at : layout.terminals())
            obstacles.emplace_back(QStringLiteral("terminal"),
                                   QRect(at - QPoint(3, 3), QSize(7, 7)));
        for (const ui::CrossoverPicture& p : layout.pictures())
            obstacles.emplace_back(ui::CrossoverLayout::hint(p.position, p.row), p.rect);
        for (int number : {1, 2})
            obstacles.emplace_back(QStringLiteral("driver"), layout.driver(number));
        for (const ui::CrossoverText& text : layout.texts())
            obstacles.emplace_back(text.text, text.box);
        for (const ui::CrossoverText& number : layout.texts()) {
            if (!number.positionNumber)
                continue;
            QVERIFY2(QRect(QPoint(0, 0), size).contains(number.box), qPrintable(number.text));
            for (const auto& [what, rect] : obstacles)
                if (rect != number.box)
                    QVERIFY2(!number.box.intersects(rect),
                             qPrintable(QStringLiteral("%1 on %2 at %3x%4")
                                            .arg(number.text, what)
                                            .arg(size.width())
                                            .arg(size.height())));
        }
    }
}

// A click on a picture puts the highlight on it and on the position number and row label of
// its cell, whose editor opens; the highlight follows the current cell while the grid has the
// focus and goes when the focus leaves the grid.
void CrossoverPageTest::theElementBeingEditedShowsInSchematicAndGrid() {
    StartedProgram program;
    QVERIFY(program.active());
    ui::CrossoverSchematic* schematic = showCrossoverPage(program);
    auto* grid = program.control<ui::StringGrid>("FWGrid");
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    const QColor face = grid->palette().color(QPalette::Button);
    const QColor background = schematic->palette().color(QPalette::Window);
    // A corner of a picture, where no element is drawn.
    const auto cornerOf = [&](int position, int row) {
        return schematic->grab().toImage().pixelColor(
            schematic->layout().picture(position, row).rect.topLeft() + QPoint(1, 1));
    };
    const auto labelled = [&](int column, int row) {
        QStringList marked;
        for (int c = 1; c < grid->columnCount(); ++c)
            if (grid->item(0, c)->background().color() == highlight)
                marked << QStringLiteral("column %1").arg(c);
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->background().color() == highlight)
                marked << QStringLiteral("row %1").arg(r);
        QStringList expected;
        if (column > 0)
            expected << QStringLiteral("column %1").arg(column)
                     << QStringLiteral("row %1").arg(row);
        return marked == expected;
    };
    QCOMPARE(schematic->selected(), QPoint());
    QVERIFY(labelled(0, 0));

    QTest::mouseClick(schematic, Qt::LeftButton, {},
                      schematic->layout().picture(8, 2).rect.center()); // C8
    QCoreApplication::processEvents();
    QCOMPARE(schematic->selected(), QPoint(8, 2));
    QVERIFY(cornerOf(8, 2) != background);
    QCOMPARE(cornerOf(8, 1), background);
    QVERIFY(labelled(8, 2));

    // The keys move the current cell: the highlight goes with it.
    grid->setCurrentCell(3, 13);
    QCoreApplication::processEvents();
    QCOMPARE(schematic->selected(), QPoint(13, 3));
    QVERIFY(labelled(13, 3));
    QCOMPARE(cornerOf(8, 2), background);

    program.edit("EditUe")->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(schematic->selected(), QPoint());
    QVERIFY(labelled(0, 0));
    QCOMPARE(grid->item(0, 13)->background().color(), face);
    QCOMPARE(cornerOf(13, 3), background);
}

#include "CrossoverPageTest.moc"

QObject* makeCrossoverPageTest() {
    return new CrossoverPageTest;
}
