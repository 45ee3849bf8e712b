// The one progress window outlives the windows that show it: each ShowProgress makes the window of
// that job its owner (SetOwner, a guarded pointer that clears when the window goes), so a closed
// first owner is never read when another window prints. The window is application-modal: while its
// refresh routine processes messages only the cancel button takes input. Nothing happens before
// the first show.
//
// File dialogs are the toolkit's own dialog, the same on every desktop and answerable by the
// modal-dialog hook: "caption|patterns" pairs become name filters, "*.*" every file, DefaultExt
// the default suffix; saving never asks about overwriting. ShowPrinterProperties
// makes the printer current; a confirmation keeps what it shows for that printer's later jobs, a
// cancel changes nothing, an index with no printer shows nothing.
//
// The progress window is Qt widgets (a painted back with frame and corner square, two labels, a
// flat "中止" button) at the form table's sizes scaled from 96 DPI, frameless. ShowProgress returns
// the refresh routine; RefreshProgressOpenFile sets both texts with cancel hidden. SelectFolder is
// the folder picker titled "フォルダーの選択". ShowPrinterProperties is the toolkit's page setup (paper
// and orientation), owned by the given window; it returns nothing, as the callers need nothing
// back.

#include "platform/Vcl_FormProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_DialogQt.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_Screen.h"

namespace {

QString Q(const String& s) { return QString::fromStdU16String(s); }
QColor Colour(TAlphaColor c) { return QColor::fromRgba(c); }

// The back shape with its frame and the small square in the top-left corner.
class ProgressBack : public QWidget {
public:
    explicit ProgressBack(QWidget* Parent) : QWidget(Parent) {}
    QColor Text{Qt::black}, Back{Qt::white};
    int Frame = 3;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Back);
        QPen pen(Text);
        pen.setWidth(Frame);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const int h = Frame / 2;
        p.drawRect(rect().adjusted(h, h, h - Frame, h - Frame));
        p.fillRect(QRect(0, 0, ScreenDpiScale(20), ScreenDpiScale(20)), Text);
    }
};

// Kept until the program ends, like the application object itself (never destroyed: a window
// freed after the toolkit's own clean-up at exit would crash).
TFormProgressVCL* Instance = nullptr;

}  // namespace

struct TFormProgressVCL::Impl {
    QWidget* Window = nullptr;
    ProgressBack* Back = nullptr;
    QLabel* Mes = nullptr;
    QLabel* Comment = nullptr;
    QPushButton* Cancel = nullptr;
    // The window the progress centres on: the one of the job now, and null once it is gone
    // (the progress window outlives the window that first showed it).
    QPointer<QWidget> Owner;
    QElapsedTimer Painted;  // since the window was last painted with new texts (invalid: not yet)
};

TFormProgressVCL::TFormProgressVCL(void* OwnerWindow) : FImpl(std::make_unique<Impl>()) {
    Vcl_EnsureApplication();
    auto S = [](int v) { return ScreenDpiScale(v); };
    FImpl->Owner = static_cast<QWidget*>(OwnerWindow);
    auto* W = new QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    W->setWindowModality(Qt::ApplicationModal);
    W->setFixedSize(S(416), S(258));
    FImpl->Window = W;
    FImpl->Back = new ProgressBack(W);
    FImpl->Back->setGeometry(0, 0, S(416), S(258));
    auto MakeLabel = [&](int Top, int Px, const String& Initial) {
        auto* L = new QLabel(Q(Initial), W);
        L->setGeometry(S(29), S(Top), S(361), S(83));
        L->setAlignment(Qt::AlignCenter);
        L->setWordWrap(true);
        QFont F(QStringLiteral("メイリオ"));
        F.setPixelSize(S(Px));
        L->setFont(F);
        return L;
    };
    FImpl->Mes = MakeLabel(79, 16, u"　　　");
    FImpl->Comment = MakeLabel(120, 15, u"　　　　");
    FImpl->Cancel = new QPushButton(QStringLiteral("中止"), W);
    FImpl->Cancel->setGeometry(S(149), S(184), S(113), S(49));
    FImpl->Cancel->setFlat(true);
    QFont F(QStringLiteral("メイリオ"));
    F.setPixelSize(S(15));
    FImpl->Cancel->setFont(F);
    FImpl->Cancel->hide();
    QObject::connect(FImpl->Cancel, &QPushButton::clicked, [this] { SpeedButtonCancelClick(); });
}

TFormProgressVCL::~TFormProgressVCL() { delete FImpl->Window; }

void* TFormProgressVCL::Handle() const { return FImpl->Window; }
void* TFormProgressVCL::CancelButtonHandle() const { return FImpl->Cancel; }
bool TFormProgressVCL::Visible() const { return FImpl->Window->isVisible(); }
bool TFormProgressVCL::CancelVisible() const { return FImpl->Cancel->isVisibleTo(FImpl->Window); }
String TFormProgressVCL::MesText() const { return FImpl->Mes->text().toStdU16String(); }
String TFormProgressVCL::CommentText() const { return FImpl->Comment->text().toStdU16String(); }

void TFormProgressVCL::ReflectLook(const String& FontName, int32_t FrameWidth, TAlphaColor TextColor,
                                   TAlphaColor BackColor) {
    FImpl->Back->Text = Colour(TextColor);
    FImpl->Back->Back = Colour(BackColor);
    FImpl->Back->Frame = FrameWidth;
    const QString Style = QStringLiteral("color: %1; background: transparent;").arg(Colour(TextColor).name());
    for (QLabel* L : {FImpl->Mes, FImpl->Comment}) {
        QFont F = L->font();
        F.setFamily(Q(FontName));
        L->setFont(F);
        L->setStyleSheet(Style);
    }
    FImpl->Cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }")
                                     .arg(Colour(TextColor).name()));
    FImpl->Back->update();
}

void TFormProgressVCL::Execute() {
    FCancelCue = false;
    QWidget* W = FImpl->Window;
    QWidget* Owner = FImpl->Owner ? FImpl->Owner.data() : QApplication::activeWindow();
    if (Owner && Owner != W) {
        const QRect O = Owner->frameGeometry();
        W->move(O.left() + (O.width() - W->width()) / 2, O.top() + (O.height() - W->height()) / 2);
    }
    W->show();
    W->raise();
    FImpl->Painted.invalidate();
    QCoreApplication::processEvents();
}

void TFormProgressVCL::SetOwner(void* OwnerWindow) { FImpl->Owner = static_cast<QWidget*>(OwnerWindow); }

void TFormProgressVCL::Hide() { FImpl->Window->hide(); }

void TFormProgressVCL::SetTexts(const String& MesText, const String& CommentText, bool CancelVisible) {
    FImpl->Cancel->setVisible(CancelVisible);
    FImpl->Mes->setText(Q(MesText));
    FImpl->Comment->setText(Q(CommentText));
}

void TFormProgressVCL::RefreshProgress(const String& MesText, const String& CommentText, bool Done, bool& Cancel) {
    // A PDF job reports every sheet, hundreds a second, and painting the window cost a tenth of
    // drawing a sheet: while only the count changes, the window is painted at most 10 times a
    // second. The cancel button is heard at every report.
    const bool onlyCount = FImpl->Painted.isValid() && FImpl->Painted.elapsed() < 100 && !Done && !FCancelCue &&
                           FImpl->Cancel->isVisibleTo(FImpl->Window) && FImpl->Mes->text() == Q(MesText);
    if (onlyCount) {
        QCoreApplication::processEvents();
        Cancel = FCancelCue;
        if (!Cancel) return;
    }
    FImpl->Window->repaint();
    // Application-modal: only this window's button can take the user's input here.
    QCoreApplication::processEvents();
    Cancel = FCancelCue;
    SetTexts(MesText, CommentText, !Done && !FCancelCue);
    FImpl->Window->repaint();
    FImpl->Painted.start();
    QCoreApplication::processEvents();
}

TFormProgressVCL* ProgressForm() { return Instance; }

EProgressRefresh ShowProgress(void* OwnerWindow, const String& FontName, int32_t FrameWidth, TAlphaColor TextColor,
                              TAlphaColor BackColor) {
    if (!Instance) Instance = new TFormProgressVCL(OwnerWindow);
    TFormProgressVCL* P = Instance;
    P->SetOwner(OwnerWindow);
    P->ReflectLook(FontName, FrameWidth, TextColor, BackColor);
    P->Execute();
    return [P](const String& Mes, const String& Comment, bool Done, bool& Cancel) {
        P->RefreshProgress(Mes, Comment, Done, Cancel);
    };
}

void RefreshProgressOpenFile(int32_t, const String& MesText, const String& CommentText) {
    if (!Instance) return;
    Instance->SetTexts(MesText, CommentText, false);
    static_cast<QWidget*>(Instance->Handle())->repaint();
    QCoreApplication::processEvents();
}

void HideProgress() {
    if (Instance) Instance->Hide();
}

// --- File dialogs ---------------------------------------------------------------------------------

AString Vcl_FileDialogNameFilters(const String& Filter) {
    AString Result;
    const QStringList Parts = Q(Filter).split(u'|');
    for (qsizetype i = 0; i + 1 < Parts.size(); i += 2) {
        QString Patterns = Parts[i + 1];
        Patterns.replace(u';', u' ');
        // "*.*" means every file; the toolkit's "*" does not require a dot.
        QStringList List = Patterns.split(u' ', Qt::SkipEmptyParts);
        for (QString& P : List)
            if (P == QStringLiteral("*.*")) P = QStringLiteral("*");
        Result.push_back((Parts[i].trimmed() + QStringLiteral(" (") + List.join(u' ') + u')').toStdU16String());
    }
    return Result;
}

TFileDialogVCL::TFileDialogVCL(bool Save, bool MultiSelect) : FSave(Save), FMultiSelect(MultiSelect && !Save) {}

bool TFileDialogVCL::Execute(void* OwnerWindow) {
    Vcl_EnsureApplication();
    QWidget* Owner = OwnerWindow ? static_cast<QWidget*>(OwnerWindow) : QApplication::activeWindow();
    QFileDialog D(Owner);
    D.setOption(QFileDialog::DontUseNativeDialog, true);
    D.setAcceptMode(FSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    D.setFileMode(FSave ? QFileDialog::AnyFile : FMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    D.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!Title.empty()) D.setWindowTitle(Q(Title));
    if (!InitialDir.empty()) D.setDirectory(Q(InitialDir));
    if (!FileName.empty()) D.selectFile(Q(FileName));
    if (!DefaultExt.empty()) D.setDefaultSuffix(Q(DefaultExt));
    QStringList Filters;
    for (const String& F : Vcl_FileDialogNameFilters(Filter)) Filters << Q(F);
    if (!Filters.isEmpty()) {
        D.setNameFilters(Filters);
        if (FilterIndex >= 1 && FilterIndex <= Filters.size()) D.selectNameFilter(Filters[FilterIndex - 1]);
    }
    if (Vcl_RunModalDialog(D) != QDialog::Accepted) return false;
    Files.clear();
    for (const QString& F : D.selectedFiles()) Files.push_back(F.toStdU16String());
    if (Files.empty()) return false;
    FileName = Files.front();
    const qsizetype Index = Filters.indexOf(D.selectedNameFilter());
    if (Index >= 0) FilterIndex = static_cast<int32_t>(Index) + 1;
    return true;
}

std::unique_ptr<TFileDialogVCL> CreateOpenDialog(bool MultiSelect) {
    return std::make_unique<TFileDialogVCL>(false, MultiSelect);
}
std::unique_ptr<TFileDialogVCL> CreateSaveDialog() { return std::make_unique<TFileDialogVCL>(true, false); }

bool SelectFolder(String& Path) {
    AString Items;
    if (!Vcl_ExecuteFolderDialog(Path, Items, 0, u"フォルダーの選択", String(), String(), nullptr) || Items.empty())
        return false;
    Path = Items.front();
    return true;
}

void ShowPrinterProperties(void* Window, int32_t PrinterIndex) { Vcl_ExecutePrinterSettingsDialog(Window, PrinterIndex); }
