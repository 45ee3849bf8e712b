// The window manager: further windows, closing them, numbering and freeing.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

int liveForms = 0;

class TEditorForm : public TFormSdi {
public:
    explicit TEditorForm(TForm* owner) : TFormSdi(owner, u"TFormEditor") {
        ++liveForms;
        SetBounds(100, 100, 500, 400);
    }
    ~TEditorForm() override { --liveForms; }
};

class FormSdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
        liveForms = 0;
        manager = std::make_unique<TSdiManager>([](TForm* owner) { return std::make_unique<TEditorForm>(owner); });
        manager->OnTerminate = [this] { ++terminated; };
        main = std::make_unique<TEditorForm>(nullptr);
        manager->SetMainForm(main.get());
        main->Show();
        manager->SetActive(main.get());
    }
    void TearDown() override {
        manager.reset();
        main.reset();
    }
    std::unique_ptr<TSdiManager> manager;
    std::unique_ptr<TEditorForm> main;
    int terminated = 0;
};

TEST_F(FormSdiTest, ThreeWindowsClosedOneByOne) {
    manager->AddForm(true);
    TFormSdi* a = manager->ActiveForm();
    manager->AddForm(true);
    TFormSdi* b = manager->ActiveForm();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, a);
    EXPECT_EQ(a->Name, u"Form0");
    EXPECT_EQ(b->Name, u"Form1");
    // Each opens right and down from the active one by its caption and frame.
    const int32_t frame = a->Height() - a->ClientHeight();
    EXPECT_EQ(a->Left(), main->Left() + frame);
    EXPECT_EQ(b->Top(), a->Top() + frame);
    EXPECT_EQ(manager->FormCount(), 3);
    EXPECT_EQ(manager->FormIndex(), 2);
    EXPECT_EQ(a->SdiFormIndex(), 1);
    EXPECT_EQ(b->SdiFormIndex(), 2);

    // The main form is only hidden while others remain.
    EXPECT_FALSE(main->Close());
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(manager->FormCount(), 2);
    EXPECT_EQ(manager->GerSdiForm(0), a);
    manager->SetActive(a);
    EXPECT_EQ(manager->FormIndex(), 0);
    EXPECT_EQ(a->SdiFormIndex(), 1);  // the other numbering keeps the main form's place

    // Closing B, then A, ends the program; each closed window is freed after its close.
    EXPECT_EQ(liveForms, 3);
    EXPECT_TRUE(b->Close());
    EXPECT_EQ(terminated, 0);
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(liveForms, 2);
    EXPECT_TRUE(a->Close());
    EXPECT_EQ(terminated, 1);
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(liveForms, 1);
    EXPECT_EQ(manager->FormCount(), 0);
}

TEST_F(FormSdiTest, NumbersAreNeverReused) {
    manager->AddForm(true);
    TFormSdi* a = manager->ActiveForm();
    a->Close();
    ProcessEvents();
    ProcessEvents();
    manager->SetActive(main.get());
    manager->AddForm(true);
    EXPECT_EQ(manager->ActiveForm()->Name, u"Form1");
}

// The desktop may activate a window once more after its close went ahead: the manager keeps the
// window that is still open as the active one, so a further window can still be added.
TEST_F(FormSdiTest, LateActivationOfAClosedWindowKeepsTheActiveWindow) {
    manager->AddForm(true);
    TFormSdi* a = manager->ActiveForm();
    manager->AddForm(true);
    TFormSdi* b = manager->ActiveForm();
    EXPECT_TRUE(b->Close());
    EXPECT_EQ(manager->ActiveForm(), a);
    b->FormActivate();
    EXPECT_EQ(manager->ActiveForm(), a);
    EXPECT_EQ(manager->FormIndex(), 1);
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(liveForms, 2);

    manager->AddForm(true);
    TFormSdi* c = manager->ActiveForm();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
    EXPECT_EQ(manager->FormCount(), 3);
    EXPECT_EQ(c->Left(), a->Left() + (c->Height() - c->ClientHeight()));
}

TEST_F(FormSdiTest, MainFormAloneEndsTheProgram) {
    EXPECT_TRUE(main->Close());
    EXPECT_EQ(terminated, 1);
}

// Choosing a minimised window from the window list brings it back: only its own state was
// minimised, and the list is the writer's way back to it.
TEST_F(FormSdiTest, ChangeFormRestoresAMinimisedWindow) {
    manager->AddForm(true);
    main->Minimize();
    ProcessEvents();
    ASSERT_TRUE(main->Minimized());
    manager->ChangeForm(0);
    ProcessEvents();
    EXPECT_FALSE(main->Minimized());
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(manager->ActiveForm(), main.get());
}

TEST_F(FormSdiTest, ChangeFormIgnoresBadIndexes) {
    manager->AddForm(true);
    TFormSdi* a = manager->ActiveForm();
    manager->ChangeForm(5);
    manager->ChangeForm(-1);
    EXPECT_EQ(manager->ActiveForm(), a);
    manager->ChangeForm(0);
    EXPECT_EQ(manager->ActiveForm(), main.get());
    EXPECT_EQ(manager->FormIndex(), 0);
}

}  // namespace
