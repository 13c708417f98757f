// The main window (TMainForm): the input pages, the menu, Start, progress and colour slots.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowState.h"
#include "Notice.h"
#include "Windows.h"

class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ui {

class ColourSwatch;
class DesktopViewer;
class FileDialogs;
class FileMenuActions;
class LivePreview;
class HtmlExportAction;
class MeasurementActions;
class PlotExportAction;
class ResponseExportAction;
class FormBinding;
class MessageBoxes;
class PlotWindow;

// Holds no values of its own: the inputs, the check outcome, the colour slots and the
// folders live in a model::MainWindowState; the widgets show it and forward every edit to it.
// Every control carries its name in the field table as its object name.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Message boxes, file dialogs and the desktop's viewers are reached only through these.
    MainWindow(MessageBoxes& boxes, FileDialogs& dialogs, DesktopViewer& viewer,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other windows of the set; called once, before the window is first shown.
    void attachWindows(const Windows& windows);
    const Windows& windows() const { return m_windows; }
    model::MainWindowState& state() { return m_state; }
    const FormBinding& binding() const { return *m_binding; }
    FileMenuActions& fileMenu() const { return *m_fileMenu; }
    LivePreview& livePreview() const { return *m_livePreview; }
    HtmlExportAction& htmlExport() const { return *m_htmlExport; }
    MeasurementActions& measurements() const { return *m_measurements; }
    ResponseExportAction& responseExport() const { return *m_responseExport; }

    // The actions of the main window.
    void Translate();
    // The input check on screen: checks the model's form, shows the rewritten texts, looks,
    // enabled states and hints, then the messages in order, moving the focus.
    void CheckVariables();
    // One run into the current colour slot (the tables, the report, the notices).
    void Simulate();
    // Simulate for the live preview (LivePreview): the same run and drawing, but the colour
    // slot stays and no notice of the run is shown; Start shows them.
    void simulateLive();
    void DrawEvoImages();
    void ClearValues();
    void NewGrids();
    void DrawGraphs();
    void DrawSketch();
    // Shows or hides the curves of slot `slot` in every plot window (a legend click or the
    // "Runs" menu of a plot window).
    void setSlotShown(int slot, bool shown);
    // The legend of the runs in every plot window, on or off; kept in the user's settings.
    void setLegendShown(bool on);
    // The measurements changed: the windows redraw with them. While curves are drawn
    // (BtnRefresh enabled) as DrawGraphs; otherwise (before a run, after "Delete all plots"
    // or an open) a window that draws a measurement gets its grid, scaled to take it in, and
    // the others keep what they show, without measurements.
    void showMeasurements();

    // The Start button: a run when the inputs are checked and valid, otherwise the check.
    // Widgets edited since the last check (F9 with the focus still in a box) are checked
    // first, so that a run never reads an unchecked text.
    void start();
    // True when a control was edited since the form was last checked, loaded or corrected.
    bool formEdited() const;
    // Writes the project to ProjectFileName; false, after a message, when that failed.
    bool saveProject();
    // The model's inputs into the widgets and its stored window places onto the windows
    // (after a project was loaded).
    void showForm();

    // Main window at the top-left corner of the free screen area, "Misc" below it, SPL,
    // impedance and sketch windows in a column to its right, placed by their outer sizes (a
    // frame not known yet is taken as that of a framed window of the set). Also called
    // before the windows are first shown, so that the window manager receives the positions
    // with the windows.
    void placeWindows();
    // True when a window's frame, now known, differs from the frame placeWindows counted on.
    bool framesDifferFromPlacement() const;
    // The windows' places, outer sizes and states into the model (before a save, and before
    // a project is read, so that a size missing from the file keeps the current one).
    void captureWindowGeometry();
    // A project's window places, outer sizes and states, and the main window's place.
    void applyLoadedWindowGeometry();
    // The places and client sizes of the windows the project file has no keys for (the
    // impedance's phase and the group delay) from the user's settings, before the windows
    // are first shown; closing the program stores them there.
    void applySettingsWindowGeometry();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBottomStrip(QWidget* client);
    void connectControls();
    void connectMenu();
    void formShow();
    void focusControl(const std::string& name);
    void onFocusChanged(QWidget* old, QWidget* now);
    void selectColourSlot(int slot);
    void clearPlots();
    // A plot window was resized on the screen: redraw while BtnRefresh is enabled.
    void FormResize(PlotWindow* window);
    void showOptions();
    void showAllPlots();
    void showNotices(const std::vector<engine::Notice>& notices);
    // Start-up: the stored places of the windows that placeWindows does not set.
    void applyWindowGeometry();
    // The counterpart of applySettingsWindowGeometry, when the program closes.
    void storeSettingsWindowGeometry() const;
    void closeOtherWindows();
    // The window manager's frame around `window` (none while it is not framed).
    static QMargins frameOf(const QWidget* window);
    static bool framed(const QWidget* window);
    QMargins knownFrame() const;
    QRect availableArea() const;

    MessageBoxes& m_boxes;
    model::MainWindowState m_state;
    Windows m_windows;
    FormBinding* m_binding = nullptr;                 // a child object
    FileMenuActions* m_fileMenu = nullptr;            // a child object
    LivePreview* m_livePreview = nullptr;             // a child object
    HtmlExportAction* m_htmlExport = nullptr;         // a child object
    MeasurementActions* m_measurements = nullptr;     // a child object
    ResponseExportAction* m_responseExport = nullptr; // a child object
    PlotExportAction* m_plotExport = nullptr;         // a child object

    QTabWidget* m_pages = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_start = nullptr;
    QToolButton* m_clear = nullptr;
    QPushButton* m_refresh = nullptr;
    std::vector<ColourSwatch*> m_swatches;
    // Controls whose losing the focus runs the input check.
    QSet<QWidget*> m_checkOnLeave;
    // The control that had the focus before the menu bar took it.
    QPointer<QWidget> m_leftForMenu;

    QMargins m_placedWithFrame; // the frame the last placeWindows counted on
    bool m_shown = false;
    bool m_checking = false;
    bool m_checkPending = false;
    bool m_running = false;
    bool m_starting = false; // the check of Start runs no live preview
    bool m_quietRun = false; // a live-preview run: no notices, the slot stays
    // Unwritable tables are reported once, until a later run writes them again.
    bool m_tableFailureReported = false;
};

} // namespace ui
