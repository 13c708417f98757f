// File dialogs shown with QFileDialog.
#include "QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "FileAttributes.h"

namespace ui {

namespace {

// The dialog of the file menu. A folder name typed into the name box is entered, as the
// desktop's dialogs do (QFileDialog would add the default extension to it and return a file
// "folder.vmx": Open would load a project of defaults, Save as write beside the folder). A
// save dialog keeps itself open when the chosen file is read-only.
class ProjectDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    bool refuseReadOnly = false;

    void accept() override {
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            const QString typed = name->text();
            const QFileInfo typedFile(QDir(directory()).filePath(typed));
            if (!typed.isEmpty() && !typed.contains(QLatin1Char('"')) && typedFile.isDir()) {
                setDirectory(typedFile.absoluteFilePath());
                name->clear();
                return;
            }
        }
        const QStringList chosen = selectedFiles();
        if (refuseReadOnly && !chosen.isEmpty() && !QFileInfo(chosen.first()).isDir() &&
            FileAttributes::isReadOnly(chosen.first())) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nThis file is read-only.\nUse a different "
                                                "file name.")
                                     .arg(QFileInfo(chosen.first()).fileName()));
            return;
        }
        QFileDialog::accept();
    }
};

QString run(QFileDialog& dialog, const FileDialogs::Request& request) {
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.folder);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The same dialog everywhere, whatever the desktop offers; it knows no read-only box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

QString QtFileDialogs::openFileName(QWidget* parent, const Request& request) {
    ProjectDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist is accepted (it opens as a project of defaults).
    dialog.setFileMode(QFileDialog::AnyFile);
    return run(dialog, request);
}

QString QtFileDialogs::saveFileName(QWidget* parent, const Request& request) {
    ProjectDialog dialog(parent);
    dialog.refuseReadOnly = request.refuseReadOnly;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    return run(dialog, request);
}

} // namespace ui
