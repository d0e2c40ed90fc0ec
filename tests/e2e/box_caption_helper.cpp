// SPDX-License-Identifier: GPL-3.0-or-later
// box_caption_helper [widest]: shows the box a right answer gets, with the
// narrowest praise of the user's language (the least room for the box's
// caption), or with the widest (room to spare), prints that praise and ends
// when the box is closed.
#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "drill/rndmstrs.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"

int main(int argc, char** argv) {
  const bool widest = argc > 1 && std::string_view(argv[1]) == "widest";
  Application->Initialize();
  Application->LoadTranslations();
  const QFontMetrics metrics(QApplication::font());
  std::string chosen;
  int best = widest ? -1 : INT_MAX;
  for (const std::string_view praise : PraiseStrings) {
    const std::string shown = LoadPraise(praise);
    const int width = metrics.horizontalAdvance(QString::fromStdString(shown));
    if (widest ? width > best : width < best) {
      best = width;
      chosen = shown;
    }
  }
  std::printf("%s\n", chosen.c_str());
  std::fflush(stdout);
  MessageDlg(chosen, TMsgDlgType::mtInformation);
  return 0;
}
