#pragma once
// TSecretStore: where the user's secrets (the AI service keys) live, by name.
//
// Two stores:
// - the desktop's secret store (the Secret Service of the desktop, or KWallet) through
//   QtKeychain, where one answers: the secrets are kept encrypted by the desktop;
// - elsewhere an owner-only file (mode 0600, never readable by others, not even while it is
//   written). Its values are Base64 texts, which keeps them from casual reading and nothing
//   more: the file mode is the protection, and the program tells the user so
//   (IsDesktopStore false).
// No store logs a secret or writes one anywhere else.

#include <functional>
#include <memory>

#include "platform/Vcl_Types.h"

enum TSecretReadResult : int32_t {
    srFound,    // Value holds the secret
    srMissing,  // no secret of that name
    srFailed,   // a secret may exist but could not be read (locked store, refused, broken value)
};

class TSecretStore {
public:
    virtual ~TSecretStore() = default;
    // True for the desktop's secret store, false for the owner-only file.
    virtual bool IsDesktopStore() const = 0;
    // Value is emptied unless the result is srFound.
    virtual TSecretReadResult ReadSecret(const String& Name, String& Value) = 0;
    // Reads without waiting: Done gets the result and the value (empty unless srFound) once the
    // store answers, from the event loop; a store that answers at once (the file) calls it before
    // this returns. A store that never answers never calls it; nor does one destroyed before its
    // answer came.
    using TSecretReadDone = std::function<void(TSecretReadResult Result, const String& Value)>;
    virtual void ReadSecretLater(const String& Name, TSecretReadDone Done);
    virtual bool WriteSecret(const String& Name, const String& Value) = 0;
    // True also when there was none.
    virtual bool DeleteSecret(const String& Name) = 0;
};

// The desktop's secret store under the service name Service; null when the program was built
// without QtKeychain, no Qt application object exists (its jobs need an event loop), or no
// secret store answers within a few seconds.
std::unique_ptr<TSecretStore> NewDesktopSecretStore(const String& Service);
// The same without waiting: Done gets the store, or null (no store or one that refuses), from
// the event loop once the store has answered, never when it never answers; null at once when
// the program was built without QtKeychain or no Qt application object exists. A locked store may take as long as the user takes to
// unlock it.
void OpenDesktopSecretStoreLater(const String& Service, std::function<void(std::unique_ptr<TSecretStore>)> Done);
// True when the program was built with QtKeychain (a desktop store can be used at all).
bool DesktopSecretStoreBuilt();
// The owner-only file FileName (created with mode 0600 when missing, put back to 0600 when found
// wider); its folder is created when missing.
std::unique_ptr<TSecretStore> NewFileSecretStore(const String& FileName);
// <user config folder>/Vellumo3/secrets.ini.
String DefaultSecretFileName();
