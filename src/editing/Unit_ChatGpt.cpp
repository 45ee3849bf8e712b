// The chat AI requests over HTTPS and the cleaning of their answers.
//
// Requests go through Vcl_HttpsPost: https only, certificate and host verified, no redirects,
// answers of at most 4 MB, AiPromptLimitSecond as the transfer's timeout. The addresses are build
// settings (VELLUMO_CHATGPT_ENDPOINT, VELLUMO_GEMINI_ENDPOINT); Gemini is its REST generateContent
// call with the key in the x-goog-api-key header. Keys are never in an address, a log or shown text
// (an error quoting one shows "＜APIキー＞"). A redirect, a status without the service's error message,
// or a reply that is not its JSON fails with its reason.

#include "editing/Unit_ChatGpt.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "base/Unit_Str.h"
#include "platform/Vcl_Download.h"
#include "platform/Vcl_String.h"

#ifndef VELLUMO_CHATGPT_ENDPOINT
#define VELLUMO_CHATGPT_ENDPOINT "https://api.openai.com/v1/chat/completions"
#endif
#ifndef VELLUMO_GEMINI_ENDPOINT
#define VELLUMO_GEMINI_ENDPOINT "https://generativelanguage.googleapis.com/v1beta"
#endif

namespace {

std::mutex EndpointMutex;
String TestChatGpt, TestGemini;

// A text that quotes the key shows it masked.
String MaskKey(String Text, const String& Key) {
    if (Key.size() >= 4) Text = ReplaceAllText(Text, Key, u"＜APIキー＞");
    return Text;
}

RAiAnswer Failure(const RHttpsAnswer& A, const std::atomic<bool>* Cancel) {
    RAiAnswer R;
    R.Failed = true;
    if (Cancel && Cancel->load()) return R;
    R.TimedOut = A.TimedOut;
    R.Text = R.TimedOut ? String(u"AIへの問い合わせが制限時間を過ぎたため中止しました。")
                        : u"AIへの問い合わせに失敗しました。" + A.Reason;
    return R;
}

// The service's own words of a JSON error answer (error.message); empty when the body holds none.
String ServiceErrorMessage(const std::string& Body) {
    const nlohmann::json J = nlohmann::json::parse(Body, nullptr, false);
    if (J.is_object() && J.contains("error") && J["error"].is_object() && J["error"].contains("message") &&
        J["error"]["message"].is_string())
        return Utf8ToString(J["error"]["message"].get<std::string>());
    return String();
}

RAiAnswer Unreadable() {
    RAiAnswer R;
    R.Failed = true;
    R.Text = u"AIの回答を読み取れませんでした。サーバーの応答が正しくありません。";
    return R;
}

}  // namespace

String ChatGptEndpoint() {
    std::lock_guard<std::mutex> Lock(EndpointMutex);
    return TestChatGpt.empty() ? Utf8ToString(VELLUMO_CHATGPT_ENDPOINT) : TestChatGpt;
}

String GeminiEndpoint() {
    std::lock_guard<std::mutex> Lock(EndpointMutex);
    return TestGemini.empty() ? Utf8ToString(VELLUMO_GEMINI_ENDPOINT) : TestGemini;
}

void SetAiEndpointsForTest(const String& ChatGpt, const String& Gemini) {
    std::lock_guard<std::mutex> Lock(EndpointMutex);
    TestChatGpt = ChatGpt;
    TestGemini = Gemini;
}

namespace {

// Posts the JSON body with the key's header line. True with the parsed answer of a status 200;
// otherwise R holds what to show: "Error: " + the service's message, which is the service's
// answer, or a failure with its reason (a redirect, which is never followed with the key, a
// status without the service's message, a reply that is not the service's JSON).
bool PostJson(const String& Url, const std::string& KeyHeader, const nlohmann::json& Body, const String& ApiKey,
              int32_t TimeoutSeconds, const std::atomic<bool>* Cancel, nlohmann::json& Answer, RAiAnswer& R) {
    RHttpsAnswer A;
    if (!Vcl_HttpsPost(Url, {KeyHeader + StringToUtf8(ApiKey), "Content-Type: application/json"}, Body.dump(),
                       AiAnswerMaxBytes, TimeoutSeconds, Cancel, A)) {
        R = Failure(A, Cancel);
        return false;
    }
    if (A.Status != 200) {
        const String Message = (A.Status >= 300 && A.Status < 400) ? String() : ServiceErrorMessage(A.Body);
        if (!Trim(Message).empty()) {
            R.Text = MaskKey(u"Error: " + Message, ApiKey);
        } else {
            R.Failed = true;
            R.Text = u"AIへの問い合わせに失敗しました。" + HttpStatusReason(A.Status);
        }
        return false;
    }
    Answer = nlohmann::json::parse(A.Body, nullptr, false);
    if (!Answer.is_object()) {
        R = Unreadable();
        return false;
    }
    return true;
}

}  // namespace

RAiAnswer AskChatGpt(const String& Model, const String& ApiKey, const String& Prompt, int32_t TimeoutSeconds,
                     const std::atomic<bool>* Cancel) {
    nlohmann::json Body;
    Body["model"] = StringToUtf8(Model);
    Body["messages"] = nlohmann::json::array({{{"role", "user"}, {"content", StringToUtf8(Prompt)}}});
    RAiAnswer R;
    nlohmann::json J;
    if (!PostJson(ChatGptEndpoint(), "Authorization: Bearer ", Body, ApiKey, TimeoutSeconds, Cancel, J, R)) return R;
    if (!J.contains("choices") || !J["choices"].is_array() || J["choices"].empty()) return Unreadable();
    const nlohmann::json& First = J["choices"][0];
    if (!First.is_object() || !First.contains("message") || !First["message"].is_object() ||
        !First["message"].contains("content") || !First["message"]["content"].is_string())
        return Unreadable();
    R.Text = MaskKey(Utf8ToString(First["message"]["content"].get<std::string>()), ApiKey);
    return R;
}

RAiAnswer AskGemini(const String& Model, const String& ApiKey, const String& Prompt, int32_t TimeoutSeconds,
                    const std::atomic<bool>* Cancel) {
    if (ApiKey.empty()) return RAiAnswer{};
    nlohmann::json Body;
    Body["contents"] = nlohmann::json::array({{{"parts", nlohmann::json::array({{{"text", StringToUtf8(Prompt)}}})}}});
    // The model name is a path segment: anything that would leave it is replaced.
    String Segment;
    for (Char C : Model) {
        const bool Plain = (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') ||
                           C == u'-' || C == u'.' || C == u'_';
        Segment += Plain ? String(1, C) : u"_";
    }
    RAiAnswer R;
    nlohmann::json J;
    if (!PostJson(GeminiEndpoint() + u"/models/" + Segment + u":generateContent", "x-goog-api-key: ", Body, ApiKey,
                  TimeoutSeconds, Cancel, J, R))
        return R;
    if (!J.contains("candidates") || !J["candidates"].is_array()) return Unreadable();
    for (const nlohmann::json& C : J["candidates"]) {
        if (!C.is_object() || C.value("finishReason", std::string()) != "STOP") continue;
        if (!C.contains("content") || !C["content"].is_object() || !C["content"].contains("parts") ||
            !C["content"]["parts"].is_array())
            continue;
        for (const nlohmann::json& P : C["content"]["parts"])
            if (P.is_object() && P.contains("text") && P["text"].is_string())
                R.Text += u"\r\n" + Utf8ToString(P["text"].get<std::string>());
    }
    R.Text = MaskKey(R.Text, ApiKey);
    return R;
}

String CleanAiAnswer(TAiKind Kind, const String& AibarTitle, const String& Answer) {
    String S = Answer;
    const auto R = [&S](const String& From, const String& To) { S = ReplaceAllText(S, From, To); };
    if (Kind == akChatGpt) {
        if (S.find(u"Error: You exceeded your current quota, please check your plan and billing details.") !=
            String::npos)
            return u"ChatGPTは現在の割り当てを超えました。プランと請求の詳細を確認してください。";
        R(u"\n", u"\r\n");
        if (AibarTitle.find(u"類語") != String::npos) {
            R(u"、", u"\r\n");
            R(u"」「", u"」\r\n「");
        }
        R(u"\r\n\r\n", u"\r\n");
        if (S.compare(0, 2, u"\r\n") == 0) S.erase(0, 2);
        R(u"- ", u"・");
        R(u"##", u"");
        R(u"**", u"");
        R(u"\r\n【", u"\r\n\r\n【");
    } else {
        R(u"**", u"");
        R(u"*   ", u"・");
        R(u"    ", u"");
        R(u"\r\n  ", u"\r\n");
        R(u".  ", u". ");
        R(u"．  ", u"．");
        R(u"- ", u"・");
        R(u"###", u"■");
    }
    return S;
}
