#pragma once
// The two chat AI services the AI query asks: a chat-completions service (the program builds the
// JSON request itself) and the Gemini API (its REST generateContent call). Both go over HTTPS
// only, with the certificate verified, no redirect followed and the answer's size bounded; the
// key travels in a request header only (never in the address) and never appears in a result:
// an error text that quotes it has it masked.
//
// The service addresses are build settings (VELLUMO_CHATGPT_ENDPOINT, VELLUMO_GEMINI_ENDPOINT);
// tests point them at a local server. Safe on any thread (the AI query's worker calls them).

#include <atomic>
#include <cstdint>

#include "base/Unit_Type.h"

// Where the requests go: the chat-completions address, and the Gemini address to which
// "/models/<model>:generateContent" is appended.
String ChatGptEndpoint();
String GeminiEndpoint();
// Tests only: other addresses (empty: the build settings again). Set before a request starts.
void SetAiEndpointsForTest(const String& ChatGpt, const String& Gemini);

// The largest answer taken (bytes).
inline constexpr int64_t AiAnswerMaxBytes = 4 * 1024 * 1024;

// The outcome of a request: the answer text, or why there is none (Failed, with a message to
// show in Japanese, which is never an answer: nothing may clean, show or copy it as one).
struct RAiAnswer {
    String Text;
    bool Failed = false;
    bool TimedOut = false;
};

// Status 200: the text of choices[0].message.content; another status with the service's JSON
// error: "Error: " + error.message (the service's answer); a redirect, another status or a reply
// that is not the service's JSON fails with the reason.
RAiAnswer AskChatGpt(const String& Model, const String& ApiKey, const String& Prompt, int32_t TimeoutSeconds,
                     const std::atomic<bool>* Cancel);
// The text parts of every candidate that finished with "STOP", each after a CRLF; an error
// status gives "Error: " + error.message or fails, as for AskChatGpt. Empty without a key.
RAiAnswer AskGemini(const String& Model, const String& ApiKey, const String& Prompt, int32_t TimeoutSeconds,
                    const std::atomic<bool>* Cancel);

// The answer as the AI bar shows it, cleaned by the rules of the service that gave it.
String CleanAiAnswer(TAiKind Kind, const String& AibarTitle, const String& Answer);
