// Working in the plot windows with mouse and keys: the two newer windows, the legend and hiding
// a run, the cursor readout and its marker, zooming, and the exports of the context menu.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "FormState.h"
#include "IniFile.h"
#include "NumberFormat.h"
#include "PlotExportAction.h"
#include "PlotGrid.h"
#include "PlotNote.h"
#include "PlotPainter.h"
#include "PlotReadout.h"
#include "PlotWindow.h"
#include "SettingsFile.h"
#include "StartedProgram.h"
#include "StringGrid.h"

namespace {

using plot::PlotKind;

const QColor ReadoutBackground(255, 255, 240);

// Client-area point of plot-area pixel (x, y).
QPoint atImage(const ui::PlotWindow* w, int x, int y) {
    const plot::PixelRect image = w->layout().image;
    return {image.left + x, image.top + y};
}

QSize imageSize(const ui::PlotWindow* w) {
    const plot::PixelRect image = w->layout().image;
    return {image.width, image.height};
}

// Pixels of the plot area in `colour`.
int pixelsOf(const ui::PlotWindow* w, const QImage& picture, const QColor& colour) {
    const plot::PixelRect r = w->layout().image;
    int count = 0;
    for (int y = r.top + 1; y < r.top + r.height - 1; ++y)
        for (int x = r.left + 1; x < r.left + r.width - 1; ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

QStringList legendOf(const ui::PlotWindow* w) {
    QStringList lines;
    for (const plot::NoteLine& line : plot::RunLegend(w->plotInput()))
        lines << QString::fromStdString(plot::NoteText(line));
    return lines;
}

// A click on the legend line of `slot` as the window paints it.
void clickLegendLine(ui::PlotWindow* w, int slot) {
    const plot::NoteLayout note = plot::PaintedNoteLayout(w->plotInput(), imageSize(w));
    for (const plot::NoteLayoutLine& line : note.lines)
        if (line.slot == slot) {
            QTest::mouseClick(w, Qt::LeftButton, {},
                              atImage(w, line.rect.left + 3, line.rect.top + line.rect.height / 2));
            return;
        }
    QFAIL("no legend line of the slot");
}

void drag(ui::PlotWindow* w, QPoint from, QPoint to) {
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

void turnWheel(ui::PlotWindow* w, QPoint at, int notches) {
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// The number in front of a readout text ("92.31 dB", "1.25 kHz" read with its prefix).
double numberOf(const std::string& text) {
    const double value = std::stod(text);
    return text.find('k') != std::string::npos ? value * 1000 : value;
}

void setAxisRow(const StartedProgram& program, int row, const QString& min, const QString& max) {
    auto* grid = program.control<ui::StringGrid>("MinMaxGrid");
    grid->setCell(0, row, min);
    grid->setCell(1, row, max);
    program.control<QListWidget>("CheckListAuto")->item(row)->setCheckState(Qt::Unchecked);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PlotWorkTest : public QObject {
    Q_OBJECT
private slots:
    void impedancePhaseAndGroupDelayWindowsAreDrawnAndPlaced();
    void legendNamesTheRunsAndHidesOrShowsThem();
    void readoutShowsTheValuesUnderThePointerAndAClickPinsIt();
    void rectangleZoomsAndDoubleClickOrHomeReturns();
    void wheelZoomsTheFrequenciesAroundThePointer();
    void exportsWriteWhatTheWindowShows();
};

// Both windows start minimised, are drawn by every run, take part in "Show all plots", and
// keep their places in the user's settings, not in the project file.
void PlotWorkTest::impedancePhaseAndGroupDelayWindowsAreDrawnAndPlaced() {
    StartedProgram program([](const QString& home) {
        files::IniFile ini;
        ini.writeInteger("Plotfenster", "GroupDelayLeft", 300);
        ini.writeInteger("Plotfenster", "GroupDelayTop", 200);
        ini.writeInteger("Plotfenster", "GroupDelayWidth", 520);
        ini.writeInteger("Plotfenster", "GroupDelayHeight", 340);
        QDir().mkpath(home + "/.local/share/Velmora");
        ini.save((home + "/.local/share/Velmora/Velmora.ini").toStdString());
    });
    QVERIFY(program.active());
    ui::PlotWindow* phase = program.windows().zelPhase;
    ui::PlotWindow* delay = program.windows().groupDelay;
    QCOMPARE(phase->objectName(), QStringLiteral("ZelPhaseForm"));
    QCOMPARE(delay->objectName(), QStringLiteral("GroupDelayForm"));
    QVERIFY(phase->isMinimized() && delay->isMinimized());
    QCOMPARE(delay->size(), QSize(520, 340));
    QCOMPARE(delay->frameGeometry().topLeft(), QPoint(300, 200));

    program.pressF9();
    const std::pair<ui::PlotWindow*, const char*> windows[] = {
        {phase, "Electrical impedance phase in degrees"}, {delay, "Group delay in ms"}};
    for (const auto& [w, caption] : windows) {
        QCOMPARE(w->windowTitle(), QString::fromUtf8(caption));
        QCOMPARE(plot::SlotsToDraw(w->plotInput()), std::vector<int>{0});
        QVERIFY2(pixelsOf(w, w->picture(), Qt::black) > 50, caption);
    }
    // The group delay's own range reaches over its curve, in round steps.
    const plot::PlotInput& drawn = delay->plotInput();
    QVERIFY(drawn.ownMax > 0);
    QCOMPARE(delay->valueLabels().back()->text(),
             QString::fromStdString(engine::FormatGeneral(drawn.ownMax)));

    program.main().findChild<QAction*>("AlleFensterzeigen1")->trigger();
    for (ui::PlotWindow* w : {phase, delay})
        QVERIFY2(!w->isMinimized() && w->isVisible(), qPrintable(w->objectName()));

    // Closing the program keeps their places for the next start.
    phase->move(120, 90);
    program.main().close();
    const ui::SettingsFile settings(program.dataFolder().toStdString());
    const std::optional<model::WindowGeometry> kept = settings.windowGeometry("ZelPhase");
    QVERIFY(kept);
    QCOMPARE(QRect(kept->left, kept->top, kept->width, kept->height),
             QRect(phase->frameGeometry().topLeft(), phase->size()));
}

// Runs are named by the project file of their run ("Run N" while it was never saved); a click
// on a legend line or the "Runs" menu of any window hides or shows the run in every window,
// and a new run into the slot shows it again. The legend can be switched off.
void PlotWorkTest::legendNamesTheRunsAndHidesOrShowsThem() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("Editl1", "0.6");
    program.pressF9();
    program.dialogs.answers << program.home() + "/long horn.vmx";
    program.trigger("DateiSpeichernUnter");
    program.type("Editl1", "2.4"); // red runs on above black's end
    program.pressF9();
    ui::PlotWindow* spl = program.windows().spl;
    ui::PlotWindow* zel = program.windows().zel;
    QCOMPARE(legendOf(spl), (QStringList{"Run 1", "long horn.vmx"}));
    QVERIFY(pixelsOf(spl, spl->grab().toImage(), Qt::red) > 20);

    clickLegendLine(spl, 1);
    QVERIFY(program.state().slotResults[1].hidden);
    for (ui::PlotWindow* w : program.windows().plotsInClosingOrder()) {
        QCOMPARE(plot::SlotsToDraw(w->plotInput()), std::vector<int>{0});
        QCOMPARE(w->findChild<QAction*>("ShowRun2")->isChecked(), false);
    }
    QCOMPARE(legendOf(zel), (QStringList{"Run 1", "long horn.vmx (hidden)"}));
    QCOMPARE(pixelsOf(spl, spl->grab().toImage(), Qt::red), 0);
    clickLegendLine(zel, 1); // back, from another window
    QVERIFY(!program.state().slotResults[1].hidden);
    QVERIFY(pixelsOf(spl, spl->grab().toImage(), Qt::red) > 20);

    // The menu of the impedance window hides the black run everywhere.
    QAction* black = zel->findChild<QAction*>("ShowRun1");
    QCOMPARE(black->text(), QStringLiteral("Run 1 (black)"));
    QVERIFY(black->isChecked());
    black->trigger();
    QCOMPARE(plot::SlotsToDraw(spl->plotInput()), std::vector<int>{1});
    QVERIFY(!spl->findChild<QAction*>("ShowRun1")->isChecked());
    QCOMPARE(pixelsOf(spl, spl->grab().toImage(), Qt::black), 0);
    // The next run goes into the black slot and shows it again.
    program.pressF9();
    QCOMPARE(program.state().LastRunSlot, 2);
    QTest::mouseClick(program.main().findChild<QWidget*>("Evo0Image"), Qt::LeftButton);
    program.pressF9();
    QVERIFY(!program.state().slotResults[0].hidden);
    QCOMPARE(legendOf(spl).front(), QStringLiteral("long horn.vmx"));

    // Legend off in every window, kept in the settings.
    spl->findChild<QAction*>("ShowLegend")->trigger();
    for (ui::PlotWindow* w : program.windows().plotsInClosingOrder()) {
        QVERIFY2(legendOf(w).isEmpty(), qPrintable(w->objectName()));
        QVERIFY(!w->findChild<QAction*>("ShowLegend")->isChecked());
    }
    QVERIFY(!ui::SettingsFile(program.dataFolder().toStdString()).legend());
    QVERIFY(!program.state().PlotLegend);
}

// The pointer over the plot area reads the values of the curves there with their units, in a
// box painted beside it; a click pins a marker whose box stays, a click on it removes it.
void PlotWorkTest::readoutShowsTheValuesUnderThePointerAndAClickPinsIt() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    ui::PlotWindow* zel = program.windows().zel;
    QVERIFY(!zel->pointerReadout());

    // About 100 Hz on the axis of 10 Hz … 20 kHz.
    const int W = imageSize(zel).width();
    const int x = static_cast<int>(std::lround(W * std::log(10.0) / std::log(2000.0)));
    const QPoint at = atImage(zel, x, 60);
    QTest::mouseMove(zel, at);
    const std::optional<plot::Readout> readout = zel->pointerReadout();
    QVERIFY(readout);
    const double f = numberOf(readout->frequencyText);
    QVERIFY2(std::abs(f - 100) < 3, readout->frequencyText.c_str());
    QVERIFY(readout->frequencyText.ends_with(" Hz"));
    QCOMPARE(readout->entries.size(), size_t(1));
    QCOMPARE(readout->entries[0].name, std::string("Run 1"));
    QVERIFY2(readout->entries[0].value.ends_with(" Ω"), readout->entries[0].value.c_str());
    // The value lies between those of the two grid points around the frequency.
    const engine::ResultRows& rows = program.state().slotResults[0].rows;
    int b = 0;
    while (rows.f[b] < f)
        ++b;
    const double value = numberOf(readout->entries[0].value);
    QVERIFY(value >= std::min(rows.Zel[b - 1], rows.Zel[b]) - 0.01);
    QVERIFY(value <= std::max(rows.Zel[b - 1], rows.Zel[b]) + 0.01);
    QVERIFY(pixelsOf(zel, zel->grab().toImage(), ReadoutBackground) > 200);

    // Pinned: the marker stays when the pointer leaves the plot area.
    QTest::mouseClick(zel, Qt::LeftButton, {}, at);
    QVERIFY(zel->markerFrequency());
    QCOMPARE(*zel->markerFrequency(), readout->frequency);
    QTest::mouseMove(zel, QPoint(2, 2));
    QVERIFY(!zel->pointerReadout());
    QVERIFY(pixelsOf(zel, zel->grab().toImage(), ReadoutBackground) > 200);
    // A click beside the marker removes it; the readout box goes with it.
    QTest::mouseClick(zel, Qt::LeftButton, {}, at + QPoint(2, 40));
    QVERIFY(!zel->markerFrequency());
    QTest::mouseMove(zel, QPoint(2, 2));
    QCOMPARE(pixelsOf(zel, zel->grab().toImage(), ReadoutBackground), 0);
}

// A dragged rectangle zooms the window alone to round value limits; the labels and grid
// follow the zoomed axes. A new run keeps the zoom; double-click or Home returns to the axes
// of the drawing, and so does a new frequency axis.
void PlotWorkTest::rectangleZoomsAndDoubleClickOrHomeReturns() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    ui::PlotWindow* spl = program.windows().spl;
    const plot::PlotInput drawn = spl->plotInput();
    const QStringList labelsBefore = [&] {
        QStringList texts;
        for (const QLabel* label : spl->valueLabels())
            texts << label->text();
        return texts;
    }();
    const QSize area = imageSize(spl);
    const plot::ViewRange full = plot::ViewOf(drawn);

    drag(spl, atImage(spl, 200, 120), atImage(spl, 60, 30));
    const std::optional<plot::ViewRange> zoom = spl->zoom();
    QVERIFY(zoom);
    // The dragged frequencies, to three digits.
    QVERIFY(std::abs(zoom->fmin / plot::FrequencyAtX(60, area.width(), full) - 1) < 5e-3);
    QVERIFY(std::abs(zoom->fmax / plot::FrequencyAtX(200, area.width(), full) - 1) < 5e-3);
    // The value limits are round and take in the dragged range.
    QVERIFY(zoom->lo <= plot::ValueAtY(120, area.height(), full));
    QVERIFY(zoom->hi >= plot::ValueAtY(30, area.height(), full));
    QCOMPARE(zoom->hi - zoom->lo, 5 * plot::NiceCeiling((zoom->hi - zoom->lo) / 5));
    const plot::PlotInput& shown = spl->plotInput();
    QCOMPARE(shown.AxisMin[7], zoom->fmin);
    QCOMPARE(shown.AxisMin[0], zoom->lo);
    QCOMPARE(spl->valueLabels().front()->text(),
             QString::fromStdString(engine::FormatGeneral(zoom->lo)));
    QCOMPARE(spl->valueLabels().back()->text(),
             QString::fromStdString(engine::FormatGeneral(zoom->hi)));
    // Only this window's copy: the model and the other windows keep the axes of the drawing.
    QCOMPARE(program.state().AxisMin[7], 10.0);
    QCOMPARE(program.windows().zel->plotInput().AxisMin[7], 10.0);
    QVERIFY(!program.windows().zel->zoom());

    program.pressF9();
    QCOMPARE(spl->zoom(), zoom);

    QTest::mouseDClick(spl, Qt::LeftButton, {}, atImage(spl, 100, 100));
    QVERIFY(!spl->zoom());
    QVERIFY(!spl->markerFrequency()); // the double-click set no marker
    QCOMPARE(spl->plotInput().AxisMin[7], 10.0);
    QStringList labelsAfter;
    for (const QLabel* label : spl->valueLabels())
        labelsAfter << label->text();
    QCOMPARE(labelsAfter, labelsBefore);

    // The phase windows zoom the frequencies alone; Home returns.
    ui::PlotWindow* phia = program.windows().phia;
    phia->showNormal();
    drag(phia, atImage(phia, 100, 20), atImage(phia, 180, 24));
    QVERIFY(phia->zoom());
    QCOMPARE(phia->zoom()->lo, -180.0);
    QCOMPARE(phia->zoom()->hi, 180.0);
    QTest::keyClick(phia, Qt::Key_Home);
    QVERIFY(!phia->zoom());

    // A new frequency axis ends the zoom.
    drag(spl, atImage(spl, 200, 120), atImage(spl, 60, 30));
    QVERIFY(spl->zoom());
    setAxisRow(program, 7, "20", "5000");
    program.control<QPushButton>("BtnRefresh")->click();
    QVERIFY(!spl->zoom());
    QCOMPARE(spl->plotInput().AxisMin[7], 20.0);
}

// The wheel narrows or widens the frequency axis around the pointer, never beyond the axis of
// the drawing; the value axis stays.
void PlotWorkTest::wheelZoomsTheFrequenciesAroundThePointer() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    ui::PlotWindow* spl = program.windows().spl;
    const int W = imageSize(spl).width();
    const plot::ViewRange full = plot::ViewOf(spl->plotInput());
    const QPoint at = atImage(spl, 120, 80);
    const double under = plot::FrequencyAtX(120, W, full);

    turnWheel(spl, at, 2);
    const std::optional<plot::ViewRange> in = spl->zoom();
    QVERIFY(in);
    QVERIFY(std::abs(plot::FrequencyAtX(120, W, *in) / under - 1) < 5e-3); // three digits
    QVERIFY(in->fmax / in->fmin < full.fmax / full.fmin);
    QCOMPARE(in->lo, full.lo);
    QCOMPARE(in->hi, full.hi);
    QCOMPARE(spl->plotInput().AxisMax[7], in->fmax);

    turnWheel(spl, at, -10);
    QVERIFY(!spl->zoom());
    QCOMPARE(plot::ViewOf(spl->plotInput()), full);
}

// PNG at the size chosen beside the file name, SVG and CSV of what the window shows (its
// zoom too); a file that cannot be written is named in a message.
void PlotWorkTest::exportsWriteWhatTheWindowShows() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    ui::PlotWindow* spl = program.windows().spl;
    turnWheel(spl, atImage(spl, 120, 80), 3);
    QVERIFY(spl->zoom());

    const QString png = program.home() + "/spl.png";
    program.dialogs.answers << png;
    program.dialogs.choices << 1;
    spl->findChild<QAction*>("SavePicturePng")->trigger();
    const AnsweringDialogs::Shown asked = program.dialogs.shown.last();
    QCOMPARE(asked.request.fileName, QStringLiteral("SPL.png"));
    QVERIFY(asked.request.confirmOverwrite);
    QVERIFY(asked.choice);
    QCOMPARE(asked.choice->current, 0);
    QVERIFY(asked.choice->items.first().startsWith(QStringLiteral("412 × 233")));
    QCOMPARE(QImage(png).size(), QSize(824, 466));

    const QString svg = program.home() + "/spl.svg";
    program.dialogs.answers << svg;
    spl->findChild<QAction*>("SavePictureSvg")->trigger();
    const QByteArray svgBytes = readAll(svg);
    QVERIFY(svgBytes.contains("<svg"));
    QVERIFY(svgBytes.contains("viewBox=\"0 0 412 233\""));

    const QString csv = program.home() + "/spl.csv";
    program.dialogs.answers << csv;
    spl->findChild<QAction*>("SaveCurvesCsv")->trigger();
    const QList<QByteArray> lines = readAll(csv).split('\n');
    QCOMPARE(lines.first(), QByteArray("Frequency [Hz],Run 1 SPL [dB]"));
    // The rows lie inside the zoomed frequency range.
    QVERIFY(lines.size() > 10);
    QVERIFY(lines[1].split(',').first().toDouble() >= spl->zoom()->fmin);
    QVERIFY(lines[lines.size() - 2].split(',').first().toDouble() <= spl->zoom()->fmax);
    QVERIFY(program.boxes.shown.isEmpty());

    program.dialogs.answers << program.home() + "/no such folder/spl.csv";
    spl->findChild<QAction*>("SaveCurvesCsv")->trigger();
    QCOMPARE(program.boxes.shown.size(), 1);
    QVERIFY2(program.boxes.shown.first().text.contains("no such folder/spl.csv"),
             qPrintable(program.boxes.shown.first().text));
}

#include "PlotWorkTest.moc"

QObject* makePlotWorkTest() {
    return new PlotWorkTest;
}
