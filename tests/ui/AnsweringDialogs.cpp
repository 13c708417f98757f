// File dialogs for tests: records every dialog and answers from a prepared list of paths.
#include "AnsweringDialogs.h"

QString AnsweringDialogs::openFileName(QWidget*, const Request& request) {
    // Each dialog is recorded before it is answered, so a test can check the request even when no
    // answers are left.
    shown.append({false, request, false, std::nullopt});
    // Answers are taken first in, first out; an empty list answers with an empty path, the cancel.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString AnsweringDialogs::saveFileName(QWidget*, const Request& request) {
    shown.append({true, request, false, std::nullopt});
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QStringList AnsweringDialogs::openFileNames(QWidget*, const Request& request) {
    shown.append({false, request, true, std::nullopt});
    return fileLists.isEmpty() ? QStringList() : fileLists.takeFirst();
}

ui::FileDialogs::ChosenFile
AnsweringDialogs::saveFileNameWithChoice(QWidget*, const Request& request, const Choice& choice) {
    shown.append({true, request, false, choice});
    const QString path = answers.isEmpty() ? QString() : answers.takeFirst();
    // With no prepared choice the dialog keeps the choice's current item.
    const int item = choices.isEmpty() ? choice.current : choices.takeFirst();
    // An empty path reports item -1, but a prepared choice is still used up, so later calls take
    // the next one.
    return {path, path.isEmpty() ? -1 : item};
}

QString AnsweringDialogs::folderName(QWidget*, const Request& request) {
    shown.append({false, request, false, std::nullopt, true});
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QStringList AnsweringDialogs::titles() const {
    QStringList out;
    // Titles come in the order the dialogs were shown.
    for (const Shown& s : shown)
        out << s.request.title;
    return out;
}
