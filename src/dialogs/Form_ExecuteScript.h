#pragma once
// Scripted answers for the dialog facade, so that tests can drive code that asks the user.
//
// While a TDialogScript lives, every routine of Form_Execute.h (the progress window aside)
// shows nothing: it records the call, takes the next answer of the script and returns it. An
// answer is a modal result and the out values as texts, in the order of the routine's var
// arguments. The values are written back only when the answer says OK (mrOk or mrYes); a
// cancelled answer never writes back, as a cancelled dialog does not. Fewer values than var
// arguments leave the rest as they were.
//
// Texts of the values:
//   String            the text itself
//   Integer, Single   decimal ("7", "7.9")
//   Boolean           "1" or "0" ("true"/"false" read too)
//   colour            six or eight hex digits, "-1" for none ("FF0000", "80FF0000")
//   colour grid       the 20 colours as one comma text, as stored in the settings
//   list of texts     the lines, separated by CR LF or LF
//   record            "Field=Value" lines naming only the fields to change, e.g.
//                     "FromPageNo=2\nToPageNo=3"; enumerations as their ordinal, sets as the
//                     mask of their members, colours as above
//   line property     the stored text "k,l,w,r,p,c,o,e,s" as in the settings file
//   style changes     "old>new" (rename) or "old+new" (copy) lines
// A value that cannot be read throws std::invalid_argument, and a call with no answer left
// throws std::logic_error: both are faults of the test.
//
// Main thread only; one script at a time.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Unit_TypeRecord.h"
#include "dialogs/Form_DialogTypes.h"
#include "platform/Vcl_Types.h"

class TStringList;
struct RLineProperty;
struct RDialogDiffOption;
struct RSaveOptionDialogOption;
struct RDialogPrintOption;
struct RDialogExportPdfOption;
struct RDialogExportOoxmlOption;
struct RDialogExportImageOption;
struct RCharTypeUnityOption;
struct RReplaceDialogOption;
struct RUserInfo;
struct RKeyData;

struct RDialogScriptAnswer {
    TModalResult ModalResult = mrOk;
    AString Values;
    // Runs while the dialog counts as shown (DialogExecuting is raised), before the answer is
    // taken: lets a test look at the state during a dialog or open a nested one.
    std::function<void()> During;

    bool IsOk() const { return ModalResult == mrOk || ModalResult == mrYes; }
};

// The usual answers.
RDialogScriptAnswer DialogAnswerOk(AString Values = {});
RDialogScriptAnswer DialogAnswerCancel();
RDialogScriptAnswer DialogAnswer(TModalResult ModalResult, AString Values = {});

// One call the facade received.
struct RDialogScriptCall {
    std::string Routine;  // "ExecuteDialogYesNo"
    String Title;         // the dialog's title where the routine has one
    String Mes;           // its message, or the file name of a file dialog
};

class TDialogScript {
public:
    TDialogScript();
    explicit TDialogScript(std::vector<RDialogScriptAnswer> Answers);
    ~TDialogScript();
    TDialogScript(const TDialogScript&) = delete;
    TDialogScript& operator=(const TDialogScript&) = delete;

    void Push(RDialogScriptAnswer Answer);
    const std::vector<RDialogScriptCall>& Calls() const { return FCalls; }
    // Answers not yet taken.
    size_t Pending() const { return FAnswers.size() - FNext; }

    // For the facade: the script that is set, or null.
    static TDialogScript* Active();
    // Records the call and hands out the next answer.
    RDialogScriptAnswer Take(const char* Routine, const String& Title, const String& Mes);

private:
    std::vector<RDialogScriptAnswer> FAnswers;
    size_t FNext = 0;
    std::vector<RDialogScriptCall> FCalls;
};

// For the facade: one value text read into a var argument (the forms listed at the top).
void ScriptValueTo(const String& Text, String& Value);
void ScriptValueTo(const String& Text, int32_t& Value);
void ScriptValueTo(const String& Text, float& Value);
void ScriptValueTo(const String& Text, bool& Value);
void ScriptValueTo(const String& Text, TAlphaColor& Value);
void ScriptValueTo(const String& Text, AGridColor& Value);
void ScriptValueTo(const String& Text, TStringList& Value);
void ScriptValueTo(const String& Text, RLineProperty& Value);
void ScriptValueTo(const String& Text, RDialogDiffOption& Value);
void ScriptValueTo(const String& Text, RSaveOptionDialogOption& Value);
void ScriptValueTo(const String& Text, RDialogPrintOption& Value);
void ScriptValueTo(const String& Text, RDialogExportPdfOption& Value);
void ScriptValueTo(const String& Text, RDialogExportOoxmlOption& Value);
void ScriptValueTo(const String& Text, RDialogExportImageOption& Value);
void ScriptValueTo(const String& Text, RCharTypeUnityOption& Value);
void ScriptValueTo(const String& Text, RReplaceDialogOption& Value);
void ScriptValueTo(const String& Text, RUserInfo& Value);
// The style edit dialog's renames and copies: one line each, "old>new" a rename, "old+new" a copy.
void ScriptValueTo(const String& Text, AStyleEditChange& Value);
// Key data: one line per entry, "shortcut=command name" with the shortcut as a number.
void ScriptValueTo(const String& Text, std::vector<RKeyData>& Value);

// For the facade: writes the answer's values into the var arguments, in order, when the answer
// says OK. More values than var arguments are a fault of the test.
template <typename... T>
void ScriptWriteBack(const RDialogScriptAnswer& Answer, T&... Values) {
    if (Answer.Values.size() > sizeof...(T)) throw std::invalid_argument("more scripted values than var arguments");
    if (!Answer.IsOk()) return;
    size_t Index = 0;
    ((Index < Answer.Values.size() ? ScriptValueTo(Answer.Values[Index], Values) : void(), ++Index), ...);
}
