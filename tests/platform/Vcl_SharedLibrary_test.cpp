#include <gtest/gtest.h>

#include <cstddef>

#include "platform/Vcl_SharedLibrary.h"

// A library opened on demand gives its functions; a missing library or function gives none, so
// that its callers can say so instead of ending the program.
TEST(VclSharedLibrary, OpensOnDemandAndFindsFunctions) {
    const TSharedLibrary C("libc.so.6");
    ASSERT_TRUE(C.Loaded());
    size_t (*Length)(const char*) = nullptr;
    ASSERT_TRUE(C.Bind("strlen", Length));
    EXPECT_EQ(Length("vertical"), 8u);
    EXPECT_FALSE(C.Bind("no_such_function_in_libc", Length));
    EXPECT_EQ(Length, nullptr);

    const TSharedLibrary Missing("libvellumo-no-such-library.so.9");
    EXPECT_FALSE(Missing.Loaded());
    void (*Function)() = nullptr;
    EXPECT_FALSE(Missing.Bind("strlen", Function));
}
