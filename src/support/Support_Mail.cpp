/*
 * Reads the body file, brings text to mail line ends and composes a complete MIME message as a
 * string; nothing here sends it. ReadSupportBody also records which file it read, and
 * DeleteSupportBody needs that record to remove the same file later. ComposeSupportMail passes the
 * sender's name and the subject through EncodeHeaderText, and both header words and body through
 * one base64 encoder.
 */
#include "support/Support_Mail.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_String.h"
#include "support/Support_File.h"

namespace {

std::string Base64(const std::string& bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        // A group of n bytes fills n + 1 digits and the rest is padding: the single byte "M"
        // (0x4D) gives v = 0x4D0000, digits 19 and 16, so "TQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? Digits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// UTF-8 bytes of a text, cut into pieces that end between characters: at most FirstBytes bytes
// in the first, MaxBytes in each further one.
std::vector<std::string> Utf8Pieces(const std::string& utf8, size_t firstBytes, size_t maxBytes) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < utf8.size()) {
        // An end that falls inside a character moves back to its first byte: with room for 3 bytes
        // and two-byte characters, the piece ends at 2.
        size_t end = std::min(utf8.size(), start + (pieces.empty() ? firstBytes : maxBytes));
        while (end < utf8.size() && end > start && (static_cast<uint8_t>(utf8[end]) & 0xC0) == 0x80) --end;
        if (end == start)  // a character longer than the room: whole, never cut
            for (++end; end < utf8.size() && (static_cast<uint8_t>(utf8[end]) & 0xC0) == 0x80;) ++end;
        pieces.push_back(utf8.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// A header line that holds encoded words stays within 76 characters (the frame of a word is 12
// of them, and every 3 bytes take 4); a plain one within 78.
constexpr size_t EncodedLineLength = 76;
constexpr size_t HeaderLineLength = 78;

// Whole groups of three only, so padding appears just where a piece ends early. A room of 67 gives
// 55 / 4 = 13 groups, 39 bytes; the floor of 3 also keeps the unsigned subtraction from wrapping.
size_t EncodedWordBytes(size_t lineRoom) { return lineRoom > 16 ? (lineRoom - 12) / 4 * 3 : 3; }

}  // namespace

TSupportBodyRead ReadSupportBody(const String& fileName, RSupportBody& body) {
    body = RSupportBody();
    std::string bytes;
    struct stat st {};
    switch (ReadSupportFile(fileName, SupportBodyMaxBytes, bytes, st)) {
    case sfOk: break;
    case sfMissing: return sbMissing;
    case sfTooBig: return sbTooBig;
    default: return sbUnreadable;
    }
    body.Text = DecodeTextByMark(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).Text;
    body.Device = st.st_dev;
    body.Inode = st.st_ino;
    body.Size = st.st_size;
    body.Modified = st.st_mtim;
    return sbOk;
}

bool DeleteSupportBody(const String& fileName, const RSupportBody& body) {
    const std::string name = StringToUtf8(fileName);
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link found there has its own inode and is left
    // alone, even if the body was read through it.
    if (::lstat(name.c_str(), &st) != 0) return false;
    if (st.st_dev != body.Device || st.st_ino != body.Inode || st.st_size != body.Size ||
        st.st_mtim.tv_sec != body.Modified.tv_sec || st.st_mtim.tv_nsec != body.Modified.tv_nsec)
        return false;
    return ::unlink(name.c_str()) == 0;
}

// CRLF, a lone CR and a lone LF each end a line, and the last line gets an end even if it had
// none: "a\n\nb" becomes "a\r\n\r\nb\r\n". Empty text stays empty.
String SupportMailBodyText(const String& fileText) {
    String out;
    out.reserve(fileText.size() + 64);
    size_t start = 0;
    const size_t n = fileText.size();
    while (start < n) {
        size_t end = start;
        while (end < n && fileText[end] != u'\r' && fileText[end] != u'\n') ++end;
        out.append(fileText, start, end - start);
        out += u"\r\n";
        if (end < n && fileText[end] == u'\r' && end + 1 < n && fileText[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return out;
}

std::string EncodeHeaderText(const String& text, size_t headerNameLength) {
    String clean = text;
    // Control characters become spaces, so a line break in the text cannot begin another header.
    for (Char& c : clean)
        if (c < 0x20 || c == 0x7F) c = u' ';
    const std::string utf8 = StringToUtf8(clean);
    // The 2 counts the colon and space after the header's name. Text containing "=?" is encoded
    // even when it is ASCII, since a mail reader could take it for an encoded word.
    bool plain = headerNameLength + 2 + utf8.size() <= HeaderLineLength && utf8.find("=?") == std::string::npos;
    for (const char c : utf8) plain = plain && static_cast<uint8_t>(c) < 0x80;
    if (plain) return utf8;
    std::string out;
    const size_t first = EncodedWordBytes(EncodedLineLength - std::min(EncodedLineLength, headerNameLength + 2));
    for (const std::string& piece : Utf8Pieces(utf8, first, EncodedWordBytes(EncodedLineLength - 1))) {
        // Each further word goes on a folded line; readers drop the white space between adjacent
        // encoded words, so the pieces join without a gap.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + Base64(piece) + "?=";
    }
    return out;
}

std::string ComposeSupportMail(const RSupportMail& mail, std::time_t now, const std::string& uniqueId) {
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char date[64];
    // The day and month names come from the tables above because strftime would follow the locale,
    // while mail dates need the English ones.
    std::snprintf(date, sizeof date, "%s, %02d %s %04d %02d:%02d:%02d +0000", Days[utc.tm_wday], utc.tm_mday,
                  Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    const size_t at = mail.SenderAddress.rfind('@');
    const std::string domain = at == std::string::npos ? "localhost" : mail.SenderAddress.substr(at + 1);
    std::string to;
    for (const std::string& r : mail.Recipients) to += (to.empty() ? "" : ", ") + r;
    const String subject = mail.Subject.empty() ? String(SupportDefaultSubject) : mail.Subject;

    std::string m;
    m += "Date: " + std::string(date) + "\r\n";
    m += "From: " + EncodeHeaderText(mail.SenderName, 4) + " <" + mail.SenderAddress + ">\r\n";
    m += "To: " + to + "\r\n";
    m += "Subject: " + EncodeHeaderText(subject, 7) + "\r\n";
    m += "Message-ID: <" + uniqueId + "@" + domain + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    const std::string body = Base64(StringToUtf8(mail.Body));
    // Base64 output is cut at 76 characters, the MIME limit for a line, so the length of the
    // text's own lines does not matter.
    for (size_t i = 0; i < body.size(); i += 76) m += body.substr(i, 76) + "\r\n";
    return m;
}
