#pragma once
// Inside the platform layer only: runs a system dialog modally, giving the test hook of
// Vcl_SetModalDialogHook its turn once the dialog is up.

#include <QDialog>

#include <functional>

int Vcl_RunModalDialog(QDialog& Dialog);
// Hands out the hook set with Vcl_SetModalDialogHook (empty when none) and removes it: the
// program's own modal forms give it its turn too.
std::function<void()> Vcl_TakeModalDialogHook();
// Answers the program's own form running modally in Widget (TForm::ShowModal); false when
// Widget is not such a form.
bool Vcl_AnswerModalForm(QWidget* Widget, bool Accept);
