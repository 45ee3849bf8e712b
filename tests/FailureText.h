#pragma once
// Checks on a failure message the writer reads: it holds the reason in Japanese and no line of a
// library's English ("Operation timed out after ...", "SSL certificate problem", "Received HTTP/0.9
// ..."): no run of three or more ASCII letters is left once the words the message may name (a
// path, a protocol, a setting's key) are taken out.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

// The words a message may hold besides its Japanese: the names of protocols the writer sees in
// the settings.
inline const std::vector<std::string>& FailureTextWordsAlways() {
    static const std::vector<std::string> Words = {"HTTP", "SMTP", "STARTTLS", "https", "PDF"};
    return Words;
}

// Text holds Reason and, with the words of Allowed (and FailureTextWordsAlways) taken out, no
// run of three or more ASCII letters.
inline ::testing::AssertionResult SaysWhyInJapanese(const std::string& Text, const std::string& Reason,
                                                    std::vector<std::string> Allowed = {}) {
    if (Reason.empty() || Text.find(Reason) == std::string::npos)
        return ::testing::AssertionFailure() << "no reason 「" << Reason << "」 in: " << Text;
    for (const std::string& W : FailureTextWordsAlways()) Allowed.push_back(W);
    // Longer words first, so that a path is taken out before a word inside it.
    std::sort(Allowed.begin(), Allowed.end(), [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
    std::string Rest = Text;
    for (const std::string& W : Allowed) {
        if (W.empty()) continue;
        for (size_t At = Rest.find(W); At != std::string::npos; At = Rest.find(W, At)) Rest.replace(At, W.size(), " ");
    }
    size_t Run = 0;
    for (size_t I = 0; I < Rest.size(); ++I) {
        const char C = Rest[I];
        Run = ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) ? Run + 1 : 0;
        if (Run >= 3) {
            const size_t From = Rest.find_last_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", I);
            return ::testing::AssertionFailure()
                   << "English text \"" << Rest.substr(From == std::string::npos ? 0 : From + 1, 40) << "\" in: " << Text;
        }
    }
    return ::testing::AssertionSuccess();
}
