#include <gtest/gtest.h>

#include <cstring>

#include "TestFiles.h"
#include "platform/Vcl_RegFile.h"
#include "platform/Vcl_String.h"

namespace {

const String Key = u"HKEY_CURRENT_USER\\Software\\VlProject\\Vellumo2\\Style01";

String Data(const char* Name) { return Utf8ToString(std::string(VELLUMO_TEST_DATA) + "/vellumo2/" + Name); }

// The one value "v" of a key read from a file made of the header, the key and Line.
RRegValue ValueOf(const String& Line) {
    TRegFile File;
    EXPECT_TRUE(File.LoadFromText(u"Windows Registry Editor Version 5.00\r\n\r\n[" + Key + u"]\r\n" + Line + u"\r\n"));
    const RRegKey* K = File.FindKey(Key);
    const RRegValue* V = K ? K->FindValue(u"v") : nullptr;
    return V ? *V : RRegValue{u"(missing)", -100, {}, 0, {}};
}

}  // namespace

// Both forms the desktop writes: UTF-16 LE with its mark, and the older ANSI form in code page
// 932. Keys and value names are found whatever their case; a hex value continued on the next
// line is one value.
TEST(VclRegFile, ReadsBothEncodingsAndFindsNamesWithoutCase) {
    TRegFile File;
    ASSERT_TRUE(File.LoadFromFile(Data("styles-v5.reg")));
    const RRegKey* K = File.FindKey(u"hkey_current_user/software/vlproject/VELLUMO2/style01");
    ASSERT_NE(K, nullptr);
    ASSERT_NE(K->FindValue(u"NAME"), nullptr);
    EXPECT_EQ(K->FindValue(u"NAME")->Type, rvtString);
    EXPECT_EQ(K->FindValue(u"NAME")->Text, u"縦書き \"小説\"");
    EXPECT_EQ(K->FindValue(u"defaultindex")->Type, rvtDWord);
    EXPECT_EQ(K->FindValue(u"defaultindex")->DWord, 0xFFFFFFFFu);
    const RRegValue* Distance = K->FindValue(u"HeaderDistanceX");
    ASSERT_NE(Distance, nullptr);
    ASSERT_EQ(Distance->Type, rvtBinary);
    ASSERT_EQ(Distance->Bytes.size(), 8u);
    double D = 0;
    std::memcpy(&D, Distance->Bytes.data(), 8);
    EXPECT_EQ(D, 7.5);
    EXPECT_NE(File.FindKey(u"HKEY_CURRENT_USER\\Software\\VlProject\\Vellumo2\\Style04"), nullptr);
    EXPECT_EQ(File.FindKey(u"HKEY_CURRENT_USER\\Software\\VlProject\\Vellumo2\\Style03"), nullptr);

    ASSERT_TRUE(File.LoadFromFile(Data("styles-gap-ansi.reg")));
    K = File.FindKey(u"HKEY_CURRENT_USER\\Software\\VlProject\\Vellumo2\\Style00");
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(K->FindValue(u"Name")->Text, u"原稿用紙");
    EXPECT_EQ(K->FindValue(u"Normal")->Text, u"1,\"ＭＳ 明朝\",10");

    // Saved again by a text editor: UTF-8 with or without its mark keeps the names whole.
    const std::string Utf8 = "Windows Registry Editor Version 5.00\r\n\r\n[" + StringToUtf8(Key) +
                             "]\r\n\"Name\"=\"縦書き・原稿用紙\"\r\n";
    for (const std::string& Text : {Utf8, "\xEF\xBB\xBF" + Utf8}) {
        ASSERT_TRUE(File.LoadFromBytes(TBytes(Text.begin(), Text.end())));
        ASSERT_NE(File.FindKey(Key), nullptr);
        EXPECT_EQ(File.FindKey(Key)->FindValue(u"Name")->Text, u"縦書き・原稿用紙");
    }
}

TEST(VclRegFile, ValueForms) {
    struct Case {
        const char16_t* Line;
        int32_t Type;
        const char16_t* Text;
        uint32_t DWord;
        TBytes Bytes;
    };
    const Case Cases[] = {
        {u"\"v\"=\"a\\\\b\\\"c\"", rvtString, u"a\\b\"c", 0, {}},
        {u"\"V\" = \"C:\\\\dir\"", rvtString, u"C:\\dir", 0, {}},
        {u"\"v\"=dword:0000000a", rvtDWord, u"", 10, {}},
        {u"\"v\"=DWORD:FFFFFFFF", rvtDWord, u"", 0xFFFFFFFFu, {}},
        {u"\"v\"=hex:01,ff,", rvtBinary, u"", 0, {1, 255}},
        {u"\"v\"=hex:", rvtBinary, u"", 0, {}},
        {u"\"v\"=hex(b):01,00,00,00,00,00,00,00", rvtQWord, u"", 0, {1, 0, 0, 0, 0, 0, 0, 0}},
        {u"\"v\"=hex(2):41,00,00,00", rvtExpandString, u"", 0, {0x41, 0, 0, 0}},
        // A text in its hex form is still a text ("縦書" and the closing null).
        {u"\"v\"=hex(1):26,7e,f8,66,00,00", rvtString, u"縦書", 0, {0x26, 0x7e, 0xf8, 0x66, 0, 0}},
        // Lines that are no form of a value: found, but of no type a reader accepts.
        {u"\"v\"=dword:123456789", rvtInvalid, u"", 0, {}},
        {u"\"v\"=dword:", rvtInvalid, u"", 0, {}},
        {u"\"v\"=hex:1g", rvtInvalid, u"", 0, {}},
        {u"\"v\"=\"unterminated", rvtInvalid, u"", 0, {}},
        {u"\"v\"=something", rvtInvalid, u"", 0, {}},
        {u"\"v\"", rvtInvalid, u"", 0, {}},
        // A removed value is gone; a later line of the same name replaces the earlier one.
        {u"\"v\"=\"x\"\r\n\"v\"=-", -100, u"", 0, {}},
        {u"\"v\"=\"x\"\r\n\"V\"=dword:00000001", rvtDWord, u"", 1, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Line));
        const RRegValue V = ValueOf(C.Line);
        EXPECT_EQ(V.Type, C.Type);
        if (C.Type == rvtString) { EXPECT_EQ(V.Text, String(C.Text)); }
        if (C.Type == rvtDWord) { EXPECT_EQ(V.DWord, C.DWord); }
        if (C.Type >= rvtExpandString && C.Type != rvtDWord) { EXPECT_EQ(V.Bytes, C.Bytes); }
    }
    TRegFile File;
    ASSERT_TRUE(File.LoadFromText(u"REGEDIT4\n[" + Key + u"]\n@=\"default\"\n"));
    ASSERT_NE(File.FindKey(Key)->FindValue(u""), nullptr);
    EXPECT_EQ(File.FindKey(Key)->FindValue(u"")->Text, u"default");
}

// "[-path]" removes the key and the keys under it, not a key whose name only starts alike; a key
// named again later (in any letter case) starts empty, and a key written twice keeps both parts.
TEST(VclRegFile, RemovedKeysAndFilesThatAreNoExport) {
    TRegFile File;
    ASSERT_TRUE(File.LoadFromText(u"REGEDIT4\n[A\\B]\n\"v\"=\"1\"\n[A\\B\\C]\n\"v\"=\"2\"\n[A\\BC]\n\"v\"=\"3\"\n"
                                  u"[-A\\B]\n[A\\D]\n\"v\"=\"4\"\n[a\\b]\n\"w\"=\"5\"\n[A\\BC]\n\"x\"=\"6\"\n"));
    EXPECT_EQ(File.FindKey(u"A\\B\\C"), nullptr);
    EXPECT_EQ(File.Keys().size(), 3u);
    auto Text = [&](const char16_t* Key, const char16_t* Name) {
        const RRegKey* K = File.FindKey(Key);
        const RRegValue* V = K ? K->FindValue(Name) : nullptr;
        return V ? V->Text : String(u"(none)");
    };
    EXPECT_EQ(Text(u"A\\B", u"v"), u"(none)");
    EXPECT_EQ(Text(u"A\\B", u"w"), u"5");
    EXPECT_EQ(Text(u"A\\BC", u"v"), u"3");
    EXPECT_EQ(Text(u"A\\BC", u"x"), u"6");
    EXPECT_EQ(Text(u"a/d", u"v"), u"4");

    String Message;
    EXPECT_FALSE(File.LoadFromText(u"[Settings]\nKey=1\n", &Message));
    EXPECT_FALSE(Message.empty());
    EXPECT_TRUE(File.Keys().empty());
    Message.clear();
    EXPECT_FALSE(File.LoadFromFile(Data("no-such-file.reg"), &Message));
    EXPECT_EQ(Message, u"ファイルが見つかりません。");
}
