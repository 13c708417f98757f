// File dialogs shown with QFileDialog.
#include "QtFileDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ColourSwatch.h"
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

// The files chosen, none when the dialog was cancelled.
QStringList run(QFileDialog& dialog, const FileDialogs::Request& request) {
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.folder);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The same dialog everywhere, whatever the desktop offers; it knows no read-only box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString first(const QStringList& files) {
    return files.isEmpty() ? QString() : files.first();
}

void prepareSave(ProjectDialog& dialog, const FileDialogs::Request& request) {
    dialog.refuseReadOnly = request.refuseReadOnly;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
}

} // namespace

QString QtFileDialogs::openFileName(QWidget* parent, const Request& request) {
    ProjectDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist is accepted (it opens as a project of defaults).
    dialog.setFileMode(QFileDialog::AnyFile);
    return first(run(dialog, request));
}

QString QtFileDialogs::saveFileName(QWidget* parent, const Request& request) {
    ProjectDialog dialog(parent);
    prepareSave(dialog, request);
    return first(run(dialog, request));
}

QStringList QtFileDialogs::openFileNames(QWidget* parent, const Request& request) {
    ProjectDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog matches the filter's extensions in any case.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return run(dialog, request);
}

FileDialogs::ChosenFile QtFileDialogs::saveFileNameWithChoice(QWidget* parent,
                                                              const Request& request,
                                                              const Choice& choice) {
    ProjectDialog dialog(parent);
    prepareSave(dialog, request);
    // The list goes in a row of its own under the file type, label and box in their columns.
    auto* label = new QLabel(choice.label, &dialog);
    auto* box = new QComboBox(&dialog);
    box->setObjectName(QStringLiteral("ChoiceBox"));
    for (int i = 0; i < choice.items.size(); ++i) {
        if (i < choice.colours.size())
            box->addItem(ColourSwatch::icon(choice.colours[i]), choice.items[i]);
        else
            box->addItem(choice.items[i]);
    }
    box->setCurrentIndex(choice.current);
    label->setBuddy(box);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    }
    const QString path = first(run(dialog, request));
    return {path, path.isEmpty() ? -1 : box->currentIndex()};
}

QString QtFileDialogs::folderName(QWidget* parent, const Request& request) {
    // The plain dialog: a folder name typed into the name box is the answer, not a place to
    // enter as in ProjectDialog.
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return first(run(dialog, request));
}

} // namespace ui
