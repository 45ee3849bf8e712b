// The AI query against a local HTTPS server (a certificate made at start, trusted through the
// download trust seam; verification stays on): the request's path, key header and JSON body,
// the answer's cleaning, the quota message, errors shown at once, stopping, a short time limit,
// the window going while a request runs, the long-prompt question, and no key anywhere it could
// be seen.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "../FailureText.h"
#include "../TestHttpServer.h"
#include "EditTestPane.h"
#include "dialogs/Form_ExecuteScript.h"
#include "editing/Edit_Find.h"
#include "editing/Unit_ChatGpt.h"
#include "platform/Vcl_Application.h"
#include "settings/Edit_AppOption.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

const char* const Key = "sk-test-0123456789";

struct AiScope {
    TAppOption& O = AppOption();
    TAiKind Kind = O.AiKind;
    int32_t Limit = O.AiPromptLimitSecond;
    TStringList Prompts;
    TestHttpServer Server{TestHttpServer::Tls};
    AiScope() {
        Vcl_EnsureApplication();
        Prompts.AddStrings(O.AiPromptTexts);
        O.AiPromptTexts.SetText(DefaultAiPromptText());
        SetAiEndpointsForTest(Utf8ToString(Server.Url("/v1/chat/completions")), Utf8ToString(Server.Url("/v1beta")));
    }
    ~AiScope() {
        SetAiEndpointsForTest(String(), String());
        O.AiKind = Kind;
        O.AiPromptLimitSecond = Limit;
        O.AiPromptTexts.Clear();
        O.AiPromptTexts.AddStrings(Prompts);
    }
};

struct AiPane : EditTestPane {
    explicit AiPane(const std::vector<String>& Text) : EditTestPane(Text) {
        Find().OnAiApiKey = [](TAiKind) { return Utf8ToString(Key); };
    }
    TEditFind& Find() { return *Win.EditFind; }
    // Handles messages until the query is over (at most Seconds).
    bool WaitDone(int Seconds = 10) {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
        while (Find().AiExecutingFlag() && std::chrono::steady_clock::now() < Until) {
            Vcl_ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !Find().AiExecutingFlag();
    }
};

std::string ChatAnswer(const std::string& Content) {
    return nlohmann::json{{"choices", {{{"message", {{"content", Content}}}}}}}.dump();
}

TEST(EditFindAi, ChatCompletionsRequestAndCleanedAnswer) {
    AiScope S;
    S.O.AiKind = akChatGpt;
    S.Server.Set("/v1/chat/completions", 200, ChatAnswer("\n意味は\n- 一つ\n\n**二つ**"));
    AiPane P({u"猫が好き"});
    P.Sel({1, 0}, {2, 0});  // 猫
    P.Find().AiExecute(0);
    ASSERT_TRUE(P.WaitDone());
    EXPECT_EQ(U8(P.Find().AiAnswerText()), "意味は\r\n・一つ\r\n二つ");
    EXPECT_EQ(U8(P.Find().AiTitleText()), "猫");
    const std::vector<std::string> Raw = S.Server.RawRequests();
    ASSERT_EQ(Raw.size(), 1u);
    EXPECT_EQ(Raw[0].rfind("POST /v1/chat/completions ", 0), 0u);
    EXPECT_NE(Raw[0].find(std::string("Authorization: Bearer ") + Key + "\r\n"), std::string::npos);
    const std::string Body = Raw[0].substr(Raw[0].find("\r\n\r\n") + 4);
    const nlohmann::json J = nlohmann::json::parse(Body);
    EXPECT_EQ(J["model"], U8(S.O.ChatGPTModel));
    EXPECT_EQ(J["messages"][0]["role"], "user");
    EXPECT_EQ(J["messages"][0]["content"], "「猫」の意味を教えてください。");
    EXPECT_EQ(S.Server.Requests()[0].find(Key), std::string::npos) << "a key in the address";
}

// The synopsis commands ask for their length over the whole document.
TEST(EditFindAi, SynopsisAsksForItsLengthOverTheWholeText) {
    AiScope S;
    S.O.AiKind = akChatGpt;
    S.Server.Set("/v1/chat/completions", 200, ChatAnswer("二人の話"));
    AiPane P({u"猫が来た", u"犬も来た"});
    P.Win.SynopsisByAi(400);
    ASSERT_TRUE(P.WaitDone());
    EXPECT_EQ(U8(P.Find().AiAnswerText()), "二人の話");
    const std::vector<std::string> Raw = S.Server.RawRequests();
    ASSERT_EQ(Raw.size(), 1u);
    const nlohmann::json J = nlohmann::json::parse(Raw[0].substr(Raw[0].find("\r\n\r\n") + 4));
    EXPECT_EQ(J["messages"][0]["content"], "以下の文章のあらすじを400字程度にまとめてください。→ 猫が来た\r\n犬も来た");
}

TEST(EditFindAi, GeminiRequestKeyInAHeaderOnly) {
    AiScope S;
    S.O.AiKind = akGemini;
    const std::string Answer = nlohmann::json{
        {"candidates",
         {{{"finishReason", "STOP"}, {"content", {{"parts", {{{"text", "**答**    です"}}}}}}},
          {{"finishReason", "SAFETY"}, {"content", {{"parts", {{{"text", "no"}}}}}}}}}}.dump();
    S.Server.Set("/v1beta/models/" + U8(S.O.GeminiModel) + ":generateContent", 200, Answer);
    AiPane P({u"犬"});
    P.Find().AiExecute(0);
    ASSERT_TRUE(P.WaitDone());
    EXPECT_EQ(U8(P.Find().AiAnswerText()), "\r\n答です");
    const std::vector<std::string> Raw = S.Server.RawRequests();
    ASSERT_EQ(Raw.size(), 1u);
    EXPECT_NE(Raw[0].find(std::string("x-goog-api-key: ") + Key), std::string::npos);
    EXPECT_EQ(S.Server.Requests()[0].find(Key), std::string::npos) << "a key in the address";
}

// Errors show at once and clear the busy flag; a key quoted by the service is masked. The
// service's own error message is its answer; every other failure says why in Japanese, without
// the transfer library's English, and is never handed on as an answer: the answer stays empty
// and the paste inserts nothing.
TEST(EditFindAi, ErrorsShowAtOnce) {
    AiScope S;
    S.O.AiKind = akChatGpt;
    const std::string Endpoint = "/v1/chat/completions";
    std::unique_ptr<TestHttpServer> Other;
    struct Row {
        const char* Name;
        std::function<void()> Set;
        bool Failed;
        std::string Shown;  // a part of the answer, or of the failure (its reason)
    };
    auto Reply = [&](int Status, const std::string& Body) { return [&S, Endpoint, Status, Body] { S.Server.Set(Endpoint, Status, Body); }; };
    auto Raw = [&](const std::string& Bytes) {
        return [&S, Endpoint, Bytes] {
            TestHttpServer::Response R;
            R.Raw = Bytes;
            S.Server.Set(Endpoint, R);
        };
    };
    const Row Rows[] = {
        {"quota", Reply(429, R"({"error":{"message":"Error: You exceeded your current quota, please check your plan and billing details."}})"),
         false, "ChatGPTは現在の割り当てを超えました。"},
        {"a quoted key is masked", Reply(401, std::string(R"({"error":{"message":"Incorrect API key provided: )") + Key + R"("}})"),
         false, "Error: Incorrect API key provided: ＜APIキー＞"},
        {"unreadable answer", Reply(200, "<html>"), true, "AIの回答を読み取れませんでした。サーバーの応答が正しくありません。"},
        // A redirect is never followed with the key.
        {"refused redirect", Reply(302, ""), true,
         "AIへの問い合わせに失敗しました。サーバーが別のアドレスへ転送しようとしたため、中止しました（HTTP 302）。"},
        {"server error without a body", Reply(500, ""), true, "AIへの問い合わせに失敗しました。サーバーでエラーが起きました（HTTP 500）。"},
        {"error page of a proxy", Reply(502, "<html><body>Bad Gateway</body></html>"), true,
         "AIへの問い合わせに失敗しました。サーバーでエラーが起きました（HTTP 502）。"},
        {"garbage reply", Raw("garbage that is no HTTP\r\n\r\n"), true, "AIへの問い合わせに失敗しました。サーバーの応答が正しくありません。"},
        {"time-out", [&] {
             TestHttpServer::Response Slow;
             Slow.Body = ChatAnswer("late");
             Slow.DelayMs = 2500;
             S.Server.Set(Endpoint, Slow);
             S.O.AiPromptLimitSecond = 1;
         },
         true, "AIへの問い合わせが制限時間を過ぎたため中止しました。"},
        // A certificate nobody trusts (another server's is the trusted one now): refused.
        {"untrusted certificate", [&] {
             S.Server.Set(Endpoint, 200, ChatAnswer("not to be read"));
             Other = std::make_unique<TestHttpServer>(TestHttpServer::Tls);
         },
         true, "AIへの問い合わせに失敗しました。サーバーの証明書を確認できないため、接続を中止しました。"},
        // No server at all: a failed connection, at once.
        {"no server", [&] { SetAiEndpointsForTest(u"https://127.0.0.1:1/v1/chat/completions", String()); }, true,
         "AIへの問い合わせに失敗しました。サーバーに接続できません。"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        AiPane P({u"猫"});
        S.O.AiPromptLimitSecond = 90;
        // An earlier answer, which the failed query must not leave to be pasted either (while the
        // server is still trusted).
        if (!Other) {
            S.Server.Set(Endpoint, 200, ChatAnswer("先の答"));
            P.Find().AiExecute(0);
            ASSERT_TRUE(P.WaitDone());
            ASSERT_EQ(U8(P.Find().AiAnswerText()), "先の答");
        }
        R.Set();
        const size_t Before = S.Server.RawRequests().size();
        const auto Start = std::chrono::steady_clock::now();
        P.Find().AiExecute(0);
        ASSERT_TRUE(P.WaitDone(20));
        EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(20));
        if (!R.Failed) {
            EXPECT_NE(U8(P.Find().AiAnswerText()).find(R.Shown), std::string::npos) << U8(P.Find().AiAnswerText());
            EXPECT_TRUE(P.Find().AiFailureText().empty());
            EXPECT_EQ(U8(P.Find().AiAnswerText()).find(Key), std::string::npos);
            continue;
        }
        EXPECT_TRUE(SaysWhyInJapanese(U8(P.Find().AiFailureText()), R.Shown));
        EXPECT_TRUE(P.Find().AiAnswerText().empty()) << "a failure handed on as the answer: " << U8(P.Find().AiAnswerText());
        EXPECT_FALSE(P.Find().AiExecutingFlag());
        EXPECT_EQ(P.Find().AiTimeoutFlag(), std::string(R.Name) == "time-out");
        P.At(1, 0);
        P.Find().AiCopyPaste();
        EXPECT_EQ(U8(P.Text()), "猫") << "the paste inserted a failure or an earlier answer";
        if (std::string(R.Name) == "untrusted certificate") {
            EXPECT_EQ(S.Server.RawRequests().size(), Before) << "a request past a refused certificate";
        }
    }
    Other.reset();
    // A plain http address is never asked.
    SetAiEndpointsForTest(Utf8ToString(S.Server.Url(Endpoint)).replace(0, 5, u"http"), String());
    AiPane P({u"猫"});
    const size_t Before = S.Server.RawRequests().size();
    P.Find().AiExecute(0);
    ASSERT_TRUE(P.WaitDone());
    EXPECT_EQ(S.Server.RawRequests().size(), Before);
    EXPECT_TRUE(SaysWhyInJapanese(U8(P.Find().AiFailureText()), "https 以外のアドレスには接続しません", {"https"}));
}

// A slow answer: AiStop ends the query at once and its answer is dropped; the seconds timer past
// the limit stops it as timed out (the request's own limit is a row of ErrorsShowAtOnce); the
// window going while it runs neither waits nor receives it.
TEST(EditFindAi, StopLimitAndClose) {
    AiScope S;
    S.O.AiKind = akChatGpt;
    TestHttpServer::Response Slow;
    Slow.Body = ChatAnswer("late");
    Slow.DelayMs = 2500;
    S.Server.Set("/v1/chat/completions", Slow);
    {
        AiPane P({u"猫"});
        P.Find().AiExecute(0);
        EXPECT_TRUE(P.Find().AiThreadExecuting());
        P.Find().AiStop(false);
        EXPECT_FALSE(P.Find().AiExecutingFlag());
        const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        while (std::chrono::steady_clock::now() < Until) Vcl_ProcessMessages();
        EXPECT_TRUE(P.Find().AiAnswerText().empty());
    }
    {
        // The seconds timer past the limit stops the query as timed out; the late answer is dropped.
        AiPane P({u"猫"});
        int Starts = 0, Stops = 0;
        P.Find().OnAiTimerStart = [&] { ++Starts; };
        P.Find().OnAiTimerStop = [&] { ++Stops; };
        P.Find().AiExecute(0);
        EXPECT_EQ(Starts, 1);
        for (int I = 0; I <= S.O.AiPromptLimitSecond; ++I) P.Find().RefreshAiTimeCount();
        EXPECT_TRUE(P.Find().AiTimeoutFlag());
        EXPECT_FALSE(P.Find().AiExecutingFlag());
        EXPECT_EQ(Stops, 1);
        const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        while (std::chrono::steady_clock::now() < Until) Vcl_ProcessMessages();
        EXPECT_TRUE(P.Find().AiAnswerText().empty());
    }
    {
        const auto Start = std::chrono::steady_clock::now();
        {
            AiPane P({u"猫"});
            P.Find().AiExecute(0);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(1500)) << "closing waited";
        const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        while (std::chrono::steady_clock::now() < Until) Vcl_ProcessMessages();  // a dropped answer, no crash
    }
}

// A query's AI bar title names what it asks about: the word in the bar's title font; a
// synopsis, the selection (cut to 15 with its ellipsis) or the whole text in the plain one. (That the
// query brings the bar into view is shown on a whole window: SidebarDraw.AiBarComesWithItsTitle.)
TEST(EditFindAi, TitleAndItsFont) {
    AiScope S;
    S.O.AiKind = akChatGpt;
    S.Server.Set("/v1/chat/completions", 200, ChatAnswer("ok"));
    const String Long = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと";
    struct Row {
        const char* Name;
        int32_t Index;
        int32_t SelectTo;  // the selection's end element in the first string, 0 for none
        String Title;
        bool PlainFont;
    };
    const Row Rows[] = {
        {"word", 0, 2, u"吾", false},
        {"caret word", 0, 0, u"吾輩", false},
        {"synopsis", 400, 0, u"あらすじ作成", true},
        {"whole text", 7, 0, u"（※全文対象）", true},
        {"long selection", 7, 21, u"吾輩は猫である。名前はまだ無...", true},  // LeftChars: 14 and the ellipsis
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        AiPane P({Long});
        if (R.SelectTo > 0) P.Sel({1, 0}, {R.SelectTo, 0});
        else P.At(1, 0);
        P.Find().AiExecute(R.Index);
        EXPECT_EQ(U8(P.Find().AiTitleText()), U8(R.Title));
        EXPECT_EQ(U8(P.Find().AiTitleFontName()), R.PlainFont ? "Yu Gothic UI" : U8(S.O.AibarTitleFontName));
        ASSERT_TRUE(P.WaitDone());
    }
}

// A prompt of 10,000 elements or more asks first; Cancel sends nothing. Missing keys say so.
TEST(EditFindAi, LongPromptAndMissingKey) {
    AiScope S;
    S.O.AiKind = akChatGpt;
    S.Server.Set("/v1/chat/completions", 200, ChatAnswer("ok"));
    AiPane P({String(10000, u'あ')});
    {
        TDialogScript Script({DialogAnswerCancel()});
        P.Find().AiExecute(200);
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogOkCancel");
    }
    EXPECT_FALSE(P.Find().AiExecutingFlag());
    EXPECT_TRUE(S.Server.RawRequests().empty());
    {
        TDialogScript Script({DialogAnswerOk()});
        P.Find().AiExecute(200);
        ASSERT_TRUE(P.WaitDone());
    }
    EXPECT_EQ(U8(P.Find().AiTitleText()), "あらすじ作成");
    EXPECT_EQ(S.Server.RawRequests().size(), 1u);

    P.Find().OnAiApiKey = [](TAiKind) { return String(); };
    TDialogScript Script({DialogAnswerOk()});
    P.Find().AiExecute(0);
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(U8(Script.Calls()[0].Mes), "ChatGPTのAPIキーが見つからないため問い合わせを中止します。");
}

}  // namespace
