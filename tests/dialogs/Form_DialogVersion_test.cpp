// The update offer and the version dialog: their lines and results, run for real offscreen.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "DialogTestRun.h"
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
    OnNextRun([&](TFormDialog& D) {
        Ran = true;
        Look(D, "version");
        EXPECT_EQ(D.DialogButtonKind, dkClose);
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogVersion(nullptr, V);
    EXPECT_TRUE(Ran);
}

}  // namespace
