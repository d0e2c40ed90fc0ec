// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the test programs that drive real widgets: the offscreen
// platform unless one is chosen, and the application object started once.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "vcl/forms.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize();
  const int result = RUN_ALL_TESTS();
  Application->Terminate();
  return result;
}
