#include <gtest/gtest.h>

#include "platform/Vcl_String.h"
#include "settings/Unit_TabStyleList.h"

namespace {

AString Names(TTabStyleList& L) { return L.Texts().Items(); }

}  // namespace

TEST(TabStyleList, CommaTextRoundTrip) {
    TTabStyleList L;
    L.SetCommaText(u"標準,ノート");
    EXPECT_EQ(L.Count(), 2);
    EXPECT_EQ(L.CommaText(), u"標準,ノート");
    EXPECT_EQ(L.GetText(1), u"ノート");
    L.SetCommaText(u"");  // keeps the entries
    EXPECT_EQ(L.Count(), 2);
    // Only "," separates names; a name holding a comma or a quote is quoted.
    L.SetCommaText(u"A4印刷 用紙縦並び,\"a,b\",\"say \"\"hi\"\"\"");
    EXPECT_EQ(Names(L), (AString{u"A4印刷 用紙縦並び", u"a,b", u"say \"hi\""}));
    EXPECT_EQ(L.CommaText(), u"A4印刷 用紙縦並び,\"a,b\",\"say \"\"hi\"\"\"");

    // A settings file with more names than tabs may hold: the mirror names no tab beyond them.
    String Many;
    for (int32_t i = 0; i < StyleTabMaxCount + 5; ++i) Many += (i ? u"," : u"") + IntToStr(i);
    L.SetCommaText(Many);
    EXPECT_EQ(L.Count(), StyleTabMaxCount);
    EXPECT_EQ(L.GetText(StyleTabMaxCount - 1), IntToStr(StyleTabMaxCount - 1));
    EXPECT_EQ(L.GetText(StyleTabMaxCount), u"");
}

// Insert numbers only the new entry; Move and Exchange renumber them all; Sort orders by number.
TEST(TabStyleList, TabIndexes) {
    TTabStyleList L;
    RTabStyle* A = L.Add();
    RTabStyle* B = L.Add();
    A->StyleName = u"A";
    B->StyleName = u"B";
    EXPECT_EQ(A->TabIndex, 0);
    EXPECT_EQ(B->TabIndex, 1);
    RTabStyle* C = L.Insert(0);
    C->StyleName = u"C";
    EXPECT_EQ(C->TabIndex, 0);
    EXPECT_EQ(A->TabIndex, 0);  // the old first entry keeps its number
    EXPECT_EQ(Names(L), (AString{u"C", u"A", u"B"}));
    L.Move(1, 0);
    EXPECT_EQ(Names(L), (AString{u"A", u"C", u"B"}));
    EXPECT_EQ(A->TabIndex, 0);
    EXPECT_EQ(C->TabIndex, 1);
    EXPECT_EQ(B->TabIndex, 2);
    L.Exchange(0, 2);
    EXPECT_EQ(Names(L), (AString{u"B", u"C", u"A"}));
    EXPECT_EQ(B->TabIndex, 0);
    EXPECT_EQ(A->TabIndex, 2);

    A->TabIndex = -1;
    L.Sort();
    EXPECT_EQ(Names(L), (AString{u"A", u"B", u"C"}));
    RTabStyle* D = L.Insert(9);  // out of range: appended with its position
    EXPECT_EQ(D->TabIndex, 3);
    L.Move(0, 5);
    L.Move(2, 2);
    L.Exchange(-1, 0);
    EXPECT_EQ(A->TabIndex, -1);  // nothing moved, nothing renumbered
}

TEST(TabStyleList, FindDeleteAndRename) {
    TTabStyleList L;
    L.SetCommaText(u"標準,ノート,日記");
    EXPECT_EQ(L.Find(u"ノート"), 1);
    EXPECT_EQ(L.Find(u"ノート "), -1);
    EXPECT_EQ(L.Find(u"ﾉｰﾄ"), -1);
    L.Del(5);
    EXPECT_EQ(L.Count(), 3);
    L.DelStyleName(u"無い");
    EXPECT_EQ(L.Count(), 3);

    // Entry operations leave the mirror alone until it is read again.
    L.Del(0);
    EXPECT_EQ(L.GetText(0), u"標準");
    EXPECT_EQ(Names(L), (AString{u"ノート", u"日記"}));
    EXPECT_EQ(L.GetText(0), u"ノート");

    // Name operations keep the mirror in step.
    L.ChangeStyleName(u"日記", u"日記ダンボール");
    EXPECT_EQ(L.GetText(1), u"日記ダンボール");
    L.AddStyleName(u"漢文");
    EXPECT_EQ(L.GetText(2), u"漢文");
    L.InsertStyleName(u"手紙", 1);
    EXPECT_EQ(L.GetText(1), u"手紙");
    L.InsertStyleName(u"短冊", 7);  // appended to the entries and to the mirror
    EXPECT_EQ(L.GetText(4), u"短冊");
    L.DelStyleName(u"手紙");
    EXPECT_EQ(L.GetText(1), u"日記ダンボール");
    L.Move(0, 3);
    EXPECT_EQ(L.GetText(3), u"ノート");
    EXPECT_EQ(L.CommaText(), u"日記ダンボール,漢文,短冊,ノート");
    EXPECT_EQ(L.GetText(-1), u"");
    EXPECT_EQ(L.GetText(4), u"");
}

TEST(TabStyleList, IniTexts) {
    TTabStyleList L;
    EXPECT_EQ(L.GetText(0), u"");  // no mirror yet
    L.AddByIniText(u"ノート,3");
    L.AddByIniText(u"標準,x,ignored");
    L.AddByIniText(u"");
    L.AddByIniText(u"日記");
    ASSERT_EQ(L.Count(), 3);
    L.Sort();
    EXPECT_EQ(Names(L), (AString{u"標準", u"日記", u"ノート"}));  // 0 (bad text), 2 (its position), 3
    L.Clear();
    EXPECT_EQ(L.Count(), 0);
}
