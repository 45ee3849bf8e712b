/*
 * Turns the mail tool's ini file into a checked RSupportSettings and settles which password is
 * used. LoadSupportSettings takes the file's bytes and stat data from one call, judges owner and
 * mode, then parses those bytes key by key and stops at the first bad value with a message in
 * error. ResolveSupportPassword comes after it, since it looks the password up by the Account just
 * loaded. Host and addresses are checked character by character because they go on into a URL and
 * SMTP's envelope.
 */
#include "support/Support_Settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <memory>

#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_SecretStore.h"
#include "platform/Vcl_String.h"
#include "support/Support_File.h"

namespace {

constexpr const Char* Section = u"Mail";
// A settings file is a few lines; anything larger is no settings file.
constexpr int64_t SettingsMaxBytes = 64 << 10;

// A host name or an IPv4 address, or an IPv6 address in brackets: nothing that could change
// what the address means (user, path, query, other scheme).
bool ValidHost(const std::string& host) {
    // Emptiness is tested first, as front() below needs at least one character.
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '[') {
        // At least four characters leave two between the brackets: "[::]" is the shortest IPv6
        // address.
        if (host.back() != ']' || host.size() < 4) return false;
        for (size_t i = 1; i + 1 < host.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(host[i])) && host[i] != ':' && host[i] != '.') return false;
        return true;
    }
    // A colon is refused here, so "mail.example.org:25" fails; the port has its own key.
    for (const char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return host.front() != '-' && host.front() != '.';
}

// An address as SMTP's envelope takes it: local part "@" domain, no blanks, controls, brackets
// or separators.
bool ValidAddress(const std::string& address) {
    // The last "@" must have text on both sides: in "a@" it is at 1, and 1 + 1 >= 2 refuses the
    // empty domain.
    const size_t at = address.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.size() > 254) return false;
    for (const char c : address) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '\\' ||
            c == '(' || c == ')')
            return false;
    }
    return true;
}

String Setting(const String& fileName, const Char* key) {
    return u"設定ファイル " + fileName + u" の " + key;
}

}  // namespace

// Without a configuration folder the name stays empty rather than becoming "/VlSupport.ini" at the
// root.
String SupportSettingsFileName() {
    const String folder = ProgramConfigFolder();
    return folder.empty() ? String() : folder + u"/VlSupport.ini";
}

bool LoadSupportSettings(const String& fileName, RSupportSettings& settings, String& error) {
    // Clears an earlier load, above all Recipients, which is only appended to below. After a
    // failure the fields may be partly filled, so they count only when true is returned.
    settings = RSupportSettings();
    std::string bytes;
    struct stat st {};
    const TSupportFileRead result = ReadSupportFile(fileName, SettingsMaxBytes, bytes, st);
    if (result == sfMissing) {
        error = u"送信の設定ファイル " + fileName + u" がありません。";
        return false;
    }
    if (result != sfOk) {
        error = u"送信の設定ファイル " + fileName + u" を読めません（普通のファイルで 64 KB までです）。";
        return false;
    }
    // Whoever may change the file decides where the password goes.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        error = u"送信の設定ファイル " + fileName +
                u" は本人以外も書き換えられるため使えません。本人のファイルにして chmod 600 にしてください。";
        return false;
    }

    TMemIniFile ini(String(), SettingsMaxBytes);
    ini.SetFileText(DecodeTextByMark(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).Text);
    auto read = [&](const Char* key) { return StringToUtf8(Trim(ini.ReadString(Section, key, String()))); };

    // Not trimmed here, unlike the other values, since blanks at the ends may belong to a
    // password.
    settings.Password = StringToUtf8(ini.ReadString(Section, u"password", String()));
    // Only a password makes reading by others matter: mode 0644 passes without one and is refused
    // with one. The password is cleared so that a refused one does not stay in settings.
    if (!settings.Password.empty() && (st.st_mode & (S_IRWXG | S_IRWXO))) {
        settings.Password.clear();
        error = u"送信の設定ファイル " + fileName +
                u" はパスワードを含むのに本人以外も読めるため使いません。chmod 600 にしてください。";
        return false;
    }

    settings.Host = read(u"host");
    if (!ValidHost(settings.Host)) {
        error = Setting(fileName, u"host") + u" がないか、ホスト名ではありません。";
        return false;
    }
    const String security = LowerCase(Trim(ini.ReadString(Section, u"security", u"starttls")));
    if (security != u"starttls" && security != u"tls") {
        error = Setting(fileName, u"security") + u" は starttls か tls です。";
        return false;
    }
    settings.ImplicitTls = security == u"tls";
    settings.Port = settings.ImplicitTls ? 465 : 587;
    // A missing key keeps the default for the chosen security. For a key that is there, the
    // fallback 0 lies outside the range, so it ends in an error instead of silently becoming 587.
    if (ini.ValueExists(Section, u"port")) {
        settings.Port = ini.ReadInteger(Section, u"port", 0);
        if (settings.Port < 1 || settings.Port > 65535) {
            error = Setting(fileName, u"port") + u" は 1 から 65535 の数です。";
            return false;
        }
    }
    settings.Account = read(u"account");
    if (settings.Account.empty()) {
        error = Setting(fileName, u"account") + u" がありません。";
        return false;
    }
    settings.Sender = read(u"sender");
    if (!ValidAddress(settings.Sender)) {
        error = Setting(fileName, u"sender") + u" がないか、メールアドレスではありません。";
        return false;
    }
    const std::string recipients = read(u"recipient");
    size_t start = 0;
    // The test is <= so that an empty piece at the end is checked too. "a@x,b@y" gives pieces at 0
    // and 4, then start is 8, past the size 7. With "a@x," start reaches 4, the size, and the
    // empty piece is refused, as is an empty list.
    while (start <= recipients.size()) {
        size_t end = recipients.find(',', start);
        if (end == std::string::npos) end = recipients.size();
        std::string one = StringToUtf8(Trim(Utf8ToString(recipients.substr(start, end - start))));
        if (!ValidAddress(one)) {
            error = Setting(fileName, u"recipient") + u" がないか、メールアドレスではありません。";
            return false;
        }
        settings.Recipients.push_back(std::move(one));
        start = end + 1;
    }
    settings.CaFile = read(u"cafile");
    return true;
}

bool ResolveSupportPassword(RSupportSettings& settings, String& error) {
    if (std::unique_ptr<TSecretStore> store = NewDesktopSecretStore(SupportSecretService)) {
        String value;
        // A secret that is not found or is empty leaves the file's password in place, so the one
        // test below serves both sources.
        if (store->ReadSecret(Utf8ToString(settings.Account), value) == srFound && !value.empty())
            settings.Password = StringToUtf8(value);
    }
    if (settings.Password.empty()) {
        error = u"送信のパスワードがありません。デスクトップの鍵束（サービス VlSupport、アカウント名）か、"
                u"本人だけが読める設定ファイルの password に置いてください。";
        return false;
    }
    return true;
}
