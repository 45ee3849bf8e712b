// The update offer and the version dialog: their lines and results, run for real offscreen.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "DialogTestRun.h"
#include "base/All_File.h"
#include "dialogs/Form_DialogVersion.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Screen.h"

using namespace dialogtest;

namespace {

// With VELLUMO_DIALOG_PNG set, the running dialog is written there for a look.
void Look(TFormDialog& D, const char* Name) {
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + Name + ".png");
}

TEST(VersionDialog, LinesFromTheRecord) {
    TDialogVersion D(nullptr);
    RVersion V;
    V.Creator = u"作者";
    V.VersionNumber = u"3.0043";
    V.SupportOs = u"Linux";
    V.Etc = u"スタイル数|166,名前なし";
    D.SetVersion(V);
    ASSERT_EQ(D.ValueCount(), 7);
    const auto Line = [&](int32_t I) {
        String N, Value;
        D.GetValueText(I, N, Value);
        return StringToUtf8(N) + "=" + StringToUtf8(Value);
    };
    EXPECT_EQ(Line(0), "Copyright ©=作者");
    EXPECT_EQ(Line(1), "バージョン=3.0043（安定版）");
    EXPECT_EQ(Line(2), "対応OS=Linux");
    EXPECT_EQ(Line(5), "スタイル数=166");
    EXPECT_EQ(Line(6), "=名前なし");  // an item without "|": no name
    EXPECT_EQ(Line(7), "=");
}

TEST(VersionDialog, OfferAndVersionRun) {
    TManualClock Clock;
    ScreenPixelsPerInch = 96;
    EXPECT_EQ(StringToUtf8(TDialogCheckUpdate::OfferText(u"3.0050")), "最新版 3.0050 へのアップデートが可能です。実行しますか？");
    OnNextRun([](TFormDialog& D) {
        Look(D, "update-offer");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogCheckUpdate(nullptr, u"3.0050"));
    OnNextRun([](TFormDialog& D) { Click(D, Centre(D.Button1Rect)); });
    EXPECT_TRUE(ExecuteDialogCheckUpdate(nullptr, u"3.0050"));

    RVersion V;
    V.AppComment = u"文章を書くためのテキストエディタ";
    V.AppTitle = u"Vellumo3";
    V.Creator = u"作者";
    V.VersionNumber = u"3.0043";
    V.SupportOs = u"Linux";
    V.Etc = u"デフォルトスタイル数|166,スタイルタブ数|12";
    bool Ran = false;
    // The build draws the program's picture beside the program; the dialog reads it under the
    // running program's name, here this test's, so a copy stands in for the run.
    const std::filesystem::path Folder = StringToUtf8(All_ExePath());
    const std::filesystem::path Picture = Folder / "Vellumo3_Icon.png";
    const std::filesystem::path AsRun = Folder / (StringToUtf8(All_AppName()) + "_Icon.png");
    ASSERT_TRUE(std::filesystem::exists(Picture)) << Picture;
    std::filesystem::copy_file(Picture, AsRun, std::filesystem::copy_options::overwrite_existing);
    OnNextRun([&](TFormDialog& D) {
        Ran = true;
        Look(D, "version");
        EXPECT_EQ(D.DialogButtonKind, dkClose);
        // The program's picture, drawn by the build beside the program, stands in the square of
        // 80 at the lower left: its deep blue ground shows left of its columns.
        const QImage Shot = formtest::WidgetOf(D)->grab().toImage();
        const QColor Ground = Shot.pixelColor(68, Shot.height() - 75);
        EXPECT_LT(Ground.red(), 70);
        EXPECT_GT(Ground.blue(), 60);
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogVersion(nullptr, V);
    std::filesystem::remove(AsRun);
    EXPECT_TRUE(Ran);
}

}  // namespace
