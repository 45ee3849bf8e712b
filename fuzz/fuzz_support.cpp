// The mail tool's two files from anywhere: any bytes as its settings file are read or refused
// with a message, any bytes as the report (body) file are read, and the mail made from them keeps
// SMTP's form: CR LF lines, none longer than 998 bytes, headers that no text can add to.
//
// Input: the settings file, then a line "%%" and the report file.

#include <sys/stat.h>

#include <string>

#include "FuzzFiles.h"
#include "FuzzText.h"
#include "support/Support_Mail.h"
#include "support/Support_Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string In(reinterpret_cast<const char*>(Data), Size);
    const size_t Cut = In.find("\n%%\n");
    const std::string Settings = In.substr(0, Cut);
    const std::string Report = Cut == std::string::npos ? In : In.substr(Cut + 4);
    const FuzzScratch& S = FuzzScratch::Get();

    const String SettingsName = S.Write("config/Vellumo3/VlSupport.ini", reinterpret_cast<const uint8_t*>(Settings.data()), Settings.size());
    ::chmod(StringToUtf8(SettingsName).c_str(), 0600);
    RSupportSettings Loaded;
    String Error;
    const bool Ok = LoadSupportSettings(SettingsName, Loaded, Error);
    FuzzCheck(Ok == Error.empty());
    if (Ok) {
        FuzzCheck(!Loaded.Host.empty() && Loaded.Port > 0 && Loaded.Port < 65536 && !Loaded.Recipients.empty());
        for (const std::string& Text : {Loaded.Host, Loaded.Account, Loaded.Sender})
            FuzzCheck(Text.find_first_of("\r\n") == std::string::npos);
        for (const std::string& Text : Loaded.Recipients) FuzzCheck(!Text.empty() && Text.find_first_of("\r\n,") == std::string::npos);
    }

    const String ReportName = S.Write("data/report.txt", reinterpret_cast<const uint8_t*>(Report.data()), Report.size());
    RSupportBody Body;
    if (ReadSupportBody(ReportName, Body) != sbOk) return 0;
    RSupportMail Mail;
    Mail.SenderAddress = Ok ? Loaded.Sender : "sender@example.org";
    Mail.Recipients = Ok ? Loaded.Recipients : std::vector<std::string>{"author@example.org"};
    // The report's first line stands for a subject from the command line.
    Mail.Subject = Body.Text.substr(0, Body.Text.find(u'\n'));
    Mail.Body = SupportMailBodyText(Body.Text);
    const std::string Message = ComposeSupportMail(Mail, 0, "fuzz");
    size_t Line = 0;
    bool InHeaders = true;
    int32_t Subjects = 0;
    for (size_t At = 0; At < Message.size();) {
        const size_t End = Message.find("\r\n", At);
        FuzzCheck(End != std::string::npos);
        const std::string Text = Message.substr(At, End - At);
        FuzzCheck(Text.find_first_of("\r\n") == std::string::npos && Text.size() <= 998);
        if (Text.empty()) InHeaders = false;
        if (InHeaders) Subjects += Text.rfind("Subject:", 0) == 0;
        At = End + 2;
        ++Line;
    }
    FuzzCheck(Subjects == 1);
    return 0;
}
