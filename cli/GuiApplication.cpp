// A QGuiApplication for velmora-sim's drawings: the running one, or one of its own offscreen.
#include "GuiApplication.h"

#include <optional>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace cli {

// When an application already exists, `paint` runs under it and the environment is left alone.
void WithGuiApplication(const std::function<void()>& paint) {
    if (QGuiApplication::instance()) {
        paint();
        return;
    }
    // The offscreen platform is set only when QT_QPA_PLATFORM is empty, and the variable stays set
    // after return.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QTemporaryDir> runtime;
    // A temporary folder with owner-only permissions serves as XDG_RUNTIME_DIR. `runtime` outlives
    // the application below and removes the folder when the function returns.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid()) {
            QFile::setPermissions(runtime->path(), QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
    }
    {
        int argc = 1;
        char name[] = "velmora-sim";
        char* argv[] = {name, nullptr};
        // The application lives only in this block, so it is destroyed before XDG_RUNTIME_DIR is
        // unset and before the temporary folder goes.
        QGuiApplication application(argc, argv);
        paint();
    }
    // Only the variable set here is removed; one the caller had set is left as it was.
    if (runtime)
        qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace cli
