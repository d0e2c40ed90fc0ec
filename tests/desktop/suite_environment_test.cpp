// SPDX-License-Identifier: GPL-3.0-or-later
// The suite runs in an environment of its own, whatever the machine it is on
// has installed or its desktop has set: only the suite's fonts, English, and
// none of the desktop's scaling, theme or style.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

TEST(SuiteEnvironmentTest, IsTheSuitesOwnWhateverTheMachine) {
  EXPECT_EQ(qEnvironmentVariable("LANG"), QStringLiteral("C.UTF-8"));
  for (const char* variable :
       {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
        "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME",
        "XDG_CURRENT_DESKTOP", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
    EXPECT_FALSE(qEnvironmentVariableIsSet(variable)) << variable;
  // The fonts the test dependencies install, and no others (besides the
  // toolkit's names for the generic families).
  const QStringList generic{"Sans Serif", "Serif", "Monospace"};
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  for (const QString& family : families) {
    if (generic.contains(family)) continue;
    EXPECT_TRUE(family.startsWith(QLatin1String("DejaVu"))) << family.toStdString();
  }
}
