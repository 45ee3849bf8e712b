// VlSupport: mails one text file to the author's support mailbox and ends.
//
//   VlSupport <body file> [<subject>]
//
// The editor writes the feedback or error report to the body file and starts this program
// without waiting for it. The body is read at once; after a successful send the file is deleted
// (only when it is still the file that was read). When the mail cannot be sent the user is told
// why and where the text is kept (a message box on the desktop, standard error always), and the
// program ends with 1; the body file stays. Without a body file there is nothing to send: the
// program ends with 0 at once.

#include <curl/curl.h>

#include <cstdio>
#include <ctime>
#include <random>

#include "platform/Vcl_String.h"
#include "platform/Vcl_ToolApplication.h"
#include "support/Support_Mail.h"
#include "support/Support_Settings.h"
#include "support/Support_Smtp.h"

namespace {

constexpr const Char* Caption = u"VlSupport";

String KeptText(const String& bodyFile) {
    return u"\n\n書いた内容は次のファイルに残っています。\n" + bodyFile;
}

int Fail(const String& text) {
    std::fprintf(stderr, "VlSupport: %s\n", StringToUtf8(text).c_str());
    Vcl_ShowToolMessage(Caption, text);
    return 1;
}

std::string UniqueId() {
    std::random_device random;
    char id[40];
    std::snprintf(id, sizeof id, "%08x%08x.%lx", random(), random(), static_cast<long>(std::time(nullptr)));
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !argv[1][0]) return 0;
    const String bodyFile = Utf8ToString(argv[1]);
    const String subject = argc > 2 ? Utf8ToString(argv[2]) : String();

    // At once: whatever happens to the file from now on, the text is in hand.
    RSupportBody body;
    const TSupportBodyRead read = ReadSupportBody(bodyFile, body);
    if (read == sbMissing) return 0;

    Vcl_StartToolApplication(argc, argv);
    const String failed = u"サポートへのメールを送れませんでした。\n\n";
    if (read != sbOk)
        return Fail(failed + u"本文のファイル " + bodyFile +
                    (read == sbTooBig ? u" が大きすぎます。" : u" を読めません。"));
    if (!CurlHasSmtpAndTls() || curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return Fail(failed + u"ライブラリがありません（SMTP と TLS に対応した libcurl）。" + KeptText(bodyFile));

    RSupportSettings settings;
    String error;
    if (!LoadSupportSettings(SupportSettingsFileName(), settings, error) ||
        !ResolveSupportPassword(settings, error))
        return Fail(failed + error + KeptText(bodyFile));

    RSupportMail mail;
    mail.SenderAddress = settings.Sender;
    mail.Recipients = settings.Recipients;
    mail.Subject = subject;
    mail.Body = SupportMailBodyText(body.Text);
    const std::string message = ComposeSupportMail(mail, std::time(nullptr), UniqueId());
    if (!SendSupportMail(settings, message, error)) return Fail(failed + error + KeptText(bodyFile));

    if (!DeleteSupportBody(bodyFile, body))
        std::fprintf(stderr, "VlSupport: %s\n",
                     StringToUtf8(u"送信しました。本文のファイル " + bodyFile + u" は変わっていたか消せなかったため残しました。")
                         .c_str());
    curl_global_cleanup();
    return 0;
}
