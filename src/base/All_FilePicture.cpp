// Pictures read from files into bitmaps.

#include "base/All_File.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

// Loads a picture file into the caller's bitmap; a null bitmap, empty name or missing file returns
// silently, while a failed load throws EFileError.
void All_LoadPictureToBitmap(TBitmap* Bitmap, const String& Name) {
    if (!Bitmap || Name.empty() || !FileExists(Name)) return;
    String error;
    if (!Bitmap->LoadFromFile(Name, error)) throw EFileError(StringToUtf8(error));
}
