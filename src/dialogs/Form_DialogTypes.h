#pragma once
// Small types shared by the dialogs and their callers: the modal result of a run and the
// records of dialogs that only show what they are given.

#include <cstdint>

#include "platform/Vcl_Types.h"

// How a modal run ended. The close button in a dialog's corner always gives mrCancel.
using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

// The content of the version dialog. Etc holds further lines as items of name, "|" and value,
// joined by ","; Programming and IconClickMessage are not shown.
struct RVersion {
    String AppComment;
    String AppTitle;
    String Creator;
    String VersionNumber;
    String SupportOs;
    String Programming;
    String IconClickMessage;
    String Etc;
};
