// The main window's menu: File, Extras and "?", with their actions named as in the form.
#include "MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

// The menu's object name lets other code find it with findChild; the title stays empty unless one
// is given, and the translation fills it in later.
QMenu* menu(QMainWindow* window, const char* name, const QString& designedTitle = {}) {
    auto* m = new QMenu(designedTitle, window->menuBar());
    m->setObjectName(QLatin1String(name));
    m->setToolTipsVisible(true);
    window->menuBar()->addMenu(m);
    return m;
}

// Actions are parented to the window, so findChild on the main window finds them by name; an empty
// shortcut means the entry has none.
QAction* action(QMainWindow* window, QMenu* m, const char* name, const QString& designed = {},
                const QKeySequence& shortcut = {}) {
    auto* a = new QAction(designed, window);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    m->addAction(a);
    return a;
}

} // namespace

void buildMainMenu(QMainWindow* window) {
    // These six file entries get neither a caption nor a shortcut here; their captions come from
    // the translation.
    QMenu* file = menu(window, "Datei1");
    for (const char* name : {"DateiNeu", "DateiOeffnen", "Treiber1Oeffnen", "Treiber2Oeffnen",
                             "DateiSpeichern", "DateiSpeichernUnter"})
        action(window, file, name);
    file->addSeparator();
    action(window, file, "ImportMeasurement", QStringLiteral("&Import measurement…"));
    action(window, file, "ShowMeasurements", QStringLiteral("Measuremen&ts…"));
    action(window, file, "ExportResponse", QStringLiteral("Export &response…"));
    action(window, file, "DriverFit1", QStringLiteral("&Fit driver from impedance…"));
    action(window, file, "BuildingPlans", QStringLiteral("&Building plans…"));
    file->addSeparator();
    // HtmlExportAction finds this entry by its name, and MainWindow's WaitingActions disables it
    // before that.
    action(window, file, "HTMLExport1", QStringLiteral("&HTML-Export"));
    file->addSeparator();
    action(window, file, "Beenden1");

    QMenu* extras = menu(window, "Extras1", QStringLiteral("E&xtras"));
    action(window, extras, "Konturlisten1");
    action(window, extras, "Frequenzgnge1");
    extras->addSeparator();
    action(window, extras, "Optionen1");
    action(window, extras, "AlleFensterzeigen1");
    extras->addSeparator();
    // F9 starts a run from every window of the program, not only the main window.
    action(window, extras, "Start1", QStringLiteral("&Start"), QKeySequence(Qt::Key_F9))
        ->setShortcutContext(Qt::ApplicationShortcut);

    // The help menu takes the title "&?"; Handbuch has only F1 here and gets its caption from the
    // translation.
    QMenu* help = menu(window, "N3", QStringLiteral("&?"));
    action(window, help, "Handbuch", {}, QKeySequence(Qt::Key_F1));
    action(window, help, "Info1", QStringLiteral("&Info"));
}

} // namespace ui
