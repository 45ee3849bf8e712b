// The mail tool's message box: its text as given and its one button in Japanese (the toolkit's
// own caption, "Close", is English).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_ToolApplication.h"

TEST(VclToolMessage, TextAndAJapaneseCloseButton) {
    Vcl_EnsureApplication();
    QString Text, Buttons;
    bool Seen = false;
    // Read and closed by the event loop of the box itself.
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box) return;
        Seen = true;
        Text = Box->text();
        for (QAbstractButton* B : Box->buttons()) Buttons += B->text();
        Box->reject();
    });
    ASSERT_TRUE(Vcl_ShowToolMessage(u"VlSupport", u"サーバーに接続できません。"));
    ASSERT_TRUE(Seen);
    EXPECT_EQ(Text.toStdString(), "サーバーに接続できません。");
    EXPECT_EQ(Buttons.toStdString(), "閉じる");
}
