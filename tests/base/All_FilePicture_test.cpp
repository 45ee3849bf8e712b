#include <gtest/gtest.h>

#include <cstdio>

#include "TestFiles.h"
#include "base/All_File.h"
#include "platform/Vcl_Bitmap.h"

// A picture replaces the bitmap; a missing file or bitmap is no error; a file that is not a
// picture raises with the reason.
TEST(AllFilePicture, LoadPictureToBitmap) {
    TempFolder folder("vellumo-picture-");
    TBitmap red(3, 2);
    red.Fill(0xFFFF0000);
    const String jpeg = Utf8ToString(folder + "/red.JPEG");
    String error;
    ASSERT_TRUE(red.SaveToImageFile(jpeg, iffJpeg, error));

    TBitmap bitmap(1, 1);
    All_LoadPictureToBitmap(&bitmap, jpeg);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_GT((bitmap.Pixel(1, 1) >> 16) & 0xFF, 230u);

    All_LoadPictureToBitmap(&bitmap, Utf8ToString(folder + "/none.png"));
    All_LoadPictureToBitmap(nullptr, jpeg);
    EXPECT_EQ(bitmap.Width(), 3);

    const std::string text = folder + "/text.png";
    std::FILE* f = std::fopen(text.c_str(), "wb");
    std::fputs("plain text", f);
    std::fclose(f);
    EXPECT_THROW(All_LoadPictureToBitmap(&bitmap, Utf8ToString(text)), EFileError);
    EXPECT_EQ(bitmap.Width(), 3);
}
