#pragma once
// The support mail as the mail tool sends it: one plain-text part, UTF-8, base64, the headers'
// non-ASCII texts as encoded words, and the body file it is made from.

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/Vcl_Types.h"

// The subject when the command line gives none.
inline constexpr const Char* SupportDefaultSubject = u"Vellumo3タイトルなし";
// The sender's name in the From header.
inline constexpr const Char* SupportSenderName = u"Vellumo3";
// A larger body file is no report the editor writes; it is refused rather than read.
inline constexpr int64_t SupportBodyMaxBytes = 16ll << 20;

// The body file as read, and what identifies it, so that only the file that was sent is deleted.
struct RSupportBody {
    String Text;        // the file's text, decoded (see ReadSupportBody)
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t Size = 0;
    timespec Modified{};
};

enum TSupportBodyRead : int32_t { sbOk, sbMissing, sbUnreadable, sbTooBig };

// Reads the body file at once: a regular file only, within SupportBodyMaxBytes, its text by its
// byte-order mark, else UTF-8 when the bytes are valid UTF-8, else code page 932.
TSupportBodyRead ReadSupportBody(const String& fileName, RSupportBody& body);
// Deletes the body file when it is still the file that was read (same file, size and time);
// false when it was left (changed or replaced meanwhile) or could not be deleted.
bool DeleteSupportBody(const String& fileName, const RSupportBody& body);

// The body of the mail: the text's lines (ended by CR LF, LF or CR), each followed by CR LF.
String SupportMailBodyText(const String& fileText);

struct RSupportMail {
    String SenderName = SupportSenderName;
    std::string SenderAddress;
    std::vector<std::string> Recipients;
    String Subject;  // empty: SupportDefaultSubject
    String Body;     // as SupportMailBodyText gives it
};

// A header's text: plain when it is printable ASCII that fits the line, otherwise RFC 2047
// encoded words (kind "B", charset UTF-8) of whole characters, folded onto further lines.
// Line breaks and other control characters become blanks, so no text can start a header.
std::string EncodeHeaderText(const String& text, size_t headerNameLength);

// The whole message in SMTP's form (CR LF lines), with its date and message id.
std::string ComposeSupportMail(const RSupportMail& mail, std::time_t now, const std::string& uniqueId);
