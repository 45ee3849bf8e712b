/*
 * Supplies B and UTF-8 for header encoding through Dummy, which borrows the object dummyObject
 * owns.
 */
#include "base/Unit_Mail.h"

#include <memory>

void TDummy::IdMessage_InitializeISO(Char& VHeaderEncoding, String& VCharSet) {
    VHeaderEncoding = u'B';
    VCharSet = u"UTF-8";
}

namespace {
std::unique_ptr<TDummy> dummyObject = std::make_unique<TDummy>();
}  // namespace

TDummy* Dummy = dummyObject.get();
