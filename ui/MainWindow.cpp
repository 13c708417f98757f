// The main window (TMainForm): the input pages, the menu, Start, progress and colour slots.
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "AboutBox.h"
#include "AppFolders.h"
#include "AppIcon.h"
#include "AxesPage.h"
#include "ColourSwatch.h"
#include "CrossoverPage.h"
#include "CurveGeometry.h"
#include "DriverPage.h"
#include "EnglishTexts.h"
#include "FieldTable.h"
#include "FileMenuActions.h"
#include "FormBinding.h"
#include "HornPage.h"
#include "HtmlExportAction.h"
#include "LivePreview.h"
#include "MainMenu.h"
#include "MeasurementActions.h"
#include "MessageBoxes.h"
#include "ModelLegend.h"
#include "OptionsDialog.h"
#include "ParamForm.h"
#include "PlotExportAction.h"
#include "PlotWindow.h"
#include "ProjectFile.h"
#include "RadioGroup.h"
#include "ResponseExportAction.h"
#include "SettingsFile.h"
#include "SimulationInputBuilder.h"
#include "SketchWindow.h"
#include "SlotPlots.h"
#include "TableFiles.h"
#include "Translator.h"
#include "WindowLayout.h"

namespace ui {

namespace {

// The client area is fixed at this size, and the window's fixed size adds the menu bar's height to
// it.
constexpr int ClientWidth = 559;
constexpr int ClientHeight = 425;

// Menu entries whose work comes later: the HTML export.
const char* const WaitingActions[] = {"HTMLExport1"};

// One colour per slot, in slot order 0 to 3: black, red, dark green, blue; the swatches in the
// bottom strip take them by the same index.
const QColor SlotColours[model::SlotCount] = {Qt::black, Qt::red, QColor(0, 128, 0), Qt::blue};

// The picture of "Delete all plots": a plot frame with a curve, crossed out.
QIcon clearIcon() {
    // A 24×24 transparent picture: a white frame, a blue polyline for a curve, and a red cross
    // with round caps over both.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 3, 19, 17);
    painter.setPen(QPen(Qt::blue, 1.4));
    painter.drawPolyline(QPolygonF({{3, 16}, {8, 9}, {12, 12}, {16, 6}, {20, 8}}));
    painter.setPen(QPen(QColor(200, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7, 8), QPointF(17, 18));
    painter.drawLine(QPointF(17, 8), QPointF(7, 18));
    return QIcon(picture);
}

} // namespace

// The order of steps matters. The menu comes first, so connectMenu and the action helpers find
// their QActions. The pages come before FormBinding, so the binding finds their widgets.
// connectMenu disables HTMLExport1 before HtmlExportAction's constructor enables it again; the
// other way round, the entry would stay disabled.
MainWindow::MainWindow(MessageBoxes& boxes, FileDialogs& dialogs, DesktopViewer& viewer,
                       QWidget* parent)
    : QMainWindow(parent), m_boxes(boxes) {
    // "." is the decimal separator of every number the widgets show, whatever the user's
    // settings.
    QLocale::setDefault(QLocale::c());

    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowIcon(AppIcon::icon());
    // Minimise and close buttons only, with no maximise button, which fits the fixed size set at
    // the end.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_state.ProgramFolder = AppFolders::programFolder();

    buildMainMenu(this);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    m_pages = new QTabWidget(client);
    m_pages->setObjectName(QStringLiteral("DE"));
    // Tab order is fixed: 0 driver, 1 horn, 2 crossover (formShow sets up the grid of widget 2), 3
    // axes. Empty tab titles are filled in by Translate.
    m_pages->setGeometry(4, 4, ClientWidth - 8, 374);
    m_pages->addTab(buildDriverPage(m_pages), QString());
    m_pages->addTab(buildHornPage(m_pages), QStringLiteral("&Horn"));
    m_pages->setTabToolTip(1, QStringLiteral("Horn"));
    m_pages->addTab(buildCrossoverPage(m_pages), QString());
    m_pages->addTab(buildAxesPage(m_pages), QString());
    buildBottomStrip(client);

    // The binding shows the form's values in the widgets; ClearValues then resets the results, and
    // it runs before the controls are connected, so none of their signals fires a check yet.
    m_binding = new FormBinding(this, m_state);
    m_binding->show(m_state.form);
    ClearValues();
    connectControls();
    connectMenu();
    m_fileMenu = new FileMenuActions(*this, boxes, dialogs, viewer);
    m_livePreview = new LivePreview(*this);
    m_htmlExport = new HtmlExportAction(*this, boxes, dialogs, viewer);
    m_measurements = new MeasurementActions(*this, boxes, dialogs);
    m_responseExport = new ResponseExportAction(*this, boxes, dialogs);
    m_plotExport = new PlotExportAction(*this, boxes, dialogs);
    // Every change of the measurements redraws their overlays in the plot windows.
    m_state.addMeasurementObserver([this] { showMeasurements(); });
    // The window cannot be resized: its size is the client area plus the menu bar's height.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

// Closing the window in QWidget's destructor moves the focus; the focus slot must not see a
// half-destroyed main window.
MainWindow::~MainWindow() {
    // Without this disconnect, onFocusChanged could run on the members of a main window that is
    // already being destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
}

void MainWindow::buildBottomStrip(QWidget* client) {
    m_progress = new QProgressBar(client);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(9, 394, 192, 16);

    // The four swatches form a 2×2 grid: slots 0 and 1 on the top row, 2 and 3 below them, 17 px
    // apart across and 18 px down.
    const QPoint swatchAt[model::SlotCount] = {{353, 382}, {370, 382}, {353, 400}, {370, 400}};
    for (int slot = 0; slot < model::SlotCount; ++slot) {
        auto* swatch = new ColourSwatch(SlotColours[slot], client);
        swatch->setObjectName(QStringLiteral("Evo%1Image").arg(slot));
        swatch->move(swatchAt[slot]);
        m_swatches.push_back(swatch);
    }

    m_clear = new QToolButton(client);
    m_clear->setObjectName(QStringLiteral("BtnClear"));
    m_clear->setIcon(clearIcon());
    m_clear->setIconSize(QSize(24, 24));
    m_clear->setAutoRaise(true);
    m_clear->setGeometry(396, 382, 33, 33);

    m_start = new QPushButton(QStringLiteral("&Start"), client);
    m_start->setObjectName(QStringLiteral("ButtonStart"));
    m_start->setGeometry(452, 384, 95, 29);
    m_start->setDefault(false);
    m_start->setAutoDefault(false);

    // BtnRefresh is one of the pages' own controls, so it can only be found after the pages above
    // have been built.
    m_refresh = findChild<QPushButton*>(QStringLiteral("BtnRefresh"));
}

void MainWindow::connectControls() {
    // Several fields can share one widget; the set makes each widget connect only once, so one
    // click runs a single check.
    QSet<QWidget*> clicked;
    for (const model::InputField& field : model::FieldTable::all()) {
        QWidget* w = m_binding->widget(field.widget);
        if (!w)
            continue;
        // Controls whose check runs when the focus leaves them; onFocusChanged looks them up here.
        if (field.trigger == model::CheckTrigger::OnLeave)
            m_checkOnLeave.insert(w);
        if (field.trigger != model::CheckTrigger::OnClick || clicked.contains(w))
            continue;
        clicked.insert(w);
        if (auto* box = qobject_cast<QCheckBox*>(w))
            connect(box, &QCheckBox::clicked, this, [this] { CheckVariables(); });
        else if (auto* group = qobject_cast<RadioGroup*>(w))
            connect(group, &RadioGroup::itemClicked, this, [this] { CheckVariables(); });
    }
    // Disconnected again in the destructor.
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);

    connect(m_start, &QPushButton::clicked, this, &MainWindow::start);
    connect(m_clear, &QToolButton::clicked, this, &MainWindow::clearPlots);
    if (m_refresh)
        connect(m_refresh, &QPushButton::clicked, this, [this] {
            DrawGraphs();
            DrawSketch();
        });
    // A swatch click only selects the slot that the next run draws in; nothing is redrawn.
    for (int slot = 0; slot < model::SlotCount; ++slot)
        connect(m_swatches[static_cast<size_t>(slot)], &ColourSwatch::clicked, this,
                [this, slot] { selectColourSlot(slot); });
}

void MainWindow::connectMenu() {
    auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    // Disabled entries, which their own handlers enable again later; HtmlExportAction's
    // constructor does so for HTML export.
    for (const char* name : WaitingActions)
        action(name)->setEnabled(false);
    for (const auto& [button, name] : {std::pair{"BtnTreiber1Oeffnen", "Treiber1Oeffnen"},
                                       std::pair{"BtnTreiber2Oeffnen", "Treiber2Oeffnen"}}) {
        auto* b = findChild<QPushButton*>(QLatin1String(button));
        QAction* a = action(name);
        // Each button follows the enabled state of its menu action, which QAction::changed
        // reports, and a click triggers that action.
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
    }
    connect(action("Beenden1"), &QAction::triggered, this, &QWidget::close);
    // The menu's Start (F9) clicks the button, so both take the same path through start().
    connect(action("Start1"), &QAction::triggered, m_start, &QPushButton::click);
    connect(action("Optionen1"), &QAction::triggered, this, &MainWindow::showOptions);
    connect(action("AlleFensterzeigen1"), &QAction::triggered, this, &MainWindow::showAllPlots);
    // The About box opens only when the attached windows include one.
    connect(action("Info1"), &QAction::triggered, this, [this] {
        if (m_windows.about)
            m_windows.about->exec();
    });
}

void MainWindow::attachWindows(const Windows& windows) {
    // The windows are copied here, so every later lookup through m_windows depends on
    // attachWindows having run.
    m_windows = windows;
    // The model and the air temperature are inputs of the form in the options dialog.
    if (m_windows.optionen)
        m_binding->bindWindow(m_windows.optionen);
    // The plot windows' context menu: the measurements and the export of a run's response.
    const std::vector<QAction*> plotActions = {
        findChild<QAction*>(QStringLiteral("ImportMeasurement")),
        findChild<QAction*>(QStringLiteral("ShowMeasurements")),
        findChild<QAction*>(QStringLiteral("ExportResponse"))};
    // Every plot window reports resizes, slot and legend toggles and export requests here, and
    // gets the three measurement and export actions of the File menu as its own actions.
    for (PlotWindow* plot : m_windows.plotsInClosingOrder()) {
        if (!plot)
            continue;
        connect(plot, &PlotWindow::formResized, this, &MainWindow::FormResize);
        connect(plot, &PlotWindow::slotShownRequested, this, &MainWindow::setSlotShown);
        connect(plot, &PlotWindow::legendShownRequested, this, &MainWindow::setLegendShown);
        // m_plotExport is the connection's context, so the connection ends when that object is
        // destroyed.
        connect(plot, &PlotWindow::exportRequested, m_plotExport,
                [this](PlotWindow* window, PlotWindow::ExportFormat format) {
                    m_plotExport->run(*window, format);
                });
        for (QAction* action : plotActions)
            if (action)
                plot->addAction(action);
    }
    // FormResize of the sketch window redraws while BtnRefresh is enabled.
    if (m_windows.skizze)
        connect(m_windows.skizze, &SketchWindow::formResized, this, [this] {
            if (m_refresh->isEnabled())
                DrawSketch();
        });
    // Places from a loaded form are applied as soon as the windows are known.
    applyWindowGeometry();
}

// ---------------------------------------------------------------------------------------
// Start-up

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Start-up work runs on the first show only; later shows, e.g. after a restore from minimised,
    // skip it.
    if (!m_shown) {
        m_shown = true;
        formShow();
    }
}

void MainWindow::formShow() {
    const AppFolders folders = AppFolders::locate();
    m_state.DocumentsFolder = folders.DocumentsFolder;
    m_state.DataFolder = folders.DataFolder;
    // A data folder that cannot be made is reported, and start-up goes on without it.
    if (!AppFolders::ensureFolder(m_state.DataFolder))
        m_boxes.inform(
            this, QStringLiteral("Notice"),
            QStringLiteral("Error 0xA1: the data folder %1 could not be created, so "
                           "runs cannot write their tables. Make its parent folder "
                           "writable, then start the program again.")
                .arg(QDir::toNativeSeparators(QString::fromStdString(m_state.DataFolder))));

    if (m_windows.about)
        m_windows.about->setVersionLabel(AboutBox::versionText());
    // A new project is named new.vmx in the documents folder and counts as saved.
    m_state.ProjectFileName = model::MainWindowState::joinPath(m_state.DocumentsFolder, "new.vmx");
    m_state.ProjectSaved = true;

    placeWindows();
    Translate();
    CheckVariables();
    DrawEvoImages();
    m_clear->setEnabled(false);
    // Clear and Refresh stay disabled until a run has something to clear or redraw.
    m_refresh->setEnabled(false);

    m_binding->readHints(m_state.form.hints);

    // Start-up defaults: the option grid 100, 51, 1, every min/max cell "0", and every axis row
    // automatic.
    setUpCrossoverGrid(m_pages->widget(2));
    m_state.form.OptionGrid = {"100", "51", "1"};
    for (auto& column : m_state.form.MinMaxGrid)
        column.fill("0");
    m_state.form.CheckListAuto.fill(true);
    m_state.formChanged();
    // Set again after formChanged, so that the defaults just filled in count as saved.
    m_state.ProjectSaved = true;

    // These three windows start minimised.
    for (PlotWindow* minimised : {m_windows.phia, m_windows.zelPhase, m_windows.groupDelay})
        if (minimised)
            minimised->showMinimized();
    m_state.PlotLegend = SettingsFile(m_state.DataFolder).legend();
    for (PlotWindow* plot : m_windows.plotsInClosingOrder())
        if (plot)
            plot->setLegendShown(m_state.PlotLegend);
    // contour.txt in the data folder is emptied at every start-up; if it cannot be opened, nothing
    // is reported.
    QFile contour(QString::fromStdString(
        model::MainWindowState::joinPath(m_state.DataFolder, "contour.txt")));
    if (contour.open(QIODevice::WriteOnly | QIODevice::Truncate))
        contour.close();
    // Live preview is told that start-up is done only after every default above is in place.
    m_livePreview->startupDone();
}

void MainWindow::placeWindows() {
    // Windows the window manager has not decorated yet are sized with a frame known from another
    // window; the frame used is kept for framesDifferFromPlacement.
    const QMargins frame = knownFrame();
    const auto outer = [&frame](const QWidget* w) {
        return w ? w->size().grownBy(framed(w) ? frameOf(w) : frame) : QSize();
    };
    const plot::StartPlaces places = plot::StartPlacesBeside(
        availableArea(), outer(this), outer(m_windows.spl), outer(m_windows.zel));
    move(places.main);
    if (m_windows.param)
        m_windows.param->move(places.param);
    if (m_windows.spl)
        m_windows.spl->move(places.spl);
    if (m_windows.zel)
        m_windows.zel->move(places.zel);
    if (m_windows.skizze)
        m_windows.skizze->move(places.sketch);
    m_placedWithFrame = frame;
}

bool MainWindow::framesDifferFromPlacement() const {
    // True when any of the five placed windows now has a real frame that differs from the one the
    // placement assumed.
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             this, m_windows.param, m_windows.spl, m_windows.zel, m_windows.skizze})
        if (w && framed(w) && frameOf(w) != m_placedWithFrame)
            return true;
    return false;
}

// The margins are the gaps between frameGeometry and geometry. A frame at (5,10) around a client
// at (10,40) gives left 5 and top 30. Both are equal, and the margins null, until the window is
// decorated.
QMargins MainWindow::frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool MainWindow::framed(const QWidget* window) {
    return !frameOf(window).isNull();
}

QMargins MainWindow::knownFrame() const {
    // The window manager gives every window of the set the same decoration: a frame known
    // for one stands for the others until theirs are known.
    for (const QWidget* w : m_windows.all())
        if (w && framed(w))
            return frameOf(w);
    // With no frame known, placement works with client sizes alone.
    return {};
}

QRect MainWindow::availableArea() const {
    // Falls back to the primary screen, and to a 4096×4096 area when there is no screen at all.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect(0, 0, 4096, 4096);
}

void MainWindow::Translate() {
    Translator::applyAll(EnglishTexts(),
                         [this](const QString& target) { return m_windows.find(target); });
    // The translation can replace hint texts, so the form's hints are read back from the widgets
    // afterwards.
    m_binding->readHints(m_state.form.hints);
}

// ---------------------------------------------------------------------------------------
// The input check on screen

void MainWindow::CheckVariables() {
    // Cleared first, so a check queued by onFocusChanged that arrives after this direct one does
    // not run again. m_checking blocks re-entry while a message box is open, and the rollback
    // resets it on every return.
    m_checkPending = false;
    if (m_checking)
        return;
    QScopedValueRollback<bool> guard(m_checking, true);
    // Text still being typed is committed first, so the check sees what the controls show.
    m_binding->commitPendingEdits();
    const model::CheckResult check = m_state.checkVariables();
    m_binding->showLooks(check);
    m_binding->showHints(m_state.form.hints);
    // One box per message, in order; after each box the named control gets the focus and, if it is
    // a line edit, its text is selected.
    for (const model::CheckMessage& message : check.messages) {
        m_boxes.inform(this, QString::fromStdString(message.caption),
                       QString::fromStdString(message.text));
        if (!message.focus.empty())
            focusControl(message.focus);
    }
    // During Start the live preview is not told, because start() goes on to run the simulation
    // itself.
    if (!m_starting)
        m_livePreview->checkDone();
}

void MainWindow::focusControl(const std::string& name) {
    QWidget* w = m_binding->widget(name);
    if (!w)
        return;
    // Switches to the page that holds the control, so the focus lands on a visible widget.
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->isAncestorOf(w))
            m_pages->setCurrentIndex(i);
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
}

void MainWindow::onFocusChanged(QWidget* old, QWidget* now) {
    // Focus that leaves for another window (a message box, a list popup) or for no widget
    // (the window was deactivated) comes back: only a move inside this window counts.
    if (m_checking || m_running || !old || !now || now->window() != this)
        return;
    // The menu bar takes the focus for its keyboard navigation (Alt) and gives it back when
    // the menu closes: that leaves no control. A control left through the menu bar counts
    // as left once the focus comes back to another one.
    if (qobject_cast<QMenuBar*>(now)) {
        if (!qobject_cast<QMenuBar*>(old))
            m_leftForMenu = old;
        return;
    }
    if (qobject_cast<QMenuBar*>(old)) {
        old = m_leftForMenu;
        m_leftForMenu = nullptr;
        if (!old)
            return;
    }
    // Walks up from the widget that lost the focus to the check-on-leave control holding it, e.g.
    // a combo box around its inner edit.
    QWidget* control = old;
    while (control && control != this && !m_checkOnLeave.contains(control))
        control = control->parentWidget();
    // No check when the focus stays inside that control, e.g. moving to one of its own children.
    if (!control || control == this || control == now || control->isAncestorOf(now))
        return;
    if (m_checkPending)
        return;
    // Checked once the focus change is complete, not inside it.
    m_checkPending = true;
    // The queued call runs after the focus change; CheckVariables clears the flag, so a direct
    // check made before then makes this call do nothing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_checkPending)
                CheckVariables();
        },
        Qt::QueuedConnection);
}

bool MainWindow::formEdited() const {
    // Edits still being typed are committed first, so they count as changes.
    m_binding->commitPendingEdits();
    return m_state.formEdited();
}

// ---------------------------------------------------------------------------------------
// Start and the run

void MainWindow::start() {
    if (m_running)
        return;
    // With no pending check and no edit, a valid form runs at once without a new check; an invalid
    // form is checked once (showing its messages) and not run.
    const QScopedValueRollback<bool> starting(m_starting, true);
    bool checked = false;
    if (m_checkPending || formEdited()) {
        CheckVariables();
        checked = true;
    }
    if (!m_state.InputsValid) {
        if (!checked)
            CheckVariables();
        return;
    }
    Simulate();
}

void MainWindow::Simulate() {
    // m_running blocks start, simulateLive and focus checks during the run. Start is disabled and
    // the scope guard enables it again on every return, the exception path included.
    QScopedValueRollback<bool> running(m_running, true);
    m_start->setEnabled(false);
    const auto enableStart = qScopeGuard([this] { m_start->setEnabled(true); });
    m_progress->setValue(10);

    // The sketch is drawn from the values this run reads.
    const engine::SimulationInput runInput =
        model::BuildSimulationInput(m_state.form, m_state.lastCheck.elements);
    engine::SimulationResult result;
    try {
        result = m_state.simulate([this](int position) {
            // The repaint shows the bar's position while the run blocks the event loop.
            m_progress->setValue(position);
            m_progress->repaint();
        });
    } catch (const std::exception& e) {
        // A thrown run resets the bar and draws nothing; a quiet live run shows no message for it.
        m_progress->setValue(0);
        if (!m_quietRun)
            m_boxes.inform(this, QStringLiteral("Error"), QString::fromUtf8(e.what()));
        return;
    }
    // A refused or failed run draws nothing and writes nothing: the windows, the tables and
    // the report keep the last run that succeeded.
    if (!model::MainWindowState::completed(result)) {
        m_progress->setValue(0);
        showNotices(result.notices);
        return;
    }
    if (m_windows.skizze)
        m_windows.skizze->setRun(runInput, result);
    // The tables are written only after a completed run. A write failure is reported once until a
    // write succeeds again; quiet runs neither report it nor reset the flag.
    const std::string writeError =
        engine::WriteRunTables(m_state.DataFolder, result.contourTable, result.dataTable);
    if (m_windows.param)
        m_windows.param->showReport(result.memo1, result.memo2);
    showNotices(result.notices);
    if (writeError.empty()) {
        m_tableFailureReported = false;
    } else if (!m_quietRun && !m_tableFailureReported) {
        m_tableFailureReported = true;
        m_boxes.inform(this, QStringLiteral("Notice"), QString::fromStdString(writeError));
    }
    DrawGraphs();
    m_clear->setEnabled(true);
    // Refresh is enabled before DrawSketch, and DrawGraphs has already drawn the new results.
    m_refresh->setEnabled(true);
    DrawSketch();
    // Only runs started by the user move on to the next colour slot, when the setting asks for it;
    // live runs keep drawing into the same slot.
    if (!m_quietRun && SettingsFile(m_state.DataFolder).colourChange()) {
        m_state.advanceColourSlot();
        DrawEvoImages();
    }
}

void MainWindow::simulateLive() {
    if (m_running)
        return;
    // A live run is quiet: no error boxes and no notices, and the colour slot stays.
    const QScopedValueRollback<bool> quiet(m_quietRun, true);
    Simulate();
}

void MainWindow::showNotices(const std::vector<engine::Notice>& notices) {
    if (m_quietRun)
        return;
    for (const engine::Notice& notice : notices)
        m_boxes.inform(this, QString::fromStdString(notice.caption),
                       QString::fromStdString(notice.text));
}

// ---------------------------------------------------------------------------------------
// Colour slots and the plot windows

void MainWindow::DrawEvoImages() {
    for (int slot = 0; slot < model::SlotCount; ++slot)
        m_swatches[static_cast<size_t>(slot)]->setSelected(slot == m_state.ColourSlot);
}

void MainWindow::selectColourSlot(int slot) {
    m_state.ColourSlot = slot;
    DrawEvoImages();
}

void MainWindow::clearPlots() {
    // Back to slot 0 with empty grids and cleared results; ClearValues disables Refresh, so
    // showMeasurements then redraws only the measurement overlays.
    m_state.ColourSlot = 0;
    DrawEvoImages();
    NewGrids();
    ClearValues();
    // The runs are gone, the measurements stay.
    showMeasurements();
}

void MainWindow::ClearValues() {
    m_state.clearValues();
    if (m_refresh)
        m_refresh->setEnabled(false);
}

void MainWindow::NewGrids() {
    // Empty grids on the frequency axis of the last labelling; the labels stay.
    for (PlotWindow* window : m_windows.plotsInClosingOrder())
        if (window)
            window->showPlot(plot::ClearedPlotInput(
                window->kind(), m_state.AxisMin, m_state.AxisMax, window->plotInput().valueLabels));
}

void MainWindow::DrawGraphs() {
    // The labelling reads the axes' cells as they stand, checked or not.
    m_binding->commitPendingEdits();
    // A copy, so the form's automatic rows can change below without touching the input the plots
    // are prepared from.
    const model::FormState shown = m_state.form;
    const plot::DrawGraphsData drawing = plot::PrepareDrawGraphs(m_state, shown);
    m_state.AxisMin = drawing.labelling.AxisMin;
    m_state.AxisMax = drawing.labelling.AxisMax;
    // A row whose minimum is not below its maximum is automatic from now on.
    for (int row = 0; row < plot::AxisRowCount; ++row)
        if (drawing.labelling.CheckListAuto[row] && !shown.CheckListAuto[row])
            m_state.setAxisAutomatic(row);

    // The bar stands at 100 while the windows draw, and goes back to 0 afterwards.
    m_progress->setValue(100);
    m_progress->repaint();
    for (PlotWindow* window : m_windows.plotsInClosingOrder()) {
        if (!window)
            continue;
        const plot::PlotInput& input = drawing.plots[plot::IndexOf(window->kind())];
        // The amplitude and power windows name the driver they show once a curve is drawn;
        // every window names the models of its curves when one is not the classic model.
        if (!plot::SlotsToDraw(input).empty()) {
            const plot::PlotKind kind = window->kind();
            // Only the amplitude and power windows can name the second driver; every other window
            // passes false.
            const bool driver2 = kind == plot::PlotKind::Ausl   ? input.CBAmplTreiber2
                                 : kind == plot::PlotKind::Pmax ? input.CBPmaxTreiber2
                                                                : false;
            window->setWindowTitle(QString::fromStdString(
                plot::CaptionWithModel(plot::PlotCaption(kind, true, driver2), input)));
        }
        window->showPlot(input);
        window->repaint(); // drawn now, while the bar shows 100
    }
    m_progress->setValue(0);
}

void MainWindow::showMeasurements() {
    // With a run shown, a full redraw brings the overlays along with it.
    if (m_refresh && m_refresh->isEnabled()) {
        DrawGraphs();
        return;
    }
    m_binding->commitPendingEdits();
    const plot::DrawGraphsData drawing = plot::PrepareDrawGraphs(m_state, m_state.form);
    for (PlotWindow* window : m_windows.plotsInClosingOrder()) {
        if (!window)
            continue;
        const plot::PlotInput& prepared = drawing.plots[plot::IndexOf(window->kind())];
        // Without a run, windows with overlays show them; windows that lose their overlays keep
        // the rest of what they show; the others are left alone.
        if (!prepared.overlays.empty()) {
            window->showPlot(prepared);
        } else if (!window->plotInput().overlays.empty()) {
            plot::PlotInput shown = window->plotInput();
            shown.overlays.clear();
            window->showPlot(shown);
        }
    }
}

void MainWindow::setSlotShown(int slot, bool shown) {
    // Every plot window gets the whole hidden set, not just the slot that changed.
    m_state.setSlotHidden(slot, !shown);
    for (PlotWindow* window : m_windows.plotsInClosingOrder())
        if (window)
            window->setHiddenSlots(m_state.slotsHidden());
}

void MainWindow::setLegendShown(bool on) {
    m_state.PlotLegend = on;
    // The legend choice is stored in the settings file and applies to every plot window.
    SettingsFile(m_state.DataFolder).setLegend(on);
    for (PlotWindow* window : m_windows.plotsInClosingOrder())
        if (window)
            window->setLegendShown(on);
}

void MainWindow::FormResize(PlotWindow*) {
    // Resizes redraw only while Refresh is enabled, that is, while a run is shown.
    if (!m_refresh || !m_refresh->isEnabled())
        return;
    DrawGraphs();
}

void MainWindow::DrawSketch() {
    if (!m_windows.skizze)
        return;
    // The controls as they stand now, the contour of the last run (the colour slot may have
    // moved on since).
    m_binding->commitPendingEdits();
    // The contour of the last run's slot; while LastRunSlot is negative, the current colour slot
    // is used.
    const auto slot = static_cast<std::size_t>(m_state.LastRunSlot >= 0 ? m_state.LastRunSlot
                                                                        : m_state.ColourSlot);
    m_windows.skizze->DrawSketch(
        m_state.slotResults[slot].ContourArea, m_state.form,
        [this](const std::vector<engine::Notice>& notices) { showNotices(notices); });
}

void MainWindow::showAllPlots() {
    // The result windows share the free screen area beside the main window in a grid, the
    // most used ones first; none covers another or the main window where the screen allows.
    const std::vector<QWidget*> windows{m_windows.spl,    m_windows.zel,      m_windows.skizze,
                                        m_windows.splmax, m_windows.ausl,     m_windows.pmax,
                                        m_windows.phia,   m_windows.zelPhase, m_windows.groupDelay,
                                        m_windows.znorm,  m_windows.param};
    // Windows not decorated yet use a frame known from another window.
    const QMargins frame = knownFrame();
    const std::vector<QRect> cells =
        plot::TileBeside(availableArea(), frameGeometry(), static_cast<int>(windows.size()),
                         plot::MinimumPlotWindowOuter);
    for (size_t i = 0; i < windows.size(); ++i) {
        QWidget* w = windows[i];
        if (!w)
            continue;
        // showNormal comes first, so that minimised or maximised windows take the size and place
        // of their cell.
        w->showNormal();
        const QMargins own = framed(w) ? frameOf(w) : frame;
        // A cell is an outer rectangle; the client size is the cell minus the frame, and never
        // less than the window's minimum size.
        const QRect client = cells[i].marginsRemoved(own);
        w->resize(client.size().expandedTo(w->minimumSize()));
        w->move(cells[i].topLeft());
        w->raise();
    }
}

// ---------------------------------------------------------------------------------------
// Options, documents, closing

void MainWindow::showOptions() {
    if (!m_windows.optionen)
        return;
    const SettingsFile settings(m_state.DataFolder);
    m_windows.optionen->setColourChange(settings.colourChange());
    // The dialog starts from the stored settings; on Accept, colour change goes back to the
    // settings file and live update goes to the live preview.
    m_windows.optionen->setLiveUpdate(settings.liveUpdate());
    // The model's controls edit the form as they change; Cancel puts their values back.
    const std::vector<const model::InputField*> physics = {
        model::FieldTable::find("CBModel"), model::FieldTable::find("EditTemperature")};
    // The values of CBModel and EditTemperature as text before the dialog opens, so Cancel can
    // restore them.
    std::vector<std::string> before;
    for (const model::InputField* field : physics)
        before.push_back(field->valueText(m_state.form));
    if (m_windows.optionen->exec() == QDialog::Accepted) {
        settings.setColourChange(m_windows.optionen->colourChange());
        m_livePreview->setEnabled(m_windows.optionen->liveUpdate());
        return;
    }
    // Cancel restores each value through the model's edit, then shows the whole form again in the
    // widgets.
    for (size_t i = 0; i < physics.size(); ++i)
        m_state.edit(physics[i]->name, before[i]);
    m_binding->show(m_state.form);
}

void MainWindow::applyWindowGeometry() {
    const std::pair<const char*, QWidget*> placed[] = {
        {"Ausl", m_windows.ausl},     {"Pmax", m_windows.pmax}, {"Zel", m_windows.zel},
        {"Znorm", m_windows.znorm},   {"SPL", m_windows.spl},   {"Area", m_windows.skizze},
        {"SPLmax", m_windows.splmax}, {"Phia", m_windows.phia}, {"Param", m_windows.param},
    };
    for (const auto& [key, window] : placed) {
        // Only the stored top-left corner is applied here; names missing from the form leave their
        // window where it is.
        auto found = m_state.form.windows.find(key);
        if (window && found != m_state.form.windows.end())
            window->move(found->second.left, found->second.top);
    }
}

namespace {

// The plot windows whose places the user's settings keep, by their names there.
std::vector<std::pair<const char*, QWidget*>> settingsPlaced(const Windows& windows) {
    // ZelPhase and GroupDelay keep their places in the user's settings rather than in the project
    // file.
    return {{"ZelPhase", windows.zelPhase}, {"GroupDelay", windows.groupDelay}};
}

} // namespace

void MainWindow::applySettingsWindowGeometry() {
    // Before the first showing the data folder is not in the model yet; it is where the
    // start-up will find it.
    const SettingsFile settings(m_state.DataFolder.empty() ? AppFolders::locate().DataFolder
                                                           : m_state.DataFolder);
    const QRect desktop = availableArea();
    for (const auto& [name, window] : settingsPlaced(m_windows)) {
        const std::optional<model::WindowGeometry> g = settings.windowGeometry(name);
        if (!window || !g)
            continue;
        // The client size and the place of the frame, kept on the screen.
        window->resize(
            QSize(std::min(g->width, desktop.width()), std::min(g->height, desktop.height()))
                .expandedTo(window->minimumSize()));
        // Keeps at least 40 px of the window on the desktop: a left of 5000 on a desktop spanning
        // 0 to 1919 becomes 1879.
        window->move(std::clamp(g->left, desktop.left(), desktop.right() - 40),
                     std::clamp(g->top, desktop.top(), desktop.bottom() - 40));
    }
}

void MainWindow::storeSettingsWindowGeometry() const {
    const SettingsFile settings(m_state.DataFolder);
    for (const auto& [name, window] : settingsPlaced(m_windows)) {
        if (!window)
            continue;
        // A minimised window keeps the place it has when it is shown again.
        settings.setWindowGeometry(name, {window->x(), window->y(), window->height(),
                                          window->width(), model::WindowState::Normal});
    }
}

void MainWindow::applyLoadedWindowGeometry() {
    // Sizes from a file are kept within the desktop: a window is never made larger than
    // all screens together.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualGeometry().size() : QSize(4096, 4096);
    const std::pair<const char*, QWidget*> placed[] = {
        {"Phia", m_windows.phia},     {"Area", m_windows.skizze}, {"Ausl", m_windows.ausl},
        {"Param", m_windows.param},   {"Pmax", m_windows.pmax},   {"SPL", m_windows.spl},
        {"SPLmax", m_windows.splmax}, {"Znorm", m_windows.znorm}, {"Zel", m_windows.zel},
    };
    for (const auto& [key, window] : placed) {
        const auto found = m_state.form.windows.find(key);
        if (!window || found == m_state.form.windows.end())
            continue;
        const model::WindowGeometry& g = found->second;
        // The file holds outer sizes; the frame is what the window manager adds.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        const QSize outer(std::clamp(g.width, 1, std::max(1, desktop.width())),
                          std::clamp(g.height, 1, std::max(1, desktop.height())));
        // A stored size of 0 or less leaves the size as it is, but the window is still moved.
        if (g.width > 0 && g.height > 0)
            window->resize((outer - frame).expandedTo(window->minimumSize()));
        window->move(g.left, g.top);
        // The parameter window is only moved and resized, never minimised or maximised.
        if (key == std::string_view("Param"))
            continue; // its state is not stored
        if (g.state == model::WindowState::Minimised) {
            // A window manager may restore an iconified window that is moved; it is
            // minimised again once that has happened.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->showMinimized();
        } else if (g.state == model::WindowState::Maximised)
            window->showMaximized();
        else
            window->showNormal();
    }
    // The main window keeps its own size and takes only the stored position.
    if (const auto main = m_state.form.windows.find("Main"); main != m_state.form.windows.end())
        move(main->second.left, main->second.top);
}

void MainWindow::captureWindowGeometry() {
    const std::pair<const char*, QWidget*> placed[] = {
        {"Area", m_windows.skizze},   {"Ausl", m_windows.ausl},   {"Param", m_windows.param},
        {"Phia", m_windows.phia},     {"Pmax", m_windows.pmax},   {"SPL", m_windows.spl},
        {"SPLmax", m_windows.splmax}, {"Znorm", m_windows.znorm}, {"Zel", m_windows.zel},
    };
    for (const auto& [key, window] : placed) {
        if (!window)
            continue;
        model::WindowGeometry& g = m_state.form.windows[key];
        const QRect outer = window->frameGeometry();
        // Outer frame geometry and state are stored for each window; for the main window only its
        // position.
        g = {outer.left(), outer.top(), outer.height(), outer.width(),
             window->isMinimized()   ? model::WindowState::Minimised
             : window->isMaximized() ? model::WindowState::Maximised
                                     : model::WindowState::Normal};
    }
    model::WindowGeometry& main = m_state.form.windows["Main"];
    main.left = frameGeometry().left();
    main.top = frameGeometry().top();
}

void MainWindow::showForm() {
    m_state.formChanged();
    // The loaded form's window places apply after formChanged.
    applyLoadedWindowGeometry();
}

bool MainWindow::saveProject() {
    // Before the file is written, the pending edits, the window geometry and the measurement paths
    // all go into the form.
    m_binding->commitPendingEdits();
    captureWindowGeometry();
    m_state.storeMeasurementPaths();
    const QString path = QString::fromStdString(m_state.ProjectFileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string error = files::ProjectFile::SaveValues(m_state.ProjectFileName, m_state.form);
    // A failed save shows the error and leaves ProjectSaved as it was.
    if (!error.empty()) {
        m_boxes.inform(this, QStringLiteral("Error"), QString::fromStdString(error));
        return false;
    }
    m_state.ProjectSaved = true;
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool refreshWasEnabled = m_refresh->isEnabled();
    // Refresh stays disabled while the question is open.
    m_refresh->setEnabled(false);
    if (m_fileMenu->projectChanged()) {
        const MessageBoxes::Answer answer = m_boxes.askYesNoCancel(
            this, QStringLiteral("Notice"), QStringLiteral("Save current file?"));
        // Yes saves as the menu entry "Save" does (save as for a new, read-only or missing
        // file); a save that was cancelled or failed keeps the window open, so that nothing
        // is lost.
        if (answer == MessageBoxes::Answer::Cancel ||
            (answer == MessageBoxes::Answer::Yes && !m_fileMenu->save())) {
            event->ignore();
            // Enabled again only when it was before: a Refresh with no run in any slot
            // would scale the value axes to the -1e10 of the cleared rows.
            m_refresh->setEnabled(refreshWasEnabled);
            return;
        }
    }
    event->accept();
    // Only once the close is accepted are the other windows closed for good.
    closeOtherWindows();
}

void MainWindow::closeOtherWindows() {
    // The settings-placed windows' places are stored first, while the windows are still open.
    storeSettingsWindowGeometry();
    for (PlotWindow* plot : m_windows.plotsInClosingOrder())
        if (plot)
            plot->closeForGood();
    if (m_windows.skizze)
        m_windows.skizze->closeForGood();
    if (m_windows.param)
        m_windows.param->closeForGood();
}

} // namespace ui
