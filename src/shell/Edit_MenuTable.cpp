/*
 * Looks up a constant submenu's table by command through an index built once, on the first call,
 * from ConstantMenuTables.
 */
#include "shell/Edit_MenuTable.h"

#include <array>

const RMenuTable* FindMenuTable(TCommand Command) {
    static const std::array<const RMenuTable*, TCommandCount> ByCommand = [] {
        std::array<const RMenuTable*, TCommandCount> tables{};
        for (const RMenuTable& t : ConstantMenuTables) tables[t.Command] = &t;
        return tables;
    }();
    return Command < TCommandCount ? ByCommand[Command] : nullptr;
}
