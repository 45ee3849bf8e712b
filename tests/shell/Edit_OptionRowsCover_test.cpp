// Every option whose effect lies outside the editor's picture has a row that reads the effect
// where it shows, or a reason why a writer meets none.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "OptionWindow.h"

using namespace OptionCheck;

TEST(OptionsCheck, EveryOptionOutsideThePictureHasARowOrAReason) {
    const std::set<std::string> Outside = {
#include "OptionsNotShown.inc"
    };
    std::map<std::string, int32_t> Count;
    for (auto Rows : {FileAndDocumentRows(), SidebarRows(), InterfaceRows()})
        for (const OptionRow& Row : Rows) ++Count[Name(Row.Option)];
    for (auto Reasons : {FileAndDocumentWithoutEffect(), SidebarWithoutEffect(), InterfaceWithoutEffect()})
        for (const OptionWithoutEffect& R : Reasons) {
            ++Count[Name(R.Option)];
            EXPECT_GT(std::string(R.Reason).size(), 20u) << Name(R.Option) << ": a reason a writer would accept";
        }
    std::string Missing;
    for (const std::string& N : Outside)
        if (!Count.count(N)) Missing += N + " ";
    EXPECT_EQ(Missing, "") << "options outside the picture with neither a row nor a reason";
}
