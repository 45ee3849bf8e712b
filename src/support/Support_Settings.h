#pragma once
// Where the mail tool sends to and how it logs in: "VlSupport.ini" in the program's folder of the
// user's configuration (XDG), never anything built in. The password comes from the desktop's
// secret store where one runs and holds it, else from the file, which must then be owner-only.
//
//   [Mail]
//   host=smtp.example.org
//   port=587              ; optional: 587 with starttls, 465 with tls
//   security=starttls     ; or tls (TLS from the first byte); nothing unencrypted
//   account=support@example.org
//   password=...          ; only when no secret store holds it; the file then mode 0600
//   sender=support@example.org
//   recipient=author@example.org   ; several separated by ","
//   cafile=/path/ca.pem   ; optional: the certificates to trust instead of the system's

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Vcl_Types.h"

// The name under which the desktop's secret store keeps the password (key: the account).
inline constexpr const Char* SupportSecretService = u"VlSupport";

struct RSupportSettings {
    std::string Host;
    int32_t Port = 587;
    bool ImplicitTls = false;  // TLS from the connection's start; else STARTTLS, required
    std::string Account;
    std::string Password;
    std::string Sender;
    std::vector<std::string> Recipients;
    std::string CaFile;  // empty: the system's certificates
};

// <user config folder>/Vellumo3/VlSupport.ini.
String SupportSettingsFileName();

// Reads the settings. False with a message for the user when the file is missing, cannot be
// read, is not this user's, may be written by others, holds the password and may be read by
// others, or a value is missing or malformed. Password is the file's (empty when it has none).
bool LoadSupportSettings(const String& fileName, RSupportSettings& settings, String& error);

// The password from the desktop's secret store when one runs and holds one for the account
// (it then replaces the file's); false with a message when neither has one. Needs the
// application object (the store's jobs run in its event loop).
bool ResolveSupportPassword(RSupportSettings& settings, String& error);
