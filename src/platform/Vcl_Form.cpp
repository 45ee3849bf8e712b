// The back buffer takes the widget's client size whenever Canvas() or BackBuffer() is asked for,
// not only at the resize event: the toolkit sends a hidden window's resize only when it is shown,
// after the show's first drawing pass, so the first picture would otherwise go into a buffer of
// the initial size and leave the rest of the window unpainted. A resize keeps the old picture in
// its corner until the next pass; the paint event only copies its region from the image.
//
// The native window is made in the constructor, so frame sizes and dropped files are known from
// the start. The toolkit's double-click event is handled as a press (the form base counts clicks);
// Tab and Backtab never move a widget focus; auto-repeated key releases are dropped (a held key
// repeats as presses); the horizontal wheel's sign is turned so that positive is to the right.
//
// Popups (SetToolPopup) are tool windows that bypass the window manager: on xcb they are
// override-redirect windows placed freely, shown without activating and never focused; a shadow
// only where a compositor draws one.
//
// Show shows nothing when its showing hook ended the application (a start with "/q" quits before
// the main form appears). An exception escaping a window event goes to the
// Vcl_SetOnUnhandledException handler (else standard error) and the process goes on.
// GrabWindowFromScreen reads what the display server shows of the window, not the back buffer, and
// is empty without a screen; it names the window by its window handle's id, the one a popup is
// shown in (its widget's id is that of a native window the popup's flags replaced).
// DestroyWindow deletes the widget at once and detaches it, so no later event reaches the form;
// every form destructor calls it first.
//
// A drawn caption's drag (StartSystemMove) is the desktop's window move where there is one;
// without a window manager the form moves itself with the pointer. ShowModal runs a loop of its
// own, application-modal, nested runs allowed; the modal-dialog test hook gets its turn once the
// window is up.

#include "platform/Vcl_Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPen>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <map>
#include <utility>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_BitmapQt.h"
#include "platform/Vcl_DialogQt.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Menu.h"

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    return shift;
}

// The desktop's usual keyboard map turns the Alt key pressed while Shift is down into Meta (the
// Alt key's second level): it is still the Alt key, and Shift+Alt must read as both held.
bool IsShiftedAltKey(const QKeyEvent* e) { return e->key() == Qt::Key_Meta; }

uint16_t VirtualKeyOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default:
        if (IsShiftedAltKey(e)) return VK_MENU;
        return Vcl_QtKeyToVirtualKey(e->key(), (e->modifiers() & Qt::KeypadModifier) != 0);
    }
}

// The shift state of a key going down: a modifier key counts itself, as Alt alone does.
TShiftState KeyDownShiftOf(const QKeyEvent* e) {
    TShiftState shift = ShiftOf(e->modifiers(), Qt::NoButton);
    if (IsShiftedAltKey(e)) shift.Include(ssAlt);
    return shift;
}

Qt::CursorShape ShapeOf(TCursor cursor) {
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragCopyCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

bool screenCursorSet = false;

// The program's own cursors, installed under positive numbers by LoadScreenCursor.
std::map<TCursor, QCursor>& LoadedCursors() {
    static std::map<TCursor, QCursor> cursors;
    return cursors;
}

QCursor CursorOf(TCursor cursor) {
    const auto it = LoadedCursors().find(cursor);
    return it != LoadedCursors().end() ? it->second : QCursor(ShapeOf(cursor));
}

// The text cursor of vertical writing: the I-beam lying on its side (a bar across the column
// with short ends), black with a white edge so that it shows on any ground; the hot spot in the
// middle.
QCursor VerticalTextCursor() {
    constexpr int size = 32, mid = 16, half = 9, end = 4;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (const auto& [color, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(mid - half, mid, mid + half, mid);
        painter.drawLine(mid - half, mid - end, mid - half, mid + end);
        painter.drawLine(mid + half, mid - end, mid + half, mid + end);
    }
    painter.end();
    return QCursor(pixmap, mid, mid);
}

int32_t DpiOf(const QScreen* screen) {
    return screen ? static_cast<int32_t>(std::lround(screen->logicalDotsPerInch())) : 96;
}

}  // namespace

class TFormWidget;

struct TForm::Impl {
    TForm* Form = nullptr;
    TForm* Owner = nullptr;
    TFormWidget* Widget = nullptr;
    TBitmap Buffer;
    std::unique_ptr<TCanvas> BufferCanvas;
    bool SettingBounds = false;
    bool ToolPopup = false;
    bool Sizable = true;
    int32_t Dpi = 96;
    QEventLoop* ModalLoop = nullptr;
    // Without a window manager that moves windows, the form follows the pointer itself while
    // the button is held (the grab point stays under the pointer).
    bool SelfMoving = false;
    QPoint SelfMoveGrab;

    void ResizeBuffer(int32_t w, int32_t h) {
        if (w == Buffer.Width() && h == Buffer.Height()) return;
        // The old picture stays in the corner it covered until the next drawing pass.
        QImage old = Buffer.Internal().Image;
        BufferCanvas.reset();
        Buffer.SetSize(std::max(w, 0), std::max(h, 0));
        if (!old.isNull() && !Buffer.Empty()) {
            QPainter p(&Buffer.Internal().Image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, old);
        }
        BufferCanvas = std::make_unique<TCanvas>(Buffer);
    }

    // A hidden window learns its new size only when it is shown (the toolkit holds the resize
    // event back until then): the buffer takes the client size whenever it is asked for, so that
    // a drawing pass before the show covers the whole client area, not the size the window had.
    void FollowClientSize();

    // The hooks are protected members of TForm; this nested type passes events on to them.
    void ShowingChanging(bool s) { Form->WindowShowingChanging(s); }
    void ShowingChanged(bool s) { Form->WindowShowingChanged(s); }
    void Resized(bool byUser) { Form->WindowResized(byUser); }
    void MouseDown(TMouseButton b, TShiftState s, TPoint p) { Form->WindowMouseDown(b, s, p); }
    void MouseUp(TMouseButton b, TShiftState s, TPoint p) { Form->WindowMouseUp(b, s, p); }
    void MouseMove(TShiftState s, TPoint p) { Form->WindowMouseMove(s, p); }
    void Wheel(TShiftState s, int32_t d, TPoint q) { Form->WindowMouseWheel(s, d, q); }
    void WheelLevel(TShiftState s, int32_t d) { Form->WindowMouseWheelLevel(s, d); }
    void Enter() { Form->WindowMouseEnter(); }
    void Leave() { Form->WindowMouseLeave(); }
    void SideButton(int32_t b) { Form->WindowMouseSideButton(b); }
    void KeyDown(uint16_t k, TShiftState s, const String& t) { Form->WindowKeyDown(k, s, t); }
    void KeyUp(uint16_t k, TShiftState s) { Form->WindowKeyUp(k, s); }
    void InputMethod(const void* e) { Form->WindowInputMethod(e); }
    void FocusIn() { Form->WindowFocusIn(); }
    void FocusOut() { Form->WindowFocusOut(); }
    void Activate() { Form->WindowActivate(); }
    void Deactivate() { Form->WindowDeactivate(); }
    void DpiChanged(int32_t d) { Form->WindowDpiChanged(d); }
    void DropFiles(const AString& f) { Form->WindowDropFiles(f); }
    bool CloseQuery() { return Form->WindowCloseQuery(); }
    bool AnswerModal(bool accept) { return Form->WindowAnswerModal(accept); }
    void Closed() { Form->WindowClosed(); }
};

class TFormWidget : public QWidget {
public:
    explicit TFormWidget(TForm::Impl* impl) : FImpl(impl) {
        // The program draws every pixel: no erase, no system background.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_InputMethodEnabled);
        setAttribute(Qt::WA_DeleteOnClose, false);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
    }

    void Detach() { FImpl = nullptr; }
    TForm::Impl* Attached() const { return FImpl; }

protected:
    bool event(QEvent* e) override {
        if (!FImpl) return QWidget::event(e);
        switch (e->type()) {
        case QEvent::KeyPress: {
            // Tab and Backtab reach the form like any key; the form moves its own focus.
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
        case QEvent::WindowActivate:
            FImpl->Activate();
            return QWidget::event(e);
        case QEvent::WindowDeactivate:
            FImpl->Deactivate();
            return QWidget::event(e);
        case QEvent::ScreenChangeInternal: {
            const int32_t dpi = DpiOf(screen());
            if (dpi != FImpl->Dpi) {
                FImpl->Dpi = dpi;
                FImpl->DpiChanged(dpi);
            }
            return QWidget::event(e);
        }
        default: return QWidget::event(e);
        }
    }

    void paintEvent(QPaintEvent* e) override {
        if (!FImpl) return;
        FImpl->FollowClientSize();
        QPainter p(this);
        const QImage& image = FImpl->Buffer.Internal().Image;
        for (const QRect& r : e->region()) p.drawImage(r, image, r);
    }

    void resizeEvent(QResizeEvent*) override {
        if (!FImpl) return;
        FImpl->ResizeBuffer(width(), height());
        FImpl->Resized(!FImpl->SettingBounds && isVisible());
    }

    void mousePressEvent(QMouseEvent* e) override { Press(e); }
    // A second click is a press like any other: the form counts clicks itself.
    void mouseDoubleClickEvent(QMouseEvent* e) override { Press(e); }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!FImpl) return;
        FImpl->SelfMoving = false;
        TMouseButton button;
        if (!ButtonOf(e->button(), button)) return;
        FImpl->MouseUp(button, ShiftOf(e->modifiers(), e->buttons()), PointOf(e));
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (FImpl && FImpl->SelfMoving) {
            if (e->buttons() & Qt::LeftButton) {
                move(e->globalPosition().toPoint() - FImpl->SelfMoveGrab);
                return;
            }
            FImpl->SelfMoving = false;
        }
        if (FImpl) FImpl->MouseMove(ShiftOf(e->modifiers(), e->buttons()), PointOf(e));
    }

    void wheelEvent(QWheelEvent* e) override {
        if (!FImpl) return;
        const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
        const QPoint global = e->globalPosition().toPoint();
        const QPoint delta = e->angleDelta();
        if (delta.y() != 0) FImpl->Wheel(shift, delta.y(), TPoint{global.x(), global.y()});
        // The toolkit's horizontal delta is positive to the left; the program counts rightwards.
        if (delta.x() != 0 && FImpl) FImpl->WheelLevel(shift, -delta.x());
        e->accept();
    }

    void enterEvent(QEnterEvent*) override {
        if (FImpl) FImpl->Enter();
    }
    void leaveEvent(QEvent*) override {
        if (FImpl) FImpl->Leave();
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (!FImpl) return;
        FImpl->KeyDown(VirtualKeyOf(e), KeyDownShiftOf(e), e->text().toStdU16String());
    }

    void keyReleaseEvent(QKeyEvent* e) override {
        // A held key repeats as presses only, as the desktop's key messages do.
        if (!FImpl || e->isAutoRepeat()) return;
        FImpl->KeyUp(VirtualKeyOf(e), ShiftOf(e->modifiers(), Qt::NoButton));
    }

    void inputMethodEvent(QInputMethodEvent* e) override {
        if (FImpl) FImpl->InputMethod(e);
        e->accept();
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        // A window whose input method is detached takes no input-method text.
        if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled)) return false;
        QVariant answer;
        if (FImpl && Vcl_ImeAnswerInputMethodQuery(static_cast<int32_t>(query), &answer)) return answer;
        return QWidget::inputMethodQuery(query);
    }

    void focusInEvent(QFocusEvent*) override {
        if (FImpl) FImpl->FocusIn();
    }
    void focusOutEvent(QFocusEvent*) override {
        if (FImpl) FImpl->FocusOut();
    }
    // The form moves the focus between its parts itself.
    bool focusNextPrevChild(bool) override { return false; }

    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasUrls()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        if (!FImpl) return;
        AString files;
        for (const QUrl& url : e->mimeData()->urls())
            if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdU16String());
        e->acceptProposedAction();
        FImpl->DropFiles(files);
    }

    void closeEvent(QCloseEvent* e) override {
        if (FImpl && !FImpl->CloseQuery()) {
            e->ignore();
            return;
        }
        e->accept();
        if (FImpl && FImpl->ModalLoop) {
            FImpl->ModalLoop->quit();
            FImpl->ModalLoop = nullptr;
        }
        if (FImpl) {
            TForm::Impl* impl = FImpl;
            // The close ends after the window has gone from the screen.
            QTimer::singleShot(0, this, [impl] { impl->Closed(); });
        }
    }

private:
    static TPoint PointOf(const QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        return TPoint{p.x(), p.y()};
    }

    static bool ButtonOf(Qt::MouseButton b, TMouseButton& button) {
        switch (b) {
        case Qt::LeftButton: button = mbLeft; return true;
        case Qt::RightButton: button = mbRight; return true;
        case Qt::MiddleButton: button = mbMiddle; return true;
        default: return false;
        }
    }

    void Press(QMouseEvent* e) {
        if (!FImpl) return;
        if (e->button() == Qt::BackButton || e->button() == Qt::ForwardButton) {
            FImpl->SideButton(e->button() == Qt::BackButton ? 1 : 2);
            return;
        }
        TMouseButton button;
        if (!ButtonOf(e->button(), button)) return;
        FImpl->MouseDown(button, ShiftOf(e->modifiers(), e->buttons()), PointOf(e));
    }

    TForm::Impl* FImpl;
};

void TForm::Impl::FollowClientSize() {
    if (Widget) ResizeBuffer(Widget->width(), Widget->height());
}

TForm::TForm(TForm* Owner) : FImpl(std::make_unique<Impl>()) {
    Vcl_EnsureApplication();
    FImpl->Form = this;
    FImpl->Owner = Owner;
    FImpl->Widget = new TFormWidget(FImpl.get());
    FImpl->Widget->setWindowFlag(Qt::Window);
    // The window exists from the start (dropped files, frame sizes), as the desktop's forms do.
    FImpl->Widget->winId();
    FImpl->Dpi = DpiOf(FImpl->Widget->screen());
    // The back buffer is made when first drawn on or shown, at the size the window has then: a
    // window is sized after it is made, and a buffer of the toolkit's first size would be
    // filled, then copied into the real one.
}

TForm::~TForm() { DestroyWindow(); }

void TForm::DestroyWindow() {
    if (!FImpl->Widget) return;
    TFormWidget* widget = FImpl->Widget;
    FImpl->Widget = nullptr;
    widget->Detach();
    widget->hide();
    delete widget;
}

void* TForm::Handle() const { return FImpl->Widget; }

TForm* TForm::Owner() const { return FImpl->Owner; }

String TForm::Caption() const {
    return FImpl->Widget ? FImpl->Widget->windowTitle().toStdU16String() : String();
}

void TForm::SetCaption(const String& Value) {
    if (FImpl->Widget) FImpl->Widget->setWindowTitle(QString::fromStdU16String(Value));
}

int32_t TForm::Left() const { return FImpl->Widget ? FImpl->Widget->frameGeometry().left() : 0; }
int32_t TForm::Top() const { return FImpl->Widget ? FImpl->Widget->frameGeometry().top() : 0; }
int32_t TForm::Width() const { return FImpl->Widget ? FImpl->Widget->frameGeometry().width() : 0; }
int32_t TForm::Height() const { return FImpl->Widget ? FImpl->Widget->frameGeometry().height() : 0; }
int32_t TForm::ClientWidth() const { return FImpl->Widget ? FImpl->Widget->width() : 0; }
int32_t TForm::ClientHeight() const { return FImpl->Widget ? FImpl->Widget->height() : 0; }

void TForm::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    QWidget* w = FImpl->Widget;
    if (!w) return;
    const int32_t frameW = w->frameGeometry().width() - w->width();
    const int32_t frameH = w->frameGeometry().height() - w->height();
    FImpl->SettingBounds = true;
    w->move(Left, Top);
    w->resize(std::max(Width - frameW, 0), std::max(Height - frameH, 0));
    FImpl->SettingBounds = false;
}

void TForm::SetClientSize(int32_t Width, int32_t Height) {
    if (!FImpl->Widget) return;
    FImpl->SettingBounds = true;
    FImpl->Widget->resize(std::max(Width, 0), std::max(Height, 0));
    FImpl->SettingBounds = false;
}

TPoint TForm::ClientToScreen(TPoint P) const {
    if (!FImpl->Widget) return P;
    const QPoint q = FImpl->Widget->mapToGlobal(QPoint(P.X, P.Y));
    return TPoint{q.x(), q.y()};
}

TPoint TForm::ScreenToClient(TPoint P) const {
    if (!FImpl->Widget) return P;
    const QPoint q = FImpl->Widget->mapFromGlobal(QPoint(P.X, P.Y));
    return TPoint{q.x(), q.y()};
}

bool TForm::Visible() const { return FImpl->Widget && FImpl->Widget->isVisible(); }

void TForm::Show() {
    if (!FImpl->Widget) return;
    FImpl->ShowingChanging(true);
    // A show whose hook ended the application (a start-up that only quits) shows nothing.
    if (!FImpl->Widget || Vcl_IsTerminated()) return;
    FImpl->Widget->show();
    FImpl->ShowingChanged(true);
}

void TForm::Hide() {
    EndModal();
    if (!FImpl->Widget || !FImpl->Widget->isVisible()) return;
    FImpl->ShowingChanging(false);
    if (!FImpl->Widget) return;
    FImpl->Widget->hide();
    FImpl->ShowingChanged(false);
}

void TForm::ShowNoActivate() {
    if (!FImpl->Widget) return;
    FImpl->Widget->setAttribute(Qt::WA_ShowWithoutActivating);
    FImpl->Widget->show();
    FImpl->Widget->raise();
}

bool TForm::Close() {
    if (!FImpl->Widget) return false;
    return FImpl->Widget->close();
}

bool TForm::Active() const { return FImpl->Widget && FImpl->Widget->isActiveWindow(); }

void TForm::BringToFront() {
    if (!FImpl->Widget || FImpl->ToolPopup) return;
    FImpl->Widget->raise();
    FImpl->Widget->activateWindow();
}

void TForm::SetFocus() {
    if (!FImpl->Widget || FImpl->ToolPopup) return;
    FImpl->Widget->activateWindow();
    FImpl->Widget->setFocus(Qt::OtherFocusReason);
}

bool TForm::Minimized() const { return FImpl->Widget && FImpl->Widget->isMinimized(); }

void TForm::Minimize() {
    if (FImpl->Widget) FImpl->Widget->showMinimized();
}

void TForm::Restore() {
    if (FImpl->Widget && FImpl->Widget->isMinimized())
        FImpl->Widget->setWindowState(FImpl->Widget->windowState() & ~Qt::WindowMinimized);
}

void TForm::SetFullScreen(bool On) {
    if (!FImpl->Widget) return;
    if (On) {
        FImpl->Widget->setWindowFlag(Qt::FramelessWindowHint, true);
        FImpl->Widget->showMaximized();
    } else {
        FImpl->Widget->setWindowFlag(Qt::FramelessWindowHint, !FImpl->Sizable);
        FImpl->Widget->showNormal();
    }
}

void TForm::SetSizableFrame(bool Sizable) {
    FImpl->Sizable = Sizable;
    if (!FImpl->Widget || FImpl->ToolPopup) return;
    const bool shown = FImpl->Widget->isVisible();
    FImpl->Widget->setWindowFlag(Qt::FramelessWindowHint, !Sizable);
    if (shown) FImpl->Widget->show();
}

void TForm::SetToolPopup(bool On) {
    FImpl->ToolPopup = On;
    QWidget* w = FImpl->Widget;
    if (!w) return;
    if (On) {
        // Override-redirect on X11: placed where the program says, never activated.
        w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_X11DoNotAcceptFocus);
        w->setFocusPolicy(Qt::NoFocus);
    } else {
        w->setWindowFlags(Qt::Window);
        w->setWindowFlag(Qt::FramelessWindowHint, !FImpl->Sizable);
        w->setAttribute(Qt::WA_ShowWithoutActivating, false);
        w->setFocusPolicy(Qt::StrongFocus);
    }
}

bool TForm::ToolPopup() const { return FImpl->ToolPopup; }

void TForm::SetCursor(TCursor Cursor) {
    if (FImpl->Widget) FImpl->Widget->setCursor(CursorOf(Cursor));
}

void TForm::SetInputMethodEnabled(bool On) {
    if (!FImpl->Widget) return;
    FImpl->Widget->setAttribute(Qt::WA_InputMethodEnabled, On);
    if (QGuiApplication::inputMethod() && FImpl->Widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void TForm::StartSystemMove() {
    if (!FImpl->Widget || !FImpl->Widget->windowHandle()) return;
    if (FImpl->Widget->windowHandle()->startSystemMove()) return;
    FImpl->SelfMoving = true;
    FImpl->SelfMoveGrab = QCursor::pos() - FImpl->Widget->pos();
}

namespace {
// The forms whose modal run is going on, innermost last.
std::vector<TForm::Impl*> ModalForms;
}  // namespace

bool Vcl_AnswerModalForm(QWidget* Widget, bool Accept) {
    auto* form = dynamic_cast<TFormWidget*>(Widget);
    TForm::Impl* impl = form ? form->Attached() : nullptr;
    // The toolkit may not name the window as the active modal one (a headless platform, a
    // window not yet exposed): the innermost run is the one up.
    if (!(impl && impl->ModalLoop) && !ModalForms.empty()) impl = ModalForms.back();
    return impl && impl->ModalLoop && impl->AnswerModal(Accept);
}

void TForm::SetOwner(TForm* Owner) {
    FImpl->Owner = Owner;
    if (!FImpl->Widget || !FImpl->Widget->windowHandle()) return;
    QWidget* ownerWidget = Owner ? static_cast<QWidget*>(Owner->Handle()) : nullptr;
    FImpl->Widget->windowHandle()->setTransientParent(ownerWidget ? ownerWidget->windowHandle() : nullptr);
}

void TForm::ShowModal() {
    if (!FImpl->Widget || FImpl->ModalLoop) return;
    QEventLoop loop;
    FImpl->ModalLoop = &loop;
    // Modality is read when the window is shown.
    FImpl->Widget->setWindowModality(Qt::ApplicationModal);
    Show();
    // A window kept for later runs (the dialogs) is shown again where it was in the stacking
    // order: a window made since (a second editor window) would cover it where no window manager
    // raises what is mapped.
    if (FImpl->Widget && FImpl->Widget->isVisible()) FImpl->Widget->raise();
    if (std::function<void()> hook = Vcl_TakeModalDialogHook()) QTimer::singleShot(0, FImpl->Widget, std::move(hook));
    ModalForms.push_back(FImpl.get());
    // A show hook may already have ended the run.
    if (FImpl->ModalLoop && FImpl->Widget && FImpl->Widget->isVisible()) loop.exec(QEventLoop::DialogExec);
    std::erase(ModalForms, FImpl.get());
    FImpl->ModalLoop = nullptr;
    Hide();
    if (FImpl->Widget) FImpl->Widget->setWindowModality(Qt::NonModal);
}

void TForm::EndModal() {
    if (!FImpl->ModalLoop) return;
    QEventLoop* loop = FImpl->ModalLoop;
    FImpl->ModalLoop = nullptr;
    loop->quit();
}

bool TForm::ModalRunning() const { return FImpl->ModalLoop != nullptr; }

int32_t TForm::WindowDpi() const { return FImpl->Dpi; }

TBitmap& TForm::BackBuffer() {
    FImpl->FollowClientSize();
    return FImpl->Buffer;
}

TCanvas* TForm::Canvas() {
    FImpl->FollowClientSize();
    return FImpl->BufferCanvas.get();
}

void TForm::ShowBackBuffer() {
    if (FImpl->Widget && FImpl->Widget->isVisible()) FImpl->Widget->repaint();
}

void TForm::ShowBackBufferRect(const TRect& Rect) {
    if (FImpl->Widget && FImpl->Widget->isVisible())
        FImpl->Widget->repaint(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top));
}

TBitmap TForm::GrabWindow() const {
    TBitmap result;
    if (!FImpl->Widget) return result;
    const QImage image = FImpl->Widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.SetSize(image.width(), image.height());
    result.Internal().Image = image;
    return result;
}

namespace {

// A picture grabbed from the screen as a bitmap (empty when the grab gave nothing).
TBitmap BitmapOfGrab(const QPixmap& Grab) {
    TBitmap result;
    const QImage image = Grab.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return result;
    result.SetSize(image.width(), image.height());
    result.Internal().Image = image;
    return result;
}

}  // namespace

TBitmap TForm::GrabWindowFromScreen() const {
    if (!FImpl->Widget || !FImpl->Widget->screen()) return TBitmap();
    // The native window is the one the widget's window handle holds now: a popup's flags make the
    // toolkit build its native window again, and the widget's own id still names the first one.
    const QWindow* window = FImpl->Widget->windowHandle();
    if (!window) return TBitmap();
    return BitmapOfGrab(FImpl->Widget->screen()->grabWindow(window->winId()));
}

TBitmap Vcl_GrabScreen(const TRect& RectOnScreen) {
    Vcl_EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return TBitmap();
    return BitmapOfGrab(screen->grabWindow(0, RectOnScreen.Left, RectOnScreen.Top, RectOnScreen.Right - RectOnScreen.Left,
                                           RectOnScreen.Bottom - RectOnScreen.Top));
}

void SetScreenCursor(TCursor Cursor) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (Cursor == crDefault || Cursor == crArrow) {
        if (screenCursorSet) QGuiApplication::restoreOverrideCursor();
        screenCursorSet = false;
        return;
    }
    if (screenCursorSet)
        QGuiApplication::changeOverrideCursor(CursorOf(Cursor));
    else
        QGuiApplication::setOverrideCursor(CursorOf(Cursor));
    screenCursorSet = true;
}

// The program has one cursor of its own, "VERTICALCURSOR" (crVerticalIBeam = 1: the I-beam lying
// on its side, black with a white edge, hot spot in the middle), drawn here since there are no
// resources; the editor form installs it when made. Other names and the toolkit's own numbers
// (0 and below) are refused.
bool LoadScreenCursor(TCursor Index, const String& ResourceName) {
    if (Index <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    if (ResourceName != u"VERTICALCURSOR") return false;
    LoadedCursors()[Index] = VerticalTextCursor();
    return true;
}

bool Vcl_ScreenCursorLoaded(TCursor Index) { return LoadedCursors().count(Index) > 0; }

void* GetApplicationObject() { return QCoreApplication::instance(); }

TPoint Vcl_CursorPos() {
    const QPoint p = QCursor::pos();
    return TPoint{p.x(), p.y()};
}

void Vcl_QueueCall(std::function<void()> Call) {
    Vcl_EnsureApplication();
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(Call));
}
