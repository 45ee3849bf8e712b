/*
 * Turns the value texts of a scripted dialog answer into typed values and keeps the queue those
 * answers come from. A live TDialogScript registers itself in one shared pointer, through which
 * Active hands it out; Take then logs the call and gives the next answer. The values of that
 * answer reach their variables through ScriptWriteBack of the header, which picks a ScriptValueTo
 * overload by the variable's type. Records go through ApplyFields, which splits the text into
 * lines and lets Field choose the overload again for the one member named. Unreadable text ends in
 * an exception instead of a default value.
 */
#include "dialogs/Form_ExecuteScript.h"

#include <charconv>
#include <stdexcept>
#include <type_traits>

#include "base/Unit_Color.h"
#include "base/Unit_IniText.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// Set by the constructor and cleared by the destructor of TDialogScript; the object belongs to
// whoever created it, not to this pointer.
TDialogScript* ActiveScript = nullptr;

// The readers of the header and those of enumerations, sets and integer lists below, together.
using ::ScriptValueTo;

// What completes the sentence "is not ...", so callers pass a noun phrase. As it never returns,
// callers use the parsed value straight after the check.
[[noreturn]] void Unreadable(const String& Text, const char* What) {
    throw std::invalid_argument("scripted value \"" + StringToUtf8(Text) + "\" is not " + What);
}

// The whole trimmed text must be consumed: "7.9" stops at the point and is refused, as are empty
// text, a leading "+" and a number beyond 64 bits. A leading "-" is accepted.
int64_t ReadInteger(const String& Text) {
    const std::string Utf8 = StringToUtf8(Trim(Text));
    int64_t Value = 0;
    const auto [End, Error] = std::from_chars(Utf8.data(), Utf8.data() + Utf8.size(), Value);
    if (Error != std::errc() || End != Utf8.data() + Utf8.size() || Utf8.empty()) Unreadable(Text, "a whole number");
    return Value;
}

// Returns the lines by value because the list that splits them ends with this call.
AString Lines(const String& Text) {
    TStringList List;
    List.SetText(Text);
    return List.Items();
}

// Takes the ordinal as it stands, without a range check, so the text has to give the ordinal of an
// existing member.
template <typename E>
    requires std::is_enum_v<E>
void ScriptValueTo(const String& Text, E& Value) {
    Value = static_cast<E>(ReadInteger(Text));
}

// The number is the whole mask: "5" has bits 0 and 2 set. It replaces the former set instead of
// adding to it.
template <typename E, size_t Count>
void ScriptValueTo(const String& Text, TSet<E, Count>& Value) {
    Value = TSet<E, Count>::FromMask(static_cast<uint64_t>(ReadInteger(Text)));
}

// Reads a comma text of whole numbers and replaces the former list. An unreadable item throws
// after the items before it were already stored.
void ScriptValueTo(const String& Text, AInteger& Value) {
    TStringList List;
    List.SetCommaText(Text);
    Value.clear();
    for (const String& Item : List.Items()) Value.push_back(static_cast<int32_t>(ReadInteger(Item)));
}

// One "Field=Value" line for a record: sets the field when the name is this one.
template <typename T>
bool Field(const String& Name, const String& Text, const char16_t* FieldName, T& Target) {
    // False lets the caller's || chain go on to the next field; the first match ends the chain.
    if (Name != FieldName) return false;
    // The overload follows from the type of the member, so a record's field may be a text, number,
    // enumeration or set without the chain saying which.
    ScriptValueTo(Text, Target);
    return true;
}

// Applies every "Field=Value" line of Text to a record through Apply (false: unknown field).
template <typename R, typename F>
void ApplyFields(const String& Text, R& Record, F Apply) {
    // Fields not named keep their values, and a name given twice ends with the later value. Lines
    // before a faulty one stay applied when it throws.
    for (const String& Line : Lines(Text)) {
        // Pos counts from 1 and gives 0 when nothing is found. In "FromPageNo=2" the sign is at
        // 11, so the name is characters 1 to 10 and the value starts at 12. Only the first sign
        // splits, so a value may itself contain "=".
        const int32_t Equal = Pos(u"=", Line);
        if (Equal == 0) Unreadable(Line, "a Field=Value line");
        const String Name = Trim(Copy(Line, 1, Equal - 1));
        // Left untrimmed, unlike the name, so that spaces in a text value survive. The count
        // exceeds what is left of the line, and Copy stops at its end.
        const String Value = Copy(Line, Equal + 1, static_cast<int32_t>(Line.size()));
        // A misspelt field name stops the test here instead of silently changing nothing.
        if (!Apply(Record, Name, Value)) Unreadable(Name, "a field of the record");
    }
}

}  // namespace

void ScriptValueTo(const String& Text, String& Value) { Value = Text; }

void ScriptValueTo(const String& Text, int32_t& Value) { Value = static_cast<int32_t>(ReadInteger(Text)); }

// The decimal sign is a point whatever the system's locale, since from_chars ignores it. Value is
// written only after the whole text was read.
void ScriptValueTo(const String& Text, float& Value) {
    const std::string Utf8 = StringToUtf8(Trim(Text));
    float Read = 0;
    const auto [End, Error] = std::from_chars(Utf8.data(), Utf8.data() + Utf8.size(), Read);
    if (Error != std::errc() || End != Utf8.data() + Utf8.size() || Utf8.empty()) Unreadable(Text, "a number");
    Value = Read;
}

// The text is not trimmed here, unlike for numbers: " 1" is refused. The words are compared
// without regard to case.
void ScriptValueTo(const String& Text, bool& Value) {
    if (Text == u"1" || SameText(Text, u"true")) Value = true;
    else if (Text == u"0" || SameText(Text, u"false")) Value = false;
    else Unreadable(Text, "a Boolean");
}

void ScriptValueTo(const String& Text, TAlphaColor& Value) {
    const String Digits = Trim(Text);
    // Checked before the hex reading, which accepts no sign; no colour is stored as 0.
    if (Digits == u"-1") {
        Value = 0;
        return;
    }
    const std::string Utf8 = StringToUtf8(Digits);
    uint32_t Read = 0;
    const auto [End, Error] = std::from_chars(Utf8.data(), Utf8.data() + Utf8.size(), Read, 16);
    // The length decides whether an alpha part is present, so other lengths are refused even when
    // every digit is valid. A "0x" prefix fails too, as reading stops at the "x".
    if (Error != std::errc() || End != Utf8.data() + Utf8.size() || (Utf8.size() != 6 && Utf8.size() != 8))
        Unreadable(Text, "a colour");
    // Six digits get full opacity: "FF0000" becomes 0xFFFF0000, while "80FF0000" is kept as it is.
    Value = Utf8.size() == 6 ? (0xFF000000u | Read) : Read;
}

void ScriptValueTo(const String& Text, AGridColor& Value) { Value = CommaTextToGridColor(Text); }

void ScriptValueTo(const String& Text, TStringList& Value) { Value.SetText(Text); }

void ScriptValueTo(const String& Text, RLineProperty& Value) { Value = IniTextToLineProperty(Text); }

// A new member of the record needs its own Field term here before a script can name it; until then
// ApplyFields refuses the line. The same holds for the record readers below.
void ScriptValueTo(const String& Text, RDialogDiffOption& Value) {
    ApplyFields(Text, Value, [](RDialogDiffOption& R, const String& N, const String& V) {
        return Field(N, V, u"OldFileName", R.OldFileName) || Field(N, V, u"NewFileName", R.NewFileName) ||
               Field(N, V, u"ExportFileName", R.ExportFileName) ||
               Field(N, V, u"IsSameAddModify", R.IsSameAddModify) ||
               Field(N, V, u"IsDeleteVisible", R.IsDeleteVisible) ||
               Field(N, V, u"OldFileNameHistoryCommaText", R.OldFileNameHistoryCommaText);
    });
}

void ScriptValueTo(const String& Text, RSaveOptionDialogOption& Value) {
    ApplyFields(Text, Value, [](RSaveOptionDialogOption& R, const String& N, const String& V) {
        return Field(N, V, u"AutoSaveKind", R.AutoSaveKind) ||
               Field(N, V, u"AutoSaveTimerInterval", R.AutoSaveTimerInterval) ||
               Field(N, V, u"AutoSaveChecks", R.AutoSaveChecks) ||
               Field(N, V, u"DefaultDocumentPath", R.DefaultDocumentPath) ||
               Field(N, V, u"FileOptionPath", R.FileOptionPath) || Field(N, V, u"BackupEnable", R.BackupEnable) ||
               Field(N, V, u"BackupPath", R.BackupPath) || Field(N, V, u"TrashPath", R.TrashPath) ||
               Field(N, V, u"ImagePath", R.ImagePath);
    });
}

// Each number is stored on its own; page numbers are not compared with each other or with
// MaxPageNo.
void ScriptValueTo(const String& Text, RDialogPrintOption& Value) {
    ApplyFields(Text, Value, [](RDialogPrintOption& R, const String& N, const String& V) {
        return Field(N, V, u"PrinterName", R.PrinterName) || Field(N, V, u"TextFileName", R.TextFileName) ||
               Field(N, V, u"PdfFileName", R.PdfFileName) || Field(N, V, u"FromPageNo", R.FromPageNo) ||
               Field(N, V, u"ToPageNo", R.ToPageNo) || Field(N, V, u"MaxPageNo", R.MaxPageNo) ||
               Field(N, V, u"Copies", R.Copies) || Field(N, V, u"OpenPDF", R.OpenPDF);
    });
}

void ScriptValueTo(const String& Text, RDialogExportPdfOption& Value) {
    ApplyFields(Text, Value, [](RDialogExportPdfOption& R, const String& N, const String& V) {
        return Field(N, V, u"OpenFile", R.OpenFile) || Field(N, V, u"Status", R.Status) ||
               Field(N, V, u"IntroKinds", R.IntroKinds) || Field(N, V, u"DateOnCover", R.DateOnCover);
    });
}

void ScriptValueTo(const String& Text, RDialogExportOoxmlOption& Value) {
    ApplyFields(Text, Value, [](RDialogExportOoxmlOption& R, const String& N, const String& V) {
        return Field(N, V, u"OpenFile", R.OpenFile) || Field(N, V, u"OoxmlFormatName", R.OoxmlFormatName) ||
               Field(N, V, u"FontName", R.FontName) || Field(N, V, u"Status", R.Status) ||
               Field(N, V, u"IntroKinds", R.IntroKinds) || Field(N, V, u"DateOnCover", R.DateOnCover) ||
               Field(N, V, u"SceneNumberKind", R.SceneNumberKind) ||
               Field(N, V, u"IndentHashira", R.IndentHashira) || Field(N, V, u"IndentTogaki", R.IndentTogaki) ||
               Field(N, V, u"IndentSerifu", R.IndentSerifu) ||
               Field(N, V, u"HashiraNextNoEmptyParagraph", R.HashiraNextNoEmptyParagraph) ||
               Field(N, V, u"SerifuNameRestore", R.SerifuNameRestore);
    });
}

void ScriptValueTo(const String& Text, RDialogExportImageOption& Value) {
    ApplyFields(Text, Value, [](RDialogExportImageOption& R, const String& N, const String& V) {
        return Field(N, V, u"ImageFileKind", R.ImageFileKind) || Field(N, V, u"Path", R.Path) ||
               Field(N, V, u"FileName", R.FileName) || Field(N, V, u"OpenFile", R.OpenFile) ||
               Field(N, V, u"ImageSize", R.ImageSize) || Field(N, V, u"TransparentBack", R.TransparentBack);
    });
}

// SymbolChars may hold an equals sign: "SymbolChars==" splits at position 12 and leaves "=" as the
// value.
void ScriptValueTo(const String& Text, RCharTypeUnityOption& Value) {
    ApplyFields(Text, Value, [](RCharTypeUnityOption& R, const String& N, const String& V) {
        return Field(N, V, u"Number", R.Number) || Field(N, V, u"Alphabet", R.Alphabet) ||
               Field(N, V, u"Katakana", R.Katakana) || Field(N, V, u"Symbol", R.Symbol) ||
               Field(N, V, u"Decimal", R.Decimal) || Field(N, V, u"SymbolChars", R.SymbolChars);
    });
}

// "FindText= a" keeps the leading space, and "FindText=" sets an empty text. A line break cannot
// be given, because the record text is split into lines first.
void ScriptValueTo(const String& Text, RReplaceDialogOption& Value) {
    ApplyFields(Text, Value, [](RReplaceDialogOption& R, const String& N, const String& V) {
        return Field(N, V, u"FindText", R.FindText) || Field(N, V, u"ReplaceText", R.ReplaceText) ||
               Field(N, V, u"FindOptions", R.FindOptions);
    });
}

void ScriptValueTo(const String& Text, RUserInfo& Value) {
    ApplyFields(Text, Value, [](RUserInfo& R, const String& N, const String& V) {
        return Field(N, V, u"UserMailaddressText", R.UserMailaddressText) ||
               Field(N, V, u"ChatGptApiKeyText", R.ChatGptApiKeyText) ||
               Field(N, V, u"GeminiApiKeyText", R.GeminiApiKeyText) ||
               Field(N, V, u"SupportIdText", R.SupportIdText) ||
               Field(N, V, u"InformationStop", R.InformationStop) || Field(N, V, u"VersionText", R.VersionText) ||
               Field(N, V, u"DeleteRegistry", R.DeleteRegistry);
    });
}

// Builds the list anew in line order, keeping repeated shortcuts as separate entries. The shortcut
// is a decimal number; the command name after the first "=" is not trimmed.
void ScriptValueTo(const String& Text, std::vector<RKeyData>& Value) {
    Value.clear();
    for (const String& Line : Lines(Text)) {
        const int32_t Equal = Pos(u"=", Line);
        if (Equal == 0) Unreadable(Line, "a shortcut=command line");
        RKeyData Data;
        Data.ReflectKeyData(static_cast<TShortCut>(ReadInteger(Copy(Line, 1, Equal - 1))),
                            Copy(Line, Equal + 1, static_cast<int32_t>(Line.size())));
        Value.push_back(Data);
    }
}

// Replaces the list with one change per line, in order. Names are taken untrimmed.
void ScriptValueTo(const String& Text, AStyleEditChange& Value) {
    Value.clear();
    for (const String& Line : Lines(Text)) {
        const int32_t Rename = Pos(u">", Line);
        const int32_t Copied = Pos(u"+", Line);
        // A ">" wins wherever it stands, so a renamed style may have "+" in its names: "A+B>C"
        // splits at 4 into "A+B" and "C". A copy line therefore cannot contain ">".
        const int32_t At = Rename > 0 ? Rename : Copied;
        if (At == 0) Unreadable(Line, "an old>new or old+new line");
        // The last value is true for a copy, that is when no ">" was found.
        Value.push_back({Copy(Line, 1, At - 1), Copy(Line, At + 1, static_cast<int32_t>(Line.size())), Rename == 0});
    }
}

RDialogScriptAnswer DialogAnswerOk(AString Values) { return DialogAnswer(mrOk, std::move(Values)); }

RDialogScriptAnswer DialogAnswerCancel() { return DialogAnswer(mrCancel); }

// During stays empty; a test that needs it sets it on the returned answer before handing that to
// the script.
RDialogScriptAnswer DialogAnswer(TModalResult ModalResult, AString Values) {
    RDialogScriptAnswer Answer;
    Answer.ModalResult = ModalResult;
    Answer.Values = std::move(Values);
    return Answer;
}

TDialogScript::TDialogScript() {
    // Thrown before the pointer changes, so the script already set stays active; the destructor
    // does not run for the refused object.
    if (ActiveScript) throw std::logic_error("a dialog script is already set");
    ActiveScript = this;
}

// Delegates first, so that a second script is refused before any answers are stored.
TDialogScript::TDialogScript(std::vector<RDialogScriptAnswer> Answers) : TDialogScript() {
    FAnswers = std::move(Answers);
}

// Answers left over raise nothing here; a test that cares asks Pending before the script ends.
TDialogScript::~TDialogScript() { ActiveScript = nullptr; }

// Goes behind the answers still waiting, and also works from within During.
void TDialogScript::Push(RDialogScriptAnswer Answer) { FAnswers.push_back(std::move(Answer)); }

TDialogScript* TDialogScript::Active() { return ActiveScript; }

RDialogScriptAnswer TDialogScript::Take(const char* Routine, const String& Title, const String& Mes) {
    // Logged before the check below, so a call that finds no answer still shows in Calls.
    FCalls.push_back({Routine, Title, Mes});
    // The unexpected dialog's title and text say why it came (a failure message, most often).
    if (FNext >= FAnswers.size())
        throw std::logic_error(std::string("no scripted answer left for ") + Routine + ": " + StringToUtf8(Title) +
                               " / " + StringToUtf8(Mes));
    // Copied, and FNext advanced, before During runs. During may open a nested dialog, which takes
    // the following answer, or push more, which can move the vector's elements. With answers A and
    // B, a dialog opened in A's During gets B, and the outer call then returns A.
    RDialogScriptAnswer Answer = FAnswers[FNext++];
    if (Answer.During) Answer.During();
    return Answer;
}
