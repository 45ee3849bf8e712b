/*
 * Exercises the records behind site markup, menu entries, dialog defaults and character counts.
 * Each test fills a record, makes the call it is about and compares the fields afterwards; tables
 * of rows carry the cases that differ only in their data. Fields are often given odd values
 * beforehand, so a check can tell a field that was written from one left alone. The counting calls
 * add to the record they are given, so within one test their order decides the expected numbers.
 */
#include <gtest/gtest.h>

#include "base/Unit_TypeInfo.h"

TEST(UnitTypeInfo, MarkupStatusOfSitesAndNotations) {
    struct Row {
        bool Vl, Aozora, Novel;
        TNovelKind Kind;
        bool Enable, Rubi, AozoraRubi, Boten;
        int32_t Status;
    };
    // In these rows Status is the ordinal of the kind plus 10000 for Vl, 1000 for Aozora or 100
    // for Novel: nlkPixiv is 29, so it gives 129. The last row sets none of the three, so only the
    // ordinal 1 remains and every feature is off.
    const Row rows[] = {
        {false, false, true, nlkPixiv, true, false, false, false, 129},
        {false, true, false, nlkNarou, true, true, true, true, 1000},
        {false, false, true, nlkKakuyomu, true, true, true, true, 101},
        {false, false, true, nlkNarou, true, true, true, false, 100},
        {false, false, true, nlkMonogatary, true, false, false, false, 114},
        {true, false, false, nlkTales, true, true, false, true, 10028},
        {false, false, false, nlkKakuyomu, false, false, false, false, 1},
    };
    for (const Row& r : rows) {
        RMarkupStatus m;
        m.Reflect(r.Vl, r.Aozora, r.Novel, r.Kind);
        EXPECT_EQ(m.Enable, r.Enable) << r.Status;
        EXPECT_EQ(m.RubiEnable(), r.Rubi) << r.Status;
        EXPECT_EQ(m.AozoraRubiEnable(), r.AozoraRubi) << r.Status;
        EXPECT_EQ(m.BotenEnable(), r.Boten) << r.Status;
        EXPECT_EQ(m.StatusValue(), r.Status);
    }
    // 25 of the 30 sites write ruby like the Aozora Bunko, 8 have emphasis dots.
    int rubi = 0, boten = 0;
    // The cast needs the kinds to be numbered from 0 without gaps.
    for (int k = 0; k < TNovelKindCount; ++k) {
        RMarkupStatus m;
        m.Reflect(false, false, true, static_cast<TNovelKind>(k));
        rubi += m.AozoraRubiEnable();
        boten += m.BotenEnable();
    }
    EXPECT_EQ(rubi, 25);
    EXPECT_EQ(boten, 8);
}

TEST(UnitTypeInfo, MenuItemFromConstantEntry) {
    ACommandItem commands(3);
    commands[2].Caption = u"保存";
    commands[2].Icon = u"\uE74E";
    commands[2].UseDialog = true;
    // The two shortcuts are joined with a space, the default one first: this value reads as Ctrl+S
    // and 0x71 as F2.
    commands[2].DefaultShortcut = 0x4000 | 'S';
    commands[2].CustomizeShortcut = 0x71;

    RMenuItem item;
    item.MenuCaption = u"keep";
    item.Check = true;
    RMenuItemConst entry;
    entry.CommandNo = 2;
    entry.SubMenuCommandNo = 7;
    entry.SubMenuExists = true;
    item.ReflectMenuItemConst(entry, commands);
    EXPECT_EQ(item.Caption, u"保存");
    EXPECT_EQ(item.ShortCutText, u"Ctrl+S F2");
    EXPECT_TRUE(item.UseDialog);
    EXPECT_TRUE(item.SubMenuExists);
    EXPECT_FALSE(item.Check);
    EXPECT_EQ(item.SubMenuCommandNo, 7);
    EXPECT_EQ(item.MenuCaption, u"keep");  // not touched

    entry.CommandNo = 99;  // outside the table: an empty entry
    // The same item is used again, so the texts of the first call must be cleared. The table has 3
    // entries, which makes 2 the last usable number.
    item.ReflectMenuItemConst(entry, commands);
    EXPECT_EQ(item.Caption, u"");
    EXPECT_EQ(item.ShortCutText, u"");
}

TEST(UnitTypeInfo, InitValues) {
    RDialogPrintOption print;
    // Set away from the default, so the check shows that Init itself wrote the 1.
    print.Copies = 9;
    print.OpenPDF = false;
    print.Init();
    EXPECT_EQ(print.Copies, 1);
    EXPECT_EQ(print.FromPageNo, 1);
    EXPECT_TRUE(print.OpenPDF);
    RSaveOptionDialogOption save;
    save.Init();
    EXPECT_EQ(save.AutoSaveKind, asCustNewAppli);
    EXPECT_EQ(save.AutoSaveTimerInterval, 5);
    RDocumentInfo info;
    info.Kanji = 4;
    info.EncodeKind = etSJIS;
    info.Init();
    EXPECT_EQ(info.Kanji, 0);
    EXPECT_EQ(info.EncodeKind, etResearch);
    EXPECT_TRUE(info.CreateDate.IsEmpty());
}

TEST(UnitTypeInfo, CountCharKindsAddsToTheCounters) {
    RDocumentInfo info;
    info.Init();
    info.Fallback = 7;
    // The emoji takes two UTF-16 units but counts once. A null mask hides nothing.
    CountCharKinds(u"aあ\U0001F600\u3000", nullptr, info);
    EXPECT_EQ(info.HankakuAlphabet, 1);
    EXPECT_EQ(info.Hiragana, 1);
    EXPECT_EQ(info.Emoji, 1);
    EXPECT_EQ(info.ZenkakuSpace, 1);

    // Added to, never reset; hidden elements are not counted; kanbun marks go to Etc.
    const String text = u"漢字[x]\u3190ｱ";
    // The mask is 1-based and so one longer than the text; entry 0 stands for no character.
    ABoolean hidden(text.size() + 1, false);
    for (int i = 3; i <= 5; ++i) hidden[i] = true;  // "[x]"
    CountCharKinds(text, hidden, info);
    EXPECT_EQ(info.Kanji, 2);
    // Still the 1 from the first call, because the x is hidden.
    EXPECT_EQ(info.HankakuAlphabet, 1);
    EXPECT_EQ(info.HanDivideSymbol, 0);
    EXPECT_EQ(info.Etc, 1);
    EXPECT_EQ(info.HanKakuKatakana, 1);
    EXPECT_EQ(info.Fallback, 7);
    CountCharKinds(u"", nullptr, info);
    EXPECT_EQ(info.Kanji, 2);
}

// Every kind of character goes to its own counter, and to no other.
TEST(UnitTypeInfo, CountCharKindsCounterOfEachKind) {
    struct Row {
        Char C;
        int32_t RDocumentInfo::*Counter;
    };
    const Row rows[] = {
        {u' ', &RDocumentInfo::HankakuSpace},     {u'\u3000', &RDocumentInfo::ZenkakuSpace},
        {u'5', &RDocumentInfo::HankakuNumber},    {u'(', &RDocumentInfo::HanDivideSymbol},
        {u'!', &RDocumentInfo::HankakuSymbol},    {u'a', &RDocumentInfo::HankakuAlphabet},
        {u'ｱ', &RDocumentInfo::HanKakuKatakana},  {u'５', &RDocumentInfo::ZenkakuNumber},
        {u'「', &RDocumentInfo::ZenDivideSymbol}, {u'＠', &RDocumentInfo::ZenkakuSymbol},
        {u'Ａ', &RDocumentInfo::ZenkakuAlphabet}, {u'ア', &RDocumentInfo::ZenKakuKatakana},
        {u'あ', &RDocumentInfo::Hiragana},        {u'漢', &RDocumentInfo::Kanji},
        {u'\u3190', &RDocumentInfo::Etc},
    };
    for (const Row& row : rows) {
        RDocumentInfo info;
        info.Init();
        // Two copies show that the counter rises with each character instead of being set to 1.
        CountCharKinds(String(2, row.C), nullptr, info);
        EXPECT_EQ(info.*row.Counter, 2) << int(row.C);
        int32_t total = 0;
        // The sum catches a character that also lands in a second counter. It needs each counter
        // to stand in just one row, or that counter would be added twice.
        for (const Row& other : rows) total += info.*other.Counter;
        EXPECT_EQ(total + info.Emoji + info.Fallback, 2) << int(row.C);
    }
}
