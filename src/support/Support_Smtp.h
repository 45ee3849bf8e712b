#pragma once
// Hands the support mail to the SMTP server through libcurl, always encrypted and with the
// server checked: STARTTLS (required: a server that does not offer it gets no login and no mail)
// or TLS from the first byte; the certificate must chain to a trusted one and name the host.

#include <string>

#include "platform/Vcl_Types.h"
#include "support/Support_Settings.h"

// Whether the libcurl in use speaks SMTP and SMTPS over TLS.
bool CurlHasSmtpAndTls();

// Sends Message (ComposeSupportMail's) once; false with the reason, for the user, in Error: in
// Japanese, never the library's or the server's own line (so never the password either).
bool SendSupportMail(const RSupportSettings& settings, const std::string& message, String& error);
