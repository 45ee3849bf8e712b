#pragma once
// The user information kept outside the application ini file: the user's mail address (used
// when feedback is mailed) and the API keys of the two AI services.
//
// - The mail address: the value "Data1" of the user's registry key "Software/VlProject/" +
//   program name (an owner-only file, platform/Vcl_Registry), in the program's scrambled form
//   (EncodeAngoText). An address the scrambler cannot give back unchanged is not stored.
// - The two keys: the secrets "Data20" (chat-completions service) and "Data21" (Gemini) of the
//   user's secret store (platform/Vcl_SecretStore): the desktop's secret store where one answers,
//   else an owner-only file; UserSecretsInOwnerOnlyFile says which, so the program can tell the
//   user. A key is never written in the clear into the settings or a log.
//
// Writing: a field with a text stores it; an empty field deletes the stored value (the user
// cleared it), except a key that the last reading could not read or that was not read yet: it stays as it is, never
// overwritten or dropped because it was not seen. A key is read back after it was stored; one
// that does not come back equal is reported and removed, never kept in a corrupted form.

#include <functional>

#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_SecretStore.h"
#include "platform/Vcl_Types.h"

inline constexpr const Char* UserMailaddressValueName = u"Data1";
inline constexpr const Char* ChatGptApiKeyValueName = u"Data20";
inline constexpr const Char* GeminiApiKeyValueName = u"Data21";

// What reading or writing the user information found, in the words the program shows.
struct RUserInfoReport {
    // The keys live in an owner-only file, not in the desktop's secret store.
    bool SecretsInOwnerOnlyFile = false;
    // One message per problem (a key that cannot be read or stored, an address that cannot be
    // kept); empty when all went well.
    AString Problems;
};

// "Software/VlProject/" + program name.
String UserInfoRegistryKey();

// The record cleared, then filled from the registry and the secret store. Without WithSecrets the
// secret store is not asked (it may wait for the user to unlock it): the keys stay empty and count
// as not read until ReadUserSecretsLater or a later ReadUserInfo reads them.
RUserInfo ReadUserInfo(RUserInfoReport* Report = nullptr, bool WithSecrets = true);
// Reads the two keys without waiting for the secret store (chosen now without waiting when not
// yet chosen): Done gets a record with only the keys filled (those the store has) once both have
// been answered, from the event loop; never when the store never answers, nor when the store was
// replaced or the user information deleted in between.
void ReadUserSecretsLater(std::function<void(const RUserInfo& Keys)> Done);
// False when anything could not be stored (Report says what).
bool WriteUserInfo(const RUserInfo& UserInfo, RUserInfoReport* Report = nullptr);
// Deletes the registry key with everything in it and both keys of the secret store.
bool DeleteUserInfo();

// The user's secret store: the desktop's when one answers (asked once), else the owner-only
// file beside the registry.
TSecretStore& UserSecretStore();
bool UserSecretsInOwnerOnlyFile();
// Puts a store in place of the chosen one (not owned; tests use a stand-in); null goes back.
void SetUserSecretStore(TSecretStore* Store);
