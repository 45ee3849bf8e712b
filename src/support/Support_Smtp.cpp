/*
 * Sends one composed message through libcurl's easy interface and turns a failure into a Japanese
 * sentence for the user. SendSupportMail builds the URL and envelope from the settings, and curl
 * pulls the message through ReadUpload. On failure Reason judges curl's code first and, where that
 * says too little, asks Refusal about the server's last reply. CurlHasSmtpAndTls is for the caller
 * to ask beforehand; SendSupportMail does not call it.
 */
#include "support/Support_Smtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

#include "platform/Vcl_String.h"

namespace {

// The reading position in a message it only points to: the string must live, unchanged, until the
// transfer ends.
struct RUpload {
    const std::string* Data;
    size_t Offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<RUpload*>(user);
    // curl calls again until 0 comes back, which it takes as the end. With a 65536-byte buffer,
    // 100000 bytes go out as 65536, 34464 and then 0.
    const size_t n = std::min(size * count, upload->Data->size() - upload->Offset);
    std::memcpy(buffer, upload->Data->data() + upload->Offset, n);
    upload->Offset += n;
    return n;
}

String Number(long n) { return Utf8ToString(std::to_string(n)); }

// The server's refusal by its reply code (its own line is English and not shown); empty when the
// last reply was no refusal.
String Refusal(long reply) {
    const String code = u"（SMTP " + Number(reply) + u"）。";
    if (reply >= 400 && reply < 500)
        return u"サーバーが一時的に受け付けられない状態です。しばらくしてからやり直してください" + code;
    // The codes with their own words must be tested before the 500 to 599 range, which would take
    // them too.
    if (reply == 552) return u"メールが大きすぎるとサーバーに断られました" + code;
    if (reply == 550 || reply == 551 || reply == 553)
        return u"差出人か宛先のアドレスをサーバーが受け付けませんでした" + code;
    if (reply >= 500 && reply < 600) return u"サーバーが送信を断りました" + code;
    // Reached with 250, or with 0 when no reply came; Reason takes the empty text as no refusal.
    return String();
}

// The user's words for what went wrong, from the library's code and the server's last reply.
// The library's own line (English) is not shown.
String Reason(CURLcode code, long reply) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return u"サーバーの名前が見つかりません。";
    case CURLE_COULDNT_CONNECT: return u"サーバーに接続できません（サーバーが動いていないか、接続を拒まれました）。";
    case CURLE_OPERATION_TIMEDOUT: return u"接続がタイムアウトしました（サーバーが時間内に応えませんでした）。";
    case CURLE_USE_SSL_FAILED: return u"サーバーが暗号化（STARTTLS）に応じないため、ログインせずにやめました。";
    case CURLE_PEER_FAILED_VERIFICATION:
        return u"サーバーの証明書を確認できませんでした（信頼できない証明書か、別のホストの証明書です）。";
    case CURLE_SSL_CACERT_BADFILE: return u"設定の cafile の証明書を読めません。";
    case CURLE_SSL_CONNECT_ERROR: return u"サーバーと暗号化の接続を結べません。";
    // Settled by curl's code, so that a 535 reply gets these words and not Refusal's general ones
    // for 5xx.
    case CURLE_LOGIN_DENIED: return u"ログインを断られました（アカウントかパスワードが違います）。";
    case CURLE_GOT_NOTHING: return u"サーバーとの接続が途中で切れました。";
    case CURLE_WEIRD_SERVER_REPLY: return u"サーバーの応答が正しくありません。";
    case CURLE_OUT_OF_MEMORY: return u"メモリが足りません。";
    case CURLE_URL_MALFORMAT: return u"設定の host の形式が正しくありません。";
    case CURLE_UNSUPPORTED_PROTOCOL: return u"ライブラリが SMTP の暗号化に対応していません。";
    case CURLE_ABORTED_BY_CALLBACK: return u"送信を中止しました。";
    default:
        // A refused command ends the transfer as a failed send or receive, or as another code.
        if (const String refused = Refusal(reply); !refused.empty()) return refused;
        if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR) return u"サーバーとの接続が途中で切れました。";
        return u"サーバーが送信を受け付けませんでした（エラー番号 " + Number(static_cast<long>(code)) + u"）。";
    }
}

}  // namespace

bool CurlHasSmtpAndTls() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !(info->features & CURL_VERSION_SSL) || !info->protocols) return false;
    // Both schemes are required because the settings choose between them only later. The protocol
    // list ends with a null pointer.
    bool smtp = false, smtps = false;
    for (const char* const* p = info->protocols; *p; ++p) {
        smtp = smtp || std::strcmp(*p, "smtp") == 0;
        smtps = smtps || std::strcmp(*p, "smtps") == 0;
    }
    return smtp && smtps;
}

bool SendSupportMail(const RSupportSettings& settings, const std::string& message, String& error) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = u"送信の準備ができません（メモリ不足）。";
        return false;
    }
    const std::string url = std::string(settings.ImplicitTls ? "smtps://" : "smtp://") + settings.Host + ":" +
                            std::to_string(settings.Port);
    curl_slist* recipients = nullptr;
    // curl copies each string into the list, so the temporary may go; the list itself must last
    // until the transfer is over.
    for (const std::string& r : settings.Recipients) recipients = curl_slist_append(recipients, ("<" + r + ">").c_str());
    const std::string from = "<" + settings.Sender + ">";
    RUpload upload{&message};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Makes STARTTLS a condition: if the server does not offer it, curl stops with
    // CURLE_USE_SSL_FAILED before the login, so the password never goes out in plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // The first check covers the certificate's chain, the second its host name; alone, the first
    // would accept a valid certificate issued for another host.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This is the lowest version accepted; newer ones may still be negotiated.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!settings.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.CaFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.Account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.Password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Ten seconds to connect, and a server that sends nothing for ten seconds is given up.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 10L);
    // Bounds the whole transfer, since a server that keeps trickling bytes would not trip the
    // low-speed limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);

    const CURLcode code = curl_easy_perform(curl);
    long reply = 0;
    // Must be read before the cleanup, which ends the handle. It stays 0 if the server never
    // answered.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return true;
    error = Reason(code, reply);
    return false;
}
