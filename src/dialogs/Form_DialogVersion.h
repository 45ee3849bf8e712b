#pragma once
// The update offer (a newer version found by the update check: install it now?) and the version
// dialog (what the program is, its version and counts of its settings).

#include <cstdint>
#include <memory>

#include "dialogs/Form_DialogValue.h"

class TBitmap;

class TDialogCheckUpdate : public TFormDialog {
public:
    explicit TDialogCheckUpdate(TForm* AOwner);
    // True when the user chose OK.
    bool ExecuteDialogCheckUpdate(const String& NewVersionText);
    // The first line the offer draws.
    static String OfferText(const String& NewVersionText);

    void FormPaintFront() override;

private:
    String FNewVersionText;
};

class TDialogVersion : public TDialogValue {
public:
    explicit TDialogVersion(TForm* AOwner);
    ~TDialogVersion() override;
    void ExecuteDialogVersion(const RVersion& AVersion);
    // Lines: the maker, version, systems, kind, build environment, then the items of Etc.
    int32_t ValueCount() const;
    void GetValueText(int32_t Index, String& Name, String& Value) override;
    // Sets the record without running (tests read the lines).
    void SetVersion(const RVersion& AVersion) { FVersion = AVersion; }

    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintFront() override;

private:
    RVersion FVersion;
    std::unique_ptr<TBitmap> FIconBitmap;
    bool FIconLoaded = false;
    TRect FIconRect;
};
