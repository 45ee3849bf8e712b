#pragma once
// The header-encoding hook of the support tool's mail message: subject and other non-ASCII
// headers go out as base64 encoded words in UTF-8.

#include "platform/Vcl_Types.h"

class TDummy {
public:
    void IdMessage_InitializeISO(Char& VHeaderEncoding, String& VCharSet);
};

// The one hook object, made when the program starts and freed when it ends.
extern TDummy* Dummy;
