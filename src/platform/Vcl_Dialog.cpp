/*
 * Shows the folder picker and the message boxes modally and turns the user's answer into a bool or
 * a list of paths. The show functions build their dialog on the stack with an owner and pass it to
 * Vcl_RunModalDialog, which blocks until the dialog closes. They share one waiting hook,
 * modalHook; whoever takes it also empties it, so it serves one dialog at most. While exec()
 * blocks, that hook can end the wait by calling Vcl_AnswerActiveModalDialog from the dialog's own
 * event loop.
 */
#include "platform/Vcl_Dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_DialogQt.h"

namespace {

QString Q(const String& s) { return QString::fromStdU16String(s); }

std::function<void()> modalHook;

// The handle must have been made from a QWidget pointer, since the cast back from void* checks
// nothing. With no handle and no active window the result is null and the dialog has no parent.
QWidget* Owner(void* ownerWindow) {
    if (ownerWindow) return static_cast<QWidget*>(ownerWindow);
    return QApplication::activeWindow();
}

}  // namespace

std::function<void()> Vcl_TakeModalDialogHook() {
    std::function<void()> hook = std::move(modalHook);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    modalHook = nullptr;
    return hook;
}

int Vcl_RunModalDialog(QDialog& dialog) {
    if (modalHook) {
        std::function<void()> hook = std::move(modalHook);
        // Emptied before the dialog runs, so the hook may itself set a new one for a nested
        // dialog.
        modalHook = nullptr;
        // A zero timer fires only once exec() spins the event loop, when the dialog is already up.
        // The dialog as context cancels the call if it is destroyed first.
        QTimer::singleShot(0, &dialog, std::move(hook));
    }
    return dialog.exec();
}

bool Vcl_ExecuteFolderDialog(const String& startFolder, AString& items, uint8_t options, const String& title,
                             const String& fileNameLabel, const String& okLabel, void* ownerWindow) {
    items.clear();
    // Qt widgets cannot be built before the application object exists.
    Vcl_EnsureApplication();
    QFileDialog dialog(Owner(ownerWindow));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!startFolder.empty()) dialog.setDirectory(Q(startFolder));
    if (!title.empty()) dialog.setWindowTitle(Q(title));
    if (!fileNameLabel.empty()) dialog.setLabelText(QFileDialog::FileName, Q(fileNameLabel));
    if (!okLabel.empty()) dialog.setLabelText(QFileDialog::Accept, Q(okLabel));
    if (options & fdoNoLinkFollowing) dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    QDir::Filters filter = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives;
    if (options & fdoShowHidden) filter |= QDir::Hidden;
    dialog.setFilter(filter);
    QList<QUrl> pinnedPlaces;
    if (options & (fdoHidePinnedPlaces | fdoMultiSelect)) {
        // The desktop's own picker offers neither; the toolkit's does.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        if (options & fdoHidePinnedPlaces) {
            // Saved before the list is emptied, because the restore after the dialog needs it.
            pinnedPlaces = dialog.sidebarUrls();
            dialog.setSidebarUrls({});
        }
        // The Directory mode selects one folder, so the dialog's own views are switched to
        // extended selection. They exist as child widgets only in the toolkit's dialog, hence the
        // option set above.
        if (options & fdoMultiSelect)
            for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
                view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    const bool accepted = Vcl_RunModalDialog(dialog) == QDialog::Accepted;
    // The toolkit keeps a closing dialog's places as the user's places of every later file
    // dialog: they go back before it closes, so hiding them stays with this one picker.
    if (options & fdoHidePinnedPlaces) dialog.setSidebarUrls(pinnedPlaces);
    if (!accepted) return false;
    for (QString path : dialog.selectedFiles()) {
        // The toolkit hands back a chosen link as itself; unless asked to keep it, the folder it
        // leads to is the choice (a broken link has no path and is left out).
        if (!(options & fdoNoLinkFollowing) && QFileInfo(path).isSymLink()) path = QFileInfo(path).canonicalFilePath();
        if (path.isEmpty()) continue;
        items.push_back(path.toStdU16String());
        // The first usable path ends a single choice; a broken link ahead of it does not use the
        // choice up.
        if (!(options & fdoMultiSelect)) break;
    }
    // True means confirmed; items can still be empty if the chosen paths were broken links.
    return true;
}

void Vcl_ShowMessageDialog(const String& caption, const String& text, void* ownerWindow) {
    Vcl_EnsureApplication();
    QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Close, Owner(ownerWindow));
    Vcl_RunModalDialog(box);
}

bool Vcl_ShowConfirmDialog(const String& caption, const String& text, void* ownerWindow) {
    Vcl_EnsureApplication();
    QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok | QMessageBox::Cancel,
                    Owner(ownerWindow));
    // Enter pressed without thinking cancels.
    box.setDefaultButton(QMessageBox::Cancel);
    const int result = Vcl_RunModalDialog(box);
    // A click answers with the button; Vcl_AnswerActiveModalDialog answers with accept/reject.
    return result == QMessageBox::Ok || result == QDialog::Accepted;
}

bool Vcl_ShowYesNoDialog(const String& caption, const String& text, void* ownerWindow) {
    Vcl_EnsureApplication();
    QMessageBox box(QMessageBox::Question, Q(caption), Q(text), QMessageBox::Yes | QMessageBox::No,
                    Owner(ownerWindow));
    box.setDefaultButton(QMessageBox::No);
    const int result = Vcl_RunModalDialog(box);
    // The values cannot be confused: Yes is 0x4000, accept() gives 1, and reject() gives 0, which
    // matches neither test.
    return result == QMessageBox::Yes || result == QDialog::Accepted;
}

void Vcl_SetModalDialogHook(std::function<void()> hook) { modalHook = std::move(hook); }

bool Vcl_AnswerActiveModalDialog(bool accept) {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(modal);
    // Modal is null when nothing is up, and the cast also gives null for a modal widget that is no
    // QDialog; both cases go on to the program's own forms.
    if (!dialog) return Vcl_AnswerModalForm(modal, accept);
    if (accept) dialog->accept();
    else dialog->reject();
    return true;
}
