// The running program names itself to the desktop by the id its desktop entry and icons carry.
#include "Vensters.h"

#include <QGuiApplication>

namespace {

class BureaubladTest : public venstertest::VenstersTest {};

// Guards the match with the installed entry: without it Wayland shows no window icon and a
// dock cannot tell which menu entry the window belongs to.
TEST_F(BureaubladTest, desktopFileNameIsTheApplicationId) {
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), QUORVANT_APP_ID);
}

}  // namespace
