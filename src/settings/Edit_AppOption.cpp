#include "settings/Edit_AppOption.h"

namespace {

TAppOption* installed = nullptr;

}  // namespace

TAppOption& AppOption() {
    static TAppOption defaults;
    return installed ? *installed : defaults;
}

void SetAppOption(TAppOption* Option) { installed = Option; }
