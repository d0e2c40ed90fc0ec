// The main form as the description builds it.
#include "gwmain_fixture.h"

namespace {
class FormLayoutTest : public MainFormTest {};

TEST_F(FormLayoutTest, FirstFocusIsTheTopLeftBox) { EXPECT_EQ(focused(), box(0, 0)); }
}  // namespace
