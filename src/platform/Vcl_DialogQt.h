#pragma once
// Inside the platform layer only: runs a system dialog modally, giving the test hook of
// Vcl_SetModalDialogHook its turn once the dialog is up.

#include <QDialog>

int Vcl_RunModalDialog(QDialog& Dialog);
