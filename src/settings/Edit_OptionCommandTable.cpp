/*
 * Compiles the generated rows into one array and finds a command's row through a lookup table
 * built on the first call.
 */
#include "settings/Edit_OptionCommandTable.h"

#include <array>

const ROptionCommand OptionCommandTable[] = {
#include "settings/OptionCommandRows.inc"
};
const int32_t OptionCommandCount = static_cast<int32_t>(std::size(OptionCommandTable));

const ROptionCommand* FindOptionCommand(TCommand Command) {
    // One slot per command, filled once.
    static const auto Index = [] {
        std::array<int16_t, TCommandCount> I;
        // -1 marks a command without a row, since 0 is the first row.
        I.fill(-1);
        for (int32_t i = 0; i < OptionCommandCount; ++i) I[OptionCommandTable[i].Command] = static_cast<int16_t>(i);
        return I;
    }();
    // The bound is tested first, because Index has only TCommandCount slots.
    if (Command >= TCommandCount || Index[Command] < 0) return nullptr;
    return &OptionCommandTable[Index[Command]];
}
