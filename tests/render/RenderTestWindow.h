#pragma once
// A laid-out window of one document rendered into an image the size of its client area, for the
// renderer's tests. RENDER_TEST_PNG_DIR set: each rendered image is also written there as a PNG.

#include <cstdlib>
#include <memory>

#include "../layout/LayoutTestWindow.h"
#include "layout/Edit_Rect.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_String.h"
#include "render/Edit_Draw.h"

struct RenderTestWindow : LayoutTestWindow {
    TBitmap Image;

    using LayoutTestWindow::LayoutTestWindow;

    // The whole window drawn afresh; Fill first (so that untouched pixels can be told apart).
    TBitmap& Render(TAlphaColor Fill = 0xFF123456) {
        const TRect& A = Win.EditRect->AllDrawRect;
        // Kept while the window keeps its size, as the window keeps its image.
        if (Image.Width() != A.Right - A.Left || Image.Height() != A.Bottom - A.Top)
            Image.SetSize(A.Right - A.Left, A.Bottom - A.Top);
        Image.Fill(Fill);
        TCanvas Canvas(Image);
        Win.EditDraw->Draw(&Canvas);
        return Image;
    }
    // The same without the caret, for checks of what lies on the page (the caret's ink is no
    // part of a decoration or a number).
    TBitmap& RenderWithoutCaret(TAlphaColor Fill = 0xFF123456) {
        const bool FlashOn = Win.EditDraw->DrawCaretFlashOn();
        Win.EditDraw->SetDrawCaretFlashOn(false);
        Render(Fill);
        Win.EditDraw->SetDrawCaretFlashOn(FlashOn);
        return Image;
    }
    void Save(const char* Name) const {
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            Image.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + ".png"));
    }
};
