// The fourteen windows of the program, as the main window reaches them.
#include "Windows.h"

#include <QWidget>

#include "AboutBox.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "ParamForm.h"
#include "PlotWindow.h"
#include "SketchWindow.h"

namespace ui {

// The same order in which WindowSet creates them; a window not yet created is nullptr here.
std::vector<QWidget*> Windows::all() const {
    return {main, param,  about,    ausl,   pmax, zel,      znorm,
            spl,  skizze, optionen, splmax, phia, zelPhase, groupDelay};
}

std::vector<PlotWindow*> Windows::plotsInClosingOrder() const {
    return {ausl, phia, pmax, spl, splmax, zel, znorm, zelPhase, groupDelay};
}

// "AuslForm.Label18" splits at the first dot into window "AuslForm" and child "Label18". The main
// window is skipped in the loop, so a name without a dot that matches no window is looked up among
// the main window's children. A dotted name that matches no window gives nullptr.
QObject* Windows::find(const QString& target) const {
    const int dot = target.indexOf(QLatin1Char('.'));
    const QString first = dot < 0 ? target : target.left(dot);
    for (QWidget* window : all()) {
        if (!window || window == main || window->objectName() != first)
            continue;
        if (dot < 0)
            return window;
        return window->findChild<QObject*>(target.mid(dot + 1));
    }
    return main && dot < 0 ? main->findChild<QObject*>(target) : nullptr;
}

} // namespace ui
