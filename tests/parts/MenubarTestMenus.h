#pragma once
// A menu window stand-in for the menu bar's tests: title t opens a menu of an item, a disabled
// item and an item with a one-item submenu; running an enabled item closes the menus.

#include <algorithm>
#include <vector>

#include "parts/Parts_Menubar.h"

class TestMenus : public TMenubarMenuChain {
public:
    struct Level {
        int32_t Title = 0;
        bool Sub = false;
        int32_t Sel = 0;
    };
    std::vector<Level> Open;
    std::vector<int32_t> Shown;  // titles opened, in order
    void ShowTitle(int32_t Title, bool SelectTop) {
        Open = {Level{Title, false, SelectTop ? 0 : -1}};
        Shown.push_back(Title);
    }
    bool Showing() const override { return !Open.empty(); }
    void Hide() override { Open.clear(); }
    void BottomMenuUp() override { Open.back().Sel = std::max(0, Open.back().Sel - 1); }
    void BottomMenuDown() override { Open.back().Sel = std::min(Count(Open.back()) - 1, Open.back().Sel + 1); }
    bool BottomMenuHide(bool IncludeTop) override {
        if (Open.size() > 1) {
            Open.pop_back();
            return true;
        }
        if (IncludeTop) Open.clear();
        return false;
    }
    bool BottomMenuExecute() override {
        const Level& L = Open.back();
        if (L.Sub || L.Sel != 2) return false;
        Open.push_back(Level{L.Title, true, 0});
        return true;
    }
    RMenuItem BottomMenuExecuteMenuItemIndex(int32_t Index) override {
        Level& L = Open.back();
        const int32_t i = Index < 0 ? L.Sel : Index;
        if (i < 0 || i >= Count(L)) return {};
        if (!L.Sub && i == 2) {
            Open.push_back(Level{L.Title, true, 0});
            return {};
        }
        RMenuItem Item;
        Item.CommandNo = (L.Title + 1) * 100 + (L.Sub ? 50 : i);
        Item.Enable = L.Sub || i != 1;
        Item.Caption = u"項目";
        if (Item.Enable) Open.clear();
        return Item;
    }

private:
    static int32_t Count(const Level& L) { return L.Sub ? 1 : 3; }
};

