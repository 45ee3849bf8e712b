#include "support/Support_Smtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

#include "platform/Vcl_String.h"

namespace {

struct RUpload {
    const std::string* Data;
    size_t Offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<RUpload*>(user);
    const size_t n = std::min(size * count, upload->Data->size() - upload->Offset);
    std::memcpy(buffer, upload->Data->data() + upload->Offset, n);
    upload->Offset += n;
    return n;
}

// The user's words for what went wrong; the library's own line follows in brackets.
String Reason(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return u"サーバーの名前が見つかりません。";
    case CURLE_COULDNT_CONNECT: return u"サーバーに接続できません。";
    case CURLE_OPERATION_TIMEDOUT: return u"サーバーが時間内に応えませんでした。";
    case CURLE_USE_SSL_FAILED: return u"サーバーが暗号化（STARTTLS）に応じないため、ログインせずにやめました。";
    case CURLE_PEER_FAILED_VERIFICATION:
        return u"サーバーの証明書を確かめられません（信頼できない証明書か、別のホストの証明書です）。";
    case CURLE_SSL_CACERT_BADFILE: return u"設定の cafile の証明書を読めません。";
    case CURLE_SSL_CONNECT_ERROR: return u"サーバーと暗号化の接続を結べません。";
    case CURLE_LOGIN_DENIED: return u"ログインを断られました（アカウントかパスワードが違います）。";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return u"サーバーとの接続が途中で切れました。";
    case CURLE_WEIRD_SERVER_REPLY: return u"サーバーの応答を理解できません。";
    default: return u"サーバーが送信を受け付けませんでした。";
    }
}

// The password never leaves in a message, even when a server repeats it.
std::string WithoutPassword(std::string text, const std::string& password) {
    if (password.empty()) return text;
    for (size_t at; (at = text.find(password)) != std::string::npos;) text.replace(at, password.size(), "****");
    return text;
}

}  // namespace

bool CurlHasSmtpAndTls() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !(info->features & CURL_VERSION_SSL) || !info->protocols) return false;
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
    for (const std::string& r : settings.Recipients) recipients = curl_slist_append(recipients, ("<" + r + ">").c_str());
    const std::string from = "<" + settings.Sender + ">";
    RUpload upload{&message};
    char detail[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!settings.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.CaFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.Account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.Password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Ten seconds to connect, and a server that sends nothing for ten seconds is given up.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return true;
    const std::string library = WithoutPassword(detail[0] ? detail : curl_easy_strerror(code), settings.Password);
    error = Reason(code) + u"（" + Utf8ToString(library) + u"）";
    return false;
}
