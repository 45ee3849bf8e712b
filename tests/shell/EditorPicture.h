#pragma once
// The editor area of a window as its renderer draws it, without the caret, and a pixel-exact
// comparison of two such pictures: the option and style-field tests see an effect by them.

#include "layout/Edit_Rect.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Win.h"

inline TBitmap GrabEditorWithoutCaret(TWin& Win) {
    const TRect& A = Win.EditRect->AllDrawRect;
    TBitmap Image(A.Right - A.Left, A.Bottom - A.Top);
    Image.Fill(0xFF123456);
    TCanvas Canvas(Image);
    const bool Flash = Win.EditDraw->DrawCaretFlashOn();
    Win.EditDraw->SetDrawCaretFlashOn(false);
    Win.EditDraw->Draw(&Canvas);
    Win.EditDraw->SetDrawCaretFlashOn(Flash);
    return Image;
}

inline bool SameImage(const TBitmap& A, const TBitmap& B) {
    if (A.Width() != B.Width() || A.Height() != B.Height()) return false;
    for (int32_t Y = 0; Y < A.Height(); ++Y)
        for (int32_t X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y)) return false;
    return true;
}
