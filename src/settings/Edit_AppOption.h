#pragma once
// TAppOption: the options the editor keeps per user, in the application ini file. The
// application object creates the one instance at start and every subsystem reaches the
// application options through it.
//
// So far it carries the options that documents read: where new documents and the document
// option files go, and which documents save themselves.

#include "base/Unit_Type.h"

class TAppOption {
public:
    TAppOption() = default;
    TAppOption(const TAppOption&) = delete;
    TAppOption& operator=(const TAppOption&) = delete;
    virtual ~TAppOption() = default;

    // The folder of new documents, ending with "/".
    String DefaultDocumentPath;
    // The folder of the document option files, ending with "/".
    String FileOptionPath;
    TAutoSaveKind AutoSaveKind = asCustNewAppli;
};

// The application's options: the instance the application object installed with SetAppOption,
// or, before that (tools, tests), one with the defaults.
TAppOption& AppOption();
// The application object installs its instance (it keeps the ownership); null goes back to the
// instance with the defaults.
void SetAppOption(TAppOption* Option);
