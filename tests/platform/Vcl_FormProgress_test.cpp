// The progress window (cancel button, modality, the opening report) and the file dialogs'
// filters, folder and several files, answered by the modal-dialog hook.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QMouseEvent>

#include "base/Unit_Str.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_FormProgress.h"
#include "platform/Vcl_Print.h"

namespace {

TEST(FormProgressTest, CancelReachesTheNextRefreshAndDoneHidesIt) {
    Vcl_EnsureApplication();
    HideProgress();                              // nothing before the first show
    RefreshProgressOpenFile(3, u"開く", u"a.txt");  // nothing either
    EXPECT_EQ(ProgressForm(), nullptr);

    EProgressRefresh Refresh = ShowProgress(nullptr, u"メイリオ", 3, 0xFF202020, 0xFFF8F8F8);
    TFormProgressVCL* P = ProgressForm();
    ASSERT_NE(P, nullptr);
    EXPECT_TRUE(P->Visible());
    // Application-modal: the toolkit gives input only to it.
    EXPECT_EQ(QGuiApplication::modalWindow(), static_cast<QWidget*>(P->Handle())->windowHandle());
    bool Cancel = true;
    Refresh(u"印刷中", u"1 / 3", false, Cancel);
    EXPECT_FALSE(Cancel);
    EXPECT_TRUE(P->CancelVisible());
    EXPECT_EQ(P->MesText(), u"印刷中");
    // A real click on the button (events through the toolkit) reaches the next refresh.
    auto* Button = static_cast<QPushButton*>(P->CancelButtonHandle());
    const QPointF Mid(Button->width() / 2.0, Button->height() / 2.0);
    QMouseEvent Down(QEvent::MouseButtonPress, Mid, Button->mapToGlobal(Mid), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent Up(QEvent::MouseButtonRelease, Mid, Button->mapToGlobal(Mid), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Button, &Down);
    QCoreApplication::sendEvent(Button, &Up);
    Refresh(u"印刷中", u"2 / 3", false, Cancel);
    EXPECT_TRUE(Cancel);
    EXPECT_FALSE(P->CancelVisible());
    // Shown again: the cue starts afresh; Done hides the button.
    HideProgress();
    EXPECT_FALSE(P->Visible());
    Refresh = ShowProgress(nullptr, u"メイリオ", 2, 0xFF202020, 0xFFF8F8F8);
    EXPECT_EQ(ProgressForm(), P);
    Refresh(u"完了", u"", true, Cancel);
    EXPECT_FALSE(Cancel);
    EXPECT_FALSE(P->CancelVisible());
    // The opening report: both texts, no cancel.
    Refresh(u"", u"", false, Cancel);
    EXPECT_TRUE(P->CancelVisible());
    RefreshProgressOpenFile(4, u"読み込み中", u"長い.txt");
    EXPECT_EQ(P->MesText(), u"読み込み中");
    EXPECT_EQ(P->CommentText(), u"長い.txt");
    EXPECT_FALSE(P->CancelVisible());
    HideProgress();
}

// The one progress window outlives the window that first showed it: a later job of another
// window centres on that window (before, the first owner was kept and read after it was gone).
TEST(FormProgressTest, OwnerGoneBeforeTheNextJob) {
    Vcl_EnsureApplication();
    auto* First = new QWidget;
    First->setGeometry(100, 100, 600, 400);
    ShowProgress(First, u"メイリオ", 3, 0xFF202020, 0xFFF8F8F8);
    HideProgress();
    delete First;
    QWidget Second;
    Second.setGeometry(700, 500, 800, 600);
    ShowProgress(&Second, u"メイリオ", 3, 0xFF202020, 0xFFF8F8F8);
    const QWidget* W = static_cast<QWidget*>(ProgressForm()->Handle());
    EXPECT_EQ(W->geometry().center(), Second.frameGeometry().center());
    HideProgress();
    ShowProgress(nullptr, u"メイリオ", 3, 0xFF202020, 0xFFF8F8F8);
    HideProgress();
}

// Sheets are reported hundreds a second and the count alone is painted a few times a second;
// a new caption and the last report show at once, however soon they follow.
TEST(FormProgressTest, NewCaptionAndTheLastReportShowAtOnce) {
    Vcl_EnsureApplication();
    EProgressRefresh Refresh = ShowProgress(nullptr, u"メイリオ", 3, 0xFF202020, 0xFFF8F8F8);
    TFormProgressVCL* P = ProgressForm();
    bool Cancel = false;
    Refresh(u"PDF変換中...", u"1 / 3 枚", false, Cancel);
    for (int I = 2; I <= 3; ++I) Refresh(u"PDF変換中...", IntToText(I) + u" / 3 枚", false, Cancel);
    Refresh(u"PDFファイルを開きます", u"しばらくお待ちください", false, Cancel);
    EXPECT_EQ(P->MesText(), u"PDFファイルを開きます");
    EXPECT_EQ(P->CommentText(), u"しばらくお待ちください");
    Refresh(u"PDFファイルを開きます", u"3 / 3 枚", true, Cancel);
    EXPECT_EQ(P->CommentText(), u"3 / 3 枚");
    EXPECT_FALSE(P->CancelVisible());
    EXPECT_FALSE(Cancel);
    HideProgress();
}

TEST(FileDialogTest, FiltersBecomeNameFilters) {
    const struct {
        String Filter;
        AString Names;
    } Rows[] = {
        {u"テキスト|*.txt|すべて|*.*", {u"テキスト (*.txt)", u"すべて (*)"}},
        {u"文書|*.txt;*.md", {u"文書 (*.txt *.md)"}},
        {u"", {}},
        {u"半端|", {u"半端 ()"}},
    };
    for (const auto& R : Rows) EXPECT_EQ(Vcl_FileDialogNameFilters(R.Filter), R.Names);
}

TEST(FileDialogTest, FolderSeveralFilesAndTheDefaultSuffix) {
    Vcl_EnsureApplication();
    QTemporaryDir Dir;
    for (const char* Name : {"a.txt", "b.txt", "c.md"}) {
        QFile F(Dir.filePath(QString::fromUtf8(Name)));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    auto Open = CreateOpenDialog(true);
    Open->InitialDir = Dir.path().toStdU16String();
    Open->Filter = u"テキスト|*.txt|すべて|*.*";
    QStringList Seen;
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        Seen = D->nameFilters();
        EXPECT_EQ(D->directory().path(), Dir.path());
        D->selectFile(QStringLiteral("\"a.txt\" \"b.txt\""));
        static_cast<QDialog*>(D)->accept();
    });
    ASSERT_TRUE(Open->Execute());
    EXPECT_EQ(Seen, (QStringList{QStringLiteral("テキスト (*.txt)"), QStringLiteral("すべて (*)")}));
    EXPECT_EQ(Open->Files.size(), 2u);

    auto Save = CreateSaveDialog();
    Save->InitialDir = Dir.path().toStdU16String();
    Save->DefaultExt = u"txt";
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        EXPECT_TRUE(D->testOption(QFileDialog::DontConfirmOverwrite));
        D->selectFile(QStringLiteral("a"));  // an existing name without suffix: a.txt, not asked
        static_cast<QDialog*>(D)->accept();
    });
    ASSERT_TRUE(Save->Execute());
    EXPECT_EQ(Save->FileName, Dir.filePath(QStringLiteral("a.txt")).toStdU16String());
    Vcl_SetModalDialogHook([] { Vcl_AnswerActiveModalDialog(false); });
    EXPECT_FALSE(Save->Execute());
}

// The tests run as a user of their own (tests/TestMain.cpp): HOME and the XDG folders lie in a
// scratch folder, so the folder history the file dialog keeps goes there and the account's own
// settings file stays as it was.
TEST(FileDialogTest, ItsHistoryStaysWithTheTestsOwnUser) {
    namespace fs = std::filesystem;
    const passwd* Account = ::getpwuid(::getuid());
    ASSERT_NE(Account, nullptr);
    const fs::path AccountHome = fs::weakly_canonical(Account->pw_dir);
    const char* HomeText = std::getenv("HOME");
    ASSERT_NE(HomeText, nullptr);
    const fs::path Home = fs::weakly_canonical(HomeText);
    ASSERT_NE(Home, AccountHome) << "the tests run in the account's own HOME";
    auto Inside = [&](const fs::path& P) {
        const fs::path Relative = fs::weakly_canonical(P).lexically_relative(Home);
        return !Relative.empty() && *Relative.begin() != "..";
    };
    for (const char* Variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const char* Value = std::getenv(Variable);
        EXPECT_TRUE(Value && Inside(Value)) << Variable << " lies outside the tests' HOME";
    }
    const fs::path Real = AccountHome / ".config" / "QtProject.conf";
    auto Stamp = [&] {
        struct stat St {};
        if (::stat(Real.c_str(), &St) != 0) return std::string("none");
        return std::to_string(St.st_size) + "/" + std::to_string(St.st_mtim.tv_sec) + "." +
               std::to_string(St.st_mtim.tv_nsec);
    };
    const std::string Before = Stamp();

    Vcl_EnsureApplication();
    QTemporaryDir Dir;
    QFile(Dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
    auto Open = CreateOpenDialog(false);
    Open->InitialDir = Dir.path().toStdU16String();
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        D->selectFile(QStringLiteral("a.txt"));
        static_cast<QDialog*>(D)->accept();
    });
    ASSERT_TRUE(Open->Execute());
    Open.reset();
    QSettings Toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    Toolkit.sync();
    EXPECT_TRUE(Inside(Toolkit.fileName().toStdString())) << Toolkit.fileName().toStdString();
    EXPECT_EQ(Stamp(), Before) << Real << " changed";
}

// The folder picker picks folders only; its option bits hide the pinned places (of that one
// picker: the places the toolkit keeps for later dialogs stay), keep links as themselves, show
// hidden folders and allow several folders, and its texts replace the dialog's own only where
// given.
TEST(FileDialogTest, FolderPickerOptionBits) {
    Vcl_EnsureApplication();
    QTemporaryDir Settings;  // where the toolkit keeps the places between dialogs
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
    QTemporaryDir Dir;
    for (const char* Name : {"a", "b", ".hidden"}) ASSERT_TRUE(QDir(Dir.path()).mkdir(QString::fromUtf8(Name)));
    const String Start = Dir.path().toStdU16String();

    struct Seen {
        bool Directory = false, DirsOnly = false, NoSidebar = false, KeepLinks = false, Hidden = false, Several = false;
        QList<QUrl> Places;
        QString Title, FileNameLabel, OkLabel;
    };
    auto Look = [](QFileDialog* D) {
        Seen S;
        S.Directory = D->fileMode() == QFileDialog::Directory;
        S.DirsOnly = D->testOption(QFileDialog::ShowDirsOnly);
        S.Places = D->sidebarUrls();
        S.NoSidebar = S.Places.isEmpty();
        S.KeepLinks = D->testOption(QFileDialog::DontResolveSymlinks);
        S.Hidden = D->filter().testFlag(QDir::Hidden);
        auto* View = D->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        S.Several = View && View->selectionMode() == QAbstractItemView::ExtendedSelection;
        S.Title = D->windowTitle();
        S.FileNameLabel = D->labelText(QFileDialog::FileName);
        S.OkLabel = D->labelText(QFileDialog::Accept);
        return S;
    };

    // Every bit, with texts: two folders chosen come back as two paths.
    Seen All;
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        All = Look(D);
        D->selectFile(QStringLiteral("\"a\" \"b\""));
        static_cast<QDialog*>(D)->accept();
    });
    AString Items{u"old"};
    ASSERT_TRUE(Vcl_ExecuteFolderDialog(Start, Items, fdoHidePinnedPlaces | fdoNoLinkFollowing | fdoShowHidden |
                                                          fdoMultiSelect,
                                        u"題名", u"場所", u"決定", nullptr));
    EXPECT_TRUE(All.Directory && All.DirsOnly && All.NoSidebar && All.KeepLinks && All.Hidden && All.Several);
    EXPECT_EQ(All.Title, QStringLiteral("題名"));
    EXPECT_EQ(All.FileNameLabel, QStringLiteral("場所"));
    EXPECT_EQ(All.OkLabel, QStringLiteral("決定"));
    EXPECT_EQ(Items, (AString{Start + u"/a", Start + u"/b"}));

    // No bits and no texts: one folder, the dialog's own texts and places.
    Seen None;
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        None = Look(D);
        D->selectFile(QStringLiteral("a"));
        static_cast<QDialog*>(D)->accept();
    });
    ASSERT_TRUE(Vcl_ExecuteFolderDialog(Start, Items, 0, u"", u"", u"", nullptr));
    EXPECT_TRUE(None.Directory && None.DirsOnly);
    EXPECT_FALSE(None.KeepLinks || None.Hidden || None.NoSidebar);
    EXPECT_FALSE(None.Title.isEmpty());
    EXPECT_FALSE(None.OkLabel.isEmpty());
    EXPECT_EQ(Items, (AString{Start + u"/a"}));

    // A picker without its places, cancelled, and the next one has them all again.
    const QList<QUrl> Places = None.Places;
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        EXPECT_TRUE(D->sidebarUrls().isEmpty());
        static_cast<QDialog*>(D)->reject();
    });
    EXPECT_FALSE(Vcl_ExecuteFolderDialog(Start, Items, fdoHidePinnedPlaces, u"", u"", u"", nullptr));
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        None = Look(D);
        static_cast<QDialog*>(D)->reject();
    });
    EXPECT_FALSE(Vcl_ExecuteFolderDialog(Start, Items, 0, u"", u"", u"", nullptr));
    EXPECT_EQ(None.Places, Places);

    // A link to a folder is followed to that folder unless links are kept as themselves.
    ASSERT_TRUE(QFile::link(Dir.filePath(QStringLiteral("a")), Dir.filePath(QStringLiteral("link"))));
    for (const uint8_t Options : {uint8_t(0), fdoNoLinkFollowing}) {
        Vcl_SetModalDialogHook([&] {
            auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(D, nullptr);
            D->selectFile(QStringLiteral("link"));
            static_cast<QDialog*>(D)->accept();
        });
        ASSERT_TRUE(Vcl_ExecuteFolderDialog(Start, Items, Options, u"", u"", u"", nullptr));
        EXPECT_EQ(Items, (AString{Start + (Options ? u"/link" : u"/a")})) << int(Options);
    }
    Vcl_SetModalDialogHook(nullptr);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// The toolkit's file dialogs follow the desktop's language: on a Japanese desktop their labels
// and buttons are Japanese, not the toolkit's English.
TEST(FileDialogTest, SpeaksJapaneseOnAJapaneseDesktop) {
    Vcl_EnsureApplication();
    ASSERT_TRUE(Vcl_LoadToolkitTranslation(u"ja_JP")) << "the toolkit's Japanese translation is missing";
    auto Save = CreateSaveDialog();
    Save->InitialDir = QDir::tempPath().toStdU16String();
    QStringList Buttons;
    QString FileNameLabel;
    Vcl_SetModalDialogHook([&] {
        auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        for (QPushButton* B : D->findChildren<QPushButton*>()) Buttons << B->text();
        FileNameLabel = D->labelText(QFileDialog::FileName);
        static_cast<QDialog*>(D)->reject();
    });
    EXPECT_FALSE(Save->Execute());
    Vcl_LoadToolkitTranslation(u"en_US");  // the other tests read the toolkit's own texts
    EXPECT_TRUE(Buttons.contains(QStringLiteral("キャンセル"))) << Buttons.join(u',').toStdString();
    EXPECT_FALSE(Buttons.contains(QStringLiteral("Cancel"))) << Buttons.join(u',').toStdString();
    EXPECT_FALSE(Buttons.contains(QStringLiteral("&Save"))) << Buttons.join(u',').toStdString();
    EXPECT_TRUE(FileNameLabel.contains(QStringLiteral("ファイル名"))) << FileNameLabel.toStdString();
}

// The program's start loads the translation of the desktop's language by itself. CTest runs
// this case again under a Japanese desktop (file_dialog_japanese_desktop); elsewhere it skips.
TEST(FileDialogTest, FollowsTheDesktopLanguage) {
    Vcl_EnsureApplication();
    if (QLocale::system().language() != QLocale::Japanese) GTEST_SKIP() << "the desktop's language is not Japanese";
    QMessageBox Box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(Box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

// The printer's settings dialog opens over the window it is given, for the printer asked for,
// which becomes current; a cancel and a confirmation both keep that printer's settings (the
// dialog shows them as they are). An index with no printer shows no dialog.
TEST(FileDialogTest, PrinterPropertiesOverTheirWindow) {
    Vcl_EnsureApplication();
    QWidget Owner;
    const int32_t Pdf = static_cast<int32_t>(Vcl_PrinterNames().size()) - 1;
    ASSERT_TRUE(Vcl_SetPrinterIndex(Pdf));
    RPrinterDevice Device = Vcl_GetPrinterDevice();
    Device.DeviceMode.PaperId = 13;  // B5
    Device.DeviceMode.Portrait = false;
    ASSERT_TRUE(Vcl_SetPrinterDevice(Device));
    if (Pdf > 0) { ASSERT_TRUE(Vcl_SetPrinterIndex(0)); }

    for (bool Accept : {false, true}) {
        SCOPED_TRACE(Accept);
        int Shown = 0;
        Vcl_SetModalDialogHook([&] {
            QWidget* D = QApplication::activeModalWidget();
            ASSERT_NE(D, nullptr);
            ++Shown;
            EXPECT_TRUE(D->inherits("QPageSetupDialog"));
            EXPECT_EQ(D->parentWidget(), &Owner);
            // Only what the printer keeps is offered: paper and orientation, no margins and no
            // pages per sheet.
            int Offered = 0;
            for (QWidget* W : D->findChildren<QWidget*>()) {
                const QString Name = W->objectName();
                if (Name.endsWith(QLatin1String("Margin")) || Name.startsWith(QLatin1String("pagesPerSheet")))
                    EXPECT_FALSE(W->isVisibleTo(D)) << Name.toStdString();
                if (Name == QLatin1String("pageSizeCombo") || Name == QLatin1String("landscape"))
                    Offered += W->isVisibleTo(D);
            }
            EXPECT_EQ(Offered, 2);
            // The papers are the printer's named sizes: no entry of the writer's own size.
            auto* Papers = D->findChild<QComboBox*>(QLatin1String("pageSizeCombo"));
            ASSERT_NE(Papers, nullptr);
            EXPECT_GT(Papers->count(), 1);
            for (int I = 0; I < Papers->count(); ++I)
                EXPECT_TRUE(Papers->itemData(I).value<QPageSize>().isValid()) << Papers->itemText(I).toStdString();
            EXPECT_TRUE(Vcl_AnswerActiveModalDialog(Accept));
        });
        ShowPrinterProperties(&Owner, Pdf);
        EXPECT_EQ(Shown, 1);
        EXPECT_EQ(Vcl_PrinterIndex(), Pdf);
        EXPECT_EQ(Vcl_GetPrinterDevice().DeviceMode, Device.DeviceMode);
    }

    int Shown = 0;
    Vcl_SetModalDialogHook([&] {
        ++Shown;
        Vcl_AnswerActiveModalDialog(false);
    });
    for (int32_t Index : {-1, Pdf + 1}) ShowPrinterProperties(&Owner, Index);
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(Vcl_PrinterIndex(), Pdf);
    Vcl_SetModalDialogHook(nullptr);
}

}  // namespace
